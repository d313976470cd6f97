// Handlers of the camera simulator: source, size, gaps, pattern, speed and trigger mode.
// The port's cached values of these parameters live in SimulatorValues; the
// handler rows and design keys in CameraSimulator.cpp.
#pragma once

#include "Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct SimulatorValues {};

extern const Feature kCameraSimulatorFeature;

}  // namespace px5::applet
