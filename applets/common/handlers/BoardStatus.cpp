// Handlers of image timeout, applet identity, DMA status, system monitor and board status, buffer
// fill level: rows and design keys (none yet).
#include "BoardStatus.h"

namespace px5::applet {

constexpr Feature kBoardStatusFeature{"BoardStatus", {}, {}};

}  // namespace px5::applet
