// The board-wide output selections: the signal chosen for each card output
// (GPO 0..7) and front output (front GPO 0, 1), in camera-absolute form. Both
// ports' setters write them and both ports' getters report them; the
// configuration load reaches the setters without the instance's parameter
// lock, so the block guards itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace px5::applet {

class BoardOutputSelections {
public:
    static constexpr std::size_t kCount = 10;  // GPO 0..7, front GPO 0, front GPO 1
    using Values = std::array<int32_t, kCount>;

    explicit BoardOutputSelections(const Values& start) : values(start) {}

    int32_t get(std::size_t output) const {
        std::lock_guard guard(lock);
        return values.at(output);
    }
    Values all() const {
        std::lock_guard guard(lock);
        return values;
    }
    void assign(const Values& next) {
        std::lock_guard guard(lock);
        values = next;
    }

    // Stores `code` for `output` and runs `program` (the design writes of the
    // selection) under the block's lock, so that the entry and the design
    // change together whichever port sets the output. When `program` throws,
    // the entry gets its previous code back and the exception passes on.
    template <typename Program>
    void select(std::size_t output, int32_t code, Program&& program) {
        std::lock_guard guard(lock);
        int32_t& entry = values.at(output);
        const int32_t previous = entry;
        entry = code;
        try {
            program();
        } catch (...) {
            entry = previous;
            throw;
        }
    }

private:
    mutable std::mutex lock;
    Values values;
};

}  // namespace px5::applet
