// Handlers of camera / Camera Link: camera format, data-valid signal,
// receiver reset, pixel clock and camera status.
// The port's cached values of these parameters live in CameraLinkValues; the
// handler rows and design keys in CameraLink.cpp.
#pragma once

#include <cstdint>

#include "port/Handler.h"
#include "values/CameraLinkValues.h"

namespace px5::applet {

extern const Feature kCameraLinkFeature;

}  // namespace px5::applet
