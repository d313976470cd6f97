// What the cached getters of an instance last answered, readable without the
// parameter lock (the cached typed get from many threads at once).
//
// Safety: every shared word here is an atomic; nothing a reader touches is a
// plain field that a writer changes.
//  - `version` counts the changes of the ports' values: whatever may change a
//    cached value (a set, a load, the start-up defaults, a getter that is not
//    a cached one) moves it on when it ends. Every change runs under the
//    parameter lock from its start to its end (the start-up's before any
//    reader has the instance).
//  - A slot (one per switchboard row with a cached getter and DMA index,
//    found through a small open-addressing table by id) holds one answer and
//    the version at which it was taken. It is written only under the
//    parameter lock and never within a change, so the answer belongs to the
//    values the last completed change left, which is that version's, and
//    every answer written at one version is the same.
//    Writing stores the answer, then the version (release).
//  - A reader loads the current version (acquire), the slot's version
//    (acquire) and then the answer; it takes the answer only when the slot's
//    version equals the current one. The answer is then the one written with
//    that version or one written later (the acquire orders the two loads): a
//    later write at the same version stores the same answer, one at a later
//    version an answer some completed change left. A read thus sees an answer
//    some getter gave, whole (one atomic word), and never one older than the
//    last change completed before the read began (that change moved the
//    version on past every older slot). A read while a change is under way
//    finds the version of the last completed change and takes its answers:
//    the values as they stood before the change, the latest a completed
//    change left.
//  A reader that cannot take an answer asks the getter under the lock, which
//  writes the slot again.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "Switchboard.h"
#include "rows/IdTable.h"

namespace px5::applet {

class PublishedValues {
    // A row with a cached getter.
    struct Entry {
        std::uint32_t firstSlot = 0;     // the row's slot of DMA index 0 (row x dmas)
        std::uint32_t refusedTypes = 0;  // bit t: type code t cannot carry the answer
        bool wide = false;               // 8 bytes
    };

public:
    // Where each row's answers lie: the rows of `rows` whose getter answers a
    // cached number (SwitchRow::cachedBytes), on each of `dmas` DMA indices.
    // It depends only on the rows, so the instances of one table set share
    // one, made once per process.
    class Layout {
    public:
        Layout(std::span<const SwitchRow> rows, std::size_t dmas);

    private:
        friend class PublishedValues;
        IdTable<Entry> table;
        std::size_t dmas;
        std::size_t slotCount;
    };

    // Slots for the rows `layout` places, none answered yet. The layout must
    // outlive the values.
    explicit PublishedValues(const Layout& layout)
        : table(layout.table),
          dmas(layout.dmas),
          slots(std::make_unique<Slot[]>(layout.slotCount)) {}

    // The current version of the ports' values (never 0).
    std::uint64_t current() const { return version.load(std::memory_order_acquire); }
    // The values have changed.
    void change() { version.fetch_add(1, std::memory_order_acq_rel); }

    // Copies the answer of `id` on DMA index `dma` into `value` when one was
    // taken at the current version and the caller's type code may carry it
    // (as the switchboard's form check lets it through); false otherwise.
    bool read(std::int32_t id, std::uint32_t dma, std::int32_t type, void* value) const {
        if (dma >= dmas) return false;
        const Entry* entry = table.find(id);
        if (entry == nullptr || refuses(*entry, type)) return false;
        const std::uint64_t now = current();
        const Slot& slot = slots[entry->firstSlot + dma];
        if (slot.version.load(std::memory_order_acquire) != now) return false;
        const std::uint64_t answer = slot.answer.load(std::memory_order_relaxed);
        // The answer's bytes lie at the start of the word (write).
        if (entry->wide) {
            std::memcpy(value, &answer, 8);
        } else {
            std::memcpy(value, &answer, 4);
        }
        return true;
    }

    // Under the parameter lock: the `bytes` at `answer` are what the getter of
    // the switchboard row `row` answers now on DMA index `dma`.
    void write(std::size_t row, std::uint32_t dma, const void* answer, std::size_t bytes) {
        if (dma >= dmas) return;
        std::uint64_t word = 0;
        std::memcpy(&word, answer, bytes);
        Slot& slot = slots[row * dmas + dma];
        slot.answer.store(word, std::memory_order_relaxed);
        slot.version.store(current(), std::memory_order_release);
    }

private:
    struct Slot {
        std::atomic<std::uint64_t> version{0};  // 0: no answer
        std::atomic<std::uint64_t> answer{0};
    };

    // The type codes below 32 a row's answer is refused to: a character-pointer
    // cell (22) always, the 32-bit integer codes (1, 2) for an 8-byte answer.
    static constexpr std::uint32_t refusedTypesOf(bool wide) {
        return std::uint32_t{1} << PX5_TYPE_CHAR_PTR_PTR |
               (wide ? std::uint32_t{1} << PX5_TYPE_INT | std::uint32_t{1} << PX5_TYPE_UINT : 0u);
    }
    static bool refuses(const Entry& entry, std::int32_t type) {
        const auto code = static_cast<std::uint32_t>(type);
        return code < 32 && (entry.refusedTypes >> code & 1u) != 0;
    }

    std::atomic<std::uint64_t> version{1};
    const IdTable<Entry>& table;  // the layout's
    std::size_t dmas;
    std::unique_ptr<Slot[]> slots;
};

inline PublishedValues::Layout::Layout(std::span<const SwitchRow> rows, std::size_t dmas)
    : table(rows.size()), dmas(dmas), slotCount(rows.size() * dmas) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const SwitchRow& row = rows[index];
        if (row.cachedBytes == 0) continue;
        const bool wide = row.cachedBytes == 8;
        table.insert(row.id,
                     {static_cast<std::uint32_t>(index * dmas), refusedTypesOf(wide), wide});
    }
}

// Moves the version on when gone: the values may change while it lives
// (under the parameter lock, with no slot written meanwhile).
class ValuesChange {
public:
    explicit ValuesChange(PublishedValues& values) : values(values) {}
    ~ValuesChange() { values.change(); }
    ValuesChange(const ValuesChange&) = delete;
    ValuesChange& operator=(const ValuesChange&) = delete;

private:
    PublishedValues& values;
};

}  // namespace px5::applet
