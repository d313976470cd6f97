// Tavrin: dual Camera Link base area scan, Bayer. The family's base tables.
#include "DualAreaTableSet.h"

namespace px5::dual_area {
namespace {

constexpr auto kCatalogue =
    px5::applet::withRecordIds(kBayerCatalogue, detail::kTavrinSdkParameters);

}  // namespace

constexpr px5::applet::AppletTables kTavrin = detail::dualAreaTables(
    DualAreaVariant::Tavrin, detail::kTavrinGwParameters, detail::kTavrinSdkParameters,
    detail::kTavrinEnumTable, detail::kTavrinSymbols, kCatalogue, detail::kTavrinIcon);

}  // namespace px5::dual_area
