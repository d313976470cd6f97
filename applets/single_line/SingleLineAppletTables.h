// The table sets of the single line-scan applets as the applet engine reads
// them: Ostrel (medium RGB, the base), Pelmar (full RGB), Rilkan (medium gray)
// and Halvin (full gray), one file each.
#pragma once

#include "tables/AppletTables.h"

namespace px5::single_line {

extern const px5::applet::AppletTables kOstrel;
extern const px5::applet::AppletTables kPelmar;
extern const px5::applet::AppletTables kRilkan;
extern const px5::applet::AppletTables kHalvin;

}  // namespace px5::single_line
