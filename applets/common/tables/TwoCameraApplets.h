// What every applet of two Camera Link base cameras shares, whatever its
// family: the wrapper's vendor and version texts, the port layout and the
// Info answers that are constants of such an applet.
#pragma once

#include <array>
#include <string_view>

#include "AppletTables.h"
#include "rows/TableRows.h"

namespace px5::applet {

// The wrapper's identity texts every applet carries.
inline constexpr std::string_view kVendor = "Orvane GmbH";
inline constexpr std::string_view kWrapperVersion = "0.3";

// Ports A and B are design processes 0 and 1, cameras 0 and 1 of the shared
// trigger process 2, DMA channels 0 and 1.
inline constexpr std::array<PortRow, 2> kTwoCameraPorts{{{0, 0}, {1, 1}}};
inline constexpr std::array<DmaRoute, 2> kTwoCameraDmaMap{{{0, 0}, {1, 1}}};
inline constexpr PortLayoutRows kTwoCameraLayout{kTwoCameraPorts, 2, kTwoCameraDmaMap};

// Info types whose answer is a constant and that write nothing (0x900, which
// also writes 0 to the value, and 0x350, the applet's own, are answered by
// the Info switch).
inline constexpr std::array<InfoConstant, 14> kTwoCameraInfoConstants{{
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

}  // namespace px5::applet
