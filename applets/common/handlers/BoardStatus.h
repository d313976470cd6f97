// Handlers of image timeout, applet identity, DMA status, system monitor and board status, buffer
// fill level. The port's cached values of these parameters live in BoardStatusValues; the handler
// rows and design keys in BoardStatus.cpp.
#pragma once

#include <cstdint>

#include "port/Handler.h"
#include "values/BoardStatusValues.h"

namespace px5::applet {

class PortContext;

// The port's frame-buffer fill level in percent (100 after an overflow) and its
// overflow flag, as FG_FILLLEVEL and FG_OVERFLOW answer them; design read
// failures are thrown.
std::uint32_t readFillLevel(PortContext& port);
std::uint32_t readOverflow(PortContext& port);

extern const Feature kBoardStatusFeature;

}  // namespace px5::applet
