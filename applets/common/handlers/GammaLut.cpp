#include "GammaLut.h"

#include <cmath>

namespace px5::image_path {

void buildGammaLut(std::span<uint32_t> values, uint32_t inBits, uint32_t outBits, double gain,
                   double gamma, double offset, int32_t invert, InfinitePower infinitePower) {
    if (inBits == 0 || inBits > 24 || outBits == 0 || outBits > 31) return;
    const uint32_t count = 1u << inBits;
    const uint32_t max = (1u << outBits) - 1u;
    const double maxValue = max;
    const double exponent = 1.0 / gamma;  // gamma 0: an infinite exponent
    const size_t filled = values.size() < count ? values.size() : count;
    for (size_t i = 0; i < filled; ++i) {
        const double base = (static_cast<double>(i) / (count - 1) + offset) * gain;
        uint32_t raw = 0;
        if (!(base < 0.0)) {
            const double power = std::pow(base, exponent);
            const double x = power * maxValue + 0.5;
            if (std::isnan(power) || std::isnan(x) ||
                (std::isinf(power) && infinitePower == InfinitePower::Zero)) {
                values[i] = 0;
                continue;
            }
            raw = x >= maxValue ? max : static_cast<uint32_t>(x);
        }
        values[i] = invert == 1 ? max - raw : raw;
    }
}

}  // namespace px5::image_path
