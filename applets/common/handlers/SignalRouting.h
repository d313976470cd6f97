// Handlers of the signal routing of the line-scan applets: each port's four
// CC lines (its own camera's camera-control lines) with their legacy codes,
// and the board-wide selectors of the shared trigger block: GPO 0..7, front
// GPO 0 and 1, the two custom signal events (SignalRouting.cpp) and the two
// signal analyzers (SignalAnalyzers.cpp, with the digital I/O). Every
// selector takes a (source, polarity) pair, written as the design's select
// code and invert flag (SignalTranslation.h). The port's cached values live
// in SignalRoutingValues; the board-wide pairs in BoardSignalSelections, one
// block for all ports.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "SignalTranslation.h"
#include "port/Handler.h"
#include "values/SignalRoutingValues.h"

namespace px5::applet {

class PortContext;

extern const Feature kSignalRoutingFeature;
extern const Feature kSignalAnalyzersFeature;

// ---- Board-wide selectors, for the features that own some of them

enum class SignalHalf : std::uint8_t { Source, Polarity };

// Sets one half of board-wide selector `selector` through `port`: `value`
// must be in parameter `sdkId`'s value list (-6000); the port's own copy is
// kept and replaced; then, under the shared block's lock, the other half is
// taken from the block, the pair's select code and invert flag are written
// to `select` and `invert`, and only when both writes succeeded does the
// block take the pair. A failed write restores the port's copy and leaves the
// block as it was (a select code already written stays in the design).
void setBoardSignal(PortContext& port, std::size_t selector, SignalHalf half, std::int32_t sdkId,
                    const DesignKey& select, const DesignKey& invert, std::int32_t value,
                    bool throwOnError);

// A board-wide selector's pair, the same through every port.
SignalPair boardSignal(PortContext& port, std::size_t selector);

// The handler rows of board-wide selector `Selector`: its source parameter
// `SourceId` and polarity parameter `PolarityId`, both programming the design
// parameters `Select` and `Invert`.
template <std::size_t Selector, SignalHalf Half, std::int32_t Id, const DesignKey& Select,
          const DesignKey& Invert>
void setBoardSignalHalf(PortContext& port, std::int32_t value, bool throwOnError) {
    setBoardSignal(port, Selector, Half, Id, Select, Invert, value, throwOnError);
}
template <std::size_t Selector, SignalHalf Half>
void getBoardSignalHalf(PortContext& port, std::int32_t& value) {
    const SignalPair pair = boardSignal(port, Selector);
    value = Half == SignalHalf::Source ? pair.source : pair.polarity;
}
template <std::size_t Selector, std::int32_t SourceId, std::int32_t PolarityId,
          const DesignKey& Select, const DesignKey& Invert>
consteval std::array<HandlerRow, 2> boardSignalRows() {
    return {handler<setBoardSignalHalf<Selector, SignalHalf::Source, SourceId, Select, Invert>,
                    getBoardSignalHalf<Selector, SignalHalf::Source>>(SourceId),
            handler<setBoardSignalHalf<Selector, SignalHalf::Polarity, PolarityId, Select, Invert>,
                    getBoardSignalHalf<Selector, SignalHalf::Polarity>>(PolarityId)};
}

// Sets the source of card output GPO `gpo` through `port` as its
// FG_TRIGGEROUT_GPO_<gpo>_SOURCE setter does (the legacy digital output
// drives GPO 3 and 7 this way).
void setGpoSource(PortContext& port, std::size_t gpo, std::int32_t source, bool throwOnError);

}  // namespace px5::applet
