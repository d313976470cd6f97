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
    HANDLE noReadersEvent;  // manual reset, signalled while no reader holds the lock
    HANDLE noWriterEvent;   // manual reset, signalled while no writer holds the lock
    CRITICAL_SECTION stateSection;
};

}  // namespace detail

struct CriticalSection::Native {
    CRITICAL_SECTION section;
};

}  // namespace orva::templates::platform
