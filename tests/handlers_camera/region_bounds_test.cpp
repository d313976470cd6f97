/*
 * Checks the region limits and frame-buffer capacity for a default two-bank profile and a few
 * variants. It covers the x and y bounds per vantage point, offset plus length checks that must
 * not wrap in 32 bits, and the capacity formed from address and data widths with its zero and
 * overflow guards. It also covers the sensor bounds a capacity imposes, which apply only at the
 * bottom corners.
 */
#include <gtest/gtest.h>

#include <limits>

#include "px5/camera/RegionBounds.h"

namespace px5::camera {
namespace {

constexpr RegionProfile kTwoBanks{};  // 16384 pixels, 65535 lines, 2 banks, granule 4

TEST(RegionBounds, BoundsFollowTheMirroredEdges) {
    // Odd vantage points bound x by the sensor width and even ones by the profile's 16384-pixel
    // line limit. Vantage points 2 and 3 bound y by the sensor, while 0 and 1 bound it by 65535
    // lines.
    EXPECT_EQ(xBound(kTwoBanks, 0, 1024), 16384u);
    EXPECT_EQ(xBound(kTwoBanks, 2, 1024), 16384u);
    EXPECT_EQ(xBound(kTwoBanks, 1, 1024), 1024u);
    EXPECT_EQ(xBound(kTwoBanks, 3, 1024), 1024u);
    EXPECT_EQ(yBound(kTwoBanks, 0, 1024), 65535u);
    EXPECT_EQ(yBound(kTwoBanks, 1, 1024), 65535u);
    EXPECT_EQ(yBound(kTwoBanks, 2, 1024), 1024u);
    EXPECT_EQ(yBound(kTwoBanks, 3, 1024), 1024u);
}

TEST(RegionBounds, RegionChecksIncludeTheBoundAndNeverWrap) {
    struct Case {
        std::uint32_t vantage, sensor, offset, length;
        bool fitsX, fitsY;
    };
    // A region whose end equals the bound fits. An offset of 0xFFFFFFFC plus 8 would wrap to 4 in
    // 32 bits, and it must be refused on both axes.
    const Case cases[] = {
        {0, 1024, 0, 16384, true, true},  // the line limit itself
        {0, 1024, 0, 16388, false, true},       {1, 1024, 0, 1024, true, true},
        {1, 1024, 4, 1024, false, true},  // right edge: inside the sensor only
        {2, 1024, 4, 1024, true, false},        {3, 1024, 0, 1024, true, true},
        {0, 1024, 0xFFFFFFFC, 8, false, false},  // a "negative" offset does not wrap to 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vantage << " " << c.offset << "+" << c.length);
        EXPECT_EQ(regionFitsX(kTwoBanks, c.vantage, c.sensor, c.offset, c.length), c.fitsX);
        EXPECT_EQ(regionFitsY(kTwoBanks, c.vantage, c.sensor, c.offset, c.length), c.fitsY);
    }
    // When the bound lies below the taken length, the remainder clamps to 0 instead of wrapping.
    EXPECT_EQ(remainingBelow(16384, 2048), 14336u);
    EXPECT_EQ(remainingBelow(1024, 2048), 0u);
}

TEST(RegionBounds, BufferCapacityAndItsGuards) {
    struct Case {
        RegionProfile profile;
        std::uint32_t aw, dw, other, bpp, capacity;
    };
    constexpr RegionProfile kOneBank{16384, 65535, 1, 1};
    constexpr RegionProfile kNoBank{16384, 65535, 0, 4};
    // As the cases show, capacity is 2^(aw-1) · dw · banks bits over bpp, divided by other + dw -
    // 1. With 24 bits a pixel that gives 2^31 / 24 / 1151 = 77739. Any unformable or overflowing
    // step, a zero divisor or zero banks gives 0, and a result past 32 bits saturates.
    const Case cases[] = {
        // 2^23 · 128 · 2 bits = 2^31; 8 bits a pixel: 2^28 pixels over 1024 + 127.
        {kTwoBanks, 24, 128, 1024, 8, 233219},
        {kOneBank, 24, 128, 1024, 8, 116609},
        {kTwoBanks, 24, 128, 1024, 24, 77739},
        {kTwoBanks, 4, 8, 1, 8, 2},        // 2^3 · 8 · 2 / 8 / 8
        {kTwoBanks, 0, 128, 1024, 8, 0},   // no address bits
        {kTwoBanks, 24, 0, 1024, 8, 0},    // no data bits
        {kTwoBanks, 64, 128, 1024, 8, 0},  // 2^64 cannot be formed
        {kTwoBanks, 200, 128, 1024, 8, 0},
        {kTwoBanks, 63, 1u << 20, 1, 8, 0},      // the memory size overflows 64 bits
        {kTwoBanks, 24, 1, 0, 8, 0},             // divisor 0 + 1 - 1
        {kTwoBanks, 24, 128, 0xFFFFFFFF, 8, 0},  // a divisor past 32 bits does not wrap
        {kNoBank, 24, 128, 1024, 8, 0},
        {kTwoBanks, 40, 64, 1, 1, std::numeric_limits<std::uint32_t>::max()},  // held
    };
    for (const Case& c : cases)
        EXPECT_EQ(bufferCapacity(c.profile, c.aw, c.dw, c.other, c.bpp), c.capacity)
            << "aw " << c.aw << " dw " << c.dw << " other " << c.other;
}

TEST(RegionBounds, SensorBoundsTakeTheCapacityOnlyFromABottomCorner) {
    constexpr RegionProfile kGranuleTwo{16384, 65535, 1, 2};
    constexpr RegionProfile kGranuleOne{16384, 65535, 1, 1};
    constexpr RegionProfile kLine{32768, 65535, 2, 4};
    struct Case {
        RegionProfile profile;
        std::uint32_t vantage, capacity, width, height;
    };
    // The width bound is the capacity rounded down to the granule, capped at the line limit. A
    // capacity of 1001 gives 1000 at granules 4 and 2, but 1001 at granule 1. The height bound is
    // the capacity capped at 65535, and top corners ignore the capacity entirely.
    const Case cases[] = {
        {kTwoBanks, 0, 7, 16384, 65535},
        {kTwoBanks, 1, 7, 16384, 65535},
        {kTwoBanks, 2, 7, 4, 7},  // below 8 pixels every sensor width is refused
        {kTwoBanks, 3, 3, 0, 3},
        {kTwoBanks, 2, 1001, 1000, 1001},
        {kGranuleTwo, 2, 1001, 1000, 1001},
        {kGranuleOne, 2, 1001, 1001, 1001},
        {kTwoBanks, 2, 233219, 16384, 65535},
        {kLine, 2, 20000, 20000, 20000},  // a longer line limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vantage << " " << c.capacity);
        EXPECT_EQ(sensorWidthBound(c.profile, c.vantage, c.capacity), c.width);
        EXPECT_EQ(sensorHeightBound(c.profile, c.vantage, c.capacity), c.height);
    }
}

}  // namespace
}  // namespace px5::camera
