// Saving and loading the one port section of the single line-scan applets'
// configuration files, through their plug-ins on the simulated board: the
// key lists, a file loading back to the same getters and bytes, the keys a
// file may lack, the region keys that only fit together, refused values.
#include <algorithm>
#include <string>
#include <vector>

#include "ConfigurationTest.h"
#include "SingleLineAppletTables.h"

namespace configuration_test {
namespace {

using px5::applet::ValueForm;
using px5::single_line::kHalvin;
using px5::single_line::kOstrel;
using px5::single_line::kPelmar;
using px5::single_line::kRilkan;

class SingleLineConfiguration : public ConfigurationTest {
protected:
    bool gray() const { return GetParam() == &kRilkan || GetParam() == &kHalvin; }
    int32_t id(std::string_view name) const { return tables().standardParameter(name)->id; }
    const ConfigKey& keyNamed(std::string_view name) const {
        return *std::find_if(keys().begin(), keys().end(),
                             [&](const ConfigKey& k) { return k.name == name; });
    }
    int32_t set(px5sim::host::AppletInstance& a, std::string_view name, double value) {
        return tables().standardParameter(name)->form == ValueForm::Double
                   ? a.setDouble(id(name), value)
                   : a.setInt(id(name), static_cast<int64_t>(value));
    }
    // A saved file of an instance away from its start values on every side:
    // image path, line trigger, encoder, simulator clock and outputs.
    std::string savedConfiguration(px5sim::host::AppletInstance& source) {
        const std::pair<std::string_view, double> settings[] = {
            {"FG_TIMEOUT", 2000},
            {"FG_LINEPERIODE", 100.0},
            {"FG_LINEEXPOSURE", 50.0},
            {"FG_EXSYNCPOLARITY", 0},
            {"FG_SHAFTENCODERON", 1},
            {"FG_TRIGGEROUT_GPO_0_SOURCE", 1031},
            {"FG_CC2_SOURCE", 2001},
            {"FG_CC2_POLARITY", 0},
            {"FG_CAMERASIMULATOR_SELECT_MODE", 0},
            {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 50.0},
            {"FG_PROCESSING_GAIN", 2.0},
        };
        for (const auto& [name, value] : settings)
            EXPECT_EQ(set(source, name, value), 0) << name;
        EXPECT_EQ(set(source, "FG_WIDTH", 512), 0);
        EXPECT_EQ(source.save(path("source")), 0);
        return readText(path("source"));
    }
};

TEST_P(SingleLineConfiguration, KeyListsAgreeWithRecordsAndCells) {
    using Kind = px5::applet::ConfigValueKind;
    const auto count = [&](auto&& which) {
        return static_cast<std::size_t>(std::count_if(keys().begin(), keys().end(), which));
    };
    // Integers, doubles, texts and the 64-bit key; what each pass reads (the
    // simulator's width, and its frame rate in frame-rate mode, follow the
    // select mode in pass 2).
    EXPECT_EQ(keys().size(), gray() ? 120u : 123u);
    EXPECT_EQ(count([](const ConfigKey& k) { return k.kind == Kind::Integer; }), 100u);
    EXPECT_EQ(count([](const ConfigKey& k) { return k.kind == Kind::Double; }), gray() ? 17u : 20u);
    EXPECT_EQ(count([](const ConfigKey& k) { return k.kind == Kind::Text; }), 2u);
    EXPECT_EQ(count([](const ConfigKey& k) { return k.kind == Kind::Integer64; }), 1u);
    EXPECT_EQ(count([](const ConfigKey& k) { return k.stored(); }), gray() ? 105u : 108u);
    EXPECT_EQ(count([](const ConfigKey& k) { return !k.loaded(); }), 15u);
    EXPECT_EQ(count([](const ConfigKey& k) { return k.applied(); }), gray() ? 95u : 98u);
    EXPECT_EQ(writtenKeys().size(), keys().size());  // every key has its getter
    expectKeysAgreeWithTheRecordsFlags();
    expectEveryStoredKeyHasItsCachedField();
}

TEST_P(SingleLineConfiguration, SavedFileLoadsBackToTheSameGettersAndSavesTheSameBytes) {
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    std::vector<std::string> written;
    for (const std::string& line : sectionLines(saved, 0))
        written.push_back(keyOf(line));
    EXPECT_EQ(written, writtenKeys());
    EXPECT_TRUE(sectionLines(saved, 1).empty());
    EXPECT_EQ(valueIn(saved, 0, "FG_LINEPERIODE"), "100");
    EXPECT_EQ(valueIn(saved, 0, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"), "0");
    expectLoadsBackAndSavesTheSameBytes(source, saved);
}

// The keys written for information only may be absent.
TEST_P(SingleLineConfiguration, AFileWithoutTheWriteOnlyKeysLoads) {
    auto& source = start(1);
    const std::string text = withoutWriteOnlyKeys(savedConfiguration(source));
    ASSERT_EQ(sectionLines(text, 0).size(), keys().size() - 15);
    writeText(path("lean"), text);
    auto& target = start(2);
    EXPECT_EQ(target.load(path("lean")), 0);
    expectSameGetters(source, target);
}

// An RGB applet's file without the white-balance keys (as a gray member's
// file is) fails at the first of them, and the port stays as it was.
TEST_P(SingleLineConfiguration, AMissingKeyFailsTheLoadAndLeavesThePort) {
    auto& source = start(1);
    std::string text = savedConfiguration(source);
    const char* missing[] = {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
                             "FG_SCALINGFACTOR_GREEN"};
    for (const char* key : missing)
        text =
            gray() ? withoutLine(text, 0, "FG_CAMERASIMULATOR_PATTERN") : withoutLine(text, 0, key);
    writeText(path("missing"), text);
    auto& target = start(2);
    ASSERT_EQ(target.save(path("before")), 0);
    EXPECT_EQ(target.load(path("missing")), -5000);
    EXPECT_EQ(target.lastError(), -5000);
    ASSERT_EQ(target.save(path("after")), 0);
    EXPECT_EQ(readText(path("after")), readText(path("before")));
}

// Region keys that fit only together load in any order: each setter of pass
// 2 sees the whole region of the file.
TEST_P(SingleLineConfiguration, RegionKeysThatOnlyFitTogetherLoad) {
    auto& source = start(1);
    for (const auto& [name, value] : {std::pair<std::string_view, int>{"FG_VANTAGEPOINT", 1},
                                      {"FG_SENSORWIDTH", 2048},
                                      {"FG_XOFFSET", 1024}}) {
        ASSERT_EQ(set(source, name, value), 0) << name;
    }
    ASSERT_EQ(source.save(path("region")), 0);
    auto& target = start(2);
    ASSERT_EQ(target.load(path("region")), 0);
    for (std::string_view name :
         {"FG_VANTAGEPOINT", "FG_SENSORWIDTH", "FG_WIDTH", "FG_XOFFSET", "FG_TAPGEOMETRY"}) {
        EXPECT_EQ(answer(target, keyNamed(name), 0), answer(source, keyNamed(name), 0)) << name;
    }
}

// A value its setter refuses does not fail the load; the port keeps the
// value it had before.
TEST_P(SingleLineConfiguration, ARefusedValueKeepsThePortsValue) {
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"FG_WIDTH", "1026"},
                                     {"FG_LINEPERIODE", "0.5"},
                                     {"FG_EXSYNCPOLARITY", "2"},
                                     {"FG_CC1_SOURCE", "2100"},
                                     {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "4000"}}) {
        SCOPED_TRACE(std::string(name) + "=" + text);
        writeText(path("refused"), withValue(saved, 0, name, text));
        auto& target = start(2);
        const std::string before = answer(target, keyNamed(name), 0);
        EXPECT_EQ(target.load(path("refused")), 0);
        EXPECT_EQ(answer(target, keyNamed(name), 0), before);
        target.free();
    }
}

SINGLE_LINE_CONFIGURATION_APPLETS(SingleLineConfiguration);

}  // namespace
}  // namespace configuration_test
