// Tavrin's start-up and release (Std_entry, Fg_FreeGrabber) on the simulated
// board with the journal off, counting the allocations of the whole process
// per iteration:
//   StartAndFree/current    this build's plug-in;
//   StartAndFree/baseline   the plug-in in $PX5_BASELINE_APPLETS (another
//                           build's "px5sim/Hardware Applets"), when set;
//   BoardShare              what the simulated board itself does for one
//                           instance: open the HAP image, create and release
//                           the inner handle, close the image.
// The applet's own share is StartAndFree minus BoardShare; compare the rows'
// times and "allocs" counters within one run.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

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

using px5sim::host::AppletLibrary;
using px5sim::host::Installation;

using sim_bench::installation;
using sim_bench::QuietBoard;

std::shared_ptr<AppletLibrary> plugin(bool baseline) {
    const Installation& board = installation();  // the board's libraries, preloaded
    const char* folder = std::getenv("PX5_BASELINE_APPLETS");
    if (baseline && folder == nullptr) return nullptr;
    return AppletLibrary::load(baseline ? std::string(folder) + "/Tavrin.so"
                                        : board.applet("Tavrin"));
}

void report(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void StartAndFree(benchmark::State& state, bool baseline) {
    const auto library = plugin(baseline);
    if (!library) {
        state.SkipWithError("PX5_BASELINE_APPLETS is not set");
        return;
    }
    const QuietBoard quiet;
    const px5sim::host::PluginExports& px5 = library->exports();
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        if (!sim_bench::startAndFree(state, px5)) break;
    }
    report(state, before);
}
BENCHMARK_CAPTURE(StartAndFree, current, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartAndFree, baseline, true)->Unit(benchmark::kMicrosecond);

void BoardShare(benchmark::State& state) {
    const auto library = plugin(false);
    const sim_bench::BoardShare board(*library);
    const QuietBoard quiet;
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        if (!board.run(state)) break;
    }
    report(state, before);
}
BENCHMARK(BoardShare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
