// Handlers of image timeout, applet identity, DMA status, system monitor and board status, buffer
// fill level. The port's cached values of these parameters live in BoardStatusValues; the handler
// rows and design keys in BoardStatus.cpp.
#pragma once

#include <cstdint>

#include "port/Handler.h"

namespace px5::applet {

class PortContext;

// Cached values of one port (fields named after the parameter they hold).
struct BoardStatusValues {
    std::int32_t timeout = 1000000;  // FG_TIMEOUT, seconds
};

// The port's frame-buffer fill level in percent (100 after an overflow) and its
// overflow flag, as FG_FILLLEVEL and FG_OVERFLOW answer them; design read
// failures are thrown.
std::uint32_t readFillLevel(PortContext& port);
std::uint32_t readOverflow(PortContext& port);

extern const Feature kBoardStatusFeature;

}  // namespace px5::applet
