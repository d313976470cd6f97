// What the four single line-scan table sets share: the events, the line-scan
// features with one camera's signal translation, the port layout and Info
// constants of a one-camera line-scan applet, and the camera profiles of the
// medium and full line cameras; each applet file names only its own tables.
#pragma once

#include <array>
#include <span>

#include "DualLineTableSet.h"
#include "SingleLineAppletTables.h"
#include "SingleLineCatalogueRows.h"
#include "SingleLineConfigKeys.h"
#include "SingleLineDefaults.h"
#include "SingleLineEnumEntries.h"
#include "SingleLineEvents.h"
#include "SingleLineGwParameters.h"
#include "SingleLineIdentity.h"
#include "SingleLineSdkParameters.h"
#include "handlers/CameraProfile.h"
#include "handlers/Features.h"
#include "handlers/LineGeometry.h"
#include "handlers/SignalTranslation.h"
#include "tables/CameraLayouts.h"

namespace px5::single_line::detail {

// The RGB line cameras (Ostrel's medium one, Pelmar's full one): the medium
// line sorter. The bit alignment's right-aligned shift stops at 12 bits.
inline constexpr px5::applet::CameraProfile kRgbLineCamera{
    .cameraFormatUpdaters = px5::applet::kLineCameraFormatUpdaters,
    .lineSorter = px5::camera::kMediumLineSorter};

// The medium gray line camera (Rilkan): the base configuration's sorter with
// three more four-tap geometries.
inline constexpr px5::applet::CameraProfile kMediumGrayLineCamera{
    .cameraFormatUpdaters = px5::applet::kLineCameraFormatUpdaters,
    .lineSorter = px5::camera::kMediumGrayLineSorter};

// The full gray line camera (Halvin): the full configuration's sorter.
inline constexpr px5::applet::CameraProfile kFullGrayLineCamera{
    .cameraFormatUpdaters = px5::applet::kLineCameraFormatUpdaters,
    .lineSorter = px5::camera::kFullConfigurationSorter};

// A single line-scan applet's table set: its own tables with the one-camera
// layout, events and Info constants, the line-scan features (the debug file
// from the cache) on its camera profile with one camera's signals, its configuration keys and
// start-up defaults.
template <std::size_t Keys, typename... Tables>
constexpr px5::applet::AppletTables singleLineTables(
    const px5::applet::CameraProfile& camera,
    const std::array<px5::applet::ConfigKey, Keys>& configurationKeys,
    std::span<const px5::applet::DefaultRow> defaults, const Tables&... tables) {
    px5::applet::AppletTables set = px5::dual_line::detail::lineScanTables(
        px5::applet::kOneCameraLayout, kSingleLineEvents, px5::applet::kOneCameraLineInfoConstants,
        tables..., px5::applet::kOneCameraLineScanFeatures, &camera);
    set.signalSelects = &px5::applet::kOneCameraSignalSelects;
    set.configurationKeys = configurationKeys;
    set.defaults = defaults;
    return set;
}

}  // namespace px5::single_line::detail
