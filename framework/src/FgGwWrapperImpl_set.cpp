// The typed set front end: the id alone decides the route. Exposed design
// parameters go to the SDK library, raw registers (while direct register
// access is on) to the register library, every other id to the set
// switchboard; all of it under parameterLock, the outcome recorded as the
// last error.
#include <cstring>
#include <new>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "boardapi/cfgrun.h"
#include "boardapi/orva_hw.h"

int32_t FgGwWrapperImpl::setParameterWithType(int32_t id, const void* value, uint32_t dma,
                                              int32_t type) {
    return routeLocked(
        id, value,
        [&](int32_t designId) { return setSdkParameterWithType(designId, value, dma, type); },
        [&](uint32_t registerId) { return writeRegister(registerId, value, type); },
        [&] { dispatchSetParameter(id, value, dma, type); });
}

int32_t FgGwWrapperImpl::writeRegister(uint32_t registerId, const void* value, int32_t type) {
    // Only as many bytes as the value type holds are read from the caller;
    // the high word reaches the register only when it is wider than 32 bits.
    uint32_t low = 0;
    uint32_t high = 0;
    switch (type) {
        case PX5_TYPE_INT:
        case PX5_TYPE_UINT:
            std::memcpy(&low, value, sizeof(low));
            break;
        case PX5_TYPE_INT64:
        case PX5_TYPE_UINT64: {
            uint64_t wide = 0;
            std::memcpy(&wide, value, sizeof(wide));
            low = static_cast<uint32_t>(wide);
            if (cfgrun_register_width(getHapHandle(), registerId) > 32) {
                high = static_cast<uint32_t>(wide >> 32);
            }
            break;
        }
        default:
            return px5::error::kInvalidParameter;
    }
    return orva_hw_write_register(getBoardHandle(), registerId, low, high);
}
