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

std::string fileNameOf(const void* address) {
    HMODULE self = nullptr;
    if (!GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCSTR>(address), &self)) {
        return {};
    }
    char name[261] = {};
    const DWORD length = GetModuleFileNameA(self, name, sizeof(name));
    if (length == 0 || length >= sizeof(name)) {
        return {};
    }
    return std::string(name, length);
}

}  // namespace px5::module
