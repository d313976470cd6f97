// Morvek: dual Camera Link base line scan, gray. The family's base tables.
#include "DualLineTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::dual_line {
namespace {

constexpr auto kEnumerations =
    px5::applet::buildEnumTable<196, 158, kLineRunCount>(detail::kMorvekRuns);
// The records, with what the image-path and trigger handlers state of theirs.
constexpr std::array<px5::applet::SdkParameter, 171> kStandard = px5::applet::editedRows<171>(
    detail::kMorvekSdkParameters, detail::kMorvekImagePathRecords, detail::kDualLineTriggerRecords);
constexpr auto kCatalogue = px5::applet::withRecordIds(kMorvekCatalogue, kStandard);

// The records and the handlers' id list agree.
static_assert(px5::applet::recordsAgreeWithIds(kStandard));

// The base configuration's twelve geometries, the tap width rounded up to 4,
// sixteen resort selects; right alignment keeps all 16 bits of the gray formats.
constexpr px5::applet::CameraProfile kCamera{
    .rightAlignCap = 16,
    .cameraFormatUpdaters = px5::applet::kLineCameraFormatUpdaters,
    .lineSorter = {.geometries = px5::camera::kBaseLineGeometries}};

}  // namespace

constexpr px5::applet::AppletTables kMorvek = detail::dualLineTables(
    kCamera, detail::kMorvekIdentity, detail::kMorvekGwParameters, kStandard, kEnumerations,
    kCatalogue, detail::kMorvekMetadata, detail::kMorvekIcon, detail::kMorvekStamp);

}  // namespace px5::dual_line
