/*
 * Maps the module calls onto LoadLibraryA, GetProcAddress and FreeLibrary, treating the module as
 * an HMODULE and returning null for a null name or module instead of calling them.
 */
#include <windows.h>

#include "ModuleLoader.h"

namespace px5::module {

void* open(const char* fileName) noexcept {
    return fileName ? static_cast<void*>(LoadLibraryA(fileName)) : nullptr;
}

void* symbol(void* module, const char* name) noexcept {
    return module && name
               ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name))
               : nullptr;
}

void close(void* module) noexcept {
    if (module) {
        FreeLibrary(static_cast<HMODULE>(module));
    }
}

}  // namespace px5::module
