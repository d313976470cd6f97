// Tavrin's start-up and free through its exports on the simulated board, with
// the board's HAP image cache off (every start parses and checks the embedded
// image) and on, and the board's own share of a start: opening the same image,
// an inner handle on it, and freeing both. After the runs the ratios of the
// same run are printed (of the medians when runs are repeated). The board's records are off, as
// in any process that does not ask for them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "boardapi/cfgrun.h"
#include "px5sim/entries.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

std::shared_ptr<px5sim::host::AppletLibrary> tavrin() {
    return px5sim::host::installedApplet("Tavrin");
}

const std::string& tavrinImage() {
    static const std::string text = [] {
        std::ifstream file(PX5SIM_GENERATED_HAP_DIR "/Tavrin.hap", std::ios::binary);
        if (!file) throw std::runtime_error("no Tavrin.hap in the build");
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }();
    return text;
}

// The image cache as the benchmark's argument asks, on again afterwards; the
// images parsed per iteration go into the counter "parses".
struct ImageCache {
    explicit ImageCache(benchmark::State& state)
        : state(state), parsedBefore(px5sim::Sim::get().imagesParsed()) {
        px5sim::Sim::get().setImageCache(state.range(0) != 0);
    }
    ~ImageCache() {
        const auto parsed = px5sim::Sim::get().imagesParsed() - parsedBefore;
        state.counters["parses"] =
            benchmark::Counter(static_cast<double>(parsed), benchmark::Counter::kAvgIterations);
        px5sim::Sim::get().setImageCache(true);
    }
    benchmark::State& state;
    const uint64_t parsedBefore;
};

void StartAndFree(benchmark::State& state) {
    const px5sim::host::PluginExports& px5 = tavrin()->exports();
    const ImageCache cache(state);
    for (auto _ : state) {
        int32_t error = 0;
        AppletBoardRecord record{px5.Std_entry(1, &error, 0)};
        if (record.instance == nullptr) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        benchmark::DoNotOptimize(px5.Fg_FreeGrabber(&record));
    }
}
BENCHMARK(StartAndFree)->ArgName("cache")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BoardShare(benchmark::State& state) {
    namespace entry = px5sim::entry;
    tavrin();  // the board's libraries loaded as for the applet
    const std::string& image = tavrinImage();
    const ImageCache cache(state);
    for (auto _ : state) {
        uint32_t hap =
            entry::openMemory(image.data(), static_cast<uint32_t>(image.size()), CFGRUN_MODE);
        Grablib5Handle* handle = entry::initHandle(false, "Tavrin.hap", 1, hap, 0);
        if (handle == nullptr) {
            state.SkipWithError("no inner handle on Tavrin's image");
            break;
        }
        entry::freeGrabber(handle);
        entry::close(hap);
    }
}
BENCHMARK(BoardShare)->ArgName("cache")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Prints what the console reporter prints, then the ratios of the run: of
// the medians when runs are repeated, else of the single runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = run.GetAdjustedRealTime();
                medians_.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !medians_.count(name)) {
                times_[name] = run.GetAdjustedRealTime();
            }
        }
    }

    void printRatios() const {
        auto ratio = [&](const char* label, const std::string& a, const std::string& b) {
            auto x = times_.find(a), y = times_.find(b);
            if (x == times_.end() || y == times_.end() || y->second <= 0) return;
            std::printf("%-46s %6.2f\n", label, x->second / y->second);
        };
        ratio("start-up and free, cache on / off", "StartAndFree/cache:1", "StartAndFree/cache:0");
        ratio("board's share, cache on / off", "BoardShare/cache:1", "BoardShare/cache:0");
        ratio("board's share of a start-up, cache off", "BoardShare/cache:0",
              "StartAndFree/cache:0");
        ratio("board's share of a start-up, cache on", "BoardShare/cache:1",
              "StartAndFree/cache:1");
    }

private:
    std::map<std::string, double> times_;
    std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
