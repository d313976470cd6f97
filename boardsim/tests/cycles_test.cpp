// Start/stop cycles of an applet in one process: resident memory settles once
// the process is warm, with the board's records off (as in any long run) and
// with them on at a small limit. PX5SIM_CYCLES sets the number of cycles
// (default 40); under AddressSanitizer the program checks for leaks at exit
// and skips the memory figure, which its quarantine of freed blocks inflates.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "px5sim/testing.h"

#if defined(__SANITIZE_ADDRESS__)
#define PX5SIM_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PX5SIM_UNDER_ASAN 1
#endif
#endif

namespace px5sim::selftest {
namespace {

constexpr long kWarmCycles = 10;
constexpr long kAllowedGrowth = 1L << 20;  // bytes

long cycles() {
    const char* text = std::getenv("PX5SIM_CYCLES");
    long n = text && *text ? std::strtol(text, nullptr, 10) : 40;
    return n > kWarmCycles ? n : kWarmCycles + 1;
}

long residentBytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

struct Records {
    const char* what;
    bool on;
    size_t limit;
};

class Cycles : public testing::SimTest, public ::testing::WithParamInterface<Records> {};

TEST_P(Cycles, ResidentMemorySettles) {
    sim().setJournaling(GetParam().on);
    sim().setLogRecording(GetParam().on);
    sim().setRecordLimit(GetParam().limit);
    auto tavrin = library(installation().applet("Tavrin"));
    const long total = cycles();
    long warm = 0;
    for (long i = 1; i <= total; ++i) {
        {
            host::AppletInstance applet(tavrin, 1);
            ASSERT_TRUE(applet.started()) << "cycle " << i << ": " << applet.startError();
        }
        if (i == kWarmCycles) warm = residentBytes();
    }
    const long last = residentBytes();
    const RecordCounts records = sim().records();
    std::printf(
        "%s: %ld cycles, resident %ld KiB after %ld, %ld KiB after %ld; records hold "
        "%zu journal entries (%llu dropped) and %zu log lines (%llu dropped)\n",
        GetParam().what, total, warm / 1024, kWarmCycles, last / 1024, total, records.journal,
        static_cast<unsigned long long>(records.journalDropped), records.logLines,
        static_cast<unsigned long long>(records.logLinesDropped));
    EXPECT_LE(records.journal, GetParam().on ? GetParam().limit : 0);
    EXPECT_LE(records.logLines, GetParam().on ? GetParam().limit : 0);
#ifndef PX5SIM_UNDER_ASAN
    EXPECT_LT(last - warm, kAllowedGrowth);
#endif
}

INSTANTIATE_TEST_SUITE_P(Records, Cycles,
                         ::testing::Values(Records{"records off", false, Sim::kDefaultRecordLimit},
                                           Records{"records on", true, 1000}),
                         [](const ::testing::TestParamInfo<Records>& info) {
                             return std::string(info.param.on ? "On" : "Off");
                         });

}  // namespace
}  // namespace px5sim::selftest
