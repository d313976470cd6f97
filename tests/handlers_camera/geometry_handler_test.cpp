// Sensor size, region of interest, vantage point and the tap-geometry sorter
// through their handlers: validation, the exact design writes, roll-back on a
// failed write, descriptor maxima and port twins.
#include <algorithm>
#include <string>
#include <vector>

#include "CameraHandlerTest.h"

namespace dual_area_test {
namespace {

using Texts = std::vector<std::string>;

// The tap-geometry programming of the construction values (1X-1Y, 1024 × 1024
// from the top left).
const Texts kDefaultProgramming = {
    "Buffer_0_TapGeometrySorter_SensorWidth=1024",
    "Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value=0",
    "Buffer_0_TapGeometrySorter_TapWidth=1024",
    "Buffer_0_TapGeometrySorter_TapCount=1",
    "Buffer_0_LineAddrGen_Taps=1",
    "Buffer_0_DRAM_A_0_OperationMode=1",
    "Buffer_0_DRAM_A_0_YLength=1024",
    "Buffer_0_DRAM_A_0_YOffset=0",
    "Buffer_0_DRAM_A_0_InputFrameHeight=1024",
    "Buffer_0_DRAM_A_0_OperationMode=1",
    "Buffer_0_InterleaveLines_LineLength=1024",
    "Buffer_0_TapGeometrySorter_TapOrder=0 1 2 3",
    "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field=0 0 0 0",
    "Buffer_0_LineAddrGen_StartLine=0 0",
    "Buffer_0_LineAddrGen_StepLine=1 1",
};

Texts selects(std::initializer_list<int> values) {
    Texts texts;
    int k = 0;
    for (int value : values) {
        texts.push_back("Buffer_0_TapGeometrySorter_ParallelResort_Select" + std::to_string(k++) +
                        "_Select_Value=" + std::to_string(value));
    }
    return texts;
}

Texts concat(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class GeometryHandlers : public CameraHandlerTest {};

TEST_P(GeometryHandlers, TapGeometryWritesTheWholeProgrammingOnItsPort) {
    StartedWrapper w(tables());
    const bool fourSelects = is(kDravos);
    const Texts expected =
        concat(kDefaultProgramming,
               fourSelects ? selects({0, 1, 2, 3})
                           : selects({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    for (int32_t port : {0, 1}) {
        const uint64_t before = lastSeq();
        ASSERT_EQ(set(w, port, id::kTapGeometry, kGeometry1X1Y), 0);
        EXPECT_EQ(writeTexts(before, static_cast<uint32_t>(port)), expected);
        for (const std::string& name : writeNames(before))
            EXPECT_EQ(name.rfind("Device1_Process" + std::to_string(port) + "_", 0), 0u) << name;
    }
}

// Each case starts from the construction values (Top-Left, 1024 × 1024 at 0, 0).
struct ValidationCase {
    int32_t sdkId;
    int32_t value;
    int32_t code;
};

TEST_P(GeometryHandlers, ValidationAgainstRangesBoundsAndMultiples) {
    const bool tavrin = is(kTavrin);
    const bool dravos = is(kDravos);
    const ValidationCase cases[] = {
        {id::kWidth, 16384, 0},  // offset plus width may equal the line limit
        {id::kWidth, 16388, -6000},
        {id::kWidth, 16385, -6000},  // too large and not a multiple: the range first
        {id::kWidth, 1026, dravos ? 0 : -7080},
        {id::kWidth, 7, -6000},
        {id::kWidth, -4, -6000},
        {id::kXOffset, 2, dravos ? 0 : -7080},
        {id::kXOffset, -4, -6000},
        {id::kXOffset, 0, 0},
        {id::kXOffset, 15360, 0},
        {id::kXOffset, 15364, -6000},
        {id::kYOffset, 1, 0},
        {id::kYOffset, 0, 0},
        {id::kHeight, 5, 0},
        {id::kHeight, 3, tavrin ? -6000 : 0},
        {id::kHeight, 0, -6000},
        {id::kSensorWidth, 7, -6000},
        {id::kSensorWidth, 16384, 0},
        {id::kSensorWidth, 16385, -6000},
        {id::kSensorHeight, 3, tavrin ? -6000 : 0},
        {id::kSensorHeight, 65535, 0},
        {id::kSensorHeight, 65536, -6000},
        {id::kVantagePoint, 4, -6000},
        {id::kVantagePoint, -1, -6000},
        {id::kTapGeometry, 0x01100111, -6000},
        {id::kTapGeometry, 0, -6000},
    };
    expectSetsOnFreshInstances<StartedWrapper>(cases);
}

TEST_P(GeometryHandlers, ARightVantagePointKeepsTheRegionInsideTheSensor) {
    {
        StartedWrapper w(tables());
        ASSERT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
        EXPECT_EQ(set(w, 0, id::kXOffset, 4), -6000);
        EXPECT_EQ(get(w, 0, id::kXOffset), 0);
    }
    {
        StartedWrapper w(tables());
        EXPECT_EQ(set(w, 0, id::kXOffset, 4), 0);  // the same from the top left
        // Now offset plus width exceeds the sensor: Top-Right is refused before
        // anything is programmed.
        const uint64_t before = lastSeq();
        EXPECT_EQ(set(w, 0, id::kVantagePoint, 1), -6000);
        EXPECT_EQ(get(w, 0, id::kVantagePoint), 0);
        EXPECT_TRUE(writesSince(before).empty());
    }
}

TEST_P(GeometryHandlers, ASensorWidthTooSmallForTheRegionIsTakenBack) {
    StartedWrapper w(tables());
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kSensorWidth, 1000), -6000);  // 0 + 1024 > 1000 from the right
    EXPECT_EQ(get(w, 0, id::kSensorWidth), 1024);
    EXPECT_TRUE(writesSince(before).empty());
}

TEST_P(GeometryHandlers, MaximaFollowTheRegionInTheTreeAndTheXml) {
    StartedWrapper w(tables());
    const std::string portBMaximum = xmlMaximum(w, 1, "FG_XOFFSET");
    ASSERT_EQ(set(w, 0, id::kWidth, 2048), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), 14336);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_XOFFSET"), "14336");
    ASSERT_EQ(set(w, 0, id::kYOffset, 35), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kHeight), 65500);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_HEIGHT"), "65500");
    // From the right the region is bounded by the sensor.
    ASSERT_EQ(set(w, 0, id::kWidth, 1000), 0);
    ASSERT_EQ(set(w, 0, id::kYOffset, 0), 0);
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 3), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), 24);
    EXPECT_EQ(nodeMaximum(w, 0, id::kWidth), 1024);
    EXPECT_EQ(nodeMaximum(w, 0, id::kYOffset), 0);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_XOFFSET"), "24");
    // Port B's descriptions are its own.
    EXPECT_EQ(xmlMaximum(w, 1, "FG_XOFFSET"), portBMaximum);
}

TEST_P(GeometryHandlers, PortBWritesOnlyItsOwnDesignParametersWithDmaOne) {
    StartedWrapper w(tables());
    const int32_t portAMaximum = nodeMaximum(w, 0, id::kXOffset);
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 1, id::kWidth, 512), 0);
    const auto writes = writesSince(before);
    ASSERT_FALSE(writes.empty());
    for (const px5sim::JournalEntry& entry : writes) {
        EXPECT_EQ(entry.name.rfind("Device1_Process1_", 0), 0u) << entry.name;
        EXPECT_EQ(entry.dma, 1u) << entry.name;
    }
    EXPECT_EQ(writes.back().name, "Device1_Process1_Buffer_0_DRAM_A_0_XLength");
    EXPECT_EQ(get(w, 0, id::kWidth), 1024);
    EXPECT_EQ(get(w, 1, id::kWidth), 512);
    EXPECT_EQ(nodeMaximum(w, 1, id::kXOffset), 16384 - 512);
    EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), portAMaximum);
}

DUAL_AREA_APPLETS(GeometryHandlers);

class TavrinGeometry : public CameraHandlerTest {};

TEST_P(TavrinGeometry, AWidthWritesTheProgrammingTheBayerPhaseAndItsWindow) {
    StartedWrapper w(tables());
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kWidth, 1000), 0);
    Texts expected = kDefaultProgramming;
    expected[0] = "Buffer_0_TapGeometrySorter_SensorWidth=1000";  // the line follows the region
    expected[2] = "Buffer_0_TapGeometrySorter_TapWidth=1000";
    expected[10] = "Buffer_0_InterleaveLines_LineLength=1000";
    expected = concat(expected, selects({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    expected.push_back("Bayer_White_BayerInit=2");
    expected.push_back("Bayer_Bayer_BayerInit=2");
    expected.push_back("Buffer_0_DRAM_A_0_XLength=1000");
    EXPECT_EQ(writeTexts(before), expected);
}

// A failing n-th design write of an FG_WIDTH set: the code comes back, the
// cached width is the old one, the writes before it stay, no maximum moves.
TEST_P(TavrinGeometry, AFailedWriteAnywhereRestoresTheCachedWidth) {
    for (uint32_t n : {1u, 6u, 12u, 15u, 31u, 32u, 33u, 34u}) {
        SCOPED_TRACE(n);
        StartedWrapper w(tables());
        const int32_t xOffsetMaximum = nodeMaximum(w, 0, id::kXOffset);
        const uint64_t before = lastSeq();
        sim().failCall(nthSetFails(n));
        EXPECT_EQ(set(w, 0, id::kWidth, 512), -77);
        EXPECT_EQ(get(w, 0, id::kWidth), 1024);
        const auto writes = writesSince(before);
        ASSERT_EQ(writes.size(), n);
        EXPECT_EQ(writes.back().result, -77);
        EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), xOffsetMaximum);
    }
}

struct SorterCase {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> sets;  // (id, value) on port 0, in order
    Texts expectedTail;  // texts that must appear among the last programming's writes
};

TEST_P(TavrinGeometry, SorterSettingsThroughTheHandlers) {
    const SorterCase cases[] = {
        {"2X-1Y, odd sensor width",
         {{id::kTapGeometry, kGeometry2X1Y}, {id::kSensorWidth, 1002}},
         {"Buffer_0_TapGeometrySorter_SensorWidth=1008", "Buffer_0_TapGeometrySorter_TapWidth=501",
          "Buffer_0_InterleaveLines_LineLength=1002", "Buffer_0_TapGeometrySorter_TapCount=2"}},
        {"1X-2YE from the bottom right",
         {{id::kTapGeometry, kGeometry1X2YE}, {id::kVantagePoint, 3}},
         concat({"Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value=1",
                 "Buffer_0_TapGeometrySorter_TapOrder=1 0 2 3",
                 "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field=1 1 0 0",
                 "Buffer_0_LineAddrGen_StartLine=0 1023", "Buffer_0_LineAddrGen_StepLine=1 -1"},
                selects({6, 4, 2, 0, 7, 5, 3, 1, 14, 12, 10, 8, 15, 13, 11, 9}))},
        {"2X-2Y from the bottom left, odd height",
         {{id::kTapGeometry, kGeometry2X2Y},
          {id::kHeight, 1000},
          {id::kSensorHeight, 1001},
          {id::kVantagePoint, 2}},
         {"Buffer_0_LineAddrGen_StartLine=499 999", "Buffer_0_LineAddrGen_StepLine=-1 -1",
          "Buffer_0_TapGeometrySorter_TapOrder=2 3 0 1", "Buffer_0_DRAM_A_0_OperationMode=0",
          "Buffer_0_DRAM_A_0_InputFrameHeight=1001"}},
        {"4X-1Y from the top right",
         {{id::kTapGeometry, kGeometry4X1Y}, {id::kVantagePoint, 1}},
         {"Buffer_0_TapGeometrySorter_TapOrder=3 2 1 0",
          "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field=1 1 1 1",
          "Buffer_0_TapGeometrySorter_TapWidth=256"}},
    };
    for (const SorterCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartedWrapper w(tables());
        uint64_t before = 0;
        for (const auto& [sdkId, value] : c.sets) {
            before = lastSeq();
            ASSERT_EQ(set(w, 0, sdkId, value), 0) << sdkId << " := " << value;
        }
        const Texts written = writeTexts(before);
        for (const std::string& text : c.expectedTail)
            EXPECT_NE(std::find(written.begin(), written.end(), text), written.end()) << text;
    }
}

// Two zones of lines from the top: the region may reach past the sensor; the
// window the programming clipped to the sensor is what the height and offset
// setters write as well.
TEST_P(TavrinGeometry, TwoZonesFromTheTopKeepTheClippedWindow) {
    StartedWrapper w(tables());
    ASSERT_EQ(set(w, 0, id::kTapGeometry, kGeometry1X2Y), 0);
    ASSERT_EQ(set(w, 0, id::kSensorHeight, 1000), 0);
    ASSERT_EQ(set(w, 0, id::kHeight, 200), 0);
    uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kYOffset, 900), 0);
    Texts written = writeTexts(before);
    EXPECT_EQ(written[6], "Buffer_0_DRAM_A_0_YLength=100");
    EXPECT_EQ(written.back(), "Buffer_0_DRAM_A_0_YOffset=900");
    before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kHeight, 8), 0);
    ASSERT_EQ(set(w, 0, id::kYOffset, 1000), 0);
    ASSERT_EQ(set(w, 0, id::kHeight, 16), 0);
    written = writeTexts(before);
    EXPECT_EQ(written.back(), "Buffer_0_DRAM_A_0_YLength=1");
    EXPECT_EQ(get(w, 0, id::kHeight), 16);  // the cache keeps what was asked for
    EXPECT_EQ(std::count(written.begin(), written.end(), "Buffer_0_DRAM_A_0_YOffset=999"), 3);
}

// A vantage point from the bottom bounds the sensor by the frame buffer: with a
// small memory (2^9 · 128 · 2 bits: 12 pixels per line of 1024 lines) the switch
// is refused while the sensor is larger, and the sensor maxima fall to the capacity.
TEST_P(TavrinGeometry, ABottomVantagePointChecksTheSensorAgainstTheBuffer) {
    patchHap()
        .setInitial("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", "10")
        .setInitial("Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", "10");
    StartedWrapper w(tables());
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kVantagePoint, 2), -6000);
    EXPECT_EQ(set(w, 0, id::kVantagePoint, 3), -6000);
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get(w, 0, id::kVantagePoint), 0);
    EXPECT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
    // A camera format of more bits leaves fewer pixels: the maximum follows.
    ASSERT_EQ(set(w, 0, id::kSensorHeight, 4), 0);
    ASSERT_EQ(set(w, 0, id::kHeight, 4), 0);            // region inside the smaller sensor
    EXPECT_EQ(set(w, 0, id::kVantagePoint, 3), -6000);  // 1024 wide, 16384 / 131 = 125
    ASSERT_EQ(set(w, 0, id::kWidth, 120), 0);
    ASSERT_EQ(set(w, 0, id::kSensorWidth, 120), 0);
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 3), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kSensorWidth), 124);
    ASSERT_EQ(set(w, 0, id::kCameraType, 12), 0);  // 12 bits: 10922 / 131 = 83
    EXPECT_EQ(nodeMaximum(w, 0, id::kSensorWidth), 80);
    EXPECT_EQ(set(w, 0, id::kSensorWidth, 84), -6000);
}

// The sensor maxima are kept with what the frame-buffer capacity computed them
// from (camera format, vantage point, the other sensor dimension): after each
// change of one of those, the maxima a set left are the ones computed anew.
TEST_P(TavrinGeometry, SensorMaximaFollowEveryInputOfTheCapacity) {
    patchHap().setInitial("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", "10");
    StartedWrapper w(tables());
    struct Step {
        int32_t id;
        int32_t value;
    };
    const Step steps[] = {
        {id::kSensorHeight, 4},  {id::kHeight, 4},       {id::kWidth, 64},
        {id::kSensorWidth, 120}, {id::kVantagePoint, 3}, {id::kCameraType, 12},
        {id::kSensorHeight, 6},  {id::kSensorWidth, 72}, {id::kVantagePoint, 1},
        {id::kCameraType, 8},    {id::kVantagePoint, 3}, {id::kSensorHeight, 5},
    };
    for (const Step& step : steps) {
        ASSERT_EQ(set(w, 0, step.id, step.value), 0) << step.id << " " << step.value;
        ASSERT_EQ(set(w, 0, id::kWidth, get(w, 0, id::kWidth)), 0);
        const int32_t widthMaximum = nodeMaximum(w, 0, id::kSensorWidth);
        const int32_t heightMaximum = nodeMaximum(w, 0, id::kSensorHeight);
        // Computed anew: nothing kept.
        px5::applet::GeometryValues& g = w->portContext(0).values().geometry;
        g.sensorWidthBound = {};
        g.sensorHeightBound = {};
        ASSERT_EQ(set(w, 0, id::kWidth, get(w, 0, id::kWidth)), 0);
        EXPECT_EQ(widthMaximum, nodeMaximum(w, 0, id::kSensorWidth)) << step.id;
        EXPECT_EQ(heightMaximum, nodeMaximum(w, 0, id::kSensorHeight)) << step.id;
    }
}

// A camera format outside the code table (only a configuration load's first
// pass can cache one): the sensor-size setters answer -2031, the other setters
// work and the sensor maxima keep what they were.
TEST_P(TavrinGeometry, AnUnknownCachedCameraFormatLeavesTheSensorMaxima) {
    StartedWrapper w(tables());
    w->portContext(0).values().cameraLink.cameraType = 999;
    const int32_t widthMaximum = nodeMaximum(w, 0, id::kSensorWidth);
    const int32_t heightMaximum = nodeMaximum(w, 0, id::kSensorHeight);
    EXPECT_EQ(set(w, 0, id::kSensorWidth, 1024), -2031);
    EXPECT_EQ(set(w, 0, id::kSensorHeight, 1024), -2031);
    EXPECT_EQ(set(w, 0, id::kWidth, 512), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kSensorWidth), widthMaximum);
    EXPECT_EQ(nodeMaximum(w, 0, id::kSensorHeight), heightMaximum);
    EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), 16384 - 512);
}

TAVRIN_ONLY(TavrinGeometry);

class ReducedGeometry : public CameraHandlerTest {};

// Gray and RGB take one line; two zones of lines need two.
TEST_P(ReducedGeometry, TwoZonesOfLinesNeedTwoLines) {
    StartedWrapper w(tables());
    ASSERT_EQ(set(w, 0, id::kHeight, 1), 0);
    ASSERT_EQ(set(w, 0, id::kSensorHeight, 1), 0);
    for (int32_t geometry : {kGeometry1X2Y, kGeometry1X2YE, kGeometry2X2Y}) {
        const uint64_t before = lastSeq();
        EXPECT_EQ(set(w, 0, id::kTapGeometry, geometry), -6000) << std::hex << geometry;
        EXPECT_TRUE(writesSince(before).empty());
    }
    EXPECT_EQ(get(w, 0, id::kTapGeometry), kGeometry1X1Y);
    ASSERT_EQ(set(w, 0, id::kSensorHeight, 2), 0);
    ASSERT_EQ(set(w, 0, id::kTapGeometry, kGeometry1X2Y), 0);
    EXPECT_EQ(set(w, 0, id::kSensorHeight, 1), -6000);
    EXPECT_EQ(get(w, 0, id::kSensorHeight), 2);
}

TEST_P(ReducedGeometry, NoBayerPhaseFollowsTheRegion) {
    StartedWrapper w(tables());
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kYOffset, 1), 0);
    for (const std::string& name : writeNames(before))
        EXPECT_EQ(name.find("BayerInit"), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(Reduced, ReducedGeometry, ::testing::Values(&kSelvar, &kDravos),
                         ::px5::testing::appletParamName);

class DravosGeometry : public CameraHandlerTest {};

TEST_P(DravosGeometry, FourSelectsAndAnUnroundedSorterWidth) {
    StartedWrapper w(tables());
    ASSERT_EQ(set(w, 0, id::kTapGeometry, 0x02200110), 0);  // 2X2-1Y: paired taps
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kSensorWidth, 1002), -6000);  // 0 + 1024 from the right
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 0), 0);
    ASSERT_EQ(set(w, 0, id::kSensorWidth, 1002), 0);
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 1), -6000);
    const Texts written = writeTexts(before);
    EXPECT_NE(
        std::find(written.begin(), written.end(), "Buffer_0_TapGeometrySorter_SensorWidth=1002"),
        written.end());
    const Texts tail(written.end() - 4, written.end());
    EXPECT_EQ(tail, selects({0, 2, 1, 3}));
}

INSTANTIATE_TEST_SUITE_P(Dravos, DravosGeometry, ::testing::Values(&kDravos),
                         ::px5::testing::appletParamName);

}  // namespace
}  // namespace dual_area_test
