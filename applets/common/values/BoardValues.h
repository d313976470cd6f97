// The cached values an instance keeps once for all its ports: one block per
// feature that has board-wide parameters, each defined in its feature's
// header. Add a member here only for such a feature.
#pragma once

#include "handlers/SignalOutputs.h"
#include "handlers/SignalRouting.h"

namespace px5::applet {

struct BoardValues {
    BoardOutputSelections outputs{kBoardOutputStartValues};
    BoardSignalSelections signals{kBoardSignalStartValues};
};

}  // namespace px5::applet
