// Identity of the single line-scan applets Ostrel (medium RGB), Pelmar (full
// RGB), Rilkan (medium gray) and Halvin (full gray): the wrapper's identity
// texts, what the Info export answers without an instance, the icons and the
// design-metadata profiles.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "rows/TableRows.h"
#include "tables/CameraLayouts.h"

namespace px5::single_line::detail {

inline constexpr std::string_view kCategory = "Kestrum:Line";
inline constexpr std::string_view kInfoVersion = "2.1.0.3";
inline constexpr std::string_view kRgbTags =
    "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl";
inline constexpr std::string_view kGrayTags =
    "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl";

// Info 0x1260 and 0x350 of the RGB and the gray members.
inline constexpr std::int32_t kRgbPerPortValue = 10;
inline constexpr std::int32_t kGrayPerPortValue = 9;

// clang-format off
// Ostrel's description names a full camera, as the applet has always said.
inline constexpr px5::applet::AppletIdentityRow kOstrelIdentity{
    "Ostrel", "Ostrel.hap", px5::applet::kVendor, px5::applet::kWrapperVersion, 0, 1,
    "Advanced Kestrum with 8Bit image processing per component, white balancing and lookup table for one Camera Link FULL configuration RGB line scan camera.",
    kCategory, kRgbTags, kInfoVersion,
    "7e526d3a-f5e2-4630-84b1-d623ab8d3db1", "e6323b8c-76f9-4e16-a405-ffe10c98ac3c",
    2461, kRgbPerPortValue, 1};
inline constexpr px5::applet::AppletIdentityRow kPelmarIdentity{
    "Pelmar", "Pelmar.hap", px5::applet::kVendor, px5::applet::kWrapperVersion, 0, 1,
    "Advanced Kestrum with 10Bit image processing per component, white balancing and lookup table for one Camera Link FULL configuration RGB line scan camera.",
    kCategory, kRgbTags, kInfoVersion,
    "8e7dc11e-66a8-4486-bcc3-ae87fc599c01", "c99f0a47-b005-493b-a26e-222e405f3348",
    2488, kRgbPerPortValue, 1};
inline constexpr px5::applet::AppletIdentityRow kRilkanIdentity{
    "Rilkan", "Rilkan.hap", px5::applet::kVendor, px5::applet::kWrapperVersion, 0, 1,
    "Advanced Kestrum with up to 12Bit image processing and lookup table for one Camera Link Medium grayscale line scan cameras.",
    kCategory, kGrayTags, kInfoVersion,
    "adc178f4-09ae-4ee4-83f6-9784dc5edb69", "b4e2f876-55cd-4946-9946-faebe999de3f",
    2392, kGrayPerPortValue, 0};
inline constexpr px5::applet::AppletIdentityRow kHalvinIdentity{
    "Halvin", "Halvin.hap", px5::applet::kVendor, px5::applet::kWrapperVersion, 0, 1,
    "Advanced Kestrum with up to 10Bit image processing and lookup table for one Camera Link FULL grayscale line scan cameras.",
    kCategory, kGrayTags, kInfoVersion,
    "59568a50-f5c6-4702-8c86-92fc0b5ca56c", "9874dd5e-43f4-4be2-b52a-feff9f29f75f",
    2414, kGrayPerPortValue, 0};
// clang-format on

// Info 0x1070: the version with the design's build date and time, fixed per applet.
inline constexpr std::string_view kOstrelStamp = "2.1.0.3.20180719.093412";
inline constexpr std::string_view kPelmarStamp = "2.1.0.3.20180719.094127";
inline constexpr std::string_view kRilkanStamp = "2.1.0.3.20180719.094856";
inline constexpr std::string_view kHalvinStamp = "2.1.0.3.20180719.095533";

// Every design describes its output-format inputs; the simulator's pixel
// frequency stays below its parallelism times 125 MHz (two pixels in Ostrel,
// four in Pelmar and Rilkan, eight in Halvin): the largest double below it.
inline constexpr px5::applet::DesignMetadataProfile kOstrelMetadata{true, false, 249999999.99999997,
                                                                    249.99999999999997};
inline constexpr px5::applet::DesignMetadataProfile kFourPixelMetadata{
    true, false, 499999999.99999994, 499.99999999999994};
inline constexpr px5::applet::DesignMetadataProfile kHalvinMetadata{true, false, 999999999.9999999,
                                                                    999.9999999999999};

// The applets' icons (PNG images of the identity's icon size), SingleLineIdentity.cpp.
extern const std::array<unsigned char, kOstrelIdentity.iconSize> kOstrelIcon;
extern const std::array<unsigned char, kPelmarIdentity.iconSize> kPelmarIcon;
extern const std::array<unsigned char, kRilkanIdentity.iconSize> kRilkanIcon;
extern const std::array<unsigned char, kHalvinIdentity.iconSize> kHalvinIcon;

}  // namespace px5::single_line::detail
