// A full configuration of each applet saved and loaded again through its
// exports (Fg_saveConfig, Fg_loadConfig) on the simulated board (journal
// off), one row set per applet table set, against its floor: the same design
// reads and writes, as the board's journal recorded them for one save and
// load, made directly through the SDK library's typed get and set on an
// inner handle of the same design on another board. Both alternate in every
// iteration; counters "configuration_us", "direct_us" and "ratio" =
// configuration / direct, and the number of design calls. The plug-ins are
// this build's ("current") and, with PX5_BASELINE_APPLETS naming another
// build's plug-in folder, that build's ("baseline").
#include <cstdint>
#include <cstdio>
#include <string>

#include "BenchApplets.h"
#include "RecordedCalls.h"
#include "SimBoardBench.h"

namespace {

using px5sim::host::AppletLibrary;
using sim_bench::Clock;

void SaveAndLoad(benchmark::State& state, const std::string& pluginPath) {
    const auto library = AppletLibrary::load(pluginPath);
    px5sim::host::AppletInstance applet(library, 1);
    if (!applet.started()) {
        state.SkipWithError("Std_entry failed");
        return;
    }
    const std::string file =
        std::string(P_tmpdir) + "/px5_configuration_bench_" + library->name() + ".mcf";
    bool done = false;
    px5bench::RecordedCalls calls(
        sim_bench::journalOf([&] { done = applet.save(file) == 0 && applet.load(file) == 0; }),
        true);
    const sim_bench::InnerHandle direct(*library, 2);
    if (!done || calls.size() == 0 || direct.get() == nullptr) {
        state.SkipWithError("no save and load to replay");
        return;
    }
    const sim_bench::QuietBoard quiet;
    Clock::duration configuration{}, floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(applet.save(file));
        benchmark::DoNotOptimize(applet.load(file));
        const auto t1 = Clock::now();
        calls.replay(direct.get());
        floor += Clock::now() - t1;
        configuration += t1 - t0;
    }
    state.counters["design_calls"] = static_cast<double>(calls.size());
    sim_bench::reportRatio(state, configuration, floor, "configuration", "direct");
    std::remove(file.c_str());
}

const bool kRegistered = [] {
    for (const px5::applet::AppletTables* tables : px5bench::benchApplets()) {
        if (tables->configurationKeys.empty()) continue;
        const std::string name(tables->identity.fixedName);
        for (const auto& [suffix, path] : sim_bench::pluginsOf(name)) {
            benchmark::RegisterBenchmark(("SaveAndLoad/" + name + suffix).c_str(), SaveAndLoad,
                                         path)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
