/*
 * Table-driven checks of the camera-format code table and the pure status helpers, without a
 * wrapper or simulator. kFormatCases lists every code with its component width, three-component
 * flag and optional camera mode; the size check against cameraFormats() makes that list
 * exhaustive, so a new table row without a case fails. Further tests cover unknown codes, the
 * quarter bands of the fill-level code, how the extended status word is assembled from the library
 * word, the simulator flag, the fill level and the overflow, and the inverted alternative-board
 * flag.
 */
#include <gtest/gtest.h>

#include "px5/camera/CameraFormat.h"
#include "px5/camera/CameraStatus.h"

namespace px5::camera {
namespace {

// One expected table row; mode -1 stands for a row whose optional mode is empty, as for code 500.
struct FormatCase {
    std::int32_t code;
    std::uint32_t bits;
    bool three;
    std::int32_t mode;  // -1: none
};

// Every code with its component width, three-component flag and camera mode
// (the parallel RGB camera has none).
constexpr FormatCase kFormatCases[] = {
    {8, 8, false, 0},    {10, 10, false, 1}, {12, 12, false, 2},  {14, 14, false, 3},
    {16, 16, false, 4},  {108, 8, false, 5}, {110, 10, false, 6}, {112, 12, false, 7},
    {120, 8, false, 8},  {208, 8, false, 2}, {210, 10, false, 3}, {212, 12, false, 4},
    {214, 8, true, 2},   {216, 10, true, 0}, {218, 12, true, 1},  {219, 10, false, 0},
    {220, 12, false, 1}, {308, 8, false, 0}, {310, 8, false, 1},  {311, 10, false, 3},
    {320, 8, true, 0},   {321, 8, true, 1},  {322, 10, true, 3},  {500, 8, true, -1},
};

TEST(CameraFormat, EveryCodeDecodesToItsWidthFlagAndMode) {
    // Equal sizes plus one successful lookup per case mean every table row is covered.
    ASSERT_EQ(cameraFormats().size(), std::size(kFormatCases));
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(c.code);
        const auto row = findCameraFormat(c.code);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->bitsPerComponent, c.bits);
        EXPECT_EQ(row->threeComponents, c.three);
        EXPECT_EQ(row->mode ? static_cast<std::int32_t>(*row->mode) : -1, c.mode);
        // Three-component rows count the width three times: 218 gives 3 · 12 = 36 bits, 500 gives
        // 3 · 8 = 24.
        EXPECT_EQ(row->bitsPerPixel(), c.three ? 3 * c.bits : c.bits);
    }
}

TEST(CameraFormat, ThirtySixBitRgbIsTwelveBitsPerComponent) {
    EXPECT_EQ(findCameraFormat(218)->bitsPerPixel(), 36u);
    EXPECT_EQ(findCameraFormat(500)->bitsPerPixel(), 24u);
}

// Neighbours of valid codes (9, 109, 217, 501), 0 and a negative must all find nothing.
TEST(CameraFormat, UnknownCodesDecodeToNothing) {
    for (std::int32_t code : {0, 100, 9, 109, 217, 501, -8})
        EXPECT_FALSE(findCameraFormat(code).has_value()) << code;
}

// The code is the quarter band of the percentage: 0–24 → 0, 25–49 → 1, 50–74 → 2, 75–100 → 3.
TEST(CameraStatus, FillLevelCodesAtTheirEdges) {
    struct Case {
        std::uint32_t percent, code;
    };
    for (const Case c :
         {Case{0, 0}, {24, 0}, {25, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 3}, {100, 3}})
        EXPECT_EQ(fillLevelCode(c.percent), c.code) << c.percent;
}

// Bits 5–7 of the library word are always dropped and rebuilt, with bit 5 from the overflow and
// bits 6–7 from the fill code; the simulator forces bit 0. For 0xFFFFFF1E: +1 (simulator), +0x20
// (overflow), +0xC0 (75 → code 3) gives 0xFFFFFFFF. The helper does not raise the fill to 100 on
// overflow: fill 10 with overflow gives only 0x20.
TEST(CameraStatus, ExtendedWordReplacesBitsFiveToSevenAndForcesBitZeroForTheSimulator) {
    struct Case {
        std::uint32_t library;
        bool simulator;
        std::uint32_t fill, overflow, expected;
    };
    const Case cases[] = {
        {0x0, false, 0, 0, 0x0},
        {0x0, true, 0, 0, 0x1},
        {0x1, false, 0, 0, 0x1},
        {0xE0, false, 0, 0, 0x00},     // the library's bits 5-7 never pass
        {0x00, false, 10, 1, 0x20},    // overflow in bit 5
        {0x20, false, 10, 0, 0x00},    // and cleared when there is none
        {0x100, false, 25, 0, 0x140},  // upper bits pass, code 1 in bits 6-7
        {0x0, false, 50, 0, 0x80},
        {0xFFFFFF1E, true, 75, 1, 0xFFFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extendedCameraStatus(c.library, c.simulator, c.fill, c.overflow), c.expected)
            << std::hex << c.library << " fill " << std::dec << c.fill;
}

// Only 0 and 1 have a flag; portFillLevel returns the larger level whichever argument it is.
TEST(CameraStatus, AlternativeBoardFlagIsInvertedAndOnlyDefinedForZeroAndOne) {
    EXPECT_EQ(alternativeBoardFlag(0), 1);
    EXPECT_EQ(alternativeBoardFlag(1), 0);
    EXPECT_FALSE(alternativeBoardFlag(2).has_value());
    EXPECT_EQ(portFillLevel(30, 70), 70u);
    EXPECT_EQ(portFillLevel(70, 30), 70u);
}

}  // namespace
}  // namespace px5::camera
