// Handlers of the trigger outputs and signal routing: the board-wide output
// selections (GPO 0..7, front GPO 0 and 1), each port's four camera-control
// lines (CC signal mapping), and each port's output statistics and output
// event select. The port's cached values live in OutputValues; the board-wide
// selections in BoardOutputSelections (BoardOutputSelections.h), one block for
// both ports.
#pragma once

#include <array>
#include <cstdint>

#include "port/Handler.h"
#include "values/OutputValues.h"

namespace px5::applet {

extern const Feature kSignalOutputsFeature;

}  // namespace px5::applet
