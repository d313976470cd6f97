// Checks the region setters of every geometry share: a value within its
// catalogue row and then within a bound that depends on the other region
// values, and the multiple that widths and x offsets keep.
#pragma once

#include <cstdint>

#include "ErrorCodes.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {

// The multiple FG_WIDTH and FG_XOFFSET must keep: the step of the width's
// description row (1: no rule).
inline std::uint32_t widthStep(const PortContext& port) {
    const ParameterInfoNode* node = port.node(standardId("FG_WIDTH"));
    return node != nullptr && node->u.integer.inc > 1
               ? static_cast<std::uint32_t>(node->u.integer.inc)
               : 1;
}

// The multiple rule of FG_WIDTH and FG_XOFFSET (the row's step): -7080.
inline void checkWidthStep(const PortContext& port, std::int32_t value) {
    const std::uint32_t step = widthStep(port);
    if (step > 1 && static_cast<std::uint32_t>(value) % step != 0) {
        throw px5::error::kNotMultipleOfFour;
    }
}

// `value` within the row's range (unsigned, so negative values fail), then at
// most the bound, which is computed only once the range holds: -6000.
template <typename Bound>
void checkRangeThenBound(const PortContext& port, std::int32_t id, std::int32_t value,
                         Bound&& bound) {
    const auto word = static_cast<std::uint32_t>(value);
    checkIntegerRange(port, id, word, Signedness::Unsigned);
    checkIntegerBounds(std::int64_t{word}, 0, static_cast<std::int64_t>(bound()));
}

}  // namespace px5::applet
