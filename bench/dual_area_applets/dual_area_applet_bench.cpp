// Tavrin through its exports on the simulated board (journal off): starting
// and freeing an instance, looking a parameter id up by name, and exporting
// one port's GenICam XML.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

// Loads Tavrin once per process, after preloading the installation found from the environment;
// every benchmark here shares that one library.
std::shared_ptr<px5sim::host::AppletLibrary> tavrin() {
    static const auto library = [] {
        const auto installation = px5sim::host::Installation::fromEnvironment();
        installation.preload();
        return px5sim::host::AppletLibrary::load(installation.applet("Tavrin"));
    }();
    return library;
}

// The board's journal is off while a benchmark runs.
struct QuietBoard {
    QuietBoard() { px5sim::Sim::get().setJournaling(false); }
    ~QuietBoard() { px5sim::Sim::get().setJournaling(true); }
};

class Instance {
public:
    // Members are built in declaration order, so the journal is off before the applet starts, and
    // destroyed in reverse, so it comes back on only after the applet is gone.
    Instance() : applet(tavrin(), 1), px5(applet.exports()), record(*applet.record()) {
        if (!applet.started()) throw std::runtime_error("Tavrin did not start");
    }

    QuietBoard quiet;
    px5sim::host::AppletInstance applet;
    const px5sim::host::PluginExports& px5;
    AppletBoardRecord& record;
};

void StartAndFree(benchmark::State& state) {
    const auto library = tavrin();
    const QuietBoard quiet;
    // Rows Arg(0) and Arg(1) pass 0 or 1 as Std_entry's third argument.
    const uint32_t flags = static_cast<uint32_t>(state.range(0));
    const px5sim::host::PluginExports& px5 = library->exports();
    for (auto _ : state) {
        int32_t error = 0;
        AppletBoardRecord record{px5.Std_entry(1, &error, flags)};
        // A null instance means the start failed; the row ends with an error instead of calling
        // Fg_FreeGrabber.
        if (record.instance == nullptr) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        benchmark::DoNotOptimize(px5.Fg_FreeGrabber(&record));
    }
}
BENCHMARK(StartAndFree)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void IdByName(benchmark::State& state) {
    Instance instance;
    const std::vector<const char*> names = {"FG_TIMEOUT", "FG_WIDTH",
                                            "FG_TRIGGER_OUTPUT_EVENT_SELECT", "FG_NO_SUCH_NAME"};
    // DenseRange(0, 3) gives one row per entry of names, each labelled with the name it looks up.
    const char* name = names[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(instance.px5.Fg_getParameterIdByName(&instance.record, name));
    }
    state.SetLabel(name);
}
BENCHMARK(IdByName)->DenseRange(0, 3);

void XmlOfOnePort(benchmark::State& state) {
    Instance instance;
    std::vector<char> buffer;
    for (auto _ : state) {
        uint32_t length = 0;
        // Size query with a null buffer first, then the fill into a buffer of that length; both
        // calls are timed in every iteration.
        instance.px5.Fg_getParameterInfoXML(&instance.record, 0, nullptr, &length);
        buffer.resize(length);
        benchmark::DoNotOptimize(
            instance.px5.Fg_getParameterInfoXML(&instance.record, 0, buffer.data(), &length));
    }
    // Counts the last fill's length for every iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(buffer.size()));
}
BENCHMARK(XmlOfOnePort)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
