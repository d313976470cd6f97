// The cached values of the trigger outputs and signal routing of one port
// (handlers/SignalOutputs.h), and the start values of the board-wide output selections.
#pragma once

#include <array>
#include <cstdint>

#include "BoardOutputSelections.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct OutputValues {
    // FG_TRIGGERCC_SELECT0..3: the code as the caller gave it.
    std::array<std::int32_t, 4> ccSelect{6, 5, 5, 5};
    // The board-wide selections as last given through this port (port-relative
    // codes unconverted), kept to restore them after a failed write; the
    // getters answer the board-wide block.
    std::array<std::int32_t, BoardOutputSelections::kCount> outputSelect{60, 61, 5, 5,  6,
                                                                         7,  5,  5, 60, 64};
    std::int32_t statisticsSource = 0;
    std::int32_t statisticsPulseCountClear = 1;
    std::int32_t outputEventSelect = 0;
};

// The board-wide selections' start values: inverted pulse-form generators 0
// and 1 of the first camera on GPO 0 and 1, NOT_PULSEGEN0/1 on GPO 4 and 5,
// Vcc elsewhere, and the inverted generator 0 of each camera at the front.
inline constexpr BoardOutputSelections::Values kBoardOutputStartValues{60, 61, 5, 5,  6,
                                                                       7,  5,  5, 60, 64};

}  // namespace px5::applet
