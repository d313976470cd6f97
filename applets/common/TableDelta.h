// Compile-time construction of a variant's table from a base table.
//
// Two forms, matching the two ways an applet's tables differ from its family base:
//  - applyDelta: drop rows by name, then place new rows at given slots of the result;
//  - splice: list the result as a sequence of base ranges and new rows.
// Both run in constant evaluation; a delta that does not fit its base (an unknown
// name, a slot out of range, a wrong result size) stops the build.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace px5::applet::table {

// Reached only in constant evaluation: a call makes the expression non-constant and
// so turns a malformed table into a compile error.
inline void tableError(const char*) {}

template <typename Row>
struct Insertion {
    std::size_t slot;  // position in the resulting table
    Row row;
};

// `base` without the rows whose key is listed in `removed`, with `inserted` placed at
// their slots (ascending). N is the resulting size and must match.
template <std::size_t N, typename Row, std::size_t B, std::size_t R, std::size_t I, typename Key>
consteval std::array<Row, N> applyDelta(const std::array<Row, B>& base,
                                        const std::array<std::string_view, R>& removed,
                                        const std::array<Insertion<Row>, I>& inserted, Key key) {
    if (N != B - R + I) tableError("delta does not give the declared size");
    for (std::string_view name : removed) {
        std::size_t hits = 0;
        for (const Row& row : base)
            hits += key(row) == name ? 1 : 0;
        if (hits != 1) tableError("removed name is not in the base exactly once");
    }
    std::array<Row, N> out{};
    std::size_t next = 0;
    std::size_t insertAt = 0;
    auto flushInsertions = [&] {
        while (insertAt < I && inserted[insertAt].slot == next) {
            out[next++] = inserted[insertAt++].row;
        }
    };
    for (const Row& row : base) {
        if (std::find(removed.begin(), removed.end(), key(row)) != removed.end()) continue;
        flushInsertions();
        if (next >= N) tableError("delta overflows the declared size");
        out[next++] = row;
    }
    flushInsertions();
    if (next != N || insertAt != I) tableError("insertion slot out of order or out of range");
    return out;
}

// One segment of a spliced table: either the base rows first..last (inclusive) or one
// new row.
template <typename Row>
struct Segment {
    bool isRange;
    std::size_t first;
    std::size_t last;
    Row row;
};

template <typename Row>
consteval Segment<Row> baseRows(std::size_t first, std::size_t last) {
    return {true, first, last, Row{}};
}
template <typename Row>
consteval Segment<Row> baseRow(std::size_t index) {
    return {true, index, index, Row{}};
}
template <typename Row>
consteval Segment<Row> newRow(Row row) {
    return {false, 0, 0, row};
}

template <std::size_t N, typename Row, std::size_t B, std::size_t P>
consteval std::array<Row, N> splice(const std::array<Row, B>& base,
                                    const std::array<Segment<Row>, P>& segments) {
    std::array<Row, N> out{};
    std::size_t next = 0;
    for (const Segment<Row>& segment : segments) {
        if (!segment.isRange) {
            if (next >= N) tableError("splice overflows the declared size");
            out[next++] = segment.row;
            continue;
        }
        if (segment.first > segment.last || segment.last >= B)
            tableError("splice range out of base");
        for (std::size_t i = segment.first; i <= segment.last; ++i) {
            if (next >= N) tableError("splice overflows the declared size");
            out[next++] = base[i];
        }
    }
    if (next != N) tableError("splice does not give the declared size");
    return out;
}

// Concatenation of several tables of one row type.
template <std::size_t N, typename Row, std::size_t P>
consteval std::array<Row, N> concat(const std::array<std::span<const Row>, P>& parts) {
    std::array<Row, N> out{};
    std::size_t next = 0;
    for (std::span<const Row> part : parts) {
        for (const Row& row : part) {
            if (next >= N) tableError("concatenation overflows the declared size");
            out[next++] = row;
        }
    }
    if (next != N) tableError("concatenation does not give the declared size");
    return out;
}

}  // namespace px5::applet::table

// The dual area tables name the helpers unqualified from their own detail namespace.
namespace px5::dual_area::detail {
using namespace px5::applet::table;
}  // namespace px5::dual_area::detail
