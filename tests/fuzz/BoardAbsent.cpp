// The board's runtime as the fuzz build has it: no board, no HAP image. The
// wrapper base links against these two entries; with no image ever opened they
// answer as for an unknown handle.
#include "boardapi/cfgrun.h"

extern "C" {

int32_t BOARDAPI_CALL cfgrun_close(uint32_t /*hap*/) {
    return -1;
}

const HapEventDescriptor* BOARDAPI_CALL cfgrun_event_descriptor(uint32_t /*hap*/,
                                                                int32_t /*index*/) {
    return nullptr;
}
}
