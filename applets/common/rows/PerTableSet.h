// What an applet's constant tables alone determine, made once per process
// for each table set and kept as long as the process (the plug-in).
#pragma once

#include <map>
#include <memory>
#include <mutex>

namespace px5::applet {

// The `T` made from `tables` (T(const Tables&)), the first call for a table
// set making it. Safe from any thread; callers that ask often keep the
// reference rather than asking on every call.
template <typename T, typename Tables>
const T& perTableSet(const Tables& tables) {
    static std::mutex mutex;
    static std::map<const Tables*, std::unique_ptr<const T>> made;
    const std::lock_guard guard(mutex);
    std::unique_ptr<const T>& value = made[&tables];
    if (value == nullptr) value = std::make_unique<const T>(tables);
    return *value;
}

}  // namespace px5::applet
