// The cached typed get of each applet through its exports on the simulated
// board (journal off), one row set per applet table set:
//  - CachedTypedGet/<applet>/<plug-in>: Fg_getParameterWithType of FG_WIDTH
//    on port A (answered from the port's cache) against an unordered_map
//    lookup of a value by id, alternating in batches in every iteration
//    ("get_ns", "map_ns", "ratio" = get / map);
//  - CachedTypedGetThreads/<applet>/<plug-in>: the same get from one thread,
//    then from four threads at once on the same instance, in every iteration
//    ("one_thread_mps" and "four_threads_mps", millions of gets per second in
//    all, and "scaling" = four threads / one thread).
// The plug-ins are this build's ("current") and, with PX5_BASELINE_APPLETS
// naming another build's plug-in folder, that build's ("baseline").
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "BenchApplets.h"
#include "SimBoardBench.h"
#include "boardapi/grablib5.h"

namespace {

using px5sim::host::AppletLibrary;
using sim_bench::Clock;
using sim_bench::QuietBoard;

constexpr std::int32_t kWidthId = 100;
// Gets per batch, so that reading the clock does not weigh in.
constexpr int kBatch = 256;

// A started instance's typed get of FG_WIDTH on port A.
class WidthReader {
public:
    explicit WidthReader(const std::string& pluginPath)
        : instance(AppletLibrary::load(pluginPath), 1),
          get(instance.exports().Fg_getParameterWithType) {}
    bool started() const { return instance.started(); }
    // `count` gets; false when one failed.
    bool read(int count) {
        std::int32_t value = 0;
        bool ok = true;
        for (int i = 0; i < count; ++i) {
            ok &= get(instance.record(), kWidthId, &value, 0, PX5_TYPE_UINT) == 0;
            benchmark::DoNotOptimize(value);
        }
        return ok;
    }

private:
    px5sim::host::AppletInstance instance;
    PlFg_getParameterWithType_t get;
};

void CachedTypedGet(benchmark::State& state, const std::string& pluginPath) {
    WidthReader reader(pluginPath);
    if (!reader.started()) {
        state.SkipWithError("Std_entry failed");
        return;
    }
    std::unordered_map<std::int32_t, std::int32_t> cache;
    for (std::int32_t id = 0; id < 160; ++id)
        cache[id * 100] = id;
    const QuietBoard quiet;
    Clock::duration get{}, map{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!reader.read(kBatch)) {
            state.SkipWithError("a get failed");
            break;
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            std::int32_t id = kWidthId;
            benchmark::DoNotOptimize(id);
            benchmark::DoNotOptimize(cache.find(id)->second);
        }
        map += Clock::now() - t1;
        get += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations()) * kBatch;
    const double getNs = std::chrono::duration<double, std::nano>(get).count() / n;
    const double mapNs = std::chrono::duration<double, std::nano>(map).count() / n;
    state.counters["get_ns"] = getNs;
    state.counters["map_ns"] = mapNs;
    state.counters["ratio"] = mapNs > 0 ? getNs / mapNs : 0.0;
}

// `threads` threads doing `count` gets each, started together; the time from
// the start to the last one's end.
Clock::duration readTogether(WidthReader& reader, int threads, int count, bool& ok) {
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::atomic<bool> failed{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            ready.fetch_add(1);
            while (!go.load(std::memory_order_acquire)) {
            }
            if (!reader.read(count)) failed = true;
        });
    }
    while (ready.load() < threads) {
    }
    const auto start = Clock::now();
    go.store(true, std::memory_order_release);
    for (std::thread& worker : workers)
        worker.join();
    ok = !failed;
    return Clock::now() - start;
}

void CachedTypedGetThreads(benchmark::State& state, const std::string& pluginPath) {
    constexpr int kThreads = 4;
    constexpr int kGets = 20 * kBatch;
    WidthReader reader(pluginPath);
    if (!reader.started()) {
        state.SkipWithError("Std_entry failed");
        return;
    }
    const QuietBoard quiet;
    Clock::duration one{}, four{};
    for (auto _ : state) {
        bool ok = true;
        one += readTogether(reader, 1, kGets, ok);
        four += readTogether(reader, kThreads, kGets, ok);
        if (!ok) {
            state.SkipWithError("a get failed");
            break;
        }
    }
    const double n = static_cast<double>(state.iterations()) * kGets;
    const double oneMps = n / std::chrono::duration<double, std::micro>(one).count();
    const double fourMps = n * kThreads / std::chrono::duration<double, std::micro>(four).count();
    state.counters["one_thread_mps"] = oneMps;
    state.counters["four_threads_mps"] = fourMps;
    state.counters["scaling"] = oneMps > 0 ? fourMps / oneMps : 0.0;
}

const bool kRegistered = [] {
    for (const px5::applet::AppletTables* tables : px5bench::benchApplets()) {
        if (!px5bench::servesParameter(*tables, kWidthId, false)) continue;
        const std::string name(tables->identity.fixedName);
        for (const auto& [suffix, path] : sim_bench::pluginsOf(name)) {
            benchmark::RegisterBenchmark(("CachedTypedGet/" + name + suffix).c_str(),
                                         CachedTypedGet, path);
            benchmark::RegisterBenchmark(("CachedTypedGetThreads/" + name + suffix).c_str(),
                                         CachedTypedGetThreads, path)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
