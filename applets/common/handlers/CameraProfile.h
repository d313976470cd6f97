// What the camera-side handlers of one applet do differently (constant data of
// the applet's table set).
#pragma once

#include <cstdint>
#include <span>

#include "px5/camera/LineTapGeometry.h"
#include "px5/camera/TapGeometry.h"

namespace px5::applet {

class PortContext;

using CameraFormatUpdater = void (*)(PortContext& port);

// Descriptor updaters of the sensor-size maxima (GeometrySorter.cpp), which
// depend on the camera format's bits per pixel through the frame-buffer
// capacity.
void updateSensorWidthMaximum(PortContext& port);
void updateSensorHeightMaximum(PortContext& port);

// The maxima a new camera format moves in the area geometry: the sensor size,
// which the frame buffer bounds by the bits per pixel.
inline constexpr CameraFormatUpdater kAreaCameraFormatUpdaters[] = {updateSensorWidthMaximum,
                                                                    updateSensorHeightMaximum};

struct CameraProfile {
    std::uint32_t dramBanks = 2;      // memory banks behind one port's frame buffer
    camera::SorterProfile sorter{};   // area sorter: sorter-width rounding, resort selects
    std::int32_t rightAlignCap = 12;  // right alignment moves the top bit to at most this
    // The descriptor updaters a camera-format change runs (each swallows its errors).
    std::span<const CameraFormatUpdater> cameraFormatUpdaters = kAreaCameraFormatUpdaters;
    // Line geometry: the sorter configuration (its geometry table, rounding,
    // arrays and resort selects).
    camera::LineSorterConfiguration lineSorter{};
};

// The reference applet's profile: two banks, rounded sorter width, 16 selects,
// right alignment at 12 bits.
inline constexpr CameraProfile kBaseCameraProfile{};

// The applet's profile (AppletTables::camera), or the reference one.
const CameraProfile& cameraProfile(const PortContext& port);

}  // namespace px5::applet
