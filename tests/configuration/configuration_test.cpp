// Saving and loading the port sections of a configuration file, through each
// dual applet's plug-in on the simulated board.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ConfigurationTest.h"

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
        const std::vector<Setting> area = {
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
            // Construction leaves GPO 4 and 5 on camera-neutral codes, which a
            // load turns into port B's form (as the start-up defaults do): set
            // that form here.
            {1, "FG_TRIGGEROUT_SELECT_GPO_4", 6},
            {1, "FG_TRIGGEROUT_SELECT_GPO_5", 7},
        };
        const std::vector<Setting> line = {
            {0, "FG_WIDTH", 512},
            {1, "FG_HEIGHT", 600},
            {0, "FG_LINEPERIODE", 150},
            {1, "FG_LINEEXPOSURE", 20.5},
            {0, "FG_LINETRIGGERDEBOUNCING", 0.5},
            {1, "FG_SHAFTENCODERON", 1},
            {0, "FG_IMGTRIGGER_ASYNC_HEIGHT", 2048},
            {1, "FG_CC2_SOURCE", 2011},
            // A constant level with the other polarity: its legacy code is
            // CC_VCC all the same, which must not reset the polarity on load.
            {0, "FG_CC3_POLARITY", 0},
            {1, "FG_TRIGGEROUT_GPO_2_SOURCE", 2010},
            {0, "FG_SIGNAL_ANALYZER_1_SOURCE", 2110},
            {1, "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 0},
            {0, "FG_CAMERASIMULATOR_WIDTH", 999},
            {0, "FG_CAMERASIMULATOR_FRAMERATE", 20},
            {1, "FG_CAMERASIMULATOR_SELECT_MODE", 0},
            {1, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 50},
            {1, "FG_PROCESSING_GAIN", 2},
        };
        apply(source, lineScan() ? line : area);
        EXPECT_EQ(source.save(path("source")), 0);
        return readText(path("source"));
    }
    const ConfigKey& keyNamed(std::string_view name) const {
        return *std::find_if(keys().begin(), keys().end(),
                             [&](const ConfigKey& k) { return k.name == name; });
    }
};

TEST_P(Configuration, KeysAgreeWithTheRecordsFlags) {
    expectKeysAgreeWithTheRecordsFlags();
}

TEST_P(Configuration, EveryStoredKeyHasItsCachedField) {
    expectEveryStoredKeyHasItsCachedField();
}

TEST_P(Configuration, SavedFileHoldsTheKeyListOfBothPorts) {
    const std::map<std::string_view, std::size_t> counts = {
        {"Tavrin", 91}, {"Selvar", 88}, {"Dravos", 88}, {"Morvek", 121}, {"Quenlo", 121}};
    EXPECT_EQ(keys().size(), counts.at(applet()));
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
    // The board-wide selections are the same in both sections.
    for (const ConfigKey& key : keys()) {
        const std::string name(key.name);
        const bool boardWide = name.starts_with("FG_TRIGGEROUT_SELECT_") ||
                               name.starts_with("FG_TRIGGEROUT_GPO_") ||
                               name.starts_with("FG_TRIGGEROUT_FRONT_GPO_") ||
                               name.starts_with("FG_CUSTOM_SIGNAL_EVENT_") ||
                               name.starts_with("FG_SIGNAL_ANALYZER_") || name == "FG_DIGIO_OUTPUT";
        if (boardWide) {
            EXPECT_EQ(valueIn(text, 0, name), valueIn(text, 1, name)) << name;
        }
    }
    // Doubles are written with 12 significant digits and no trailing zeros.
    if (lineScan()) {
        EXPECT_EQ(valueIn(text, 1, "FG_LINEPERIODE"), "200");
        EXPECT_EQ(valueIn(text, 0, "FG_LINETRIGGERDEBOUNCING"), "0.112");
        EXPECT_EQ(valueIn(text, 0, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"), "0");
    }
}

TEST_P(Configuration, SavedFileLoadsBackToTheSameGettersAndSavesTheSameBytes) {
    auto& source = start(1);
    expectLoadsBackAndSavesTheSameBytes(source, savedConfiguration(source));
}

// A value that its setter refuses, or a stored-only value outside its range,
// does not fail the load; the port keeps the value it had.
TEST_P(Configuration, RefusedValueKeepsThePortsValue) {
    struct Case {
        const char* key;
        const char* text;
    };
    const std::vector<Case> area = {
        {"FG_TIMEOUT", "1"},
        {"FG_TRIGGER_FRAMESPERSECOND", "99999999"},
        {"FG_WIDTH", "0"},
        {"FG_PROCESSING_GAIN", "5000"},
        {"FG_PROCESSING_INVERT", "7"},
        {"FG_CAMERASIMULATOR_HEIGHT", "0"},
    };
    // Morvek's width must be a multiple of 4; Quenlo's at most 32768.
    const std::vector<Case> line = {
        {"FG_TIMEOUT", "1"},
        {"FG_LINEPERIODE", "99999999"},
        {"FG_WIDTH", GetParam() == &px5::dual_line::kMorvek ? "1026" : "40000"},
        {"FG_PROCESSING_GAIN", "5000"},
        {"FG_PROCESSING_INVERT", "7"},
        {"FG_CAMERASIMULATOR_HEIGHT", "0"},
        {"FG_CC1_SOURCE", "12345"},
        {"FG_TRIGGEROUT_GPO_0_SOURCE", "12345"},
    };
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    for (const Case& c : lineScan() ? line : area) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        writeText(path("refused"), withValue(saved, 0, c.key, c.text));
        auto& target = start(2);
        const ConfigKey& key = keyNamed(c.key);
        const std::string before = answer(target, key, 0);
        EXPECT_EQ(target.load(path("refused")), 0);
        EXPECT_EQ(answer(target, key, 0), before);
        target.free();
    }
}

// A file without any FG_HEIGHT line fails; neither port changes.
TEST_P(Configuration, FileWithoutTheHeightFails) {
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    writeText(path("no_height"), withoutLine(withoutLine(saved, 0, "FG_HEIGHT"), 1, "FG_HEIGHT"));
    auto& target = start(2);
    EXPECT_EQ(target.load(path("no_height")), -5000);
    EXPECT_EQ(target.getInt(id("FG_WIDTH"), 0), 1024);
    EXPECT_EQ(target.getInt(id("FG_HEIGHT"), 1), 1024);
}

// The keys the load never reads (the information keys) may be absent.
TEST_P(Configuration, KeysTheLoadNeverReadsMayBeAbsent) {
    auto& source = start(1);
    writeText(path("informed_less"), withoutWriteOnlyKeys(savedConfiguration(source)));
    auto& target = start(2);
    ASSERT_EQ(target.load(path("informed_less")), 0);
    expectSameGetters(source, target);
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

// The area applets' trigger rate and the order it is applied in.
class AreaConfiguration : public Configuration {};

// The smallest trigger rate is written with 12 digits, just below the range.
TEST_P(AreaConfiguration, SmallestTriggerRateLoadsBack) {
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

// The trigger runs again after the keys it runs with: a file with a fast
// rate, a narrow pulse and the trigger active loads onto a port whose pulse
// is too wide for that rate.
TEST_P(AreaConfiguration, TriggerStartsAfterItsRateAndGenerators) {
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

PX5_APPLET_TESTS(DualArea, AreaConfiguration, ::px5::dual_area::kDualAreaApplets);

// The line-scan applets' board-wide selections stand in both sections;
// where the sections disagree, port B's value remains, on both ports.
class LineConfiguration : public Configuration {};

TEST_P(LineConfiguration, PortBWinsABoardWideSelection) {
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    const std::string name = "FG_TRIGGEROUT_GPO_0_SOURCE";
    writeText(path("disagreeing"), withValue(withValue(saved, 0, name, "2001"), 1, name, "2012"));
    auto& target = start(2);
    ASSERT_EQ(target.load(path("disagreeing")), 0);
    for (const uint32_t port : {0u, 1u})
        EXPECT_EQ(target.getInt(id(name.c_str()), port, PX5_TYPE_UINT), 2012) << port;
}

PX5_APPLET_TESTS_OF(DualLine, LineConfiguration, &::px5::dual_line::kMorvek,
                    &::px5::dual_line::kQuenlo);

}  // namespace
}  // namespace configuration_test
