// The table sets of the single-camera area-scan applets as the applet engine
// reads them: Krestal (full configuration, Bayer; the family's base), Ganvey
// (medium, Bayer), Vosket (medium, RGB), Jermot (medium, gray), Nuvart (full,
// RGB) and Wendor (full, gray), one file each.
#pragma once

#include <array>

#include "tables/AppletTables.h"

namespace px5::single_area {

extern const px5::applet::AppletTables kKrestal;
extern const px5::applet::AppletTables kGanvey;
extern const px5::applet::AppletTables kVosket;
extern const px5::applet::AppletTables kJermot;
extern const px5::applet::AppletTables kNuvart;
extern const px5::applet::AppletTables kWendor;

// The six table sets, the family base first.
inline const std::array<const px5::applet::AppletTables*, 6> kSingleAreaApplets{
    &kKrestal, &kGanvey, &kVosket, &kJermot, &kNuvart, &kWendor};

}  // namespace px5::single_area
