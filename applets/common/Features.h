// The feature lists applets carry (AppletTables::features).
#pragma once

#include <array>

#include "Handler.h"
#include "PortValues.h"

namespace px5::applet {

// Area-scan applets: every feature but the line trigger.
inline constexpr std::array<const Feature*, 9> kAreaScanFeatures{
    &kCameraLinkFeature,      &kGeometryFeature,     &kColourFormatFeature,
    &kCameraSimulatorFeature, &kLookupTablesFeature, &kAreaTriggerFeature,
    &kSignalOutputsFeature,   &kDebugFeature,        &kBoardStatusFeature,
};

}  // namespace px5::applet
