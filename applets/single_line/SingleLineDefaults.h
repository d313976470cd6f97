// The start-up defaults of the single line-scan applets: the dual line-scan
// list with the RGB path (Ostrel and Pelmar, 96 setters: the white-balance
// gains in place of the LUT switch) and the gray one (Rilkan and Halvin, 93:
// neither). Every value is the parameter record's initial value (each
// applet's camera format, tap geometry and output format come from its
// records).
#pragma once

#include <array>

#include "DualLineDefaults.h"
#include "SingleLineSdkParameters.h"
#include "tables/StartupDefaults.h"

namespace px5::single_line::detail {

using px5::applet::DefaultRow;

// clang-format off
inline constexpr std::array<DefaultRow, 96> kRgbDefaults = px5::applet::table::editedRows<96>(
    px5::dual_line::detail::kMorvekDefaults,
    px5::applet::table::removeRow("FG_LUT_ENABLE"),
    px5::applet::table::insertBefore("FG_LUT_TYPE", DefaultRow{"FG_SCALINGFACTOR_RED"}),
    px5::applet::table::insertBefore("FG_LUT_TYPE", DefaultRow{"FG_SCALINGFACTOR_BLUE"}),
    px5::applet::table::insertBefore("FG_LUT_TYPE", DefaultRow{"FG_SCALINGFACTOR_GREEN"}));

inline constexpr std::array<DefaultRow, 93> kGrayDefaults =
    px5::applet::table::editedRows<93>(kRgbDefaults, kWithoutWhiteBalance);
// clang-format on

}  // namespace px5::single_line::detail
