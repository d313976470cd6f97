// The table sets of the dual base area applets as the applet engine reads
// them: Tavrin (Bayer, the base), Selvar (gray) and Dravos (RGB), one file
// each (Tavrin.cpp, Selvar.cpp, Dravos.cpp).
#pragma once

#include <array>

#include "AppletTables.h"

namespace px5::dual_area {

extern const px5::applet::AppletTables kTavrin;
extern const px5::applet::AppletTables kSelvar;
extern const px5::applet::AppletTables kDravos;

// The three table sets, the family base first.
inline const std::array<const px5::applet::AppletTables*, 3> kDualAreaApplets{&kTavrin, &kSelvar,
                                                                              &kDravos};

namespace detail {

// Two Camera Link base cameras: ports A and B are design processes 0 and 1,
// cameras 0 and 1 of the shared trigger process 2, DMA channels 0 and 1.
inline constexpr std::array<px5::applet::PortRow, 2> kDualPorts{{{0, 0}, {1, 1}}};
inline constexpr std::array<px5::applet::DmaRoute, 2> kDualDmaMap{{{0, 0}, {1, 1}}};
inline constexpr px5::applet::PortLayoutRows kDualLayout{kDualPorts, 2, kDualDmaMap};

}  // namespace detail

}  // namespace px5::dual_area
