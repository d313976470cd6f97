// Private to the framework: the Windows objects behind the lock classes.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace orva::templates::platform {

namespace detail {

struct NativeRecursiveMutex {
    HANDLE mutex;
};

struct NativeReadWriteLock {
    CRITICAL_SECTION state;           // guards the lock's counters
    CONDITION_VARIABLE stateChanged;  // woken when a holder leaves
};

}  // namespace detail

struct CriticalSection::Native {
    CRITICAL_SECTION section;
};

}  // namespace orva::templates::platform
