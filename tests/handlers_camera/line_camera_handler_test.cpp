// Camera format and output format of the dual line-scan applets through their
// handlers: the camera modes and the sensor-width maximum that follows, the
// output shift of the gray formats, and the RGB applet that caches its only
// camera and output format.
#include <string>
#include <vector>

#include "CameraHandlerTest.h"
#include "StartedTwoCameraApplet.h"

namespace line_camera_test {
namespace {

namespace id = dual_area_test::id;
using px5::dual_line::kMorvek;
using px5::dual_line::kQuenlo;
using Started = px5::testing::StartedTwoCameraApplet;
using Texts = std::vector<std::string>;

class LineCamera : public dual_area_test::CameraHandlerTest {};
class GrayLineOutput : public LineCamera {};
class RgbLineOutput : public LineCamera {};

// Morvek writes the camera mode of its nine formats; the parallel RGB camera
// has no camera mode and is refused. Quenlo takes only that camera and, having
// no mode switch, caches it. The sensor-width maximum follows.
TEST_P(LineCamera, CameraFormatsAndTheirModes) {
    struct Case {
        int32_t code;
        int32_t mode;  // -1: refused by Morvek
    };
    const Case cases[] = {{8, 0},   {10, 1},  {12, 2},  {14, 3},   {16, 4},  {108, 5},
                          {110, 6}, {112, 7}, {120, 8}, {500, -1}, {208, -1}};
    const bool rgb = is(kQuenlo);
    for (int32_t port : {0, 1}) {
        Started w(tables());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "port " << port << ": " << c.code);
            const int32_t old = get(w, port, id::kCameraType);
            const bool accepted = rgb ? c.code == 500 : c.mode >= 0;
            w->findNode(port, id::kSensorWidth)->u.integer.max = 5;
            const uint64_t before = lastSeq();
            EXPECT_EQ(set(w, port, id::kCameraType, c.code), accepted ? 0 : -6000);
            EXPECT_EQ(get(w, port, id::kCameraType), accepted ? c.code : old);
            const Texts written = writeTexts(before, static_cast<uint32_t>(port));
            if (accepted && !rgb) {
                EXPECT_EQ(written, Texts{"Camera_BaseMode=" + std::to_string(c.mode)});
            } else {
                EXPECT_TRUE(written.empty());
            }
            EXPECT_EQ(nodeMaximum(w, port, id::kSensorWidth), accepted ? (rgb ? 32768 : 49140) : 5);
        }
    }
}

TEST_P(GrayLineOutput, Shift) {
    constexpr int32_t kGray8 = 3, kGray10 = 21, kGray12 = 22, kGray16 = 1;
    constexpr int32_t kRight = 0, kLeft = 1, kCustom = 2;
    struct Case {
        int32_t format, alignment, custom;
        int32_t code, shift;
    };
    // The design's shift input is 16 bits wide.
    const Case cases[] = {
        {kGray8, kLeft, 0, 0, 8},      {kGray8, kRight, 0, 0, 8},       {kGray16, kLeft, 0, 0, 0},
        {kGray16, kRight, 0, 0, 0},    {kGray10, kLeft, 0, 0, 6},       {kGray12, kCustom, 3, 0, 7},
        {kGray12, kCustom, 11, 0, 15}, {kGray8, kCustom, 8, -6000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.alignment << " " << c.custom);
        Started w(tables());
        ASSERT_EQ(set(w, 1, id::kFormat, c.format), 0);
        ASSERT_EQ(set(w, 1, id::kBitAlignment, c.alignment), 0);
        const uint64_t before = lastSeq();
        const int32_t code = c.alignment == kCustom ? set(w, 1, id::kCustomBitShift, c.custom)
                                                    : set(w, 1, id::kFormat, c.format);
        EXPECT_EQ(code, c.code);
        const Texts written = writeTexts(before, 1);
        if (c.code != 0) {
            EXPECT_TRUE(written.empty());
            continue;
        }
        EXPECT_EQ(sim().design(1).integer("Device1_Process1_OutputFormat_DynamicShift_Shift_Value"),
                  c.shift);
        EXPECT_EQ(nodeMaximum(w, 1, id::kCustomBitShift), c.format == kGray8    ? 7
                                                          : c.format == kGray10 ? 9
                                                          : c.format == kGray12 ? 11
                                                                                : 15);
    }
    // The pixel depth is the applet's constant.
    Started w(tables());
    EXPECT_EQ(get(w, 0, id::kPixelDepth), 16);
}

// The RGB design has no output-format inputs: its one format is cached and
// nothing is programmed; any other is refused.
TEST_P(RgbLineOutput, FormatIsOnlyCached) {
    Started w(tables());
    EXPECT_EQ(get(w, 0, id::kFormat), 2);
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kFormat, 2), 0);
    EXPECT_EQ(set(w, 0, id::kFormat, 3), -6000);
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get(w, 0, id::kFormat), 2);
}

PX5_APPLET_TESTS_OF(DualLine, LineCamera, &kMorvek, &kQuenlo);
PX5_APPLET_TESTS_OF(DualLine, GrayLineOutput, &kMorvek);
PX5_APPLET_TESTS_OF(DualLine, RgbLineOutput, &kQuenlo);

}  // namespace
}  // namespace line_camera_test
