// Configuration files of the single area-scan applets through their plug-ins:
// the one port's section and its keys, a file that loads back to the same
// getters and saves the same bytes, a region whose keys hold only together,
// and the loads that are refused without changing the port (a missing key,
// another member's file).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ConfigurationTest.h"

namespace configuration_test {
namespace {

using px5::single_area::kGanvey;
using px5::single_area::kJermot;
using px5::single_area::kKrestal;
using px5::single_area::kNuvart;
using px5::single_area::kVosket;
using px5::single_area::kWendor;

class SingleAreaConfiguration : public ConfigurationTest {
protected:
    bool is(const AppletTables& other) const { return GetParam() == &other; }
    int32_t id(const char* name) const { return tables().standardParameter(name)->id; }
    // A saved file of an instance away from the start values: region,
    // trigger, simulator, white balance where the member has it.
    std::string savedConfiguration(px5sim::host::AppletInstance& source) {
        EXPECT_EQ(source.setInt(id("FG_WIDTH"), 512), 0);
        EXPECT_EQ(source.setInt(id("FG_HEIGHT"), 600), 0);
        EXPECT_EQ(source.setInt(id("FG_YOFFSET"), 16), 0);
        EXPECT_EQ(source.setDouble(id("FG_TRIGGER_FRAMESPERSECOND"), 40.0), 0);
        EXPECT_EQ(source.setDouble(id("FG_TRIGGER_PULSEFORMGEN2_DELAY"), 0.5), 0);
        EXPECT_EQ(source.setInt(id("FG_TRIGGERIN_SRC"), 3), 0);
        EXPECT_EQ(source.setInt(id("FG_TRIGGEROUT_SELECT_GPO_2"), 1), 0);
        EXPECT_EQ(source.setInt(id("FG_CAMERASIMULATOR_WIDTH"), 1000), 0);
        EXPECT_EQ(source.setInt(id("FG_CAMERASIMULATOR_SELECT_MODE"), 0), 0);
        EXPECT_EQ(source.setDouble(id("FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), 50.0), 0);
        if (tables().standardParameter("FG_SCALINGFACTOR_RED") != nullptr) {
            EXPECT_EQ(source.setDouble(id("FG_SCALINGFACTOR_RED"), 1.5), 0);
        }
        EXPECT_EQ(source.save(path("source")), 0);
        return readText(path("source"));
    }
};

// Krestal 90 keys, Ganvey 91, Vosket 90, Jermot 87, Nuvart 89, Wendor 86, in
// the port A section, the only one, each written by its getter.
TEST_P(SingleAreaConfiguration, TheOnePortsSectionHoldsTheKeyList) {
    const std::map<const AppletTables*, std::size_t> counts = {{&kKrestal, 90}, {&kGanvey, 91},
                                                               {&kVosket, 90},  {&kJermot, 87},
                                                               {&kNuvart, 89},  {&kWendor, 86}};
    EXPECT_EQ(keys().size(), counts.at(&tables()));
    EXPECT_EQ(writtenKeys().size(), keys().size());
    auto& instance = startApplet(applet(), 1, 0);  // after the start-up defaults
    ASSERT_EQ(instance.save(path("saved")), 0);
    const std::string text = readText(path("saved"));
    std::vector<std::string> written;
    for (const std::string& line : sectionLines(text, 0))
        written.push_back(keyOf(line));
    EXPECT_EQ(written, writtenKeys());
    EXPECT_EQ(text.find("[Port B]"), std::string::npos);
    // The debug file is the cached one.
    ASSERT_EQ(instance.setText(id("FG_DEBUGFILE"), "inject.txt"), 0);
    ASSERT_EQ(instance.save(path("saved")), 0);
    EXPECT_EQ(valueIn(readText(path("saved")), 0, "FG_DEBUGFILE"), "'inject.txt'");
}

TEST_P(SingleAreaConfiguration, ASavedFileLoadsBackToTheSameGettersAndBytes) {
    auto& source = start(1);
    expectLoadsBackAndSavesTheSameBytes(source, savedConfiguration(source));
}

// A region that holds only with the file's other values: at top-right a
// sensor narrower than the port's region, applied before the file's smaller
// width and offset. Each setter checks against the file's whole region.
TEST_P(SingleAreaConfiguration, RegionKeysThatHoldOnlyTogether) {
    auto& source = start(1);
    ASSERT_EQ(source.setInt(id("FG_VANTAGEPOINT"), 1), 0);
    ASSERT_EQ(source.setInt(id("FG_WIDTH"), 256), 0);
    ASSERT_EQ(source.setInt(id("FG_XOFFSET"), 256), 0);
    ASSERT_EQ(source.setInt(id("FG_SENSORWIDTH"), 512), 0);
    ASSERT_EQ(source.save(path("region")), 0);
    auto& target = start(2);
    ASSERT_EQ(target.setInt(id("FG_VANTAGEPOINT"), 1), 0);
    EXPECT_EQ(target.setInt(id("FG_SENSORWIDTH"), 512), -6000);  // the region is 1024 wide
    ASSERT_EQ(target.load(path("region")), 0);
    EXPECT_EQ(target.getInt(id("FG_SENSORWIDTH")), 512);
    EXPECT_EQ(target.getInt(id("FG_WIDTH")), 256);
    EXPECT_EQ(target.getInt(id("FG_XOFFSET")), 256);
    expectSameGetters(source, target);
}

// A value its setter refuses (a region the member's steps or bounds do not
// take), or a stored-only value outside its range, does not fail the load;
// the port keeps the value it had before the load.
TEST_P(SingleAreaConfiguration, RefusedValueKeepsThePortsValue) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"FG_TIMEOUT", "1"},
        {"FG_TRIGGER_FRAMESPERSECOND", "99999999"},
        {"FG_WIDTH", "1002"},  // no member's step
        {"FG_XOFFSET", "4294967288"},
        {"FG_HEIGHT", "65536"},
        {"FG_VANTAGEPOINT", is(kKrestal) || is(kWendor) || is(kNuvart) ? "2" : "4"},
        {"FG_PROCESSING_GAIN", "5000"},
        {"FG_CAMERASIMULATOR_HEIGHT", "0"},
    };
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        writeText(path("refused"), withValue(saved, 0, c.key, c.text));
        auto& target = start(2);
        const auto key = std::find_if(keys().begin(), keys().end(),
                                      [&](const ConfigKey& k) { return k.name == c.key; });
        ASSERT_NE(key, keys().end());
        const std::string before = answer(target, *key, 0);
        EXPECT_EQ(target.load(path("refused")), 0);
        EXPECT_EQ(answer(target, *key, 0), before);
        target.free();
    }
}

class SingleAreaRefusedLoad : public SingleAreaConfiguration {
protected:
    void SetUp() override {
        SingleAreaConfiguration::SetUp();
        setEnv("ORVA_ENABLE_DGWA", "1");  // the port's state holds the design's values
    }
};

// A file without FG_CAMERASIMULATOR_PATTERN: -5000, and the port (cache,
// design, access, XML) as it was.
TEST_P(SingleAreaRefusedLoad, AMissingKeyChangesNothing) {
    auto& source = start(1);
    const std::string saved = savedConfiguration(source);
    auto& target = start(2);
    const PortState before = portState(target, 0);
    ASSERT_GT(before.values.size(), 250u);
    writeText(path("missing"), withoutLine(saved, 0, "FG_CAMERASIMULATOR_PATTERN"));
    EXPECT_EQ(target.load(path("missing")), -5000);
    EXPECT_EQ(target.lastError(), -5000);
    const PortState after = portState(target, 0);
    EXPECT_EQ(after.values, before.values);
    EXPECT_EQ(after.access, before.access);
    EXPECT_TRUE(after.xml == before.xml);
}

// Another member's file (Nuvart's in Krestal, Krestal's in the others) is
// refused at its header before any key is read.
TEST_P(SingleAreaRefusedLoad, AnotherMembersFileIsRefusedAtTheHeader) {
    const AppletTables& other = is(kKrestal) ? kNuvart : kKrestal;
    auto& foreign = startApplet(std::string(other.identity.fixedName), 3, 1);
    ASSERT_TRUE(foreign.started());
    ASSERT_EQ(foreign.setInt(other.standardParameter("FG_WIDTH")->id, 512), 0);
    ASSERT_EQ(foreign.save(path("foreign")), 0);
    auto& target = start(2);
    const PortState before = portState(target, 0);
    EXPECT_EQ(target.load(path("foreign")), -5000);
    EXPECT_EQ(portState(target, 0).values, before.values);
}

SINGLE_AREA_CONFIGURATION_APPLETS(SingleAreaConfiguration);
SINGLE_AREA_CONFIGURATION_APPLETS(SingleAreaRefusedLoad);

}  // namespace
}  // namespace configuration_test
