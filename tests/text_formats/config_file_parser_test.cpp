#include "Fg_ConfigFileParser.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "ErrorCodes.h"
#include "GoldenUtil.h"

namespace {

using px5::testing::golden;
using px5::testing::readFile;
using px5::testing::ScratchDir;

// What a save of a dual applet writes: the header, then per port its section
// and key lines of every form.
void writeSample(Fg_ConfigFileParser& parser) {
    parser.writeConfigFileHeader();
    parser.writeConfigFile("Hersteller", "Orvane GmbH");
    parser.writeConfigFile("Typ", "Tavrin");
    parser.writeConfigFile("Version", "0.3");
    parser.writeConfigFileIntKey("LoadAppletId", 0);
    parser.writeConfigFileIntKey("AktivePort", 0);
    parser.writePortSection(0);
    parser.writeConfigFileIntKey("FG_WIDTH", 1024);
    parser.writeConfigFileIntKey("FG_XOFFSET", -2147483647 - 1);
    parser.wrtiteConfigFileDoubleKey("FG_HALF", 0.5);
    parser.wrtiteConfigFileDoubleKey("FG_THREE", 3.0);
    parser.wrtiteConfigFileDoubleKey("FG_BIG", 1234567890123.0);
    parser.wrtiteConfigFileDoubleKey("FG_SMALL", 0.000001);
    parser.wrtiteConfigFileDoubleKey("FG_THIRD", -1.0 / 3.0);
    parser.writeConfigFileInt64Key("FG_LONG", -9223372036854775807LL - 1);
    parser.writeConfigFile("FG_LUT_FILE", "C:\\luts\\red (1).lut");
    parser.writeConfigFile("FG_EMPTY", "");
    parser.writeConfigFileValue("FG_RAW", "12abc");
    parser.writePortSection(1);
    parser.writeConfigFileIntKey("FG_WIDTH", 2048);
    parser.writeConfigFileIntKey("FG_ONLY_B", 7);
}

std::string goldenText() {
    return readFile(golden("sample.mcf"));
}

Fg_ConfigFileParser parserOn(const std::string& text) {
    Fg_ConfigFileParser parser;
    parser.openText(text);
    return parser;
}

TEST(ConfigFileParser, WritesTheGoldenFile) {
    ScratchDir dir("cfg_golden");
    const std::string path = dir.file("sample.mcf");
    Fg_ConfigFileParser parser;
    ASSERT_TRUE(parser.setSaveFile(path.c_str()));
    writeSample(parser);
    EXPECT_EQ(parser.close(), 0);
    const std::string written = readFile(path);
    if (const char* out = std::getenv("PX5_WRITE_GOLDEN")) px5::testing::writeFile(out, written);
    EXPECT_EQ(written, goldenText());
}

// The golden file read back, with CR LF and with bare LF line ends.
TEST(ConfigFileParser, ReadsEveryValueBack) {
    std::string lfOnly;
    for (char c : goldenText()) {
        if (c != '\r') lfOnly += c;
    }
    for (const std::string& text : {goldenText(), lfOnly}) {
        Fg_ConfigFileParser parser;
        parser.openText(text);
        char value[Fg_ConfigFileParser::kValueSize];
        int32_t i = 0;
        int64_t l = 0;
        double d = 0;
        EXPECT_EQ(parser.parseKeyFromLine("Typ", value), 0);
        EXPECT_STREQ(value, "Tavrin");
        EXPECT_EQ(parser.parseKeyFromLine("Hersteller", value), 0);
        EXPECT_STREQ(value, "Orvane GmbH");
        EXPECT_EQ(parser.parseIntKeyFromHeader("AktivePort", &i), 0);
        EXPECT_EQ(i, 0);
        EXPECT_EQ(parser.parsePortIntKey(0, "FG_WIDTH", &i), 0);
        EXPECT_EQ(i, 1024);
        EXPECT_EQ(parser.parsePortIntKey(1, "FG_WIDTH", &i), 0);
        EXPECT_EQ(i, 2048);
        EXPECT_EQ(parser.parsePortIntKey(0, "FG_XOFFSET", &i), 0);
        EXPECT_EQ(i, INT32_MIN);
        EXPECT_EQ(parser.parsePortInt64Key(0, "FG_LONG", &l), 0);
        EXPECT_EQ(l, INT64_MIN);
        const struct {
            const char* key;
            double expected;
        } doubles[] = {{"FG_HALF", 0.5},
                       {"FG_THREE", 3.0},
                       {"FG_BIG", 1234567890120.0},
                       {"FG_SMALL", 0.000001},
                       {"FG_THIRD", -0.333333333333}};
        for (const auto& c : doubles) {
            EXPECT_EQ(parser.parsePortDoubleKey(0, c.key, &d), 0) << c.key;
            EXPECT_DOUBLE_EQ(d, c.expected) << c.key;
        }
        EXPECT_EQ(parser.parsePortKey(0, "FG_LUT_FILE", value), 0);
        EXPECT_STREQ(value, "C:\\luts\\red (1).lut");
        EXPECT_EQ(parser.parsePortKey(0, "FG_EMPTY", value), 0);
        EXPECT_STREQ(value, "");
        EXPECT_EQ(parser.parsePortKey(0, "FG_RAW", value), 0);
        EXPECT_STREQ(value, "12abc");
        EXPECT_EQ(parser.parsePortIntKey(0, "FG_RAW", &i), 0);
        EXPECT_EQ(i, 12);
    }
}

TEST(ConfigFileParser, KeysAreLookedUpInTheirOwnSection) {
    Fg_ConfigFileParser parser = parserOn(goldenText());
    char value[Fg_ConfigFileParser::kValueSize];
    int32_t i = 55;
    // Only port B holds the key: port A does not borrow it.
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_ONLY_B", &i), -1);
    EXPECT_EQ(i, 55);
    EXPECT_EQ(parser.parsePortKey(0, "FG_ONLY_B", value), px5::error::kConfigKeyMissing);
    EXPECT_STREQ(value, "Error");
    EXPECT_EQ(parser.parsePortIntKey(1, "FG_ONLY_B", &i), 0);
    EXPECT_EQ(i, 7);
    // Port B never sees lines above its section line; the header not those below.
    EXPECT_EQ(parser.parsePortIntKey(1, "FG_HALF", &i), -1);
    EXPECT_EQ(parser.parseIntKeyFromHeader("FG_WIDTH", &i), -1);
    EXPECT_EQ(parser.parsePortIntKey(2, "FG_WIDTH", &i), -1);  // no section
    EXPECT_EQ(parser.parsePortIntKey(-1, "FG_WIDTH", &i), -1);
    EXPECT_EQ(parser.parsePortIntKey(0, nullptr, &i), -1);
    EXPECT_EQ(parser.parsePortKey(0, nullptr, value), -1);
    EXPECT_EQ(parser.parsePortKey(0, "FG_WIDTH", nullptr), px5::error::kInvalidParameter);
}

// Only CR LF ends a line as LF does: a lone CR stays inside its line, where
// it ends a value.
TEST(ConfigFileParser, LoneCarriageReturnsStayInTheLine) {
    Fg_ConfigFileParser parser = parserOn(
        "[Port A]\r\nFG_CR=9\rFG_AFTER=10;\r\nFG_CRCR=11;\r\r\n\rFG_LEADING=13;\r\n"
        "FG_LAST=12;\r");
    int32_t i = -1;
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_CR", &i), 0);
    EXPECT_EQ(i, 9);
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_AFTER", &i), -1);  // not at a line's start
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_CRCR", &i), 0);
    EXPECT_EQ(i, 11);
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_LEADING", &i), -1);
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_LAST", &i), 0);
    EXPECT_EQ(i, 12);
}

TEST(ConfigFileParser, LineMatching) {
    const std::string text =
        "[Kamerasektion]\r\n"
        "AktivePort=3;\r\n"
        "[Port A]\r\n"
        "FG_WIDTHX=5;\r\n"
        " FG_WIDTH=6;\r\n"
        "FG_TWICE=1;\r\n"
        "FG_WIDTH=7;\r\n"
        "FG_TWICE=2;\r\n"
        "FG_NONE=;\r\n"
        "FG_TEXT='MyError';\r\n"
        "FG_NOEND=8\r\n"
        "Typ='Other';\r\n";
    Fg_ConfigFileParser parser = parserOn(text);
    int32_t i = -1;
    double d = -1;
    char value[Fg_ConfigFileParser::kValueSize];
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_WIDTH", &i), 0);  // not FG_WIDTHX, not " FG_WIDTH"
    EXPECT_EQ(i, 7);
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_TWICE", &i), 0);  // the first line of a key
    EXPECT_EQ(i, 1);
    EXPECT_EQ(parser.parsePortKey(0, "FG_NONE", value), 0);
    EXPECT_STREQ(value, "");
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_NONE", &i), 0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(parser.parsePortDoubleKey(0, "FG_TEXT", &d), -1);  // "Error" in the value
    // A NUL ends a number's text, as it ends the value's copy.
    const Fg_ConfigFileParser withNul =
        parserOn(std::string("[Port A]\r\nFG_NUL=5") + '\0' + "Error;\r\n");
    EXPECT_EQ(withNul.parsePortIntKey(0, "FG_NUL", &i), 0);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(parser.parsePortKey(0, "FG_NOEND", value), 0);
    EXPECT_STREQ(value, "8");
    // The header line must be followed directly by its line break.
    EXPECT_EQ(parser.parseIntKeyFromHeader("AktivePort", &i), 0);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(
        parserOn("[Kamerasektion] \r\nAktivePort=3;\r\n").parseIntKeyFromHeader("AktivePort", &i),
        -1);
    // The text lookup takes the first line holding the key, in any section.
    EXPECT_EQ(parser.parseKeyFromLine("Typ", value), 0);
    EXPECT_STREQ(value, "Other");
    EXPECT_EQ(parser.parseKeyFromLine("Missing", value), px5::error::kConfigKeyMissing);
    EXPECT_STREQ(value, "Error");
}

// Many keys of one length that differ in one character only, each written
// twice: every key finds its first line, and a key the section lacks none.
TEST(ConfigFileParser, ManyKeysOfOneSectionAreEachFound) {
    const auto name = [](int n) {
        return "FG_TRIGGER_PULSEFORMGEN" + std::to_string(100 + n) + "_DOWNSCALE";
    };
    std::string text = "[Port A]\r\n";
    for (int n = 0; n < 300; n += 2)
        text += name(n) + "=" + std::to_string(n) + ";\r\n";
    for (int n = 0; n < 300; n += 2)
        text += name(n) + "=-1;\r\n";
    text += "[Port B]\r\n" + name(1) + "=1;\r\n";
    const Fg_ConfigFileParser parser = parserOn(text);
    for (int n = 0; n < 300; ++n) {
        int32_t value = -2;
        const int found = parser.parsePortIntKey(0, name(n).c_str(), &value);
        EXPECT_EQ(found, n % 2 == 0 ? 0 : -1) << name(n);
        EXPECT_EQ(value, n % 2 == 0 ? n : -2) << name(n);
    }
}

TEST(ConfigFileParser, LongLinesAreReadInPieces) {
    const std::string filler(255, 'x');
    const std::string text =
        "[Port A]\n" + filler + "FG_SPLIT=5;\n" + std::string(300, 'y') + "\nFG_AFTER=6;\n";
    Fg_ConfigFileParser parser = parserOn(text);
    int32_t i = 0;
    // The rest of the long line is a piece of its own, starting with the key.
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_SPLIT", &i), 0);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_AFTER", &i), 0);
    EXPECT_EQ(i, 6);
}

TEST(ConfigFileParser, NumbersClampAndIgnoreTrailingText) {
    const struct {
        const char* text;
        int32_t value;
    } ints[] = {{"2147483647", INT32_MAX},
                {"2147483648", INT32_MAX},
                {"-2147483648", INT32_MIN},
                {"-99999999999999999999", INT32_MIN},
                {"  +42;\n", 42},
                {"abc", 0},
                {"", 0},
                {"-", 0}};
    for (const auto& c : ints) {
        int32_t v = -7;
        EXPECT_EQ(Fg_ConfigFileParser::getIntValue(c.text, &v), 0);
        EXPECT_EQ(v, c.value) << c.text;
    }
    int64_t l = 0;
    Fg_ConfigFileParser::getInt64Value("99999999999999999999", &l);
    EXPECT_EQ(l, INT64_MAX);
    const struct {
        const char* text;
        double value;
    } doubles[] = {{"0.5", 0.5},    {"1e-006", 1e-6},    {"-2.5e+003;", -2500.0},
                   {" .25", 0.25},  {"1e999", HUGE_VAL}, {"-1e999", -HUGE_VAL},
                   {"1e-999", 0.0}, {"x", 0.0},          {"--1", 0.0}};
    for (const auto& c : doubles) {
        double v = -7;
        EXPECT_EQ(Fg_ConfigFileParser::getDoubleValue(c.text, &v), 0);
        EXPECT_EQ(v, c.value) << c.text;
    }
}

// A locale with a decimal comma: an installed one, else one compiled with
// localedef into `scratch` and found through LOCPATH. Empty when neither works.
std::string decimalCommaLocale(const ScratchDir& scratch) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) return name;
    }
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + scratch.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return "";
#ifdef _WIN32
    _putenv_s("LOCPATH", scratch.path.string().c_str());
#else
    ::setenv("LOCPATH", scratch.path.c_str(), 1);
#endif
    const bool made = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    return made ? "de_DE.UTF-8" : "";
}

// Numbers keep the decimal point whatever locale the host process runs under.
TEST(ConfigFileParser, NumbersIgnoreTheProcessLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ScratchDir locales("cfg_locales");
    const std::string german = decimalCommaLocale(locales);
    ASSERT_FALSE(german.empty()) << "no locale with a decimal comma: install the package 'locales' "
                                    "(localedef and its sources) or a German locale";
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    ScratchDir dir("cfg_locale");
    const std::string path = dir.file("l.mcf");
    {
        Fg_ConfigFileParser parser;
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        parser.writePortSection(0);
        parser.wrtiteConfigFileDoubleKey("FG_HALF", 2.75);
        EXPECT_EQ(parser.close(), 0);
    }
    Fg_ConfigFileParser reader(path.c_str(), true);
    double d = 0;
    EXPECT_EQ(reader.parsePortDoubleKey(0, "FG_HALF", &d), 0);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(d, 2.75);
    EXPECT_NE(readFile(path).find("FG_HALF=2.75;\r\n"), std::string::npos);
}

// A refused line fails the whole save: the file saved before stays as it was.
TEST(ConfigFileParser, RefusesLinesThatWouldNotReadBack) {
    ScratchDir dir("cfg_refuse");
    const std::string path = dir.file("r.mcf");
    px5::testing::writeFile(path, "earlier\r\n");
    const char* badStrings[] = {"it's", "a;b", "a=b", "two\nlines", "cr\r", "x[Port B]"};
    for (const char* bad : badStrings) {
        EXPECT_FALSE(Fg_ConfigFileParser::canCarryText("FG_NAME", bad)) << bad;
        Fg_ConfigFileParser parser;
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        EXPECT_EQ(parser.writeConfigFile("FG_NAME", bad), -1) << bad;
        EXPECT_EQ(parser.writeConfigFileIntKey("FG_AFTER", 1), 0);
        EXPECT_EQ(parser.close(), -1) << bad;
        EXPECT_EQ(readFile(path), "earlier\r\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
    Fg_ConfigFileParser parser;
    ASSERT_TRUE(parser.setSaveFile(path.c_str()));
    for (const char* badKey : {"", "A=B", "[Port C]", "K;", "K'", "K[Port A]"}) {
        EXPECT_EQ(parser.writeConfigFileIntKey(badKey, 1), -1) << badKey;
    }
    EXPECT_EQ(parser.writeConfigFileIntKey(nullptr, 1), -1);
    EXPECT_EQ(parser.writePortSection(26), -1);
    // A line must fit one piece of 255 characters with its line break.
    const std::string fits(254 - std::string("K='';").size(), 'v');
    EXPECT_TRUE(Fg_ConfigFileParser::canCarryText("K", fits));
    EXPECT_FALSE(Fg_ConfigFileParser::canCarryText("K", fits + "v"));
    EXPECT_EQ(parser.writeConfigFile("K", fits.c_str()), 0);
    EXPECT_EQ(parser.writeConfigFile("K", (fits + "v").c_str()), -1);
    EXPECT_EQ(parser.close(), -1);
    EXPECT_EQ(readFile(path), "earlier\r\n");
}

TEST(ConfigFileParser, WriteFailuresAreReported) {
    Fg_ConfigFileParser unset;
    EXPECT_EQ(unset.writeConfigFileHeader(), -1);
    EXPECT_EQ(unset.close(), -1);
    ScratchDir dir("cfg_fail");
#ifndef _WIN32
    {
        // Files may not grow past 100 bytes: the lines go to a buffer, and
        // writing it out fails half-way. The file saved before stays, byte for
        // byte, and nothing else is left in its folder.
        const std::string full = dir.file("full.mcf");
        const std::string earlier(300, 'e');
        px5::testing::writeFile(full, earlier);
        px5::testing::FileSizeLimit limit(100);
        Fg_ConfigFileParser parser;
        ASSERT_TRUE(parser.setSaveFile(full.c_str()));
        writeSample(parser);
        EXPECT_FALSE(parser.hasWriteError());
        EXPECT_EQ(parser.close(), -1);
        EXPECT_TRUE(parser.hasWriteError());
        EXPECT_EQ(readFile(full), earlier);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
    }
#endif
    std::filesystem::create_directories(dir.path / "dir.mcf");
    Fg_ConfigFileParser parser;
    EXPECT_FALSE(parser.setSaveFile(dir.file("dir.mcf").c_str()));
    EXPECT_FALSE(parser.setSaveFile(dir.file("missing/x.mcf").c_str()));
}

// The new file takes the destination's place only on close: a parser given up
// before saves nothing. A link stays a link to the file it names.
TEST(ConfigFileParser, ASaveReplacesTheFileWhenComplete) {
    ScratchDir dir("cfg_replace");
    const std::string path = dir.file("s.mcf");
    px5::testing::writeFile(path, "earlier\r\n");
    {
        Fg_ConfigFileParser parser;
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        parser.writePortSection(0);
        EXPECT_EQ(readFile(path), "earlier\r\n");
    }
    EXPECT_EQ(readFile(path), "earlier\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
#ifndef _WIN32
    const std::string link = dir.file("link.mcf");
    std::filesystem::create_symlink(path, link);
    Fg_ConfigFileParser parser;
    ASSERT_TRUE(parser.setSaveFile(link.c_str()));
    parser.writePortSection(0);
    EXPECT_EQ(parser.close(), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(path), "\r\n[Port A]\r\n");
#endif
}

#ifndef _WIN32
// A save keeps the permission bits of the file it replaces, also those the
// umask would take from a new file; a new file gets 0666 less the umask.
TEST(ConfigFileParser, ASaveKeepsTheReplacedFilesPermissions) {
    ScratchDir dir("cfg_modes");
    struct Umask {
        const mode_t before = ::umask(022);
        ~Umask() { ::umask(before); }
    } umask022;
    const auto save = [](const std::string& path) {
        Fg_ConfigFileParser parser;
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        parser.writePortSection(0);
        ASSERT_EQ(parser.close(), 0);
    };
    const auto modeOf = [](const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_mode & 07777;
    };
    for (const mode_t mode : {0600, 0640, 0666, 0622}) {
        const std::string path = dir.file(("m" + std::to_string(mode) + ".mcf").c_str());
        px5::testing::writeFile(path, "earlier\r\n");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        save(path);
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(readFile(path), "\r\n[Port A]\r\n");
    }
    const std::string fresh = dir.file("new.mcf");
    save(fresh);
    EXPECT_EQ(modeOf(fresh), 0644u);
}
#endif

// A parser handed on by value keeps its file and content; the one it came
// from no longer closes that file or answers lookups.
TEST(ConfigFileParser, MovedParserTakesTheFileAlong) {
    ScratchDir dir("cfg_move");
    const std::string path = dir.file("m.mcf");
    Fg_ConfigFileParser first;
    ASSERT_TRUE(first.setSaveFile(path.c_str()));
    first.writePortSection(0);
    Fg_ConfigFileParser writer(std::move(first));
    EXPECT_EQ(first.close(), 0);  // nothing left to close
    EXPECT_EQ(writer.writeConfigFileIntKey("FG_WIDTH", 64), 0);
    EXPECT_EQ(writer.close(), 0);
    EXPECT_EQ(readFile(path), "\r\n[Port A]\r\nFG_WIDTH=64;\r\n");

    Fg_ConfigFileParser source(path.c_str(), true);
    int32_t i = 0;
    ASSERT_EQ(source.parsePortIntKey(0, "FG_WIDTH", &i), 0);  // remembers the section
    Fg_ConfigFileParser reader(std::move(source));
    EXPECT_FALSE(source.isOpen());
    EXPECT_EQ(source.parsePortIntKey(0, "FG_WIDTH", &i), -1);
    ASSERT_TRUE(reader.isOpen());
    i = 0;
    EXPECT_EQ(reader.parsePortIntKey(0, "FG_WIDTH", &i), 0);
    EXPECT_EQ(i, 64);
}

TEST(ConfigFileParser, FileChecks) {
    ScratchDir dir("cfg_checks");
    const std::string path = dir.file("a.mcf.bak");
    px5::testing::writeFile(path, "[Port A]\nK=1;\n");
    EXPECT_TRUE(Fg_ConfigFileParser::checkFileType(path.c_str()));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType("A.MCF"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType(nullptr));
    EXPECT_TRUE(Fg_ConfigFileParser::checkFileExist(path.c_str()));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(dir.file("none.mcf").c_str()));

    Fg_ConfigFileParser reader(path.c_str(), true);
    ASSERT_TRUE(reader.isOpen());
    int32_t i = 0;
    EXPECT_EQ(reader.parsePortIntKey(0, "K", &i), 0);
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(Fg_ConfigFileParser(dir.file("none.mcf").c_str(), true).isOpen());
    const std::string other = dir.file("a.txt");
    px5::testing::writeFile(other, "[Port A]\nK=1;\n");
    Fg_ConfigFileParser wrongType(other.c_str(), true);
    EXPECT_FALSE(wrongType.isOpen());
    EXPECT_EQ(wrongType.parsePortIntKey(0, "K", &i), -1);
}

}  // namespace
