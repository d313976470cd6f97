/*
 * Pins the simulator timing arithmetic bit for bit: how the parallelism P of a SimulatorClock sets
 * the maximum pixel frequency, how line and frame geometry are rounded and bounded by 65536, how a
 * pixel frequency becomes an active-pixel program over a 2000-step sequence, and how line and
 * frame rates turn into tick periods and back. A SimulatorSnapshot carries the select mode and the
 * current geometry, and each rate, maximum and access is derived from it per mode. Because doubles
 * are compared with EXPECT_EQ, the order of floating-point operations in the implementation is
 * part of what these tests fix.
 */
#include "handlers/SimulatorTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace px5::image_path;

// Parallelism 4, the clock of most tests; its maximum of 499.99999999999994 MHz is why the figures
// below fall just short of round values.
constexpr SimulatorClock kP4{4};

// Puts the arguments into the snapshot's field order with both gaps at 0 by default; the last
// field holds the 2000-step sequence length in pixel-frequency mode and the tick period in the
// rate modes.
SimulatorSnapshot snapshot(int32_t mode, uint32_t width, uint32_t height, uint32_t activePixels,
                           uint32_t linePeriod, uint32_t lineGap = 0, uint32_t frameGap = 0) {
    return SimulatorSnapshot{mode, width, lineGap, height, frameGap, activePixels, linePeriod};
}

TEST(SimulatorTiming, ClockFiguresPerPixelParallelism) {
    struct Case {
        uint32_t p;
        double maxFrequency;
    };
    // The maximum grows with P at about 125 MHz per pixel, keeping the rounding of the
    // floating-point result, so P 3 lands on 375 exactly while the others fall just under.
    const Case cases[] = {
        {1, 124.99999999999999}, {2, 249.99999999999997}, {3, 375.0},
        {4, 499.99999999999994}, {8, 999.9999999999999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SimulatorClock{c.p}.maxPixelFrequency(), c.maxFrequency) << "P " << c.p;
    }
    EXPECT_EQ(kP4.maxPixelRate(), 499999999.99999994);
}

TEST(SimulatorTiming, LineGeometryRoundsToThePixelStep) {
    struct Case {
        uint32_t p, width, gap;
        bool fits;
        uint32_t programmedWidth, programmedGap, sizeWord, gapWord;
    };
    // Width and gap are each rounded up to a multiple of P, sizeImageWidth is (width + gap) / P
    // and lineGapNumber is width / P: for P 4, 1021 and 1 become 1024 and 4, giving 257 and 256.
    // The rounded sum may not exceed 65536.
    const Case cases[] = {
        {4, 1, 0, true, 4, 0, 1, 1},
        {4, 1021, 1, true, 1024, 4, 257, 256},
        {4, 65536, 0, true, 65536, 0, 16384, 16384},
        {4, 65533, 1, false, 0, 0, 0, 0},  // 65536 + 4
        {4, 65532, 4, true, 65532, 4, 16384, 16383},
        {1, 1021, 1, true, 1021, 1, 1022, 1021},  // P = 1 neither rounds nor divides
        {8, 9, 0, true, 16, 0, 2, 2},
        {3, 4, 2, true, 6, 3, 3, 2},
        {4, 0xFFFFFFFFu, 0, false, 0, 0, 0, 0},  // no 32-bit wrap-around
    };
    for (const Case& c : cases) {
        const auto geometry = simulatorLineGeometry(SimulatorClock{c.p}, c.width, c.gap);
        ASSERT_EQ(geometry.has_value(), c.fits) << c.width << "+" << c.gap;
        if (!geometry) continue;
        EXPECT_EQ(geometry->width, c.programmedWidth);
        EXPECT_EQ(geometry->gap, c.programmedGap);
        EXPECT_EQ(geometry->sizeImageWidth, c.sizeWord);
        EXPECT_EQ(geometry->lineGapNumber, c.gapWord);
    }
}

TEST(SimulatorTiming, FrameGeometryBoundsHeightAndGap) {
    // sizeImageHeight is height plus gap and frameGapNumber the height alone; the sum may reach
    // 65536 but not 65537, and 0xFFFFFFFF + 1 is refused rather than wrapping.
    EXPECT_EQ(simulatorFrameGeometry(1024, 0)->sizeImageHeight, 1024u);
    EXPECT_EQ(simulatorFrameGeometry(1000, 36)->sizeImageHeight, 1036u);
    EXPECT_EQ(simulatorFrameGeometry(1000, 36)->frameGapNumber, 1000u);
    EXPECT_TRUE(simulatorFrameGeometry(65535, 1).has_value());
    EXPECT_FALSE(simulatorFrameGeometry(65535, 2).has_value());
    EXPECT_FALSE(simulatorFrameGeometry(0xFFFFFFFFu, 1).has_value());
}

TEST(SimulatorTiming, PixelFrequencyProgram) {
    struct Case {
        double megahertz;
        bool accepted;
        uint32_t activePixels, divisor;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Active pixels scale the request against the clock maximum over 2000 steps: 40 / 500 × 2000 =
    // 160, 0.125 gives 0.5 and still one pixel, 0.1 gives 0.4 and is refused.
    const Case cases[] = {
        {40.0, true, 160, 12},
        {0.125, true, 1, 2000},
        {499.99999999999994, true, 2000, 1},
        {0.1, false, 0, 0},  // below one active pixel
        {-1.0, false, 0, 0},
        {500.0, false, 0, 0},  // above the description's maximum: divisor 0
                               // otherwise
        {600.0, false, 0, 0},
        {4000.5, false, 0, 0},
        {nan, false, 0, 0},
        {inf, false, 0, 0},
        {-inf, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto program = simulatorPixelFrequencyProgram(kP4, c.megahertz);
        ASSERT_EQ(program.has_value(), c.accepted) << c.megahertz;
        if (!program) continue;
        EXPECT_EQ(program->activePixels, c.activePixels) << c.megahertz;
        EXPECT_EQ(program->divisor, c.divisor) << c.megahertz;
        EXPECT_EQ(program->sequenceLength, 2000u);
    }
    // Every parallelism takes its own largest frequency and no more.
    for (uint32_t p : {1u, 2u, 3u, 4u, 8u}) {
        const SimulatorClock clock{p};
        const auto top = simulatorPixelFrequencyProgram(clock, clock.maxPixelFrequency());
        ASSERT_TRUE(top.has_value()) << p;
        EXPECT_EQ(top->activePixels, 2000u);
        EXPECT_FALSE(
            simulatorPixelFrequencyProgram(clock, std::nextafter(clock.maxPixelFrequency(), 1e9)));
    }
}

TEST(SimulatorTiming, PixelFrequencyModeRates) {
    // With no gaps, 40e6 / 1024 = 39062.5 Hz per line and 39062.5 / 1024 = 38.14697265625 Hz per
    // frame.
    const SimulatorSnapshot at40 = snapshot(kSimulatorPixelFrequencyMode, 1024, 1024, 160, 2000);
    EXPECT_EQ(simulatorPixelFrequency(kP4, at40), 40.0);
    EXPECT_EQ(simulatorLineRate(kP4, at40), 39062.5);
    EXPECT_EQ(simulatorFrameRate(kP4, at40), 38.14697265625);
}

TEST(SimulatorTiming, LineRateModeFigures) {
    // Ticks run at 125 MHz here: 125e6 / 10240 ≈ 12207.03 gives 12207, which reads back as
    // 10240.026 Hz; in this mode the pixel frequency reports the clock maximum.
    EXPECT_EQ(simulatorLinePeriodTicks(10240.0), 12207u);
    const SimulatorSnapshot state = snapshot(kSimulatorLineRateMode, 1024, 1024, 1, 12207);
    EXPECT_EQ(simulatorLineRate(kP4, state), 10240.026214467109);
    EXPECT_EQ(simulatorMaxWidth(kP4, state), 48823);
    EXPECT_EQ(simulatorPixelFrequency(kP4, state), 499.99999999999994);

    // The largest rate a width of 1024 allows gives 257 ticks per line and keeps
    // that width the largest.
    EXPECT_EQ(simulatorMaxLineRate(kP4, 1024), 486381.32295719837);
    EXPECT_EQ(simulatorLinePeriodTicks(486381.32295719837), 257u);
    EXPECT_EQ(simulatorMaxWidth(kP4, snapshot(kSimulatorLineRateMode, 1024, 1024, 1, 257)), 1024);
}

TEST(SimulatorTiming, FrameRateModeFigures) {
    // Start-up: frame rate 10 Hz at 1024 x 1024.
    EXPECT_EQ(simulatorFramePeriodTicks(10.0, 1024), 12207u);
    const SimulatorSnapshot startUp = snapshot(kSimulatorFrameRateMode, 1024, 1024, 1, 12207);
    EXPECT_EQ(simulatorFrameRate(kP4, startUp), 10.000025600065536);
    EXPECT_EQ(simulatorLineRate(kP4, startUp), 488281.24999999994);
    EXPECT_EQ(simulatorPixelFrequency(kP4, startUp), 499.99999999999994);

    // From 40 MHz pixel-frequency mode into frame-rate mode.
    EXPECT_EQ(simulatorFramePeriodTicks(38.14697265625, 1024), 3200u);
    EXPECT_EQ(simulatorFrameRate(kP4, snapshot(kSimulatorFrameRateMode, 1024, 1024, 1, 3200)),
              38.14697265625);

    // The maximum frame rate is the maximum line rate over the height, 486381.32 / 1024 = 474.98
    // Hz; at 65536 it is 125e6 / 16385 / 65536 ≈ 0.1164 Hz.
    EXPECT_EQ(simulatorMaxFrameRate(kP4, 1024, 1024), 474.98176070038903);
    EXPECT_NEAR(simulatorMaxFrameRate(kP4, 65536, 65536), 0.1164, 1e-4);
}

TEST(SimulatorTiming, RateAcceptance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Line rates run from 0.1 Hz to the width's maximum, both ends inclusive; NaN and infinities
    // never pass.
    EXPECT_TRUE(simulatorLineRateAccepted(kP4, 0.1, 1024));
    EXPECT_TRUE(simulatorLineRateAccepted(kP4, 486381.32295719837, 1024));
    EXPECT_FALSE(simulatorLineRateAccepted(kP4, 486381.3229571984, 1024));
    EXPECT_FALSE(simulatorLineRateAccepted(kP4, 0.09999, 1024));
    EXPECT_TRUE(simulatorFrameRateAccepted(kP4, 474.98176070038903, 1024, 1024));
    EXPECT_FALSE(simulatorFrameRateAccepted(kP4, 475.0, 1024, 1024));
    for (double bad : {nan, inf, -inf}) {
        EXPECT_FALSE(simulatorLineRateAccepted(kP4, bad, 1024));
        EXPECT_FALSE(simulatorFrameRateAccepted(kP4, bad, 1024, 1024));
    }
}

TEST(SimulatorTiming, GeometryLimitsPerMode) {
    struct Case {
        SimulatorSnapshot state;
        int64_t width, lineGap, height, frameGap;
    };
    // In pixel-frequency mode each size may use 65536 less its gap and each gap 65536 less its
    // size: 65532, 64512, 65528. In line-rate mode the line gap is the maximum width less the
    // width, 48823 − 1024 = 47799.
    const Case cases[] = {
        // Pixel-frequency mode: the room the other value leaves.
        {snapshot(kSimulatorPixelFrequencyMode, 1024, 1024, 160, 2000, 4, 8), 65532, 64512, 65528,
         64512},
        {snapshot(kSimulatorPixelFrequencyMode, 65536, 1024, 160, 2000), 65536, 0, 65536, 64512},
        // Line-rate mode: 10240 Hz leaves 48823 pixels; the frame gap is fixed at 0.
        {snapshot(kSimulatorLineRateMode, 1024, 1024, 1, 12207), 48823, 47799, 65536, 0},
        // Frame-rate mode at the start-up rate: both gaps fixed at 0.
        {snapshot(kSimulatorFrameRateMode, 1024, 1024, 1, 12207), 48823, 0, 48638, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(simulatorMaxWidth(kP4, c.state), c.width) << "mode " << c.state.mode;
        EXPECT_EQ(simulatorMaxLineGap(kP4, c.state), c.lineGap) << "mode " << c.state.mode;
        EXPECT_EQ(simulatorMaxHeight(kP4, c.state), c.height) << "mode " << c.state.mode;
        EXPECT_EQ(simulatorMaxFrameGap(kP4, c.state), c.frameGap) << "mode " << c.state.mode;
    }
    // Mode 7 is none of the three modes, so maxima and rates come back empty.
    const SimulatorSnapshot unknown = snapshot(7, 1024, 1024, 1, 1);
    EXPECT_FALSE(simulatorMaxWidth(kP4, unknown));
    EXPECT_FALSE(simulatorMaxHeight(kP4, unknown));
    EXPECT_FALSE(simulatorLineRate(kP4, unknown));
    EXPECT_FALSE(simulatorFrameRate(kP4, unknown));
}

TEST(SimulatorTiming, RateLimitsNeverBelowTheSmallestNormal) {
    // A height of 0 leaves the frame rate unbounded, and P 0 is floored at the smallest normal
    // double instead of reaching zero.
    EXPECT_EQ(simulatorLineRateLimit(kP4, 1024), 486381.32295719837);
    EXPECT_EQ(simulatorFrameRateLimit(kP4, 1024, 0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(simulatorFrameRateLimit(SimulatorClock{0}, 1024, 1024),
              std::numeric_limits<double>::min());
}

TEST(SimulatorTiming, AccessPerSelectMode) {
    struct Case {
        int32_t mode;
        SimulatorAccess access;
    };
    // Each mode gives 7 to the fields it lets vary and 1 to the rest; mode 3 yields no access at
    // all.
    const Case cases[] = {
        {kSimulatorPixelFrequencyMode, {7, 1, 1, 7, 7}},
        {kSimulatorLineRateMode, {1, 7, 1, 1, 7}},
        {kSimulatorFrameRateMode, {1, 1, 7, 1, 1}},
    };
    for (const Case& c : cases) {
        const auto access = simulatorAccess(c.mode);
        ASSERT_TRUE(access.has_value());
        EXPECT_EQ(access->pixelFrequency, c.access.pixelFrequency) << c.mode;
        EXPECT_EQ(access->lineRate, c.access.lineRate) << c.mode;
        EXPECT_EQ(access->frameRate, c.access.frameRate) << c.mode;
        EXPECT_EQ(access->lineGap, c.access.lineGap) << c.mode;
        EXPECT_EQ(access->frameGap, c.access.frameGap) << c.mode;
    }
    EXPECT_FALSE(simulatorAccess(3));
}

}  // namespace
