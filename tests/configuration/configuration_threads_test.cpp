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
    // The exports straight, with the instance's record (the host's call
    // wrapper checks the record after each call and is not for threads).
    const px5sim::host::PluginExports& px5 = instance.exports();
    AppletBoardRecord* record = instance.record();
    const std::string shared = path("shared");
    const std::string own = path("saved_by_thread");
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i)
            remember(0, px5.Fg_saveConfig(record, own.c_str()));
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i)
            remember(1, px5.Fg_loadConfig(record, shared.c_str()));
    });
    threads.emplace_back([&] {
        std::vector<char> xml(1 << 22);
        for (int i = 0; i < kRounds; ++i) {
            auto length = static_cast<uint32_t>(xml.size());
            remember(2, px5.Fg_getParameterInfoXML(record, i % 2, xml.data(), &length));
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds * 4; ++i) {
            const uint32_t port = static_cast<uint32_t>(i % 2);
            int32_t value = 256 + 4 * (i % 8);
            double fps = 10.0 + i;
            remember(3, px5.Fg_setParameterWithType(record, width, &value, port, PX5_TYPE_UINT));
            remember(3, px5.Fg_setParameterWithType(record, rate, &fps, port, PX5_TYPE_DOUBLE));
            remember(3, px5.Fg_getParameterWithType(record, width, &value, port, PX5_TYPE_UINT));
        }
    });
    for (std::thread& thread : threads)
        thread.join();
    sim().setJournaling(true);
    EXPECT_EQ(results, std::vector<int32_t>(4, 0));
}

PX5_APPLET_TESTS_OF(DualArea, ConfigurationThreads, &px5::dual_area::kTavrin);

}  // namespace
}  // namespace configuration_test
