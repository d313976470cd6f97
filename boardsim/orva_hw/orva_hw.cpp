// orva_hw.so: the simulated register library's exports.
#define ORVA_HW_BUILDING
#include "boardapi/orva_hw.h"
#include "px5sim/entries.h"

namespace entry = px5sim::entry;

extern "C" {

// Forwards to the core's readRegister through noThrow with -1 as the fallback. `value` receives
// the 64-bit register content.
int32_t orva_hw_read_register(uint32_t board, uint32_t regId, uint64_t* value) {
    return entry::noThrow<int32_t>(-1, [&] { return entry::readRegister(board, regId, value); });
}
// The 64-bit register value arrives as two 32-bit halves, `low` and `high`.
int32_t orva_hw_write_register(uint32_t board, uint32_t regId, uint32_t low, uint32_t high) {
    return entry::noThrow<int32_t>(-1,
                                   [&] { return entry::writeRegister(board, regId, low, high); });
}
}
