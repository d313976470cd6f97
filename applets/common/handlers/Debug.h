// Handlers of the debug features: the port's debug modules (selected by
// FG_DEBUGSOURCE), their input and output switches, debug file, image insert,
// pixel injection, readiness and output monitor, and the saving of the SDK
// library's own configuration. The port's cached values live in DebugValues;
// the handler rows in Debug.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "port/Handler.h"
#include "values/DebugValues.h"

namespace px5::applet {

// The debug features; FG_DEBUGFILE reads the file name back from the
// selected module in the design.
extern const Feature kDebugFeature;
// The same with FG_DEBUGFILE answered from the port's cache (the single-camera
// applets, area and line scan).
extern const Feature kDebugCachedFileFeature;

}  // namespace px5::applet
