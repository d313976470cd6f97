// The camera-side handlers' applet profile.
#include "CameraProfile.h"

#include "port/PortContext.h"

namespace px5::applet {

const CameraProfile& cameraProfile(const PortContext& port) {
    const CameraProfile* profile = port.tables().camera;
    return profile != nullptr ? *profile : kBaseCameraProfile;
}

}  // namespace px5::applet
