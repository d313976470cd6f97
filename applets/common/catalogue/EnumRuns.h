// An applet's enumeration entries as run lists: each run (the entries one
// catalogue row offers) is a named array written once, a member lists the
// runs it carries in its record order, and the other members edit that list
// by run (TableEdits.h: removeRow, replaceRow, moveAfter). buildEnumTable
// lays the runs out as the entry table, the slices and the symbol table
// AppletTables reads.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "EnumSymbols.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::applet {

template <typename Run>
struct RunPart {
    Run run{};
    std::span<const EnumEntry> entries;
};
// Run lists are edited by run.
template <typename Run>
constexpr Run editKey(const RunPart<Run>& row) {
    return row.run;
}

// Entries are edited by symbolic name (a run made from another by edits).
constexpr std::string_view editKey(const EnumEntry& entry) {
    return entry.symbol;
}

template <typename Run, typename Array>
consteval RunPart<Run> part(Run run, const Array& entries) {
    return {run, std::span<const EnumEntry>(entries)};
}

// The entries in record order, by run number where each run lies (count 0:
// the applet has no such run), and the symbols of the runs (EnumSymbols.h).
template <std::size_t N, std::size_t D, std::size_t RunCount>
struct EnumTable {
    std::array<EnumEntry, N> entries{};
    std::array<EnumSlice, RunCount> slices{};
    std::array<SymbolValue, D> symbols{};
};

// N is the entry count and D the count of distinct symbols; both must match.
// A run listed twice stops the build.
template <std::size_t N, std::size_t D, std::size_t RunCount, typename Run, std::size_t P>
consteval EnumTable<N, D, RunCount> buildEnumTable(const std::array<RunPart<Run>, P>& parts) {
    EnumTable<N, D, RunCount> table;
    std::array<bool, RunCount> listed{};
    std::size_t next = 0;
    for (const RunPart<Run>& part : parts) {
        const auto run = static_cast<std::size_t>(part.run);
        if (run >= RunCount || listed[run]) table::tableError("run listed twice");
        listed[run] = true;
        table.slices[run] = {static_cast<std::uint16_t>(next),
                             static_cast<std::uint16_t>(part.entries.size())};
        for (const EnumEntry& entry : part.entries) {
            if (next >= N) table::tableError("runs overflow the declared size");
            // Description trees keep the texts as they are (no copy per
            // instance): NUL-terminated constant texts, labels of at most 255
            // characters.
            if (entry.label.size() > 255 || entry.label.data()[entry.label.size()] != '\0' ||
                (!entry.symbol.empty() && entry.symbol.data()[entry.symbol.size()] != '\0')) {
                table::tableError("an entry's texts are not whole NUL-terminated literals");
            }
            table.entries[next++] = entry;
        }
    }
    if (next != N) table::tableError("runs do not give the declared size");
    table.symbols = symbolsOfRuns<D>(table.entries, table.slices);
    return table;
}

}  // namespace px5::applet
