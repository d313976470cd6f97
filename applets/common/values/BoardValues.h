// The cached values an instance keeps once for all its ports: one block per
// feature that has board-wide parameters, each defined in its own header
// beside this one. Add a member here only for such a feature.
#pragma once

#include "BoardOutputSelections.h"
#include "OutputValues.h"
#include "SignalRoutingValues.h"

namespace px5::applet {

struct BoardValues {
    BoardOutputSelections outputs{kBoardOutputStartValues};
    BoardSignalSelections signals{kBoardSignalStartValues};
};

}  // namespace px5::applet
