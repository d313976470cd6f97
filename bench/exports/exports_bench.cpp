// Each applet through its exports on the simulated board (journal off), one
// row set per applet table set:
//  - IdByName/<applet>/<name>: looking a parameter id up by name;
//  - XmlOfOnePort/<applet>/<plug-in>: port A's GenICam XML, the size query
//    and the fill, against a GenICam consumer (Aravis' GenApi parser) parsing
//    the same document, alternating in every iteration ("xml_us", "parse_us"
//    and "ratio" = xml / parse; without Aravis only the XML is timed). The
//    plug-ins are this build's ("current") and, with PX5_BASELINE_APPLETS
//    naming another build's plug-in folder, that build's ("baseline");
//  - XmlAfterSet/<applet>/<plug-in>: the same after a typed set of FG_WIDTH
//    (its own value, not timed) in every iteration, so that an instance that
//    keeps its XML until a set must render it again.
#include <cstdint>
#include <string>
#include <vector>

#include "BenchApplets.h"
#include "SimBoardBench.h"

#ifdef PX5_BENCH_ARAVIS
#include <arv.h>
#endif

namespace {

using px5sim::host::AppletInstance;
using px5sim::host::AppletLibrary;
using sim_bench::Clock;

constexpr std::int32_t kWidthId = 100;  // FG_WIDTH

void IdByName(benchmark::State& state, const std::string& pluginPath, const char* name) {
    AppletInstance instance(AppletLibrary::load(pluginPath), 1);
    if (!instance.started()) {
        state.SkipWithError("Std_entry failed");
        return;
    }
    const sim_bench::QuietBoard quiet;
    const px5sim::host::PluginExports& px5 = instance.exports();
    for (auto _ : state)
        benchmark::DoNotOptimize(px5.Fg_getParameterIdByName(instance.record(), name));
}

// The time a GenICam consumer takes to parse `xml` (zero without one).
Clock::duration parse(const std::string& xml) {
#ifdef PX5_BENCH_ARAVIS
    const auto t0 = Clock::now();
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    benchmark::DoNotOptimize(gc);
    g_object_unref(gc);
    return Clock::now() - t0;
#else
    (void)xml;
    return {};
#endif
}

// Port A's XML, size query and fill, against the consumer's parse; with
// `setFirst` a typed set of FG_WIDTH to its own value before each query.
void timeXml(benchmark::State& state, const std::string& pluginPath, bool setFirst) {
    AppletInstance instance(AppletLibrary::load(pluginPath), 1);
    if (!instance.started()) {
        state.SkipWithError("Std_entry failed");
        return;
    }
    const std::string document = instance.xml(0);
    const sim_bench::QuietBoard quiet;
    const px5sim::host::PluginExports& px5 = instance.exports();
    std::vector<char> buffer;
    Clock::duration xml{}, floor{};
    std::uint32_t width = 0;
    if (setFirst &&
        px5.Fg_getParameterWithType(instance.record(), kWidthId, &width, 0, PX5_TYPE_UINT) != 0) {
        state.SkipWithError("no FG_WIDTH to set");
        return;
    }
    for (auto _ : state) {
        if (setFirst && px5.Fg_setParameterWithType(instance.record(), kWidthId, &width, 0,
                                                    PX5_TYPE_UINT) != 0) {
            state.SkipWithError("a set failed");
            break;
        }
        const auto t0 = Clock::now();
        std::uint32_t length = 0;
        px5.Fg_getParameterInfoXML(instance.record(), 0, nullptr, &length);
        if (buffer.size() < length) buffer.resize(length);
        benchmark::DoNotOptimize(
            px5.Fg_getParameterInfoXML(instance.record(), 0, buffer.data(), &length));
        xml += Clock::now() - t0;
        floor += parse(document);
    }
    state.counters["bytes"] = static_cast<double>(document.size());
#ifdef PX5_BENCH_ARAVIS
    sim_bench::reportRatio(state, xml, floor, "xml", "parse");
#endif
}

void XmlOfOnePort(benchmark::State& state, const std::string& pluginPath) {
    timeXml(state, pluginPath, false);
}

void XmlAfterSet(benchmark::State& state, const std::string& pluginPath) {
    timeXml(state, pluginPath, true);
}

const bool kRegistered = [] {
    for (const px5::applet::AppletTables* tables : px5bench::benchApplets()) {
        const std::string name(tables->identity.fixedName);
        for (const auto& [suffix, path] : sim_bench::pluginsOf(name)) {
            benchmark::RegisterBenchmark(("XmlOfOnePort/" + name + suffix).c_str(), XmlOfOnePort,
                                         path)
                ->Unit(benchmark::kMicrosecond);
            if (px5bench::servesParameter(*tables, kWidthId, true)) {
                benchmark::RegisterBenchmark(("XmlAfterSet/" + name + suffix).c_str(), XmlAfterSet,
                                             path)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
        for (const char* parameter : {"FG_TIMEOUT", "FG_WIDTH", "FG_NO_SUCH_NAME"}) {
            benchmark::RegisterBenchmark(("IdByName/" + name + "/" + parameter).c_str(), IdByName,
                                         sim_bench::installation().applet(name), parameter);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
