// Many threads on one instance: typed set and get, string hand-out and
// release and lookups run side by side (clean under ThreadSanitizer in the
// -DPX5_TSAN=ON build), and the last error is always the outcome of some
// completed operation.
#include <atomic>
#include <set>
#include <thread>

#include "InstanceFixture.h"

namespace instance_test {
namespace {

using ConcurrencyTest = InstanceFixture;

TEST_F(ConcurrencyTest, ParallelAccessKeepsEveryOutcomeWhole) {
    startOk();
    // Journaling is off for the run: eight threads times 1000 rounds would otherwise record every
    // SDK call.
    sim().setJournaling(false);
    constexpr int kThreads = 8;
    constexpr int kRounds = 1000;
    // The only last errors a finished operation here can leave: 0 after success, -6000 after the
    // rejected width 0, and -2070 after the unknown name.
    const std::set<int32_t> outcomes = {0, -6000, -2070};
    std::atomic<int> wrong{0};
    std::atomic<bool> stop{false};

    std::thread watcher([&] {
        while (!stop.load()) {
            // Polls while the workers run; any value outside the set is counted as wrong.
            if (outcomes.count(px5->Fg_getLastErrorNumber(record)) == 0) {
                ++wrong;
            }
        }
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            // Even threads use DMA 0 and odd threads DMA 1, so four threads work on each port.
            const uint32_t dma = static_cast<uint32_t>(t % 2);
            for (int round = 0; round < kRounds; ++round) {
                // Widths run from 100 to 1099, all inside 1..65535. Whichever thread wrote last, a
                // read returns at least 100.
                uint32_t width = 100 + static_cast<uint32_t>(round);
                if (px5->Fg_setParameterWithType(record, kWidthId, &width, dma, 1) != 0) {
                    ++wrong;
                }
                // Zero is below the minimum, so every round also has one rejected set.
                uint32_t bad = 0;
                if (px5->Fg_setParameterWithType(record, kWidthId, &bad, dma, 1) != -6000) {
                    ++wrong;
                }
                uint32_t read = 0;
                if (px5->Fg_getParameterWithType(record, kWidthId, &read, dma, 1) != 0 ||
                    read < 100) {
                    ++wrong;
                }
                char* text = nullptr;
                // Each string handed out with type 22 is released right away with the same type.
                if (px5->Fg_getParameterWithType(record, kAppletIdTextId, &text, dma, 22) != 0 ||
                    px5->Fg_freeParameterStringWithType(record, kAppletIdTextId, text, dma, 22) !=
                        0) {
                    ++wrong;
                }
                if (px5->Fg_getParameterIdByName(record, "NOPE") != -2070 ||
                    px5->Fg_getParameterIdByName(record, "FG_WIDTH") != kWidthId) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // Set only after all workers have joined, so the watcher covers the whole run.
    stop = true;
    watcher.join();
    sim().setJournaling(true);
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace instance_test
