// Handlers of trigger outputs and signal routing: CC signal mapping, GPO and front GPO selections,
// output statistics and events. The port's cached values of these parameters live in OutputValues;
// the handler rows and design keys in SignalOutputs.cpp.
#pragma once

#include "Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct OutputValues {};

extern const Feature kSignalOutputsFeature;

}  // namespace px5::applet
