// What the camera-side handlers of one applet do differently (constant data of
// the applet's table set).
#pragma once

#include <cstdint>

#include "px5/camera/TapGeometry.h"

namespace px5::applet {

class PortContext;

struct CameraProfile {
    std::uint32_t dramBanks = 2;      // memory banks behind one port's frame buffer
    camera::SorterProfile sorter{};   // sorter-width rounding, resort selects
    std::int32_t rightAlignCap = 12;  // right alignment moves the top bit to at most this
};

// The reference applet's profile: two banks, rounded sorter width, 16 selects,
// right alignment at 12 bits.
inline constexpr CameraProfile kBaseCameraProfile{};

// The applet's profile (AppletTables::camera), or the reference one.
const CameraProfile& cameraProfile(const PortContext& port);

}  // namespace px5::applet
