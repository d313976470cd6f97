#include "design/KeySlots.h"

#include <array>
#include <bit>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "port/Handler.h"
#include "rows/PerTableSet.h"

namespace px5::applet {
namespace {

// The first slot of each name of a design-parameter table.
using NameIndex = std::unordered_map<std::string_view, std::size_t>;

NameIndex indexOf(std::span<const GwParameter> table) {
    NameIndex index;
    index.reserve(table.size());
    for (std::size_t slot = 0; slot < table.size(); ++slot)
        index.emplace(table[slot].name, slot);  // an earlier slot of the name stays
    return index;
}

std::size_t slotOf(const DesignKey& key, const KeyPlace& place, std::span<const GwParameter> table,
                   const NameIndex& index) {
    std::array<char, 512> name;
    const std::size_t length = designName(key, place, name);
    if (length == 0) {
        // Longer than any name the buffer takes: compared piece by piece.
        std::size_t slot = 0;
        while (slot < table.size() && !namesKey(table[slot].name, key, place))
            ++slot;
        return slot;
    }
    const auto found = index.find(std::string_view(name.data(), length));
    return found == index.end() ? table.size() : found->second;
}

// The slot lists of one table set by place, and the index of its design
// names they are found with (made once per process, PerTableSet.h).
class KeySlotLists {
public:
    explicit KeySlotLists(const AppletTables& tables) : index(indexOf(tables.designParameters)) {}

    const std::vector<std::size_t>& of(const AppletTables& tables, const KeyPlace& place) const {
        const std::lock_guard guard(mutex);
        const Key key{place.cameraProcess, place.triggerProcess, place.triggerCamera};
        std::unique_ptr<const std::vector<std::size_t>>& slots = lists[key];
        if (slots == nullptr) slots = resolve(tables, place);
        return *slots;
    }

private:
    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

    std::unique_ptr<const std::vector<std::size_t>> resolve(const AppletTables& tables,
                                                            const KeyPlace& place) const {
        auto slots = std::make_unique<std::vector<std::size_t>>();
        for (const Feature* feature : tables.features) {
            for (const DesignKey& key : feature->keys)
                slots->push_back(slotOf(key, place, tables.designParameters, index));
        }
        return slots;
    }

    const NameIndex index;
    mutable std::mutex mutex;
    mutable std::map<Key, std::unique_ptr<const std::vector<std::size_t>>> lists;
};

}  // namespace

const std::vector<std::size_t>& keySlots(const AppletTables& tables, const KeyPlace& place) {
    return perTableSet<KeySlotLists>(tables).of(tables, place);
}

KeyPositions::KeyPositions(const AppletTables& tables) {
    std::size_t count = 0;
    for (const Feature* feature : tables.features)
        count += feature->keys.size();
    // At most a quarter full.
    const std::size_t size = std::bit_ceil(count * 4 + 4);
    table.resize(size);
    mask = size - 1;
    shift = 64u - static_cast<unsigned>(std::countr_zero(size));
    std::size_t position = 0;
    for (const Feature* feature : tables.features) {
        for (const DesignKey& key : feature->keys) {
            std::size_t at = hash(&key);
            while (table[at].key != nullptr && table[at].key != &key)
                at = (at + 1) & mask;
            // A key array two features share keeps its first position.
            if (table[at].key == nullptr) table[at] = {&key, position};
            ++position;
        }
    }
}

const KeyPositions& keyPositions(const AppletTables& tables) {
    return perTableSet<KeyPositions>(tables);
}

}  // namespace px5::applet
