// Bounds of a port's sensor size and region of interest.
//
// A region counted from the left or top edge is limited only by the longest line
// and the most lines the design takes; a region counted from the right or bottom
// edge must lie inside the sensor. With a bottom vantage point the port's memory
// keeps the whole sensor frame, so the sensor size is bounded by the buffer
// capacity too.
#pragma once

#include <cstdint>

#include "px5/camera/SensorRegion.h"

namespace px5::camera {

// What differs between applets in these bounds.
struct RegionProfile {
    std::uint32_t lineLimit = 16384;       // longest line counted from the left edge
    std::uint32_t lineCountLimit = 65535;  // most lines counted from the top edge
    std::uint32_t dramBanks = 2;           // memory banks of one port
    std::uint32_t capacityGranule = 4;     // the sensor-width capacity is rounded down to this
};

constexpr std::uint32_t xBound(const RegionProfile& p, std::uint32_t vantagePoint,
                               std::uint32_t sensorWidth) {
    return mirrorsX(vantagePoint) ? sensorWidth : p.lineLimit;
}
constexpr std::uint32_t yBound(const RegionProfile& p, std::uint32_t vantagePoint,
                               std::uint32_t sensorHeight) {
    return mirrorsY(vantagePoint) ? sensorHeight : p.lineCountLimit;
}

// offset + length within the bound, the sum taken without wrapping.
constexpr bool fitsWithin(std::uint32_t bound, std::uint32_t offset, std::uint32_t length) {
    return std::uint64_t{offset} + length <= bound;
}
constexpr bool regionFitsX(const RegionProfile& p, std::uint32_t vantagePoint,
                           std::uint32_t sensorWidth, std::uint32_t offset, std::uint32_t length) {
    return fitsWithin(xBound(p, vantagePoint, sensorWidth), offset, length);
}
constexpr bool regionFitsY(const RegionProfile& p, std::uint32_t vantagePoint,
                           std::uint32_t sensorHeight, std::uint32_t offset, std::uint32_t length) {
    return fitsWithin(yBound(p, vantagePoint, sensorHeight), offset, length);
}

// What is left of a bound once `used` is taken; 0 rather than a wrapped value when
// `used` already exceeds it.
constexpr std::uint32_t remainingBelow(std::uint32_t bound, std::uint32_t used) {
    return used < bound ? bound - used : 0;
}

// Pixels per line (given the number of lines) or lines per frame (given the line
// length) that a port's memory holds, from the memory's address width and data width
// in bits: (2^aw / 2) · dw · banks bits, divided by the bits per pixel and then by
// (other dimension + dw - 1), the divisor formed in 64 bits. 0 where it cannot be
// computed (an address or data width of 0, an address width of 64 or more, a memory
// size beyond 64 bits); a result beyond 32 bits is held at the 32-bit maximum.
std::uint32_t bufferCapacity(const RegionProfile& p, std::uint32_t addressWidth,
                             std::uint32_t dataWidth, std::uint32_t otherDimension,
                             std::uint32_t bitsPerPixel);

// Largest sensor width: the capacity (rounded down to the granule) when the camera
// reads from a bottom corner and the capacity is below the line limit, else the
// line limit.
std::uint32_t sensorWidthBound(const RegionProfile& p, std::uint32_t vantagePoint,
                               std::uint32_t capacity);

// Largest sensor height: the capacity (held at the line-count limit) when the camera
// reads from a bottom corner, else the line-count limit.
std::uint32_t sensorHeightBound(const RegionProfile& p, std::uint32_t vantagePoint,
                                std::uint32_t capacity);

}  // namespace px5::camera
