// What the two dual line-scan table sets share: the events, the line-scan
// features with the two cameras' signal translation, and the port layout and
// Info constants of every two-camera applet; each applet file names only its
// own tables. The single line-scan table sets are made the same way
// (lineScanTables).
#pragma once

#include <array>
#include <span>

#include "DualLineAppletTables.h"
#include "DualLineCatalogueRows.h"
#include "DualLineConfigKeys.h"
#include "DualLineDefaults.h"
#include "DualLineEnumEntries.h"
#include "DualLineEvents.h"
#include "DualLineGwParameters.h"
#include "DualLineIdentity.h"
#include "DualLineSdkParameters.h"
#include "handlers/CameraProfile.h"
#include "handlers/Features.h"
#include "tables/CameraLayouts.h"

namespace px5::dual_line::detail {

// A line-scan applet's table set: its own tables with the port layout, the
// events and the Info constants of its camera configuration, and the handler
// features it carries with their camera profile (none: no handlers yet).
template <typename Design, typename Standard, typename Enumerations, typename Catalogue,
          typename Icon>
constexpr px5::applet::AppletTables lineScanTables(
    const px5::applet::PortLayoutRows& layout, std::span<const px5::applet::SdkEvent> events,
    std::span<const px5::applet::InfoConstant> infoConstants,
    const px5::applet::AppletIdentityRow& identity, const Design& design, const Standard& standard,
    const Enumerations& enumerations, const Catalogue& catalogue,
    const px5::applet::DesignMetadataProfile& metadata, const Icon& icon, std::string_view stamp,
    std::span<const px5::applet::Feature* const> features = {},
    const px5::applet::CameraProfile* camera = nullptr) {
    return {identity,
            layout,
            design,
            standard,
            events,
            enumerations.entries,
            enumerations.slices,
            catalogue,
            metadata,
            features,
            enumerations.symbols,
            icon,
            stamp,
            infoConstants,
            camera};
}

// A dual line-scan applet's table set, with the line-scan features on the
// applet's camera profile and the two cameras' signals, its configuration
// keys and start-up defaults.
template <typename... Tables>
constexpr px5::applet::AppletTables dualLineTables(
    const px5::applet::CameraProfile& camera, std::span<const px5::applet::ConfigKey> configKeys,
    std::span<const px5::applet::DefaultRow> defaults, const Tables&... tables) {
    px5::applet::AppletTables set = lineScanTables(
        px5::applet::kTwoCameraLayout, kDualLineEvents, px5::applet::kTwoCameraLineInfoConstants,
        tables..., px5::applet::kLineScanFeatures, &camera);
    set.signalSelects = &px5::applet::kTwoCameraSignalSelects;
    set.configurationKeys = configKeys;
    set.defaults = defaults;
    return set;
}

}  // namespace px5::dual_line::detail
