// Hot paths of one instance through its exports on the simulated board (with
// the board's journal off): typed set and get of a standard parameter, a
// name lookup, and a type-22 text handed out and given back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

#include "InstanceTestApplet.h"
#include "PluginExports.h"
#include "px5sim/sim.h"

namespace {

using namespace instance_test;

// Each benchmark below builds an Instance, which loads the plug-in's exports, resets the simulated
// board, switches its journal off and starts one instance through Std_entry. The timed loops then
// drive that instance's record: a typed set and a typed get of kWidthId, an id lookup by name, and
// a type-22 text got and freed. The destructor frees the instance and switches the journal back
// on, so each benchmark leaves the board journaling as it found it.
class Instance {
public:
    Instance() : px5(PluginExports::load(INSTANCE_TEST_PLUGIN))
    {
        // The reset comes first so each benchmark starts on a fresh board.
        px5sim::Sim::get().reset();
        px5sim::Sim::get().setJournaling(false);
        int32_t error = 0;
        record.instance = px5.Std_entry(0, &error, 0);
        if (record.instance == nullptr) {
            throw std::runtime_error("instance did not start");
        }
    }
    // The instance is freed before journaling resumes, so its teardown is not journaled.
    ~Instance()
    {
        px5.Fg_FreeGrabber(&record);
        px5sim::Sim::get().setJournaling(true);
    }

    const PluginExports& px5;
    // Null until Std_entry fills it in the constructor.
    AppletBoardRecord record{nullptr};
};

void TypedSet(benchmark::State& state)
{
    Instance instance;
    // The same width every iteration, so each set writes an unchanged value.
    uint32_t width = 800;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            instance.px5.Fg_setParameterWithType(&instance.record, kWidthId, &width, 0, 1));
    }
}
BENCHMARK(TypedSet);

void TypedGet(benchmark::State& state)
{
    Instance instance;
    uint32_t width = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            instance.px5.Fg_getParameterWithType(&instance.record, kWidthId, &width, 1, 1));
    }
}
BENCHMARK(TypedGet);

void IdByName(benchmark::State& state)
{
    Instance instance;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            instance.px5.Fg_getParameterIdByName(&instance.record, "FG_PIXELDEPTH"));
    }
}
BENCHMARK(IdByName);

// Each hand-out is released in the same iteration, so texts do not pile up across iterations.
void TextHandOutAndRelease(benchmark::State& state)
{
    Instance instance;
    for (auto _ : state) {
        char* text = nullptr;
        instance.px5.Fg_getParameterWithType(&instance.record, kAppletIdTextId, &text, 0, 22);
        instance.px5.Fg_freeParameterStringWithType(&instance.record, kAppletIdTextId, text, 0,
                                                    22);
    }
}
BENCHMARK(TextHandOutAndRelease);

}  // namespace

BENCHMARK_MAIN();
