// Handlers of the area trigger: mode and state, trigger input and statistics, queue and software
// trigger, pulse-form generators, sequencer and monitoring: rows and design keys (none yet).
#include "AreaTrigger.h"

namespace px5::applet {

constexpr Feature kAreaTriggerFeature{"AreaTrigger", {}, {}};

}  // namespace px5::applet
