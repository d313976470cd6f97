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

std::string fileNameOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return info.dli_fname;
}

}  // namespace px5::module
