// The camera side of the single-camera area-scan applets through their
// handlers: the camera formats and the mode each writes, the full
// configuration's region on its line sorter (checks, programming, maxima, a
// failed write, the Bayer start phase of the Bayer member), the medium
// members' frame-buffer bound, the fill level of one or four banks, the
// simulator's pixel step, the cached debug file and the right alignment.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CameraHandlerTest.h"
#include "StartedSingleAreaApplet.h"

namespace single_area_camera_test {
namespace {

namespace id = dual_area_test::id;
using dual_area_test::nthSetFails;
using dual_area_test::setOfFails;
using px5::single_area::kGanvey;
using px5::single_area::kJermot;
using px5::single_area::kKrestal;
using px5::single_area::kNuvart;
using px5::single_area::kVosket;
using px5::single_area::kWendor;
using px5::testing::thrown;
using Started = px5::testing::StartedSingleAreaApplet;
using Texts = std::vector<std::string>;

constexpr int32_t kPixelClockX = 11014, kPixelClockY = 11015, kPixelClockZ = 11016;
constexpr int32_t kSimulatorWidth = 30102, kPixelFrequency = 30106, kDebugFile = 900000;

class SingleAreaCamera : public dual_area_test::CameraHandlerTest {
protected:
    bool full() const { return is(kKrestal) || is(kWendor) || is(kNuvart); }
    // Pixels the simulator moves per clock.
    uint32_t pixelStep() const { return is(kKrestal) || is(kWendor) ? 8 : is(kVosket) ? 2 : 4; }
    // The value of the last write of `name` (without its "Device1_Process0_").
    std::string lastWrite(uint64_t since, const std::string& name) {
        std::string value = "none";
        for (const std::string& text : writeTexts(since)) {
            if (text.rfind(name + "=", 0) == 0) value = text.substr(name.size() + 1);
        }
        return value;
    }
};

// Every format of the applet writes the mode of the shared table to its
// receiver (the full one or the medium one); another member's format is
// refused before anything changes.
TEST_P(SingleAreaCamera, CameraFormatsWriteTheirModeToTheReceiver) {
    const std::map<int32_t, int32_t> modes = {{308, 0}, {310, 1}, {311, 3}, {320, 0}, {321, 1},
                                              {322, 3}, {214, 2}, {216, 0}, {218, 1}, {208, 2},
                                              {210, 3}, {212, 4}, {219, 0}, {220, 1}};
    const std::string receiver = full() ? "Camera_FullMode" : "Camera_MediumMode";
    Started w(tables());
    const ParameterInfoNode* node = w->findNode(0, id::kCameraType);
    ASSERT_NE(node, nullptr);
    const std::size_t accepted = static_cast<std::size_t>(node->u.enumeration.entryCount);
    EXPECT_EQ(accepted, is(kGanvey) || is(kJermot) ? 5u : 3u);
    std::size_t taken = 0;
    for (const auto& [code, mode] : modes) {
        SCOPED_TRACE(code);
        bool listed = false;
        for (std::size_t i = 0; i < accepted; ++i)
            listed = listed || node->u.enumeration.entryValues[i] == code;
        const int32_t old = get(w, 0, id::kCameraType);
        const uint64_t before = lastSeq();
        EXPECT_EQ(set(w, 0, id::kCameraType, code), listed ? 0 : -6000);
        if (listed) {
            ++taken;
            EXPECT_EQ(writeTexts(before), Texts{receiver + "=" + std::to_string(mode)});
        } else {
            EXPECT_TRUE(writesSince(before).empty());
            EXPECT_EQ(get(w, 0, id::kCameraType), old);
        }
    }
    EXPECT_EQ(taken, accepted);
}

class KrestalCamera : public SingleAreaCamera {};

TEST_P(KrestalCamera, TheTenBitEightTapFormat) {
    Started w(tables());
    expectSet(w, id::kCameraType, 320, -6000);
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kCameraType, 311), 0);
    EXPECT_EQ(writeTexts(before), Texts{"Camera_FullMode=3"});
    EXPECT_EQ(nodeMaximum(w, 0, id::kSensorWidth), 16384);
}

// The medium and full receivers report one pixel clock per Camera Link chip.
TEST_P(SingleAreaCamera, PixelClocksOfTheChips) {
    Started w(tables());
    auto design = sim().design(1);
    design.setInteger("Device1_Process0_Camera_PixelClockX", 85);
    design.setInteger("Device1_Process0_Camera_PixelClockY", 40);
    EXPECT_EQ(get(w, 0, kPixelClockX), 85);
    EXPECT_EQ(get(w, 0, kPixelClockY), 40);
    if (full()) {
        design.setInteger("Device1_Process0_Camera_PixelClockZ", 20);
        EXPECT_EQ(get(w, 0, kPixelClockZ), 20);
    } else {
        EXPECT_EQ(w->handlerRow(kPixelClockZ), nullptr);
    }
}

// Each case from the construction values: top-left, sensor 1024 wide, a
// region of 1024 by 1024 at 0, 0.
class FullConfiguration : public SingleAreaCamera {};

TEST_P(FullConfiguration, RegionChecks) {
    const bool krestal = is(kKrestal), nuvart = is(kNuvart);
    struct Case {
        int32_t sdkId;
        int32_t value;
        int32_t code;
    };
    const Case cases[] = {
        {id::kWidth, 8, krestal ? -6000 : 0},
        {id::kWidth, 16, 0},
        {id::kWidth, 1004, nuvart ? 0 : -7080},
        {id::kWidth, 16384, 0},
        {id::kWidth, 16392, -6000},
        {id::kWidth, -8, -6000},
        {id::kXOffset, 4, nuvart ? 0 : -7080},
        {id::kXOffset, 15360, 0},
        {id::kXOffset, 15368, -6000},
        {id::kXOffset, -8, -6000},
        {id::kHeight, 3, krestal ? -6000 : 0},
        {id::kHeight, 65535, 0},
        {id::kHeight, 65536, -6000},
        {id::kYOffset, 64511, 0},
        {id::kYOffset, 64512, -6000},
        {id::kYOffset, -8, -6000},
        {id::kSensorWidth, 15, krestal ? -6000 : 0},
        {id::kSensorWidth, 16384, 0},
        {id::kSensorWidth, 16385, -6000},
        {id::kVantagePoint, 1, 0},
        {id::kVantagePoint, 2, -6000},
        {id::kVantagePoint, 3, -6000},
        {id::kTapGeometry, 0x01100110, -6000},  // an area geometry
        {id::kTapGeometry, 0x01100000, nuvart ? 0 : -6000},
        {id::kTapGeometry, 0x08100000, nuvart ? -6000 : 0},
        {id::kTapGeometry, 0x03100000, -6000},
    };
    expectSetsOnFreshInstances<Started>(cases);
}

TEST_P(FullConfiguration, MaximaFollowTheRegion) {
    Started w(tables());
    ASSERT_EQ(set(w, 0, id::kWidth, 1024), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), 15360);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_XOFFSET"), "15360");
    ASSERT_EQ(set(w, 0, id::kHeight, 65535), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kYOffset), 0);
    EXPECT_EQ(set(w, 0, id::kYOffset, 1), -6000);
    ASSERT_EQ(set(w, 0, id::kHeight, 1000), 0);
    ASSERT_EQ(set(w, 0, id::kYOffset, 35), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kHeight), 65500);
    if (is(kKrestal)) {
        ASSERT_EQ(set(w, 0, id::kWidth, 16), 0);
        EXPECT_EQ(set(w, 0, id::kXOffset, 16376), -6000);
        EXPECT_EQ(set(w, 0, id::kXOffset, 16368), 0);
    }
}

// At top-right the sensor holds the region: a sensor too narrow for it is
// refused and keeps the old width; a wider one moves the width's maximum.
TEST_P(FullConfiguration, TopRightBoundsTheRegionBySensorWidth) {
    Started w(tables());
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kSensorWidth, 1000), -6000);
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get(w, 0, id::kSensorWidth), 1024);
    EXPECT_EQ(set(w, 0, id::kSensorWidth, 4096), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kWidth), 4096);
    EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), 4096 - 1024);
}

// A region change writes the sorter, the Bayer start phase (Krestal) and its
// own memory-window parameter; the tap geometry alone only the sorter.
TEST_P(FullConfiguration, Programming) {
    Texts sorter;
    if (is(kNuvart)) {
        sorter = {"Buffer_0_TapGeometrySorter_SensorWidth=1000",
                  "Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value=0",
                  "Buffer_0_TapGeometrySorter_TapWidth=1000",
                  "Buffer_0_TapGeometrySorter_TapCount=1",
                  "Buffer_0_TapGeometrySorter_TapOrder=0 1 2 3",
                  "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field=0 0 0 0"};
        for (int k = 0; k < 16; ++k) {
            sorter.push_back("Buffer_0_TapGeometrySorter_ParallelResort_Select" +
                             std::to_string(k) + "_Select_Value=" + std::to_string(k));
        }
    } else {
        sorter = {"Buffer_0_TapGeometrySorter_SensorWidth=1000",
                  "Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value=0",
                  "Buffer_0_TapGeometrySorter_TapWidth=1000",
                  "Buffer_0_TapGeometrySorter_TapCount=1",
                  "Buffer_0_TapGeometrySorter_DummyTaps=0",
                  "Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value=0",
                  "Buffer_0_TapGeometrySorter_TapOrder=0 1 2 3 4 5 6 7 8 8",
                  "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field=0 0 0 0 0 0 0 0 0 0"};
    }
    Texts region = sorter;
    if (is(kKrestal)) {
        region.push_back("Bayer_White_BayerInit=2");
        region.push_back("Bayer_Bayer_BayerInit=2");
    }
    Started w(tables());
    uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kWidth, 1000), 0);
    Texts expected = region;
    expected.push_back("Buffer_0_DRAM_A_0_XLength=1000");
    EXPECT_EQ(writeTexts(before), expected);

    before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kYOffset, 8), 0);
    expected = region;
    expected.push_back("Buffer_0_DRAM_A_0_YOffset=8");
    EXPECT_EQ(writeTexts(before), expected);

    before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kTapGeometry, get(w, 0, id::kTapGeometry)), 0);
    EXPECT_EQ(writeTexts(before), sorter);
}

// A design write that fails after the value was stored: the old value goes
// back into the cache and the design is programmed again from it.
TEST_P(FullConfiguration, AFailedWriteLeavesCacheAndDesignInStep) {
    Started w(tables());
    const uint64_t before = lastSeq();
    sim().failCall(nthSetFails(3));  // the sorter's tap width
    EXPECT_EQ(set(w, 0, id::kWidth, 1000), -77);
    EXPECT_EQ(get(w, 0, id::kWidth), 1024);
    EXPECT_EQ(lastWrite(before, "Buffer_0_TapGeometrySorter_SensorWidth"), "1024");
    EXPECT_EQ(lastWrite(before, "Buffer_0_TapGeometrySorter_TapWidth"), "1024");
    EXPECT_EQ(lastWrite(before, "Buffer_0_DRAM_A_0_XLength"), "1024");
}

// Krestal's Bayer start: the camera's pattern p turned by the mirror of the
// top-right corner and by the parity of the region's distance from the
// corner read first, column (f) and row (y): p ^ f ^ 2y.
TEST_P(KrestalCamera, BayerStartTable) {
    // Per pattern: f = 0, y = 0; f = 1, y = 0; f = 0, y = 1; f = 1, y = 1.
    const int32_t table[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    for (int32_t p = 0; p < 4; ++p) {
        for (int cell = 0; cell < 4; ++cell) {
            const bool f = (cell & 1) != 0, y = (cell & 2) != 0;
            SCOPED_TRACE(testing::Message() << "pattern " << p << " f " << f << " y " << y);
            Started w(tables());
            const uint64_t before = lastSeq();
            ASSERT_EQ(set(w, 0, id::kBayerInit, p), 0);
            if (f) {
                ASSERT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
            }
            if (y) {
                ASSERT_EQ(set(w, 0, id::kYOffset, 1), 0);
            }
            const std::string expected = std::to_string(table[p][cell]);
            EXPECT_EQ(lastWrite(before, "Bayer_White_BayerInit"), expected);
            EXPECT_EQ(lastWrite(before, "Bayer_Bayer_BayerInit"), expected);
        }
    }
    // An odd column distance from the right edge flips the start back.
    Started w(tables());
    ASSERT_EQ(set(w, 0, id::kSensorWidth, 4096), 0);
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
    ASSERT_EQ(set(w, 0, id::kXOffset, 8), 0);
    uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kWidth, 1024), 0);
    EXPECT_EQ(lastWrite(before, "Bayer_White_BayerInit"), "3");  // 4096 - 1024 - 8 is even
    before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kSensorWidth, 4097), 0);
    EXPECT_EQ(lastWrite(before, "Bayer_White_BayerInit"), "2");
    // A tap geometry alone leaves the start as it is.
    before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kTapGeometry, 0x08100000), 0);
    EXPECT_EQ(lastWrite(before, "Bayer_White_BayerInit"), "none");
}

// A Bayer order whose first design write fails: the second is not made, the
// order stays, and the next region change programs the phase of the order
// the design holds.
TEST_P(KrestalCamera, AFailedFirstBayerWriteSkipsTheSecond) {
    Started w(tables());
    sim().failCall(setOfFails("Device1_Process0_Bayer_White_BayerInit", -5));
    uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kBayerInit, 1), -5);
    EXPECT_EQ(get(w, 0, id::kBayerInit), 2);
    EXPECT_EQ(lastWrite(before, "Bayer_Bayer_BayerInit"), "none");
    before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kYOffset, 0), 0);
    EXPECT_EQ(lastWrite(before, "Bayer_White_BayerInit"), "2");
    EXPECT_EQ(lastWrite(before, "Bayer_Bayer_BayerInit"), "2");
}

// Switching a medium member to a bottom corner checks the sensor against the
// frame buffer (a small memory here) before anything is written.
class MediumConfiguration : public SingleAreaCamera {};

TEST_P(MediumConfiguration, ABottomVantagePointChecksTheBuffer) {
    const std::string prefix = is(kVosket) ? "Device1_Process0_Buffer_0_DRAM_A_0_"
                                           : "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_";
    patchHap().setInitial(prefix + "RamAddressWidth", "10");
    Started w(tables());
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kVantagePoint, 2), -6000);
    EXPECT_EQ(set(w, 0, id::kVantagePoint, 3), -6000);
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get(w, 0, id::kVantagePoint), 0);
    EXPECT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
}

// 100 after an overflow, else the fullest bank: four in Ganvey and Jermot.
TEST_P(SingleAreaCamera, FillLevelOfOneOrFourBanks) {
    const bool fourBanks = is(kGanvey) || is(kJermot);
    Started w(tables());
    auto design = sim().design(1);
    design.setInteger("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", 30);
    if (fourBanks) {
        design.setInteger("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", 10);
        design.setInteger("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel", 70);
        design.setInteger("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel", 40);
    }
    EXPECT_EQ(get(w, 0, id::kFillLevel), fourBanks ? 70 : 30);
    design.setInteger("Device1_Process0_Overflow_OverflowOccurred", 1);
    EXPECT_EQ(get(w, 0, id::kFillLevel), 100);
}

// Widths and gaps are programmed in the applet's pixel step; a frequency is
// taken from a step's 32nd up to just below 125 MHz a pixel.
TEST_P(SingleAreaCamera, SimulatorPixelStep) {
    const uint32_t step = pixelStep();
    Started w(tables());
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, kSimulatorWidth, 1001), 0);
    const uint32_t rounded = (1001 + step - 1) / step * step;
    EXPECT_EQ(get(w, 0, kSimulatorWidth), static_cast<int32_t>(rounded));
    EXPECT_EQ(lastWrite(before, "CameraSimulator_Size_ImageWidth"), std::to_string(rounded / step));
    const double least = step / 32.0;
    EXPECT_EQ(setReal(w, 0, kPixelFrequency, least), 0);
    EXPECT_EQ(setReal(w, 0, kPixelFrequency, least * 0.6), -6000);
    // The maximum: the largest double below 125 MHz a pixel.
    EXPECT_EQ(setReal(w, 0, kPixelFrequency, std::nextafter(125.0 * step, 0.0)), 0);
    EXPECT_EQ(setReal(w, 0, kPixelFrequency, 125.0 * step), -6000);
    if (step == 8) {
        EXPECT_EQ(rounded, 1008u);
        EXPECT_EQ(setReal(w, 0, kPixelFrequency, 0.3), 0);
        EXPECT_EQ(setReal(w, 0, kPixelFrequency, 0.2), -6000);
    }
}

// The debug file is answered from the cache, whatever the design holds.
TEST_P(SingleAreaCamera, DebugFileFromTheCache) {
    Started w(tables());
    const std::string path = "debug.txt";
    ASSERT_EQ(thrown([&] { w->setHandler(0, kDebugFile, path.c_str(), PX5_TYPE_CHAR_PTR, true); }),
              0);
    sim().design(1).setText("Device1_Process0_CameraSimulator_DebugFile", "other.txt");
    char text[64] = {};
    w->getHandler(0, kDebugFile, text, PX5_TYPE_CHAR_PTR);
    EXPECT_STREQ(text, "debug.txt");
}

// Right alignment keeps the top bit at 10 in the full members, 12 in the
// medium ones: the 16-bit format shifts by 6 or 4 of the 16 bits.
TEST_P(SingleAreaCamera, RightAlignmentCap) {
    Started w(tables());
    const bool gray = is(kJermot) || is(kWendor);
    ASSERT_EQ(set(w, 0, id::kFormat, gray ? 1 : 6), 0);
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kBitAlignment, 0), 0);
    EXPECT_EQ(lastWrite(before, "OutputFormat_DynamicShift_Shift_Value"), full() ? "6" : "4");
    // The 12-bit gray format only in the medium gray member.
    EXPECT_EQ(set(w, 0, id::kFormat, 22), is(kJermot) ? 0 : -6000);
}

PX5_APPLET_TESTS(SingleArea, SingleAreaCamera, ::px5::single_area::kSingleAreaApplets);
PX5_APPLET_TESTS_OF(SingleArea, KrestalCamera, &kKrestal);
PX5_APPLET_TESTS_OF(SingleArea, FullConfiguration, &kKrestal, &kWendor, &kNuvart);
PX5_APPLET_TESTS_OF(SingleArea, MediumConfiguration, &kGanvey, &kVosket, &kJermot);

}  // namespace
}  // namespace single_area_camera_test
