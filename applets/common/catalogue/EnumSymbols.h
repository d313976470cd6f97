// What Info answers by symbolic name, made from an applet's enumeration runs
// when the program is built: every symbol of the runs once, in ascending byte
// order. A symbol that two runs give different values stops the build, as
// does a count other than the declared one.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::applet {

template <std::size_t D>
consteval std::array<SymbolValue, D> symbolsOfRuns(std::span<const EnumEntry> entries,
                                                   std::span<const EnumSlice> runs) {
    std::array<SymbolValue, D> out{};
    std::size_t count = 0;
    for (const EnumSlice& run : runs) {
        for (std::size_t i = run.first; i < std::size_t{run.first} + run.count; ++i) {
            const EnumEntry& entry = entries[i];
            const auto known =
                std::find_if(out.begin(), out.begin() + count,
                             [&](const SymbolValue& s) { return s.symbol == entry.symbol; });
            if (known != out.begin() + count) {
                if (known->value != entry.value) table::tableError("symbol with two values");
                continue;
            }
            if (count == D) table::tableError("more symbols than declared");
            out[count++] = {entry.symbol, entry.value};
        }
    }
    if (count != D) table::tableError("fewer symbols than declared");
    std::sort(out.begin(), out.end(),
              [](const SymbolValue& a, const SymbolValue& b) { return a.symbol < b.symbol; });
    return out;
}

}  // namespace px5::applet
