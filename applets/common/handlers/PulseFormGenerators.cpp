// Handlers of a port's four pulse-form generators, one implementation indexed
// by generator: downscale, phase, delay and width, the rule that keeps each
// generator inside its share of the trigger period, and the limits that
// downscale and phase put on each other's description.
#include <cstddef>
#include <optional>

#include "AreaTrigger.h"
#include "RecordDefaults.h"
#include "TriggerTiming.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

// The parameters of generator n: SDK id 300216 + 4n + field, and its design
// parameters in the same order.
enum Field : std::size_t { kDownscale, kPhase, kDelay, kWidth, kFieldCount };
constexpr std::int32_t kFirstId = standardId("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE");
constexpr std::int32_t idOf(std::size_t generator, Field field) {
    return kFirstId + static_cast<std::int32_t>(generator * kFieldCount + field);
}

// clang-format off
constexpr DesignKey kKeys[] = {
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator0_Width_Width"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator1_Width_Width"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator2_Width_Width"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width"),
    triggerCameraKey("PulseFormGenerators_PulseFormGenerator3_Width_Width"),
};
// clang-format on
static_assert(std::size(kKeys) == kPulseFormGeneratorCount * kFieldCount);

constexpr const DesignKey& keyOf(std::size_t generator, Field field) {
    return kKeys[generator * kFieldCount + field];
}

PulseFormValues& generatorValues(PortContext& port, std::size_t generator) {
    return port.values().areaTrigger.pulseForms[generator];
}

// Delay and width as the design holds them, in µs.
double readMicroseconds(PortContext& port, std::size_t generator, Field field) {
    std::uint64_t ticks = 0;
    port.read(keyOf(generator, field), &ticks, PX5_TYPE_UINT);
    return ticksToMicroseconds(ticks);
}

// The generator's share of the period with at most one value proposed: what
// is not proposed is the cached downscale and the delay and width the design
// holds.
struct Proposal {
    std::optional<std::uint32_t> downscale;
    std::optional<double> delay;
    std::optional<double> width;

    static Proposal none() { return {std::nullopt, std::nullopt, std::nullopt}; }
    static Proposal ofDownscale(std::uint32_t value) { return {value, std::nullopt, std::nullopt}; }
    static Proposal ofDelay(double value) { return {std::nullopt, value, std::nullopt}; }
    static Proposal ofWidth(double value) { return {std::nullopt, std::nullopt, value}; }
};
double generatorSpan(PortContext& port, std::size_t generator, const Proposal& proposal) {
    const std::uint32_t downscale =
        proposal.downscale.value_or(generatorValues(port, generator).downscale);
    const double delay =
        proposal.delay ? *proposal.delay : readMicroseconds(port, generator, kDelay);
    const double width =
        proposal.width ? *proposal.width : readMicroseconds(port, generator, kWidth);
    return pulseFormSpan(downscale, delay, width);
}

// Whether generator n fits the port's rate as its getter reports it.
bool generatorFits(PortContext& port, std::size_t generator, const Proposal& proposal) {
    const double rate = reportedTriggerRate(port.values().areaTrigger.framesPerSecond);
    return spanFitsRate(generatorSpan(port, generator, proposal), rate);
}

// Downscale and phase bound each other's description.
template <std::size_t N>
void updatePhaseMaximum(PortContext& port) {
    setNodeMaximum(port, idOf(N, kPhase),
                   static_cast<std::int32_t>(generatorValues(port, N).downscale - 1));
}
template <std::size_t N>
void updateDownscaleMinimum(PortContext& port) {
    setNodeMinimum(port, idOf(N, kDownscale),
                   static_cast<std::int32_t>(generatorValues(port, N).phase + 1));
}

template <std::size_t N>
void setDownscale(PortContext& port, std::int32_t value, bool throwOnError) {
    const auto downscale = static_cast<std::uint32_t>(value);
    PulseFormValues& cached = generatorValues(port, N);
    applySetting(
        throwOnError,
        [&] {
            checkIntegerBounds(downscale, std::int64_t{cached.phase} + 1, kMaxPulseFormDownscale);
        },
        cached.downscale, downscale,
        [&] {
            if (!generatorFits(port, N, Proposal::ofDownscale(downscale))) {
                throw px5::error::kGeneratorDownscaleDoesNotFit;
            }
            port.writeValue(keyOf(N, kDownscale), downscale, PX5_TYPE_UINT);
            runUpdaters(port, updatePhaseMaximum<N>);
        });
}

// The phase does not enter the fit rule; the design counts the selected
// pulse from 1.
template <std::size_t N>
void setPhase(PortContext& port, std::int32_t value, bool throwOnError) {
    const auto phase = static_cast<std::uint32_t>(value);
    PulseFormValues& cached = generatorValues(port, N);
    applySetting(
        throwOnError, [&] { checkIntegerBounds(phase, 0, std::int64_t{cached.downscale} - 1); },
        cached.phase, phase,
        [&] {
            port.writeValue(keyOf(N, kPhase), phase + 1, PX5_TYPE_UINT);
            runUpdaters(port, updateDownscaleMinimum<N>);
        });
}

// A delay of less than half a tick is written as one tick.
template <std::size_t N>
void setDelay(PortContext& port, double value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkDoubleRange(port, idOf(N, kDelay), value); },
        generatorValues(port, N).delay, value,
        [&] {
            if (!generatorFits(port, N, Proposal::ofDelay(value)))
                throw px5::error::kGeneratorDoesNotFit;
            port.writeValue(keyOf(N, kDelay), pulseFormDelayTicks(value), PX5_TYPE_UINT);
        });
}

// Widths whose tick count the 32-bit width register cannot hold are refused
// with the values out of range.
template <std::size_t N>
void setWidth(PortContext& port, double value, bool throwOnError) {
    applySetting(
        throwOnError,
        [&] {
            checkDoubleRange(port, idOf(N, kWidth), value);
            if (!pulseFormWidthTicks(value)) throw px5::error::kValueNotAccepted;
        },
        generatorValues(port, N).width, value,
        [&] {
            if (!generatorFits(port, N, Proposal::ofWidth(value)))
                throw px5::error::kGeneratorDoesNotFit;
            port.writeValue(keyOf(N, kWidth), *pulseFormWidthTicks(value), PX5_TYPE_UINT);
        });
}

template <std::size_t N>
void getDownscale(PortContext& port, std::int32_t& value) {
    value = static_cast<std::int32_t>(generatorValues(port, N).downscale);
}
template <std::size_t N>
void getPhase(PortContext& port, std::int32_t& value) {
    value = static_cast<std::int32_t>(generatorValues(port, N).phase);
}
template <std::size_t N>
void getDelay(PortContext& port, double& value) {
    value = readMicroseconds(port, N, kDelay);
}
template <std::size_t N>
void getWidth(PortContext& port, double& value) {
    value = readMicroseconds(port, N, kWidth);
}

template <std::size_t N>
consteval std::array<HandlerRow, kFieldCount> generatorRows() {
    return {handler<setDownscale<N>, getDownscale<N>>(idOf(N, kDownscale)),
            handler<setPhase<N>, getPhase<N>>(idOf(N, kPhase)),
            handler<setDelay<N>, getDelay<N>>(idOf(N, kDelay)),
            handler<setWidth<N>, getWidth<N>>(idOf(N, kWidth))};
}

void initPort(PortContext& port) {
    for (std::size_t n = 0; n < kPulseFormGeneratorCount; ++n) {
        PulseFormValues& cached = generatorValues(port, n);
        initialFromRecord(port, idOf(n, kDownscale), cached.downscale);
        initialFromRecord(port, idOf(n, kPhase), cached.phase);
        initialFromRecord(port, idOf(n, kDelay), cached.delay);
        initialFromRecord(port, idOf(n, kWidth), cached.width);
    }
}

constexpr auto kRows = [] {
    std::array<HandlerRow, kPulseFormGeneratorCount * kFieldCount> rows{};
    const std::array<std::array<HandlerRow, kFieldCount>, kPulseFormGeneratorCount> each{
        generatorRows<0>(), generatorRows<1>(), generatorRows<2>(), generatorRows<3>()};
    for (std::size_t n = 0; n < kPulseFormGeneratorCount; ++n) {
        for (std::size_t f = 0; f < kFieldCount; ++f)
            rows[n * kFieldCount + f] = each[n][f];
    }
    return rows;
}();

}  // namespace

// One maximum over the eight quotients of the four generators, compared once.
bool pulseFormGeneratorsFitFrameRate(PortContext& port, double framesPerSecond) {
    double span = 0.0;
    for (std::size_t n = 0; n < kPulseFormGeneratorCount; ++n) {
        const double each = generatorSpan(port, n, Proposal::none());
        if (each > span) span = each;
    }
    return spanFitsRate(span, framesPerSecond);
}

constexpr Feature kPulseFormGeneratorsFeature{"PulseFormGenerators", kRows, kKeys, initPort};

}  // namespace px5::applet
