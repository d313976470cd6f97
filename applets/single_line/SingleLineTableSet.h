// What the four single line-scan table sets share: the events, and the port
// layout and Info constants of a one-camera line-scan applet; each applet file
// names only its own tables.
#pragma once

#include <array>
#include <span>

#include "DualLineTableSet.h"
#include "SingleLineAppletTables.h"
#include "SingleLineCatalogueRows.h"
#include "SingleLineEnumEntries.h"
#include "SingleLineEvents.h"
#include "SingleLineGwParameters.h"
#include "SingleLineIdentity.h"
#include "SingleLineSdkParameters.h"
#include "tables/CameraLayouts.h"

namespace px5::single_line::detail {

template <typename... Tables>
constexpr px5::applet::AppletTables singleLineTables(const Tables&... tables) {
    return px5::dual_line::detail::lineScanTables(px5::applet::kOneCameraLayout, kSingleLineEvents,
                                                  px5::applet::kOneCameraLineInfoConstants,
                                                  tables...);
}

}  // namespace px5::single_line::detail
