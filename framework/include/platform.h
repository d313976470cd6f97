// The framework's platform layer: locks and their scope guards, the spin lock
// and the guarded singleton, dynamic libraries, the installation folder, the
// calling thread's id and a busy-waiting precise sleep.
//
// Every lock keeps its operating-system object in an opaque member whose real
// type is private to the platform's source file (platform_posix.cpp on POSIX,
// platform_win32.cpp on Windows); nothing platform-specific leaks from here.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orva::templates::platform {

namespace detail {

// Raw, suitably aligned room for one native lock object. The platform source
// checks at compile time that its native type fits.
template <std::size_t Size>
struct alignas(16) NativeStorage {
    unsigned char bytes[Size];
};

#ifdef _WIN32
inline constexpr std::size_t kRecursiveMutexStorage = 16;   // a mutex handle
inline constexpr std::size_t kCriticalSectionStorage = 64;  // CRITICAL_SECTION
inline constexpr std::size_t kReadWriteLockStorage = 96;    // CRITICAL_SECTION, condition variable
#else
inline constexpr std::size_t kRecursiveMutexStorage = 64;  // pthread_mutex_t
inline constexpr std::size_t kCriticalSectionStorage = 64;
inline constexpr std::size_t kReadWriteLockStorage = 192;  // mutex and condition variable
#endif

}  // namespace detail

// The calling thread's id as the system reports it (gettid on POSIX,
// GetCurrentThreadId on Windows); never 0.
uint32_t currentThreadId() noexcept;

// A lock misuse found where raising is not possible (a destructor). The
// default reporter logs the text at level 6 on the logger "orva.framework";
// `setLockMisuseReporter` replaces it (null restores the default) and returns
// the previous one.
using LockMisuseReporter = void (*)(const char* text);
LockMisuseReporter setLockMisuseReporter(LockMisuseReporter reporter) noexcept;
void reportLockMisuse(const char* text) noexcept;

}  // namespace orva::templates::platform

namespace orva::templates::patterns {

// A non-re-entrant lock taken and released only through `enter` and `leave`,
// which keep track of whether it is held and refuse a second entry by the
// holder and a release of a free lock.
class GenericLock {
public:
    GenericLock() = default;
    GenericLock(const GenericLock&) = delete;
    GenericLock& operator=(const GenericLock&) = delete;

    // Reports (does not raise) the destruction of a lock that is still held.
    virtual ~GenericLock();
    virtual void lock() = 0;
    virtual bool tryLock() = 0;
    virtual void unlock() = 0;

    // Takes the lock. Entering again on the holding thread undoes that second
    // acquisition, keeps the first in force and throws std::logic_error.
    void enter();
    // Releases the lock; throws std::logic_error when it is not held.
    void leave();

    bool isHeld() const noexcept { return held_; }

protected:
    bool held_ = false;
};

// Holds a lock pointer and whether this guard must release it; the guards
// below take the lock in their constructors and release it in their
// destructors, so every way out of a scope releases it.
template <class LockPtr>
class Guard {
public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    virtual ~Guard() = default;

protected:
    Guard(LockPtr lock, bool held) noexcept : lock_(lock), held_(held) {}

    LockPtr lock_;
    bool held_;
};

class GenericLockGuard : public Guard<GenericLock*> {
public:
    // Enters `lock` (a null lock is ignored). With `deleteLock` the guard
    // deletes the lock object after releasing it.
    explicit GenericLockGuard(GenericLock* lock, bool deleteLock = false);
    explicit GenericLockGuard(GenericLock& lock) : GenericLockGuard(&lock, false) {}
    ~GenericLockGuard() override;

private:
    bool deleteLock_;
};

}  // namespace orva::templates::patterns

namespace orva::templates::platform {

class RecursiveMutex {
public:
    RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;
    virtual ~RecursiveMutex();

    // Waits without limit; the holder may lock again and unlocks as often.
    void lock();
    void unlock();

private:
    detail::NativeStorage<detail::kRecursiveMutexStorage> native_;
};

// The critical section behind `GenericLock`. The native object is recursive so
// that a second entry by the holder is detected by `GenericLock::enter` and
// raised instead of deadlocking.
class CriticalSection : public patterns::GenericLock {
public:
    CriticalSection();
    ~CriticalSection() override;

    void lock() override;
    bool tryLock() override;
    void unlock() override;

private:
    struct Native;

    bool borrowed_ = false;
    detail::NativeStorage<detail::kCriticalSectionStorage> native_;
    Native* section_;
};

// Many readers or one writer; a waiting writer holds back new readers. Holds
// must not be nested or upgraded.
class ReadWriteLock {
public:
    ReadWriteLock();
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;
    virtual ~ReadWriteLock();

    void lockRead();
    void lockWrite();
    // Releases the calling thread's hold, whichever kind it is.
    void unlock();

    // The number of writers waiting for the lock (for diagnostics).
    int32_t waitingWriterCount() const;

private:
    int32_t activeReaders_ = 0;
    int32_t waitingWriters_ = 0;
    bool writerActive_ = false;
    mutable detail::NativeStorage<detail::kReadWriteLockStorage> native_;
};

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
public:
    explicit RecursiveMutexGuard(RecursiveMutex& mutex) : Guard(&mutex, false) {
        mutex.lock();
        held_ = true;
    }
    ~RecursiveMutexGuard() override {
        if (held_) lock_->unlock();
    }
};

class CriticalSectionGuard : public patterns::GenericLockGuard {
public:
    explicit CriticalSectionGuard(CriticalSection& section) : GenericLockGuard(&section, false) {}
    explicit CriticalSectionGuard(CriticalSection* section) : GenericLockGuard(section, false) {}
};

class ReadWriteLockGuard : public patterns::Guard<ReadWriteLock*> {
public:
    enum Mode : int32_t { kRead = 1, kWrite = 2 };

    ReadWriteLockGuard(ReadWriteLock& lock, Mode mode) : Guard(&lock, false), mode_(mode) {
        if (mode == kWrite) {
            lock.lockWrite();
        } else {
            lock.lockRead();
        }
        held_ = true;
    }
    ~ReadWriteLockGuard() override {
        if (held_) lock_->unlock();
    }

    Mode mode() const noexcept { return mode_; }

private:
    Mode mode_;
};

// A spin lock over a 32-bit word (0 free, 1 taken) with an optional owner
// cell holding the holder's thread id (0 when free). With an owner cell the
// holder passes through again (the inner guard releases nothing); without one
// the holder must not take it again.
struct SpinLockVariableGuard {
    explicit SpinLockVariableGuard(std::atomic<uint32_t>* lockWord,
                                   std::atomic<uint32_t>* ownerThread = nullptr) noexcept;
    SpinLockVariableGuard(const SpinLockVariableGuard&) = delete;
    SpinLockVariableGuard& operator=(const SpinLockVariableGuard&) = delete;
    virtual ~SpinLockVariableGuard();

    std::atomic<uint32_t>* lockWord;
    std::atomic<uint32_t>* ownerThread;
    bool held;
};

// A loaded dynamic library with its path and the loader's error of a failed
// load.
class DynamicLibrary {
public:
    DynamicLibrary(std::string path, bool unloadOnDestroy, bool loadNow);
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary();

    // The library `name` (a file stem) from the installation's bin folder,
    // never unloaded by the object; null when there is no installation folder,
    // the path does not fit or the library does not load.
    static std::unique_ptr<DynamicLibrary> openFromInstallation(const char* name);

    // Loads `path` unless already loaded; records the error on failure.
    void load();
    bool isLoaded() const noexcept { return module_ != nullptr; }
    // The exported symbol's address; null when not loaded or not exported.
    void* symbol(const char* name) const noexcept;
    // 0 when unloaded (or nothing was loaded), -1 when the system refuses.
    int32_t unload() noexcept;

    const std::string& path() const noexcept { return path_; }
    int32_t lastErrorCode() const noexcept { return lastErrorCode_; }
    const std::string& lastErrorText() const noexcept { return lastErrorText_; }

private:
    void* module_ = nullptr;
    bool unloadOnDestroy_;
    std::string path_;
    int32_t lastErrorCode_ = 0;
    std::string lastErrorText_;
};

// Helpers on a bare module handle.
void* loadLibrary(const char* path) noexcept;
int32_t freeLibrary(void* module) noexcept;                   // 0 on success, -1 on failure
void* lookupSymbol(void* module, const char* name) noexcept;  // null for a null module

// The system's message for an error code ("unknown system error <code>" when
// the system has none).
std::string systemErrorText(int32_t code);

// Moves the file `source` over `destination` in one step: a reader of
// `destination` opens either the file that was there or the whole new one.
// Both name files in the same folder. False when the system refuses (the
// source is then still there).
bool replaceFile(const char* source, const char* destination) noexcept;
// Whether the C runtime's open that just failed may succeed when tried again
// at once: on Windows a file that replaceFile is replacing cannot be opened
// for a moment (it is refused as in use or denied); never on POSIX, where the
// replacement is one step.
bool openRefusedWhileReplaced() noexcept;

// Shared-library file names and folder separators of the platform.
#ifdef _WIN32
inline constexpr std::string_view kLibrarySuffix = ".dll";
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr std::string_view kLibrarySuffix = ".so";
inline constexpr char kPathSeparator = '/';
#endif

// `stem` followed by the platform's shared-library suffix.
std::string libraryFileName(std::string_view stem);

// The full file name of the library (or program) that holds the framework.
std::string ownModulePath();

// Longest installation folder or module file name handled, including the NUL.
inline constexpr std::size_t kMaxPathBuffer = 1024;

using EnvironmentGetter = std::function<const char*(const char* name)>;

// The installation folder for a module at `modulePath`: the parent of the
// lowest folder on the path named "bin", "dll", "Hardware Applets", "lib" or
// "lib64" (compared ignoring case), else the value of ORVADIR5_32, else of
// ORVADIR5 (cut to 1023 characters, trailing separators removed, the first
// character always kept); nothing when none applies. A module path of 1024 or
// more characters is not walked.
std::optional<std::string> findInstallDirectory(std::string_view modulePath,
                                                const EnvironmentGetter& environment,
                                                char separator = kPathSeparator);

// "<installDirectory><sep>bin<sep><name><suffix>", or nothing when that does
// not fit into kMaxPathBuffer bytes with its NUL.
std::optional<std::string> composeInstallationLibraryPath(std::string_view installDirectory,
                                                          std::string_view name,
                                                          char separator = kPathSeparator,
                                                          std::string_view suffix = kLibrarySuffix);

// The process's installation folder, found from this library's own path or the
// environment on the first successful call and then kept; null while none is
// found. Finding it takes a reference on this library that is never given
// back, so the library stays loaded for the rest of the process.
const char* getInstallDirectory();

struct SleepInterval {
    int64_t seconds;
    int32_t nanoseconds;
};

// Busy-waits on the high-resolution clock for the interval; nanoseconds below
// a whole microsecond count for nothing. Returns 0.
int32_t preciseSleep(const SleepInterval& interval);

// The wait of `preciseSleep` in ticks of a counter running at `frequency`.
int64_t preciseSleepTicks(const SleepInterval& interval, int64_t frequency) noexcept;
// The wait in milliseconds used when the system has no high-resolution counter
// (32-bit arithmetic from the low word of the seconds).
int32_t preciseSleepFallbackMilliseconds(const SleepInterval& interval) noexcept;

}  // namespace orva::templates::platform

// Base of the guarded singletons: the object is created on first use under a
// spin lock with an owner cell, published, and then initialised.
struct GuardedSingletonBase {
    GuardedSingletonBase() = default;
    GuardedSingletonBase(const GuardedSingletonBase&) = delete;
    GuardedSingletonBase& operator=(const GuardedSingletonBase&) = delete;

    virtual void reserved() {}
    // The address of the static cell holding the instance.
    virtual void* instanceCell() = 0;
    virtual ~GuardedSingletonBase() = default;
};

template <class T>
struct GuardedSingleton : GuardedSingletonBase {
    // The process-wide object, created and initialised by the first call.
    // Every call takes the spin lock briefly; a call made on the same thread
    // from within `initialize` receives the object still being initialised,
    // calls from other threads wait until `initialize` has returned.
    static T* instance() {
        orva::templates::platform::SpinLockVariableGuard guard(&instanceLock_, &instanceOwner_);
        if (instance_ == nullptr) {
            instance_ = new T();
            static_cast<GuardedSingleton*>(instance_)->initialize();
        }
        return instance_;
    }

    void* instanceCell() override { return &instance_; }
    // Runs once, right after the object is published.
    virtual void initialize() {}

private:
    inline static T* instance_ = nullptr;
    inline static std::atomic<uint32_t> instanceLock_{0};
    inline static std::atomic<uint32_t> instanceOwner_{0};
};
