// Handlers of the area trigger: mode and state, trigger input and statistics, queue and software
// trigger, pulse-form generators, sequencer and monitoring. The port's cached values of these
// parameters live in AreaTriggerValues; the handler rows and design keys in AreaTrigger.cpp.
#pragma once

#include "Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct AreaTriggerValues {};

extern const Feature kAreaTriggerFeature;

}  // namespace px5::applet
