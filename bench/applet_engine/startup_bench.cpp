// Each applet's start-up and release (Std_entry, Fg_FreeGrabber) on the
// simulated board with the journal off, one row set per applet table set,
// counting the allocations of the whole process per iteration:
//   StartAndFree/<applet>/current    this build's plug-in; beside it, in the
//                                    same iterations, the board's floor (the
//                                    rows' "floor_us", "applet_us" and
//                                    "ratio" = applet / floor);
//   StartAndFree/<applet>/baseline   the plug-in in $PX5_BASELINE_APPLETS
//                                    (another build's "px5sim/Hardware
//                                    Applets"), when set;
//   BoardShare/<applet>              what the simulated board itself does for
//                                    one instance: open the HAP image, create
//                                    and release the inner handle, close it.
// The applet's own share is StartAndFree minus BoardShare; compare the rows'
// times and "allocs" counters within one run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "SimBoardBench.h"
#include "SingleLineAppletTables.h"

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
using sim_bench::installation;
using sim_bench::QuietBoard;

std::shared_ptr<AppletLibrary> plugin(const AppletTables& tables, bool baseline) {
    const px5sim::host::Installation& board = installation();  // the board's libraries, preloaded
    const std::string name(tables.identity.fixedName);
    const char* folder = std::getenv("PX5_BASELINE_APPLETS");
    if (baseline && folder == nullptr) return nullptr;
    return AppletLibrary::load(baseline ? std::string(folder) + "/" + name + ".so"
                                        : board.applet(name));
}

void report(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void StartAndFree(benchmark::State& state, const AppletTables* tables, bool baseline) {
    const auto library = plugin(*tables, baseline);
    if (!library) {
        state.SkipWithError("PX5_BASELINE_APPLETS is not set");
        return;
    }
    // The current build's rows measure the board's floor in the same iterations.
    const std::unique_ptr<sim_bench::BoardShare> floor =
        baseline ? nullptr : std::make_unique<sim_bench::BoardShare>(*library);
    const QuietBoard quiet;
    const px5sim::host::PluginExports& px5 = library->exports();
    Clock::duration applet{};
    Clock::duration board{};
    std::uint64_t appletAllocations = 0;  // the floor's are not counted
    for (auto _ : state) {
        const std::uint64_t a0 = allocations.load();
        const auto t0 = Clock::now();
        if (!sim_bench::startAndFree(state, px5)) break;
        const auto t1 = Clock::now();
        appletAllocations += allocations.load() - a0;
        if (floor && !floor->run(state)) break;
        applet += t1 - t0;
        board += Clock::now() - t1;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(appletAllocations),
                                                  benchmark::Counter::kAvgIterations);
    if (floor) sim_bench::reportRatio(state, applet, board, "applet", "floor");
}

void BoardShare(benchmark::State& state, const AppletTables* tables) {
    const auto library = plugin(*tables, false);
    const sim_bench::BoardShare floor(*library);
    const QuietBoard quiet;
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        if (!floor.run(state)) break;
    }
    report(state, before);
}

// One row set per applet table set of the dual families, and the single
// line-scan family's base.
const bool registered = [] {
    std::vector<const AppletTables*> applets(px5::dual_area::kDualAreaApplets.begin(),
                                             px5::dual_area::kDualAreaApplets.end());
    applets.push_back(&px5::dual_line::kMorvek);
    applets.push_back(&px5::dual_line::kQuenlo);
    applets.push_back(&px5::single_line::kOstrel);
    for (const AppletTables* tables : applets) {
        const std::string name(tables->identity.fixedName);
        benchmark::RegisterBenchmark(("StartAndFree/" + name + "/current").c_str(), StartAndFree,
                                     tables, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("StartAndFree/" + name + "/baseline").c_str(), StartAndFree,
                                     tables, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BoardShare/" + name).c_str(), BoardShare, tables)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
