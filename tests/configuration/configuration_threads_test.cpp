// Save, load, XML export and typed set and get from four threads on one
// instance: each call completes with its normal result, and the run is clean
// under ThreadSanitizer (tools/tsan.sh).
#include <thread>
#include <vector>

#include "ConfigurationTest.h"

namespace configuration_test {
namespace {

class ConfigurationThreads : public ConfigurationTest {};

TEST_P(ConfigurationThreads, SaveLoadXmlAndTypedAccessAtOnce) {
    auto& instance = start();
    sim().setJournaling(false);
    ASSERT_EQ(instance.save(path("shared")), 0);
    const int32_t width = tables().standardParameter("FG_WIDTH")->id;
    const int32_t rate = tables().standardParameter("FG_TRIGGER_FRAMESPERSECOND")->id;
    constexpr int kRounds = 6;
    std::vector<int32_t> results(4, 0);
    auto remember = [&](size_t thread, int32_t rc) {
        if (rc != 0) results[thread] = rc;
    };
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i)
            remember(0, instance.save(path("saved_by_thread")));
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i)
            remember(1, instance.load(path("shared")));
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i) {
            int32_t rc = 0;
            instance.xml(i % 2, &rc);
            remember(2, rc);
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds * 4; ++i) {
            const uint32_t port = static_cast<uint32_t>(i % 2);
            remember(3, instance.setInt(width, 256 + 4 * (i % 8), port, PX5_TYPE_INT));
            remember(3, instance.setDouble(rate, 10.0 + i, port));
            int32_t rc = 0;
            instance.getInt(width, port, PX5_TYPE_INT, &rc);
            remember(3, rc);
        }
    });
    for (std::thread& thread : threads)
        thread.join();
    sim().setJournaling(true);
    EXPECT_EQ(results, std::vector<int32_t>(4, 0));
}

INSTANTIATE_TEST_SUITE_P(DualArea, ConfigurationThreads,
                         ::testing::Values(&px5::dual_area::kTavrin), appletName);

}  // namespace
}  // namespace configuration_test
