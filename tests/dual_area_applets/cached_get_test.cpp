// The cached typed get read by several threads while others set the same
// instance (also run under ThreadSanitizer, tools/tsan.sh): every answer is a
// value some set stored, and a thread reads back the value it has just set.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "DualAreaAppletTest.h"

namespace dual_area_test {
namespace {

using CachedGet = DualAreaAppletTest;

// A parameter one writer thread owns: the values it sets, in turn, on a DMA
// index. Numbers are compared as the doubles they are or convert to.
struct Owned {
    int32_t id;
    uint32_t dma;
    bool real;
    std::vector<double> values;
};

// The plug-in's typed get and set, called straight through its exports (the
// host's own checks around a call are for one thread at a time).
double read(px5sim::host::AppletInstance& a, const Owned& p, int32_t& rc) {
    if (p.real) {
        double value = 0.0;
        rc = a.exports().Fg_getParameterWithType(a.record(), p.id, &value, p.dma, PX5_TYPE_DOUBLE);
        return value;
    }
    int32_t value = 0;
    rc = a.exports().Fg_getParameterWithType(a.record(), p.id, &value, p.dma, PX5_TYPE_INT);
    return value;
}

int32_t write(px5sim::host::AppletInstance& a, const Owned& p, double value) {
    if (p.real) {
        return a.exports().Fg_setParameterWithType(a.record(), p.id, &value, p.dma,
                                                   PX5_TYPE_DOUBLE);
    }
    const auto word = static_cast<int32_t>(value);
    return a.exports().Fg_setParameterWithType(a.record(), p.id, &word, p.dma, PX5_TYPE_INT);
}

TEST_P(CachedGet, ReadersAndWritersShareOneInstance) {
    auto& a = start();
    ASSERT_TRUE(a.started());
    sim().setJournaling(false);
    std::vector<Owned> owned = {
        {100, 0, false, {1000, 1020, 512, 1024}},  // FG_WIDTH, port A
        {200, 1, false, {1000, 600, 512, 1024}},   // FG_HEIGHT, port B
        {300003, 0, true, {0.5, 2.0, 1.5, 1.0}},   // FG_PROCESSING_GAMMA, port A
    };
    for (Owned& p : owned) {
        int32_t rc = 0;
        p.values.push_back(read(a, p, rc));  // the value held before any set
        ASSERT_EQ(rc, 0) << p.id;
    }
    constexpr int kRounds = 40;
    constexpr int kReaders = 4;
    std::atomic<int> writing{static_cast<int>(owned.size())};
    std::atomic<int> wrongWrites{0}, staleReads{0}, foreignReads{0}, failedReads{0};
    std::vector<std::thread> threads;
    for (const Owned& p : owned) {
        threads.emplace_back([&, p] {
            for (int round = 0; round < kRounds; ++round) {
                for (std::size_t i = 0; i + 1 < p.values.size(); ++i) {
                    if (write(a, p, p.values[i]) != 0) ++wrongWrites;
                    int32_t rc = 0;
                    if (read(a, p, rc) != p.values[i] || rc != 0) ++staleReads;
                }
            }
            --writing;
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&] {
            do {
                for (const Owned& p : owned) {
                    int32_t rc = 0;
                    const double value = read(a, p, rc);
                    if (rc != 0) {
                        ++failedReads;
                    } else if (std::find(p.values.begin(), p.values.end(), value) ==
                               p.values.end()) {
                        ++foreignReads;
                    }
                }
            } while (writing.load() > 0);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrongWrites.load(), 0);
    EXPECT_EQ(staleReads.load(), 0);
    EXPECT_EQ(foreignReads.load(), 0);
    EXPECT_EQ(failedReads.load(), 0);
}

DUAL_AREA_APPLETS(CachedGet);

}  // namespace
}  // namespace dual_area_test
