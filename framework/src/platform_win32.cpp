// The platform layer on Windows: kernel mutexes, critical sections and condition variables,
// the loader, module file names and the performance counter.
#include <cstdlib>
#include <cstring>

#include "platform.h"
#include "platform_internal.h"
#include "platform_native.h"

namespace orva::templates::platform {

uint32_t currentThreadId() noexcept {
    return static_cast<uint32_t>(::GetCurrentThreadId());
}

RecursiveMutex::RecursiveMutex() {
    auto* native = ::new (detail::nativeObject<detail::NativeRecursiveMutex>(native_))
        detail::NativeRecursiveMutex;
    native->mutex = ::CreateMutexA(nullptr, FALSE, nullptr);
}

RecursiveMutex::~RecursiveMutex() {
    auto* native = detail::nativeObject<detail::NativeRecursiveMutex>(native_);
    ::CloseHandle(native->mutex);
    native->~NativeRecursiveMutex();
}

void RecursiveMutex::lock() {
    ::WaitForSingleObject(detail::nativeObject<detail::NativeRecursiveMutex>(native_)->mutex,
                          INFINITE);
}

void RecursiveMutex::unlock() {
    ::ReleaseMutex(detail::nativeObject<detail::NativeRecursiveMutex>(native_)->mutex);
}

CriticalSection::CriticalSection()
    : section_(::new (detail::nativeObject<Native>(native_)) Native) {
    ::InitializeCriticalSection(&section_->section);
}

CriticalSection::~CriticalSection() {
    if (borrowed_) return;
    // A section destroyed while held (reported by ~GenericLock) is left first.
    if (held_) ::LeaveCriticalSection(&section_->section);
    ::DeleteCriticalSection(&section_->section);
    section_->~Native();
}

void CriticalSection::lock() {
    ::EnterCriticalSection(&section_->section);
}

bool CriticalSection::tryLock() {
    return ::TryEnterCriticalSection(&section_->section) != FALSE;
}

void CriticalSection::unlock() {
    ::LeaveCriticalSection(&section_->section);
}

// The same scheme as on POSIX: the counters under a critical section, one
// condition variable that waiters sleep on until a holder leaves. Waiting is
// done in the process (no kernel event per call), and no waiter spins.
ReadWriteLock::ReadWriteLock() {
    auto* native = ::new (detail::nativeObject<detail::NativeReadWriteLock>(native_))
        detail::NativeReadWriteLock;
    ::InitializeCriticalSection(&native->state);
    ::InitializeConditionVariable(&native->stateChanged);
}

ReadWriteLock::~ReadWriteLock() {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    ::DeleteCriticalSection(&native->state);
    native->~NativeReadWriteLock();
}

void ReadWriteLock::lockRead() {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    ::EnterCriticalSection(&native->state);
    // A waiting writer holds back new readers.
    while (writerActive_ || waitingWriters_ != 0) {
        ::SleepConditionVariableCS(&native->stateChanged, &native->state, INFINITE);
    }
    ++activeReaders_;
    ::LeaveCriticalSection(&native->state);
}

void ReadWriteLock::lockWrite() {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    ::EnterCriticalSection(&native->state);
    ++waitingWriters_;
    while (writerActive_ || activeReaders_ != 0) {
        ::SleepConditionVariableCS(&native->stateChanged, &native->state, INFINITE);
    }
    --waitingWriters_;
    writerActive_ = true;
    ::LeaveCriticalSection(&native->state);
}

void ReadWriteLock::unlock() {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    ::EnterCriticalSection(&native->state);
    bool wake = true;
    if (writerActive_) {
        writerActive_ = false;
    } else {
        wake = --activeReaders_ == 0;
    }
    if (wake) ::WakeAllConditionVariable(&native->stateChanged);
    ::LeaveCriticalSection(&native->state);
}

int32_t ReadWriteLock::waitingWriterCount() const {
    auto* native = detail::nativeObject<detail::NativeReadWriteLock>(native_);
    ::EnterCriticalSection(&native->state);
    const int32_t count = waitingWriters_;
    ::LeaveCriticalSection(&native->state);
    return count;
}

void* loadLibrary(const char* path) noexcept {
    return ::LoadLibraryA(path);
}

int32_t freeLibrary(void* module) noexcept {
    return ::FreeLibrary(static_cast<HMODULE>(module)) != FALSE ? 0 : -1;
}

void* lookupSymbol(void* module, const char* name) noexcept {
    if (module == nullptr || name == nullptr) return nullptr;
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module), name));
}

bool replaceFile(const char* source, const char* destination) noexcept {
    if (source == nullptr || destination == nullptr) return false;
    // A reader that has the destination open (without sharing its deletion)
    // holds the replacement off for as long as it reads: try again for a
    // while.
    constexpr int kTries = 200;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (::MoveFileExA(source, destination, MOVEFILE_REPLACE_EXISTING) != FALSE) return true;
        const DWORD error = ::GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) return false;
        ::Sleep(5);
    }
    return false;
}

bool openRefusedWhileReplaced() noexcept {
    return _doserrno == ERROR_ACCESS_DENIED || _doserrno == ERROR_SHARING_VIOLATION;
}

std::string systemErrorText(int32_t code) {
    char* buffer = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) return "unknown system error " + std::to_string(code);
    std::string text(buffer, length);
    ::LocalFree(buffer);
    return text;
}

namespace {

// An address inside the module that holds the framework.
void moduleAnchor() {}

// The file name of the module holding the framework; `keepLoaded` takes a
// reference on it that is never given back.
std::string modulePath(bool keepLoaded) {
    HMODULE module = nullptr;
    DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS;
    if (!keepLoaded) flags |= GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!::GetModuleHandleExA(flags, reinterpret_cast<LPCSTR>(&moduleAnchor), &module)) return {};
    char buffer[kMaxPathBuffer];
    const DWORD length = ::GetModuleFileNameA(module, buffer, sizeof buffer);
    // 0: failed; the full size: the name did not fit.
    if (length == 0 || length >= sizeof buffer) return {};
    return std::string(buffer, length);
}

}  // namespace

std::string ownModulePath() {
    return modulePath(false);
}

namespace detail {

void spinWaitHint() noexcept {
    YieldProcessor();
}

LoadResult loadLibraryReportingError(const char* path) {
    HMODULE module = ::LoadLibraryA(path);
    if (module != nullptr) return {module, 0, {}};
    const auto code = static_cast<int32_t>(::GetLastError());
    return {nullptr, code, systemErrorText(code)};
}

std::string ownModulePathKeepingLoaded() {
    return modulePath(true);
}

}  // namespace detail

int32_t preciseSleep(const SleepInterval& interval) {
    LARGE_INTEGER frequency;
    if (!::QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0) {
        ::Sleep(static_cast<DWORD>(preciseSleepFallbackMilliseconds(interval)));
        return 0;
    }
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    const int64_t target = preciseSleepTicks(interval, frequency.QuadPart);
    for (;;) {
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        if (now.QuadPart - start.QuadPart >= target) return 0;
    }
}

}  // namespace orva::templates::platform
