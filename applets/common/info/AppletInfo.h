// What the Info export of an applet answers from its table set: the applet's
// texts, versions, identifiers, icon and embedded HAP image, its constants,
// the per-port checks, the handles of the instance started last and the
// values of enumeration entries by symbolic name. Needs no instance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tables/AppletTables.h"

namespace px5::applet {

// Info's answer for an unknown type.
inline constexpr std::int32_t kInfoUnknownType = -2130;

// The answer to Info(type, index, argument, value, text) of the applet whose
// library carries `hapImage`. Writes only through pointers that are given;
// for type 0x1100 `value` holds the address of a NUL-terminated symbolic name.
std::int32_t answerInfo(const AppletTables& tables, std::span<const std::byte> hapImage,
                        std::int32_t type, std::uint32_t index, std::int32_t argument,
                        std::int32_t* value, const char** text) noexcept;

// The value of the records named `symbol` (exact, case-sensitive), if any: a
// binary search over the table's sorted names, safe from any thread.
const SymbolValue* findSymbol(std::span<const SymbolValue> symbols, std::string_view symbol);

}  // namespace px5::applet
