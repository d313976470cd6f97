// The feature lists applets carry (AppletTables::features).
#pragma once

#include <array>

#include "port/Handler.h"
#include "values/PortValues.h"

namespace px5::applet {

// Area-scan applets: every feature but the line trigger.
inline constexpr std::array<const Feature*, 14> kAreaScanFeatures{
    &kCameraLinkFeature,
    &kGeometryFeature,
    &kColourFormatFeature,
    &kCameraSimulatorFeature,
    &kLookupTablesFeature,
    &kAreaTriggerFeature,
    &kAreaTriggerStartFeature,
    &kTriggerInputFeature,
    &kTriggerQueueFeature,
    &kPulseFormGeneratorsFeature,
    &kTriggerMonitoringFeature,
    &kSignalOutputsFeature,
    &kDebugFeature,
    &kBoardStatusFeature,
};

}  // namespace px5::applet
