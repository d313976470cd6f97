// What the simulated board saw of an applet between two points: its journal
// of calls and the log lines, printed and then dropped from the board's
// records, so that a long run prints each call once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

namespace exportdump {

// FNV-1a of `size` bytes (array contents and binary answers are printed as
// their length and hash).
std::uint64_t fnv1a(const void* data, std::size_t size);

class Calls {
public:
    // allCalls: every call; otherwise only the calls that change the board
    // (typed sets, register writes, handles opened and released,
    // acquisition), not the queries, whose number a faster applet may
    // lower without changing what it does.
    explicit Calls(bool allCalls) : allCalls(allCalls) {}

    // Prints the journal entries and log lines recorded since the last call,
    // each line starting with `indent`, and drops them.
    void print(std::ostream& out, const char* indent = "") const;
    // Drops what was recorded without printing it.
    void discard() const;

private:
    bool allCalls;
};

}  // namespace exportdump
