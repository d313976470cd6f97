// Identity of the dual base area applets: what the members share of the
// wrapper's identity texts and of what the Info export answers without an
// instance. Each member's row and icon are in its table file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "rows/TableRows.h"
#include "tables/CameraLayouts.h"

namespace px5::dual_area {

using DualAreaIdentity = px5::applet::AppletIdentityRow;

namespace detail {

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
    return px5::applet::appletIdentity(name, hapFileName, 2, kCategory, kInfoVersion, description,
                                       tags, guid1, guid2, iconSize, perPortValue, type0x350Answer);
}

}  // namespace detail

namespace detail {
// The library's version with build stamp (version, date YYYYMMDD and time
// HHMMSS joined by points, NUL-terminated), defined in DualAreaIdentity.cpp.
inline constexpr std::size_t kStampSize = kInfoVersion.size() + 1 + 8 + 1 + 6;
extern const std::array<char, kStampSize + 1> kBuildStamp;
}  // namespace detail

}  // namespace px5::dual_area
