// Handlers of the trigger outputs and signal routing. Every output is fed by
// one of the output signal codes (OutputSignals.h), written as the design's
// source number and invert flag; the card and front outputs are board-wide,
// the camera-control lines, statistics and output event belong to a port.
#include "SignalOutputs.h"

#include <cstddef>

#include "OutputSignals.h"
#include "RecordDefaults.h"
#include "SimpleSetters.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kFirstOutputId =
    standardId("FG_TRIGGEROUT_SELECT_GPO_0");                            // .. _FRONT_GPO_1
constexpr std::int32_t kFirstCcId = standardId("FG_TRIGGERCC_SELECT0");  // .. 3
constexpr std::int32_t kStatisticsSourceId = standardId("FG_TRIGGEROUT_STATS_SOURCE");
constexpr std::int32_t kPulseCountId = standardId("FG_TRIGGEROUT_STATS_PULSECOUNT");
constexpr std::int32_t kPulseCountClearId = standardId("FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR");
constexpr std::int32_t kOutputEventSelectId = standardId("FG_TRIGGER_OUTPUT_EVENT_SELECT");
constexpr std::size_t kCcCount = 4;

// Each output's pair of design parameters: its source, then its invert flag.
// Board-wide outputs first (GPO 0..7, front GPO 0, 1), then the port's
// camera-control lines, then the per-port statistics and event.
// clang-format off
constexpr DesignKey kKeys[] = {
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_CameraControl#_Select0_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_CameraControl#_Select0_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_CameraControl#_Select1_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_CameraControl#_Select1_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_CameraControl#_Select2_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_CameraControl#_Select2_Polarity_Invert"),
    triggerKey("Trigger_TriggerOutput_CameraControl#_Select3_Select_Select_Value"),
    triggerKey("Trigger_TriggerOutput_CameraControl#_Select3_Polarity_Invert"),
    triggerCameraKey("OutputStatistics_Select_Select"),
    triggerCameraKey("OutputStatistics_ReadPulses_Status"),
    triggerCameraKey("OutputStatistics_ClearPulses_Mode"),
    triggerCameraKey("OutputEvent_Select_Select"),
};
// clang-format on
constexpr std::size_t kFirstCcKey = 2 * BoardOutputSelections::kCount;
constexpr std::size_t kStatisticsSelectKey = kFirstCcKey + 2 * kCcCount;
constexpr std::size_t kPulsesKey = kStatisticsSelectKey + 1;
constexpr std::size_t kClearPulsesKey = kStatisticsSelectKey + 2;
constexpr std::size_t kOutputEventKey = kStatisticsSelectKey + 3;
static_assert(std::size(kKeys) == kOutputEventKey + 1);

OutputValues& values(PortContext& port) {
    return port.values().outputs;
}
BoardOutputSelections& boardSelections(PortContext& port) {
    return port.board().outputs;
}

// Source, then invert flag, of the output whose pair starts at `firstKey`.
void writeOutput(PortContext& port, std::size_t firstKey, std::int32_t code) {
    const auto source =
        static_cast<std::uint32_t>(triggerOutputSelectValue(code, port.triggerCamera()));
    const auto invert = static_cast<std::uint32_t>(isInvertedTriggerOutputSource(code));
    port.writeValue(kKeys[firstKey], source, PX5_TYPE_UINT);
    port.writeValue(kKeys[firstKey + 1], invert, PX5_TYPE_UINT);
}

// A board-wide output: the last port that sets it decides it. Its entry takes
// the camera-absolute form under the block's lock together with the design
// writes, and gets its previous code back when a write fails.
template <std::size_t K>
void setOutput(PortContext& port, std::int32_t value, bool throwOnError) {
    constexpr std::int32_t id = kFirstOutputId + static_cast<std::int32_t>(K);
    applySetting(
        throwOnError, [&] { checkEnumeration(port, id, value); }, values(port).outputSelect[K],
        value,
        [&] {
            const std::int32_t absolute = mapTriggerOutputSource(value, port.triggerCamera());
            boardSelections(port).select(K, absolute, [&] { writeOutput(port, 2 * K, absolute); });
        });
}
template <std::size_t K>
void getOutput(PortContext& port, std::int32_t& value) {
    value = boardSelections(port).get(K);
}

// A camera-control line of the port: the code as given; its port-relative
// codes already name the port's own generators.
template <std::size_t N>
void setCcSelect(PortContext& port, std::int32_t value, bool throwOnError) {
    constexpr std::int32_t id = kFirstCcId + static_cast<std::int32_t>(N);
    applySetting(
        throwOnError, [&] { checkEnumeration(port, id, value); }, values(port).ccSelect[N], value,
        [&] { writeOutput(port, kFirstCcKey + 2 * N, value); });
}
template <std::size_t N>
void getCcSelect(PortContext& port, std::int32_t& value) {
    value = values(port).ccSelect[N];
}

// Not cached: the design's count each time.
void getPulseCount(PortContext& port, std::int32_t& value) {
    port.read(kKeys[kPulsesKey], &value, PX5_TYPE_UINT);
}

// The port's cached codes from the records; the board-wide selections start
// with the same codes (the records are the same for every port).
void initPort(PortContext& port) {
    OutputValues& cached = values(port);
    for (std::size_t n = 0; n < kCcCount; ++n) {
        initialFromRecord(port, kFirstCcId + static_cast<std::int32_t>(n), cached.ccSelect[n]);
    }
    for (std::size_t k = 0; k < BoardOutputSelections::kCount; ++k) {
        initialFromRecord(port, kFirstOutputId + static_cast<std::int32_t>(k),
                          cached.outputSelect[k]);
    }
    initialFromRecord(port, kStatisticsSourceId, cached.statisticsSource);
    initialFromRecord(port, kPulseCountClearId, cached.statisticsPulseCountClear);
    initialFromRecord(port, kOutputEventSelectId, cached.outputEventSelect);
    boardSelections(port).assign(cached.outputSelect);
}

template <std::size_t... K>
consteval auto outputRows(std::index_sequence<K...>) {
    return std::array{
        handler<setOutput<K>, getOutput<K>>(kFirstOutputId + static_cast<std::int32_t>(K))...};
}
template <std::size_t... N>
consteval auto ccRows(std::index_sequence<N...>) {
    return std::array{
        handler<setCcSelect<N>, getCcSelect<N>>(kFirstCcId + static_cast<std::int32_t>(N))...};
}

constexpr auto kRows = [] {
    const auto outputs = outputRows(std::make_index_sequence<BoardOutputSelections::kCount>{});
    const auto lines = ccRows(std::make_index_sequence<kCcCount>{});
    const std::array<HandlerRow, 4> others{
        // Which of the port's pulse-form generators the statistics count and
        // the output event reports: the value written as it is.
        enumerationRow<kStatisticsSourceId, kKeys[kStatisticsSelectKey],
                       &OutputValues::statisticsSource>(),
        handler<nullptr, getPulseCount>(kPulseCountId),
        clearRow<kPulseCountClearId, kKeys[kClearPulsesKey],
                 &OutputValues::statisticsPulseCountClear>(),
        enumerationRow<kOutputEventSelectId, kKeys[kOutputEventKey],
                       &OutputValues::outputEventSelect>(),
    };
    std::array<HandlerRow, outputs.size() + lines.size() + others.size()> rows{};
    std::size_t next = 0;
    for (const HandlerRow& row : outputs)
        rows[next++] = row;
    for (const HandlerRow& row : lines)
        rows[next++] = row;
    for (const HandlerRow& row : others)
        rows[next++] = row;
    return rows;
}();

}  // namespace

constexpr Feature kSignalOutputsFeature{"SignalOutputs", kRows, kKeys, initPort};

}  // namespace px5::applet
