// What a configuration load leaves when it does not go as written, and what
// a save leaves when it fails, through each dual applet's plug-in: a
// load that fails changes nothing in any port (getters, design parameters,
// access flags, XML); a value the load refuses keeps the port's value and is
// named in a warning; a text the file cannot carry is refused by every text
// setter and by the load; a failed save leaves the earlier file.
#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ConfigurationTest.h"
#include "FileSizeLimit.h"

namespace configuration_test {
namespace {

class ConfigurationLoad : public ConfigurationTest {
protected:
    // Every design parameter is described ("Direct GW Access"), so the
    // state of a port includes the design's values.
    void SetUp() override {
        ConfigurationTest::SetUp();
        setEnv("ORVA_ENABLE_DGWA", "1");
    }

    std::vector<PortState> statesOf(px5sim::host::AppletInstance& a) {
        return {portState(a, 0), portState(a, 1)};
    }

    // A file of an instance whose ports are both away from the start values
    // of a fresh instance, so that anything a load took from it shows.
    std::string savedConfiguration() {
        auto& source = start(1);
        const auto id = [&](const char* name) { return tables().standardParameter(name)->id; };
        for (const uint32_t port : {0u, 1u}) {
            EXPECT_EQ(source.setInt(id("FG_WIDTH"), 512 + 64 * port, port), 0);
            EXPECT_EQ(source.setInt(id("FG_HEIGHT"), 600 + port, port), 0);
            EXPECT_EQ(source.setDouble(id(triggerRate()), 40.0 + port, port), 0);
            EXPECT_EQ(source.setInt(id(triggerSource()), 3, port), 0);
        }
        EXPECT_EQ(source.save(path("source")), 0);
        source.free();
        return readText(path("source"));
    }
};

// The line of `key` in `port`'s section, and where it starts.
size_t lineStart(const std::string& text, int32_t port, const std::string& key) {
    const std::string section = std::string("[Port ") + static_cast<char>('A' + port) + "]";
    return text.find("\n" + key + "=", text.find(section)) + 1;
}
std::string lineOf(const std::string& text, int32_t port, const std::string& key) {
    const size_t start = lineStart(text, port, key);
    return text.substr(start, text.find('\n', start) + 1 - start);
}
// The file with the line of `key` in `port`'s section changed by `change`.
std::string withLine(const std::string& text, int32_t port, const std::string& key,
                     const std::function<std::string(const std::string&)>& change) {
    const size_t start = lineStart(text, port, key);
    const size_t end = text.find('\n', start) + 1;
    return text.substr(0, start) + change(text.substr(start, end - start)) + text.substr(end);
}

// A load that fails, in port A or in port B, changes nothing in either port:
// every key of every port is read before the first is stored or applied.
TEST_P(ConfigurationLoad, AFailedLoadChangesNothing) {
    const std::string saved = savedConfiguration();
    struct Kind {
        const char* name;
        std::function<std::string(int32_t port)> file;
    };
    const std::string key = "FG_HEIGHT";
    const Kind kinds[] = {
        {"missing key",
         [&](int32_t port) { return withLine(saved, port, key, [](auto&) { return ""; }); }},
        {"file cut short inside a value",
         [&](int32_t port) {
             return saved.substr(0, lineStart(saved, port, key) + key.size() + 2);
         }},
        {"blank before the key",
         [&](int32_t port) {
             return withLine(saved, port, key, [](const std::string& line) { return " " + line; });
         }},
        {"key in apostrophes",
         [&](int32_t port) {
             return withLine(saved, port, key, [&](const std::string& line) {
                 return "'" + key + "'" + line.substr(key.size());
             });
         }},
        {"key in the other port's section",
         [&](int32_t port) {
             const std::string moved = lineOf(saved, port, key);
             const std::string without = withLine(saved, port, key, [](auto&) { return ""; });
             return withLine(without, 1 - port, "FG_WIDTH",
                             [&](const std::string& line) { return moved + line; });
         }},
    };
    auto& target = start(2);
    const std::vector<PortState> before = statesOf(target);
    ASSERT_GT(before[0].values.size(), 300u);  // the design's values among them
    for (const Kind& kind : kinds) {
        for (const int32_t port : {0, 1}) {
            SCOPED_TRACE(std::string(kind.name) + " in port " + static_cast<char>('A' + port));
            writeText(path("failing"), kind.file(port));
            EXPECT_EQ(target.load(path("failing")), -5000);
            EXPECT_EQ(target.lastError(), -5000);
            const std::vector<PortState> after = statesOf(target);
            for (const uint32_t p : {0u, 1u}) {
                EXPECT_EQ(after[p].access, before[p].access) << "port " << p;
                EXPECT_EQ(after[p].values, before[p].values) << "port " << p;
                EXPECT_TRUE(after[p].xml == before[p].xml) << "port " << p;
            }
        }
    }
    // The same file whole loads.
    writeText(path("whole"), saved);
    EXPECT_EQ(target.load(path("whole")), 0);
    EXPECT_NE(statesOf(target)[1].values, before[1].values);
}

// A value that its setter or the load's own range check refuses keeps the
// port's value, and the log says which key of which port kept it, the value
// refused and the code.
TEST_P(ConfigurationLoad, RefusedValuesAreNamedInWarnings) {
    const std::string saved = savedConfiguration();
    std::string file = withValue(saved, 1, "FG_WIDTH", "2");  // a setter's refusal
    file = withValue(file, 0, "FG_PROCESSING_GAIN", "5000");  // stored only: the range check
    file = withValue(file, 1, triggerSource(), "99");
    writeText(path("refused"), file);
    auto& target = start(2);
    const int32_t width = tables().standardParameter("FG_WIDTH")->id;
    const int32_t gain = tables().standardParameter("FG_PROCESSING_GAIN")->id;
    const int64_t widthBefore = target.getInt(width, 1);
    const double gainBefore = target.getDouble(gain, 0);
    const size_t logged = logLines(4).size();
    ASSERT_EQ(target.load(path("refused")), 0);
    EXPECT_EQ(target.getInt(width, 1), widthBefore);
    EXPECT_EQ(target.getDouble(gain, 0), gainBefore);
    EXPECT_EQ(target.getInt(width, 0), 512);  // the rest is applied
    std::vector<std::string> warnings;
    const std::vector<std::string> lines = logLines(4);
    for (size_t i = logged; i < lines.size(); ++i)
        warnings.push_back(lines[i].substr(lines[i].find('|') + 1));
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "configuration load: port A keeps its value of FG_PROCESSING_GAIN: "
                  "the file's value 5000 was refused (-6000)",
                  "configuration load: port B keeps its value of FG_WIDTH: the file's "
                  "value 2 was refused (-6000)",
                  "configuration load: port B keeps its value of " + std::string(triggerSource()) +
                      ": the file's value 99 was refused (-6000)",
              }));
}

// Texts a configuration file cannot carry: every text setter refuses them,
// so that every text taken is saved and loads back.
TEST_P(ConfigurationLoad, TextSettersRefuseWhatTheFileCannotCarry) {
    auto& target = start(2);
    const std::string path300(300, 'p');
    const char* refused[] = {"a;b.lut",  "it's.lut",      "a=b.lut",      "two\nlines.lut",
                             "cr\r.lut", "x[Port B].lut", path300.c_str()};
    size_t textSetters = 0;
    for (const px5::applet::SdkParameter& record : tables().standardParameters) {
        if (record.form != px5::applet::ValueForm::Text ||
            (record.flags & px5::applet::kSettable) == 0) {
            continue;
        }
        ++textSetters;
        for (const uint32_t port : {0u, 1u}) {
            const std::string before = target.getText(record.id, port);
            for (const char* text : refused) {
                EXPECT_EQ(target.setText(record.id, text, port), -6000)
                    << record.name << " '" << std::string(text).substr(0, 20) << "'";
                EXPECT_EQ(target.getText(record.id, port), before) << record.name;
            }
        }
    }
    EXPECT_GE(textSetters, 4u);
    // A path of the longest length the line allows is taken, saved and loaded.
    const int32_t file = tables().standardParameter("FG_LUT_CUSTOM_FILE")->id;
    const std::string longest(254 - std::strlen("FG_LUT_CUSTOM_FILE='';"), 'f');
    EXPECT_EQ(target.setText(file, longest, 1), 0);
    ASSERT_EQ(target.save(path("longest")), 0);
    auto& again = start(3);
    ASSERT_EQ(again.load(path("longest")), 0);
    EXPECT_EQ(again.getText(file, 1), longest);
}

// A file whose text is longer than a line may be is refused by the load
// under the same rule: the port keeps its text.
TEST_P(ConfigurationLoad, TheLoadRefusesTextsTheFileCannotCarry) {
    const std::string saved = savedConfiguration();
    auto& target = start(2);
    for (const char* key : {"FG_LUT_CUSTOM_FILE", "FG_DEBUGFILE"}) {
        const int32_t id = tables().standardParameter(key)->id;
        const std::string fits(254 - std::strlen(key) - 4, 'f');
        for (const std::string& text :
             {fits + "f", std::string(300, 'f'), std::string(100000, 'f')}) {
            SCOPED_TRACE(std::string(key) + " of " + std::to_string(text.size()) + " characters");
            writeText(path("long"), withValue(saved, 1, key, "'" + text + "'"));
            const std::string before = target.getText(id, 1);
            const size_t logged = logLines(4).size();
            EXPECT_EQ(target.load(path("long")), 0);
            EXPECT_EQ(target.getText(id, 1), before);
            const std::vector<std::string> lines = logLines(4);
            ASSERT_EQ(lines.size(), logged + 1);
            EXPECT_NE(lines.back().find("port B keeps its value of " + std::string(key) +
                                        ": the file's value '"),
                      std::string::npos)
                << lines.back();
            EXPECT_NE(lines.back().find("' was refused (-6000)"), std::string::npos);
        }
    }
}

// A save that fails leaves the file saved before as it was, byte for byte:
// a value the file cannot carry (a design's text that the debug file's
// getter answers), or a write that fails half-way.
TEST_P(ConfigurationLoad, AFailedSaveLeavesTheEarlierFile) {
    auto& instance = start(2);
    ASSERT_EQ(instance.save(path("earlier")), 0);
    const std::string earlier = readText(path("earlier"));
#ifndef _WIN32
    {
        px5::testing::FileSizeLimit limit(earlier.size() / 2);
        EXPECT_EQ(instance.save(path("earlier")), -5001);
    }
    EXPECT_EQ(readText(path("earlier")), earlier);
#endif
    // The debug module's file name, as the design holds it.
    bool found = false;
    for (int32_t index = 0; index < instance.parameterCount(); ++index) {
        const std::string name = instance.parameterName(index);
        if (name.rfind("DGWA_Device1_Process0_", 0) != 0 || !name.ends_with("_DebugFile")) {
            continue;
        }
        sim().design(2).setText(name.substr(5), "a;b");
        found = true;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(instance.save(path("earlier")), -5001);
    EXPECT_EQ(instance.lastError(), -5001);
    EXPECT_EQ(readText(path("earlier")), earlier);
}

CONFIGURATION_APPLETS(ConfigurationLoad);

}  // namespace
}  // namespace configuration_test
