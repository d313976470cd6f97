// What an applet's constant tables alone determine, made once per process
// for each table set and kept as long as the process (the plug-in).
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace px5::applet {

// The `T` made from `tables` (T(const Tables&)), the first call for a table
// set making it. Safe from any thread; callers that ask often keep the
// reference rather than asking on every call.
//
// A table set is found by its address and its contents: a table set built in
// place of another at the same address (an edited copy on the stack, as tests
// make) gets its own `T`, never the one made from the earlier contents. What is
// made is never freed, so every reference handed out stays valid.
template <typename T, typename Tables>
const T& perTableSet(const Tables& tables) {
    static_assert(std::is_trivially_copyable_v<Tables>, "a table set is compared byte for byte");
    using Contents = std::array<std::byte, sizeof(Tables)>;
    struct Made {
        Contents contents;
        std::unique_ptr<const T> value;
    };
    static std::mutex mutex;
    static std::map<const Tables*, std::vector<Made>> made;
    const std::lock_guard guard(mutex);
    std::vector<Made>& atAddress = made[&tables];
    // Every call compares: one memcmp over the table set, not a loop by byte.
    for (const Made& entry : atAddress) {
        if (std::memcmp(entry.contents.data(), &tables, sizeof(Tables)) == 0) return *entry.value;
    }
    Contents contents;
    std::memcpy(contents.data(), &tables, sizeof(Tables));
    atAddress.push_back({contents, std::make_unique<const T>(tables)});
    return *atAddress.back().value;
}

}  // namespace px5::applet
