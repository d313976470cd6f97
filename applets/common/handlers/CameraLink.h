// Handlers of camera / Camera Link: camera format, data-valid signal,
// receiver reset, pixel clock and camera status.
// The port's cached values of these parameters live in CameraLinkValues; the
// handler rows and design keys in CameraLink.cpp.
#pragma once

#include <cstdint>

#include "port/Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct CameraLinkValues {
    std::int32_t cameraType = 108;  // FG_CAMERA_LINK_CAMTYPE (dual tap 8 bit)
    std::int32_t useDval = 1;       // FG_USEDVAL
    std::int32_t coreReset = 0;     // FG_CAMERA_LINK_CORE_RESET
};

extern const Feature kCameraLinkFeature;

}  // namespace px5::applet
