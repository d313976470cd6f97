// A typed set of one standard parameter on port A through an applet's exports
// on the simulated board (journal off), one row set per applet table set that
// serves the parameter: the switchboard and the handler against the same
// design writes made directly through the SDK library's typed set on an inner
// handle of the same design on another board (recorded once beforehand from
// the board's journal). The set alternates between two values; both paths
// run in every iteration. Counters "set_us", "writes_us" and "ratio" = set /
// writes, and the number of design writes. The plug-ins are this build's
// ("current") and, with PX5_BASELINE_APPLETS naming another build's plug-in
// folder, that build's ("baseline").
#pragma once

#include <cstdint>
#include <string>

#include "BenchApplets.h"
#include "RecordedCalls.h"
#include "SimBoardBench.h"

namespace px5bench {

// Value: std::int32_t (type code 2) or double (type code 5).
template <typename Value>
struct TypedSet {
    std::int32_t id;
    Value first;
    Value second;

    void run(benchmark::State& state, const std::string& pluginPath) const {
        constexpr std::int32_t type =
            std::is_floating_point_v<Value> ? PX5_TYPE_DOUBLE : PX5_TYPE_UINT;
        const auto library = px5sim::host::AppletLibrary::load(pluginPath);
        px5sim::host::AppletInstance instance(library, 1);
        if (!instance.started()) {
            state.SkipWithError("Std_entry failed");
            return;
        }
        const auto set = instance.exports().Fg_setParameterWithType;
        Value value = first;
        std::int32_t result = 0;
        RecordedCalls writes(
            sim_bench::journalOf([&] { result = set(instance.record(), id, &value, 0, type); }),
            Replayed::Writes);
        const sim_bench::InnerHandle direct(*library, 2);
        if (result != 0 || direct.get() == nullptr) {
            state.SkipWithError("the set failed or no inner handle to replay it on");
            return;
        }
        const sim_bench::QuietBoard quiet;
        sim_bench::Clock::duration handler{}, floor{};
        for (auto _ : state) {
            value = value == first ? second : first;
            const auto t0 = sim_bench::Clock::now();
            benchmark::DoNotOptimize(set(instance.record(), id, &value, 0, type));
            const auto t1 = sim_bench::Clock::now();
            writes.replay(direct.get());
            floor += sim_bench::Clock::now() - t1;
            handler += t1 - t0;
        }
        state.counters["writes"] = static_cast<double>(writes.size());
        sim_bench::reportRatio(state, handler, floor, "set", "writes");
    }

    // One benchmark "<label>/<applet><suffix>" per applet that can set the
    // parameter and per plug-in build.
    bool registerRows(const std::string& label) const {
        for (const px5::applet::AppletTables* tables : benchApplets()) {
            if (!servesParameter(*tables, id, true)) continue;
            const std::string name(tables->identity.fixedName);
            for (const auto& [suffix, path] : sim_bench::pluginsOf(name)) {
                benchmark::RegisterBenchmark(
                    (label + "/" + name + suffix).c_str(),
                    [this, path](benchmark::State& state) { run(state, path); })
                    ->Unit(benchmark::kMicrosecond);
            }
        }
        return true;
    }
};

}  // namespace px5bench
