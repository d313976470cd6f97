// The set and get switchboards and the start-up defaults of the single
// line-scan applets through their plug-ins: the one port's DMA index, the
// read-only, unknown and other members' ids with their warnings, a setter's
// refusal as answer and last error, the lookup tables' ranges, the defaults
// in order and start-up without them.
#include <cstring>

#include "CatalogueFile.h"
#include "DispatchTest.h"
#include "SingleLineAppletTables.h"

namespace dispatch_test {
namespace {

using px5::single_line::kHalvin;
using px5::single_line::kOstrel;
using px5::single_line::kPelmar;
using px5::single_line::kRilkan;

// The answers the switchboard gives: kNotSettable for a read-only id, kInvalid for an id the
// member lacks or a DMA index with no port, kNotAccepted when the parameter's own setter refuses
// the value.
constexpr std::int32_t kNotSettable = -12, kInvalid = -2070, kNotAccepted = -6000;

// The fixture sorts the four members two ways: Rilkan and Halvin are gray, Pelmar and Halvin are
// full, so Ostrel is the colour member that is neither, and each member sits in a distinct pair of
// answers.
class SingleLineDispatch : public DispatchTest {
protected:
    // The parameter is compared by address, so only the table objects themselves count as members,
    // not copies of them.
    bool is(const AppletTables& tables) const { return GetParam() == &tables; }
    bool gray() const { return is(kRilkan) || is(kHalvin); }
    bool full() const { return is(kPelmar) || is(kHalvin); }
};

TEST_P(SingleLineDispatch, ReadOnlyUnknownAndOtherApplicationsIdsAreRefusedWithTheirLines) {
    auto& a = start(1);
    std::int32_t value = 0;
    std::size_t from = warningCount();
    // Id 14010 is known but read-only; the warning names it by its symbol rather than by its
    // number.
    EXPECT_EQ(a.set(14010, &value, 0, PX5_TYPE_UINT), kNotSettable);
    EXPECT_EQ(warningsSince(from),
              std::vector<std::string>{"trying to set read-only SDK parameter 'FG_DIGIO_INPUT' "
                                       "on process 0!"});
    // An area-scan id is unknown on both roads.
    from = warningCount();
    // Each road writes its own line, naming set or get, so one unknown id gives two warnings here.
    EXPECT_EQ(a.set(8110, &value, 0, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(a.get(8110, &value, 0, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(
        warningsSince(from),
        (std::vector<std::string>{"trying to set unknown SDK parameter '8110' on process 0!",
                                  "trying to get unknown SDK parameter '8110' on process 0!"}));
    // The one port is DMA 0: any other index is refused without a line.
    from = warningCount();
    // The buffer is preset so that the refused get on DMA 1 can be seen not to have written into
    // it.
    value = 512;
    EXPECT_EQ(a.set(100, &value, 1, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(a.get(100, &value, 1, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(value, 512);
    EXPECT_TRUE(warningsSince(from).empty());
    // Port 0 still answers its start width, so the refused set on DMA 1 reached no port.
    EXPECT_EQ(a.getInt(100), 1024);
    // The number of processes is answered for any DMA index.
    EXPECT_EQ(a.getInt(3070, 7), 1);
    // What only the other members have: the white balance and the colour
    // tables, or the gray table; the third chip's pixel clock.
    int32_t rc = 0;
    // Only the code written through rc is checked; the returned value is ignored.
    a.getDouble(13000, 0, &rc);
    EXPECT_EQ(rc, gray() ? kInvalid : 0);
    // Two 32-bit words, value then index, are read as one 8-byte record under the 64-bit type.
    const std::uint32_t entry[2] = {0, 0};  // value, index
    // Each member knows only the table of its own colour kind: 300001 for the gray members, 300009
    // for the others.
    EXPECT_EQ(a.set(300001, entry, 0, PX5_TYPE_UINT64), gray() ? 0 : kInvalid);
    EXPECT_EQ(a.set(300009, entry, 0, PX5_TYPE_UINT64), gray() ? kInvalid : 0);
    // The third chip's pixel clock is readable only in the full members.
    a.getInt(11016, 0, PX5_TYPE_UINT, &rc);
    EXPECT_EQ(rc, full() ? 0 : kInvalid);
}

TEST_P(SingleLineDispatch, ASetterRefusalIsTheAnswerAndTheLastError) {
    auto& a = start();
    EXPECT_EQ(a.setInt(100, 4), kNotAccepted);
    EXPECT_EQ(a.lastError(), kNotAccepted);
    EXPECT_EQ(a.getInt(100), 1024);
    // Id 300111 is taken only by Rilkan; every other member's setter refuses both values.
    EXPECT_EQ(a.setInt(300111, 0x3100000), is(kRilkan) ? 0 : kNotAccepted);
    EXPECT_EQ(a.setInt(300111, 0x4110000), is(kRilkan) ? 0 : kNotAccepted);
    // The y offset reaches 2^24 lines, as its description says after start-up.
    EXPECT_EQ(a.setInt(400, 16777217), kNotAccepted);
    EXPECT_EQ(a.setInt(400, 16777216), 0);
    // The port's description tree is searched for the node of id 400, so that the maximum it
    // publishes stays in step with the limit the setter keeps.
    const auto nodes = px5::testing::nodesInCreationOrder(a.parameterInfo(0));
    const auto yOffset = std::find_if(nodes.begin(), nodes.end(),
                                      [](const auto& n) { return n.node->sdkId == 400; });
    ASSERT_NE(yOffset, nodes.end());
    EXPECT_EQ(yOffset->node->u.integer.max, 16777216);
    // The last error follows each call: a refusal sets it to kNotAccepted, and a taken value
    // resets it to 0.
    EXPECT_EQ(a.setDouble(96, 0.511), kNotAccepted);
    EXPECT_EQ(a.lastError(), kNotAccepted);
    EXPECT_EQ(a.setDouble(96, 100.0), 0);
    EXPECT_EQ(a.lastError(), 0);
    EXPECT_DOUBLE_EQ(a.getDouble(96), 100.0);
}

TEST_P(SingleLineDispatch, LookupTableRangesEndAtTheTableSize) {
    auto& a = start(1);
    // The table id depends on the colour kind and the size on the camera width, as in the first
    // test.
    const std::int32_t id = gray() ? 300001 : 300009;
    const std::uint32_t size = full() ? 1024 : 4096;
    // The buffer is filled with 7 so that entries the get writes show up as changed.
    std::vector<std::uint32_t> values(static_cast<std::size_t>(size), 7);
    // The run starts at size - 96 and holds 96 entries, so it ends exactly at the table size, e.g.
    // 4000 to 4095 when the size is 4096.
    ParameterArrayAccess block{PX5_TYPE_UINT, size - 96, 96, values.data()};
    EXPECT_EQ(a.get(id, &block, 0, PX5_TYPE_ARRAY_RUN), 0);
    // The first entry read, at index size - 96, comes back as 0 and replaces the 7.
    EXPECT_EQ(values[0], 0u);
    // Starting at 1 with size entries ends one past the table, so the run is refused.
    block = {PX5_TYPE_UINT, 1, size, values.data()};
    EXPECT_EQ(a.get(id, &block, 0, PX5_TYPE_ARRAY_RUN), kInvalid);
    // A start at size itself is already outside the table, even for a single entry.
    block = {PX5_TYPE_UINT, size, 1, values.data()};
    EXPECT_EQ(a.get(id, &block, 0, PX5_TYPE_ARRAY_RUN), kInvalid);
}

// The RGB members' defaults in order (96); the gray members' lack the three
// white-balance gains (93).
// clang-format off
const char* const kRgbDefaultNames[] = {
    "FG_TIMEOUT", "FG_CAMERA_LINK_CAMTYPE", "FG_USEDVAL", "FG_DEBUGFILE", "FG_TAPGEOMETRY",
    "FG_SENSORWIDTH", "FG_VANTAGEPOINT", "FG_WIDTH", "FG_HEIGHT", "FG_XOFFSET", "FG_YOFFSET",
    "FG_FORMAT", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_CAMERASIMULATOR_ENABLE",
    "FG_CAMERASIMULATOR_PATTERN", "FG_CAMERASIMULATOR_PATTERN_OFFSET", "FG_CAMERASIMULATOR_ROLL",
    "FG_CAMERASIMULATOR_SELECT_MODE", "FG_CAMERASIMULATOR_TRIGGER_MODE", "FG_IMG_SELECT_PERIOD",
    "FG_IMG_SELECT", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN",
    "FG_LUT_TYPE", "FG_LINETRIGGERMODE", "FG_EXSYNCON", "FG_LINETRIGGERINSRC",
    "FG_LINETRIGGERINPOLARITY", "FG_LINETRIGGERDEBOUNCING", "FG_LINE_DOWNSCALE",
    "FG_LINE_DOWNSCALEINIT", "FG_SHAFTENCODERON", "FG_SHAFTENCODERMODE", "FG_SHAFTENCODERINSRC",
    "FG_SHAFTENCODERLEADING", "FG_SHAFTENCODER_COMPENSATION_ENABLE",
    "FG_SHAFTENCODER_COMPENSATION_COUNT", "FG_LINEPERIODE", "FG_LINEEXPOSURE", "FG_EXSYNCPOLARITY",
    "FG_LINETRIGGERDELAY", "FG_IMGTRIGGERMODE", "FG_IMGTRIGGERON", "FG_FLASHON",
    "FG_IMGTRIGGER_ASYNC_HEIGHT", "FG_IMGTRIGGERINSRC", "FG_IMGTRIGGERINPOLARITY",
    "FG_IMGTRIGGERGATEDELAY", "FG_IMGTRIGGERDEBOUNCING", "FG_FLASH_POLARITY", "FG_STROBEPULSEDELAY",
    "FG_SETSOFTWARETRIGGER", "FG_CC1_SOURCE", "FG_CC1_POLARITY", "FG_CC2_SOURCE", "FG_CC2_POLARITY",
    "FG_CC3_SOURCE", "FG_CC3_POLARITY", "FG_CC4_SOURCE", "FG_CC4_POLARITY",
    "FG_TRIGGEROUT_GPO_0_SOURCE", "FG_TRIGGEROUT_GPO_0_POLARITY", "FG_TRIGGEROUT_GPO_1_SOURCE",
    "FG_TRIGGEROUT_GPO_1_POLARITY", "FG_TRIGGEROUT_GPO_2_SOURCE", "FG_TRIGGEROUT_GPO_2_POLARITY",
    "FG_TRIGGEROUT_GPO_3_SOURCE", "FG_TRIGGEROUT_GPO_3_POLARITY", "FG_TRIGGEROUT_GPO_4_SOURCE",
    "FG_TRIGGEROUT_GPO_4_POLARITY", "FG_TRIGGEROUT_GPO_5_SOURCE", "FG_TRIGGEROUT_GPO_5_POLARITY",
    "FG_TRIGGEROUT_GPO_6_SOURCE", "FG_TRIGGEROUT_GPO_6_POLARITY", "FG_TRIGGEROUT_GPO_7_SOURCE",
    "FG_TRIGGEROUT_GPO_7_POLARITY", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE",
    "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE",
    "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", "FG_DIGIO_OUTPUT", "FG_SIGNAL_ANALYZER_0_SOURCE",
    "FG_SIGNAL_ANALYZER_0_POLARITY", "FG_SIGNAL_ANALYZER_1_SOURCE", "FG_SIGNAL_ANALYZER_1_POLARITY",
    "FG_SIGNAL_ANALYZER_CLEAR", "FG_CCSEL0", "FG_CCSEL1", "FG_CCSEL2", "FG_CCSEL3",
    "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY",
    "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY",
};
// clang-format on

TEST_P(SingleLineDispatch, TheDefaultsInOrderWithTheStartValues) {
    const AppletTables& tables = *GetParam();
    std::vector<std::string_view> expected;
    for (std::string_view name : kRgbDefaultNames) {
        // The gray members drop exactly the three FG_SCALINGFACTOR_ gains, so 96 names become 93.
        if (!gray() || !name.starts_with("FG_SCALINGFACTOR_")) expected.push_back(name);
    }
    EXPECT_EQ(expected.size(), gray() ? 93u : 96u);
    std::vector<std::string_view> names;
    for (const px5::applet::DefaultRow& row : tables.defaults) {
        names.push_back(row.name);
        // No row carries its own value, so start-up hands each setter the record's initial value.
        EXPECT_FALSE(row.value.has_value()) << row.name;  // each the record's start value
    }
    EXPECT_EQ(names, expected);
    // The start values that differ between members or from the two-camera applets.
    struct Start {
        std::string_view name;
        // Each member has its own column in this struct.
        std::int64_t ostrel, pelmar, rilkan, halvin;
    };
    const Start starts[] = {
        {"FG_CAMERA_LINK_CAMTYPE", 216, 320, 208, 308},
        {"FG_TAPGEOMETRY", 0x1100000, 0x1100000, 0x1100000, 0x1800000},
        {"FG_FORMAT", 2, 2, 3, 3},
        {"FG_TRIGGEROUT_GPO_4_SOURCE", 5, 5, 5, 5},
        {"FG_TRIGGEROUT_GPO_6_SOURCE", 5, 5, 5, 5},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 2100, 2100, 2100, 2100},
        {"FG_CCSEL1", 5, 5, 5, 5},
        {"FG_PIXELDEPTH", 12, 10, 12, 10},
    };
    for (const Start& start : starts) {
        // The chained choice falls through to Halvin's column when the member is none of the first
        // three.
        const std::int64_t want = is(kOstrel)   ? start.ostrel
                                  : is(kPelmar) ? start.pelmar
                                  : is(kRilkan) ? start.rilkan
                                                : start.halvin;
        EXPECT_EQ(tables.standardParameter(start.name)->initial.integer, want) << start.name;
    }
    // The debouncing start value is a double, so it is read from the real field of the record.
    EXPECT_DOUBLE_EQ(tables.standardParameter("FG_LINETRIGGERDEBOUNCING")->initial.real, 0.112);
}

TEST_P(SingleLineDispatch, StartUpWithoutTheDefaultsRunsNoSetter) {
    // In the checks below, design 2's writes are the run without the defaults and design 1's are
    // the run with them.
    auto& skipped = start(1, 2);
    auto& a = start(0, 1);
    const std::vector<std::string> without = designWriteTexts(2);
    const std::vector<std::string> with = designWriteTexts(1);
    // The run with the defaults writes more than 50 texts beyond the run without them.
    ASSERT_GT(with.size(), without.size() + 50);
    // The run without the defaults is an exact prefix of the run with them, so the defaults only
    // add writes after the common start-up.
    EXPECT_EQ(std::vector<std::string>(with.begin(), with.begin() + without.size()), without);
    // The cache holds the start values either way; the defaults cleared the
    // analyzers once.
    for (auto* instance : {&a, &skipped}) {
        // Both instances answer the same start values, so the getters read the cache whether or
        // not the setters ran.
        EXPECT_EQ(instance->getInt(100), 1024);
        EXPECT_EQ(instance->getInt(200), 1024);
        EXPECT_DOUBLE_EQ(instance->getDouble(96), 200.0);
        EXPECT_EQ(instance->getInt(200388), 5);
    }
    const std::string clear = "Device1_Process1_Trigger_Analyzer_Clear";
    // A write is counted when its text begins with the clear register's name.
    const auto clears = [&](const std::vector<std::string>& texts) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& text) { return text.find(clear) == 0; });
    };
    EXPECT_EQ(clears(without), 0);
    EXPECT_EQ(clears(with), 2);
}

// Each test runs once for each single line-scan applet in the list.
PX5_APPLET_TESTS(SingleLine, SingleLineDispatch, px5::single_line::kSingleLineApplets);

}  // namespace
}  // namespace dispatch_test
