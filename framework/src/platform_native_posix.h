// Private to the framework: the POSIX objects behind the lock classes.
#pragma once

#include <pthread.h>

namespace orva::templates::platform {

namespace detail {

struct NativeRecursiveMutex {
    pthread_mutex_t mutex;
};

struct NativeReadWriteLock {
    pthread_mutex_t state;        // guards the counters of the lock
    pthread_cond_t stateChanged;  // signalled when a hold ends
};

}  // namespace detail

// A recursive mutex, so that the holder's second entry returns and
// GenericLock::enter can refuse it instead of deadlocking.
struct CriticalSection::Native {
    pthread_mutex_t mutex;
};

}  // namespace orva::templates::platform
