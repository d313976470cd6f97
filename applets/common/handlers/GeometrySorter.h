// Handlers of sensor size, region of interest, vantage point and the tap-geometry sorter.
// The port's cached values of these parameters live in GeometryValues; the
// handler rows and design keys in GeometrySorter.cpp.
#pragma once

#include <cstdint>

#include "CameraProfile.h"
#include "port/Handler.h"
#include "values/GeometryValues.h"

namespace px5::applet {

class PortContext;

// The construction values of the block from the applet's records (every
// geometry feature's start).
void initGeometryValues(PortContext& port);

// The descriptor updaters of the sensor-size maxima, updateSensorWidthMaximum
// and updateSensorHeightMaximum, are declared in CameraProfile.h (the area
// applets' camera-format updaters).

// Runs the port's complete tap-geometry programming from its cached values again
// (for features whose changes move the geometry's inputs).
void reprogramGeometry(PortContext& port);

extern const Feature kGeometryFeature;

}  // namespace px5::applet
