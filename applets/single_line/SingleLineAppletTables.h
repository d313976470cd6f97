// The table sets of the single line-scan applets as the applet engine reads
// them: Ostrel (medium RGB, the base), Pelmar (full RGB), Rilkan (medium gray)
// and Halvin (full gray), one file each.
#pragma once

#include <array>

#include "tables/AppletTables.h"

namespace px5::single_line {

extern const px5::applet::AppletTables kOstrel;
extern const px5::applet::AppletTables kPelmar;
extern const px5::applet::AppletTables kRilkan;
extern const px5::applet::AppletTables kHalvin;

// The four table sets, the family base first.
inline const std::array<const px5::applet::AppletTables*, 4> kSingleLineApplets{&kOstrel, &kPelmar,
                                                                                &kRilkan, &kHalvin};

}  // namespace px5::single_line
