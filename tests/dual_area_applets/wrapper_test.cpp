// The wrapper itself, started in the test's process on the simulated board:
// the raw design-parameter accessors, the design state start-up leaves, and
// the event map on descriptors the board's runtime cannot produce.
#include <cstring>
#include <memory>

#include "DualAreaAppletTest.h"
#include "StartedWrapper.h"

namespace dual_area_test {
namespace {

using namespace px5::dual_area;
using px5::applet::EventMaps;
using px5::applet::mapDesignEvents;
using px5::applet::SdkEvent;

// These slots are resolved from the tables' names at static initialisation. The Tavrin slots are
// used only with Tavrin wrappers, and kRedCoefficient only with a Dravos wrapper.
const std::size_t kSensorWidth =
    kTavrin.designSlot("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth");
const std::size_t kFpgaDna = kTavrin.designSlot("Device1_Process0_BoardStatus_FpgaDNA");
const std::size_t kAppletUid = kTavrin.designSlot("Device1_Process0_AppletProperties_AppletUid");
const std::size_t kRedCoefficient =
    kDravos.designSlot("Device1_Process1_WhiteBalance_White_RedCoefficient");

// Fixture on the bare simulator. `sdkCalls` counts journal entries of one SDK function, so a test
// can compare the count before and after an accessor call.
class RawAccessors : public px5sim::testing::SimTest {
protected:
    size_t sdkCalls(const char* function) {
        px5sim::JournalFilter filter;
        filter.call = function;
        return sim().journal(filter).size();
    }
};

// `thrown` gives the code an accessor threw, or 0 when it threw nothing. Each write is then read
// back from the simulated design it should have reached.
TEST_F(RawAccessors, WriteAndReadThroughTheResolvedIds) {
    StartedWrapper w(kTavrin);
    const int32_t width = 2048;
    EXPECT_EQ(thrown([&] { w->writeGw(kSensorWidth, &width, 0, PX5_TYPE_UINT, true); }), 0);
    EXPECT_EQ(sim().design(1).integer("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth"),
              2048);

    int64_t dna = 0;
    EXPECT_EQ(thrown([&] { w->readGw(kFpgaDna, &dna, 0, PX5_TYPE_UINT64, true); }), 0);
    // The expected value is the one the simulated board reports for this design parameter.
    EXPECT_EQ(dna, 81985529216486895);

    char uid[128] = {};
    EXPECT_EQ(thrown([&] { w->readGw(kAppletUid, uid, 1, PX5_TYPE_CHAR_PTR, true); }), 0);
    EXPECT_STREQ(uid, "Tavrin-0x4f2a91c3");

    // The second wrapper is started with 2, and its write is looked up in `sim().design(2)`.
    StartedWrapper rgb(kDravos, 2);
    const double gain = 1.25;
    EXPECT_EQ(thrown([&] { rgb->writeGw(kRedCoefficient, &gain, 1, PX5_TYPE_DOUBLE, true); }), 0);
    EXPECT_EQ(sim().design(2).real("Device1_Process1_WhiteBalance_White_RedCoefficient"), 1.25);
}

// A null value pointer throws -2070 when the last argument is true and nothing when it is false.
// In neither case is the SDK setter called.
TEST_F(RawAccessors, NullValueNeverReachesTheSdk) {
    StartedWrapper w(kTavrin);
    const size_t before = sdkCalls("Fg_setParameterWithType");
    EXPECT_EQ(thrown([&] { w->writeGw(kSensorWidth, nullptr, 0, PX5_TYPE_UINT, true); }), -2070);
    EXPECT_EQ(thrown([&] { w->writeGw(kSensorWidth, nullptr, 0, PX5_TYPE_UINT, false); }), 0);
    EXPECT_EQ(thrown([&] { w->readGw(kFpgaDna, nullptr, 0, PX5_TYPE_UINT64, true); }), -2070);
    EXPECT_EQ(sdkCalls("Fg_setParameterWithType"), before);
}

// The fault rule makes the next two setter calls on this name return 5. The first write rethrows 5
// unchanged, and the second, with false, swallows it. Both calls still reach the SDK, which makes
// the difference 2.
TEST_F(RawAccessors, SdkAnswersAreThrownUnchangedOrDropped) {
    StartedWrapper w(kTavrin);
    px5sim::FaultRule rule;
    rule.function = "Fg_setParameterWithType";
    rule.name = "Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth";
    rule.times = 2;
    rule.result = 5;
    sim().failCall(rule);
    const size_t before = sdkCalls("Fg_setParameterWithType");
    const int32_t width = 640;
    EXPECT_EQ(thrown([&] { w->writeGw(kSensorWidth, &width, 0, PX5_TYPE_UINT, true); }), 5);
    EXPECT_EQ(thrown([&] { w->writeGw(kSensorWidth, &width, 0, PX5_TYPE_UINT, false); }), 0);
    EXPECT_EQ(sdkCalls("Fg_setParameterWithType") - before, 2u);
}

// Removing the name from the patched design leaves its resolved id below 1. The write is still
// issued with that id, and whatever the SDK answers is what gets thrown.
TEST_F(RawAccessors, AnUnresolvedNameStillReachesTheSdk) {
    patchHap().remove("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth");
    StartedWrapper w(kTavrin);
    EXPECT_LT(w->designParameterIds()[kSensorWidth], 1);
    const int32_t width = 640;
    const int32_t code = thrown([&] { w->writeGw(kSensorWidth, &width, 0, PX5_TYPE_UINT, true); });
    EXPECT_NE(code, 0);
    px5sim::JournalFilter filter;
    filter.call = "Fg_setParameterWithType";
    const auto calls = sim().journal(filter);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().id, w->designParameterIds()[kSensorWidth]);
    EXPECT_EQ(calls.back().result, code);
}

// When the setter entry point is hidden, the accessor throws -12 without calling anything. With
// false, the same failure is dropped.
TEST_F(RawAccessors, WithoutTheSdkEntryTheAccessorThrowsMinus12) {
    sim().hideSdkFunction("Fg_setParameterWithType");
    StartedWrapper w(kTavrin);
    const int32_t width = 640;
    EXPECT_EQ(thrown([&] { w->writeGw(kSensorWidth, &width, 0, PX5_TYPE_UINT, true); }), -12);
    EXPECT_EQ(thrown([&] { w->writeGw(kSensorWidth, &width, 0, PX5_TYPE_UINT, false); }), 0);
}

// A slot equal to the table's size lies one past its last entry and is refused with -2070.
TEST_F(RawAccessors, SlotsOutsideTheTableAreRefused) {
    StartedWrapper w(kDravos);
    const int32_t value = 1;
    const std::size_t beyond = px5::dual_area::kDravos.designParameters.size();
    EXPECT_EQ(thrown([&] { w->writeGw(beyond, &value, 0, PX5_TYPE_UINT, true); }), -2070);
}

// ---- Design state after start-up

class DesignState : public DualAreaAppletTest {};

// Every slot must resolve to an id of at least 1. Both ports must report one injecting
// CameraSimulator module and the output-format stage their applet reads, or an empty stage when it
// reads none. The board outputs must hold their start values and no register may be set.
TEST_P(DesignState, MetadataAndStartValues) {
    StartedWrapper w(tables());
    EXPECT_EQ(w->designParameterIds().size(), tables().designParameters.size());
    for (int32_t id : w->designParameterIds())
        EXPECT_GE(id, 1);
    for (int32_t port : {0, 1}) {
        const px5::applet::PortValues& values = w->portContext(port).values();
        ASSERT_EQ(values.debug.moduleCount, 1);
        EXPECT_STREQ(values.debug.modules[0].name.data(), "CameraSimulator");
        EXPECT_STREQ(values.debug.modules[0].path.data(), "CameraSimulator");
        EXPECT_EQ(values.debug.modules[0].kind, px5::applet::kInjectingModule);
        const px5::applet::OutputFormatStage& stage = values.colour.outputFormat;
        if (!tables().metadata.readsOutputFormat) {
            EXPECT_EQ(stage.inputCount, 0u);
        } else {
            ASSERT_EQ(stage.inputCount, 4u);
            EXPECT_EQ(stage.maxBits, 16);
            const int32_t first = is(kSelvar) ? 3 : 2;  // GRAY, COL24
            EXPECT_EQ(stage.inputs[0].formatCode, first);
        }
    }
    EXPECT_EQ(w->boardValues().outputs.all(), px5::applet::kBoardOutputStartValues);
    EXPECT_TRUE(w->getRegisters().empty());
}

DUAL_AREA_APPLETS(DesignState);

// ---- The event map on hand-made descriptors

struct FakeEvents {
    // Shared by every EventMap test and reassigned at the start of each one. The pointers that
    // `query` hands out point into it, so they stay valid only until the next assignment.
    static inline std::vector<HapEventDescriptor> list;
    // Ignores its first argument and returns the descriptor at `index`. It returns nullptr for a
    // negative index or one past the end.
    static const HapEventDescriptor* BOARDAPI_CALL query(uint32_t, int32_t index) {
        return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[index] : nullptr;
    }
};

// Descriptors with a null or empty name get no mask. "A" at position 2 gets 4 and "B" at position
// 3 gets 8. "B", whose last field is 2, is reachable only through its row name. A row with an
// empty design name finds no descriptor and is listed as missing. For mask 4, nameByMask keeps the
// row name SDK_A rather than "A".
TEST(EventMap, NamelessDescriptorsOfferNothing) {
    const std::array<SdkEvent, 3> rows{{{"SDK_A", "A"}, {"SDK_NONE", ""}, {"SDK_B", "B"}}};
    FakeEvents::list = {{0, nullptr, 0, 1}, {1, "", 0, 1}, {2, "A", 0, 1}, {3, "B", 0, 2}};
    const EventMaps maps = mapDesignEvents(FakeEvents::query, 1, rows);
    EXPECT_EQ(maps.maskByName, (FgGwWrapperImpl::MaskByName{{"A", 4}, {"SDK_A", 4}, {"SDK_B", 8}}));
    EXPECT_EQ(maps.nameByMask, (std::map<uint64_t, std::string>{{4, "SDK_A"}, {8, "SDK_B"}}));
    EXPECT_EQ(maps.missing, (std::vector<std::string_view>{""}));
}

// `names` must outlive the descriptors, because they keep its `c_str` pointers. Events 0 to 63
// fill the 64 bits. E64 would need bit 64, so its row gets no mask and its name is listed as
// missing.
TEST(EventMap, SixtyFourEventsTakePartWithSixtyFourBitMasks) {
    std::vector<std::string> names;
    for (int i = 0; i < 70; ++i)
        names.push_back("E" + std::to_string(i));
    FakeEvents::list.clear();
    for (int i = 0; i < 70; ++i) {
        FakeEvents::list.push_back({static_cast<uint32_t>(i), names[i].c_str(), 0, 2});
    }
    const std::array<SdkEvent, 3> rows{{{"LAST", "E63"}, {"BEYOND", "E64"}, {"FIRST", "E0"}}};
    const EventMaps maps = mapDesignEvents(FakeEvents::query, 1, rows);
    EXPECT_EQ(maps.maskByName.at("LAST"), uint64_t{1} << 63);
    EXPECT_EQ(maps.maskByName.at("FIRST"), 1u);
    EXPECT_EQ(maps.maskByName.count("BEYOND"), 0u);
    EXPECT_EQ(maps.missing, (std::vector<std::string_view>{"E64"}));
}

// Y appears at positions 1 and 2, giving masks 2 and 4.
TEST(EventMap, OwnNamesAndRowsShareAMaskTheRowNamesIt) {
    FakeEvents::list = {{0, "X", 0, 1}, {1, "Y", 0, 1}, {2, "Y", 0, 1}};
    const std::array<SdkEvent, 1> rows{{{"SDK_Y", "Y"}}};
    const EventMaps maps = mapDesignEvents(FakeEvents::query, 1, rows);
    EXPECT_EQ(maps.maskByName.at("X"), 1u);
    EXPECT_EQ(maps.maskByName.at("Y"), 4u);      // the later of two equal own names
    EXPECT_EQ(maps.maskByName.at("SDK_Y"), 2u);  // a row takes the first
    EXPECT_EQ(maps.nameByMask.at(2), "SDK_Y");
    EXPECT_EQ(maps.nameByMask.at(4), "Y");
}

}  // namespace
}  // namespace dual_area_test
