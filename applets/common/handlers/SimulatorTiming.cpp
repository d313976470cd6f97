/*
 * Converts a port simulator's requested speed and geometry into the words the design takes, and
 * converts programmed values back into the rates, limits and access its descriptions show.
 * Acceptance checks bound the rates, and the period and program functions turn accepted values
 * into ticks and pixel counts. Read-backs and limits read a SimulatorSnapshot whose mode picks
 * which design value each formula uses. Nothing is stored between calls; the only shared input is
 * the clock's P. The functions built on a mode switch give nothing for an unknown mode, while the
 * pixel-frequency read-back falls back to the largest frequency.
 */
#include "SimulatorTiming.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace px5::image_path {

namespace {

// trunc(x) as a 64-bit integer; values beyond the 64-bit range are clamped
// (a limit that large means "no limit" to every caller), NaN gives the least
// value so that nothing is accepted.
int64_t truncated(double x) {
    // 9e18 stays below the int64 maximum (about 9.22e18), so the clamped cast is defined; clamping
    // at the maximum itself would round up to 2^63 as a double and overflow.
    constexpr double kLimit = 9.0e18;
    // NaN fails every comparison, so it must be caught before the range tests and never reaches
    // the cast.
    if (std::isnan(x)) return std::numeric_limits<int64_t>::min();
    if (x >= kLimit) return static_cast<int64_t>(kLimit);
    if (x <= -kLimit) return -static_cast<int64_t>(kLimit);
    return static_cast<int64_t>(std::trunc(x));
}

bool knownMode(int32_t mode) {
    return mode == kSimulatorPixelFrequencyMode || mode == kSimulatorLineRateMode ||
           mode == kSimulatorFrameRateMode;
}

// The line rate of line-rate mode: one line per programmed line period.
double lineRateOfPeriod(uint32_t linePeriod) {
    // Example: a period of 12500 ticks is 12500 × 8e-9 = 1e-4 s, so 10000 lines per second.
    return 1.0 / (linePeriod * kTickSeconds);
}

// The frame rate of frame-rate mode: `height` lines of the programmed period.
double frameRateOfPeriod(uint32_t height, uint32_t linePeriod) {
    // The product is formed in 64 bits because height × period can pass 2^32, e.g. 65536 × 100000.
    const uint64_t ticks = static_cast<uint64_t>(height) * linePeriod;
    return 1.0 / (static_cast<double>(ticks) * kTickSeconds);
}

double atLeastSmallestNormal(double value) {
    constexpr double kSmallest = std::numeric_limits<double>::min();
    return value > kSmallest ? value : kSmallest;
}

}  // namespace

// Example with P = 4: n = 2000 gives 2000 × 4 / 2000 / 8e-9 / 1e6 = 500 MHz, and n = 1000 gives
// 250 MHz.
double SimulatorClock::pixelFrequencyOf(uint32_t activePixels) const {
    return static_cast<double>(static_cast<uint64_t>(activePixels) * pixelsPerTick) /
           kSimulatorSequenceLength / kTickSeconds / 1e6;
}

uint64_t SimulatorClock::roundUp(uint64_t value) const {
    // P = 0 counts as 1 so the division stays defined. Example: P = 8 and value 100 give 107 / 8 =
    // 13, times 8 = 104.
    const uint64_t step = pixelsPerTick == 0 ? 1 : pixelsPerTick;
    return (value + step - 1) / step * step;
}

std::optional<SimulatorLineGeometry> simulatorLineGeometry(const SimulatorClock& clock,
                                                           uint32_t width, uint32_t gap) {
    const uint64_t roundedWidth = clock.roundUp(width);
    const uint64_t roundedGap = clock.roundUp(gap);
    // The limit applies to the rounded sizes: with P = 8 a width of 65530 rounds to 65536 and
    // leaves no room for any nonzero gap.
    if (roundedWidth + roundedGap > kSimulatorMaxExtent) return std::nullopt;
    const uint64_t step = clock.pixelsPerTick == 0 ? 1 : clock.pixelsPerTick;
    // Example: P = 4, width 1000 and gap 10 round the gap to 12 and give the words 1012 / 4 = 253
    // and 1000 / 4 = 250; the check above keeps every cast within 32 bits.
    return SimulatorLineGeometry{static_cast<uint32_t>(roundedWidth),
                                 static_cast<uint32_t>(roundedGap),
                                 static_cast<uint32_t>((roundedWidth + roundedGap) / step),
                                 static_cast<uint32_t>(roundedWidth / step)};
}

std::optional<SimulatorFrameGeometry> simulatorFrameGeometry(uint32_t height, uint32_t gap) {
    const uint64_t total = static_cast<uint64_t>(height) + gap;
    if (total > kSimulatorMaxExtent) return std::nullopt;
    return SimulatorFrameGeometry{static_cast<uint32_t>(total), height};
}

std::optional<SimulatorPixelFrequencyProgram> simulatorPixelFrequencyProgram(
    const SimulatorClock& clock, double megahertz) {
    // isfinite rejects NaN and both infinities; zero passes here but rounds to no active pixel and
    // is rejected below.
    if (!std::isfinite(megahertz) || megahertz < 0.0 ||
        megahertz > kSimulatorMaxRequestedFrequency || megahertz > clock.maxPixelFrequency()) {
        return std::nullopt;
    }
    const double perPixel = 1.0 / clock.pixelsPerTick;
    // Example: P = 4 and 250 MHz give 250e6 × 2000 × 8e-9 × 0.25 = 1000; adding 0.5 rounds half
    // up, so n = 1000 and the divisor is 2.
    const int64_t active =
        truncated(megahertz * 1e6 * kSimulatorSequenceLength * kTickSeconds * perPixel + 0.5);
    if (active < 1 || active > kSimulatorSequenceLength) return std::nullopt;
    const auto n = static_cast<uint32_t>(active);
    return SimulatorPixelFrequencyProgram{n, kSimulatorSequenceLength / n,
                                          kSimulatorSequenceLength};
}

uint32_t simulatorLinePeriodTicks(double lineRate) {
    // Example: 10000 Hz gives 1 / (1e4 × 8e-9) = 12500 ticks.
    return static_cast<uint32_t>(truncated(1.0 / (lineRate * kTickSeconds) + 0.5));
}

uint32_t simulatorFramePeriodTicks(double frameRate, uint32_t height) {
    // Example: 100 Hz over 1000 lines gives 1.25e6 ticks per frame, so 1250 ticks per line.
    return static_cast<uint32_t>(truncated(1.0 / (frameRate * kTickSeconds) / height + 0.5));
}

double simulatorMaxLineRate(const SimulatorClock& clock, uint32_t width) {
    // Example: P = 4 and width 1000 give 5e8 / 1004 ≈ 498008 Hz; the extra P pixels are the
    // one-tick allowance.
    return clock.maxPixelRate() / static_cast<double>(uint64_t{width} + clock.pixelsPerTick);
}

double simulatorMaxFrameRate(const SimulatorClock& clock, uint32_t width, uint32_t height) {
    const uint64_t pixels = (uint64_t{width} + clock.pixelsPerTick) * height;
    return clock.maxPixelRate() / static_cast<double>(pixels);
}

bool simulatorLineRateAccepted(const SimulatorClock& clock, double rate, uint32_t width) {
    return !std::isnan(rate) && rate >= kSimulatorMinRate &&
           rate <= simulatorMaxLineRate(clock, width);
}

bool simulatorFrameRateAccepted(const SimulatorClock& clock, double rate, uint32_t width,
                                uint32_t height) {
    return !std::isnan(rate) && rate >= kSimulatorMinRate &&
           rate <= simulatorMaxFrameRate(clock, width, height);
}

double simulatorLineRateLimit(const SimulatorClock& clock, uint32_t width) {
    return atLeastSmallestNormal(simulatorMaxLineRate(clock, width));
}

double simulatorFrameRateLimit(const SimulatorClock& clock, uint32_t width, uint32_t height) {
    return atLeastSmallestNormal(simulatorMaxFrameRate(clock, width, height));
}

double simulatorPixelFrequency(const SimulatorClock& clock, const SimulatorSnapshot& state) {
    // Outside pixel-frequency mode the active-pixel count is not consulted and full speed is
    // reported.
    if (state.mode != kSimulatorPixelFrequencyMode) return clock.maxPixelFrequency();
    return clock.pixelFrequencyOf(state.activePixels);
}

std::optional<double> simulatorLineRate(const SimulatorClock& clock,
                                        const SimulatorSnapshot& state) {
    switch (state.mode) {
        case kSimulatorPixelFrequencyMode: {
            const uint64_t linePixels = uint64_t{state.width} + state.lineGap;
            // Example: 250 MHz with width 1000 and line gap 12 gives 250e6 / 1012 ≈ 247036 Hz.
            return simulatorPixelFrequency(clock, state) * 1e6 / static_cast<double>(linePixels);
        }
        case kSimulatorLineRateMode:
            return lineRateOfPeriod(state.linePeriod);
        case kSimulatorFrameRateMode:
            // Frame-rate mode derives the line rate from the width alone, at P pixels per tick
            // with no gap: P = 4 and width 1000 give 4 / 8e-6 = 500000 Hz.
            return clock.pixelsPerTick / (state.width * kTickSeconds);
        default:
            return std::nullopt;
    }
}

std::optional<double> simulatorFrameRate(const SimulatorClock& clock,
                                         const SimulatorSnapshot& state) {
    switch (state.mode) {
        case kSimulatorPixelFrequencyMode: {
            const uint64_t pixels =
                (uint64_t{state.width} + state.lineGap) * (uint64_t{state.height} + state.frameGap);
            // Each frame spans (width + line gap) × (height + frame gap) pixel slots, multiplied
            // in 64 bits.
            return simulatorPixelFrequency(clock, state) * 1e6 / static_cast<double>(pixels);
        }
        case kSimulatorLineRateMode:
            return lineRateOfPeriod(state.linePeriod) /
                   static_cast<double>(uint64_t{state.height} + state.frameGap);
        case kSimulatorFrameRateMode:
            // Example: 1000 lines of 1250 ticks are 1.25e6 ticks, or 0.01 s, so 100 Hz; the frame
            // gap is not counted in this mode.
            return frameRateOfPeriod(state.height, state.linePeriod);
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> simulatorMaxWidth(const SimulatorClock& clock,
                                         const SimulatorSnapshot& state) {
    const auto extent = static_cast<int64_t>(kSimulatorMaxExtent);
    const double rate = clock.maxPixelRate();
    switch (state.mode) {
        case kSimulatorPixelFrequencyMode:
            return extent - state.lineGap;
        case kSimulatorLineRateMode:
            return std::min(
                extent, truncated(rate / lineRateOfPeriod(state.linePeriod) - clock.pixelsPerTick));
        case kSimulatorFrameRateMode: {
            const double frameRate = frameRateOfPeriod(state.height, state.linePeriod);
            return std::min(extent,
                            truncated(rate / (state.height * frameRate) - clock.pixelsPerTick));
        }
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> simulatorMaxLineGap(const SimulatorClock& clock,
                                           const SimulatorSnapshot& state) {
    const int64_t room = static_cast<int64_t>(kSimulatorMaxExtent) - state.width;
    switch (state.mode) {
        case kSimulatorPixelFrequencyMode:
            return room;
        case kSimulatorLineRateMode:
            return std::min(room,
                            truncated(clock.maxPixelRate() / lineRateOfPeriod(state.linePeriod) -
                                      state.width - clock.pixelsPerTick));
        case kSimulatorFrameRateMode:
            return 0;
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> simulatorMaxHeight(const SimulatorClock& clock,
                                          const SimulatorSnapshot& state) {
    // Checked first because this function has no switch to reject an unknown mode.
    if (!knownMode(state.mode)) return std::nullopt;
    const int64_t room = static_cast<int64_t>(kSimulatorMaxExtent) - state.frameGap;
    if (state.mode != kSimulatorFrameRateMode) return room;
    const double frameRate = frameRateOfPeriod(state.height, state.linePeriod);
    const auto linePixels = static_cast<double>(uint64_t{state.width} + clock.pixelsPerTick);
    // Lines that fit one frame at full speed: P = 4, width 1000 and 100 Hz give 5e8 / (1004 × 100)
    // ≈ 4980.
    return std::min(room, truncated(clock.maxPixelRate() / (linePixels * frameRate)));
}

std::optional<int64_t> simulatorMaxFrameGap(const SimulatorClock&, const SimulatorSnapshot& state) {
    if (!knownMode(state.mode)) return std::nullopt;
    // Outside pixel-frequency mode the largest frame gap is 0; in that mode the gap may fill the
    // room beside the height.
    if (state.mode != kSimulatorPixelFrequencyMode) return 0;
    return static_cast<int64_t>(kSimulatorMaxExtent) - state.height;
}

std::optional<SimulatorAccess> simulatorAccess(int32_t mode) {
    constexpr int32_t kRw = 7;
    constexpr int32_t kRo = 1;
    switch (mode) {
        case kSimulatorPixelFrequencyMode:
            // Fields run pixel frequency, line rate, frame rate, line gap, frame gap: here the
            // frequency and both gaps are writable.
            return SimulatorAccess{kRw, kRo, kRo, kRw, kRw};
        case kSimulatorLineRateMode:
            return SimulatorAccess{kRo, kRw, kRo, kRo, kRw};
        case kSimulatorFrameRateMode:
            return SimulatorAccess{kRo, kRo, kRw, kRo, kRo};
        default:
            return std::nullopt;
    }
}

}  // namespace px5::image_path
