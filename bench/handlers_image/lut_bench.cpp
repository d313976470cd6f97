// A full lookup-table set through the lookup-table handlers of a started
// applet, against the same design writes made directly on its inner handle:
// Tavrin's colour set (three runs of 4096 entries) and Morvek's gray table (one
// run of 4096 entries up to 65535). Both alternate in one benchmark on the
// simulated board (journal off); the ratio counter is the handler time over
// the direct time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "StartedApplet.h"
#include "px5hap/Morvek.h"
#include "px5hap/Tavrin.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

constexpr int32_t kColourIds[] = {300009, 300010, 300011};  // FG_LUT_VALUE_RED, _GREEN, _BLUE
constexpr const char* kColourTables[] = {"Device1_Process0_LookupTable_R_LUTcontent",
                                         "Device1_Process0_LookupTable_G_LUTcontent",
                                         "Device1_Process0_LookupTable_B_LUTcontent"};
constexpr int32_t kGrayIds[] = {300001};  // FG_LUT_VALUE
constexpr const char* kGrayTables[] = {"Device1_Process0_LookupTable_LookupTable_LUTcontent"};

// Runs of 4096 entries through the handlers of `ids` on port 0, then the same
// runs written directly to `designTables`, in each iteration.
void compareLutSets(benchmark::State& state, const px5::applet::AppletTables& tables,
                    std::span<const std::byte> image, std::span<const int32_t> ids,
                    std::span<const char* const> designTables, uint32_t largest) {
    px5sim::host::Installation::fromEnvironment().preload();
    px5sim::Sim::get().setJournaling(false);
    {
        px5::bench::StartedApplet applet(tables, image);
        if (!applet.started) {
            state.SkipWithError("the applet did not start");
            return;
        }
        px5::applet::AppletEngine& w = *applet.wrapper;
        std::vector<int32_t> designIds;
        for (const char* name : designTables)
            designIds.push_back(w.lookupGwParameterId(name));
        std::vector<uint32_t> values(4096);
        for (uint32_t i = 0; i < values.size(); ++i)
            values[i] = i * largest / 4095;
        ParameterArrayAccess run{2, 0, 4096, values.data()};

        using Clock = std::chrono::steady_clock;
        Clock::duration throughHandler{}, direct{};
        int32_t failures = 0;
        for (auto _ : state) {
            const auto start = Clock::now();
            for (int32_t id : ids) {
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

void FullColourLutSet(benchmark::State& state) {
    compareLutSets(state, px5::dual_area::kTavrin, px5::hap::Tavrin::image(), kColourIds,
                   kColourTables, 4095);
}
BENCHMARK(FullColourLutSet)->Unit(benchmark::kMicrosecond);

void FullGrayLutSet(benchmark::State& state) {
    compareLutSets(state, px5::dual_line::kMorvek, px5::hap::Morvek::image(), kGrayIds, kGrayTables,
                   65535);
}
BENCHMARK(FullGrayLutSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
