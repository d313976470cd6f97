// Save, load, XML export and typed set and get from four threads on one
// instance (a two-camera and the single area-scan applets of both geometries), and a save and a
// load of one file (a configuration file, a LUT file) by two instances at once: each call
// completes with its normal result, and the run is clean under ThreadSanitizer (tools/tsan.sh).
#include <functional>
#include <thread>
#include <utility>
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
// load reads the earlier file or the new one, never one half written; a
// configuration file, then a LUT file (saved from port A's tables through
// FG_LUT_SAVE_FILE, loaded into them through FG_LUT_CUSTOM_FILE).
TEST_P(ConfigurationThreads, ALoadBesideASaveReadsAWholeFile) {
    auto& saver = start(1);
    auto& loader = start(2);
    sim().setJournaling(false);
    const std::string shared = path("beside");
    ASSERT_EQ(saver.save(shared), 0);
    const std::string lut = scratchPath(applet() + "_beside.lut");
    const auto id = [&](const char* name) { return tables().standardParameter(name)->id; };
    const int32_t lutSave = id("FG_LUT_SAVE_FILE"), lutLoad = id("FG_LUT_CUSTOM_FILE");
    ASSERT_EQ(saver.setText(lutSave, lut), 0);
    const px5sim::host::PluginExports& px5 = saver.exports();
    AppletBoardRecord* saving = saver.record();
    AppletBoardRecord* loading = loader.record();
    // The answers other than 0 of `rounds` saves and as many loads, made at
    // once.
    const auto beside = [](int rounds, const std::function<int32_t()>& save,
                           const std::function<int32_t()>& load) {
        std::vector<int32_t> saves, loads;
        std::thread saveThread([&] {
            for (int i = 0; i < rounds; ++i) {
                if (const int32_t rc = save()) saves.push_back(rc);
            }
        });
        std::thread loadThread([&] {
            for (int i = 0; i < rounds; ++i) {
                if (const int32_t rc = load()) loads.push_back(rc);
            }
        });
        saveThread.join();
        loadThread.join();
        return std::make_pair(saves, loads);
    };
    const auto none = std::make_pair(std::vector<int32_t>{}, std::vector<int32_t>{});
    EXPECT_EQ(beside(
                  150, [&] { return px5.Fg_saveConfig(saving, shared.c_str()); },
                  [&] { return px5.Fg_loadConfig(loading, shared.c_str()); }),
              none);
    // The custom type, so that a file set is loaded (the configuration loaded
    // the saver's type). Fewer rounds, as a LUT file is larger: with saves
    // that wrote the file in place, most of 40 loads failed.
    ASSERT_EQ(loader.setInt(id("FG_LUT_TYPE"), 0), 0);
    EXPECT_EQ(beside(
                  40,
                  [&] {
                      return px5.Fg_setParameterWithType(saving, lutSave, lut.c_str(), 0,
                                                         PX5_TYPE_CHAR_PTR);
                  },
                  [&] {
                      return px5.Fg_setParameterWithType(loading, lutLoad, lut.c_str(), 0,
                                                         PX5_TYPE_CHAR_PTR);
                  }),
              none);
    sim().setJournaling(true);
}

PX5_APPLET_TESTS_OF(DualArea, ConfigurationThreads, &px5::dual_area::kTavrin);
PX5_APPLET_TESTS_OF(DualLine, ConfigurationThreads, &px5::dual_line::kMorvek);
PX5_APPLET_TESTS_OF(SingleArea, ConfigurationThreads, &px5::single_area::kKrestal,
                    &px5::single_area::kGanvey);
SINGLE_LINE_CONFIGURATION_APPLETS(ConfigurationThreads);

}  // namespace
}  // namespace configuration_test
