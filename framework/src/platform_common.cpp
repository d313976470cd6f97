// The platform-independent part of the platform layer.
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "TextUtilities.h"
#include "logging.h"
#include "platform.h"
#include "platform_internal.h"

namespace orva::templates::platform {

namespace {

// Logs the text at level 6 through the "orva.framework" logger; anything thrown on the way is
// swallowed so that reportLockMisuse can stay noexcept.
void logLockMisuse(const char* text) {
    try {
        tools::logging::logMessage(tools::logging::Logging::getLogger("orva.framework"), 6,
                                   [text](std::ostream& out) { out << text; });
    } catch (...) {
        // A report that cannot be delivered is dropped.
    }
}

// This is atomic so a reporter can be swapped while other threads report; null means the logging
// path.
std::atomic<LockMisuseReporter> misuseReporter{nullptr};

}  // namespace

// Answers the previous reporter so the caller can put it back; passing null returns to logging.
LockMisuseReporter setLockMisuseReporter(LockMisuseReporter reporter) noexcept {
    return misuseReporter.exchange(reporter);
}

void reportLockMisuse(const char* text) noexcept {
    const LockMisuseReporter reporter = misuseReporter.load();
    if (reporter != nullptr) {
        reporter(text);
    } else {
        logLockMisuse(text);
    }
}

// With an owner word the guard is re-entrant: a thread that already owns the lock takes nothing
// and leaves held false, so only the outermost guard releases. Without an owner word, a second
// guard on the same thread spins forever.
SpinLockVariableGuard::SpinLockVariableGuard(std::atomic<uint32_t>* word,
                                             std::atomic<uint32_t>* owner) noexcept
    : lockWord(word), ownerThread(owner), held(false) {
    const uint32_t self = owner != nullptr ? currentThreadId() : 0;
    if (owner != nullptr && owner->load(std::memory_order_relaxed) == self) return;
    for (;;) {
        uint32_t expected = 0;
        // After a failed exchange the loop waits with plain loads until the word reads 0, so
        // waiting threads do not keep writing to it, and then tries again.
        if (word->compare_exchange_weak(expected, 1, std::memory_order_acquire,
                                        std::memory_order_relaxed)) {
            break;
        }
        while (word->load(std::memory_order_relaxed) != 0)
            detail::spinWaitHint();
    }
    if (owner != nullptr) owner->store(self, std::memory_order_relaxed);
    held = true;
}

// The owner is cleared before the release store, so a new holder's owner write cannot be
// overwritten afterwards; the release store publishes the guarded writes to the next acquirer.
SpinLockVariableGuard::~SpinLockVariableGuard() {
    if (!held) return;
    if (ownerThread != nullptr) ownerThread->store(0, std::memory_order_relaxed);
    lockWord->store(0, std::memory_order_release);
}

DynamicLibrary::DynamicLibrary(std::string path, bool unloadOnDestroy, bool loadNow)
    : unloadOnDestroy_(unloadOnDestroy), path_(std::move(path)) {
    if (loadNow) load();
}

DynamicLibrary::~DynamicLibrary() {
    if (unloadOnDestroy_ && module_ != nullptr) freeLibrary(module_);
}

void* DynamicLibrary::symbol(const char* name) const noexcept {
    return lookupSymbol(module_, name);
}

// Answers 0 when nothing is loaded; when the platform unload fails it answers -1 and keeps the
// module, so a later call can try again.
int32_t DynamicLibrary::unload() noexcept {
    if (module_ == nullptr) return 0;
    if (freeLibrary(module_) != 0) return -1;
    module_ = nullptr;
    return 0;
}

// Does nothing when a module is already loaded; otherwise the module, error code and error text
// all come from this one load attempt, replacing earlier ones.
void DynamicLibrary::load() {
    if (module_ != nullptr) return;
    detail::LoadResult result = detail::loadLibraryReportingError(path_.c_str());
    module_ = result.module;
    lastErrorCode_ = result.errorCode;
    lastErrorText_ = std::move(result.errorText);
}

// Answers null when the installation folder is unknown, the name is null, the path would be too
// long or loading fails. The library stays loaded after the object goes, since unloadOnDestroy is
// false.
std::unique_ptr<DynamicLibrary> DynamicLibrary::openFromInstallation(const char* name) {
    const char* installDirectory = getInstallDirectory();
    if (installDirectory == nullptr || name == nullptr) return nullptr;
    std::optional<std::string> path = composeInstallationLibraryPath(installDirectory, name);
    if (!path) return nullptr;
    auto library = std::make_unique<DynamicLibrary>(std::move(*path), false, true);
    if (!library->isLoaded()) return nullptr;
    return library;
}

std::string libraryFileName(std::string_view stem) {
    std::string name;
    name.reserve(stem.size() + kLibrarySuffix.size());
    name.append(stem).append(kLibrarySuffix);
    return name;
}

namespace {

constexpr std::array<std::string_view, 5> kInstallationFolderNames = {
    "bin", "dll", "Hardware Applets", "lib", "lib64"};

bool isInstallationFolderName(std::string_view name) {
    for (std::string_view candidate : kInstallationFolderNames) {
        if (equalsIgnoringCase(name, candidate)) return true;
    }
    return false;
}

// Walks from the module's folder upwards; the parent of the first folder with
// an installation folder name is the result.
std::optional<std::string> walkUpToInstallation(std::string_view path, char separator) {
    // For "/opt/x/bin/m.so" the first folder is "bin", found between the separators at 6 and 10,
    // so the answer is "/opt/x". For "/bin/m.so" the cut reaches 0 and the answer is "/", not
    // empty.
    std::size_t position = path.rfind(separator);
    if (position == std::string_view::npos || position == 0) return std::nullopt;
    for (;;) {
        // To the first separator of the run that ends the current folder.
        while (position > 0 && path[position - 1] == separator)
            --position;
        if (position == 0) return std::nullopt;
        const std::size_t end = position;
        const std::size_t before = path.rfind(separator, end - 1);
        // A leading name without a separator before it has no parent folder.
        if (before == std::string_view::npos) return std::nullopt;
        if (isInstallationFolderName(path.substr(before + 1, end - before - 1))) {
            std::size_t cut = before;
            while (cut > 0 && path[cut - 1] == separator)
                --cut;
            return std::string(path.substr(0, cut == 0 ? 1 : cut));
        }
        position = before;
        if (position == 0) return std::nullopt;
    }
}

std::optional<std::string> installationFromEnvironment(const EnvironmentGetter& environment,
                                                       char separator) {
    if (!environment) return std::nullopt;
    const char* value = environment("ORVADIR5_32");
    if (value == nullptr) value = environment("ORVADIR5");
    if (value == nullptr) return std::nullopt;
    // strnlen caps the copy at kMaxPathBuffer - 1 characters, so a longer value is cut short;
    // trailing separators are then removed, but a lone "/" stays.
    std::string folder(value, ::strnlen(value, kMaxPathBuffer - 1));
    while (folder.size() > 1 && folder.back() == separator)
        folder.pop_back();
    return folder;
}

}  // namespace

std::optional<std::string> findInstallDirectory(std::string_view modulePath,
                                                const EnvironmentGetter& environment,
                                                char separator) {
    // The walk is tried only on a path that fits the buffer; when it finds no installation folder,
    // the environment decides.
    if (!modulePath.empty() && modulePath.size() < kMaxPathBuffer) {
        if (auto found = walkUpToInstallation(modulePath, separator)) return found;
    }
    return installationFromEnvironment(environment, separator);
}

std::optional<std::string> composeInstallationLibraryPath(std::string_view installDirectory,
                                                          std::string_view name, char separator,
                                                          std::string_view suffix) {
    constexpr std::string_view kBin = "bin";
    // The length counts two separators plus "bin": "/opt/x" and "lib" with ".so" need 6 + 1 + 3 +
    // 1 + 3 + 3 = 17 characters. Anything reaching kMaxPathBuffer is refused so the text and its
    // terminator fit.
    const std::size_t length =
        installDirectory.size() + 1 + kBin.size() + 1 + name.size() + suffix.size();
    if (length >= kMaxPathBuffer) return std::nullopt;
    std::string path;
    path.reserve(length);
    path.append(installDirectory).append(1, separator).append(kBin).append(1, separator);
    path.append(name).append(suffix);
    return path;
}

const char* getInstallDirectory() {
    static std::atomic<uint32_t> cacheLock{0};
    static char cache[kMaxPathBuffer];
    static bool cached = false;

    // The guard has no owner word, so this function must not be re-entered on one thread. Only a
    // success is cached, so a failed search is repeated on the next call, and the cached text
    // never changes once set.
    SpinLockVariableGuard guard(&cacheLock);
    if (cached) return cache;
    const std::optional<std::string> found =
        findInstallDirectory(detail::ownModulePathKeepingLoaded(),
                             [](const char* name) -> const char* { return std::getenv(name); });
    if (!found) return nullptr;
    // findInstallDirectory never answers more than kMaxPathBuffer - 1 characters.
    std::memcpy(cache, found->c_str(), found->size() + 1);
    cached = true;
    return cache;
}

int64_t preciseSleepTicks(const SleepInterval& interval, int64_t frequency) noexcept {
    // Nanoseconds are truncated to microseconds. For example, 2 s and 1,500,000 ns at 10,000,000
    // ticks per second give 1500 µs, a fraction of 15,000,000,000 / 1,000,000 = 15,000 ticks and a
    // whole of 20,000,000, so 20,015,000 ticks.
    const int32_t microseconds = interval.nanoseconds / 1000;
    // An interval beyond the counter's range waits as long as the counter can
    // tell (its limit) instead of overflowing.
    const auto saturated = [&](bool negative) {
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    };
    int64_t fraction = 0;
    int64_t whole = 0;
    int64_t ticks = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(microseconds), frequency, &fraction)) {
        return saturated((microseconds < 0) != (frequency < 0));
    }
    if (__builtin_mul_overflow(interval.seconds, frequency, &whole)) {
        return saturated((interval.seconds < 0) != (frequency < 0));
    }
    // The sum can overflow only when both parts share a sign, so whole's sign picks the limit.
    if (__builtin_add_overflow(fraction / 1000000, whole, &ticks)) return saturated(whole < 0);
    return ticks;
}

int32_t preciseSleepFallbackMilliseconds(const SleepInterval& interval) noexcept {
    // Takes the low 32 bits of the seconds times 1000 plus whole milliseconds, in unsigned
    // arithmetic modulo 2^32: 2 s and 1,500,000 ns give 2001.
    const auto lowSeconds = static_cast<uint32_t>(static_cast<uint64_t>(interval.seconds));
    const auto milliseconds = static_cast<uint32_t>(interval.nanoseconds / 1000000);
    return static_cast<int32_t>(lowSeconds * 1000u + milliseconds);
}

}  // namespace orva::templates::platform

namespace orva::templates::patterns {

GenericLock::~GenericLock() {
    // A destructor cannot throw, so a lock that is still held is only reported.
    if (held_) platform::reportLockMisuse("GenericLock object destroyed with lock still held");
}

void GenericLock::enter() {
    lock();
    // The lock is released again before throwing, so the error does not leave it taken.
    if (held_) {
        unlock();
        throw std::logic_error("GenericLock object got lock but is already marked as locked");
    }
    held_ = true;
}

void GenericLock::leave() {
    if (!held_) throw std::logic_error("GenericLock::leave() called with lock not held");
    // held_ is cleared before unlock; if it were cleared after, a thread that had just entered and
    // set held_ could see it reset.
    held_ = false;
    unlock();
}

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock)
    : Guard(lock, false), deleteLock_(deleteLock) {
    if (lock == nullptr) return;
    lock->enter();
    // held_ is set only after enter returns, and a null lock leaves it false, so the destructor
    // leaves only a lock this guard took.
    held_ = true;
}

GenericLockGuard::~GenericLockGuard() {
    if (held_) {
        try {
            // Failures of leave are reported instead of being thrown out of the destructor; the
            // lock is deleted afterwards when deleteLock_ asks for it.
            lock_->leave();
        } catch (const std::exception& error) {
            platform::reportLockMisuse(error.what());
        }
    }
    if (deleteLock_ && lock_ != nullptr) delete lock_;
}

}  // namespace orva::templates::patterns
