/*
 * Builds the two applets' icon byte arrays at compile time with makeIcon. Each icon comes from its
 * identity row's icon size and fixed name, plus a stripe pixel function, and together they define
 * the header's extern arrays.
 */
#include "DualLineIdentity.h"

#include <cstdint>

#include "info/AppletIcon.h"

namespace px5::dual_line::detail {
namespace {

using px5::applet::Rgb;

// Line-scan pictures: horizontal stripes, gray for Morvek, colour for Quenlo.
constexpr Rgb grayLines(std::uint32_t, std::uint32_t y) {
    // Bands three rows high alternate and x is ignored: y 0 to 2 give 200, 3 to 5 give 60.
    const unsigned v = (y / 3) % 2 == 0 ? 200U : 60U;
    return {v, v, v};
}
constexpr Rgb colourLines(std::uint32_t, std::uint32_t y) {
    // y 0 to 2 are red, 3 to 5 green, 6 to 8 blue, and the cycle repeats from 9.
    switch ((y / 3) % 3) {
        case 0:
            return {210, 40, 40};
        case 1:
            return {40, 190, 60};
        default:
            return {40, 60, 210};
    }
}

}  // namespace

constexpr std::array<unsigned char, kMorvekIdentity.iconSize> kMorvekIcon =
    px5::applet::makeIcon<kMorvekIdentity.iconSize>(kMorvekIdentity.fixedName, grayLines);
constexpr std::array<unsigned char, kQuenloIdentity.iconSize> kQuenloIcon =
    px5::applet::makeIcon<kQuenloIdentity.iconSize>(kQuenloIdentity.fixedName, colourLines);

}  // namespace px5::dual_line::detail
