// The camera-side handlers' applet profile and record start values.
#include "CameraProfile.h"

#include "ErrorCodes.h"
#include "PortContext.h"

namespace px5::applet {

const CameraProfile& cameraProfile(const PortContext& port) {
    const CameraProfile* profile = port.tables().camera;
    return profile != nullptr ? *profile : kBaseCameraProfile;
}

std::int32_t recordInteger(const PortContext& port, std::int32_t sdkId, std::int32_t fallback) {
    const SdkParameter* row = port.tables().standardParameter(sdkId);
    if (row == nullptr || row->form == ValueForm::Unset) return fallback;
    return static_cast<std::int32_t>(row->initial.integer);
}

double recordReal(const PortContext& port, std::int32_t sdkId, double fallback) {
    const SdkParameter* row = port.tables().standardParameter(sdkId);
    if (row == nullptr || row->form == ValueForm::Unset) return fallback;
    return row->initial.real;
}

std::int32_t recordConstant(const PortContext& port, std::int32_t sdkId) {
    const SdkParameter* row = port.tables().standardParameter(sdkId);
    if (row == nullptr || row->form == ValueForm::Unset) throw px5::error::kSdkUnavailable;
    return static_cast<std::int32_t>(row->initial.integer);
}

}  // namespace px5::applet
