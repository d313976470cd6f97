// The keys of the one port's section of the single-camera area-scan applets'
// configuration files, in file order: the area-scan list
// (tables/AreaScanConfigKeys.h) without the sensor height, the debug file
// saved from the cache, is Krestal's (90 keys); the medium members add the
// sensor height (below), the RGB and gray members drop and order what their
// records do (kRgbMemberEdits, kGrayMemberEdits in SingleAreaSdkParameters.h),
// each member's table file applying its own.
#pragma once

#include <array>

#include "tables/AreaScanConfigKeys.h"
#include "tables/ConfigurationKeys.h"

namespace px5::single_area::detail {

using namespace px5::applet::table;
using px5::applet::ConfigKey;
using px5::applet::key;
using ConfigKeyEdit = px5::applet::table::TableEdit<ConfigKey>;

// clang-format off
inline constexpr std::array<ConfigKey, 90> kKrestalConfigRows = editedRows<90>(
    px5::applet::kAreaScanConfigRows,
    replaceRow("FG_DEBUGFILE", key("FG_DEBUGFILE")),
    removeRow("FG_SENSORHEIGHT"));

// The medium members: the sensor height after the sensor width.
inline constexpr std::array<ConfigKeyEdit, 1> kSensorHeightKey{
    insertBefore("FG_VANTAGEPOINT", key("FG_SENSORHEIGHT")),
};
// clang-format on

}  // namespace px5::single_area::detail
