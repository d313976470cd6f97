// What the benchmarks on the simulated board share: the installation and the
// board libraries' entries (BoardLibraries.h), the journal switched off while
// timing, a step's calls from the journal, the plug-ins a row set measures,
// and the counters of a measurement beside its floor in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BoardLibraries.h"
#include "boardapi/cfgrun.h"
#include "boardapi/grablib5.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace sim_bench {

using Clock = std::chrono::steady_clock;

using px5bench::boardSymbol;
using px5bench::installation;

struct QuietBoard {
    QuietBoard() { px5sim::Sim::get().setJournaling(false); }
    ~QuietBoard() { px5sim::Sim::get().setJournaling(true); }
    QuietBoard(const QuietBoard&) = delete;
    QuietBoard& operator=(const QuietBoard&) = delete;
};

// The calls `step` makes on the board, from its journal (on while the step
// runs, off again afterwards).
template <typename Step>
std::vector<px5sim::JournalEntry> journalOf(Step&& step) {
    px5sim::Sim& sim = px5sim::Sim::get();
    sim.setJournaling(true);
    sim.takeJournal();
    step();
    std::vector<px5sim::JournalEntry> calls = sim.takeJournal();
    sim.setJournaling(false);
    return calls;
}

// The plug-ins of applet `name` a row set measures, each with the suffix of
// its rows: this build's ("/current") and, when PX5_BASELINE_APPLETS names
// another build's plug-in folder ("<build>/px5sim/Hardware Applets") that
// holds the applet, that build's ("/baseline"), so that both are measured
// against the same floor in the same run.
inline std::vector<std::pair<std::string, std::string>> pluginsOf(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> plugins{
        {"/current", installation().applet(name)}};
    if (const char* folder = std::getenv("PX5_BASELINE_APPLETS")) {
        const std::string path = std::string(folder) + "/" + name + ".so";
        if (std::filesystem::exists(path)) plugins.emplace_back("/baseline", path);
    }
    return plugins;
}

// Std_entry (with `flags`) and Fg_FreeGrabber of one instance; false, with
// the benchmark marked failed, when no instance came back.
inline bool startAndFree(benchmark::State& state, const px5sim::host::PluginExports& px5,
                         std::uint32_t flags = 0) {
    std::int32_t error = 0;
    AppletBoardRecord record{px5.Std_entry(1, &error, flags)};
    if (record.instance == nullptr) {
        state.SkipWithError("Std_entry failed");
        return false;
    }
    benchmark::DoNotOptimize(px5.Fg_FreeGrabber(&record));
    return true;
}

// The simulated board's own share of one instance of `library`: open its HAP
// image, create the inner handle, hand it to `work`, release it, close the
// image.
class BoardShare {
public:
    explicit BoardShare(const px5sim::host::AppletLibrary& library)
        : hapName(library.name() + ".hap") {
        library.info(0x412, 0, 0, &size, &image);
    }
    // False, with the benchmark marked failed, when no inner handle came back.
    template <typename Work>
    bool run(benchmark::State& state, Work&& work) const {
        const std::uint32_t hap = open(image, static_cast<std::uint32_t>(size), CFGRUN_MODE);
        Grablib5Handle* handle = init(hapName.c_str(), 1, hap);
        if (handle == nullptr) {
            state.SkipWithError("no inner handle");
            close(hap);
            return false;
        }
        work(handle);
        benchmark::DoNotOptimize(release(handle));
        close(hap);
        return true;
    }
    bool run(benchmark::State& state) const {
        return run(state, [](Grablib5Handle*) {});
    }

private:
    std::string hapName;
    const char* image = nullptr;
    std::int32_t size = 0;
    decltype(&cfgrun_open_memory) open =
        boardSymbol<decltype(&cfgrun_open_memory)>("cfgrun.so", "cfgrun_open_memory");
    decltype(&cfgrun_close) close =
        boardSymbol<decltype(&cfgrun_close)>("cfgrun.so", "cfgrun_close");
    Fg_InitHandle_t init = boardSymbol<Fg_InitHandle_t>("grablib5.so", "Fg_InitHandle");
    Fg_FreeGrabber_t release = boardSymbol<Fg_FreeGrabber_t>("grablib5.so", "Fg_FreeGrabber");
};

// An inner handle of `library`'s design on a board of its own, open for the
// object's life: where a floor's calls are made again directly.
class InnerHandle {
public:
    InnerHandle(const px5sim::host::AppletLibrary& library, std::uint32_t board) {
        const char* image = nullptr;
        std::int32_t size = 0;
        library.info(0x412, 0, 0, &size, &image);
        hap = open(image, static_cast<std::uint32_t>(size), CFGRUN_MODE);
        const std::string hapName = library.name() + ".hap";
        handle = init(hapName.c_str(), board, hap);
    }
    ~InnerHandle() {
        if (handle != nullptr) release(handle);
        if (hap != 0) close(hap);
    }
    InnerHandle(const InnerHandle&) = delete;
    InnerHandle& operator=(const InnerHandle&) = delete;
    Grablib5Handle* get() const { return handle; }

private:
    decltype(&cfgrun_open_memory) open =
        boardSymbol<decltype(&cfgrun_open_memory)>("cfgrun.so", "cfgrun_open_memory");
    decltype(&cfgrun_close) close =
        boardSymbol<decltype(&cfgrun_close)>("cfgrun.so", "cfgrun_close");
    Fg_InitHandle_t init = boardSymbol<Fg_InitHandle_t>("grablib5.so", "Fg_InitHandle");
    Fg_FreeGrabber_t release = boardSymbol<Fg_FreeGrabber_t>("grablib5.so", "Fg_FreeGrabber");
    std::uint32_t hap = 0;
    Grablib5Handle* handle = nullptr;
};

// Counters `<name>_us` and `<baselineName>_us` (mean per iteration, each
// divided by `perIteration` calls) and "ratio" = measured / baseline.
inline void reportRatio(benchmark::State& state, Clock::duration measured, Clock::duration baseline,
                        const std::string& name = "applet",
                        const std::string& baselineName = "baseline", double perIteration = 1.0) {
    const auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / perIteration;
    };
    state.counters[name + "_us"] =
        benchmark::Counter(us(measured), benchmark::Counter::kAvgIterations);
    state.counters[baselineName + "_us"] =
        benchmark::Counter(us(baseline), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = us(baseline) > 0 ? us(measured) / us(baseline) : 0.0;
}

}  // namespace sim_bench
