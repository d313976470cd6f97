// Handlers of image timeout, applet identity, DMA status, system monitor and board status, buffer
// fill level. The port's cached values of these parameters live in BoardStatusValues; the handler
// rows and design keys in BoardStatus.cpp.
#pragma once

#include "Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct BoardStatusValues {};

extern const Feature kBoardStatusFeature;

}  // namespace px5::applet
