// The typed set of FG_WIDTH on port A of each applet through its exports on
// the simulated board (journal off), one row set per applet table set: the
// switchboard and the handler (validation, tap-geometry programming, Bayer
// phase, memory window, maxima) against the same design writes made directly
// through the SDK library's typed set on an inner handle of the same design
// on another board (recorded once beforehand from the board's journal). Both
// alternate in every iteration; counters "set_us", "writes_us" and "ratio" =
// set / writes, and the number of design writes. The plug-ins are this
// build's ("current") and, with PX5_BASELINE_APPLETS naming another build's
// plug-in folder, that build's ("baseline").
#include <cstdint>
#include <string>

#include "BenchApplets.h"
#include "RecordedCalls.h"
#include "SimBoardBench.h"

namespace {

using px5sim::host::AppletLibrary;
using sim_bench::Clock;

constexpr std::int32_t kWidthId = 100;

void WidthSet(benchmark::State& state, const std::string& pluginPath) {
    const auto library = AppletLibrary::load(pluginPath);
    px5sim::host::AppletInstance instance(library, 1);
    if (!instance.started()) {
        state.SkipWithError("Std_entry failed");
        return;
    }
    const auto set = instance.exports().Fg_setParameterWithType;
    std::int32_t width = 1000;
    std::int32_t result = 0;
    px5bench::RecordedCalls writes(
        sim_bench::journalOf(
            [&] { result = set(instance.record(), kWidthId, &width, 0, PX5_TYPE_UINT); }),
        false);
    const sim_bench::InnerHandle direct(*library, 2);
    if (result != 0 || direct.get() == nullptr) {
        state.SkipWithError("no width set or no inner handle to replay it on");
        return;
    }
    const sim_bench::QuietBoard quiet;
    Clock::duration handler{}, floor{};
    for (auto _ : state) {
        width = width == 1000 ? 1008 : 1000;  // multiples of 8, which every applet takes
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(set(instance.record(), kWidthId, &width, 0, PX5_TYPE_UINT));
        const auto t1 = Clock::now();
        writes.replay(direct.get());
        floor += Clock::now() - t1;
        handler += t1 - t0;
    }
    state.counters["writes"] = static_cast<double>(writes.size());
    sim_bench::reportRatio(state, handler, floor, "set", "writes");
}

const bool kRegistered = [] {
    for (const px5::applet::AppletTables* tables : px5bench::benchApplets()) {
        if (!px5bench::servesParameter(*tables, kWidthId, true)) continue;
        const std::string name(tables->identity.fixedName);
        for (const auto& [suffix, path] : sim_bench::pluginsOf(name)) {
            benchmark::RegisterBenchmark(("WidthSet/" + name + suffix).c_str(), WidthSet, path)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
