// Morvek's start-up and release (Std_entry, Fg_FreeGrabber) on the simulated
// board against its floor, the simulated board's own share of one instance
// (open the HAP image, create and release the inner handle, close the image),
// both measured in the same iterations. Counters: "floor_us" the floor per
// iteration, "ratio" the instance life over the floor.
#include <chrono>
#include <memory>
#include <string>

#include "SimBoardBench.h"

namespace {

using px5sim::host::AppletLibrary;
using sim_bench::Clock;
using sim_bench::installation;
using sim_bench::QuietBoard;

void MorvekStartAndFree(benchmark::State& state) {
    const auto library = AppletLibrary::load(installation().applet("Morvek"));
    const px5sim::host::PluginExports& px5 = library->exports();
    const sim_bench::BoardShare board(*library);
    const QuietBoard quiet;
    Clock::duration applet{};
    Clock::duration floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!sim_bench::startAndFree(state, px5)) break;
        const auto t1 = Clock::now();
        if (!board.run(state)) break;
        const auto t2 = Clock::now();
        applet += t1 - t0;
        floor += t2 - t1;
    }
    sim_bench::reportRatio(state, applet, floor, "applet", "floor");
}
BENCHMARK(MorvekStartAndFree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
