// Tavrin: dual Camera Link base area scan, Bayer. The family's base tables.
#include "DualAreaTableSet.h"

namespace px5::dual_area {
namespace {

constexpr auto kEnumerations = detail::buildEnumTable<205>(detail::kTavrinRuns);
constexpr auto kSymbols =
    px5::applet::symbolsOfRuns<148>(kEnumerations.entries, kEnumerations.slices);
constexpr auto kCatalogue =
    px5::applet::withRecordIds(kBayerCatalogue, detail::kTavrinSdkParameters);

}  // namespace

constexpr px5::applet::AppletTables kTavrin = detail::dualAreaTables(
    DualAreaVariant::Tavrin, detail::kTavrinGwParameters, detail::kTavrinSdkParameters,
    kEnumerations, kSymbols, kCatalogue, detail::kTavrinIcon);

}  // namespace px5::dual_area
