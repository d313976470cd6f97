// Typed sets (and gets, and design-id lookups) an applet made on the simulated
// board, taken from the board's journal and made again directly through the
// SDK library on another inner handle: the floor of a benchmark, what the
// applet's step costs the board itself.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardLibraries.h"
#include "boardapi/grablib5.h"
#include "px5sim/sim.h"

namespace px5bench {

// Which of a journal's calls are made again.
enum class Replayed {
    Writes,           // typed sets
    Reads,            // typed sets and gets
    ReadsAndLookups,  // typed sets and gets, design ids asked by name
};

class RecordedCalls {
public:
    // The calls of `journal` that `which` names, in order.
    RecordedCalls(const std::vector<px5sim::JournalEntry>& journal, Replayed which) {
        for (const px5sim::JournalEntry& entry : journal) {
            if (entry.api != "grablib5") continue;
            const bool write = entry.call == "Fg_setParameterWithType";
            const bool read = entry.call == "Fg_getParameterWithType";
            const bool lookup = entry.call == "Fg_getParameterIdByName";
            if (write || (read && which != Replayed::Writes) ||
                (lookup && which == Replayed::ReadsAndLookups)) {
                calls.push_back(recorded(entry, write, lookup));
            }
        }
        for (Call& call : calls) {
            call.run.values = call.elements.data();
            if (call.run.count > scratch.size()) scratch.resize(call.run.count);
        }
    }

    std::size_t size() const { return calls.size(); }
    std::size_t writes() const {
        std::size_t count = 0;
        for (const Call& call : calls)
            count += call.write;
        return count;
    }

    // Makes every call again on `handle` (a read goes to scratch storage; a
    // text read in the caller's buffer rather than allocated).
    void replay(Grablib5Handle* handle) {
        for (Call& call : calls) {
            if (call.write) {
                set(handle, call.id, call.value(), call.dma, call.type);
                continue;
            }
            if (call.lookup) {
                benchmark::DoNotOptimize(lookup(handle, call.text.c_str()));
                continue;
            }
            void* out = text;
            std::int32_t type = call.type;
            if (type == PX5_TYPE_CHAR_PTR_PTR) type = PX5_TYPE_CHAR_PTR;
            if (type == PX5_TYPE_ARRAY_RUN) {
                call.readRun = call.run;
                call.readRun.values = scratch.data();
                out = &call.readRun;
            }
            get(handle, call.id, out, call.dma, type);
        }
    }

private:
    struct Call {
        bool write = false;
        bool lookup = false;  // a design id asked by the name in `text`
        std::int32_t id = 0;
        std::uint32_t dma = 0;
        std::int32_t type = 0;
        std::uint64_t word = 0;
        double real = 0.0;
        std::string text;
        std::vector<std::uint32_t> elements;
        ParameterArrayAccess run{};
        ParameterArrayAccess readRun{};

        const void* value() const {
            switch (type) {
                case PX5_TYPE_DOUBLE:
                    return &real;
                case PX5_TYPE_CHAR_PTR:
                    return text.c_str();
                case PX5_TYPE_ARRAY_RUN:
                    return &run;
                default:
                    return &word;
            }
        }
    };

    static Call recorded(const px5sim::JournalEntry& entry, bool write, bool lookup) {
        Call call;
        call.write = write;
        call.lookup = lookup;
        if (lookup) {
            call.text = entry.name;
            return call;
        }
        call.id = entry.id;
        call.dma = entry.dma;
        call.type = entry.type;
        if (entry.type == PX5_TYPE_ARRAY_RUN) {
            // The journal shows a run as "[start+count]" and its entries.
            std::uint32_t start = 0, count = 0;
            std::sscanf(entry.value.c_str(), "[%u+%u]", &start, &count);
            call.elements.assign(entry.data.begin(), entry.data.end());
            if (call.elements.size() < count) call.elements.resize(count);
            call.run = {PX5_TYPE_INT, start, count, nullptr};
        } else if (write && entry.type == PX5_TYPE_DOUBLE) {
            call.real = std::strtod(entry.value.c_str(), nullptr);
        } else if (write && entry.type == PX5_TYPE_CHAR_PTR) {
            // Texts are journaled quoted.
            call.text = entry.value.size() >= 2 ? entry.value.substr(1, entry.value.size() - 2)
                                                : std::string();
        } else if (write) {
            call.word = std::strtoull(entry.value.c_str(), nullptr, 10);
        }
        return call;
    }

    std::vector<Call> calls;
    std::vector<std::uint32_t> scratch;
    char text[4096] = {};
    Fg_setParameterWithType_t set =
        boardSymbol<Fg_setParameterWithType_t>("grablib5.so", "Fg_setParameterWithType");
    Fg_getParameterWithType_t get =
        boardSymbol<Fg_getParameterWithType_t>("grablib5.so", "Fg_getParameterWithType");
    Fg_getParameterIdByName_t lookup =
        boardSymbol<Fg_getParameterIdByName_t>("grablib5.so", "Fg_getParameterIdByName");
};

}  // namespace px5bench
