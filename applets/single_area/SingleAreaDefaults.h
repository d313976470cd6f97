// The start-up defaults of the single-camera area-scan applets: the area-scan
// list (tables/AreaScanDefaults.h) without the sensor height is Krestal's (74
// setters); the medium members add the sensor height (below), the RGB and
// gray members drop and order what their records do (kRgbMemberEdits,
// kGrayMemberEdits in SingleAreaSdkParameters.h), each member's table file
// applying its own. Every value is the parameter record's start value.
#pragma once

#include <array>

#include "tables/AreaScanDefaults.h"
#include "tables/StartupDefaults.h"

namespace px5::single_area::detail {

using namespace px5::applet::table;
using px5::applet::DefaultRow;
using DefaultEdit = px5::applet::table::TableEdit<DefaultRow>;

inline constexpr std::array<DefaultRow, 74> kKrestalDefaults =
    editedRows<74>(px5::applet::kAreaScanDefaults, removeRow("FG_SENSORHEIGHT"));

// clang-format off
// The medium members: the sensor height right after the sensor width.
inline constexpr std::array<DefaultEdit, 1> kSensorHeightDefault{
    insertBefore("FG_VANTAGEPOINT", DefaultRow{"FG_SENSORHEIGHT"}),
};
// clang-format on

}  // namespace px5::single_area::detail
