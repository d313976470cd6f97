// The image-height window of a line-scan port: which lines of the camera's
// endless stream form an image. The port's line trigger skips `y offset` lines
// and lets a window of lines through, whose length the image-trigger mode
// decides; the image path assembles images of `height` lines. The region
// setters (height, y offset) and the image-trigger setters program it.
#pragma once

#include <cstdint>
#include <optional>

#include "port/Handler.h"

namespace px5::applet {

class PortContext;

// Image-trigger modes (FG_IMGTRIGGERMODE).
inline constexpr std::int32_t kImageTriggerAsyncMultiframe = 8;  // ASYNC_TRIGGER_MULTIFRAME

// The length of the trigger window in image-trigger mode `mode`: the height in
// free run (0), asynchronous trigger (2) and gated trigger (5); 2^24 lines in
// the gated multi-buffer (6) and camera multi-frame (9) modes; the asynchronous
// height in the asynchronous multi-buffer mode (8). Nothing for any other mode.
std::optional<std::uint32_t> imageWindowLength(std::int32_t mode, std::uint32_t height,
                                               std::uint32_t asyncHeight);

// The trigger's window: y offset 0, the length, then the y offset (the order in
// which the design takes a new window). The first refused write ends it.
void writeTriggerWindow(PortContext& port, std::uint32_t yOffset, std::uint32_t length);

// The whole window from the port's cached y offset, height, image-trigger mode
// and asynchronous height: the trigger's window, then the image height. A mode
// without a window length throws -6000 before anything is written.
void programImageHeightWindow(PortContext& port);

// The window's design keys; no handlers of its own.
extern const Feature kImageHeightWindowFeature;

}  // namespace px5::applet
