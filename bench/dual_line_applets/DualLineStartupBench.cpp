// Morvek's start-up and release (Std_entry, Fg_FreeGrabber) on the simulated
// board against its floor, the simulated board's own share of one instance
// (open the HAP image, create and release the inner handle, close the image),
// both measured in the same iterations. Counters: "floor_us" the floor per
// iteration, "ratio" the instance life over the floor.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "boardapi/cfgrun.h"
#include "boardapi/grablib5.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

using px5sim::host::AppletLibrary;
using px5sim::host::Installation;
using Clock = std::chrono::steady_clock;

const Installation& installation() {
    static const Installation root = [] {
        Installation found = Installation::fromEnvironment();
        found.preload();
        return found;
    }();
    return root;
}

template <typename F>
F symbol(const std::string& file, const char* name) {
    const std::string path = installation().binDir() + "/" + file;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    void* found = library ? dlsym(library, name) : nullptr;
    if (found == nullptr) throw std::runtime_error(std::string("no ") + name);
    return reinterpret_cast<F>(found);
}

struct QuietBoard {
    QuietBoard() { px5sim::Sim::get().setJournaling(false); }
    ~QuietBoard() { px5sim::Sim::get().setJournaling(true); }
};

void MorvekStartAndFree(benchmark::State& state) {
    const auto library = AppletLibrary::load(installation().applet("Morvek"));
    const px5sim::host::PluginExports& px5 = library->exports();
    const char* image = nullptr;
    std::int32_t size = 0;
    library->info(0x412, 0, 0, &size, &image);
    const auto open = symbol<decltype(&cfgrun_open_memory)>("cfgrun.so", "cfgrun_open_memory");
    const auto close = symbol<decltype(&cfgrun_close)>("cfgrun.so", "cfgrun_close");
    const auto init = symbol<Fg_InitHandle_t>("grablib5.so", "Fg_InitHandle");
    const auto release = symbol<Fg_FreeGrabber_t>("grablib5.so", "Fg_FreeGrabber");
    const QuietBoard quiet;
    Clock::duration applet{};
    Clock::duration floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::int32_t error = 0;
        AppletBoardRecord record{px5.Std_entry(1, &error, 0)};
        if (record.instance == nullptr) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        benchmark::DoNotOptimize(px5.Fg_FreeGrabber(&record));
        const auto t1 = Clock::now();
        const std::uint32_t hap = open(image, static_cast<std::uint32_t>(size), CFGRUN_MODE);
        Grablib5Handle* handle = init("Morvek.hap", 1, hap);
        if (handle == nullptr) {
            state.SkipWithError("no inner handle");
            break;
        }
        benchmark::DoNotOptimize(release(handle));
        close(hap);
        const auto t2 = Clock::now();
        applet += t1 - t0;
        floor += t2 - t1;
    }
    const double floorUs = std::chrono::duration<double, std::micro>(floor).count();
    const double appletUs = std::chrono::duration<double, std::micro>(applet).count();
    state.counters["floor_us"] = benchmark::Counter(floorUs, benchmark::Counter::kAvgIterations);
    state.counters["applet_us"] = benchmark::Counter(appletUs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorUs > 0 ? appletUs / floorUs : 0.0;
}
BENCHMARK(MorvekStartAndFree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
