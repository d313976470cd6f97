// The feature lists applets carry (AppletTables::features).
#pragma once

#include <array>

#include "ImageHeightWindow.h"
#include "LineGeometry.h"
#include "TapSorter.h"
#include "port/Handler.h"
#include "values/PortValues.h"

namespace px5::applet {

// Area-scan applets: every feature but the line trigger.
inline constexpr std::array<const Feature*, 15> kAreaScanFeatures{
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
    &kTapSorterFeature,
};

// Line-scan applets: the line geometry, its image-height window, the line
// trigger with its encoder and image trigger, the signal routing and the
// signal analyzers in place of the area geometry, trigger and outputs.
inline constexpr std::array<const Feature*, 12> kLineScanFeatures{
    &kCameraLinkFeature,        &kLineGeometryFeature,  &kTapSorterFeature,
    &kImageHeightWindowFeature, &kColourFormatFeature,  &kCameraSimulatorFeature,
    &kLookupTablesFeature,      &kLineTriggerFeature,   &kShaftEncoderFeature,
    &kImageTriggerFeature,      &kSignalRoutingFeature, &kSignalAnalyzersFeature,
};

}  // namespace px5::applet
