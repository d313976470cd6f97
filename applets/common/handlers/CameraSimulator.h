// Handlers of the camera simulator: image source, test pattern, pattern offset,
// roll, trigger mode, and the timing (size, gaps and speed, given as a pixel
// frequency, a line rate or a frame rate). The port's cached values of these
// parameters live in SimulatorValues; the handler rows and design keys in
// CameraSimulator.cpp, the timing computations in SimulatorTiming.h.
#pragma once

#include <cstdint>

#include "port/Handler.h"
#include "values/SimulatorValues.h"

namespace px5::applet {

extern const Feature kCameraSimulatorFeature;

}  // namespace px5::applet
