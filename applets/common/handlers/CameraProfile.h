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

// What the line geometry makes of FG_HEIGHT and FG_YOFFSET.
enum class LineRegionRows : std::uint8_t {
    // A line camera: the lines of one image and the lines skipped before it,
    // each within its own row; the image-height window follows them.
    ImageLines,
    // An area camera on a line sorter (the full configuration): the memory
    // window's height and y offset, their sum within the height's row maximum.
    FrameWindow,
};

struct CameraProfile {
    std::uint32_t dramBanks = 2;      // memory banks behind one port's frame buffer
    camera::SorterProfile sorter{};   // area sorter: sorter-width rounding, resort selects
    std::int32_t rightAlignCap = 12;  // right alignment moves the top bit to at most this
    // The descriptor updaters a camera-format change runs (each swallows its errors).
    std::span<const CameraFormatUpdater> cameraFormatUpdaters = kAreaCameraFormatUpdaters;
    // Line geometry: the sorter configuration (its geometry table, rounding,
    // arrays and resort selects).
    camera::LineSorterConfiguration lineSorter{};
    LineRegionRows lineRegionRows = LineRegionRows::ImageLines;
    // Area geometry: the multiple the frame buffer's sensor-width capacity is
    // rounded down to (0: the width's step).
    std::uint32_t capacityGranule = 0;
};

// The reference applet's profile: two banks, rounded sorter width, 16 selects,
// right alignment at 12 bits.
inline constexpr CameraProfile kBaseCameraProfile{};

// The applet's profile (AppletTables::camera), or the reference one.
const CameraProfile& cameraProfile(const PortContext& port);

}  // namespace px5::applet
