// Halvin: single Camera Link full line scan, gray. Ostrel's tables with
// Pelmar's full camera and Rilkan's gray path: the full gray formats and tap
// geometries, a 4X2E resort in place of the sixteen resort selects, one lookup
// table of 1024 values; lines of up to 52416 pixels in steps of 8.
#include "SingleLineTableSet.h"
#include "design/SorterEdits.h"
#include "parameters/StandardIds.h"

namespace px5::single_line {
namespace {

using namespace px5::applet;

constexpr std::array<SdkParameter, 172> kRecords =
    editedRows<172>(detail::kOstrelSdkParameters, detail::kFullCameraRecords, detail::kGrayRecords,
                    detail::kWithoutWhiteBalance,
                    stated("FG_CAMERA_LINK_CAMTYPE", ValueForm::Int32, {308}, detail::kSetGet),
                    stated("FG_TAPGEOMETRY", ValueForm::Int32, {0x1800000}, detail::kSetGet));
constexpr auto kKeys = resolvedKeys(detail::kGrayConfigRows, kRecords);
constexpr auto kStandard = withFileFlags(kRecords, kKeys);

// clang-format off
constexpr std::array<GwParameter, 142> kDesign = editedRows<142>(
    detail::kOstrelGwParameters, detail::kFullCameraDesign, detail::kGrayDesign,
    insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", design_rows::W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value")),
    removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value"),
    removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value"),
    removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value"),
    removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value"),
    removeResortSelects4To15<0>());

constexpr std::array<detail::RunPart, 28> kRuns = editedRows<28>(
    detail::kOstrelRuns,
    replaceRow(LineRun::CameraLinkFormat, part(LineRun::CameraLinkFormat, entries::kFullCameraLinkFormats)),
    replaceRow(LineRun::TapGeometry, part(LineRun::TapGeometry, entries::kFullTapGeometries)),
    replaceRow(LineRun::OutputFormat, part(LineRun::OutputFormat, detail::kFullGrayFormats)));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<170, 137, kLineRunCount>(kRuns);

constexpr auto kCatalogue =
    withRecordIds(editedRows<225>(detail::kOstrelCatalogue, detail::kFullCameraCatalogue,
                                  detail::lineWidthRanges(52416), detail::kEightPixelSteps,
                                  detail::grayLookupRows(1024, 1023)),
                  kStandard);

static_assert(recordsAgreeWithIds(kStandard));

}  // namespace

constexpr AppletTables kHalvin =
    detail::singleLineTables(detail::kFullGrayLineCamera, kKeys, detail::kGrayDefaults,
                             detail::kHalvinIdentity, kDesign, kStandard, kEnumerations, kCatalogue,
                             detail::kHalvinMetadata, detail::kHalvinIcon, detail::kHalvinStamp);

}  // namespace px5::single_line
