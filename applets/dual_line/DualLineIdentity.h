// Identity of the dual line-scan applets Morvek (gray) and Quenlo (RGB): the
// wrapper's identity texts, what the Info export answers without an instance,
// the icons and the design-metadata profile.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "rows/TableRows.h"
#include "tables/CameraLayouts.h"

namespace px5::dual_line::detail {

inline constexpr std::string_view kCategory = "Kestrum:Line";
inline constexpr std::string_view kInfoVersion = "2.1.0.3";

// clang-format off
inline constexpr px5::applet::AppletIdentityRow kMorvekIdentity{
    "Morvek", "Morvek.hap", px5::applet::kVendor, px5::applet::kWrapperVersion, 0, 2,
    "Advanced Kestrum with 16Bit image processing and lookup table for two Camera Link BASE configuration monochrome line scan cameras.",
    kCategory,
    "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl",
    kInfoVersion, "6d2b8f14-3a7e-4c95-b1d0-8e4f2a6c9b37", "c4a71e08-9b2d-4f63-a5e8-2d0c7b91f4a6",
    2865, 9, 0};
inline constexpr px5::applet::AppletIdentityRow kQuenloIdentity{
    "Quenlo", "Quenlo.hap", px5::applet::kVendor, px5::applet::kWrapperVersion, 0, 2,
    "Advanced Kestrum with 8Bit image processing per component and lookup table for two Camera Link BASE configuration RGB line scan cameras.",
    kCategory,
    "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl",
    kInfoVersion, "8e3c5a29-7f1b-4d06-9c4e-1b7a3d5f0e82", "27f9d4b6-5e0a-4a8c-8d31-f6b2c0e7a593",
    2945, 8, 1};
// clang-format on

// Info 0x1070: the version with the design's build date and time, fixed per applet.
inline constexpr std::string_view kMorvekStamp = "2.1.0.3.20180718.115808";
inline constexpr std::string_view kQuenloStamp = "2.1.0.3.20180718.120150";

// The gray applet's simulator moves three pixels per 8 ns tick (375 MHz), the
// RGB applet's one (the largest double below 125 MHz, 1 / 8 ns); only the gray
// applet's design describes output-format inputs.
inline constexpr px5::applet::DesignMetadataProfile kMorvekMetadata{true, false, 375000000.0,
                                                                    375.0};
inline constexpr px5::applet::DesignMetadataProfile kQuenloMetadata{
    false, false, 124999999.99999999, 124.99999999999999};

// The applets' icons (PNG images of the identity's icon size), DualLineIdentity.cpp.
extern const std::array<unsigned char, kMorvekIdentity.iconSize> kMorvekIcon;
extern const std::array<unsigned char, kQuenloIdentity.iconSize> kQuenloIcon;

}  // namespace px5::dual_line::detail
