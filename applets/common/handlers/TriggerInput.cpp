// Handlers of a port's trigger input (source, polarity, the debounce all
// inputs share, downscale and phase) and of its input statistics (source,
// polarity, pulse count, frequencies and their clears), and the two words of
// the input states.
#include <cstddef>

#include "AreaTrigger.h"
#include "RecordDefaults.h"
#include "SimpleSetters.h"
#include "TriggerInputSources.h"
#include "TriggerTiming.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kSourceId = standardId("FG_TRIGGERIN_SRC");
constexpr std::int32_t kPolarityId = standardId("FG_TRIGGERIN_POLARITY");
constexpr std::int32_t kDebounceId = standardId("FG_TRIGGERIN_DEBOUNCE");
constexpr std::int32_t kDownscaleId = standardId("FG_TRIGGERIN_DOWNSCALE");
constexpr std::int32_t kPhaseId = standardId("FG_TRIGGERIN_DOWNSCALE_PHASE");
constexpr std::int32_t kStatisticsSourceId = standardId("FG_TRIGGERIN_STATS_SOURCE");
constexpr std::int32_t kStatisticsPolarityId = standardId("FG_TRIGGERIN_STATS_POLARITY");
constexpr std::int32_t kPulseCountId = standardId("FG_TRIGGERIN_STATS_PULSECOUNT");
constexpr std::int32_t kPulseCountClearId = standardId("FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR");
constexpr std::int32_t kFrequencyId = standardId("FG_TRIGGERIN_STATS_FREQUENCY");
constexpr std::int32_t kMinFrequencyId = standardId("FG_TRIGGERIN_STATS_MINFREQUENCY");
constexpr std::int32_t kMaxFrequencyId = standardId("FG_TRIGGERIN_STATS_MAXFREQUENCY");
constexpr std::int32_t kMinMaxClearId = standardId("FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR");
constexpr std::int32_t kGpiId = standardId("FG_GPI");
constexpr std::int32_t kFrontGpiId = standardId("FG_FRONT_GPI");

constexpr std::int32_t kMaxInputDownscale = 2'147'483'647;

enum Key : std::size_t {
    kInputSelect,
    kInputInvert,
    kStatisticsSelect,
    kStatisticsInvert,
    kDebounce,
    kDownscale,
    kSelectedPulse,
    kPulses,
    kClearPulses,
    kPeriod,
    kLongestPeriod,
    kShortestPeriod,
    kClearMinMax,
    kInputStates,
    kFrontInputStates,
};
// clang-format off
constexpr DesignKey kKeys[] = {
    triggerCameraKey("InputSelect_Select_Value"),
    triggerCameraKey("InputSelect_Polarity_Invert"),
    triggerCameraKey("StatisticsSelect_Select_Value"),
    triggerCameraKey("StatisticsSelect_Polarity_Invert"),
    triggerKey("Trigger_TriggerInput_Debounce8_Prescale_Period"),
    triggerCameraKey("Downscale_Downscale_Downscale"),
    triggerCameraKey("Downscale_Downscale_SelectedPulse"),
    triggerCameraKey("InputStatistics_ReadPulses_Status"),
    triggerCameraKey("InputStatistics_ClearPulses_Mode"),
    triggerCameraKey("InputStatistics_ReadPeriod_Status"),
    triggerCameraKey("InputStatistics_ReadMax_Status"),
    triggerCameraKey("InputStatistics_ReadMin_Status"),
    triggerCameraKey("InputStatistics_ClearMinMax_Value"),
    triggerKey("Trigger_TriggerInput_InputStatus_Status"),
    triggerKey("Trigger_TriggerInput_InputStatusFrontGPI_Status"),
};
// clang-format on

AreaTriggerValues& values(PortContext& port) {
    return port.values().areaTrigger;
}

// The trigger input and the statistics have the same pair of selects: a
// source, written as the design's input number (one setter for both), and an
// invert flag, written as it is (enumerationRow).
template <std::int32_t Id, Key K, std::int32_t AreaTriggerValues::*Field>
void setSource(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, Id, value); }, values(port).*Field, value,
        [&] { port.writeValue(kKeys[K], inputSelectOf(value), PX5_TYPE_UINT); });
}
template <std::int32_t Id, Key K, std::int32_t AreaTriggerValues::*Field>
consteval HandlerRow sourceRow() {
    return handler<setSource<Id, K, Field>, getCached<Field>>(Id);
}

// One register for all inputs and both ports: the last set wins for both,
// and the getter answers what the design holds.
void setDebounce(PortContext& port, double value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkDoubleRange(port, kDebounceId, value); },
        values(port).inputDebounce, value,
        [&] { port.writeValue(kKeys[kDebounce], debounceRegister(value), PX5_TYPE_UINT); });
}
void getDebounce(PortContext& port, double& value) {
    std::uint32_t reg = 0;
    port.read(kKeys[kDebounce], &reg, PX5_TYPE_UINT);
    value = debounceMicroseconds(reg);
}

// Downscale and phase bound each other: a downscale must exceed the cached
// phase and a phase stay below the cached downscale; the description nodes
// follow.
void updatePhaseMaximum(PortContext& port) {
    setNodeMaximum(port, kPhaseId, static_cast<std::int32_t>(values(port).inputDownscale - 1));
}
void updateDownscaleMinimum(PortContext& port) {
    setNodeMinimum(port, kDownscaleId,
                   static_cast<std::int32_t>(values(port).inputDownscalePhase + 1));
}

void setDownscale(PortContext& port, std::int32_t value, bool throwOnError) {
    const auto downscale = static_cast<std::uint32_t>(value);
    AreaTriggerValues& cached = values(port);
    applySetting(
        throwOnError,
        [&] {
            checkIntegerBounds(downscale, std::int64_t{cached.inputDownscalePhase} + 1,
                               kMaxInputDownscale);
        },
        cached.inputDownscale, downscale,
        [&] {
            port.writeValue(kKeys[kDownscale], downscale, PX5_TYPE_UINT);
            runUpdaters(port, updatePhaseMaximum);
        });
}

void setPhase(PortContext& port, std::int32_t value, bool throwOnError) {
    const auto phase = static_cast<std::uint32_t>(value);
    AreaTriggerValues& cached = values(port);
    applySetting(
        throwOnError,
        [&] { checkIntegerBounds(phase, 0, std::int64_t{cached.inputDownscale} - 1); },
        cached.inputDownscalePhase, phase,
        [&] {
            port.writeValue(kKeys[kSelectedPulse], phase + 1, PX5_TYPE_UINT);
            runUpdaters(port, updateDownscaleMinimum);
        });
}

// The clears: only FG_APPLY is accepted, and the cache therefore always
// answers it. The pulse count is cleared by a pulse of its mode register
// (clearRow); the minimum and maximum on every change of their register, so
// each set flips it.
void setMinMaxClear(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kMinMaxClearId, value); },
        values(port).statisticsMinMaxClear, value,
        [&] {
            std::uint64_t current = 0;
            port.read(kKeys[kClearMinMax], &current, PX5_TYPE_UINT);
            const std::uint64_t flipped = current == 0 ? 1 : 0;
            port.writeValue(kKeys[kClearMinMax], flipped, PX5_TYPE_UINT);
        });
}

// Read-only words, straight from the design.
template <Key K>
void getStatus(PortContext& port, std::int32_t& value) {
    port.read(kKeys[K], &value, PX5_TYPE_UINT);
}

// Frequencies from the period registers (ticks of 8 ns): the current one, the
// lowest from the longest period, the highest from the shortest.
template <Key K>
void getFrequency(PortContext& port, double& value) {
    std::uint64_t ticks = 0;
    port.read(kKeys[K], &ticks, PX5_TYPE_UINT);
    value = periodFrequency(ticks);
}

void initPort(PortContext& port) {
    AreaTriggerValues& cached = values(port);
    initialFromRecord(port, kSourceId, cached.inputSource);
    initialFromRecord(port, kPolarityId, cached.inputPolarity);
    initialFromRecord(port, kDebounceId, cached.inputDebounce);
    initialFromRecord(port, kDownscaleId, cached.inputDownscale);
    initialFromRecord(port, kPhaseId, cached.inputDownscalePhase);
    initialFromRecord(port, kStatisticsSourceId, cached.statisticsSource);
    initialFromRecord(port, kStatisticsPolarityId, cached.statisticsPolarity);
    initialFromRecord(port, kPulseCountClearId, cached.statisticsPulseCountClear);
    initialFromRecord(port, kMinMaxClearId, cached.statisticsMinMaxClear);
}

// clang-format off
constexpr HandlerRow kRows[] = {
    sourceRow<kSourceId, kInputSelect, &AreaTriggerValues::inputSource>(),
    enumerationRow<kPolarityId, kKeys[kInputInvert], &AreaTriggerValues::inputPolarity>(),
    handler<setDebounce, getDebounce>(kDebounceId),
    handler<setDownscale, getCached<&AreaTriggerValues::inputDownscale>>(kDownscaleId),
    handler<setPhase, getCached<&AreaTriggerValues::inputDownscalePhase>>(kPhaseId),
    sourceRow<kStatisticsSourceId, kStatisticsSelect, &AreaTriggerValues::statisticsSource>(),
    enumerationRow<kStatisticsPolarityId, kKeys[kStatisticsInvert], &AreaTriggerValues::statisticsPolarity>(),
    handler<nullptr, getStatus<kPulses>>(kPulseCountId),
    clearRow<kPulseCountClearId, kKeys[kClearPulses], &AreaTriggerValues::statisticsPulseCountClear>(),
    handler<nullptr, getFrequency<kPeriod>>(kFrequencyId),
    handler<nullptr, getFrequency<kLongestPeriod>>(kMinFrequencyId),
    handler<nullptr, getFrequency<kShortestPeriod>>(kMaxFrequencyId),
    handler<setMinMaxClear, getCached<&AreaTriggerValues::statisticsMinMaxClear>>(kMinMaxClearId),
    handler<nullptr, getStatus<kInputStates>>(kGpiId),
    handler<nullptr, getStatus<kFrontInputStates>>(kFrontGpiId),
};
// clang-format on

}  // namespace

constexpr Feature kTriggerInputFeature{"TriggerInput", kRows, kKeys, initPort};

}  // namespace px5::applet
