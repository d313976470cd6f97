// A full configuration of Tavrin saved and loaded again through the exports
// (Fg_saveConfig, Fg_loadConfig) against its floor: the same design reads and
// writes, as the board's journal recorded them for one save and load, made
// directly through the SDK library's typed get and set on an inner handle of
// a second board. Both sides run alternately in each iteration; the counters
// give their mean times and the ratio configuration / direct.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BoardLibraries.h"
#include "boardapi/cfgrun.h"
#include "boardapi/grablib5.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

using px5bench::boardSymbol;
using px5bench::installation;
using px5sim::host::AppletLibrary;

// One recorded typed access of a design (or SDK-level) parameter, replayable.
struct Access {
    bool write = false;
    int32_t id = 0;
    uint32_t dma = 0;
    int32_t type = 0;
    uint64_t word = 0;
    double real = 0;
    std::string text{};
    std::vector<uint32_t> elements{};
    ParameterArrayAccess run{};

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

std::vector<Access> record(const std::vector<px5sim::JournalEntry>& journal) {
    std::vector<Access> accesses;
    for (const px5sim::JournalEntry& entry : journal) {
        const bool write = entry.call == "Fg_setParameterWithType";
        if (entry.api != "grablib5" || (!write && entry.call != "Fg_getParameterWithType")) {
            continue;
        }
        Access access{write, entry.id, entry.dma, entry.type};
        if (write) {
            if (entry.type == PX5_TYPE_ARRAY_RUN) {
                for (uint64_t element : entry.data)
                    access.elements.push_back(static_cast<uint32_t>(element));
                uint32_t start = 0;
                std::sscanf(entry.value.c_str(), "[%u", &start);
                access.run = {PX5_TYPE_INT, start, static_cast<uint32_t>(access.elements.size()),
                              nullptr};
            } else if (entry.type == PX5_TYPE_DOUBLE) {
                access.real = std::stod(entry.value);
            } else if (entry.type == PX5_TYPE_CHAR_PTR) {
                access.text = entry.value.size() >= 2
                                  ? entry.value.substr(1, entry.value.size() - 2)
                                  : std::string();
            } else {
                access.word = static_cast<uint64_t>(std::stoll(entry.value));
            }
        }
        accesses.push_back(std::move(access));
    }
    for (Access& access : accesses)
        access.run.values = access.elements.data();
    return accesses;
}

using Clock = std::chrono::steady_clock;

void SaveAndLoad(benchmark::State& state) {
    auto& sim = px5sim::Sim::get();
    const auto library = AppletLibrary::load(installation().applet("Tavrin"));
    px5sim::host::AppletInstance applet(library, 1, 1);
    if (!applet.started()) {
        state.SkipWithError("Tavrin did not start");
        return;
    }
    const std::string file = std::string(P_tmpdir) + "/px5_configuration_bench.mcf";
    if (applet.save(file) != 0) {
        state.SkipWithError("save failed");
        return;
    }
    // One save and load, recorded.
    sim.setJournaling(true);
    const uint64_t mark = sim.journal().empty() ? 0 : sim.journal().back().seq;
    const bool recorded = applet.save(file) == 0 && applet.load(file) == 0;
    std::vector<px5sim::JournalEntry> calls;
    for (px5sim::JournalEntry& entry : sim.journal()) {
        if (entry.seq > mark) calls.push_back(std::move(entry));
    }
    sim.setJournaling(false);
    const std::vector<Access> accesses = record(calls);
    if (!recorded || accesses.empty()) {
        state.SkipWithError("no save and load to replay");
        return;
    }

    // The direct side: an inner handle of the same design on board 2.
    const char* image = nullptr;
    int32_t size = 0;
    library->info(0x412, 0, 0, &size, &image);
    const auto open = boardSymbol<decltype(&cfgrun_open_memory)>("cfgrun.so", "cfgrun_open_memory");
    const auto close = boardSymbol<decltype(&cfgrun_close)>("cfgrun.so", "cfgrun_close");
    const auto init = boardSymbol<Fg_InitHandle_t>("grablib5.so", "Fg_InitHandle");
    const auto release = boardSymbol<Fg_FreeGrabber_t>("grablib5.so", "Fg_FreeGrabber");
    const auto set =
        boardSymbol<Fg_setParameterWithType_t>("grablib5.so", "Fg_setParameterWithType");
    const auto get =
        boardSymbol<Fg_getParameterWithType_t>("grablib5.so", "Fg_getParameterWithType");
    const uint32_t hap = open(image, static_cast<uint32_t>(size), CFGRUN_MODE);
    Grablib5Handle* handle = init("Tavrin.hap", 2, hap);
    if (handle == nullptr) {
        state.SkipWithError("no inner handle");
        return;
    }
    char out[1024];
    auto direct = [&] {
        for (const Access& access : accesses) {
            if (access.write) {
                benchmark::DoNotOptimize(
                    set(handle, access.id, access.value(), access.dma, access.type));
            } else {
                benchmark::DoNotOptimize(get(handle, access.id, out, access.dma, access.type));
            }
        }
    };

    Clock::duration configuration{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(applet.save(file));
        benchmark::DoNotOptimize(applet.load(file));
        const auto middle = Clock::now();
        direct();
        floor += Clock::now() - middle;
        configuration += middle - start;
    }
    const double n = static_cast<double>(state.iterations());
    const double configurationUs =
        std::chrono::duration<double, std::micro>(configuration).count() / n;
    const double floorUs = std::chrono::duration<double, std::micro>(floor).count() / n;
    state.counters["configuration_us"] = configurationUs;
    state.counters["direct_us"] = floorUs;
    state.counters["ratio"] = floorUs > 0 ? configurationUs / floorUs : 0;
    state.counters["design_calls"] = static_cast<double>(accesses.size());
    release(handle);
    close(hap);
    std::remove(file.c_str());
}
BENCHMARK(SaveAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
