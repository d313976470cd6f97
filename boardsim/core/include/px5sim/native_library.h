// The system loader as the simulated board's host, tools and tests use it:
// dlopen/dlsym/dlclose on Linux, LoadLibrary/GetProcAddress/FreeLibrary on
// Windows. Header only, so that a plug-in of the board can use it without
// linking anything.
#pragma once

#include <string>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace px5sim::native {

#ifdef _WIN32
inline constexpr const char* kLibrarySuffix = ".dll";
#else
inline constexpr const char* kLibrarySuffix = ".so";
#endif

// Loads a library (a path, or a bare file name that the loader searches);
// null on failure.
inline void* openLibrary(const char* path) noexcept {
#ifdef _WIN32
    return reinterpret_cast<void*>(::LoadLibraryA(path));
#else
    return ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
#endif
}

inline void* librarySymbol(void* library, const char* name) noexcept {
#ifdef _WIN32
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
#else
    return ::dlsym(library, name);
#endif
}

inline void closeLibrary(void* library) noexcept {
#ifdef _WIN32
    ::FreeLibrary(static_cast<HMODULE>(library));
#else
    ::dlclose(library);
#endif
}

// Why the last openLibrary failed.
inline std::string lastLibraryError() {
#ifdef _WIN32
    return "system error " + std::to_string(::GetLastError());
#else
    const char* why = ::dlerror();
    return why ? why : "?";
#endif
}

}  // namespace px5sim::native
