// The image-height window: its design keys and programming.
#include "ImageHeightWindow.h"

#include "ErrorCodes.h"
#include "port/PortContext.h"

namespace px5::applet {
namespace {

// The window length of the multi-frame modes: 16777216 lines.
constexpr std::uint32_t kMultiframeLength = 0x1000000;  // 2^24 lines

enum Key : std::size_t { kTriggerYOffset, kTriggerYLength, kImageHeight };
constexpr DesignKey kKeys[] = {
    cameraKey("Trigger_Trigger_YOffset"),
    cameraKey("Trigger_Trigger_YLength"),
    cameraKey("ImageHeight_ImageHeight"),
};

void writeWord(PortContext& port, Key key, std::uint32_t value) {
    port.writeValue(kKeys[key], value, PX5_TYPE_UINT);
}

}  // namespace

std::optional<std::uint32_t> imageWindowLength(std::int32_t mode, std::uint32_t height,
                                               std::uint32_t asyncHeight) {
    // With height 1024 and asynchronous height 4096: mode 2 gives 1024, mode 8 gives 4096, mode 6
    // gives 16777216, and mode 1 gives nothing.
    switch (mode) {
        case 0:  // FREE_RUN
        case 2:  // ASYNC_TRIGGER
        case 5:  // ASYNC_GATED
            return height;
        case 6:  // ASYNC_GATED_MULTIFRAME
        case 9:  // CAMERA_FVAL_MULTIFRAME
            return kMultiframeLength;
        case kImageTriggerAsyncMultiframe:
            return asyncHeight;
        default:
            return std::nullopt;
    }
}

void writeTriggerWindow(PortContext& port, std::uint32_t yOffset, std::uint32_t length) {
    writeWord(port, kTriggerYOffset, 0);
    writeWord(port, kTriggerYLength, length);
    writeWord(port, kTriggerYOffset, yOffset);
}

void programImageHeightWindow(PortContext& port) {
    const PortValues& values = port.values();
    // The cached values are signed; a negative one becomes a large unsigned line count.
    const auto yOffset = static_cast<std::uint32_t>(values.geometry.yOffset);
    const auto height = static_cast<std::uint32_t>(values.geometry.height);
    const std::optional<std::uint32_t> length = imageWindowLength(
        values.lineTrigger.imgTriggerMode, height, values.lineTrigger.imgTriggerAsyncHeight);
    if (!length) throw px5::error::kValueNotAccepted;
    writeTriggerWindow(port, yOffset, *length);
    // The image height is the cached height in every mode, also where the trigger window is 2^24
    // lines or the asynchronous height.
    writeWord(port, kImageHeight, height);
}

// No handler rows and no start function: the region and image-trigger setters call the
// programming.
constexpr Feature kImageHeightWindowFeature{"ImageHeightWindow", {}, kKeys};

}  // namespace px5::applet
