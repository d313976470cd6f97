// Ganvey: one Camera Link medium-configuration area camera with a Bayer
// filter. Krestal's tables with the medium camera's formats, geometries,
// sorter and four memory banks, a sensor height and tables of 4096 entries.
#include "SingleAreaTableSet.h"

namespace px5::single_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kIdentity = detail::singleAreaIdentity(
    "Ganvey", "Ganvey.hap",
    "Advanced Kestrum with 12Bit image processing, high quality extended Bayer (HQe) demosaicing, white balancing and lookup table for one Camera Link MEDIUM configuration monochrome area scan camera with Bayer CFA and high resolution sensor.",
    "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl",
    "7c2f9a58-1d4e-4e03-b6a9-3f8d0c5e2a71", "92e6b0d4-5a1c-47f8-9d2e-c47a1f3b8e06", 2853, 10, 0);
// clang-format on
constexpr auto kIcon = makeIcon<kIdentity.iconSize>(kIdentity.fixedName, detail::bayerMosaic<3>);

constexpr std::array<GwParameter, 171> kDesign = editedRows<171>(
    detail::kKrestalGwParameters, detail::kMediumBufferEdits, detail::kFourBankEdits);

constexpr std::array<SdkParameter, 160> kStandard =
    editedRows<160>(detail::kKrestalSdkParameters, detail::kMediumRecordEdits);

// clang-format off
constexpr std::array<detail::RunPart, 24> kRuns = editedRows<24>(
    detail::kKrestalRuns,
    replaceRow(EnumRun::CameraLinkFormat, detail::part(EnumRun::CameraLinkFormat, entries::kMediumCameraLinkFormats)),
    replaceRow(EnumRun::TapGeometry, detail::part(EnumRun::TapGeometry, entries::kAreaTapGeometries)),
    replaceRow(EnumRun::VantagePoint, detail::part(EnumRun::VantagePoint, entries::kVantagePoints)),
    replaceRow(EnumRun::OutputFormat, detail::part(EnumRun::OutputFormat, entries::kColourFormats)));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<139, 135, kEnumRunCount>(kRuns);

constexpr auto kCatalogue = withRecordIds(
    editedRows<215>(detail::kKrestalCatalogue, detail::kMediumSensor, detail::kWidthsFrom8,
                    detail::kWidthStep4, detail::kColourTablesOf4096),
    kStandard);

static_assert(recordsAgreeWithIds(kStandard));

// Four pixels per simulator clock; a Bayer stage.
constexpr DesignMetadataProfile kMetadata = simulatorProfile(true, true, 4);

// The area sorter on four memory banks; the sensor height in the keys and defaults.
constexpr CameraProfile kCamera{.dramBanks = 4};
constexpr auto kConfigKeys =
    resolvedKeys(editedRows<91>(detail::kKrestalConfigRows, detail::kSensorHeightKey), kStandard);
constexpr auto kDefaults = editedRows<75>(detail::kKrestalDefaults, detail::kSensorHeightDefault);
constexpr detail::SingleAreaParts kParts{detail::features::kMediumConfiguration, kCamera,
                                         kConfigKeys, kDefaults};

}  // namespace

constexpr AppletTables kGanvey =
    detail::singleAreaTables(kIdentity, kDesign, kStandard, kEnumerations, kCatalogue, kIcon,
                             "2.1.0.3.20180718.121402", kMetadata, kParts);

}  // namespace px5::single_area
