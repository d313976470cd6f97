// Pelmar: single Camera Link full line scan, RGB. Ostrel's tables with the full
// camera: its mode and formats, the third chip's pixel clock, lookup tables of
// 1024 values and no 36-bit output.
#include "SingleLineTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::single_line {
namespace {

using namespace px5::applet;

constexpr std::array<SdkParameter, 177> kRecords =
    editedRows<177>(detail::kOstrelSdkParameters, detail::kFullCameraRecords,
                    stated("FG_CAMERA_LINK_CAMTYPE", ValueForm::Int32, {320}, detail::kSetGet));
constexpr auto kKeys = resolvedKeys(detail::kRgbConfigRows, kRecords);
constexpr auto kStandard = withFileFlags(kRecords, kKeys);

constexpr std::array<GwParameter, 161> kDesign =
    editedRows<161>(detail::kOstrelGwParameters, detail::kFullCameraDesign);

// clang-format off
constexpr std::array<detail::RunPart, 28> kRuns = editedRows<28>(
    detail::kOstrelRuns,
    replaceRow(LineRun::CameraLinkFormat, part(LineRun::CameraLinkFormat, entries::kFullRgbCameraLinkFormats)),
    replaceRow(LineRun::OutputFormat, part(LineRun::OutputFormat, entries::kFullColourFormats)));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<174, 141, kLineRunCount>(kRuns);

// clang-format off
constexpr auto kCatalogue = withRecordIds(editedRows<232>(detail::kOstrelCatalogue,
    detail::kFullCameraCatalogue,
    setElements("FG_LUT_VALUE_RED", 1024),
    setMaximum("FG_LUT_VALUE_RED", 1023),
    setElements("FG_LUT_VALUE_GREEN", 1024),
    setMaximum("FG_LUT_VALUE_GREEN", 1023),
    setElements("FG_LUT_VALUE_BLUE", 1024),
    setMaximum("FG_LUT_VALUE_BLUE", 1023)
), kStandard);
// clang-format on

static_assert(recordsAgreeWithIds(kStandard));

}  // namespace

constexpr AppletTables kPelmar =
    detail::singleLineTables(detail::kRgbLineCamera, kKeys, detail::kRgbDefaults,
                             detail::kPelmarIdentity, kDesign, kStandard, kEnumerations, kCatalogue,
                             detail::kFourPixelMetadata, detail::kPelmarIcon, detail::kPelmarStamp);

}  // namespace px5::single_line
