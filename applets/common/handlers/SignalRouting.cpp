// Handlers of the CC lines, their legacy codes, the card and front outputs and
// the custom signal events of the line-scan applets. A CC line belongs to the
// port's own camera; the outputs and events are board-wide: the last port
// that sets one decides it for both, and both report it.
#include "SignalRouting.h"

#include <utility>

#include "ErrorCodes.h"
#include "RecordDefaults.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::size_t kCcCount = 4;
constexpr std::int32_t kFirstCcSourceId = standardId("FG_CC1_SOURCE");      // .. CC4
constexpr std::int32_t kFirstCcPolarityId = standardId("FG_CC1_POLARITY");  // .. CC4
constexpr std::int32_t kFirstCcSelectId = standardId("FG_CCSEL0");          // .. 3
static_assert(standardId("FG_CC4_SOURCE") == kFirstCcSourceId + 3);
static_assert(standardId("FG_CC4_POLARITY") == kFirstCcPolarityId + 3);
static_assert(standardId("FG_CCSEL3") == kFirstCcSelectId + 3);

// Each selector's pair of design parameters: its select code, then its
// invert flag. The port's camera's CC lines first, then the board-wide
// selectors this file serves, in the shared block's order.
// clang-format off
constexpr DesignKey kKeys[] = {
    triggerKey("Trigger_OutputMapping_CamTrigger#_CC1_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_CamTrigger#_CC1_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_CamTrigger#_CC2_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_CamTrigger#_CC2_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_CamTrigger#_CC3_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_CamTrigger#_CC3_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_CamTrigger#_CC4_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_CamTrigger#_CC4_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert"),
    triggerKey("Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select"),
    triggerKey("Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert"),
    triggerKey("Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select"),
    triggerKey("Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert"),
    triggerKey("Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select"),
    triggerKey("Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"),
};
// clang-format on
constexpr std::size_t kFirstOutputKey = 2 * kCcCount;

// A board-wide selector of this file: its place in the shared block and its parameters.
struct OutputSelector {
    std::size_t selector;
    std::int32_t sourceId;
    std::int32_t polarityId;
};
// clang-format off
constexpr std::array<OutputSelector, 12> kOutputs{{
    {0, standardId("FG_TRIGGEROUT_GPO_0_SOURCE"), standardId("FG_TRIGGEROUT_GPO_0_POLARITY")},
    {1, standardId("FG_TRIGGEROUT_GPO_1_SOURCE"), standardId("FG_TRIGGEROUT_GPO_1_POLARITY")},
    {2, standardId("FG_TRIGGEROUT_GPO_2_SOURCE"), standardId("FG_TRIGGEROUT_GPO_2_POLARITY")},
    {3, standardId("FG_TRIGGEROUT_GPO_3_SOURCE"), standardId("FG_TRIGGEROUT_GPO_3_POLARITY")},
    {4, standardId("FG_TRIGGEROUT_GPO_4_SOURCE"), standardId("FG_TRIGGEROUT_GPO_4_POLARITY")},
    {5, standardId("FG_TRIGGEROUT_GPO_5_SOURCE"), standardId("FG_TRIGGEROUT_GPO_5_POLARITY")},
    {6, standardId("FG_TRIGGEROUT_GPO_6_SOURCE"), standardId("FG_TRIGGEROUT_GPO_6_POLARITY")},
    {7, standardId("FG_TRIGGEROUT_GPO_7_SOURCE"), standardId("FG_TRIGGEROUT_GPO_7_POLARITY")},
    {kFirstFrontGpoSignal, standardId("FG_TRIGGEROUT_FRONT_GPO_0_SOURCE"), standardId("FG_TRIGGEROUT_FRONT_GPO_0_POLARITY")},
    {kFirstFrontGpoSignal + 1, standardId("FG_TRIGGEROUT_FRONT_GPO_1_SOURCE"), standardId("FG_TRIGGEROUT_FRONT_GPO_1_POLARITY")},
    {kFirstEventSignal, standardId("FG_CUSTOM_SIGNAL_EVENT_0_SOURCE"), standardId("FG_CUSTOM_SIGNAL_EVENT_0_POLARITY")},
    {kFirstEventSignal + 1, standardId("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE"), standardId("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY")},
}};
// clang-format on
static_assert(std::size(kKeys) == kFirstOutputKey + 2 * kOutputs.size());

SignalRoutingValues& values(PortContext& port) {
    return port.values().signalRouting;
}

std::int32_t& halfOf(SignalPair& pair, SignalHalf half) {
    return half == SignalHalf::Source ? pair.source : pair.polarity;
}

// The pair's select code, then its invert flag, through the applet's
// translation table.
void writeSelector(PortContext& port, const DesignKey& select, const DesignKey& invert,
                   const SignalPair& pair) {
    const SignalSelectTable* table = port.tables().signalSelects;
    if (table == nullptr) throw px5::error::kSdkUnavailable;
    const SignalSelect code = selectSignal(*table, pair.source, pair.polarity);
    port.writeValue(select, static_cast<std::uint32_t>(code.select), PX5_TYPE_UINT);
    port.writeValue(invert, static_cast<std::uint32_t>(code.invert), PX5_TYPE_UINT);
}

// CC line N of the port's camera: either half writes the whole pair.
template <std::size_t N, SignalHalf Half>
void setCc(PortContext& port, std::int32_t value, bool throwOnError) {
    constexpr std::int32_t id =
        (Half == SignalHalf::Source ? kFirstCcSourceId : kFirstCcPolarityId) +
        static_cast<std::int32_t>(N);
    SignalPair& cc = values(port).cc[N];
    applySetting(
        throwOnError, [&] { checkEnumeration(port, id, value); }, halfOf(cc, Half), value,
        [&] { writeSelector(port, kKeys[2 * N], kKeys[2 * N + 1], cc); });
}
template <std::size_t N, SignalHalf Half>
void getCc(PortContext& port, std::int32_t& value) {
    value = halfOf(values(port).cc[N], Half);
}

// The legacy code of CC line N: decoded on the port's camera, then set as
// source and polarity (four design writes: the pair with the old polarity,
// then with the new one). FG_OTHER is taken and changes nothing. Only the
// code is restored when the CC setters fail.
template <std::size_t N>
void setCcSelect(PortContext& port, std::int32_t value, bool throwOnError) {
    constexpr std::int32_t id = kFirstCcSelectId + static_cast<std::int32_t>(N);
    applySetting(
        throwOnError, [&] { checkEnumeration(port, id, value); }, values(port).ccSelect[N], value,
        [&] {
            const std::optional<SignalPair> mapping = decodeCcSelect(value, port.triggerCamera());
            if (!mapping) return;
            setCc<N, SignalHalf::Source>(port, mapping->source, true);
            setCc<N, SignalHalf::Polarity>(port, mapping->polarity, true);
        });
}
// The legacy code of the CC line's current pair, or FG_OTHER.
template <std::size_t N>
void getCcSelect(PortContext& port, std::int32_t& value) {
    value = encodeCcSelect(values(port).cc[N], port.triggerCamera());
}

void initPort(PortContext& port) {
    SignalRoutingValues& cached = values(port);
    for (std::size_t n = 0; n < kCcCount; ++n) {
        const auto offset = static_cast<std::int32_t>(n);
        initialFromRecord(port, kFirstCcSourceId + offset, cached.cc[n].source);
        initialFromRecord(port, kFirstCcPolarityId + offset, cached.cc[n].polarity);
        initialFromRecord(port, kFirstCcSelectId + offset, cached.ccSelect[n]);
        // The same records serve every port: a camera signal names the port's own camera.
        cached.cc[n].source = onCamera(cached.cc[n].source, port.triggerCamera());
    }
    for (const OutputSelector& output : kOutputs) {
        initialFromRecord(port, output.sourceId, cached.boardSignals[output.selector].source);
        initialFromRecord(port, output.polarityId, cached.boardSignals[output.selector].polarity);
    }
    // The board-wide block starts with the port's pairs (the same on every port).
    port.board().signals.assign(cached.boardSignals);
}

template <std::size_t N>
consteval std::array<HandlerRow, 3> ccRows() {
    return {
        handler<setCc<N, SignalHalf::Source>, getCc<N, SignalHalf::Source>>(
            kFirstCcSourceId + static_cast<std::int32_t>(N)),
        handler<setCc<N, SignalHalf::Polarity>, getCc<N, SignalHalf::Polarity>>(
            kFirstCcPolarityId + static_cast<std::int32_t>(N)),
        handler<setCcSelect<N>, getCcSelect<N>>(kFirstCcSelectId + static_cast<std::int32_t>(N))};
}
template <std::size_t K>
consteval std::array<HandlerRow, 2> outputRows() {
    constexpr OutputSelector output = kOutputs[K];
    return boardSignalRows<output.selector, output.sourceId, output.polarityId,
                           kKeys[kFirstOutputKey + 2 * K], kKeys[kFirstOutputKey + 2 * K + 1]>();
}
template <std::size_t... N, std::size_t... K>
consteval auto allRows(std::index_sequence<N...>, std::index_sequence<K...>) {
    std::array<HandlerRow, 3 * sizeof...(N) + 2 * sizeof...(K)> rows{};
    std::size_t next = 0;
    for (const auto& group : {ccRows<N>()...}) {
        for (const HandlerRow& row : group)
            rows[next++] = row;
    }
    for (const auto& group : {outputRows<K>()...}) {
        for (const HandlerRow& row : group)
            rows[next++] = row;
    }
    return rows;
}
constexpr auto kRows =
    allRows(std::make_index_sequence<kCcCount>{}, std::make_index_sequence<kOutputs.size()>{});

}  // namespace

void setBoardSignal(PortContext& port, std::size_t selector, SignalHalf half, std::int32_t sdkId,
                    const DesignKey& select, const DesignKey& invert, std::int32_t value,
                    bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, sdkId, value); },
        halfOf(values(port).boardSignals.at(selector), half), value,
        [&] {
            port.board().signals.update(
                selector, [&](SignalPair& pair) { halfOf(pair, half) = value; },
                [&](const SignalPair& pair) { writeSelector(port, select, invert, pair); });
        });
}

SignalPair boardSignal(PortContext& port, std::size_t selector) {
    return port.board().signals.get(selector);
}

void setGpoSource(PortContext& port, std::size_t gpo, std::int32_t source, bool throwOnError) {
    const OutputSelector& output = kOutputs.at(gpo);
    setBoardSignal(port, output.selector, SignalHalf::Source, output.sourceId,
                   kKeys[kFirstOutputKey + 2 * gpo], kKeys[kFirstOutputKey + 2 * gpo + 1], source,
                   throwOnError);
}

constexpr Feature kSignalRoutingFeature{"SignalRouting", kRows, kKeys, initPort};

}  // namespace px5::applet
