// Hot paths of one instance through its exports on the simulated board (with
// the board's journal off): typed set and get of a standard parameter, a
// name lookup, and a type-22 text handed out and given back.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "InstanceTestApplet.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

using namespace instance_test;

// The plug-in for kAppletName is loaded once per process by the static initializer and shared by
// every benchmark below, each of which starts its own instance of it on board 1. Each benchmark's
// Instance holds the started instance, its exports and its record, with the journal off from a
// successful start until the Instance goes. The timed loops drive that record: a typed set and a
// typed get of kWidthId, an id lookup by name, and a type-22 text got and then given back.
std::shared_ptr<px5sim::host::AppletLibrary> plugin() {
    static const auto library = [] {
        const auto installation = px5sim::host::Installation::fromEnvironment();
        installation.preload();
        return px5sim::host::AppletLibrary::load(installation.applet(kAppletName));
    }();
    return library;
}

// Members are initialized in declaration order: px5 and record both come from applet, so applet
// must stay declared first.
class Instance {
public:
    Instance() : applet(plugin(), 1), px5(applet.exports()), record(*applet.record()) {
        // The journal is only switched off after the start check, so a failed start throws with
        // journaling untouched.
        if (!applet.started()) {
            throw std::runtime_error("instance did not start");
        }
        px5sim::Sim::get().setJournaling(false);
    }
    ~Instance() { px5sim::Sim::get().setJournaling(true); }

    px5sim::host::AppletInstance applet;
    const px5sim::host::PluginExports& px5;
    // A reference into the instance's own record, valid only while applet lives.
    AppletBoardRecord& record;
};

// Sets the same width each iteration.
void TypedSet(benchmark::State& state) {
    Instance instance;
    uint32_t width = 800;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            instance.px5.Fg_setParameterWithType(&instance.record, kWidthId, &width, 0, 1));
    }
}
BENCHMARK(TypedSet);

// Reads kWidthId into width each iteration.
void TypedGet(benchmark::State& state) {
    Instance instance;
    uint32_t width = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            instance.px5.Fg_getParameterWithType(&instance.record, kWidthId, &width, 1, 1));
    }
}
BENCHMARK(TypedGet);

void IdByName(benchmark::State& state) {
    Instance instance;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            instance.px5.Fg_getParameterIdByName(&instance.record, "FG_PIXELDEPTH"));
    }
}
BENCHMARK(IdByName);

// Every text handed out is given back in the same iteration, so none are left over between
// iterations.
void TextHandOutAndRelease(benchmark::State& state) {
    Instance instance;
    for (auto _ : state) {
        char* text = nullptr;
        instance.px5.Fg_getParameterWithType(&instance.record, kAppletIdTextId, &text, 0, 22);
        instance.px5.Fg_freeParameterStringWithType(&instance.record, kAppletIdTextId, text, 0, 22);
    }
}
BENCHMARK(TextHandOutAndRelease);

}  // namespace

BENCHMARK_MAIN();
