// Time arithmetic of the trigger block. The design counts periods, delays and
// widths in ticks of 8 ns (its 125 MHz clock) and the input debounce in steps
// of 24 ns. Every formula keeps its order of operations in doubles, because
// the rounding of that order is what the design's registers receive.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace px5::applet {

// FG_TRIGGER_FRAMESPERSECOND bounds (Hz), both included: the lower one is the
// double just below 1e9 / 2^35 (a period of 2^32 ticks), the upper one a
// period of 10 ticks.
inline constexpr double kMinTriggerRate = 0.0291038304567337;
inline constexpr double kMaxTriggerRate = 12'500'000.0;

// The generator period in whole ticks for a rate in range: the reciprocal of
// f × 8 × 1e-9, truncated (8 Hz: 15,624,999).
inline int64_t triggerPeriodTicks(double rate) {
    return static_cast<int64_t>(1.0 / (rate * 8 * 1e-9));
}
// What the generator's minimum-period register holds for the rate: the period
// less the generator's own 9 ticks (8 Hz: 15,624,990).
inline uint64_t minimumPeriodRegister(double rate) {
    return static_cast<uint64_t>(triggerPeriodTicks(rate) - 9);
}
// The rate as the getter reports it: computed back through its unrounded period.
inline double reportedTriggerRate(double rate) {
    return 1.0 / ((1.0 / (rate * 8 * 1e-9)) * 8 * 1e-9);
}

// Microseconds to ticks of 8 ns, halves up: ⌊v × 1000 × 0.125 + 0.5⌋.
inline uint64_t microsecondsToTicks(double us) {
    return static_cast<uint64_t>(us * 1000 * 0.125 + 0.5);
}
// Ticks of 8 ns to microseconds.
inline double ticksToMicroseconds(uint64_t ticks) {
    return static_cast<double>(ticks) * 8 / 1000;
}

// The input debounce register (steps of 24 ns) for v µs, halves up; and back.
inline constexpr double kMinDebounce = 0.048;
inline constexpr double kMaxDebounce = 1.512;
inline uint32_t debounceRegister(double us) {
    return static_cast<uint32_t>(us * 1000 / 24 + 0.5);
}
inline double debounceMicroseconds(uint32_t reg) {
    return static_cast<double>(reg) * 8 * 3 / 1000;
}

// The frequency (Hz) of a period of `ticks` ticks; positive infinity for 0.
inline double periodFrequency(uint64_t ticks) {
    return 1.0 / (static_cast<double>(ticks) * 8 * 1e-9);
}

// Pulse-form generator bounds (µs, both included) and the largest downscale.
inline constexpr double kMaxPulseFormDelay = 34'000'000.0;
inline constexpr double kMinPulseFormWidth = 1.0;
inline constexpr double kMaxPulseFormWidth = 68'000'000.0;
inline constexpr uint32_t kMaxPulseFormDownscale = 7;

// The tick count of a width, or nothing when it does not fit the design's
// 32-bit width register (widths from 34,359,738.364 µs on).
inline std::optional<uint32_t> pulseFormWidthTicks(double us) {
    const uint64_t ticks = microsecondsToTicks(us);
    if (ticks > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(ticks);
}
// The tick count of a delay: the design needs at least one tick.
inline uint32_t pulseFormDelayTicks(double us) {
    const uint64_t ticks = microsecondsToTicks(us);
    return ticks == 0 ? 1u : static_cast<uint32_t>(ticks);
}

// The share of the trigger period a generator occupies: the larger of its
// width and delay, each divided by its downscale, in µs (at least 0).
inline double pulseFormSpan(uint32_t downscale, double delayUs, double widthUs) {
    const double d = static_cast<double>(downscale);
    double span = 0.0;
    if (widthUs / d > span) span = widthUs / d;
    if (delayUs / d > span) span = delayUs / d;
    return span;
}
// Whether a span fits strictly inside the period of `rate` Hz.
inline bool spanFitsRate(double spanUs, double rate) {
    return spanUs < 1'000'000.0 / rate;
}

}  // namespace px5::applet
