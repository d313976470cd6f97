// Handlers of camera / Camera Link: rows and design keys.
#include "CameraLink.h"

#include <optional>

#include "BoardStatus.h"
#include "CameraProfile.h"
#include "RecordDefaults.h"
#include "SimpleSetters.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/PortHost.h"
#include "port/SetterConvention.h"
#include "px5/camera/CameraFormat.h"
#include "px5/camera/CameraStatus.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kCamStatusId = standardId("FG_CAMSTATUS");
constexpr std::int32_t kCamStatusExtendedId = standardId("FG_CAMSTATUS_EXTENDED");
constexpr std::int32_t kUseDvalId = standardId("FG_USEDVAL");
constexpr std::int32_t kCameraTypeId = standardId("FG_CAMERA_LINK_CAMTYPE");
constexpr std::int32_t kCoreResetId = standardId("FG_CAMERA_LINK_CORE_RESET");
constexpr std::int32_t kPixelClockId = standardId("FG_CAMERA_LINK_PIXEL_CLOCK");
constexpr std::int32_t kPixelClockXId = standardId("FG_CAMERA_LINK_PIXEL_CLOCK_X");
constexpr std::int32_t kPixelClockYId = standardId("FG_CAMERA_LINK_PIXEL_CLOCK_Y");
constexpr std::int32_t kPixelClockZId = standardId("FG_CAMERA_LINK_PIXEL_CLOCK_Z");
constexpr std::int32_t kSimulatorEnableId = standardId("FG_CAMERASIMULATOR_ENABLE");
constexpr std::int32_t kSdkCamStatusExtended = 2050;  // the SDK library's own id

enum Key : std::size_t {
    kBaseMode,
    kMediumMode,
    kFullMode,
    kDvalMode,
    kCoreReset,
    kPixelClock,
    kPixelClockX,
    kPixelClockY,
    kPixelClockZ,
};
constexpr DesignKey kKeys[] = {
    cameraKey("Camera_BaseMode"),
    cameraKey("Camera_MediumMode"),
    cameraKey("Camera_FullMode"),
    cameraKey("Camera_DvalMode"),
    cameraKey("Camera_CameraLinkCoreReset"),
    // The receiver's pixel clock; the medium and full configurations' receivers
    // have one per Camera Link chip (X, Y and, in the full one, Z).
    cameraKey("Camera_PixelClock"),
    cameraKey("Camera_PixelClockX"),
    cameraKey("Camera_PixelClockY"),
    cameraKey("Camera_PixelClockZ"),
};

// FG_CAMERA_LINK_CAMTYPE: one of the applet's camera formats; its camera mode
// goes to the port's receiver (the base, medium or full one, whichever the
// design has; a design without any only caches, and a format without a camera
// mode is refused where a mode must be written). The maxima that depend on the
// format follow, only once the format is taken (the applet profile's
// updaters): in the area geometry the sensor size, since the bits per pixel
// size the frame buffer; in the line geometry the sensor width's limit.
void setCameraType(PortContext& port, std::int32_t value, bool throwOnError) {
    const bool taken = applySetting(
        throwOnError,
        [&] {
            checkEnumeration(port, kCameraTypeId, value);
            if (!camera::findCameraFormat(value)) throw px5::error::kSdkUnavailable;
        },
        port.values().cameraLink.cameraType, value,
        [&] {
            const std::optional<std::uint32_t> mode = camera::findCameraFormat(value)->mode;
            for (Key switchKey : {kBaseMode, kMediumMode, kFullMode}) {
                if (!port.has(kKeys[switchKey])) continue;
                if (!mode) throw px5::error::kValueNotAccepted;
                port.writeValue(kKeys[switchKey], *mode, PX5_TYPE_UINT);
                break;
            }
        });
    if (taken) runUpdaters(port, cameraProfile(port).cameraFormatUpdaters);
}

// FG_CAMERA_LINK_CORE_RESET: 0 or 1, written again on every set.
void setCoreReset(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError,
        [&] { checkIntegerBounds(std::int64_t{static_cast<std::uint32_t>(value)}, 0, 1); },
        port.values().cameraLink.coreReset, value,
        [&] { port.writeValue(kKeys[kCoreReset], value, PX5_TYPE_UINT); });
}

template <Key Clock>
void getPixelClock(PortContext& port, std::int32_t& value) {
    port.read(kKeys[Clock], &value, PX5_TYPE_UINT);
}

bool simulatorEnabled(PortContext& port) {
    if (port.engine().handlerRow(kSimulatorEnableId) == nullptr) return false;
    std::int32_t enabled = 0;
    port.engine().getHandler(port.port(), kSimulatorEnableId, enabled);
    return enabled == 1;
}

// The SDK library's extended status with bit 0 set while the simulator feeds
// the port, the buffer's fill-level code in bits 6-7 and its overflow in bit 5.
void getCamStatusExtended(PortContext& port, std::int32_t& value) {
    const std::uint32_t fillLevel = readFillLevel(port);
    const std::uint32_t overflow = readOverflow(port);
    std::uint32_t word = 0;
    port.getSdk(kSdkCamStatusExtended, &word, PX5_TYPE_UINT);
    value = static_cast<std::int32_t>(
        camera::extendedCameraStatus(word, simulatorEnabled(port), fillLevel, overflow));
}

void getCamStatus(PortContext& port, std::int32_t& value) {
    std::int32_t extended = 0;
    getCamStatusExtended(port, extended);
    value = extended & 1;
}

void initPort(PortContext& port) {
    CameraLinkValues& values = port.values().cameraLink;
    initialFromRecord(port, kCameraTypeId, values.cameraType);
    initialFromRecord(port, kUseDvalId, values.useDval);
    initialFromRecord(port, kCoreResetId, values.coreReset);
}

constexpr HandlerRow kRows[] = {
    handler<nullptr, getCamStatus>(kCamStatusId),
    handler<nullptr, getCamStatusExtended>(kCamStatusExtendedId),
    // FG_YES or FG_NO, written unchanged to the port's data-valid switch.
    enumerationRow<kUseDvalId, kKeys[kDvalMode], &CameraLinkValues::useDval>(),
    handler<setCameraType, getCached<&CameraLinkValues::cameraType>>(kCameraTypeId),
    handler<setCoreReset, getCached<&CameraLinkValues::coreReset>>(kCoreResetId),
    handler<nullptr, getPixelClock<kPixelClock>>(kPixelClockId),
    handler<nullptr, getPixelClock<kPixelClockX>>(kPixelClockXId),
    handler<nullptr, getPixelClock<kPixelClockY>>(kPixelClockYId),
    handler<nullptr, getPixelClock<kPixelClockZ>>(kPixelClockZId),
};

}  // namespace

constexpr Feature kCameraLinkFeature{"CameraLink", kRows, kKeys, initPort};

}  // namespace px5::applet
