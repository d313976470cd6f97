// The cached values of the line-scan applets' signal routing (handlers/SignalRouting.h):
// one port's CC lines and legacy codes, and the board-wide (source, polarity)
// pairs of the shared trigger block's selectors with their start values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "BoardOutputSelections.h"

namespace px5::applet {

// A signal identifier with its polarity (FG_LOW 0, FG_HIGH 1).
struct SignalPair {
    std::int32_t source = 0;
    std::int32_t polarity = 1;
    bool operator==(const SignalPair&) const = default;
};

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

}  // namespace px5::applet
