// A full colour lookup-table set (three runs of 4096 entries) through the
// applet's lookup-table handlers, against the same three design writes made
// directly (the design's tables exposed as DGWA_ parameters, so both go
// through the same typed-set export). Both alternate in one benchmark; the
// ratio counter is handler time over direct time (journal off).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

constexpr int32_t kColourIds[] = {300009, 300010, 300011};  // FG_LUT_VALUE_RED, _GREEN, _BLUE
constexpr const char* kDesignTables[] = {"DGWA_Device1_Process0_LookupTable_R_LUTcontent",
                                         "DGWA_Device1_Process0_LookupTable_G_LUTcontent",
                                         "DGWA_Device1_Process0_LookupTable_B_LUTcontent"};

void FullColourLutSet(benchmark::State& state) {
    const auto installation = px5sim::host::Installation::fromEnvironment();
    installation.preload();
    setenv("ORVA_ENABLE_DGWA", "1", 1);
    const auto library = px5sim::host::AppletLibrary::load(installation.applet("Tavrin"));
    px5sim::Sim::get().setJournaling(false);
    {
        px5sim::host::AppletInstance applet(library, 1);
        if (!applet.started()) {
            state.SkipWithError("Tavrin did not start");
            return;
        }
        const px5sim::host::PluginExports& px5 = applet.exports();
        int32_t designIds[3];
        for (int i = 0; i < 3; ++i) {
            designIds[i] = px5.Fg_getParameterIdByName(applet.record(), kDesignTables[i]);
        }
        std::vector<uint32_t> values(4096);
        std::iota(values.begin(), values.end(), 0u);
        ParameterArrayAccess run{2, 0, 4096, values.data()};

        using Clock = std::chrono::steady_clock;
        Clock::duration throughHandler{}, direct{};
        int32_t failures = 0;
        for (auto _ : state) {
            const auto start = Clock::now();
            for (int32_t id : kColourIds)
                failures += applet.set(id, &run, 0, PX5_TYPE_ARRAY_RUN) != 0;
            const auto middle = Clock::now();
            for (int32_t id : designIds)
                failures += applet.set(id, &run, 0, PX5_TYPE_ARRAY_RUN) != 0;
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
    unsetenv("ORVA_ENABLE_DGWA");
}
BENCHMARK(FullColourLutSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
