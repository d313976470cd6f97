// Vosket: one Camera Link medium-configuration RGB area camera. Ganvey's
// medium camera path with the RGB formats, without the Bayer stage and the
// extra memory banks, and the white balance of its own (red, blue, green).
#include "SingleAreaTableSet.h"

namespace px5::single_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kIdentity = detail::singleAreaIdentity(
    "Vosket", "Vosket.hap",
    "Advanced Kestrum with 12Bit image processing per component, white balancing and lookup table for one Camera Link MEDIUM configuration RGB area scan camera with high resolution sensor.",
    "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl",
    "3e91c7b5-6f28-4a0d-9b4e-1c5a7d8f2e36", "5b0d3f8a-c729-4e61-8a5f-0e2b9c4d7a13", 2789, 10, 1);
// clang-format on
constexpr auto kIcon = makeIcon<kIdentity.iconSize>(kIdentity.fixedName, detail::colourStripes<3>);

constexpr std::array<GwParameter, 166> kDesign = editedRows<166>(
    detail::kKrestalGwParameters, detail::kMediumBufferEdits, detail::kRgbWhiteBalanceEdits);

constexpr std::array<SdkParameter, 159> kStandard =
    editedRows<159>(detail::kKrestalSdkParameters, detail::kMediumRecordEdits,
                    setStartValue("FG_CAMERA_LINK_CAMTYPE", 216),  // FG_CL_MEDIUM_RGB_30
                    detail::kRgbRecordEdits);

// clang-format off
constexpr std::array<detail::RunPart, 23> kRuns = editedRows<23>(
    detail::kKrestalRuns,
    replaceRow(EnumRun::CameraLinkFormat, detail::part(EnumRun::CameraLinkFormat, entries::kMediumRgbCameraLinkFormats)),
    replaceRow(EnumRun::TapGeometry, detail::part(EnumRun::TapGeometry, entries::kAreaTapGeometries)),
    replaceRow(EnumRun::VantagePoint, detail::part(EnumRun::VantagePoint, entries::kVantagePoints)),
    replaceRow(EnumRun::OutputFormat, detail::part(EnumRun::OutputFormat, entries::kColourFormats)),
    removeRow(EnumRun::BayerPattern));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<133, 129, kEnumRunCount>(kRuns);

constexpr auto kCatalogue =
    withRecordIds(editedRows<212>(detail::kKrestalCatalogue, detail::kMediumSensor,
                                  setMinimum("FG_SENSORHEIGHT", 1), detail::kWidthsFrom8,
                                  detail::kWidthStep4, detail::kImagesFromOneLine,
                                  detail::kColourTablesOf4096, detail::kRgbWhiteBalance),
                  kStandard);

static_assert(recordsAgreeWithIds(kStandard));

// Two pixels per simulator clock; no Bayer stage.
constexpr DesignMetadataProfile kMetadata = simulatorProfile(true, false, 2);

// The area sorter on one memory bank, whose sensor-width capacity is rounded
// down to 2; the sensor height and the RGB white balance in the keys and
// defaults.
constexpr CameraProfile kCamera{.dramBanks = 1, .capacityGranule = 2};
constexpr auto kConfigKeys = resolvedKeys(
    editedRows<90>(detail::kKrestalConfigRows, detail::kSensorHeightKey, detail::kRgbMemberEdits),
    kStandard);
constexpr auto kDefaults =
    editedRows<74>(detail::kKrestalDefaults, detail::kSensorHeightDefault, detail::kRgbMemberEdits);
constexpr detail::SingleAreaParts kParts{detail::features::kMediumConfiguration, kCamera,
                                         kConfigKeys, kDefaults};

}  // namespace

constexpr AppletTables kVosket =
    detail::singleAreaTables(kIdentity, kDesign, kStandard, kEnumerations, kCatalogue, kIcon,
                             "2.1.0.3.20180718.121729", kMetadata, kParts);

}  // namespace px5::single_area
