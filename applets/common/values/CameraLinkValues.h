// The cached values of the camera / Camera Link feature of one port (handlers/CameraLink.h).
#pragma once

#include <cstdint>

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct CameraLinkValues {
    std::int32_t cameraType = 108;  // FG_CAMERA_LINK_CAMTYPE (dual tap 8 bit)
    std::int32_t useDval = 1;       // FG_USEDVAL
    std::int32_t coreReset = 0;     // FG_CAMERA_LINK_CORE_RESET
};

}  // namespace px5::applet
