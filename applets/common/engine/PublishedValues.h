// What the cached getters of an instance last answered, readable without the
// parameter lock (the cached typed get from many threads at once).
//
// Safety: every shared word here is an atomic; nothing a reader touches is a
// plain field that a writer changes.
//  - `version` counts the changes of the ports' values: whatever may change a
//    cached value (a set, a load, the start-up defaults, a getter that is not
//    a cached one) moves it on before it starts and again when it ends.
//  - A slot (one per switchboard row with a cached getter and port, found
//    through a small open-addressing table by id) holds one answer and the
//    version at which it was taken. It is written only under the parameter
//    lock, where no change is under way, so the answer belongs to that
//    version. Writing marks the slot invalid (version 0), stores the answer
//    (release: whoever reads this answer sees the slot invalid or newer),
//    then the version (release): a sequence count in the version word.
//  - A reader loads the current version (acquire), the slot's version
//    (acquire), the answer (acquire) and the slot's version again; it takes
//    the answer only when both slot versions equal the current one. An
//    answer is thus one some getter gave at the version the reader saw
//    current, never torn (an answer stored by a later write makes the second
//    check see that write's version 0 or newer) and never older than the
//    last change completed before the read began (that change moved the
//    version on past every older slot).
//  A reader that cannot take an answer asks the getter under the lock, which
//  writes the slot again.
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "Switchboard.h"

namespace px5::applet {

class PublishedValues {
public:
    // Slots for the rows of `rows` whose getter answers a cached number
    // (SwitchRow::cachedBytes), on each of `ports` ports.
    PublishedValues(std::span<const SwitchRow> rows, std::size_t ports);

    // The current version of the ports' values (never 0).
    std::uint64_t current() const { return version.load(std::memory_order_acquire); }
    // The values are about to change, or have changed.
    void change() { version.fetch_add(1, std::memory_order_acq_rel); }

    // Copies the answer of `id` on `port` into `value` when one was taken at
    // the current version and the caller's type code may carry it (as the
    // switchboard's form check lets it through); false otherwise.
    bool read(std::int32_t id, std::size_t port, std::int32_t type, void* value) const {
        const Entry* entry = find(id);
        if (entry == nullptr || type == PX5_TYPE_CHAR_PTR_PTR ||
            (entry->wide && (type == PX5_TYPE_UINT || type == PX5_TYPE_INT))) {
            return false;
        }
        const std::uint64_t now = current();
        const Slot& slot = slots[entry->firstSlot + port];
        if (slot.version.load(std::memory_order_acquire) != now) return false;
        const std::uint64_t answer = slot.answer.load(std::memory_order_acquire);
        if (slot.version.load(std::memory_order_relaxed) != now) return false;
        // The answer's bytes lie at the start of the word (write).
        if (entry->wide) {
            std::memcpy(value, &answer, 8);
        } else {
            std::memcpy(value, &answer, 4);
        }
        return true;
    }

    // Under the parameter lock: the `bytes` at `answer` are what the getter of
    // the switchboard row `row` answers now on `port`.
    void write(std::size_t row, std::size_t port, const void* answer, std::size_t bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, answer, bytes);
        Slot& slot = slots[row * ports + port];
        slot.version.store(0, std::memory_order_relaxed);
        slot.answer.store(word, std::memory_order_release);
        slot.version.store(current(), std::memory_order_release);
    }

private:
    struct Slot {
        std::atomic<std::uint64_t> version{0};  // 0: no answer
        std::atomic<std::uint64_t> answer{0};
    };
    // A row with a cached getter in the open-addressing table (bytes 0: empty).
    struct Entry {
        std::int32_t id = 0;
        std::uint32_t firstSlot = 0;  // the row's slot of port 0 (row x ports)
        std::uint8_t bytes = 0;
        bool wide = false;  // 8 bytes: refused to the 32-bit type codes
    };

    const Entry* find(std::int32_t id) const {
        std::uint32_t at = (static_cast<std::uint32_t>(id) * 0x9E3779B1u) >> shift;
        for (;;) {
            const Entry& entry = table[at];
            if (entry.id == id && entry.bytes != 0) return &entry;
            if (entry.bytes == 0) return nullptr;
            at = (at + 1u) & mask;
        }
    }

    std::atomic<std::uint64_t> version{1};
    std::vector<Entry> table;
    std::uint32_t mask = 0;
    std::uint32_t shift = 0;
    std::size_t ports;
    std::unique_ptr<Slot[]> slots;
};

inline PublishedValues::PublishedValues(std::span<const SwitchRow> rows, std::size_t ports)
    : ports(ports), slots(std::make_unique<Slot[]>(rows.size() * ports)) {
    std::size_t cached = 0;
    for (const SwitchRow& row : rows)
        cached += row.cachedBytes != 0;
    // At most a quarter full: a lookup takes one probe or two.
    const std::uint32_t size = std::bit_ceil(static_cast<std::uint32_t>(cached * 4 + 4));
    table.resize(size);
    mask = size - 1;
    shift = 32u - static_cast<std::uint32_t>(std::countr_zero(size));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const SwitchRow& row = rows[index];
        if (row.cachedBytes == 0) continue;
        std::uint32_t at = (static_cast<std::uint32_t>(row.id) * 0x9E3779B1u) >> shift;
        while (table[at].bytes != 0)
            at = (at + 1u) & mask;
        table[at] = {row.id, static_cast<std::uint32_t>(index * ports), row.cachedBytes,
                     row.cachedBytes == 8};
    }
}

// Moves the version on when made and when gone: the values may change while
// it lives.
class ValuesChange {
public:
    explicit ValuesChange(PublishedValues& values) : values(values) { values.change(); }
    ~ValuesChange() { values.change(); }
    ValuesChange(const ValuesChange&) = delete;
    ValuesChange& operator=(const ValuesChange&) = delete;

private:
    PublishedValues& values;
};

}  // namespace px5::applet
