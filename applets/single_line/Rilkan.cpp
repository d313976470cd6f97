// Rilkan: single Camera Link medium line scan, gray. Ostrel's tables with the
// gray path: the medium gray formats, the sorter's dummy taps and four more
// tap geometries, one lookup table, no white balance; lines of up to 49136
// pixels in steps of 8.
#include "SingleLineTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::single_line {
namespace {

using namespace px5::applet;

constexpr std::array<SdkParameter, 171> kRecords = editedRows<171>(
    detail::kOstrelSdkParameters, detail::kGrayRecords, detail::kWithoutWhiteBalance,
    stated("FG_CAMERA_LINK_CAMTYPE", ValueForm::Int32, {208}, detail::kSetGet));
constexpr auto kKeys = resolvedKeys(detail::kGrayConfigRows, kRecords);
constexpr auto kStandard = withFileFlags(kRecords, kKeys);

constexpr std::array<GwParameter, 156> kDesign =
    editedRows<156>(detail::kOstrelGwParameters, detail::kGrayDesign);

// clang-format off
constexpr std::array<detail::RunPart, 28> kRuns = editedRows<28>(
    detail::kOstrelRuns,
    replaceRow(LineRun::CameraLinkFormat, part(LineRun::CameraLinkFormat, entries::kMediumCameraLinkFormats)),
    replaceRow(LineRun::TapGeometry, part(LineRun::TapGeometry, detail::kMediumGrayTapGeometries)),
    replaceRow(LineRun::OutputFormat, part(LineRun::OutputFormat, entries::kGrayFormats)));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<181, 148, kLineRunCount>(kRuns);

constexpr auto kCatalogue =
    withRecordIds(editedRows<224>(detail::kOstrelCatalogue, detail::lineWidthRanges(49136),
                                  detail::kEightPixelSteps, detail::grayLookupRows(4096, 4095)),
                  kStandard);

static_assert(recordsAgreeWithIds(kStandard));

}  // namespace

constexpr AppletTables kRilkan =
    detail::singleLineTables(detail::kMediumGrayLineCamera, kKeys, detail::kGrayDefaults,
                             detail::kRilkanIdentity, kDesign, kStandard, kEnumerations, kCatalogue,
                             detail::kFourPixelMetadata, detail::kRilkanIcon, detail::kRilkanStamp);

}  // namespace px5::single_line
