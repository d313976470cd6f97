#include "logging.h"

#include <map>
#include <set>

namespace orva::tools::logging {

using orva::templates::platform::currentThreadId;
using orva::templates::platform::DynamicLibrary;
using orva::templates::platform::ReadWriteLock;
using orva::templates::platform::ReadWriteLockGuard;
using orva::templates::platform::RecursiveMutex;
using orva::templates::platform::RecursiveMutexGuard;

struct Logger::State {
    RecursiveMutex mutedThreadsLock;
    std::set<uint32_t> mutedThreads;
};

Logger::Logger(uint32_t dispatcherId, uint32_t threshold, Logging* service)
    : dispatcherId_(dispatcherId),
      threshold_(threshold),
      service_(service),
      state_(std::make_unique<State>()) {}

Logger::~Logger() = default;

void Logger::log(uint32_t level, const char* text, int32_t a, int32_t b) const {
    const Logging* service = service_ != nullptr ? service_ : Logging::instance();
    service->log(dispatcherId_, level, text, a, b);
}

bool Logger::isMutedForCurrentThread() const {
    const uint32_t thread = currentThreadId();
    RecursiveMutexGuard guard(state_->mutedThreadsLock);
    return state_->mutedThreads.contains(thread);
}

bool Logger::setEnabledForCurrentThread(bool enabled) {
    const uint32_t thread = currentThreadId();
    RecursiveMutexGuard guard(state_->mutedThreadsLock);
    bool wasEnabled;
    if (enabled) {
        wasEnabled = state_->mutedThreads.erase(thread) == 0;
    } else {
        wasEnabled = state_->mutedThreads.insert(thread).second;
    }
    mutedThreadCount_.store(static_cast<uint32_t>(state_->mutedThreads.size()),
                            std::memory_order_relaxed);
    return wasEnabled;
}

namespace {

// The service whose callbacks the dispatcher calls: the one that registered
// last (in a plug-in, the process-wide service).
std::atomic<Logging*> registeredService{nullptr};

}  // namespace

struct Logging::State {
    // Published only after the dispatcher has filled the two entries, and
    // cleared when the dispatcher goes away.
    std::atomic<const LoggingDispatcherDescriptor*> descriptor{nullptr};
    // Set for good by the dispatcher's "gone" notice, which may come before
    // registerClient has returned and the descriptor is published.
    std::atomic<bool> dispatcherGone{false};
    LvGetLogger dispatcherGetLogger = nullptr;
    LvLog dispatcherLog = nullptr;
    std::map<uint32_t, std::unique_ptr<Logger>> loggersById;
    std::unique_ptr<DynamicLibrary> dispatcherLibrary;
    ReadWriteLock loggersLock;
    std::unique_ptr<Logger> rootLogger;
};

Logging::Logging() : state_(std::make_unique<State>()) {
    state_->rootLogger = std::make_unique<Logger>(0, 7, this);
}

Logging::Logging(const char* dispatcherPath) : Logging() {
    if (dispatcherPath == nullptr) return;
    auto library = std::make_unique<DynamicLibrary>(dispatcherPath, false, true);
    if (library->isLoaded()) attach(std::move(library));
}

Logging::Logging(const LoggingDispatcherDescriptor* descriptor) : Logging() {
    registerWith(descriptor);
}

Logging::~Logging() {
    const LoggingDispatcherDescriptor* descriptor = state_->descriptor.exchange(nullptr);
    if (descriptor != nullptr && descriptor->unregisterClient != nullptr) {
        descriptor->unregisterClient(this);
    }
    Logging* self = this;
    registeredService.compare_exchange_strong(self, nullptr);
    ReadWriteLockGuard guard(state_->loggersLock, ReadWriteLockGuard::kWrite);
    state_->loggersById.clear();
}

void Logging::initialize() {
    attach(DynamicLibrary::openFromInstallation(LOGVANTIR_LIBRARY_STEM));
}

void Logging::attach(std::unique_ptr<DynamicLibrary> library) {
    if (!library) return;
    const auto* descriptor = static_cast<const LoggingDispatcherDescriptor*>(
        library->symbol(LOGVANTIR_DESCRIPTOR_SYMBOL));
    // Without the descriptor the library object goes; the library stays loaded.
    if (descriptor == nullptr) return;
    state_->dispatcherLibrary = std::move(library);
    registerWith(descriptor);
}

void Logging::registerWith(const LoggingDispatcherDescriptor* descriptor) {
    if (descriptor == nullptr || descriptor->registerClient == nullptr) return;
    registeredService.store(this);
    // The dispatcher may call onLevelChanged from within this call.
    descriptor->registerClient(this, &Logging::onDispatcherGone, &Logging::onLevelChanged,
                               &state_->dispatcherGetLogger, &state_->dispatcherLog);
    // A "gone" notice wins whenever it comes: one that came during the call
    // keeps the descriptor from being published, and one that comes while it
    // is published is seen by the second look (or clears it itself).
    if (state_->dispatcherGone.load()) return;
    state_->descriptor.store(descriptor);
    if (state_->dispatcherGone.load()) state_->descriptor.store(nullptr);
}

Logger* Logging::getLogger(const char* name) {
    return instance()->loggerFor(name);
}

Logger* Logging::rootLogger() const noexcept {
    return state_->rootLogger.get();
}

bool Logging::hasDispatcher() const noexcept {
    return state_->descriptor.load(std::memory_order_acquire) != nullptr;
}

Logger* Logging::loggerFor(const char* name) {
    if (name == nullptr || state_->descriptor.load(std::memory_order_acquire) == nullptr ||
        state_->dispatcherGetLogger == nullptr) {
        return state_->rootLogger.get();
    }
    uint32_t id = 0;
    uint32_t level = 0;
    state_->dispatcherGetLogger(name, &id, &level);

    ReadWriteLockGuard guard(state_->loggersLock, ReadWriteLockGuard::kWrite);
    const auto entry = state_->loggersById.find(id);
    if (entry != state_->loggersById.end()) return entry->second.get();
    // Made before it is entered: a failed allocation leaves no empty entry
    // behind for later lookups and level changes to trip over.
    auto logger = std::make_unique<Logger>(id, level, this);
    Logger* made = logger.get();
    state_->loggersById.emplace(id, std::move(logger));
    return made;
}

void Logging::log(uint32_t loggerId, uint32_t level, const char* text, int32_t a, int32_t b) const {
    if (text == nullptr || state_->descriptor.load(std::memory_order_acquire) == nullptr ||
        state_->dispatcherLog == nullptr) {
        return;
    }
    state_->dispatcherLog(loggerId, level, text, a, b);
}

void Logging::dispatcherGone() noexcept {
    state_->dispatcherGone.store(true);
    state_->descriptor.store(nullptr);
}

void Logging::levelChanged(uint32_t loggerId, uint32_t level) {
    ReadWriteLockGuard guard(state_->loggersLock, ReadWriteLockGuard::kRead);
    const auto entry = state_->loggersById.find(loggerId);
    if (entry != state_->loggersById.end()) entry->second->setThreshold(level);
}

void BOARDAPI_CALL Logging::onDispatcherGone() noexcept {
    if (Logging* service = registeredService.load()) service->dispatcherGone();
}

void BOARDAPI_CALL Logging::onLevelChanged(uint32_t loggerId, uint32_t level) noexcept {
    if (Logging* service = registeredService.load()) service->levelChanged(loggerId, level);
}

}  // namespace orva::tools::logging
