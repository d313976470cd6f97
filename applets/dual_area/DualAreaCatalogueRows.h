// The parameter catalogue of the Bayer applet Tavrin, the base from which the
// gray and RGB applets' catalogues are edited by name (Selvar.cpp, Dravos.cpp).
// A row names its standard parameter; the SDK id comes from the parameter's
// record when the applet's table set is built.
// Enumeration rows name runs of DualAreaEnumEntries.h; the categories every
// family shows alike come from the row blocks of StandardCatalogueRows.h.
#pragma once

#include <array>

#include "DualAreaEnumEntries.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/StandardCatalogueRows.h"

namespace px5::dual_area {

namespace catalogue_detail {

using namespace px5::applet;
using namespace px5::applet::row_values;

}  // namespace catalogue_detail

inline constexpr std::array<px5::applet::CatalogueRow, 214> kBayerCatalogue = [] {
    using namespace catalogue_detail;
    return joinRows(cameraRows<EnumRun>(), areaTriggerRows<EnumRun>(), bufferRows(),
                    whiteBalanceRows(), bayerFilterRows<EnumRun>(),
                    colourLookupTableRows<EnumRun>(4096, 4095), processingAndFormatRows<EnumRun>(),
                    cameraSimulatorRows<EnumRun>(), miscellaneousRows<EnumRun>());
}();

// Ranges of the gray and RGB applets, whose sensors need no even height.
inline constexpr auto kPlainSensorRanges = px5::applet::joinRows(
    std::array<px5::applet::RowEdit, 4>{
        px5::applet::setMinimum("FG_SENSORHEIGHT", 1),
        px5::applet::setMinimum("FG_HEIGHT", 1),
        px5::applet::setMaximum("FG_YOFFSET", 65534),
        px5::applet::setMinimum("FG_DEBUGOUTYPOS", 1),
    },
    px5::applet::kSimulatorPartsFromOne);

}  // namespace px5::dual_area
