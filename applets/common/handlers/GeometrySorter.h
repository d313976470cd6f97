// Handlers of sensor size, region of interest, vantage point and the tap-geometry sorter.
// The port's cached values of these parameters live in GeometryValues; the
// handler rows and design keys in GeometrySorter.cpp.
#pragma once

#include "Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct GeometryValues {};

extern const Feature kGeometryFeature;

}  // namespace px5::applet
