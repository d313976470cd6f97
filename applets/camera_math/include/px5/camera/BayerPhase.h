// The colour of the first delivered pixel of a Bayer image: the camera's mosaic
// order, moved by the vantage point's mirrors and by the parity of the region's
// distance from the corner the camera reads from.
//
// Orders: 0 green-blue, 1 blue-green, 2 red-green, 3 green-red. Bit 0 says which
// colour of a line comes first, bit 1 which kind of line; XOR 1 moves the pattern
// by one pixel, XOR 2 by one line.
#pragma once

#include <cstdint>

#include "px5/camera/SensorRegion.h"

namespace px5::camera {

// A vantage point outside 0..3 counts as top left; an order outside 0..3 keeps its
// upper bits.
constexpr std::int32_t bayerStartPhase(std::int32_t order, std::uint32_t vantagePoint,
                                       const SensorRegion& r) {
    const bool mx = mirrorsX(vantagePoint);
    const bool my = mirrorsY(vantagePoint);
    // Only the parity matters, so wrapping differences are harmless.
    const std::uint32_t px = (mx ? r.sensorWidth - r.width - r.xOffset : r.xOffset) & 1u;
    const std::uint32_t py = (my ? r.sensorHeight - r.height - r.yOffset : r.yOffset) & 1u;
    std::int32_t phase = order;
    if (my) phase ^= 2;
    if (mx) phase ^= 1;
    return phase ^ static_cast<std::int32_t>(px) ^ static_cast<std::int32_t>(2 * py);
}

}  // namespace px5::camera
