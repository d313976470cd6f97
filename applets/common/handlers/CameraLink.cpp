// Handlers of camera / Camera Link: rows and design keys.
#include "CameraLink.h"

#include "PortContext.h"
#include "SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kUseDvalId = 5025;  // FG_USEDVAL

enum Key : std::size_t { kDvalMode };
constexpr DesignKey kKeys[] = {
    cameraKey("Camera_DvalMode"),
};

// FG_USEDVAL: FG_YES or FG_NO, cached and written unchanged to the port's
// data-valid switch.
void setUseDval(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kUseDvalId, value); },
        port.values().cameraLink.useDval, value,
        [&] { port.writeValue(kKeys[kDvalMode], value, PX5_TYPE_INT); });
}

void getUseDval(PortContext& port, std::int32_t& value) {
    value = port.values().cameraLink.useDval;
}

void initPort(PortContext& port) {
    if (const SdkParameter* useDval = port.tables().standardParameter(kUseDvalId)) {
        port.values().cameraLink.useDval = static_cast<std::int32_t>(useDval->initial.integer);
    }
}

constexpr HandlerRow kRows[] = {
    handler<setUseDval, getUseDval>(kUseDvalId),
};

}  // namespace

constexpr Feature kCameraLinkFeature{"CameraLink", kRows, kKeys, initPort};

}  // namespace px5::applet
