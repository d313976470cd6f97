/*
 * Sizes a frame buffer from a memory's address width, data width and bank count, and uses that
 * capacity to bound the sensor's width and height. The capacity limits the sensor only for vantage
 * points where mirrorsY holds; for the others the profile's line limits apply unchanged.
 */
#include "px5/camera/RegionBounds.h"

#include <algorithm>
#include <limits>

namespace px5::camera {

// Capacity is 2^(addressWidth-1) * dataWidth * dramBanks / bitsPerPixel / (otherDimension +
// dataWidth - 1). For example, address width 28, data width 512, 2 banks, 8 bits per pixel and
// other dimension 1025 give 17179869184 / 1536 = 11184810. Zero widths, zero banks or a 64-bit
// overflow give 0, and results above 32 bits clamp to UINT32_MAX.
std::uint32_t bufferCapacity(const RegionProfile& p, std::uint32_t addressWidth,
                             std::uint32_t dataWidth, std::uint32_t otherDimension,
                             std::uint32_t bitsPerPixel) {
    if (addressWidth == 0 || addressWidth >= 64 || bitsPerPixel == 0 || dataWidth == 0) return 0;
    const std::uint64_t divisor = std::uint64_t{otherDimension} + dataWidth - 1;
    if (divisor == 0) return 0;
    // Half the address space times the data width times the banks; a memory too large
    // for 64 bits cannot be sized.
    constexpr auto kMax64 = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t halfSpace = std::uint64_t{1} << (addressWidth - 1);
    if (halfSpace > kMax64 / dataWidth) return 0;
    const std::uint64_t perBank = halfSpace * dataWidth;
    if (p.dramBanks != 0 && perBank > kMax64 / p.dramBanks) return 0;
    const std::uint64_t capacity = perBank * p.dramBanks / bitsPerPixel / divisor;
    constexpr auto kMax32 = std::numeric_limits<std::uint32_t>::max();
    return capacity > kMax32 ? kMax32 : static_cast<std::uint32_t>(capacity);
}

std::uint32_t sensorWidthBound(const RegionProfile& p, std::uint32_t vantagePoint,
                               std::uint32_t capacity) {
    const std::uint32_t granule = std::max<std::uint32_t>(p.capacityGranule, 1);
    // A granule of 0 counts as 1. Capacity 1000 with granule 16 rounds down to 992.
    const std::uint32_t rounded = capacity - capacity % granule;
    return mirrorsY(vantagePoint) && rounded < p.lineLimit ? rounded : p.lineLimit;
}

std::uint32_t sensorHeightBound(const RegionProfile& p, std::uint32_t vantagePoint,
                                std::uint32_t capacity) {
    return mirrorsY(vantagePoint) ? std::min(capacity, p.lineCountLimit) : p.lineCountLimit;
}

}  // namespace px5::camera
