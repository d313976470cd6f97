// The cached values of the board-status feature of one port (handlers/BoardStatus.h).
#pragma once

#include <cstdint>

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct BoardStatusValues {
    std::int32_t timeout = 1000000;  // FG_TIMEOUT, seconds
};

}  // namespace px5::applet
