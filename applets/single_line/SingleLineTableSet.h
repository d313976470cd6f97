// What the four single line-scan table sets share: the events, and the port
// layout and Info constants of a one-camera line-scan applet; each applet file
// names only its own tables.
#pragma once

#include <array>
#include <span>

#include "DualLineTableSet.h"
#include "SingleLineAppletTables.h"
#include "SingleLineCatalogueRows.h"
#include "SingleLineEnumEntries.h"
#include "SingleLineEvents.h"
#include "SingleLineGwParameters.h"
#include "SingleLineIdentity.h"
#include "SingleLineSdkParameters.h"
#include "tables/TwoCameraApplets.h"

namespace px5::single_line::detail {

// Port A is design process 0 and camera 0 of the trigger process 1, DMA 0.
inline constexpr std::array<px5::applet::PortRow, 1> kOneCameraPorts{{{0, 0}}};
inline constexpr std::array<px5::applet::DmaRoute, 1> kOneCameraDmaMap{{{0, 0}}};
inline constexpr px5::applet::PortLayoutRows kOneCameraLayout{kOneCameraPorts, 1, kOneCameraDmaMap};
inline constexpr std::array<px5::applet::InfoConstant, 14> kOneCameraLineInfoConstants{{
    {0x410, 0},
    {0x415, 1},
    {0x700, 1},
    {0x750, 1},
    {0x760, 1},
    {0x800, 0x20001},
    {0x870, 0},
    {0x880, 30097},
    {0x890, 0},
    {0xA00, 0},
    {0xB00, 0},
    {0xC00, 0},
    {0xD00, 0},
    {0x1200, 1},
}};

template <typename... Tables>
constexpr px5::applet::AppletTables singleLineTables(const Tables&... tables) {
    return px5::dual_line::detail::lineScanTables(kOneCameraLayout, kSingleLineEvents,
                                                  kOneCameraLineInfoConstants, tables...);
}

}  // namespace px5::single_line::detail
