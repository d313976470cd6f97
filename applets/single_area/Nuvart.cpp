// Nuvart: one Camera Link full-configuration RGB area camera. Krestal's
// tables with the RGB formats, the line-style tap geometries and their
// sorter's sixteen resort selects, without the Bayer stage, and the white
// balance of its own (red, blue, green).
#include "SingleAreaTableSet.h"

namespace px5::single_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kIdentity = detail::singleAreaIdentity(
    "Nuvart", "Nuvart.hap",
    "Advanced Kestrum with 8Bit image processing per component, white balancing and lookup table for one Camera Link FULL configuration RGB area scan camera with high resolution sensor.",
    "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl",
    "f0c83b27-4a9e-4d15-8c6b-7e2d1f5a0b98", "18a5e7c3-9d2b-4f60-a4e7-5b0c3d8f6a21", 2802, 10, 1);
// clang-format on
constexpr auto kIcon = makeIcon<kIdentity.iconSize>(kIdentity.fixedName, detail::colourStripes<4>);

constexpr std::array<GwParameter, 161> kDesign = editedRows<161>(
    detail::kKrestalGwParameters, detail::kResortSelectEdits, detail::kRgbWhiteBalanceEdits);

constexpr std::array<SdkParameter, 159> kStandard =
    editedRows<159>(detail::kKrestalSdkParameters,
                    setStartValue("FG_CAMERA_LINK_CAMTYPE", 320),  // FG_CL_FULL_8_TAP_RGB_24
                    setStartValue("FG_TAPGEOMETRY", 0x01100000),   // FG_GEOMETRY_1X
                    detail::kRgbRecordEdits);

// clang-format off
constexpr std::array<detail::RunPart, 23> kRuns = editedRows<23>(
    detail::kKrestalRuns,
    replaceRow(EnumRun::CameraLinkFormat, detail::part(EnumRun::CameraLinkFormat, entries::kFullRgbCameraLinkFormats)),
    replaceRow(EnumRun::TapGeometry, detail::part(EnumRun::TapGeometry, entries::kRgbLineTapGeometries)),
    removeRow(EnumRun::BayerPattern));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<121, 117, kEnumRunCount>(kRuns);

constexpr auto kCatalogue = withRecordIds(
    editedRows<212>(detail::kKrestalCatalogue, detail::kWidthsFrom8, detail::kWidthStep4,
                    detail::kImagesFromOneLine, detail::kRgbWhiteBalance),
    kStandard);

static_assert(recordsAgreeWithIds(kStandard));

// Four pixels per simulator clock; no Bayer stage.
constexpr DesignMetadataProfile kMetadata = simulatorProfile(true, false, 4);

// The medium line cameras' sorter; the RGB white balance in the keys and
// defaults.
constexpr CameraProfile kCamera = detail::fullConfigurationCamera(camera::kMediumLineSorter);
constexpr auto kConfigKeys =
    resolvedKeys(editedRows<89>(detail::kKrestalConfigRows, detail::kRgbMemberEdits), kStandard);
constexpr auto kDefaults = editedRows<73>(detail::kKrestalDefaults, detail::kRgbMemberEdits);
constexpr detail::SingleAreaParts kParts{detail::features::kFullConfiguration, kCamera, kConfigKeys,
                                         kDefaults};

}  // namespace

constexpr AppletTables kNuvart =
    detail::singleAreaTables(kIdentity, kDesign, kStandard, kEnumerations, kCatalogue, kIcon,
                             "2.1.0.3.20180718.122347", kMetadata, kParts);

}  // namespace px5::single_area
