// Krestal: one Camera Link full-configuration area camera with a Bayer
// filter. The family's base tables.
#include "SingleAreaTableSet.h"

namespace px5::single_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kIdentity = detail::singleAreaIdentity(
    "Krestal", "Krestal.hap",
    "Advanced Kestrum with 10Bit image processing, high quality extended Bayer (HQe) demosaicing, white balancing and lookup table for one Camera Link FULL configuration monochrome area scan camera with Bayer CFA and high resolution sensor.",
    "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl",
    "0b7e4d21-93c6-4f5a-8e12-6a4c9d3f7b80", "d45a8c13-2e7f-4b96-a0c3-8f1e6b2d9c47", 2865, 10, 0);
// clang-format on
constexpr auto kIcon = makeIcon<kIdentity.iconSize>(kIdentity.fixedName, detail::bayerMosaic<4>);

constexpr auto kEnumerations = buildEnumTable<121, 117, kEnumRunCount>(detail::kKrestalRuns);
constexpr auto kCatalogue = withRecordIds(detail::kKrestalCatalogue, detail::kKrestalSdkParameters);

// The records and the handlers' id list agree.
static_assert(recordsAgreeWithIds(detail::kKrestalSdkParameters));

// Eight pixels per simulator clock; a Bayer stage.
constexpr DesignMetadataProfile kMetadata = simulatorProfile(true, true, 8);

// The full configuration's sorter; the family's keys and defaults.
constexpr CameraProfile kCamera = detail::fullConfigurationCamera(camera::kFullConfigurationSorter);
constexpr auto kConfigKeys =
    resolvedKeys(detail::kKrestalConfigRows, detail::kKrestalSdkParameters);
static_assert(countOfKind(kConfigKeys, ConfigValueKind::Integer) == 69 &&
              countOfKind(kConfigKeys, ConfigValueKind::Double) == 19 &&
              countOfKind(kConfigKeys, ConfigValueKind::Text) == 2);
constexpr detail::SingleAreaParts kParts{detail::features::kFullConfiguration, kCamera, kConfigKeys,
                                         detail::kKrestalDefaults};

}  // namespace

constexpr AppletTables kKrestal = detail::singleAreaTables(
    kIdentity, detail::kKrestalGwParameters, detail::kKrestalSdkParameters, kEnumerations,
    kCatalogue, kIcon, "2.1.0.3.20180718.121034", kMetadata, kParts);

}  // namespace px5::single_area
