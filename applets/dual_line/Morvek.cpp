// Morvek: dual Camera Link base line scan, gray. The family's base tables.
#include "DualLineTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::dual_line {
namespace {

constexpr auto kEnumerations =
    px5::applet::buildEnumTable<196, 158, kLineRunCount>(detail::kMorvekRuns);
// The records, with what the image-path, trigger, board-status and debug
// handlers state of theirs.
constexpr std::array<px5::applet::SdkParameter, 171> kRecords =
    px5::applet::editedRows<171>(detail::kMorvekSdkParameters, detail::kMorvekImagePathRecords,
                                 detail::kDualLineTriggerRecords, detail::kDualLineBoardRecords);
// Configuration-file keys (DualLineConfigKeys.h) resolved against the
// records, which take their file flags from them.
constexpr auto kConfigKeys = px5::applet::resolvedKeys(detail::kMorvekConfigRows, kRecords);
constexpr auto kStandard = px5::applet::withFileFlags(kRecords, kConfigKeys);
using Kind = px5::applet::ConfigValueKind;
static_assert(kConfigKeys.size() == 121 && countOfKind(kConfigKeys, Kind::Integer) == 101 &&
              countOfKind(kConfigKeys, Kind::Double) == 17 &&
              countOfKind(kConfigKeys, Kind::Text) == 2 &&
              countOfKind(kConfigKeys, Kind::Integer64) == 1);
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

constexpr px5::applet::AppletTables kMorvek =
    detail::dualLineTables(kCamera, kConfigKeys, detail::kMorvekDefaults, detail::kMorvekIdentity,
                           detail::kMorvekGwParameters, kStandard, kEnumerations, kCatalogue,
                           detail::kMorvekMetadata, detail::kMorvekIcon, detail::kMorvekStamp);

}  // namespace px5::dual_line
