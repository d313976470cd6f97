// Identity of the dual base area applets: what the members share of the
// wrapper's identity texts and of what the Info export answers without an
// instance. Each member's row and icon are in its table file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "TableRows.h"

namespace px5::dual_area {

using DualAreaIdentity = px5::applet::AppletIdentityRow;

namespace detail {

inline constexpr std::string_view kVendor = "Orvane GmbH";
inline constexpr std::string_view kWrapperVersion = "0.3";
inline constexpr std::string_view kCategory = "Kestrum:Area";
inline constexpr std::string_view kInfoVersion = "2.1.0.0";

// One member's identity row: what every member shares (vendor, wrapper version,
// category, Info version, two camera processes) written once here; the HAP file
// must carry the applet's name.
consteval DualAreaIdentity dualAreaIdentity(std::string_view name, std::string_view hapFileName,
                                            std::string_view description, std::string_view tags,
                                            std::string_view guid1, std::string_view guid2,
                                            std::size_t iconSize, std::int32_t perPortValue,
                                            std::int32_t type0x350Answer) {
    if (hapFileName.size() != name.size() + 4 || !hapFileName.starts_with(name) ||
        !hapFileName.ends_with(".hap")) {
        px5::applet::table::tableError("the HAP file is not named after the applet");
    }
    return {name,        hapFileName,  kVendor,        kWrapperVersion, 0,     2,
            description, kCategory,    tags,           kInfoVersion,    guid1, guid2,
            iconSize,    perPortValue, type0x350Answer};
}

}  // namespace detail

// Info types whose answer is a constant of the family and that write nothing
// (0x900, which also writes 0 to the value, and 0x350, the applet's own, are answered
// by the Info switch).
using px5::applet::InfoConstant;
inline constexpr std::array<InfoConstant, 14> kInfoConstants{{
    {0x410, 0},
    {0x415, 1},
    {0x700, 2},
    {0x750, 2},
    {0x760, 2},
    {0x800, 0x20001},
    {0x870, 0},
    {0x880, 30097},  // the magic number handed to the HAP runtime with a HAP file
    {0x890, 0},
    {0xA00, 0},
    {0xB00, 1},
    {0xC00, 0},
    {0xD00, 0},
    {0x1200, 2},  // camera processes
}};

namespace detail {
// The library's version with build stamp (version, date YYYYMMDD and time
// HHMMSS joined by points, NUL-terminated), defined in DualAreaIdentity.cpp.
inline constexpr std::size_t kStampSize = kInfoVersion.size() + 1 + 8 + 1 + 6;
extern const std::array<char, kStampSize + 1> kBuildStamp;
}  // namespace detail

}  // namespace px5::dual_area
