/* Compiles against every installed contract header and prints what it saw.
 * Given plug-in paths, loads each as a host would (binding every symbol now,
 * with no library of the board loaded before) and looks up its entry. */
#include <dlfcn.h>
#include <stdio.h>

#include "boardapi/cfgrun.h"
#include "boardapi/grablib5.h"
#include "boardapi/logvantir.h"
#include "boardapi/orva_hw.h"
#include "boardapi/plugin.h"
#include "boardapi/types.h"

int main(int argc, char** argv) {
    Std_entry_t entry = 0;
    printf("contract: ParameterInfoNode %zu bytes, int types %d %d %d %d, entry %s\n",
           sizeof(ParameterInfoNode), (int)PX5_TYPE_INT, (int)PX5_TYPE_UINT, (int)PX5_TYPE_INT64,
           (int)PX5_TYPE_UINT64, entry ? "set" : "unset");
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        void* plugin = dlopen(argv[i], RTLD_NOW | RTLD_LOCAL);
        if (plugin == NULL) {
            fprintf(stderr, "cannot load %s: %s\n", argv[i], dlerror());
            failed = 1;
            continue;
        }
        *(void**)&entry = dlsym(plugin, "Std_entry");
        printf("loaded %s: Std_entry %s\n", argv[i], entry ? "found" : "missing");
        failed |= entry == 0;
        dlclose(plugin);
    }
    return failed;
}
