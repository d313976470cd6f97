// A port's sensor and the region of interest on it, and what a vantage point (the
// corner the camera reads its sensor from: 0 top left, 1 top right, 2 bottom left,
// 3 bottom right) mirrors.
#pragma once

#include <cstdint>

namespace px5::camera {

struct SensorRegion {
    std::uint32_t sensorWidth = 0;
    std::uint32_t sensorHeight = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t xOffset = 0;
    std::uint32_t yOffset = 0;
};

constexpr bool mirrorsX(std::uint32_t vantagePoint) {
    return vantagePoint == 1 || vantagePoint == 3;
}
constexpr bool mirrorsY(std::uint32_t vantagePoint) {
    return vantagePoint == 2 || vantagePoint == 3;
}

}  // namespace px5::camera
