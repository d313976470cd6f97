// The feature lists applets carry (AppletTables::features).
#pragma once

#include <array>

#include "AreaTrigger.h"
#include "BoardStatus.h"
#include "CameraLink.h"
#include "CameraSimulator.h"
#include "ColourFormat.h"
#include "Debug.h"
#include "GeometrySorter.h"
#include "ImageHeightWindow.h"
#include "LineGeometry.h"
#include "LineTrigger.h"
#include "LookupTables.h"
#include "SignalOutputs.h"
#include "SignalRouting.h"
#include "TapSorter.h"
#include "port/Handler.h"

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
inline constexpr std::array<const Feature*, 14> kLineScanFeatures{
    &kCameraLinkFeature,    &kLineGeometryFeature,
    &kTapSorterFeature,     &kImageHeightWindowFeature,
    &kColourFormatFeature,  &kCameraSimulatorFeature,
    &kLookupTablesFeature,  &kLineTriggerFeature,
    &kShaftEncoderFeature,  &kImageTriggerFeature,
    &kSignalRoutingFeature, &kSignalAnalyzersFeature,
    &kDebugFeature,         &kBoardStatusFeature,
};

// One-camera line-scan applets: the same with the debug file answered from
// the port's cache.
inline constexpr std::array<const Feature*, 14> kOneCameraLineScanFeatures{
    &kCameraLinkFeature,        &kLineGeometryFeature,  &kTapSorterFeature,
    &kImageHeightWindowFeature, &kColourFormatFeature,  &kCameraSimulatorFeature,
    &kLookupTablesFeature,      &kLineTriggerFeature,   &kShaftEncoderFeature,
    &kImageTriggerFeature,      &kSignalRoutingFeature, &kSignalAnalyzersFeature,
    &kDebugCachedFileFeature,   &kBoardStatusFeature,
};

}  // namespace px5::applet
