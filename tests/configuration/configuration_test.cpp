// Saving and loading the port sections of a configuration file, through each
// dual area applet's plug-in on the simulated board.
#include <algorithm>
#include <string>
#include <vector>

#include "ConfigurationTest.h"
#include "configuration/ConfigurationCells.h"
#include "engine/AppletEngine.h"

namespace configuration_test {
namespace {

class Configuration : public ConfigurationTest {
protected:
    int32_t id(const char* name) const {
        const px5::applet::SdkParameter* record = tables().standardParameter(name);
        EXPECT_NE(record, nullptr) << name;
        return record != nullptr ? record->id : 0;
    }
    struct Setting {
        uint32_t port;
        const char* name;
        double value;
    };
    // Sets each value through the typed set, in order (doubles for double keys).
    void apply(px5sim::host::AppletInstance& instance, const std::vector<Setting>& settings) {
        for (const Setting& s : settings) {
            const bool isDouble =
                tables().standardParameter(s.name)->form == px5::applet::ValueForm::Double;
            const int32_t rc = isDouble ? instance.setDouble(id(s.name), s.value, s.port)
                                        : instance.setInt(id(s.name), static_cast<int64_t>(s.value),
                                                          s.port, PX5_TYPE_UINT);
            EXPECT_EQ(rc, 0) << s.name << " port " << s.port;
        }
    }
    // A saved file of an instance with both ports away from their start values.
    std::string savedConfiguration(px5sim::host::AppletInstance& source) {
        apply(source, {
                          {0, "FG_WIDTH", 512},
                          {1, "FG_HEIGHT", 600},
                          {0, "FG_TRIGGER_FRAMESPERSECOND", 40},
                          {1, "FG_TRIGGER_PULSEFORMGEN2_DELAY", 0.5},
                          {0, "FG_TRIGGERIN_DEBOUNCE", 0.5},
                          {1, "FG_TRIGGEROUT_SELECT_GPO_2", 1},
                          {0, "FG_CAMERASIMULATOR_WIDTH", 1000},
                          {0, "FG_CAMERASIMULATOR_FRAMERATE", 20},
                          {1, "FG_CAMERASIMULATOR_SELECT_MODE", 0},
                          {1, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 50},
                          // Construction leaves GPO 4 and 5 on camera-neutral
                          // codes, which a load turns into port B's form (as
                          // the start-up defaults do): set that form here.
                          {1, "FG_TRIGGEROUT_SELECT_GPO_4", 6},
                          {1, "FG_TRIGGEROUT_SELECT_GPO_5", 7},
                      });
        EXPECT_EQ(source.save(path("source")), 0);
        return readText(path("source"));
    }
};

// The key list and the standard-parameter records tell the same story: a key
// is a saved parameter, read back exactly when its record says loaded.
TEST_P(Configuration, KeysAgreeWithTheRecordsFlags) {
    std::vector<std::string> saved;
    for (const px5::applet::SdkParameter& record : tables().standardParameters) {
        if ((record.flags & px5::applet::kSaved) != 0) saved.emplace_back(record.name);
    }
    std::vector<std::string> listed;
    for (const ConfigKey& key : keys()) {
        const px5::applet::SdkParameter& record = *tables().standardParameter(key.id);
        if (record.form == px5::applet::ValueForm::Unset) continue;  // no handlers yet
        listed.emplace_back(key.name);
        EXPECT_EQ(key.loaded(), (record.flags & px5::applet::kLoaded) != 0) << key.name;
    }
    EXPECT_EQ(listed, saved);
}

// Every key the load stores has the cached field its setter keeps.
TEST_P(Configuration, EveryStoredKeyHasItsCachedField) {
    struct TableEngine : px5::applet::AppletEngine {
        using AppletEngine::AppletEngine;
        void initProcessMetadata() override {}
    };
    TableEngine engine(tables());
    for (const ConfigKey& key : keys()) {
        if (!key.stored() || engine.handlerRow(key.id) == nullptr) continue;
        const px5::applet::CachedCell cell =
            px5::applet::cachedCell(engine.portContext(1), key.name);
        EXPECT_FALSE(std::holds_alternative<std::monostate>(cell)) << key.name;
    }
}

TEST_P(Configuration, SavedFileHoldsTheKeyListOfBothPorts) {
    EXPECT_EQ(keys().size(), applet() == "Tavrin" ? 91u : 88u);
    EXPECT_EQ(writtenKeys().size(), keys().size());  // every key has its getter
    auto& instance = start();
    ASSERT_EQ(instance.save(path("saved")), 0);
    const std::string text = readText(path("saved"));
    for (int32_t port : {0, 1}) {
        std::vector<std::string> written;
        for (const std::string& line : sectionLines(text, port))
            written.push_back(keyOf(line));
        EXPECT_EQ(written, writtenKeys()) << "port " << port;
    }
    // An empty line before each section line; port B follows port A's last key.
    const std::vector<std::string> all = lines(text);
    const auto a = std::find(all.begin(), all.end(), "[Port A]");
    const auto b = std::find(all.begin(), all.end(), "[Port B]");
    ASSERT_TRUE(a != all.end() && b != all.end() && a - all.begin() >= 2);
    EXPECT_EQ(*(a - 1), "");
    EXPECT_EQ((a - 2)->rfind("AktivePort=", 0), 0u);
    EXPECT_EQ(*(b - 1), "");
    EXPECT_EQ(keyOf(*(b - 2)), writtenKeys().back());
    // The board-wide output selections are the same in both sections.
    for (const ConfigKey& key : keys()) {
        if (std::string(key.name).rfind("FG_TRIGGEROUT_SELECT_", 0) != 0) continue;
        EXPECT_EQ(valueIn(text, 0, std::string(key.name)), valueIn(text, 1, std::string(key.name)));
    }
}

TEST_P(Configuration, SavedFileLoadsBackToTheSameGettersAndSavesTheSameBytes) {
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    auto& target = start(2);
    ASSERT_EQ(target.load(path("source")), 0);
    EXPECT_EQ(target.lastError(), 0);
    expectSameGetters(source, target);
    ASSERT_EQ(target.save(path("again")), 0);
    EXPECT_EQ(readText(path("again")), saved);
}

// The smallest trigger rate is written with 12 digits, just below the range.
TEST_P(Configuration, SmallestTriggerRateLoadsBack) {
    const int32_t rate = id("FG_TRIGGER_FRAMESPERSECOND");
    const auto row = std::find_if(tables().catalogue.begin(), tables().catalogue.end(),
                                  [&](const px5::applet::CatalogueRow& r) { return r.id == rate; });
    ASSERT_NE(row, tables().catalogue.end());
    auto& source = start(1);
    ASSERT_EQ(source.setDouble(rate, row->dmin, 1), 0);
    ASSERT_EQ(source.save(path("slowest")), 0);
    EXPECT_LT(std::stod(valueIn(readText(path("slowest")), 1, "FG_TRIGGER_FRAMESPERSECOND")),
              row->dmin);
    auto& target = start(2);
    ASSERT_EQ(target.load(path("slowest")), 0);
    EXPECT_EQ(target.getDouble(rate, 1), source.getDouble(rate, 1));
}

// A value that its setter refuses, or a stored-only value outside its range,
// does not fail the load; the port keeps the value it had.
TEST_P(Configuration, RefusedValueKeepsThePortsValue) {
    struct Case {
        const char* key;
        const char* text;
    };
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    for (const Case& c :
         {Case{"FG_TIMEOUT", "1"}, Case{"FG_TRIGGER_FRAMESPERSECOND", "99999999"},
          Case{"FG_WIDTH", "0"}, Case{"FG_PROCESSING_GAIN", "5000"},
          Case{"FG_PROCESSING_INVERT", "7"}, Case{"FG_CAMERASIMULATOR_HEIGHT", "0"}}) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        writeText(path("refused"), withValue(saved, 0, c.key, c.text));
        auto& target = start(2);
        const ConfigKey& key = *std::find_if(keys().begin(), keys().end(),
                                             [&](const ConfigKey& k) { return k.name == c.key; });
        const std::string before = answer(target, key, 0);
        EXPECT_EQ(target.load(path("refused")), 0);
        EXPECT_EQ(answer(target, key, 0), before);
        target.free();
    }
}

// The trigger runs again after the keys it runs with: a file with a fast
// rate, a narrow pulse and the trigger active loads onto a port whose pulse
// is too wide for that rate.
TEST_P(Configuration, TriggerStartsAfterItsRateAndGenerators) {
    auto& source = start(1);
    apply(source, {{0, "FG_TRIGGER_FRAMESPERSECOND", 10000}, {0, "FG_TRIGGERSTATE", 0}});
    ASSERT_EQ(source.save(path("running")), 0);
    auto& target = start(2);
    apply(target, {{0, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", 5000}});
    ASSERT_EQ(target.load(path("running")), 0);
    for (const char* name :
         {"FG_TRIGGERSTATE", "FG_TRIGGER_FRAMESPERSECOND", "FG_TRIGGER_PULSEFORMGEN0_WIDTH"}) {
        const ConfigKey& key = *std::find_if(keys().begin(), keys().end(),
                                             [&](const ConfigKey& k) { return k.name == name; });
        EXPECT_EQ(answer(target, key, 0), answer(source, key, 0)) << name;
    }
}

// A design read that fails while saving: a key the load reads is written
// with the port's cached value, a key written for information is left out.
TEST_P(Configuration, FailedDesignReadKeepsTheKeysTheLoadReads) {
    auto& source = start(1);
    ASSERT_EQ(source.setInt(id("FG_CAMERASIMULATOR_SELECT_MODE"), 0, 1, PX5_TYPE_UINT), 0);
    px5sim::FaultRule rule;
    rule.function = "Fg_getParameterWithType";
    rule.name = "Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number";
    rule.times = px5sim::FaultRule::kAlways;
    rule.result = -7;
    sim().failCall(rule);
    ASSERT_EQ(source.save(path("failed")), 0);
    EXPECT_EQ(source.lastError(), 0);
    const std::string text = readText(path("failed"));
    std::vector<std::string> expected;
    for (const std::string& name : writtenKeys()) {
        if (name != "FG_CAMERASIMULATOR_ACTIVE" && name != "FG_CAMERASIMULATOR_PASSIVE")
            expected.push_back(name);
    }
    std::vector<std::string> written;
    for (const std::string& line : sectionLines(text, 1))
        written.push_back(keyOf(line));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(sectionLines(text, 0).size(), writtenKeys().size());
    // The cached speeds of the simulator (as constructed).
    EXPECT_EQ(valueIn(text, 1, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "40");
    EXPECT_EQ(valueIn(text, 1, "FG_CAMERASIMULATOR_LINERATE"), "10240");
    EXPECT_EQ(valueIn(text, 1, "FG_CAMERASIMULATOR_FRAMERATE"), "10");
    EXPECT_EQ(start(2).load(path("failed")), 0);
}

CONFIGURATION_APPLETS(Configuration);

}  // namespace
}  // namespace configuration_test
