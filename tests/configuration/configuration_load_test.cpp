// What a configuration load leaves when it does not go as written, and what
// a save leaves when it fails, through each dual applet's plug-in: a
// load that fails changes nothing in any port (getters, design parameters,
// access flags, XML); a value the load refuses keeps the port's value and is
// named in a warning; a text the file cannot carry is refused by every text
// setter and by the load; a failed save, of the configuration file or of the
// LUT file, leaves the earlier file and nothing else; a save takes a file name
// as long as the file system allows, and one through a symbolic link writes
// the file the link names, made when it is not there yet.
#include <charconv>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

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

    int32_t idOf(const char* name) const { return tables().standardParameter(name)->id; }
    // Saves port A's lookup tables to `file` through FG_LUT_SAVE_FILE.
    int32_t saveLut(px5sim::host::AppletInstance& instance, const std::string& file) {
        return instance.setText(idOf("FG_LUT_SAVE_FILE"), file, 0);
    }
    // Loads `file` into port A's lookup tables through FG_LUT_CUSTOM_FILE
    // (the custom type).
    int32_t loadLut(px5sim::host::AppletInstance& instance, const std::string& file) {
        if (const int32_t rc = instance.setInt(idOf("FG_LUT_TYPE"), 0, 0)) return rc;
        return instance.setText(idOf("FG_LUT_CUSTOM_FILE"), file, 0);
    }
    // The names in the test's scratch folder, or in a folder of it.
    std::set<std::string> scratchNames(const std::string& folder = "") {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratchPath(folder)))
            names.insert(entry.path().filename().string());
        return names;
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

// A save that fails leaves the file saved before as it was, byte for byte,
// and nothing beside it: a value the file cannot carry (a design's text that
// the debug file's getter answers), or a write that fails half-way, of the
// configuration file or of the LUT file.
TEST_P(ConfigurationLoad, AFailedSaveLeavesTheEarlierFile) {
    auto& instance = start(2);
    ASSERT_EQ(instance.save(path("earlier")), 0);
    const std::string earlier = readText(path("earlier"));
    const std::string lut = scratchPath(applet() + "_earlier.lut");
    ASSERT_EQ(saveLut(instance, lut), 0);
    const std::string earlierLut = readText(lut);
#ifndef _WIN32
    {
        px5::testing::FileSizeLimit limit(earlier.size() / 2);
        EXPECT_EQ(instance.save(path("earlier")), -5001);
    }
    EXPECT_EQ(readText(path("earlier")), earlier);
    {
        px5::testing::FileSizeLimit limit(earlierLut.size() / 2);
        EXPECT_EQ(saveLut(instance, lut), -5001);
    }
    EXPECT_EQ(readText(lut), earlierLut);
    EXPECT_EQ(scratchNames(),
              (std::set<std::string>{applet() + "_earlier.mcf", applet() + "_earlier.lut"}));
    auto& loader = start(3);
    EXPECT_EQ(loadLut(loader, lut), 0);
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

#ifndef _WIN32
// A file name as long as the file system allows (255 characters) is saved
// and loaded back: the new file is written under a short name of its own.
// (Not on Windows, whose paths stop at 260 characters; the LUT file's name
// is bounded well below by its setter, so LutFileParser's test takes it.)
TEST_P(ConfigurationLoad, TheLongestFileNameIsSavedAndLoadedBack) {
    const std::string folder = scratchPath("");
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest < 255) GTEST_SKIP() << "the scratch folder takes names of " << longest;
    const std::string name = applet() + std::string(255 - applet().size() - 4, 'n') + ".mcf";
    auto& source = start(2);
    ASSERT_EQ(source.setInt(idOf("FG_WIDTH"), 512, 1), 0);
    ASSERT_EQ(source.save(folder + name), 0);
    EXPECT_EQ(scratchNames(), std::set<std::string>{name});
    auto& target = start(3);
    ASSERT_EQ(target.load(folder + name), 0);
    EXPECT_EQ(target.getInt(idOf("FG_WIDTH"), 1), 512);
}

// A save through a symbolic link writes the file the link names and keeps
// the link, also where that file is not there yet (a relative target is
// taken from the link's folder, a chain of links is followed to its end), of
// the configuration file and of the LUT file; the file loads back through
// the link. A link to a folder that is missing, or a loop, is refused as a
// missing folder is, and the link stays as it was.
TEST_P(ConfigurationLoad, ASaveThroughALinkWritesTheFileItNames) {
    namespace fs = std::filesystem;
    const auto linkTarget = [](const fs::path& link) {
        std::error_code notALink;
        return fs::read_symlink(link, notALink);
    };
    const fs::path folder = scratchPath("links");
    fs::create_directories(folder / "files");
    auto& source = start(2);
    ASSERT_EQ(source.setInt(idOf("FG_WIDTH"), 512, 1), 0);
    ASSERT_EQ(source.save(path("plain")), 0);
    ASSERT_EQ(saveLut(source, scratchPath("plain.lut")), 0);

    // The configuration file: one link, its relative target not there yet.
    fs::create_symlink("files/cam.mcf", folder / "cam.mcf");
    ASSERT_EQ(source.save((folder / "cam.mcf").string()), 0);
    EXPECT_TRUE(fs::is_symlink(folder / "cam.mcf"));
    EXPECT_EQ(linkTarget(folder / "cam.mcf"), "files/cam.mcf");
    EXPECT_EQ(readText((folder / "files/cam.mcf").string()), readText(path("plain")));
    auto& target = start(3);
    ASSERT_EQ(target.load((folder / "cam.mcf").string()), 0);
    EXPECT_EQ(target.getInt(idOf("FG_WIDTH"), 1), 512);

    // The LUT file: a chain of two links, the last one's target absolute.
    fs::create_symlink("second.lut", folder / "first.lut");
    fs::create_symlink(folder / "files/table.lut", folder / "second.lut");
    ASSERT_EQ(saveLut(source, (folder / "first.lut").string()), 0);
    EXPECT_TRUE(fs::is_symlink(folder / "first.lut"));
    EXPECT_TRUE(fs::is_symlink(folder / "second.lut"));
    EXPECT_EQ(readText((folder / "files/table.lut").string()), readText(scratchPath("plain.lut")));
    EXPECT_EQ(loadLut(target, (folder / "first.lut").string()), 0);

    // Links that name nothing a save can write.
    fs::create_symlink("missing/cam.mcf", folder / "nowhere.mcf");
    fs::create_symlink("loop.mcf", folder / "loop.mcf");
    for (const char* link : {"nowhere.mcf", "loop.mcf"}) {
        EXPECT_EQ(source.save((folder / link).string()), -5001) << link;
        EXPECT_EQ(saveLut(source, (folder / link).string()), -5001) << link;
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
    }
    EXPECT_EQ(linkTarget(folder / "nowhere.mcf"), "missing/cam.mcf");
    EXPECT_EQ(scratchNames("links"), (std::set<std::string>{"cam.mcf", "first.lut", "second.lut",
                                                            "nowhere.mcf", "loop.mcf", "files"}));
    EXPECT_EQ(scratchNames("links/files"), (std::set<std::string>{"cam.mcf", "table.lut"}));
}
#endif

CONFIGURATION_APPLETS(ConfigurationLoad);

}  // namespace
}  // namespace configuration_test
