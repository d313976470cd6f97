/*
 * Maps the module calls onto dlopen, dlsym and dlclose, returning null for a null name or module
 * instead of calling them.
 */
#include <dlfcn.h>

#include "ModuleLoader.h"

namespace px5::module {

void* open(const char* fileName) noexcept {
    return fileName ? dlopen(fileName, RTLD_NOW | RTLD_LOCAL) : nullptr;
}

void* symbol(void* module, const char* name) noexcept {
    return module && name ? dlsym(module, name) : nullptr;
}

void close(void* module) noexcept {
    if (module) {
        dlclose(module);
    }
}

}  // namespace px5::module
