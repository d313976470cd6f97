// Handlers of the camera simulator: source, size, gaps, pattern, speed and trigger mode: rows and
// design keys (none yet).
#include "CameraSimulator.h"

namespace px5::applet {

constexpr Feature kCameraSimulatorFeature{"CameraSimulator", {}, {}};

}  // namespace px5::applet
