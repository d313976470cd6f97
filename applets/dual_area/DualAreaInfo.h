// What the Info export of a dual base area applet answers: the applet's texts,
// versions, identifiers, icon and embedded HAP image, the family's constants,
// the per-port checks, the handles of the instance started last and the values
// of enumeration entries by symbolic name. Needs no instance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "DualAreaVariant.h"

namespace px5::dual_area {

// The answer to Info(type, index, argument, value, text) of `variant`, whose
// library carries `hapImage`. Writes only through pointers that are given;
// for type 0x1100 `value` holds the address of a NUL-terminated symbolic name.
int32_t answerInfo(DualAreaVariant variant, std::span<const std::byte> hapImage, int32_t type,
                   uint32_t index, int32_t argument, int32_t* value, const char** text) noexcept;

}  // namespace px5::dual_area
