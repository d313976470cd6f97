// The keys of the single line-scan applets' configuration files (the section
// of port A), in file order: the dual line-scan list with the RGB path
// (Ostrel and Pelmar, 123 keys: the white-balance gains in place of the LUT
// switch) and the gray one (Rilkan and Halvin, 120: neither); each applet
// file resolves its list against its records.
#pragma once

#include <array>

#include "DualLineConfigKeys.h"
#include "SingleLineSdkParameters.h"
#include "tables/ConfigurationKeys.h"

namespace px5::single_line::detail {

using px5::applet::ConfigKey;
using px5::applet::key;

// clang-format off
inline constexpr std::array<ConfigKey, 123> kRgbConfigRows = px5::applet::table::editedRows<123>(
    px5::dual_line::detail::kMorvekConfigRows,
    px5::applet::table::removeRow("FG_LUT_ENABLE"),
    px5::applet::table::insertBefore("FG_LUT_TYPE", key("FG_SCALINGFACTOR_RED")),
    px5::applet::table::insertBefore("FG_LUT_TYPE", key("FG_SCALINGFACTOR_BLUE")),
    px5::applet::table::insertBefore("FG_LUT_TYPE", key("FG_SCALINGFACTOR_GREEN")));

inline constexpr std::array<ConfigKey, 120> kGrayConfigRows =
    px5::applet::table::editedRows<120>(kRgbConfigRows, kWithoutWhiteBalance);
// clang-format on

}  // namespace px5::single_line::detail
