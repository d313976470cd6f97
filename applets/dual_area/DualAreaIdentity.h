// Identity of the dual base area applets: the wrapper's identity texts, what the Info
// export answers without an instance, and the cached values each port starts with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "DualAreaVariant.h"
#include "TableRows.h"

namespace px5::dual_area {

using DualAreaIdentity = px5::applet::AppletIdentityRow;

namespace detail {

inline constexpr std::string_view kVendor = "Orvane GmbH";
inline constexpr std::string_view kWrapperVersion = "0.3";
inline constexpr std::string_view kCategory = "Kestrum:Area";
inline constexpr std::string_view kInfoVersion = "2.1.0.0";

// clang-format off
inline constexpr std::array<DualAreaIdentity, 3> kIdentities{{
    {appletName(DualAreaVariant::Tavrin), "Tavrin.hap", kVendor, kWrapperVersion, 0, 2,
     "Advanced Kestrum with 12Bit image processing, high quality extended Bayer (HQe) demosaicing, white balancing and lookup table for two Camera Link BASE configuration grayscale area scan cameras with Bayer CFA and high resolution sensor.",
     kCategory,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl",
     kInfoVersion, "3f6c2a91-7d4e-4b8a-9c1f-5e2d7a0b4c63", "b81e5d27-0c3a-4f69-8e2d-1a7c9b3f6e05",
     3205, 10, 0},
    {appletName(DualAreaVariant::Selvar), "Selvar.hap", kVendor, kWrapperVersion, 0, 2,
     "Advanced Kestrum with 16Bit image processing and lookup table for two Camera Link BASE configuration monochrome area scan cameras and high resolution sensor.",
     kCategory,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl",
     kInfoVersion, "5a9d3e72-1b6f-4c08-a4e3-7d2b8c1f9a46", "e27c4b19-8f3d-4a5e-b6c1-0d9a3f7e2b58",
     3096, 9, 0},
    {appletName(DualAreaVariant::Dravos), "Dravos.hap", kVendor, kWrapperVersion, 0, 2,
     "Advanced Kestrum with 8Bit image processing per component and lookup table for two Camera Link BASE configuration RGB area scan cameras and high resolution sensor.",
     kCategory,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl",
     kInfoVersion, "9c4f1e83-6a2d-4b7c-8e5f-3b1d0a9c7e24", "14b8e6d3-2c9f-4e1a-9d7b-6f3a5c8e0b91",
     3138, 8, 1},
}};
// clang-format on

// Each row belongs to its variant, and the HAP file is named after the applet.
consteval bool identitiesAgree() {
    for (std::size_t i = 0; i < kIdentities.size(); ++i) {
        const DualAreaIdentity& row = kIdentities[i];
        if (row.fixedName != appletName(kAllVariants[i])) return false;
        if (row.hapFileName.size() != row.fixedName.size() + 4 ||
            !row.hapFileName.starts_with(row.fixedName) || !row.hapFileName.ends_with(".hap"))
            return false;
    }
    return true;
}
static_assert(identitiesAgree());

}  // namespace detail

constexpr const DualAreaIdentity& identity(DualAreaVariant variant) {
    return detail::kIdentities[static_cast<std::size_t>(variant)];
}

// The applet's icon: a PNG image of identity(variant).iconSize bytes in constant data.
std::span<const unsigned char> appletIcon(DualAreaVariant variant) noexcept;

// Info 0x1070: the four-number version, the build date (YYYYMMDD) and the build time
// (HHMMSS) of this library, joined by points. NUL-terminated.
std::string_view infoVersionWithBuildStamp(DualAreaVariant variant) noexcept;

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
// The applets' icons and the library's version with build stamp (version,
// date YYYYMMDD and time HHMMSS joined by points, NUL-terminated), defined
// in DualAreaIdentity.cpp.
inline constexpr std::size_t kStampSize = kInfoVersion.size() + 1 + 8 + 1 + 6;
extern const std::array<unsigned char, kIdentities[0].iconSize> kTavrinIcon;
extern const std::array<unsigned char, kIdentities[1].iconSize> kSelvarIcon;
extern const std::array<unsigned char, kIdentities[2].iconSize> kDravosIcon;
extern const std::array<char, kStampSize + 1> kBuildStamp;
}  // namespace detail

}  // namespace px5::dual_area
