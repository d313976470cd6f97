// The line-scan geometry through its handlers on both dual line-scan applets:
// region checks against the catalogue rows, the sorter programming every
// setter runs, the image-height window, the maxima in the tree and the XML,
// and cache and design kept in step after a failed write.
#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CameraHandlerTest.h"
#include "StartedSingleLineApplet.h"
#include "StartedTwoCameraApplet.h"
#include "handlers/LineTriggerLimits.h"

namespace line_geometry_test {
namespace {

namespace id = dual_area_test::id;
using dual_area_test::nthSetFails;
using px5::dual_line::kMorvek;
using px5::dual_line::kQuenlo;
using px5::testing::thrown;
using Started = px5::testing::StartedTwoCameraApplet;
using Texts = std::vector<std::string>;

constexpr int32_t kLineExposure = 10030;
constexpr int32_t kLineTriggerDelay = 8900;

class LineGeometry : public dual_area_test::CameraHandlerTest {
protected:
    const px5::applet::CatalogueRow& row(int32_t sdkId) const {
        for (const px5::applet::CatalogueRow& r : tables().catalogue) {
            if (r.id == sdkId) return r;
        }
        throw std::logic_error("no catalogue row");
    }
    // The line limit at top-left, the multiple of widths and offsets, the
    // vertical limits: the catalogue rows'.
    int32_t lineLimit() const { return static_cast<int32_t>(row(id::kSensorWidth).imax); }
    int32_t step() const { return static_cast<int32_t>(row(id::kWidth).istep); }
    // The sorter's writes of one programming: its five or four values, two
    // arrays and the resort selects.
    size_t sorterWrites() const { return is(kMorvek) ? 5 + 2 + 16 : 4 + 2 + 4; }
    // The design's values of every sorter and window parameter of a port.
    std::map<std::string, std::string> designState(int32_t port) {
        std::map<std::string, std::string> state;
        const std::string prefix = "Device1_Process" + std::to_string(port) + "_";
        for (const px5sim::JournalEntry& entry : designWrites()) {
            if (entry.name.rfind(prefix, 0) == 0 && entry.result == 0) {
                std::string value = entry.value;
                for (uint64_t element : entry.data)
                    value += " " + std::to_string(element);
                state[entry.name] = value;
            }
        }
        return state;
    }
};

// Each case starts from the construction values: top-left, sensor width 1024,
// width 1024 and height 1024 at 0, 0.
TEST_P(LineGeometry, ValidationAgainstTheRows) {
    const int32_t limit = lineLimit();
    const bool stepOfFour = step() == 4;
    struct Case {
        int32_t sdkId;
        int32_t value;
        int32_t code;
    };
    const int32_t lines = static_cast<int32_t>(row(id::kHeight).imax);
    ASSERT_EQ(lines, 16777216);
    const Case cases[] = {
        {id::kWidth, limit, 0},  // the line limit at top-left, whatever the sensor width
        {id::kWidth, limit + 4, -6000},
        {id::kWidth, 1026, stepOfFour ? -7080 : 0},
        {id::kWidth, 4, -6000},  // the range before the multiple
        {id::kWidth, 7, -6000},
        {id::kWidth, 8, 0},
        {id::kWidth, -4, -6000},
        {id::kXOffset, 2, stepOfFour ? -7080 : 0},
        {id::kXOffset, limit - 1024, 0},
        {id::kXOffset, limit - 1020, -6000},
        {id::kXOffset, -4, -6000},
        {id::kHeight, 0, -6000},
        {id::kHeight, 1, 0},
        {id::kHeight, lines, 0},
        {id::kHeight, lines + 1, -6000},
        // The y offset reaches the same 2^24 lines, whatever the height, a line
        // beyond its row's maximum.
        {id::kYOffset, lines, 0},
        {id::kYOffset, lines + 1, -6000},
        {id::kYOffset, -1, -6000},
        {id::kSensorWidth, 7, -6000},
        {id::kSensorWidth, 8, 0},  // at top-left the region may pass the sensor
        {id::kSensorWidth, limit, 0},
        {id::kSensorWidth, limit + 1, -6000},
        {id::kVantagePoint, 2, -6000},
        {id::kVantagePoint, 1, 0},
        {id::kTapGeometry, 0x01100110, -6000},
        {id::kTapGeometry, 0x3100000, is(kMorvek) ? 0 : -6000},
        {id::kTapGeometry, 0x4110000, -6000},
    };
    expectSetsOnFreshInstances<Started>(cases);
}

// At top-right the sensor width is the line limit.
TEST_P(LineGeometry, TopRightBoundsTheRegionBySensorWidth) {
    Started w(tables());
    ASSERT_EQ(set(w, 1, id::kSensorWidth, 2048), 0);
    ASSERT_EQ(set(w, 1, id::kVantagePoint, 1), 0);
    EXPECT_EQ(nodeMaximum(w, 1, id::kXOffset), 1024);
    EXPECT_EQ(set(w, 1, id::kXOffset, 1028), -6000);
    EXPECT_EQ(set(w, 1, id::kXOffset, 1024), 0);
    EXPECT_EQ(nodeMaximum(w, 1, id::kWidth), 1024);
    EXPECT_EQ(set(w, 1, id::kWidth, 1028), -6000);
    // The sensor no longer holds the region: refused, the old value stays.
    EXPECT_EQ(set(w, 1, id::kSensorWidth, 2044), -6000);
    EXPECT_EQ(get(w, 1, id::kSensorWidth), 2048);
    ASSERT_EQ(set(w, 1, id::kVantagePoint, 0), 0);
    ASSERT_EQ(set(w, 1, id::kSensorWidth, 1000), 0);
    EXPECT_EQ(set(w, 1, id::kVantagePoint, 1), -6000);
    EXPECT_EQ(get(w, 1, id::kVantagePoint), 0);
    // Port A kept its own values.
    EXPECT_EQ(get(w, 0, id::kSensorWidth), 1024);
    EXPECT_EQ(get(w, 0, id::kXOffset), 0);
}

// Every setter programs the whole sorter, then its own memory-window value and
// image-height window, on its port's parameters and DMA index.
TEST_P(LineGeometry, EverySetterProgramsTheSorter) {
    struct Case {
        int32_t sdkId;
        int32_t value;
        Texts after;  // the writes after the sorter's
    };
    const std::vector<Case> cases = {
        {id::kTapGeometry, 0x2100000, {}},
        {id::kSensorWidth, 2000, {}},
        {id::kVantagePoint, 1, {}},
        {id::kVantagePoint, 0, {}},
        {id::kWidth, 512, {"Buffer_0_DRAM_A_0_XLength=512"}},
        {id::kXOffset, 512, {"Buffer_0_DRAM_A_0_XOffset=512"}},
        {id::kYOffset,
         10,
         {"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=1024", "Trigger_Trigger_YOffset=10",
          "ImageHeight_ImageHeight=1024"}},
        // Free run: y offset 0, the height as the length, the y offset, the height.
        {id::kHeight,
         1000,
         {"Buffer_0_DRAM_A_0_YLength=1000", "Trigger_Trigger_YOffset=0",
          "Trigger_Trigger_YLength=1000", "Trigger_Trigger_YOffset=10",
          "ImageHeight_ImageHeight=1000"}},
    };
    for (int32_t port : {0, 1}) {
        Started w(tables());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "port " << port << ": " << c.sdkId);
            const uint64_t before = lastSeq();
            ASSERT_EQ(set(w, port, c.sdkId, c.value), 0);
            const Texts written = writeTexts(before, static_cast<uint32_t>(port));
            ASSERT_EQ(written.size(), sorterWrites() + c.after.size());
            EXPECT_EQ(written[0].rfind("Buffer_0_TapGeometrySorter_SensorWidth=", 0), 0u);
            EXPECT_EQ(
                Texts(written.begin() + static_cast<std::ptrdiff_t>(sorterWrites()), written.end()),
                c.after);
            for (const std::string& name : writeNames(before))
                EXPECT_EQ(name.rfind("Device1_Process" + std::to_string(port) + "_", 0), 0u);
        }
    }
}

// The sorter's values as written: 2X at top-right on a sensor of 2050.
TEST_P(LineGeometry, SorterValuesAsWritten) {
    Started w(tables());
    ASSERT_EQ(set(w, 0, id::kSensorWidth, 2050), 0);
    ASSERT_EQ(set(w, 0, id::kTapGeometry, 0x2110000), 0);  // 2XE
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 1), 0);
    Texts expected = {
        is(kMorvek) ? "Buffer_0_TapGeometrySorter_SensorWidth=2056"
                    : "Buffer_0_TapGeometrySorter_SensorWidth=2050",
        "Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value=1",
        "Buffer_0_TapGeometrySorter_TapWidth=1025",
        "Buffer_0_TapGeometrySorter_TapCount=2",
    };
    if (is(kMorvek)) expected.push_back("Buffer_0_TapGeometrySorter_DummyTaps=0");
    expected.push_back("Buffer_0_TapGeometrySorter_TapOrder=1 0 2 3");
    expected.push_back("Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field=1 0 0 0");
    // At top-right 2XE reads as 2XM at top-left; four fixed selects do not mirror.
    const std::vector<int> selects =
        is(kMorvek) ? std::vector<int>{6, 4, 2, 0, 1, 3, 5, 7, 14, 12, 10, 8, 9, 11, 13, 15}
                    : std::vector<int>{0, 1, 2, 3};
    for (size_t k = 0; k < selects.size(); ++k) {
        expected.push_back("Buffer_0_TapGeometrySorter_ParallelResort_Select" + std::to_string(k) +
                           "_Select_Value=" + std::to_string(selects[k]));
    }
    EXPECT_EQ(writeTexts(before), expected);
}

// A vantage point that no setter accepts (a configuration load stores values
// unchecked) makes every programming fail with nothing written.
TEST_P(LineGeometry, AStoredVantagePointTwoProgramsNothing) {
    Started w(tables());
    w->portContext(0).values().geometry.vantagePoint = 2;
    const uint64_t before = lastSeq();
    for (const auto& [sdkId, value] : std::vector<std::pair<int32_t, int32_t>>{
             {id::kTapGeometry, 0x2100000}, {id::kWidth, 512}, {id::kHeight, 512}}) {
        EXPECT_EQ(set(w, 0, sdkId, value), -6000) << sdkId;
    }
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get(w, 0, id::kTapGeometry), 0x1100000);
}

// A write that fails part-way: the cached value goes back and the design is
// programmed again from it, so both agree with a later successful set.
TEST_P(LineGeometry, AFailedWriteLeavesCacheAndDesignInStep) {
    for (uint32_t failing : {1u, 3u, 7u, static_cast<uint32_t>(sorterWrites() + 1)}) {
        SCOPED_TRACE(testing::Message() << "write " << failing << " fails");
        Started w(tables());
        ASSERT_EQ(set(w, 0, id::kWidth, 2048), 0);
        sim().failCall(nthSetFails(failing));
        const uint64_t before = lastSeq();
        EXPECT_EQ(set(w, 0, id::kWidth, 512), -77);
        EXPECT_EQ(get(w, 0, id::kWidth), 2048);
        // The failed run, then the same writes made again from the cache.
        const Texts written = writeTexts(before);
        EXPECT_EQ(written.size(), failing + sorterWrites() + 1);
        EXPECT_NE(written[failing - 1].find(" failed"), std::string::npos);
        const auto state = designState(0);
        ASSERT_EQ(set(w, 0, id::kWidth, 2048), 0);
        EXPECT_EQ(designState(0), state);
    }
    // Without throwOnError: answered 0, the old value stays.
    Started w(tables());
    sim().failCall(nthSetFails(2));
    EXPECT_EQ(thrown([&] { w->setHandler(0, id::kTapGeometry, 0x2100000, false); }), 0);
    EXPECT_EQ(get(w, 0, id::kTapGeometry), 0x1100000);
}

// The length of the trigger window by image-trigger mode; other modes are
// refused before anything is written and the height stays.
TEST_P(LineGeometry, ImageHeightWindowByTriggerMode) {
    struct Case {
        int32_t mode;
        int32_t length;  // -1: refused
    };
    const Case cases[] = {{0, 1000}, {2, 1000}, {5, 1000}, {6, 16777216}, {9, 16777216}, {8, 4096},
                          {1, -1},   {3, -1},   {4, -1},   {7, -1},       {10, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        Started w(tables());
        px5::applet::LineTriggerValues& trigger = w->portContext(1).values().lineTrigger;
        trigger.imgTriggerMode = c.mode;
        trigger.imgTriggerAsyncHeight = 4096;
        const uint64_t before = lastSeq();
        if (c.length < 0) {
            EXPECT_EQ(set(w, 1, id::kHeight, 1000), -6000);
            EXPECT_EQ(set(w, 1, id::kYOffset, 10), -6000);
            EXPECT_TRUE(writesSince(before).empty());
            EXPECT_EQ(get(w, 1, id::kHeight), 1024);
            EXPECT_EQ(get(w, 1, id::kYOffset), 0);
            continue;
        }
        ASSERT_EQ(set(w, 1, id::kHeight, 1000), 0);
        const Texts written = writeTexts(before, 1);
        const Texts window(written.end() - 4, written.end());
        EXPECT_EQ(window, (Texts{"Trigger_Trigger_YOffset=0",
                                 "Trigger_Trigger_YLength=" + std::to_string(c.length),
                                 "Trigger_Trigger_YOffset=0", "ImageHeight_ImageHeight=1000"}));
    }
}

// The maxima the setters keep in the tree and the GenICam XML.
TEST_P(LineGeometry, MaximaFollowTheRegion) {
    Started w(tables());
    const int32_t limit = lineLimit();
    ASSERT_EQ(set(w, 0, id::kWidth, limit), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), 0);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_XOFFSET"), "0");
    ASSERT_EQ(set(w, 0, id::kWidth, 1000), 0);
    ASSERT_EQ(set(w, 0, id::kXOffset, 1000), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kWidth), limit - 1000);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_WIDTH"), std::to_string(limit - 1000));
    EXPECT_EQ(nodeMaximum(w, 0, id::kXOffset), limit - 1000);
    EXPECT_EQ(nodeMaximum(w, 1, id::kXOffset), static_cast<int32_t>(row(id::kXOffset).imax));
    // The vertical maxima are 2^24 lines (the y offset's row ends a line
    // below until a setter updates it); the sensor width's the line limit.
    EXPECT_EQ(nodeMaximum(w, 1, id::kYOffset), static_cast<int32_t>(row(id::kYOffset).imax));
    ASSERT_EQ(set(w, 0, id::kHeight, 100), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kYOffset), 16777216);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_YOFFSET"), "16777216");
    ASSERT_EQ(set(w, 0, id::kYOffset, 16777216), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kHeight), 16777216);
    w->findNode(0, id::kSensorWidth)->u.integer.max = 5;
    ASSERT_EQ(set(w, 0, id::kVantagePoint, 0), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kSensorWidth), limit);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_SENSORWIDTH"), std::to_string(limit));
}

// The sensor width is checked against a camera format the decoder knows.
TEST_P(LineGeometry, SensorWidthNeedsAKnownCameraFormat) {
    Started w(tables());
    w->portContext(0).values().cameraLink.cameraType = 999;
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kSensorWidth, 2000), -2031);
    EXPECT_EQ(set(w, 0, id::kSensorWidth, 7), -6000);  // the minimum is checked first
    EXPECT_TRUE(writesSince(before).empty());
}

// The exposure and ExSync-delay maxima follow the line period.
TEST_P(LineGeometry, ExposureMaximumFollowsThePeriod) {
    Started w(tables());
    px5::applet::PortContext& port = w->portContext(1);
    struct Case {
        int32_t mode;
        double period;
        double exposure, delay;
    };
    const double smallest = std::numeric_limits<double>::min();
    const Case cases[] = {
        {1, 2000.0, 1048.568, 2000.0}, {1, 500.0, 500.0, 500.0}, {6, 500.0, 500.0, 500.0},
        {2, 500.0, 1048.568, 500.0},   {5, 2.0, 1048.568, 2.0},  {1, 0.0, smallest, smallest},
    };
    for (const Case& c : cases) {
        port.values().lineTrigger.lineTriggerMode = c.mode;
        port.values().lineTrigger.linePeriode = c.period;
        px5::applet::updateLineExposureMaximum(port);
        px5::applet::updateLineTriggerDelayMaximum(port);
        EXPECT_EQ(w->findNode(1, kLineExposure)->u.real.max, c.exposure)
            << c.mode << " " << c.period;
        EXPECT_EQ(w->findNode(1, kLineTriggerDelay)->u.real.max, c.delay) << c.period;
    }
    EXPECT_EQ(w->findNode(0, kLineExposure)->u.real.max, 1048.0);  // the catalogue's
}

PX5_APPLET_TESTS_OF(DualLine, LineGeometry, &kMorvek, &kQuenlo);

// The single line-scan applets' geometries: the medium line sorter of the RGB
// members, the medium gray member's fifteen geometries, the full gray
// member's steps of 8.
class SingleLineGeometry : public LineGeometry {};
using StartedSingle = px5::testing::StartedSingleLineApplet;

// 2X on the medium sorter: what the two taps leave of a line is dropped, a
// tap width off the multiple of 4 is rounded up; a new height rewrites the
// sorter's values in the design's order before its own.
TEST_P(SingleLineGeometry, MediumSorterWidthsAndTheOrderOfItsWrites) {
    StartedSingle w(tables());
    ASSERT_EQ(set(w, 0, id::kTapGeometry, 0x2100000), 0);
    for (const auto& [sensor, sorter] : {std::pair{1000, 1000}, {1001, 1000}, {1002, 1008}}) {
        const uint64_t before = lastSeq();
        ASSERT_EQ(set(w, 0, id::kSensorWidth, sensor), 0) << sensor;
        EXPECT_EQ(writeTexts(before).front(),
                  "Buffer_0_TapGeometrySorter_SensorWidth=" + std::to_string(sorter));
    }
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kHeight, 512), 0);
    Texts names;
    for (const std::string& text : writeTexts(before))
        names.push_back(text.substr(0, text.find('=')));
    Texts expected = {"Buffer_0_TapGeometrySorter_SensorWidth",
                      "Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",
                      "Buffer_0_TapGeometrySorter_TapWidth",
                      "Buffer_0_TapGeometrySorter_TapCount",
                      "Buffer_0_TapGeometrySorter_TapOrder",
                      "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field"};
    if (is(px5::single_line::kRilkan)) {
        expected.insert(expected.begin() + 4, "Buffer_0_TapGeometrySorter_DummyTaps");
    }
    for (int k = 0; k < 16; ++k) {
        expected.push_back("Buffer_0_TapGeometrySorter_ParallelResort_Select" + std::to_string(k) +
                           "_Select_Value");
    }
    expected.push_back("Buffer_0_DRAM_A_0_YLength");
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(Texts(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

// The codes each sorter takes: 3X and the four-tap E and X2 geometries only
// on the medium gray camera; a refused code writes nothing.
TEST_P(SingleLineGeometry, TapGeometryCodes) {
    StartedSingle w(tables());
    const bool gray = is(px5::single_line::kRilkan);
    for (int32_t code : {0x3100000, 0x4110000, 0x4200000, 0x4210000}) {
        const uint64_t before = lastSeq();
        EXPECT_EQ(set(w, 0, id::kTapGeometry, code), gray ? 0 : -6000) << code;
        EXPECT_EQ(writeTexts(before).size(), gray ? 23u : 0u) << code;
    }
    EXPECT_EQ(set(w, 0, id::kTapGeometry, 0x4100000), 0);
    EXPECT_EQ(set(w, 0, id::kTapGeometry, 0x1800000), -6000);
}

// Widths and x offsets in steps of 4 on the medium and full RGB cameras, of 8
// on the gray ones (-7080 before anything is written).
class SingleLineWidthSteps : public LineGeometry {};
TEST_P(SingleLineWidthSteps, WidthsAndOffsetsOnTheirMultiple) {
    px5::testing::StartedSingleLineApplet w(tables());
    const bool eight = step() == 8;
    EXPECT_EQ(step(), is(px5::single_line::kOstrel) || is(px5::single_line::kPelmar) ? 4 : 8);
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kWidth, 1004), eight ? -7080 : 0);
    EXPECT_EQ(set(w, 0, id::kXOffset, 4), eight ? -7080 : 0);
    if (eight) {
        EXPECT_TRUE(writeTexts(before).empty());
    }
}

PX5_APPLET_TESTS_OF(SingleLine, SingleLineGeometry, &px5::single_line::kOstrel,
                    &px5::single_line::kPelmar, &px5::single_line::kRilkan);
PX5_APPLET_TESTS(SingleLine, SingleLineWidthSteps, ::px5::single_line::kSingleLineApplets);

}  // namespace
}  // namespace line_geometry_test
