// The cached typed get of each applet through its exports on the simulated
// board (journal off), one row set per applet table set:
//  - CachedTypedGet/<applet>/<plug-in>: Fg_getParameterWithType of FG_WIDTH
//    on port A (answered from the port's cache) against an unordered_map
//    lookup of a value by id, alternating in batches in every iteration
//    ("get_ns", "map_ns", "ratio" = get / map);
//  - CachedTypedGetThreads/<applet>/<plug-in>: the same get from one thread,
//    then from four threads at once on the same instance, in every iteration
//    ("one_thread_mps" and "four_threads_mps", millions of gets per second in
//    all, and "scaling" = four threads / one thread; as this needs four free
//    cores, also the CPU time per get of one reader and of four,
//    "one_cpu_ns" and "four_cpu_ns", and "cpu_scaling" = 4 x one / four).
// The plug-ins are this build's ("current") and, with PX5_BASELINE_APPLETS
// naming another build's plug-in folder, that build's ("baseline").
#include <time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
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

// Four reader threads kept for a whole row, each reading `gets` times when a
// round asks it to: a round of one thread, then a round of four in every
// iteration. Each thread times its own reads, by the clock and by the CPU
// time it got: on a busy machine the threads may not all run at once, and
// the CPU time per get still shows whether readers slow each other down.
class ReaderThreads {
public:
    static constexpr int kThreads = 4;

    ReaderThreads(WidthReader& reader, int gets) : reader(reader), gets(gets) {
        for (int t = 0; t < kThreads; ++t)
            workers.emplace_back([this, t] { work(t); });
    }
    ~ReaderThreads() {
        {
            const std::lock_guard guard(mutex);
            stopping = true;
            ++round;
        }
        wake.notify_all();
        for (std::thread& worker : workers)
            worker.join();
    }
    ReaderThreads(const ReaderThreads&) = delete;
    ReaderThreads& operator=(const ReaderThreads&) = delete;

    struct Round {
        Clock::duration wall{};  // first start to last end
        double cpuNs = 0.0;      // CPU time of all readers
        bool ok = true;
    };

    // One round of `threads` readers.
    Round run(int threads) {
        std::unique_lock lock(mutex);
        active = threads;
        done = 0;
        failed = false;
        starts.assign(kThreads, Clock::time_point::max());
        ends.assign(kThreads, Clock::time_point::min());
        cpu.assign(kThreads, 0.0);
        ++round;
        wake.notify_all();
        finished.wait(lock, [&] { return done == threads; });
        Round result;
        result.wall = *std::max_element(ends.begin(), ends.end()) -
                      *std::min_element(starts.begin(), starts.end());
        for (double ns : cpu)
            result.cpuNs += ns;
        result.ok = !failed;
        return result;
    }

private:
    static double threadCpuNs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    }

    void work(int index) {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return round != seen; });
                seen = round;
                if (stopping) return;
                if (index >= active) continue;
            }
            const double cpu0 = threadCpuNs();
            const auto t0 = Clock::now();
            const bool ok = reader.read(gets);
            const auto t1 = Clock::now();
            const double cpu1 = threadCpuNs();
            {
                const std::lock_guard guard(mutex);
                starts[index] = t0;
                ends[index] = t1;
                cpu[index] = cpu1 - cpu0;
                failed = failed || !ok;
                ++done;
            }
            finished.notify_one();
        }
    }

    WidthReader& reader;
    const int gets;
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::uint64_t round = 0;
    int active = 0;
    int done = 0;
    bool failed = false;
    bool stopping = false;
    std::vector<Clock::time_point> starts, ends;
    std::vector<double> cpu;
    std::vector<std::thread> workers;
};

void CachedTypedGetThreads(benchmark::State& state, const std::string& pluginPath) {
    constexpr int kGets = 1000 * kBatch;
    WidthReader reader(pluginPath);
    if (!reader.started()) {
        state.SkipWithError("Std_entry failed");
        return;
    }
    const QuietBoard quiet;
    ReaderThreads threads(reader, kGets);
    Clock::duration one{}, four{};
    double oneCpu = 0.0, fourCpu = 0.0;
    for (auto _ : state) {
        const ReaderThreads::Round single = threads.run(1);
        const ReaderThreads::Round all = threads.run(ReaderThreads::kThreads);
        if (!single.ok || !all.ok) {
            state.SkipWithError("a get failed");
            break;
        }
        one += single.wall;
        four += all.wall;
        oneCpu += single.cpuNs;
        fourCpu += all.cpuNs;
    }
    const double n = static_cast<double>(state.iterations()) * kGets;
    const double oneMps = n / std::chrono::duration<double, std::micro>(one).count();
    const double fourMps =
        n * ReaderThreads::kThreads / std::chrono::duration<double, std::micro>(four).count();
    state.counters["one_thread_mps"] = oneMps;
    state.counters["four_threads_mps"] = fourMps;
    state.counters["scaling"] = oneMps > 0 ? fourMps / oneMps : 0.0;
    // CPU time per get with one reader and with four: four readers that do not
    // slow each other down reach four times one reader's throughput on four
    // free cores ("cpu_scaling" = 4 x one's CPU per get / four's).
    const double oneCpuNs = oneCpu / n;
    const double fourCpuNs = fourCpu / (n * ReaderThreads::kThreads);
    state.counters["one_cpu_ns"] = oneCpuNs;
    state.counters["four_cpu_ns"] = fourCpuNs;
    state.counters["cpu_scaling"] =
        fourCpuNs > 0 ? ReaderThreads::kThreads * oneCpuNs / fourCpuNs : 0.0;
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
