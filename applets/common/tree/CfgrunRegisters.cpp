// The register queries of the linked HAP runtime. Kept apart so that only an
// applet that reads the board's registers links the runtime through it.
#include "DirectAccessSections.h"
#include "boardapi/cfgrun.h"

namespace px5::applet {

RegisterQueries cfgrunRegisterQueries() {
    return RegisterQueries{cfgrun_register_count, cfgrun_register_name, cfgrun_register_id,
                           cfgrun_register_width, cfgrun_register_access};
}

}  // namespace px5::applet
