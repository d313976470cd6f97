// FG_LINEPERIODE on Morvek's port A, in an instance started in this process on
// the simulated board (journal off): a typed set through the switchboard and
// the line-trigger handler (validation, cache, design write, the maxima of the
// pulse width and delay) against the same design write made directly through
// the SDK library's typed set on the inner handle. Both alternate in each
// iteration; the counters give their mean times and the ratio handler / direct.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "DualLineAppletTables.h"
#include "SimBoardBench.h"
#include "StartedApplet.h"
#include "px5hap/Morvek.h"

namespace {

constexpr int32_t kLinePeriodId = 96;

void LinePeriodSet(benchmark::State& state) {
    sim_bench::installation();
    const sim_bench::QuietBoard quiet;
    px5::bench::StartedApplet morvek(px5::dual_line::kMorvek, px5::hap::Morvek::image());
    if (!morvek.started) {
        state.SkipWithError("Morvek did not start");
        return;
    }
    px5::applet::AppletEngine& w = *morvek.wrapper;
    const int32_t designId = w.lookupGwParameterId("Device1_Process0_Trigger_Trigger_ExsyncPeriod");
    const auto set = w.getSdkFunctionTable().Fg_setParameterWithType;
    Grablib5Handle* handle = w.getSdkHandle();

    sim_bench::Clock::duration handler{}, direct{};
    int32_t failures = 0;
    double period = 100.0;
    for (auto _ : state) {
        period = period == 100.0 ? 150.0 : 100.0;
        const auto t0 = sim_bench::Clock::now();
        failures += w.setParameterWithType(kLinePeriodId, &period, 0, PX5_TYPE_DOUBLE) != 0;
        const auto t1 = sim_bench::Clock::now();
        failures += set(handle, designId, &period, 0, PX5_TYPE_DOUBLE) != 0;
        const auto t2 = sim_bench::Clock::now();
        handler += t1 - t0;
        direct += t2 - t1;
    }
    if (failures != 0) state.SkipWithError("a set failed");
    sim_bench::reportRatio(state, handler, direct, "handler", "direct");
}
BENCHMARK(LinePeriodSet);

}  // namespace

BENCHMARK_MAIN();
