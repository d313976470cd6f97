// Ostrel: single Camera Link medium line scan, RGB. The family's base tables.
#include "SingleLineTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::single_line {
namespace {

constexpr auto kEnumerations =
    px5::applet::buildEnumTable<175, 142, kLineRunCount>(detail::kOstrelRuns);
constexpr auto kKeys =
    px5::applet::resolvedKeys(detail::kRgbConfigRows, detail::kOstrelSdkParameters);
constexpr auto kStandard = px5::applet::withFileFlags(detail::kOstrelSdkParameters, kKeys);
constexpr auto kCatalogue = px5::applet::withRecordIds(detail::kOstrelCatalogue, kStandard);

// The records and the handlers' id list agree.
static_assert(px5::applet::recordsAgreeWithIds(kStandard));

}  // namespace

constexpr px5::applet::AppletTables kOstrel = detail::singleLineTables(
    detail::kRgbLineCamera, kKeys, detail::kRgbDefaults, detail::kOstrelIdentity,
    detail::kOstrelGwParameters, kStandard, kEnumerations, kCatalogue, detail::kOstrelMetadata,
    detail::kOstrelIcon, detail::kOstrelStamp);

}  // namespace px5::single_line
