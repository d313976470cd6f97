// The trigger input sources of the SDK (TRGINSRC_GPI_0..7 = 0..7,
// TRGINSRC_FRONT_GPI_0..3 = 16..19) as the design's input multiplexers number
// them: the card inputs 0..7, the front inputs 8..11.
#pragma once

#include <cstdint>

namespace px5::applet {

constexpr std::uint32_t inputSelectOf(std::int32_t source) {
    return static_cast<std::uint32_t>(source < 16 ? source : source - 8);
}

}  // namespace px5::applet
