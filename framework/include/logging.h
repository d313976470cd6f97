// The logging service: a process-wide registry of named loggers that hands
// messages to the optional logging dispatcher (logvantir, loaded from the
// installation's bin folder). Without the dispatcher nothing is logged.
//
// Call sites write one line through ORVA_LOG (or logMessage):
//     ORVA_LOG(getLogger(), orva::tools::logging::kLevelWarning,
//              "trying to set unknown SDK parameter '" << id << "' on process 0!");
// which asks Logger::isEnabled first and only then builds
// "thread-id=<id>|<message>" and logs it with the trailing arguments 0, 0.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

#include "boardapi/logvantir.h"
#include "platform.h"

namespace orva::tools::logging {

// Levels in use; a higher number is more severe.
inline constexpr uint32_t kLevelWarning = 4;     // the operation goes on
inline constexpr uint32_t kLevelCallFailed = 5;  // a call into the SDK library failed
inline constexpr uint32_t kLevelUnusable = 6;    // the SDK library cannot be used at all

class Logging;

// A named logger: the dispatcher's id for its name, a level threshold and the
// threads for which it is switched off. Loggers belong to their service.
class Logger {
public:
    explicit Logger(uint32_t dispatcherId = 0, uint32_t threshold = 7, Logging* service = nullptr);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
    virtual ~Logger();

    // True when a message of `level` is to be written: the level is at least
    // the threshold and the calling thread is not muted.
    bool isEnabled(uint32_t level) const {
        if (level < threshold_.load(std::memory_order_relaxed)) return false;
        return mutedThreadCount_.load(std::memory_order_relaxed) == 0 || !isMutedForCurrentThread();
    }

    // Hands `text` to the dispatcher under this logger's id; does not consult
    // the threshold (ask isEnabled first). Every caller passes 0, 0.
    void log(uint32_t level, const char* text, int32_t a, int32_t b) const;

    void setThreshold(uint32_t level) noexcept {
        threshold_.store(level, std::memory_order_relaxed);
    }
    uint32_t threshold() const noexcept { return threshold_.load(std::memory_order_relaxed); }
    uint32_t dispatcherId() const noexcept { return dispatcherId_; }

    // Switches this logger off (false) or on again (true) for the calling
    // thread alone; answers whether it was on for that thread before.
    bool setEnabledForCurrentThread(bool enabled);

private:
    bool isMutedForCurrentThread() const;

    struct State;
    const uint32_t dispatcherId_;
    std::atomic<uint32_t> threshold_;
    // Size of the muted-thread set; lets the common case skip the mutex. A
    // thread's own entry changes only on that thread, so a stale zero seen
    // here never concerns the calling thread.
    std::atomic<uint32_t> mutedThreadCount_{0};
    Logging* service_;
    std::unique_ptr<State> state_;
};

// The logging service. The process-wide object (instance(), getLogger) loads
// the dispatcher from the installation on first use; hosts and tests may also
// create services of their own over a given dispatcher library or table.
class Logging : public GuardedSingleton<Logging> {
public:
    // A service registered with the dispatcher library at `dispatcherPath`;
    // without a dispatcher when it does not load or exports no descriptor.
    explicit Logging(const char* dispatcherPath);
    // A service registered with `descriptor` (null: no dispatcher).
    explicit Logging(const LoggingDispatcherDescriptor* descriptor);
    ~Logging() override;

    // The process-wide service's logger for `name`; never null.
    static Logger* getLogger(const char* name);

    // This service's logger for `name`: the root logger while no dispatcher
    // is registered, else the logger cached under the dispatcher's id for the
    // name, created with the level the dispatcher reports. Never null.
    Logger* loggerFor(const char* name);
    Logger* rootLogger() const noexcept;
    bool hasDispatcher() const noexcept;

    // Hands a message to the dispatcher; does nothing without one.
    void log(uint32_t loggerId, uint32_t level, const char* text, int32_t a, int32_t b) const;

    // The callbacks given to the dispatcher; they reach the service that
    // registered last.
    static void BOARDAPI_CALL onDispatcherGone() noexcept;
    static void BOARDAPI_CALL onLevelChanged(uint32_t loggerId, uint32_t level) noexcept;

protected:
    void initialize() override;

private:
    friend struct GuardedSingleton<Logging>;
    Logging();

    void attach(std::unique_ptr<orva::templates::platform::DynamicLibrary> library);
    void registerWith(const LoggingDispatcherDescriptor* descriptor);
    void dispatcherGone() noexcept;
    void levelChanged(uint32_t loggerId, uint32_t level);

    struct State;
    std::unique_ptr<State> state_;
};

// Writes one message following the system's convention: nothing unless
// `logger` is enabled for `level`; then "thread-id=<calling thread's id>|"
// followed by what `write` puts into the stream, logged with 0, 0. A message
// that cannot be built or delivered is dropped.
template <class Writer>
requires std::invocable<Writer, std::ostream&>
void logMessage(Logger* logger, uint32_t level, Writer&& write) noexcept {
    if (logger == nullptr || !logger->isEnabled(level)) return;
    try {
        std::ostringstream text;
        text << "thread-id=" << orva::templates::platform::currentThreadId() << '|';
        std::forward<Writer>(write)(static_cast<std::ostream&>(text));
        logger->log(level, text.str().c_str(), 0, 0);
    } catch (...) {
    }
}

inline void logMessage(Logger* logger, uint32_t level, std::string_view message) noexcept {
    logMessage(logger, level, [message](std::ostream& out) { out << message; });
}

}  // namespace orva::tools::logging

// One-line call site: ORVA_LOG(logger, level, "text " << value << " more");
#define ORVA_LOG(logger, level, message) \
    ::orva::tools::logging::logMessage(  \
        (logger), (level), [&](std::ostream& orvaLogStream_) { orvaLogStream_ << message; })
