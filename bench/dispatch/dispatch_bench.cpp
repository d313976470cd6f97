// Tavrin through its exports on the simulated board (journal off while timing):
//  - StartupWithDefaults: Std_entry with the start-up defaults and
//    Fg_FreeGrabber against its floor, the simulated board's share of the same
//    instance: open the HAP image, create the inner handle, make the design
//    writes that start-up made (recorded once beforehand) directly through the
//    SDK library's typed set, release the handle, close the image;
//  - CachedTypedGet: Fg_getParameterWithType of FG_WIDTH (answered from the
//    port's cache) against an unordered_map lookup of a value by id.
// Both sides run in each iteration; the counters give their mean times and
// the ratio applet / baseline. With PX5_BASELINE_APPLETS naming another
// build's plug-in folder, its Tavrin runs beside this build's in the same run.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "SimBoardBench.h"
#include "boardapi/grablib5.h"

namespace {

using px5sim::host::AppletLibrary;
using sim_bench::boardSymbol;
using sim_bench::Clock;
using sim_bench::installation;
using sim_bench::QuietBoard;

constexpr std::int32_t kWidthId = 100;

// One recorded design write, ready to be made again.
struct Write {
    std::int32_t id;
    std::uint32_t dma;
    std::int32_t type;
    std::vector<unsigned char> cell;  // the value as the typed set reads it
    std::vector<std::uint64_t> elements;
    ParameterArrayAccess run{};
};

Write recorded(const px5sim::JournalEntry& entry) {
    Write write{entry.id, entry.dma, entry.type, {}, {}, {}};
    const auto store = [&](const auto& value) {
        write.cell.resize(sizeof value);
        std::memcpy(write.cell.data(), &value, sizeof value);
    };
    switch (entry.type) {
        case PX5_TYPE_UINT:
        case PX5_TYPE_INT:
            store(static_cast<std::int32_t>(std::strtoll(entry.value.c_str(), nullptr, 10)));
            break;
        case PX5_TYPE_UINT64:
        case PX5_TYPE_INT64:
            store(static_cast<std::int64_t>(std::strtoll(entry.value.c_str(), nullptr, 10)));
            break;
        case PX5_TYPE_DOUBLE:
            store(std::strtod(entry.value.c_str(), nullptr));
            break;
        case PX5_TYPE_CHAR_PTR: {
            const std::string text = entry.value.size() >= 2
                                         ? entry.value.substr(1, entry.value.size() - 2)
                                         : std::string();
            write.cell.assign(text.begin(), text.end());
            write.cell.push_back(0);
            break;
        }
        default:  // a run: its elements as 32-bit entries
            write.elements = entry.data;
            break;
    }
    return write;
}

std::vector<std::uint32_t> narrowed(const std::vector<std::uint64_t>& elements) {
    return {elements.begin(), elements.end()};
}

void StartupWithDefaults(benchmark::State& state, const std::string& pluginPath) {
    const auto library = AppletLibrary::load(pluginPath);
    const px5sim::host::PluginExports& px5 = library->exports();
    // The design writes of one start-up with defaults.
    px5sim::Sim::get().reset();
    if (!sim_bench::startAndFree(state, px5)) return;
    std::vector<Write> writes;
    for (const px5sim::JournalEntry& entry : px5sim::Sim::get().designWrites(1))
        writes.push_back(recorded(entry));
    std::vector<std::vector<std::uint32_t>> runs;
    for (Write& write : writes) {
        if (write.cell.empty()) {
            runs.push_back(narrowed(write.elements));
            write.run = {PX5_TYPE_UINT, 0, static_cast<std::uint32_t>(runs.back().size()),
                         runs.back().data()};
        }
    }
    const auto set =
        boardSymbol<Fg_setParameterWithType_t>("grablib5.so", "Fg_setParameterWithType");
    const sim_bench::BoardShare board(*library);
    const QuietBoard quiet;
    Clock::duration applet{}, floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!sim_bench::startAndFree(state, px5)) break;
        const auto t1 = Clock::now();
        const bool shared = board.run(state, [&](Grablib5Handle* handle) {
            for (Write& write : writes) {
                void* value =
                    write.cell.empty() ? static_cast<void*>(&write.run) : write.cell.data();
                benchmark::DoNotOptimize(set(handle, write.id, value, write.dma, write.type));
            }
        });
        if (!shared) break;
        const auto t2 = Clock::now();
        applet += t1 - t0;
        floor += t2 - t1;
    }
    state.counters["writes"] = static_cast<double>(writes.size());
    sim_bench::reportRatio(state, applet, floor, "applet", "floor");
}

// A started instance's typed get of FG_WIDTH on port A, `kBatch` times.
class WidthReader {
public:
    WidthReader(const std::string& pluginPath, std::uint32_t board)
        : instance(AppletLibrary::load(pluginPath), board),
          get(instance.exports().Fg_getParameterWithType) {}
    bool started() const { return instance.started(); }
    Clock::duration timeBatch(int count) {
        const auto t0 = Clock::now();
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(get(instance.record(), kWidthId, &value, 0, PX5_TYPE_INT));
            benchmark::DoNotOptimize(value);
        }
        return Clock::now() - t0;
    }

private:
    px5sim::host::AppletInstance instance;
    PlFg_getParameterWithType_t get;
    std::int32_t value = 0;
};

// Batches, so that reading the clock does not weigh in; this build's get, the
// other build's (when given) and the map lookup alternate in every iteration,
// so that a busy machine slows all of them alike.
void CachedTypedGet(benchmark::State& state) {
    WidthReader current(installation().applet("Tavrin"), 1);
    std::unique_ptr<WidthReader> other;
    if (const char* folder = std::getenv("PX5_BASELINE_APPLETS")) {
        other = std::make_unique<WidthReader>(std::string(folder) + "/Tavrin.so", 2);
    }
    if (!current.started() || (other && !other->started())) {
        state.SkipWithError("Std_entry failed");
        return;
    }
    std::unordered_map<std::int32_t, std::int32_t> cache;
    for (std::int32_t id = 0; id < 160; ++id)
        cache[id * 100] = id;
    const QuietBoard quiet;
    constexpr int kBatch = 256;
    Clock::duration get{}, otherGet{}, map{};
    for (auto _ : state) {
        if (other) otherGet += other->timeBatch(kBatch);
        get += current.timeBatch(kBatch);
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            std::int32_t id = kWidthId;
            benchmark::DoNotOptimize(id);
            benchmark::DoNotOptimize(cache.find(id)->second);
        }
        map += Clock::now() - t0;
    }
    sim_bench::reportRatio(state, get, map, "get", "map", kBatch);
    if (other) {
        const double otherUs = std::chrono::duration<double, std::micro>(otherGet).count() / kBatch;
        const double mapUs = std::chrono::duration<double, std::micro>(map).count() / kBatch;
        state.counters["baseline_get_us"] =
            benchmark::Counter(otherUs, benchmark::Counter::kAvgIterations);
        state.counters["baseline_ratio"] = mapUs > 0 ? otherUs / mapUs : 0.0;
    }
}
BENCHMARK(CachedTypedGet);

// This build's Tavrin and, when PX5_BASELINE_APPLETS is set, the other build's.
const bool kRegistered = [] {
    std::vector<std::pair<std::string, std::string>> plugins{{"", installation().applet("Tavrin")}};
    if (const char* other = std::getenv("PX5_BASELINE_APPLETS")) {
        plugins.emplace_back("/baseline", std::string(other) + "/Tavrin.so");
    }
    for (const auto& [suffix, path] : plugins) {
        benchmark::RegisterBenchmark(("StartupWithDefaults" + suffix).c_str(), StartupWithDefaults,
                                     path)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
