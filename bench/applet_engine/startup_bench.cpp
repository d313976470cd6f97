// Each applet's start-up with its defaults and release (Std_entry,
// Fg_FreeGrabber) on the simulated board with the journal off, one row set
// per applet table set, against its floor in the same iterations: what the
// board itself does for the same instance, open the HAP image, create the
// inner handle, make the design writes that start-up made (recorded once
// beforehand) directly through the SDK library's typed set, release the
// handle and close the image. Beside it a second floor, the same with the
// design-id lookups by name and the design reads that start-up made also made
// again directly: calls a start-up must make and the first floor leaves out.
//   StartAndFree/<applet>/current    this build's plug-in;
//   StartAndFree/<applet>/baseline   the plug-in in $PX5_BASELINE_APPLETS
//                                    (another build's "px5sim/Hardware
//                                    Applets"), when set, against the same
//                                    floor.
// Counters: "applet_us", "floor_us", "ratio" = applet / floor;
// "with_board_calls_us" and "ratio_with_board_calls" = applet / that floor; the heap
// allocations of the whole process per start-up and release ("allocs"), the
// floor's ("floor_allocs") and the difference, the applet's own
// ("own_allocs"); the design writes replayed ("writes").
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchApplets.h"
#include "RecordedCalls.h"
#include "SimBoardBench.h"

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Every heap allocation of the process, through malloc and so through
// operator new as well, the plug-in's and the board's included (glibc's own
// entry points do the work).
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    *out = memalign(alignment, size);
    return *out == nullptr ? 12 : 0;
}
void free(void* p) {
    __libc_free(p);
}
}

namespace {

using px5::applet::AppletTables;
using px5sim::host::AppletLibrary;
using sim_bench::Clock;
using sim_bench::QuietBoard;

void StartAndFree(benchmark::State& state, const std::string& pluginPath) {
    const auto library = AppletLibrary::load(pluginPath);
    const px5sim::host::PluginExports& px5 = library->exports();
    px5sim::Sim::get().reset();
    bool started = false;
    const std::vector<px5sim::JournalEntry> journal =
        sim_bench::journalOf([&] { started = sim_bench::startAndFree(state, px5); });
    if (!started) return;
    px5bench::RecordedCalls writes(journal, px5bench::Replayed::Writes);
    px5bench::RecordedCalls boardCalls(journal, px5bench::Replayed::ReadsAndLookups);
    const sim_bench::BoardShare floor(*library);
    const QuietBoard quiet;
    Clock::duration applet{}, board{}, withBoardCalls{};
    std::uint64_t appletAllocations = 0, floorAllocations = 0;
    for (auto _ : state) {
        const std::uint64_t a0 = allocations.load();
        const auto t0 = Clock::now();
        if (!sim_bench::startAndFree(state, px5)) break;
        const auto t1 = Clock::now();
        const std::uint64_t a1 = allocations.load();
        if (!floor.run(state, [&](Grablib5Handle* handle) { writes.replay(handle); })) break;
        const std::uint64_t a2 = allocations.load();
        const auto t2 = Clock::now();
        if (!floor.run(state, [&](Grablib5Handle* handle) { boardCalls.replay(handle); })) break;
        withBoardCalls += Clock::now() - t2;
        board += t2 - t1;
        applet += t1 - t0;
        appletAllocations += a1 - a0;
        floorAllocations += a2 - a1;
    }
    const auto perIteration = [](std::uint64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs"] = perIteration(appletAllocations);
    state.counters["floor_allocs"] = perIteration(floorAllocations);
    state.counters["own_allocs"] = perIteration(appletAllocations - floorAllocations);
    state.counters["writes"] = static_cast<double>(writes.size());
    sim_bench::reportRatio(state, applet, board, "applet", "floor");
    const double boardCallsUs = std::chrono::duration<double, std::micro>(withBoardCalls).count();
    state.counters["with_board_calls_us"] =
        benchmark::Counter(boardCallsUs, benchmark::Counter::kAvgIterations);
    state.counters["ratio_with_board_calls"] =
        boardCallsUs > 0 ? std::chrono::duration<double, std::micro>(applet).count() / boardCallsUs
                         : 0.0;
}

// One row set per applet table set of every family.
const bool registered = [] {
    for (const AppletTables* tables : px5bench::benchApplets()) {
        const std::string name(tables->identity.fixedName);
        for (const auto& [suffix, path] : sim_bench::pluginsOf(name)) {
            benchmark::RegisterBenchmark(("StartAndFree/" + name + suffix).c_str(), StartAndFree,
                                         path)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
