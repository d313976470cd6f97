// The keys of each port's section of the dual base area applets'
// configuration files, in file order: Tavrin's list (91 keys) is the
// area-scan families' base (tables/AreaScanConfigKeys.h); Selvar's and
// Dravos' (88 each) are edits of it by name in their table files.
#pragma once

#include <array>

#include "parameters/AreaScanSdkParameters.h"
#include "tables/AreaScanConfigKeys.h"
#include "tables/ConfigurationKeys.h"

namespace px5::dual_area::detail {

using px5::applet::ConfigValueKind;
using px5::applet::key;
using px5::applet::table::editedRows;
using px5::applet::table::insertBefore;
using px5::applet::table::moveAfter;
using px5::applet::table::removeRow;

inline constexpr auto kTavrinConfigRows = px5::applet::kAreaScanConfigRows;

inline constexpr auto kTavrinConfigKeys =
    px5::applet::resolvedKeys(kTavrinConfigRows, px5::applet::kAreaScanSdkParameters);

using Kind = ConfigValueKind;
static_assert(kTavrinConfigKeys.size() == 91 &&
              countOfKind(kTavrinConfigKeys, Kind::Integer) == 70 &&
              countOfKind(kTavrinConfigKeys, Kind::Double) == 19 &&
              countOfKind(kTavrinConfigKeys, Kind::Text) == 2);

}  // namespace px5::dual_area::detail
