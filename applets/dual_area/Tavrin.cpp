// Tavrin: dual Camera Link base area scan, Bayer. The family's base tables.
#include "DualAreaTableSet.h"

namespace px5::dual_area {

constexpr px5::applet::AppletTables kTavrin = detail::dualAreaTables(
    DualAreaVariant::Tavrin, detail::kTavrinGwParameters, detail::kTavrinSdkParameters,
    detail::kTavrinEnumTable, detail::kTavrinSymbols, kBayerCatalogue, detail::kTavrinIcon,
    detail::kTavrinConfigKeys);

}  // namespace px5::dual_area
