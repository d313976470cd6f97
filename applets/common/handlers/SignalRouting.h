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

#include "BoardOutputSelections.h"
#include "SignalTranslation.h"
#include "port/Handler.h"

namespace px5::applet {

class PortContext;

// The board-wide selectors, in the order the shared block keeps them.
inline constexpr std::size_t kFirstGpoSignal = 0;        // GPO 0..7
inline constexpr std::size_t kFirstFrontGpoSignal = 8;   // front GPO 0, 1
inline constexpr std::size_t kFirstAnalyzerSignal = 10;  // signal analyzers 0, 1
inline constexpr std::size_t kFirstEventSignal = 12;     // custom signal events 0, 1
inline constexpr std::size_t kBoardSignalCount = 14;

using BoardSignalSelections = BoardSelections<SignalPair, kBoardSignalCount>;

// The board-wide pairs at construction: camera 0's flash, ExSync2 and ExSync
// on GPO 0..2, camera 1's on GPO 4..6, Vcc on GPO 3 and 7, camera 0's flash
// and ExSync2 at the front; the analyzers count camera 0's ExSync pulses and
// received lines; the events follow camera 0's ExSync and flash. All high
// active. A port's records, when they state start values, replace them.
// clang-format off
inline constexpr BoardSignalSelections::Values kBoardSignalStartValues{{
    {2002, 1}, {2001, 1}, {2000, 1}, {5, 1}, {2012, 1}, {2011, 1}, {2010, 1}, {5, 1},
    {2002, 1}, {2001, 1},
    {2000, 1}, {2100, 1},
    {2000, 1}, {2002, 1},
}};
// clang-format on

// Cached values of one port (fields named after the parameter they hold).
struct SignalRoutingValues {
    // FG_CC1_SOURCE/_POLARITY .. FG_CC4_*: CC 1 follows the port's own camera's
    // ExSync (camera 0's here, moved to the port's camera at start), CC 2..4 Vcc.
    std::array<SignalPair, 4> cc{{{2000, 1}, {5, 1}, {5, 1}, {5, 1}}};
    // FG_CCSEL0..3 as given; their getters encode the CC lines' pairs.
    std::array<std::int32_t, 4> ccSelect{0, 5, 5, 5};
    // The board-wide pairs as last given through this port, kept to restore
    // them after a failed set; the getters answer the board-wide block.
    BoardSignalSelections::Values boardSignals = kBoardSignalStartValues;
    std::int32_t signalAnalyzerClear = 1;  // FG_SIGNAL_ANALYZER_CLEAR, FG_APPLY
    std::int32_t digioOutput = 3;          // FG_DIGIO_OUTPUT, GPO 3 and 7 high
};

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
