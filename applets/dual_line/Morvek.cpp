// Morvek: dual Camera Link base line scan, gray. The family's base tables.
#include "DualLineTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::dual_line {
namespace {

constexpr auto kEnumerations =
    px5::applet::buildEnumTable<196, 158, kLineRunCount>(detail::kMorvekRuns);
constexpr auto kCatalogue =
    px5::applet::withRecordIds(kMorvekCatalogue, detail::kMorvekSdkParameters);

// The records and the handlers' id list agree.
static_assert(px5::applet::recordsAgreeWithIds(detail::kMorvekSdkParameters));

}  // namespace

constexpr px5::applet::AppletTables kMorvek = detail::dualLineTables(
    detail::kMorvekIdentity, detail::kMorvekGwParameters, detail::kMorvekSdkParameters,
    kEnumerations, kCatalogue, detail::kMorvekMetadata, detail::kMorvekIcon, detail::kMorvekStamp);

}  // namespace px5::dual_line
