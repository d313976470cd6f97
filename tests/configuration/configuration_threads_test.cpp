// Save, load, XML export and typed set and get from four threads on one
// instance (a two-camera and the single area-scan applets of both geometries), and a save and a
// load of one file by two instances at once: each call completes with its normal result, and the
// run is clean under ThreadSanitizer (tools/tsan.sh).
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
    // A double of the applet's trigger: the area trigger's rate, the line period.
    const int32_t rate =
        tables()
            .standardParameter(lineScan() ? "FG_LINEPERIODE" : "FG_TRIGGER_FRAMESPERSECOND")
            ->id;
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
            remember(2, px5.Fg_getParameterInfoXML(record, i % tables().portCount(), xml.data(),
                                                   &length));
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds * 4; ++i) {
            const auto port = static_cast<uint32_t>(i % tables().portCount());
            int32_t value = 256 + 8 * (i % 8);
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

// One instance saves a file again and again while another loads it: the
// load reads the earlier file or the new one, never one half written.
TEST_P(ConfigurationThreads, ALoadBesideASaveReadsAWholeFile) {
    auto& saver = start(1);
    auto& loader = start(2);
    sim().setJournaling(false);
    const std::string shared = path("beside");
    ASSERT_EQ(saver.save(shared), 0);
    const px5sim::host::PluginExports& px5 = saver.exports();
    AppletBoardRecord* saving = saver.record();
    AppletBoardRecord* loading = loader.record();
    constexpr int kRounds = 150;
    std::vector<int32_t> saves, loads;
    std::thread save([&] {
        for (int i = 0; i < kRounds; ++i) {
            if (const int32_t rc = px5.Fg_saveConfig(saving, shared.c_str())) saves.push_back(rc);
        }
    });
    std::thread load([&] {
        for (int i = 0; i < kRounds; ++i) {
            if (const int32_t rc = px5.Fg_loadConfig(loading, shared.c_str())) loads.push_back(rc);
        }
    });
    save.join();
    load.join();
    sim().setJournaling(true);
    EXPECT_EQ(saves, std::vector<int32_t>{});
    EXPECT_EQ(loads, std::vector<int32_t>{});
}

PX5_APPLET_TESTS_OF(DualArea, ConfigurationThreads, &px5::dual_area::kTavrin);
PX5_APPLET_TESTS_OF(DualLine, ConfigurationThreads, &px5::dual_line::kMorvek);
PX5_APPLET_TESTS_OF(SingleArea, ConfigurationThreads, &px5::single_area::kKrestal,
                    &px5::single_area::kGanvey);
SINGLE_LINE_CONFIGURATION_APPLETS(ConfigurationThreads);

}  // namespace
}  // namespace configuration_test
