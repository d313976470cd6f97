/* Compiles against every installed contract header and prints what it saw. */
#include <stdio.h>

#include "boardapi/cfgrun.h"
#include "boardapi/grablib5.h"
#include "boardapi/logvantir.h"
#include "boardapi/orva_hw.h"
#include "boardapi/plugin.h"
#include "boardapi/types.h"

int main(void) {
    Std_entry_t entry = 0;
    printf("contract: ParameterInfoNode %zu bytes, uint type %d, entry %s\n",
           sizeof(ParameterInfoNode), (int)PX5_TYPE_UINT, entry ? "set" : "unset");
    return 0;
}
