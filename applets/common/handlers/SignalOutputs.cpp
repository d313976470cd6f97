// Handlers of trigger outputs and signal routing: CC signal mapping, GPO and front GPO selections,
// output statistics and events: rows and design keys (none yet).
#include "SignalOutputs.h"

namespace px5::applet {

constexpr Feature kSignalOutputsFeature{"SignalOutputs", {}, {}};

}  // namespace px5::applet
