// What every applet of a camera configuration shares, whatever its family:
// the wrapper's vendor and version texts, the port layout (which design
// processes hold the camera paths and the trigger, which DMA channel serves
// which port) and the Info answers that are constants of such an applet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AppletTables.h"
#include "rows/TableRows.h"

namespace px5::applet {

// The wrapper's identity texts every applet carries.
inline constexpr std::string_view kVendor = "Orvane GmbH";
inline constexpr std::string_view kWrapperVersion = "0.3";

// Two Camera Link base cameras: ports A and B are design processes 0 and 1,
// cameras 0 and 1 of the shared trigger process 2, DMA channels 0 and 1.
inline constexpr std::array<PortRow, 2> kTwoCameraPorts{{{0, 0}, {1, 1}}};
inline constexpr std::array<DmaRoute, 2> kTwoCameraDmaMap{{{0, 0}, {1, 1}}};
inline constexpr PortLayoutRows kTwoCameraLayout{kTwoCameraPorts, 2, kTwoCameraDmaMap};

// An applet's identity row: the texts every applet carries (vendor, wrapper
// version, load applet id 0) and the family's category, Info version and
// number of camera processes; the HAP file must carry the applet's name.
consteval AppletIdentityRow appletIdentity(std::string_view name, std::string_view hapFileName,
                                           std::int32_t cameras, std::string_view category,
                                           std::string_view infoVersion,
                                           std::string_view description, std::string_view tags,
                                           std::string_view guid1, std::string_view guid2,
                                           std::size_t iconSize, std::int32_t perPortValue,
                                           std::int32_t type0x350Answer) {
    if (hapFileName.size() != name.size() + 4 || !hapFileName.starts_with(name) ||
        !hapFileName.ends_with(".hap")) {
        table::tableError("the HAP file is not named after the applet");
    }
    return {name,        hapFileName,  kVendor,        kWrapperVersion, 0,     cameras,
            description, category,     tags,           infoVersion,     guid1, guid2,
            iconSize,    perPortValue, type0x350Answer};
}

// One camera: port A is design process 0 and camera 0 of the trigger process
// 1, DMA channel 0; no other DMA index reaches a port.
inline constexpr std::array<PortRow, 1> kOneCameraPorts{{{0, 0}}};
inline constexpr std::array<DmaRoute, 1> kOneCameraDmaMap{{{0, 0}}};
inline constexpr PortLayoutRows kOneCameraLayout{kOneCameraPorts, 1, kOneCameraDmaMap};

// Info types whose answer is a constant and that write nothing (0x900, which
// also writes 0 to the value, and 0x350, the applet's own, are answered by
// the Info switch): the camera processes `cameras` answer 0x700, 0x750, 0x760
// and 0x1200; 0xB00 is 1 for area scan and 0 for line scan.
consteval std::array<InfoConstant, 14> cameraInfoConstants(std::int32_t cameras, bool areaScan) {
    return {{
        {0x410, 0},
        {0x415, 1},
        {0x700, cameras},
        {0x750, cameras},
        {0x760, cameras},
        {0x800, 0x20001},
        {0x870, 0},
        {0x880, 30097},  // the magic number handed to the HAP runtime with a HAP file
        {0x890, 0},
        {0xA00, 0},
        {0xB00, areaScan ? 1 : 0},
        {0xC00, 0},
        {0xD00, 0},
        {0x1200, cameras},  // camera processes
    }};
}

inline constexpr std::array<InfoConstant, 14> kTwoCameraAreaInfoConstants =
    cameraInfoConstants(2, true);
inline constexpr std::array<InfoConstant, 14> kTwoCameraLineInfoConstants =
    cameraInfoConstants(2, false);
inline constexpr std::array<InfoConstant, 14> kOneCameraAreaInfoConstants =
    cameraInfoConstants(1, true);
inline constexpr std::array<InfoConstant, 14> kOneCameraLineInfoConstants =
    cameraInfoConstants(1, false);

}  // namespace px5::applet
