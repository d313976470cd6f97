// A full colour lookup-table set (three runs of 4096 entries) through the
// lookup-table handlers of a started Tavrin instance, against the same three
// design writes made directly on its inner handle. Both alternate in one
// benchmark on the simulated board (journal off); the ratio counter is the
// handler time over the direct time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "DualAreaAppletTables.h"
#include "StartedApplet.h"
#include "px5hap/Tavrin.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

constexpr int32_t kColourIds[] = {300009, 300010, 300011};  // FG_LUT_VALUE_RED, _GREEN, _BLUE
constexpr const char* kDesignTables[] = {"Device1_Process0_LookupTable_R_LUTcontent",
                                         "Device1_Process0_LookupTable_G_LUTcontent",
                                         "Device1_Process0_LookupTable_B_LUTcontent"};

// Tavrin started in this process as Std_entry starts it, without the
// start-up defaults.
struct StartedTavrin : px5::bench::StartedApplet {
    StartedTavrin() : StartedApplet(px5::dual_area::kTavrin, px5::hap::Tavrin::image()) {}
};

void FullColourLutSet(benchmark::State& state) {
    px5sim::host::Installation::fromEnvironment().preload();
    px5sim::Sim::get().setJournaling(false);
    {
        StartedTavrin tavrin;
        if (!tavrin.started) {
            state.SkipWithError("Tavrin did not start");
            return;
        }
        px5::applet::AppletEngine& w = *tavrin.wrapper;
        int32_t designIds[3];
        for (int i = 0; i < 3; ++i)
            designIds[i] = w.lookupGwParameterId(kDesignTables[i]);
        std::vector<uint32_t> values(4096);
        std::iota(values.begin(), values.end(), 0u);
        ParameterArrayAccess run{2, 0, 4096, values.data()};

        using Clock = std::chrono::steady_clock;
        Clock::duration throughHandler{}, direct{};
        int32_t failures = 0;
        for (auto _ : state) {
            const auto start = Clock::now();
            for (int32_t id : kColourIds) {
                try {
                    w.setHandler(0, id, &run, PX5_TYPE_ARRAY_RUN, true);
                } catch (int) {
                    ++failures;
                }
            }
            const auto middle = Clock::now();
            for (int32_t id : designIds) {
                failures += w.setSdkParameterWithType(id, &run, 0, PX5_TYPE_ARRAY_RUN) != 0;
            }
            const auto end = Clock::now();
            throughHandler += middle - start;
            direct += end - middle;
            values[1] ^= 1;  // another table each time
        }
        if (failures != 0) state.SkipWithError("a set failed");
        const double handlerNs = std::chrono::duration<double, std::nano>(throughHandler).count();
        const double directNs = std::chrono::duration<double, std::nano>(direct).count();
        const double iterations = static_cast<double>(state.iterations());
        state.counters["handler_us"] = handlerNs / iterations / 1000.0;
        state.counters["direct_us"] = directNs / iterations / 1000.0;
        state.counters["ratio"] = directNs > 0 ? handlerNs / directNs : 0.0;
    }
    px5sim::Sim::get().setJournaling(true);
}
BENCHMARK(FullColourLutSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
