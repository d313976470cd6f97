// Jermot: one Camera Link medium-configuration gray area camera. Ganvey's
// medium camera path with the gray formats and one lookup table of 4096
// entries, without the Bayer stage and the white balance.
#include "SingleAreaTableSet.h"

namespace px5::single_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kIdentity = detail::singleAreaIdentity(
    "Jermot", "Jermot.hap",
    "Advanced Kestrum with 12Bit image processing and lookup table for one Camera Link MEDIUM configuration monochrome area scan camera with high resolution sensor.",
    "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
    "a8d14e6c-0b3f-4c72-95e8-2d6f1a9b3c54", "c61f2a09-7e4d-4b83-b1c6-9a3e5d0f8b27", 2729, 9, 0);
// clang-format on
constexpr auto kIcon = makeIcon<kIdentity.iconSize>(kIdentity.fixedName, detail::grayRamp<5>);

constexpr std::array<GwParameter, 164> kDesign =
    editedRows<164>(detail::kKrestalGwParameters, detail::kMediumBufferEdits,
                    detail::kFourBankEdits, detail::kGrayLookupTableEdits);

constexpr std::array<SdkParameter, 154> kStandard = editedRows<154>(
    detail::kKrestalSdkParameters, detail::kMediumRecordEdits, detail::kGrayRecordEdits);

// clang-format off
constexpr std::array<detail::RunPart, 23> kRuns = editedRows<23>(
    detail::kKrestalRuns,
    replaceRow(EnumRun::CameraLinkFormat, detail::part(EnumRun::CameraLinkFormat, entries::kMediumCameraLinkFormats)),
    replaceRow(EnumRun::TapGeometry, detail::part(EnumRun::TapGeometry, entries::kAreaTapGeometries)),
    replaceRow(EnumRun::VantagePoint, detail::part(EnumRun::VantagePoint, entries::kVantagePoints)),
    replaceRow(EnumRun::OutputFormat, detail::part(EnumRun::OutputFormat, entries::kGrayFormats)),
    removeRow(EnumRun::BayerPattern));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<135, 131, kEnumRunCount>(kRuns);

constexpr auto kCatalogue = withRecordIds(
    editedRows<205>(detail::kKrestalCatalogue, detail::kMediumSensor,
                    setMinimum("FG_SENSORHEIGHT", 1), detail::kWidthsFrom8, detail::kWidthStep4,
                    detail::kImagesFromOneLine, detail::grayTableEdits(4096, 4095),
                    setMaximum("FG_PROCESSING_GAIN", 4096)),
    kStandard);

static_assert(recordsAgreeWithIds(kStandard));

// Four pixels per simulator clock; no Bayer stage.
constexpr DesignMetadataProfile kMetadata = simulatorProfile(true, false, 4);

// The area sorter on four memory banks; the sensor height in the keys and
// defaults, no white balance.
constexpr CameraProfile kCamera{.dramBanks = 4};
constexpr auto kConfigKeys = resolvedKeys(
    editedRows<87>(detail::kKrestalConfigRows, detail::kSensorHeightKey, detail::kGrayMemberEdits),
    kStandard);
constexpr auto kDefaults = editedRows<71>(detail::kKrestalDefaults, detail::kSensorHeightDefault,
                                          detail::kGrayMemberEdits);
constexpr detail::SingleAreaParts kParts{detail::features::kMediumConfiguration, kCamera,
                                         kConfigKeys, kDefaults};

}  // namespace

constexpr AppletTables kJermot =
    detail::singleAreaTables(kIdentity, kDesign, kStandard, kEnumerations, kCatalogue, kIcon,
                             "2.1.0.3.20180718.122016", kMetadata, kParts);

}  // namespace px5::single_area
