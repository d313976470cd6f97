// The platform layer on POSIX: pthread locks, dlopen/dlsym/dladdr, gettid and
// the monotonic clock.
#include <dlfcn.h>
#include <link.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "platform.h"
#include "platform_internal.h"
#include "platform_native.h"

namespace orva::templates::platform {

namespace {

void initRecursiveMutex(pthread_mutex_t* mutex) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

}  // namespace

namespace {
// The calling thread's id, read from the kernel on its first use. The
// framework is linked into each applet plug-in, which the host loads with
// dlopen: the initial-exec model gives the variable a slot of the static TLS
// reserve, so a thread reaches it with one load instead of a call into the
// dynamic TLS resolver for every plug-in. ThreadSanitizer's runtime (GCC 12)
// also reads a header it assumes glibc puts before each dynamically allocated
// TLS block; now and then it finds another value there and aborts the process.
__attribute__((tls_model("initial-exec"))) thread_local uint32_t threadId = 0;
}  // namespace

uint32_t currentThreadId() noexcept {
    if (threadId == 0) threadId = static_cast<uint32_t>(::gettid());
    return threadId;
}

RecursiveMutex::RecursiveMutex() {
    auto* native = ::new (detail::nativeObject<detail::NativeRecursiveMutex>(native_))
        detail::NativeRecursiveMutex;
    initRecursiveMutex(&native->mutex);
}

RecursiveMutex::~RecursiveMutex() {
    auto* native = detail::nativeObject<detail::NativeRecursiveMutex>(native_);
    pthread_mutex_destroy(&native->mutex);
    native->~NativeRecursiveMutex();
}

void RecursiveMutex::lock() {
    pthread_mutex_lock(&detail::nativeObject<detail::NativeRecursiveMutex>(native_)->mutex);
}

void RecursiveMutex::unlock() {
    pthread_mutex_unlock(&detail::nativeObject<detail::NativeRecursiveMutex>(native_)->mutex);
}

CriticalSection::CriticalSection()
    : section_(::new (detail::nativeObject<Native>(native_)) Native) {
    initRecursiveMutex(&section_->mutex);
}

CriticalSection::~CriticalSection() {
    if (borrowed_) return;
    // A section destroyed while held (reported by ~GenericLock) is released
    // first, so that the native mutex is never destroyed while locked.
    if (held_) pthread_mutex_unlock(&section_->mutex);
    pthread_mutex_destroy(&section_->mutex);
    section_->~Native();
}

void CriticalSection::lock() {
    pthread_mutex_lock(&section_->mutex);
}

bool CriticalSection::tryLock() {
    return pthread_mutex_trylock(&section_->mutex) == 0;
}

void CriticalSection::unlock() {
    pthread_mutex_unlock(&section_->mutex);
}

ReadWriteLock::ReadWriteLock() {
    auto* native = ::new (detail::nativeObject<detail::NativeReadWriteLock>(native_))
        detail::NativeReadWriteLock;
    pthread_mutex_init(&native->state, nullptr);
    pthread_cond_init(&native->stateChanged, nullptr);
}

ReadWriteLock::~ReadWriteLock() {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    pthread_cond_destroy(&native->stateChanged);
    pthread_mutex_destroy(&native->state);
    native->~NativeReadWriteLock();
}

void ReadWriteLock::lockRead() {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    pthread_mutex_lock(&native->state);
    // A waiting writer holds back new readers.
    while (writerActive_ || waitingWriters_ != 0) {
        pthread_cond_wait(&native->stateChanged, &native->state);
    }
    ++activeReaders_;
    pthread_mutex_unlock(&native->state);
}

void ReadWriteLock::lockWrite() {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    pthread_mutex_lock(&native->state);
    ++waitingWriters_;
    while (writerActive_ || activeReaders_ != 0) {
        pthread_cond_wait(&native->stateChanged, &native->state);
    }
    --waitingWriters_;
    writerActive_ = true;
    pthread_mutex_unlock(&native->state);
}

void ReadWriteLock::unlock() {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    pthread_mutex_lock(&native->state);
    bool wake = true;
    if (writerActive_) {
        writerActive_ = false;
    } else {
        wake = --activeReaders_ == 0;
    }
    if (wake) pthread_cond_broadcast(&native->stateChanged);
    pthread_mutex_unlock(&native->state);
}

int32_t ReadWriteLock::waitingWriterCount() const {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    pthread_mutex_lock(&native->state);
    const int32_t count = waitingWriters_;
    pthread_mutex_unlock(&native->state);
    return count;
}

void* loadLibrary(const char* path) noexcept {
    return ::dlopen(path, RTLD_NOW);
}

int32_t freeLibrary(void* module) noexcept {
    return ::dlclose(module) == 0 ? 0 : -1;
}

void* lookupSymbol(void* module, const char* name) noexcept {
    if (module == nullptr || name == nullptr) return nullptr;
    return ::dlsym(module, name);
}

bool replaceFile(const char* source, const char* destination) noexcept {
    return source != nullptr && destination != nullptr && ::rename(source, destination) == 0;
}

bool openRefusedWhileReplaced() noexcept {
    return false;
}

std::string systemErrorText(int32_t code) {
    char buffer[256];
    // The GNU form answers a pointer, which may or may not be the buffer.
    const char* text = ::strerror_r(code, buffer, sizeof buffer);
    if (text == nullptr || *text == '\0') return "unknown system error " + std::to_string(code);
    return text;
}

namespace {

// An address inside the module that holds the framework.
void moduleAnchor() {}

// The file name of the module holding `address`; `keepLoaded` takes a
// reference on it that is never given back.
std::string modulePathOf(const void* address, bool keepLoaded) {
    Dl_info info{};
    link_map* map = nullptr;
    if (::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return {};
    if (map == nullptr || map->l_name == nullptr || map->l_name[0] == '\0') {
        // The main program reports the name it was started with; take the
        // real file. A program stays loaded anyway.
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (length > 0) return std::string(buffer, static_cast<std::size_t>(length));
        return info.dli_fname != nullptr ? info.dli_fname : "";
    }
    if (keepLoaded) ::dlopen(map->l_name, RTLD_NOW | RTLD_NOLOAD);
    return map->l_name;
}

}  // namespace

std::string ownModulePath() {
    return modulePathOf(reinterpret_cast<const void*>(&moduleAnchor), false);
}

namespace detail {

void spinWaitHint() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

LoadResult loadLibraryReportingError(const char* path) {
    errno = 0;
    ::dlerror();
    void* module = ::dlopen(path, RTLD_NOW);
    if (module != nullptr) return {module, 0, {}};
    const int code = errno != 0 ? errno : ENOENT;
    const char* loaderText = ::dlerror();
    return {nullptr, code, loaderText != nullptr ? loaderText : systemErrorText(code)};
}

std::string ownModulePathKeepingLoaded() {
    return modulePathOf(reinterpret_cast<const void*>(&moduleAnchor), true);
}

}  // namespace detail

int32_t preciseSleep(const SleepInterval& interval) {
    timespec start{};
    if (::clock_gettime(CLOCK_MONOTONIC, &start) != 0) {
        const int32_t milliseconds = preciseSleepFallbackMilliseconds(interval);
        if (milliseconds <= 0) {
            ::sched_yield();
        } else {
            const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
            ::nanosleep(&pause, nullptr);
        }
        return 0;
    }
    constexpr int64_t kFrequency = 1000000000;  // the clock counts nanoseconds
    const int64_t target = preciseSleepTicks(interval, kFrequency);
    const int64_t startTicks = start.tv_sec * kFrequency + start.tv_nsec;
    for (;;) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec * kFrequency + now.tv_nsec - startTicks >= target) return 0;
    }
}

}  // namespace orva::templates::platform
