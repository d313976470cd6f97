// A value per SDK id, made once and then only read: open addressing on a
// multiplicative hash, at most a quarter full, so that almost every lookup
// takes one probe. An empty slot holds an id whose first probe lies
// elsewhere, so that a first probe that finds the id it looks for has found
// its value without asking whether the slot is used.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace px5::applet {

template <typename Value>
class IdTable {
public:
    IdTable() : IdTable(0) {}
    // Room for `count` ids.
    explicit IdTable(std::size_t count) {
        const auto size = std::bit_ceil(std::max<std::size_t>(count * 4, 16));
        mask = static_cast<std::uint32_t>(size - 1);
        shift = static_cast<std::uint32_t>(32 - std::countr_zero(size));
        // Id 0 probes slot 0 first: it marks every other empty slot, and the
        // first id probing elsewhere marks slot 0.
        slots.resize(size);
        std::int32_t elsewhere = 1;
        while (home(elsewhere) == 0)
            ++elsewhere;
        slots[0].id = elsewhere;
    }

    // Enters `value` under `id` unless the id has one already (the first
    // stays); false when it had.
    bool insert(std::int32_t id, const Value& value) {
        std::uint32_t at = home(id);
        for (; slots[at].used; at = (at + 1u) & mask) {
            if (slots[at].id == id) return false;
        }
        slots[at] = {id, true, value};
        return true;
    }

    // The value of `id`, or null.
    const Value* find(std::int32_t id) const {
        const std::uint32_t at = home(id);
        if (slots[at].id == id) return &slots[at].value;
        return probe(id, at);
    }

private:
    struct Slot {
        std::int32_t id = 0;
        bool used = false;
        Value value{};
    };

    std::uint32_t home(std::int32_t id) const {
        return (static_cast<std::uint32_t>(id) * 0x9E3779B1u) >> shift & mask;
    }
    // The search past a first probe that did not find `id`.
    const Value* probe(std::int32_t id, std::uint32_t at) const {
        for (; slots[at].used; at = (at + 1u) & mask) {
            if (slots[at].id == id) return &slots[at].value;
        }
        return nullptr;
    }

    std::vector<Slot> slots;
    std::uint32_t mask = 0;
    std::uint32_t shift = 0;
};

}  // namespace px5::applet
