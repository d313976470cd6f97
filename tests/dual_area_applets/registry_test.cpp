// Names, ids, index order, descriptions and events of the three applets, as a
// client of the plug-in sees them on the simulated board.
#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "DualAreaAppletTest.h"
#include "DualAreaEvents.h"

namespace dual_area_test {
namespace {

using namespace px5::dual_area;

// Parameter id used with the CHAR_PTR_PTR type to ask for a description by name; the returned text
// is given back through freeString under the same id.
constexpr int32_t kDescriptionQuery = 24114;

// One expected entry: its position in index order, its name and its id.
struct Spot {
    int32_t index;
    const char* name;
    int32_t id;
};

// Written out apart from the tables, so that a table fault shows.
const std::map<const px5::applet::AppletTables*, std::vector<Spot>> kSpots = {
    {&kTavrin,
     {{0, "FG_TIMEOUT", 600},
      {19, "FG_ALTERNATIVE_BOARD_DETECTION", 200381},
      {20, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379},
      {51, "FG_WIDTH", 100},
      {59, "FG_PIXELDEPTH", 4000},
      {93, "FG_SCALINGFACTOR_RED", 13000},
      {158, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242}}},
    {&kSelvar,
     {{51, "FG_WIDTH", 100},
      {78, "FG_LUT_ENABLE", 12030},
      {83, "FG_LUT_VALUE", 300001},
      {153, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242}}},
    {&kDravos,
     {{51, "FG_WIDTH", 100},
      {58, "FG_PIXELDEPTH", 4000},
      {89, "FG_SCALINGFACTOR_RED", 13000},
      {155, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242}}},
};

// Standard parameter count per applet. Indices 0 to count-1 are valid, and count itself is the
// first invalid index.
const std::map<const px5::applet::AppletTables*, int32_t> kCounts = {
    {&kTavrin, 159}, {&kSelvar, 154}, {&kDravos, 156}};

class Registry : public DualAreaAppletTest {};

TEST_P(Registry, StartsWithEveryDesignNameAndEventResolved) {
    start();
    // Start-up must log no "cannot retrieve" line at all. The first such line is printed only when
    // the expectation fails.
    EXPECT_TRUE(linesWith("cannot retrieve").empty()) << linesWith("cannot retrieve").front();
}

TEST_P(Registry, NamesIdsAndIndexOrderAreTheApplets) {
    auto& a = start();
    const int32_t count = kCounts.at(&tables());
    ASSERT_EQ(a.parameterCount(), count);
    // The hand-written spots are checked before the whole table, so a fault in the table itself
    // still shows.
    for (const Spot& spot : kSpots.at(&tables())) {
        EXPECT_EQ(a.parameterName(spot.index), spot.name) << spot.index;
        EXPECT_EQ(a.parameterId(spot.index), spot.id) << spot.index;
        EXPECT_EQ(a.idOf(spot.name), spot.id) << spot.name;
    }
    // Index order is table order: index i gives row i's name and id, and looking up that name
    // gives the id back.
    const auto table = tables().standardParameters;
    for (int32_t index = 0; index < count; ++index) {
        EXPECT_EQ(a.parameterName(index), table[index].name) << index;
        EXPECT_EQ(a.parameterId(index), table[index].id) << index;
        EXPECT_EQ(a.idOf(std::string(table[index].name)), table[index].id) << table[index].name;
    }
    // One past the end and -1 both give an empty name, and the id at count fails. The name lookup
    // is exact in case and spacing.
    EXPECT_EQ(a.parameterName(count), "");
    EXPECT_EQ(a.parameterId(count), -2070);
    EXPECT_EQ(a.parameterName(-1), "");
    EXPECT_EQ(a.idOf("FG_WIDTH"), 100);
    EXPECT_EQ(a.idOf("fg_width"), -2070);
    EXPECT_EQ(a.idOf("FG_WIDTH "), -2070);
}

TEST_P(Registry, AbsentParametersAreUnknown) {
    auto& a = start();
    // Names the other variants carry resolve to -2070 here. Tavrin, for example, has no LUT
    // parameters, while Selvar lists FG_LUT_ENABLE at index 78.
    const std::map<const px5::applet::AppletTables*, std::vector<const char*>> absent = {
        {&kTavrin, {"FG_LUT_ENABLE", "FG_LUT_VALUE"}},
        {&kSelvar,
         {"FG_LUT_VALUE_RED", "FG_BAYERINIT", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"}},
        {&kDravos, {"FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_BAYERINIT"}},
    };
    for (const char* name : absent.at(&tables())) {
        EXPECT_EQ(a.idOf(name), -2070) << name;
    }
}

using px5::testing::parameterDescription;

TEST_P(Registry, DescriptionsByNameOnBothPorts) {
    auto& a = start();
    // Every row's description comes back on both DMA indices with rc 0.
    for (uint32_t dma : {0u, 1u}) {
        for (const px5::applet::SdkParameter& parameter : tables().standardParameters) {
            int32_t rc = -1;
            EXPECT_EQ(parameterDescription(a, std::string(parameter.name), dma, &rc),
                      parameter.description)
                << parameter.name << " on port " << dma;
            EXPECT_EQ(rc, 0);
        }
        EXPECT_EQ(parameterDescription(a, "FG_WIDTH", dma), "Image width of the acquisition ROI.");
        // A known name with an empty text gives "", while an unknown name gives "-". DRA_BoardId
        // is unknown because the register switch is off, and fg_width is unknown by case.
        EXPECT_EQ(parameterDescription(a, "FG_DMA_PORT", dma), "");
        EXPECT_EQ(parameterDescription(a, "DRA_BoardId", dma), "-");
        EXPECT_EQ(parameterDescription(a, "fg_width", dma), "-");
    }
    // DMA index 2 is beyond the two ports, so the description query fails with -2070.
    int32_t rc = 0;
    parameterDescription(a, "FG_WIDTH", 2, &rc);
    EXPECT_EQ(rc, -2070);

    // The allocated form: the name in the cell, an owned text back.
    char cell[64] = "FG_TIMEOUT";
    // On input the cell holds the name. On output its first bytes hold a char pointer to the text,
    // so the pointer is copied out with memcpy rather than read as a string.
    ASSERT_EQ(a.get(kDescriptionQuery, cell, 1, PX5_TYPE_CHAR_PTR_PTR), 0);
    char* text = nullptr;
    std::memcpy(&text, cell, sizeof text);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text,
                 "Internal framegrabber image timeout. This is independend of the runtime "
                 "timeout value.");
    // The returned text is handed back through freeString with the same query id and DMA index it
    // came from.
    EXPECT_EQ(a.freeString(kDescriptionQuery, text, 1), 0);
}

// One parameter name can carry a variant text: Dravos describes Rgb white balancing, Tavrin
// describes Bayer white balancing, and Selvar has no FG_BAYERINIT, so it gets "-".
TEST_P(Registry, VariantDescriptions) {
    auto& a = start();
    if (is(kSelvar)) {
        EXPECT_EQ(parameterDescription(a, "FG_LUT_ENABLE", 0),
                  "Switch the LUT and processing functionality on or off.");
        EXPECT_EQ(parameterDescription(a, "FG_LUT_VALUE", 1), "Field with LUT Values.");
        EXPECT_EQ(parameterDescription(a, "FG_BAYERINIT", 0), "-");
    } else if (is(kDravos)) {
        EXPECT_EQ(parameterDescription(a, "FG_SCALINGFACTOR_RED", 0),
                  "Red gain of the Rgb white balancing.");
        EXPECT_EQ(parameterDescription(a, "FG_SCALINGFACTOR_GREEN", 1),
                  "Green gain of the Rgb white balancing.");
    } else {
        EXPECT_EQ(parameterDescription(a, "FG_SCALINGFACTOR_RED", 0),
                  "Red gain of the Bayer white balancing.");
    }
}

TEST_P(Registry, EventMasksAndNamesBothWays) {
    auto& a = start();
    // The design events the table names, each once, in order of first
    // appearance: the event list of the family's HAP images (mask 1 << index).
    std::vector<std::string_view> events;
    // A design event's position in this list is its bit, so the third distinct design name gets
    // mask 1 << 2 = 4.
    for (const px5::applet::SdkEvent& row : tables().events) {
        if (std::find(events.begin(), events.end(), row.designName) == events.end()) {
            events.push_back(row.designName);
        }
    }
    for (const px5::applet::SdkEvent& row : tables().events) {
        const auto index = std::find(events.begin(), events.end(), row.designName) - events.begin();
        // The shift is done on a 64-bit value so that positions from 32 upward keep their bit.
        const uint64_t mask = uint64_t{1} << index;
        EXPECT_EQ(a.eventMask(std::string(row.sdkName)), mask) << row.sdkName;
        EXPECT_EQ(a.eventName(mask), row.sdkName) << row.sdkName;
    }
    // FG_OVERFLOW_CAM0 holds bit 0 and FG_TRIGGER_INPUT0_RISING holds bit 3.
    EXPECT_EQ(a.eventMask("FG_OVERFLOW_CAM0"), 1u);
    EXPECT_EQ(a.eventMask("FG_TRIGGER_INPUT0_RISING"), 8u);
    // Camera 1's overflow is the 33rd design event: the masks are 64 bits wide.
    EXPECT_EQ(a.eventMask("FG_OVERFLOW_CAM1"), uint64_t{1} << 32);
    EXPECT_EQ(a.eventName(uint64_t{1} << 32), "FG_OVERFLOW_CAM1");
    // Name lookup is case-sensitive. Mask 0, the two-bit mask 3 and the unused bit 63 have no
    // name.
    EXPECT_EQ(a.eventMask("fg_overflow_cam0"), 0u);
    EXPECT_EQ(a.eventName(0), "");
    EXPECT_EQ(a.eventName(3), "");
    EXPECT_EQ(a.eventName(uint64_t{1} << 63), "");
}

DUAL_AREA_APPLETS(Registry);

// ---- Designs that lack names (Tavrin stands for the family)

class MissingNames : public px5sim::testing::SimTest {};

TEST_F(MissingNames, EachMissingDesignParameterIsLoggedOnceInTableOrder) {
    // Two names are removed from the HAP, and two lookups answer below one (0 and -7). All four
    // count as missing, and each is logged once, in the table's design-slot order rather than in
    // the order they were set up.
    patchHap()
        .remove("Device1_Process1_Camera_BaseMode")
        .remove("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth");
    sim().answerLookup("Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", 0);
    sim().answerLookup("Device1_Process0_BoardStatus_FpgaDNA", -7);
    auto& a = startApplet("Tavrin");
    ASSERT_TRUE(a.started());
    std::vector<std::string> lines;
    for (const std::string& line : logLines(4)) {
        if (line.find("cannot retrieve") == std::string::npos) continue;
        // Each warning line starts with thread-id=, and only the text after the first '|' is
        // compared.
        EXPECT_EQ(line.rfind("thread-id=", 0), 0u) << line;
        lines.push_back(line.substr(line.find('|') + 1));
    }
    std::vector<std::string> missing = {
        "Device1_Process1_Camera_BaseMode",
        "Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth",
        "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
        "Device1_Process0_BoardStatus_FpgaDNA",
    };
    // Sorting by the design slot in Tavrin's table gives the order the warnings are expected in.
    std::sort(missing.begin(), missing.end(), [](const std::string& x, const std::string& y) {
        return px5::dual_area::kTavrin.designSlot(x) < px5::dual_area::kTavrin.designSlot(y);
    });
    std::vector<std::string> expected;
    for (const std::string& name : missing) {
        expected.push_back("cannot retrieve GW id for GW parameter: '" + name + "'");
    }
    EXPECT_EQ(lines, expected);
    // Missing design names do not stop start-up or change the standard parameter count.
    EXPECT_EQ(a.parameterCount(), 159);
}

TEST_F(MissingNames, AMissingEventIsLoggedForEachRowThatNeedsIt) {
    // Pin3's event is logged twice, once for each of two table rows that need it; Cam1OutputEvent
    // is logged once.
    patchHap()
        .remove("Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3")
        .remove("Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent");
    auto& a = startApplet("Tavrin");
    ASSERT_TRUE(a.started());
    const std::string pin3 =
        "cannot retrieve event id for internal event: "
        "'Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3'";
    const std::string output =
        "cannot retrieve event id for internal event: "
        "'Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent'";
    std::vector<std::string> lines;
    for (const std::string& line : logLines(4)) {
        if (line.find("cannot retrieve") != std::string::npos) {
            lines.push_back(line.substr(line.find('|') + 1));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{pin3, pin3, output}));
    // Rows whose design event is missing get mask 0.
    EXPECT_EQ(a.eventMask("FG_TRIGGER_INPUT3_RISING"), 0u);
    EXPECT_EQ(a.eventMask("FG_TRIGGER_OUTPUT_CAM1"), 0u);
    // The events after the removed one moved down by one index.
    EXPECT_EQ(a.eventMask("FG_TRIGGER_INPUT3_FALLING"), uint64_t{1} << 9);
}

// Instances of one applet in one process may meet designs that report other
// events: each gets the masks and warnings of its own design, whichever design
// came before it.
TEST_F(MissingNames, EachInstanceMapsTheEventsItsDesignReports) {
    // Counts over the whole log so far, so the total grows across the instances started in this
    // test.
    const auto missingLines = [&] {
        size_t count = 0;
        for (const std::string& line : logLines(4)) {
            count += line.find("cannot retrieve event id") != std::string::npos;
        }
        return count;
    };
    auto& plain = startApplet("Tavrin", 1);
    ASSERT_TRUE(plain.started());
    // Each instance runs on its own board number, and the unpatched design puts INPUT3_FALLING at
    // bit 10.
    EXPECT_EQ(plain.eventMask("FG_TRIGGER_INPUT3_FALLING"), uint64_t{1} << 10);
    EXPECT_EQ(missingLines(), 0u);

    patchHap().remove("Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3");
    auto& patched = startApplet("Tavrin", 2);
    ASSERT_TRUE(patched.started());
    EXPECT_EQ(patched.eventMask("FG_TRIGGER_INPUT3_RISING"), 0u);
    EXPECT_EQ(patched.eventMask("FG_TRIGGER_INPUT3_FALLING"), uint64_t{1} << 9);
    EXPECT_EQ(patched.eventName(uint64_t{1} << 9), "FG_TRIGGER_INPUT3_FALLING");
    // The patched instance adds exactly two warning lines, one for each row that needs Pin3.
    EXPECT_EQ(missingLines(), 2u);
    // The first instance keeps what its design gave.
    EXPECT_EQ(plain.eventMask("FG_TRIGGER_INPUT3_FALLING"), uint64_t{1} << 10);

    // With the patch cleared, the next instance gets the unpatched masks and logs nothing new.
    patchHap().clear();
    auto& again = startApplet("Tavrin", 3);
    ASSERT_TRUE(again.started());
    EXPECT_EQ(again.eventMask("FG_TRIGGER_INPUT3_RISING"),
              plain.eventMask("FG_TRIGGER_INPUT3_RISING"));
    EXPECT_EQ(again.eventMask("FG_TRIGGER_INPUT3_FALLING"), uint64_t{1} << 10);
    EXPECT_EQ(missingLines(), 2u);
    // The comma operator applies the removal before the start, so this instance meets the patched
    // design again.
    auto& patchedAgain =
        (patchHap().remove("Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"),
         startApplet("Tavrin", 4));
    ASSERT_TRUE(patchedAgain.started());
    EXPECT_EQ(patchedAgain.eventMask("FG_TRIGGER_INPUT3_FALLING"), uint64_t{1} << 9);
    // The same patched design logs its two lines again, so the warnings are not kept once per
    // design.
    EXPECT_EQ(missingLines(), 4u);
}

TEST_F(MissingNames, NothingIsLoggedBelowTheLoggersLevel) {
    // With the logger set to level 5, the warnings about the removed names must not appear in the
    // log at all.
    sim().log().setLevel("orva.wrapper.Tavrin", 5);
    patchHap()
        .remove("Device1_Process1_Camera_BaseMode")
        .remove("Device1_Process0_Overflow_Overflow");
    auto& a = startApplet("Tavrin");
    ASSERT_TRUE(a.started());
    for (const std::string& line : logLines(0)) {
        EXPECT_EQ(line.find("cannot retrieve"), std::string::npos) << line;
    }
    // The removed overflow event leaves FG_OVERFLOW_CAM0 at 0. Start of frame takes mask 1, the
    // bit the overflow holds when its event is present.
    EXPECT_EQ(a.eventMask("FG_OVERFLOW_CAM0"), 0u);
    EXPECT_EQ(a.eventMask("FG_START_OF_FRAME_CAM_PORT_0"), 1u);
}

TEST_F(MissingNames, WithoutTheSdkLookupEveryNameIsLoggedAndStartUpGoesOn) {
    // With the lookup hidden, every design parameter of Tavrin's table fails with one line each,
    // and the instance still starts with its 159 standard parameters.
    sim().hideSdkFunction("Fg_getParameterIdByName");
    auto& a = startApplet("Tavrin");
    ASSERT_TRUE(a.started());
    size_t lines = 0;
    for (const std::string& line : logLines(4)) {
        lines += line.find("cannot retrieve GW id") != std::string::npos;
    }
    EXPECT_EQ(lines, px5::dual_area::kTavrin.designParameters.size());
    EXPECT_EQ(a.parameterCount(), 159);
}

}  // namespace
}  // namespace dual_area_test
