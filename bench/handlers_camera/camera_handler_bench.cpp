// FG_WIDTH on Tavrin's port A, in an instance started in this process on the
// simulated board (journal off while timing):
//  - WidthSet: a typed set through the switchboard and the handler (validation,
//    tap-geometry programming, Bayer phase, memory window, maxima) against the
//    same 34 design writes made directly through the SDK library's typed set;
//  - WidthGet: a typed get answered from the cache against an unordered_map
//    lookup of the value by id.
// Both sides run alternately in each iteration; the counters give their mean
// times and the ratio handler / baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "DualAreaAppletTables.h"
#include "StartedApplet.h"
#include "px5hap/Tavrin.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

constexpr int32_t kWidthId = 100;

// Tavrin started in this process, without the start-up defaults.
struct Tavrin : px5::bench::StartedApplet {
    Tavrin() : StartedApplet(px5::dual_area::kTavrin, (preload(), px5::hap::Tavrin::image())) {
        if (!started) throw std::runtime_error("Tavrin did not start");
    }
    static void preload() {
        static const bool preloaded = [] {
            px5sim::host::Installation::fromEnvironment().preload();
            return true;
        }();
        (void)preloaded;
    }
};

// One recorded design write, replayable through the SDK library's typed set.
struct Write {
    int32_t id;
    int32_t type;
    uint32_t value;
    std::vector<uint32_t> elements;
    ParameterArrayAccess run{};
};

// The design writes of one FG_WIDTH set, as the journal recorded them.
std::vector<Write> recordWidthSet(Tavrin& t, int32_t width) {
    auto& sim = px5sim::Sim::get();
    sim.setJournaling(true);
    const auto before = sim.designWrites(1).size();
    t.wrapper->setParameterWithType(kWidthId, &width, 0, PX5_TYPE_INT);
    const auto all = sim.designWrites(1);
    std::vector<Write> writes;
    for (size_t i = before; i < all.size(); ++i) {
        const px5sim::JournalEntry& entry = all[i];
        Write write{entry.id, entry.type, 0, {}, {}};
        if (entry.type == PX5_TYPE_ARRAY_RUN) {
            for (uint64_t element : entry.data)
                write.elements.push_back(static_cast<uint32_t>(element));
            const bool signedSteps = entry.name.find("StepLine") != std::string::npos;
            write.run = {signedSteps ? PX5_TYPE_UINT : PX5_TYPE_INT, 0,
                         static_cast<uint32_t>(write.elements.size()), nullptr};
        } else {
            write.value = static_cast<uint32_t>(std::stoul(entry.value));
        }
        writes.push_back(std::move(write));
    }
    for (Write& write : writes)
        write.run.values = write.elements.data();
    sim.setJournaling(false);
    return writes;
}

using Clock = std::chrono::steady_clock;

void report(benchmark::State& state, Clock::duration handler, Clock::duration baseline,
            int perIteration = 1) {
    const double n = static_cast<double>(state.iterations()) * perIteration;
    const double handlerNs = std::chrono::duration<double, std::nano>(handler).count() / n;
    const double baselineNs = std::chrono::duration<double, std::nano>(baseline).count() / n;
    state.counters["handler_ns"] = handlerNs;
    state.counters["baseline_ns"] = baselineNs;
    state.counters["ratio"] = baselineNs > 0 ? handlerNs / baselineNs : 0;
}

void WidthSet(benchmark::State& state) {
    Tavrin t;
    const std::vector<Write> writes = recordWidthSet(t, 1000);
    const auto set = t.wrapper->getSdkFunctionTable().Fg_setParameterWithType;
    Grablib5Handle* handle = t.wrapper->getSdkHandle();
    for (const Write& write : writes) {
        const void* value =
            write.type == PX5_TYPE_ARRAY_RUN ? static_cast<const void*>(&write.run) : &write.value;
        if (set(handle, write.id, value, 0, write.type) != 0) {
            state.SkipWithError("a recorded write does not replay");
            return;
        }
    }
    Clock::duration handler{}, baseline{};
    int32_t width = 1000;
    for (auto _ : state) {
        width = width == 1000 ? 1020 : 1000;
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(
            t.wrapper->setParameterWithType(kWidthId, &width, 0, PX5_TYPE_INT));
        const auto t1 = Clock::now();
        for (const Write& write : writes) {
            const void* value = write.type == PX5_TYPE_ARRAY_RUN
                                    ? static_cast<const void*>(&write.run)
                                    : &write.value;
            benchmark::DoNotOptimize(set(handle, write.id, value, 0, write.type));
        }
        const auto t2 = Clock::now();
        handler += t1 - t0;
        baseline += t2 - t1;
    }
    state.SetLabel(std::to_string(writes.size()) + " design writes");
    report(state, handler, baseline);
}
BENCHMARK(WidthSet);

void WidthGet(benchmark::State& state) {
    Tavrin t;
    std::unordered_map<int32_t, int32_t> cache;
    for (int32_t id = 0; id < 160; ++id)
        cache[id * 100] = id;
    // Batches, so that reading the clock does not weigh in.
    constexpr int kBatch = 256;
    Clock::duration handler{}, baseline{};
    int32_t value = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(
                t.wrapper->getParameterWithType(kWidthId, &value, 0, PX5_TYPE_INT));
            benchmark::DoNotOptimize(value);
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            const int32_t id = kWidthId;
            benchmark::DoNotOptimize(id);
            benchmark::DoNotOptimize(cache.find(id)->second);
        }
        const auto t2 = Clock::now();
        handler += t1 - t0;
        baseline += t2 - t1;
    }
    report(state, handler, baseline, kBatch);
}
BENCHMARK(WidthGet);

}  // namespace

BENCHMARK_MAIN();
