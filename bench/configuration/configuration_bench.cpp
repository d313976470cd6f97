// A full configuration of each applet saved and loaded again through its
// exports (Fg_saveConfig, Fg_loadConfig) on the simulated board (journal
// off), one row set per applet table set, against its floor: the same design
// reads and writes, as the board's journal recorded them for one save and
// load, made directly through the SDK library's typed get and set on an
// inner handle of the same design on another board. Both alternate in every
// iteration; counters "configuration_us", "direct_us" and "ratio" =
// configuration / direct, and the number of design calls. Beside it, the file
// work alone made plainly with stdio: the saved file's bytes written to a new
// file beside a copy of it, renamed over that copy and read back ("files_us";
// "ratio_with_files" = configuration / (direct + files)), the part of the
// time an atomic save and a load cost whoever makes them. The plug-ins are
// this build's ("current") and, with PX5_BASELINE_APPLETS naming another
// build's plug-in folder, that build's ("baseline").
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "BenchApplets.h"
#include "RecordedCalls.h"
#include "SimBoardBench.h"

namespace {

using px5sim::host::AppletLibrary;
using sim_bench::Clock;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes `bytes` to a new file beside `path`, renames it over `path` and
// reads `path` back into `back`; false when a step fails.
bool plainFileWork(const std::string& path, const std::string& bytes, std::string& back) {
    const std::string temporary = path + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        return false;
    }
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return false;
    back.resize(bytes.size() + 1);
    back.resize(std::fread(back.data(), 1, back.size(), in));
    return std::fclose(in) == 0 && back == bytes;
}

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
        px5bench::Replayed::Reads);
    const sim_bench::InnerHandle direct(*library, 2);
    if (!done || calls.size() == 0 || direct.get() == nullptr) {
        state.SkipWithError("no save and load to replay");
        return;
    }
    const std::string bytes = contentOf(file);
    const std::string plainFile = file + ".plain.mcf";
    std::string back;
    if (bytes.empty() || !plainFileWork(plainFile, bytes, back)) {
        state.SkipWithError("no plain file work to compare");
        return;
    }
    const sim_bench::QuietBoard quiet;
    Clock::duration configuration{}, floor{}, files{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(applet.save(file));
        benchmark::DoNotOptimize(applet.load(file));
        const auto t1 = Clock::now();
        calls.replay(direct.get());
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(plainFileWork(plainFile, bytes, back));
        files += Clock::now() - t2;
        floor += t2 - t1;
        configuration += t1 - t0;
    }
    state.counters["design_calls"] = static_cast<double>(calls.size());
    sim_bench::reportRatio(state, configuration, floor, "configuration", "direct");
    const auto us = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    state.counters["files_us"] = benchmark::Counter(us(files), benchmark::Counter::kAvgIterations);
    state.counters["ratio_with_files"] =
        us(floor + files) > 0 ? us(configuration) / us(floor + files) : 0.0;
    std::remove(file.c_str());
    std::remove(plainFile.c_str());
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
