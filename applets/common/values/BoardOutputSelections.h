// Selections an instance keeps once for all its ports, the block both ports'
// setters write and both ports' getters report: the area applets' signal for
// each card output (GPO 0..7) and front output (front GPO 0, 1), in
// camera-absolute form; the line-scan applets' (source, polarity) pairs of
// their board-wide selectors. The configuration load reaches the setters
// without the instance's parameter lock, so the block guards itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace px5::applet {

template <typename Value, std::size_t Count>
class BoardSelections {
public:
    static constexpr std::size_t kCount = Count;
    using Values = std::array<Value, Count>;

    explicit BoardSelections(const Values& start) : values(start) {}

    Value get(std::size_t selection) const {
        std::lock_guard guard(lock);
        return values.at(selection);
    }
    Values all() const {
        std::lock_guard guard(lock);
        return values;
    }
    void assign(const Values& next) {
        std::lock_guard guard(lock);
        values = next;
    }

    // Under the block's lock, so that the entry and the design change
    // together whichever port sets it: `edit` changes a copy of the entry,
    // `program` writes the design from the copy, and only then does the copy
    // become the entry. When `program` throws, the entry keeps its previous
    // value and the exception passes on.
    template <typename Edit, typename Program>
    void update(std::size_t selection, Edit&& edit, Program&& program) {
        std::lock_guard guard(lock);
        Value next = values.at(selection);
        edit(next);
        program(static_cast<const Value&>(next));
        values[selection] = next;
    }

    // Stores `value` for `selection` and runs `program` (the design writes of
    // the selection) under the block's lock, as update() does.
    template <typename Program>
    void select(std::size_t selection, const Value& value, Program&& program) {
        update(
            selection, [&](Value& entry) { entry = value; }, [&](const Value&) { program(); });
    }

private:
    mutable std::mutex lock;
    Values values;
};

// The area applets' card and front outputs: GPO 0..7, front GPO 0, front GPO 1.
using BoardOutputSelections = BoardSelections<std::int32_t, 10>;

}  // namespace px5::applet
