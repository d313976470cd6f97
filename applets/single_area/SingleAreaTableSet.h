// What the six single-camera area-scan table sets share: the one-camera port
// layout and Info constants, the events, the family's identity texts, the
// icons' pictures, the feature lists, configuration keys and start-up
// defaults. Each applet file names only its own tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "SingleAreaAppletTables.h"
#include "SingleAreaCatalogueRows.h"
#include "SingleAreaConfigKeys.h"
#include "SingleAreaDefaults.h"
#include "SingleAreaEnumEntries.h"
#include "SingleAreaEvents.h"
#include "SingleAreaGwParameters.h"
#include "SingleAreaSdkParameters.h"
#include "catalogue/EnumSymbols.h"
#include "handlers/CameraProfile.h"
#include "handlers/Features.h"
#include "info/AppletIcon.h"
#include "parameters/StandardIds.h"
#include "tables/CameraLayouts.h"

namespace px5::single_area::detail {

// What every member shares of the identity: the category and Info version of
// the family, one camera process.
consteval px5::applet::AppletIdentityRow singleAreaIdentity(
    std::string_view name, std::string_view hapFileName, std::string_view description,
    std::string_view tags, std::string_view guid1, std::string_view guid2, std::size_t iconSize,
    std::int32_t perPortValue, std::int32_t type0x350Answer) {
    return px5::applet::appletIdentity(name, hapFileName, 1, "Kestrum:Area", "2.1.0.3", description,
                                       tags, guid1, guid2, iconSize, perPortValue, type0x350Answer);
}

// The icons' pictures: a Bayer mosaic and colour stripes in cells of `Cell`
// pixels, a gray ramp rising by `Step` per pixel.
template <std::uint32_t Cell>
constexpr px5::applet::Rgb bayerMosaic(std::uint32_t x, std::uint32_t y) {
    const bool oddColumn = (x / Cell) % 2 != 0;
    const bool oddRow = (y / Cell) % 2 != 0;
    if (oddRow == oddColumn)
        return oddRow ? px5::applet::Rgb{30, 70, 200} : px5::applet::Rgb{200, 50, 30};
    return {60, 180, 70};
}
template <std::uint32_t Cell>
constexpr px5::applet::Rgb colourStripes(std::uint32_t x, std::uint32_t) {
    switch ((x / Cell) % 3) {
        case 0:
            return {200, 50, 30};
        case 1:
            return {60, 180, 70};
        default:
            return {30, 70, 200};
    }
}
template <std::uint32_t Step>
constexpr px5::applet::Rgb grayRamp(std::uint32_t x, std::uint32_t y) {
    const unsigned v = 30 + (x + 2 * y) * Step % 200;
    return {v, v, v};
}

// The features the members carry: every area-scan feature, the debug file
// answered from the cache; the full configuration's members program their
// region through the line sorter's geometry, the medium members through the
// area sorter's.
namespace features {
using namespace px5::applet;
inline constexpr std::array<const Feature*, 15> kFullConfiguration{
    &kCameraLinkFeature,    &kLineGeometryFeature,        &kTapSorterFeature,
    &kColourFormatFeature,  &kCameraSimulatorFeature,     &kLookupTablesFeature,
    &kAreaTriggerFeature,   &kAreaTriggerStartFeature,    &kTriggerInputFeature,
    &kTriggerQueueFeature,  &kPulseFormGeneratorsFeature, &kTriggerMonitoringFeature,
    &kSignalOutputsFeature, &kDebugCachedFileFeature,     &kBoardStatusFeature,
};
inline constexpr std::array<const Feature*, 15> kMediumConfiguration{
    &kCameraLinkFeature,          &kGeometryFeature,
    &kTapSorterFeature,           &kColourFormatFeature,
    &kCameraSimulatorFeature,     &kLookupTablesFeature,
    &kAreaTriggerFeature,         &kAreaTriggerStartFeature,
    &kTriggerInputFeature,        &kTriggerQueueFeature,
    &kPulseFormGeneratorsFeature, &kTriggerMonitoringFeature,
    &kSignalOutputsFeature,       &kDebugCachedFileFeature,
    &kBoardStatusFeature,
};
}  // namespace features

// The full configuration's camera side: the format moves the sensor width's
// limit, the region is a frame window on a line sorter (`sorter`), right
// alignment keeps the top bit at 10.
consteval px5::applet::CameraProfile fullConfigurationCamera(
    const px5::camera::LineSorterConfiguration& sorter) {
    return {.rightAlignCap = 10,
            .cameraFormatUpdaters = px5::applet::kLineCameraFormatUpdaters,
            .lineSorter = sorter,
            .lineRegionRows = px5::applet::LineRegionRows::FrameWindow};
}

// What the table files name beside their own tables.
struct SingleAreaParts {
    std::span<const px5::applet::Feature* const> features;
    const px5::applet::CameraProfile& camera;
    std::span<const px5::applet::ConfigKey> configurationKeys;
    std::span<const px5::applet::DefaultRow> defaults;
};

template <typename Design, typename Standard, typename Enumerations, typename Catalogue,
          typename Icon>
constexpr px5::applet::AppletTables singleAreaTables(
    const px5::applet::AppletIdentityRow& identity, const Design& design, const Standard& standard,
    const Enumerations& enumerations, const Catalogue& catalogue, const Icon& icon,
    std::string_view stamp, const px5::applet::DesignMetadataProfile& metadata,
    const SingleAreaParts& parts) {
    return {identity,
            px5::applet::kOneCameraLayout,
            design,
            standard,
            kSingleAreaEvents,
            enumerations.entries,
            enumerations.slices,
            catalogue,
            metadata,
            parts.features,
            enumerations.symbols,
            icon,
            stamp,
            px5::applet::kOneCameraAreaInfoConstants,
            &parts.camera,
            parts.configurationKeys,
            parts.defaults};
}

}  // namespace px5::single_area::detail
