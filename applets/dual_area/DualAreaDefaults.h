// The start-up defaults of the dual base area applets: Tavrin's list is the
// area-scan families' base (75 setters per port, tables/AreaScanDefaults.h);
// Selvar's and Dravos' (72 each) are by-name edits of it in their table files.
// Every value is the parameter record's initial value (Selvar's gray output
// format and Dravos' RGB camera come from their records).
#pragma once

#include <array>
#include <span>

#include "tables/AreaScanDefaults.h"
#include "tables/StartupDefaults.h"

namespace px5::dual_area {
namespace detail {

using px5::applet::DefaultRow;
using px5::applet::table::editedRows;
using px5::applet::table::insertBefore;
using px5::applet::table::moveAfter;
using px5::applet::table::removeRow;

inline constexpr auto kTavrinDefaults = px5::applet::kAreaScanDefaults;

}  // namespace detail

}  // namespace px5::dual_area
