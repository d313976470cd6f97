// The cached values of the area trigger of one port (handlers/AreaTrigger.h): mode and state,
// trigger input, queue, sequencer and monitoring, and the four pulse-form generators.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace px5::applet {

// One pulse-form generator's cached values (µs for delay and width, as given).
struct PulseFormValues {
    std::uint32_t downscale = 1;
    std::uint32_t phase = 0;
    double delay = 0.0;
    double width = 4.0;
};
inline constexpr std::size_t kPulseFormGeneratorCount = 4;

// Cached values of one port (fields named after the parameter they hold).
struct AreaTriggerValues {
    // Mode, state, rate and the clear of the period-limits flag.
    std::int32_t areaTriggerMode = 1;  // ATM_GENERATOR
    std::int32_t triggerState = 2;     // TS_SYNC_STOP
    double framesPerSecond = 8.0;
    std::int32_t exceededPeriodLimitsClear = 1;
    // Trigger input and its statistics.
    std::int32_t inputSource = 0;
    std::int32_t inputPolarity = 0;
    double inputDebounce = 1.0;  // µs, as given; the design holds it rounded
    std::uint32_t inputDownscale = 1;
    std::uint32_t inputDownscalePhase = 0;
    std::int32_t statisticsSource = 0;
    std::int32_t statisticsPolarity = 0;
    std::int32_t statisticsPulseCountClear = 1;
    std::int32_t statisticsMinMaxClear = 1;
    // Queue and software trigger.
    std::int32_t queueMode = 0;  // FG_OFF
    std::uint32_t queueOnThreshold = 2047;
    std::uint32_t queueOffThreshold = 2;
    std::uint32_t softwareTriggerPulses = 1;
    // Sequencer and monitoring.
    std::uint32_t multiplyPulses = 1;
    std::int32_t missingFrameResponseClear = 1;
    // Pulse-form generators 0..3.
    std::array<PulseFormValues, kPulseFormGeneratorCount> pulseForms{};
};

}  // namespace px5::applet
