// The image selector of a port passes one image of every sequence of `period`
// images, the one at `position` (from 0). Period 1 to 256, position 0 to 255,
// and the position always below the period.
#pragma once

#include <cstdint>

namespace px5::image_path {

inline constexpr uint32_t kImageSelectMaxPeriod = 256;

constexpr bool imageSelectPeriodInRange(uint32_t period) {
    return period - 1u < kImageSelectMaxPeriod;  // 0 wraps to the largest value
}
constexpr bool imageSelectPositionInRange(uint32_t position) {
    return position < kImageSelectMaxPeriod;
}
// The pair the design can take.
constexpr bool imageSelectFits(uint32_t period, uint32_t position) {
    return imageSelectPeriodInRange(period) && imageSelectPositionInRange(position) &&
           position < period;
}

}  // namespace px5::image_path
