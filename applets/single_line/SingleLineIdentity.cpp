#include "SingleLineIdentity.h"

#include <cstdint>

#include "info/AppletIcon.h"

namespace px5::single_line::detail {
namespace {

using px5::applet::Rgb;

// One line across the picture: a colour gradient or white, thin for the
// medium cameras and wide for the full ones.
template <bool Colour, std::uint32_t Width>
constexpr Rgb scanLine(std::uint32_t x, std::uint32_t y) {
    if (y < 12 - Width / 2 || y >= 12 + (Width + 1) / 2) return {24, 24, 32};
    if (!Colour) return {220, 220, 220};
    return {x * 10, 120, 250 - x * 10};
}

}  // namespace

constexpr std::array<unsigned char, kOstrelIdentity.iconSize> kOstrelIcon =
    px5::applet::makeIcon<kOstrelIdentity.iconSize>(kOstrelIdentity.fixedName, scanLine<true, 3>);
constexpr std::array<unsigned char, kPelmarIdentity.iconSize> kPelmarIcon =
    px5::applet::makeIcon<kPelmarIdentity.iconSize>(kPelmarIdentity.fixedName, scanLine<true, 6>);
constexpr std::array<unsigned char, kRilkanIdentity.iconSize> kRilkanIcon =
    px5::applet::makeIcon<kRilkanIdentity.iconSize>(kRilkanIdentity.fixedName, scanLine<false, 3>);
constexpr std::array<unsigned char, kHalvinIdentity.iconSize> kHalvinIcon =
    px5::applet::makeIcon<kHalvinIdentity.iconSize>(kHalvinIdentity.fixedName, scanLine<false, 6>);

}  // namespace px5::single_line::detail
