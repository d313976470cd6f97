// The table sets of the dual base area applets as the applet engine reads
// them: Tavrin (Bayer, the base), Selvar (gray) and Dravos (RGB), one file
// each (Tavrin.cpp, Selvar.cpp, Dravos.cpp).
#pragma once

#include <array>

#include "tables/AppletTables.h"

namespace px5::dual_area {

extern const px5::applet::AppletTables kTavrin;
extern const px5::applet::AppletTables kSelvar;
extern const px5::applet::AppletTables kDravos;

// The three table sets, the family base first.
inline const std::array<const px5::applet::AppletTables*, 3> kDualAreaApplets{&kTavrin, &kSelvar,
                                                                              &kDravos};

}  // namespace px5::dual_area
