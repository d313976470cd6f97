// The slots of an applet's design-parameter table that its features' keys
// name at one port's place. The answer depends only on constant tables, so it
// is computed once per process for each table set and place: each key's full
// name is looked up in an index of the table's names, built once per table
// set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "design/DesignKey.h"
#include "tables/AppletTables.h"

namespace px5::applet {

// One slot per key of tables.features, in feature order and key order within
// a feature: the first slot of the table whose name is the key's full name at
// `place`, or the table's size when no slot has it. The list lives as long as
// the process (the plug-in).
const std::vector<std::size_t>& keySlots(const AppletTables& tables, const KeyPlace& place);

// The position of each key of tables.features in that order, found by the
// key's address (an open-addressing table, made once per process for each
// table set).
class KeyPositions {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    explicit KeyPositions(const AppletTables& tables);
    // The position of `key`, or npos for a key of no feature of the tables.
    std::size_t find(const DesignKey* key) const {
        std::size_t at = hash(key);
        for (;;) {
            const Entry& entry = table[at];
            if (entry.key == key) return entry.position;
            if (entry.key == nullptr) return npos;
            at = (at + 1) & mask;
        }
    }

private:
    struct Entry {
        const DesignKey* key = nullptr;
        std::size_t position = 0;
    };
    std::size_t hash(const DesignKey* key) const {
        // The multiply carries the address's low bits into the high ones the
        // shift keeps: keys one DesignKey apart spread without dividing first.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> shift) & mask;
    }

    std::vector<Entry> table;
    std::size_t mask = 0;
    unsigned shift = 0;
};
const KeyPositions& keyPositions(const AppletTables& tables);

}  // namespace px5::applet
