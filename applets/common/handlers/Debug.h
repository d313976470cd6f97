// Handlers of the debug features: input injection, output monitor, debug sources.
// The port's cached values of these parameters live in DebugValues; the
// handler rows and design keys in Debug.cpp.
#pragma once

#include "Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct DebugValues {};

extern const Feature kDebugFeature;

}  // namespace px5::applet
