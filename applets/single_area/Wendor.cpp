// Wendor: one Camera Link full-configuration gray area camera. Krestal's
// tables with the gray formats and one lookup table of 1024 entries, without
// the Bayer stage and the white balance.
#include "SingleAreaTableSet.h"

namespace px5::single_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kIdentity = detail::singleAreaIdentity(
    "Wendor", "Wendor.hap",
    "Advanced Kestrum with 10Bit image processing and lookup table for one Camera Link FULL configuration monochrome area scan camera with high resolution sensor.",
    "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
    "6d4b2e91-8c0a-4f37-b5d2-3a9e7c1f0d68", "e2f7a5c0-1b6d-4e98-9c3a-4d8b0f2e6c15", 2747, 9, 0);
// clang-format on
constexpr auto kIcon = makeIcon<kIdentity.iconSize>(kIdentity.fixedName, detail::grayRamp<7>);

constexpr std::array<GwParameter, 142> kDesign =
    editedRows<142>(detail::kKrestalGwParameters, detail::kGrayLookupTableEdits);

constexpr std::array<SdkParameter, 154> kStandard =
    editedRows<154>(detail::kKrestalSdkParameters, detail::kGrayRecordEdits);

// clang-format off
constexpr std::array<detail::RunPart, 23> kRuns = editedRows<23>(
    detail::kKrestalRuns,
    replaceRow(EnumRun::OutputFormat, detail::part(EnumRun::OutputFormat, detail::kGrayFormatsWithout12)),
    removeRow(EnumRun::BayerPattern));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<117, 113, kEnumRunCount>(kRuns);

constexpr auto kCatalogue =
    withRecordIds(editedRows<205>(detail::kKrestalCatalogue, detail::kWidthsFrom8,
                                  detail::kImagesFromOneLine, detail::grayTableEdits(1024, 1023)),
                  kStandard);

static_assert(recordsAgreeWithIds(kStandard));

// Eight pixels per simulator clock; no Bayer stage.
constexpr DesignMetadataProfile kMetadata = simulatorProfile(true, false, 8);

// The full configuration's sorter; no white balance in the keys and defaults.
constexpr CameraProfile kCamera = detail::fullConfigurationCamera(camera::kFullConfigurationSorter);
constexpr auto kConfigKeys =
    resolvedKeys(editedRows<86>(detail::kKrestalConfigRows, detail::kGrayMemberEdits), kStandard);
constexpr auto kDefaults = editedRows<70>(detail::kKrestalDefaults, detail::kGrayMemberEdits);
constexpr detail::SingleAreaParts kParts{detail::features::kFullConfiguration, kCamera, kConfigKeys,
                                         kDefaults};

}  // namespace

constexpr AppletTables kWendor =
    detail::singleAreaTables(kIdentity, kDesign, kStandard, kEnumerations, kCatalogue, kIcon,
                             "2.1.0.3.20180718.122705", kMetadata, kParts);

}  // namespace px5::single_area
