// Handlers of the two signal analyzers of the line-scan applets' shared
// trigger block, which measure the period and count the pulses of a selected
// signal, and of the digital I/O: the legacy two-bit output (the constant
// levels of GPO 3 and GPO 7) and the input levels. The analyzers are
// board-wide like the outputs: both ports address the same two.
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "RecordDefaults.h"
#include "SignalRouting.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kClearId = standardId("FG_SIGNAL_ANALYZER_CLEAR");
constexpr std::int32_t kDifferenceId = standardId("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE");
constexpr std::int32_t kDigitalOutputId = standardId("FG_DIGIO_OUTPUT");
constexpr std::int32_t kDigitalInputId = standardId("FG_DIGIO_INPUT");

// Per analyzer: its selector pair, its three periods and its pulse count;
// then the shared difference, clear and input levels.
enum Key : std::size_t {
    kSelect,
    kInvert,
    kPeriodCurrent,
    kPeriodMax,
    kPeriodMin,
    kPulseCount,
    kAnalyzerKeys,
    kDifference = 2 * kAnalyzerKeys,
    kClear,
    kInputStatus,
};
// clang-format off
constexpr DesignKey kKeys[] = {
    triggerKey("Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select"),
    triggerKey("Trigger_Analyzer_Analyzer0_Select_Polarity_Invert"),
    triggerKey("Trigger_Analyzer_Analyzer0_PeriodCurrent"),
    triggerKey("Trigger_Analyzer_Analyzer0_PeriodMax"),
    triggerKey("Trigger_Analyzer_Analyzer0_PeriodMin"),
    triggerKey("Trigger_Analyzer_Analyzer0_PulseCountSignal_Status"),
    triggerKey("Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select"),
    triggerKey("Trigger_Analyzer_Analyzer1_Select_Polarity_Invert"),
    triggerKey("Trigger_Analyzer_Analyzer1_PeriodCurrent"),
    triggerKey("Trigger_Analyzer_Analyzer1_PeriodMax"),
    triggerKey("Trigger_Analyzer_Analyzer1_PeriodMin"),
    triggerKey("Trigger_Analyzer_Analyzer1_PulseCountSignal_Status"),
    triggerKey("Trigger_Analyzer_Difference_Status"),
    triggerKey("Trigger_Analyzer_Clear_Value"),
    triggerKey("Trigger_Inputs_InputStatus_Status"),
};
// clang-format on
static_assert(std::size(kKeys) == kInputStatus + 1);

// Analyzer N's parameters.
struct Analyzer {
    std::int32_t sourceId;
    std::int32_t polarityId;
    std::int32_t periodCurrentId;
    std::int32_t periodMaxId;
    std::int32_t periodMinId;
    std::int32_t pulseCountId;
};
// clang-format off
constexpr std::array<Analyzer, 2> kAnalyzers{{
    {standardId("FG_SIGNAL_ANALYZER_0_SOURCE"), standardId("FG_SIGNAL_ANALYZER_0_POLARITY"),
     standardId("FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT"), standardId("FG_SIGNAL_ANALYZER_0_PERIOD_MAX"),
     standardId("FG_SIGNAL_ANALYZER_0_PERIOD_MIN"), standardId("FG_SIGNAL_ANALYZER_0_PULSE_COUNT")},
    {standardId("FG_SIGNAL_ANALYZER_1_SOURCE"), standardId("FG_SIGNAL_ANALYZER_1_POLARITY"),
     standardId("FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT"), standardId("FG_SIGNAL_ANALYZER_1_PERIOD_MAX"),
     standardId("FG_SIGNAL_ANALYZER_1_PERIOD_MIN"), standardId("FG_SIGNAL_ANALYZER_1_PULSE_COUNT")},
}};
// clang-format on

// The legacy digital output: bit 0 drives GPO 3, bit 1 GPO 7 (Vcc when set,
// Gnd when clear); -1 leaves both as they are.
constexpr std::size_t kFirstOutputGpo = 3;
constexpr std::size_t kSecondOutputGpo = 7;
constexpr std::int32_t kOutputsNotConstant = -1;

SignalRoutingValues& values(PortContext& port) {
    return port.values().signalRouting;
}

template <Key K, typename T>
void readDesign(PortContext& port, T& value) {
    port.read(kKeys[K], &value, std::is_same_v<T, double> ? PX5_TYPE_DOUBLE : PX5_TYPE_UINT);
}

// Analyzer 0's count minus analyzer 1's: the design delivers a 33-bit
// two's-complement difference, answered sign-extended.
void getDifference(PortContext& port, std::int64_t& value) {
    std::int64_t raw = 0;
    port.read(kKeys[kDifference], &raw,
              PX5_TYPE_INT64);  // code 3, the design's signed 64-bit form
    auto word = static_cast<std::uint64_t>(raw);
    if ((word & (std::uint64_t{1} << 32)) != 0) word |= 0xFFFF'FFFF'0000'0000u;
    value = static_cast<std::int64_t>(word);
}

// FG_APPLY pulses the clear: both analyzers' periods and counts start anew.
void setClear(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kClearId, value); },
        values(port).signalAnalyzerClear, value,
        [&] {
            port.writeValue(kKeys[kClear], std::uint32_t{1}, PX5_TYPE_UINT);
            port.writeValue(kKeys[kClear], std::uint32_t{0}, PX5_TYPE_UINT);
        });
}

void setDigitalOutput(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkIntegerRange(port, kDigitalOutputId, value, Signedness::Signed); },
        values(port).digioOutput, value,
        [&] {
            if (value == kOutputsNotConstant) return;
            setGpoSource(port, kFirstOutputGpo, (value & 1) != 0 ? kSignalVcc : kSignalGnd, true);
            setGpoSource(port, kSecondOutputGpo, (value & 2) != 0 ? kSignalVcc : kSignalGnd, true);
        });
}

// Rebuilt from the board-wide sources of GPO 3 and GPO 7; -1 unless both
// drive a constant level.
void getDigitalOutput(PortContext& port, std::int32_t& value) {
    const BoardSignalSelections::Values pairs = port.board().signals.all();
    std::int32_t bits = 0;
    for (const auto& [gpo, bit] : {std::pair{kFirstOutputGpo, 1}, std::pair{kSecondOutputGpo, 2}}) {
        const std::int32_t source = pairs[kFirstGpoSignal + gpo].source;
        if (source == kSignalVcc) {
            bits |= bit;
        } else if (source != kSignalGnd) {
            value = kOutputsNotConstant;
            return;
        }
    }
    value = bits;
}

void initPort(PortContext& port) {
    SignalRoutingValues& cached = values(port);
    for (std::size_t n = 0; n < kAnalyzers.size(); ++n) {
        SignalPair& pair = cached.boardSignals[kFirstAnalyzerSignal + n];
        initialFromRecord(port, kAnalyzers[n].sourceId, pair.source);
        initialFromRecord(port, kAnalyzers[n].polarityId, pair.polarity);
    }
    initialFromRecord(port, kClearId, cached.signalAnalyzerClear);
    initialFromRecord(port, kDigitalOutputId, cached.digioOutput);
    port.board().signals.assign(cached.boardSignals);
}

template <std::size_t N>
consteval std::array<HandlerRow, 6> analyzerRows() {
    constexpr Analyzer analyzer = kAnalyzers[N];
    constexpr std::size_t keys = N * kAnalyzerKeys;
    const auto selector =
        boardSignalRows<kFirstAnalyzerSignal + N, analyzer.sourceId, analyzer.polarityId,
                        kKeys[keys + kSelect], kKeys[keys + kInvert]>();
    return {selector[0],
            selector[1],
            handler<nullptr, readDesign<static_cast<Key>(keys + kPeriodCurrent), double>>(
                analyzer.periodCurrentId),
            handler<nullptr, readDesign<static_cast<Key>(keys + kPeriodMax), double>>(
                analyzer.periodMaxId),
            handler<nullptr, readDesign<static_cast<Key>(keys + kPeriodMin), double>>(
                analyzer.periodMinId),
            handler<nullptr, readDesign<static_cast<Key>(keys + kPulseCount), std::int32_t>>(
                analyzer.pulseCountId)};
}

constexpr auto kRows = [] {
    const std::array<HandlerRow, 4> others{
        handler<nullptr, getDifference>(kDifferenceId),
        handler<setClear, getCached<&SignalRoutingValues::signalAnalyzerClear>>(kClearId),
        handler<setDigitalOutput, getDigitalOutput>(kDigitalOutputId),
        handler<nullptr, readDesign<kInputStatus, std::int32_t>>(kDigitalInputId),
    };
    std::array<HandlerRow, 2 * 6 + others.size()> rows{};
    std::size_t next = 0;
    for (const auto& group : {analyzerRows<0>(), analyzerRows<1>()}) {
        for (const HandlerRow& row : group)
            rows[next++] = row;
    }
    for (const HandlerRow& row : others)
        rows[next++] = row;
    return rows;
}();

}  // namespace

constexpr Feature kSignalAnalyzersFeature{"SignalAnalyzers", kRows, kKeys, initPort};

}  // namespace px5::applet
