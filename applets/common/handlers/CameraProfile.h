// What the camera-side handlers of one applet do differently (constant data of
// the applet's table set), and the start values they take from the parameter
// records.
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

// The start value of a parameter from its record; `fallback` (the construction
// value) when the applet has no such parameter or its record states none.
std::int32_t recordInteger(const PortContext& port, std::int32_t sdkId, std::int32_t fallback);
double recordReal(const PortContext& port, std::int32_t sdkId, double fallback);

// A constant of the applet, as a getter answers it: the value its parameter
// record states (-2031 when the record states none).
std::int32_t recordConstant(const PortContext& port, std::int32_t sdkId);
template <std::int32_t Id>
void getRecordConstant(PortContext& port, std::int32_t& value) {
    value = recordConstant(port, Id);
}

}  // namespace px5::applet
