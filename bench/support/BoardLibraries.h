// The simulated board's libraries as a benchmark reaches them directly: the
// build's installation (its board libraries preloaded once) and a function
// of one of those already loaded libraries, looked up by name.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "px5sim/host.h"

namespace px5bench {

inline const px5sim::host::Installation& installation() {
    static const px5sim::host::Installation root = [] {
        px5sim::host::Installation found = px5sim::host::Installation::fromEnvironment();
        found.preload();
        return found;
    }();
    return root;
}

// `name` in the board library `file` ("grablib5.so", "cfgrun.so"); throws
// when either is missing.
template <typename F>
F boardSymbol(const std::string& file, const char* name) {
    const std::string path = installation().binDir() + "/" + file;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    void* found = library ? dlsym(library, name) : nullptr;
    if (found == nullptr) throw std::runtime_error(std::string("no ") + name);
    return reinterpret_cast<F>(found);
}

}  // namespace px5bench
