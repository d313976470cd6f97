// Handlers of sensor size, region of interest, vantage point and the tap-geometry sorter.
// The port's cached values of these parameters live in GeometryValues; the
// handler rows and design keys in GeometrySorter.cpp.
#pragma once

#include <cstdint>

#include "port/Handler.h"
#include "px5/camera/SensorRegion.h"

namespace px5::applet {

class PortContext;

// Cached values of one port (fields named after the parameter they hold).
struct GeometryValues {
    std::int32_t tapGeometry = 0x01100110;  // FG_TAPGEOMETRY, FG_GEOMETRY_1X_1Y
    std::int32_t sensorWidth = 1024;        // FG_SENSORWIDTH
    std::int32_t sensorHeight = 1024;       // FG_SENSORHEIGHT
    std::int32_t vantagePoint = 0;          // FG_VANTAGEPOINT, top left
    std::int32_t width = 1024;              // FG_WIDTH
    std::int32_t height = 1024;             // FG_HEIGHT
    std::int32_t xOffset = 0;               // FG_XOFFSET
    std::int32_t yOffset = 0;               // FG_YOFFSET
};

// The construction values of the block from the applet's records (every
// geometry feature's start).
void initGeometryValues(PortContext& port);

// The cached sensor and region as the computations take them.
camera::SensorRegion sensorRegion(const GeometryValues& values);

// Descriptor updaters of the sensor-size maxima, which depend on the camera
// format's bits per pixel through the frame-buffer capacity.
void updateSensorWidthMaximum(PortContext& port);
void updateSensorHeightMaximum(PortContext& port);

// Runs the port's complete tap-geometry programming from its cached values again
// (for features whose changes move the geometry's inputs).
void reprogramGeometry(PortContext& port);

extern const Feature kGeometryFeature;

}  // namespace px5::applet
