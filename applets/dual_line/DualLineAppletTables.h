// The table sets of the dual line-scan applets as the applet engine reads
// them: Morvek (gray, the base) and Quenlo (RGB), one file each.
#pragma once

#include <array>

#include "tables/AppletTables.h"

namespace px5::dual_line {

extern const px5::applet::AppletTables kMorvek;
extern const px5::applet::AppletTables kQuenlo;

}  // namespace px5::dual_line
