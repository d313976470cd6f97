// Save, load and XML export of the wrapper base, through a small wrapper whose
// parameter list is three keys per port.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BareWrapper.h"
#include "ErrorCodes.h"
#include "Fg_ConfigFileParser.h"
#include "GoldenUtil.h"
#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"
#include "SampleTrees.h"

namespace {

using px5::testing::readFile;
using px5::testing::ScratchDir;

// Wrapper for these tests, built on BareWrapper with 2 and "Tavrin". The saved header carries
// Typ='Tavrin' and port 2 is refused, so every test works on ports 0 and 1. The public fields let
// a test set what is saved, read what was loaded, and steer or count the loads.
class FileTestWrapper : public px5::testing::BareWrapper {
public:
    struct Port {
        int32_t width = 0;
        double exposure = 0;
        std::string file;
    };

    FileTestWrapper() : BareWrapper(2, "Tavrin") {}

    // Reads FG_WIDTH, FG_EXPOSURE and FG_FILE for each port in turn and returns false at the first
    // key the parser reports as nonzero. If all six keys parse, it returns acceptLoad. Each call
    // adds one to reads, even when it fails.
    bool readParameters(Fg_ConfigFileParser& parser) override {
        ++reads;
        for (int32_t p = 0; p < 2; ++p) {
            // The parser fills a buffer of its own value size, so a value longer than that cannot
            // overrun it.
            char text[Fg_ConfigFileParser::kValueSize];
            if (parser.parsePortIntKey(p, "FG_WIDTH", &ports[p].width) != 0 ||
                parser.parsePortDoubleKey(p, "FG_EXPOSURE", &ports[p].exposure) != 0 ||
                parser.parsePortKey(p, "FG_FILE", text) != 0) {
                return false;
            }
            // The file name is copied only after all three keys of the port parsed. Width and
            // exposure may already have been overwritten when a later key fails.
            ports[p].file = text;
        }
        return acceptLoad;
    }
    // Opens each port's section and then writes the keys in the order readParameters reads them.
    // The expected text in SaveWritesHeaderAndPorts shows these sections as [Port A] and [Port B].
    void writeParameters(Fg_ConfigFileParser& parser) override {
        for (int32_t p = 0; p < 2; ++p) {
            parser.writePortSection(p);
            parser.writeConfigFileIntKey("FG_WIDTH", ports[p].width);
            parser.wrtiteConfigFileDoubleKey("FG_EXPOSURE", ports[p].exposure);
            parser.writeConfigFile("FG_FILE", ports[p].file.c_str());
        }
    }
    // The XML tests call this before asking for a document; a wrapper that never calls it has no
    // tree to render.
    void buildParameterTree() override { px5::samples::buildSmallTree(getParameterInfoTree()); }

    Port ports[2];
    // When false, a load whose keys all parse still fails with kConfigContentInvalid.
    bool acceptLoad = true;
    // Tests reset this and read it after a load to tell whether the load stopped at the header or
    // reached the port keys.
    int reads = 0;
};

class WrapperFiles : public ::testing::Test {
protected:
    // Port 1 holds a 13-digit exposure and an empty file name, so saving exercises exponent
    // formatting and an empty quoted string.
    void SetUp() override {
        wrapper.ports[0] = {1024, 0.5, "C:\\a.lut"};
        wrapper.ports[1] = {2048, 1234567890123.0, ""};
    }
    std::string path(const char* name) const { return dir.file(name); }

    // Each test gets a fresh fixture, so files and port values never carry over between tests.
    ScratchDir dir{"wrapper_files"};
    FileTestWrapper wrapper;
};

TEST_F(WrapperFiles, SaveWritesHeaderAndPorts) {
    const std::string file = path("cam.mcf");
    ASSERT_EQ(wrapper.saveConfig(nullptr, file.c_str()), 0);
    EXPECT_EQ(wrapper.getLastError(), 0);
    // Compared byte for byte: CRLF line ends, a blank line before each section, values ended by
    // ';', and strings in single quotes. 1234567890123.0 is written as 1.23456789012e+012, with 12
    // significant digits and a three-digit exponent.
    EXPECT_EQ(readFile(file),
              "[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\nHersteller='Orvane GmbH';\r\n"
              "Typ='Tavrin';\r\nVersion='0.3';\r\nLoadAppletId=0;\r\nAktivePort=0;\r\n"
              "\r\n[Port A]\r\nFG_WIDTH=1024;\r\nFG_EXPOSURE=0.5;\r\nFG_FILE='C:\\a.lut';\r\n"
              "\r\n[Port B]\r\nFG_WIDTH=2048;\r\nFG_EXPOSURE=1.23456789012e+012;\r\n"
              "FG_FILE='';\r\n");
}

TEST_F(WrapperFiles, SaveFailures) {
    // A name without the .mcf ending is refused, and no file is left behind.
    EXPECT_EQ(wrapper.saveConfig(nullptr, path("cam.txt").c_str()), px5::error::kFileNotWritable);
    EXPECT_EQ(wrapper.getLastError(), px5::error::kFileNotWritable);
    EXPECT_FALSE(std::filesystem::exists(path("cam.txt")));
    EXPECT_EQ(wrapper.saveConfig(nullptr, nullptr), px5::error::kFileNotWritable);
    // A missing directory fails like any other unwritable path.
    EXPECT_EQ(wrapper.saveConfig(nullptr, path("no/dir.mcf").c_str()),
              px5::error::kFileNotWritable);
    // A value that would read back cut fails the save.
    wrapper.ports[1].file = "it's";
    EXPECT_EQ(wrapper.saveConfig(nullptr, path("cam.mcf").c_str()), px5::error::kFileNotWritable);
    EXPECT_EQ(wrapper.getLastError(), px5::error::kFileNotWritable);
    // Reset so that the /dev/full step below can fail only on the write itself.
    wrapper.ports[1].file = "";
    std::error_code noLink;
    // Writes to /dev/full fail for lack of space, so the save must report kFileNotWritable rather
    // than success. The check is skipped when the link or the device is absent.
    std::filesystem::create_symlink("/dev/full", dir.path / "full.mcf", noLink);
    if (!noLink && std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(wrapper.saveConfig(nullptr, path("full.mcf").c_str()),
                  px5::error::kFileNotWritable);
    }
}

TEST_F(WrapperFiles, SaveThenLoadRestoresThePorts) {
    const std::string file = path("cam.mcf");
    ASSERT_EQ(wrapper.saveConfig(nullptr, file.c_str()), 0);
    // Ports are cleared first, so the values checked below can only come from the file.
    wrapper.ports[0] = {};
    wrapper.ports[1] = {};
    ASSERT_EQ(wrapper.loadConfig(nullptr, file.c_str()), 0);
    EXPECT_EQ(wrapper.getLastError(), 0);
    EXPECT_EQ(wrapper.ports[0].width, 1024);
    EXPECT_EQ(wrapper.ports[0].exposure, 0.5);
    EXPECT_EQ(wrapper.ports[0].file, "C:\\a.lut");
    EXPECT_EQ(wrapper.ports[1].width, 2048);
    // Comes back as 1234567890120.0 rather than ...123.0, because the saved text keeps only 12
    // significant digits.
    EXPECT_EQ(wrapper.ports[1].exposure, 1234567890120.0);
}

TEST_F(WrapperFiles, LoadChecksTheHeaderBeforeAnyPort) {
    const std::string header =
        "[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\nHersteller='Orvane GmbH';\r\n";
    const std::string ports =
        "\r\n[Port A]\r\nFG_WIDTH=1;\r\nFG_EXPOSURE=1;\r\nFG_FILE='';\r\n"
        "\r\n[Port B]\r\nFG_WIDTH=2;\r\nFG_EXPOSURE=2;\r\nFG_FILE='';\r\n";
    // Each case gives the file text, the result expected from loadConfig and getLastError, and how
    // many times readParameters must run. A count of 0 means the header check refused the file
    // before any port was read.
    const struct {
        const char* what;
        std::string text;
        int32_t result;
        int reads;
    } cases[] = {
        {"complete", header + "Typ='Tavrin';\r\nAktivePort=0;\r\n" + ports, 0, 1},
        {"another applet", header + "Typ='Selvar';\r\nAktivePort=0;\r\n" + ports,
         px5::error::kConfigContentInvalid, 0},
        {"type with a suffix", header + "Typ='Tavrin2';\r\nAktivePort=0;\r\n" + ports,
         px5::error::kConfigContentInvalid, 0},
        {"no vendor", "[Kamerasektion]\r\nTyp='Tavrin';\r\nAktivePort=0;\r\n" + ports,
         px5::error::kConfigContentInvalid, 0},
        {"active port only in a port section",
         header + "Typ='Tavrin';\r\n" + ports + "AktivePort=0;\r\n",
         px5::error::kConfigContentInvalid, 0},
        {"type inside a port section", header + "AktivePort=0;\r\n" + ports + "Typ='Tavrin';\r\n",
         0, 1},
        {"port key missing", header + "Typ='Tavrin';\r\nAktivePort=0;\r\n[Port A]\r\n",
         px5::error::kConfigContentInvalid, 1},
    };
    for (const auto& c : cases) {
        const std::string file = path("load.mcf");
        px5::testing::writeFile(file, c.text);
        // Reset for each case, so the count belongs to that load alone.
        wrapper.reads = 0;
        EXPECT_EQ(wrapper.loadConfig(nullptr, file.c_str()), c.result) << c.what;
        EXPECT_EQ(wrapper.getLastError(), c.result) << c.what;
        EXPECT_EQ(wrapper.reads, c.reads) << c.what;
    }
    // The applet refusing a value fails the load too.
    wrapper.acceptLoad = false;
    // load.mcf still holds the text of the last case at this point.
    EXPECT_EQ(wrapper.loadConfig(nullptr, path("load.mcf").c_str()),
              px5::error::kConfigContentInvalid);
}

TEST_F(WrapperFiles, LoadOfMissingOrMisnamedFiles) {
    // A missing file, a null path and an existing file without the .mcf ending all give
    // kConfigFileMissing.
    EXPECT_EQ(wrapper.loadConfig(nullptr, path("none.mcf").c_str()),
              px5::error::kConfigFileMissing);
    EXPECT_EQ(wrapper.getLastError(), px5::error::kConfigFileMissing);
    EXPECT_EQ(wrapper.loadConfig(nullptr, nullptr), px5::error::kConfigFileMissing);
    const std::string txt = path("cam.txt");
    px5::testing::writeFile(txt, "[Kamerasektion]\r\n");
    EXPECT_EQ(wrapper.loadConfig(nullptr, txt.c_str()), px5::error::kConfigFileMissing);
}

#ifndef _WIN32  // a FIFO and a device path: Linux only
// Runs `call` on a thread of its own and gives its result, or nullopt when it
// has not returned within the limit: a call that blocks fails the test instead
// of hanging it (the thread is left behind and ends with the process).
std::optional<int32_t> resultWithin(std::chrono::seconds limit, std::function<int32_t()> call) {
    // The promise is shared with the detached thread so that it stays alive if the wait times out
    // and this function returns first.
    auto done = std::make_shared<std::promise<int32_t>>();
    std::future<int32_t> result = done->get_future();
    std::thread([done, call = std::move(call)] { done->set_value(call()); }).detach();
    if (result.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return result.get();
}

// A path naming a FIFO (no process at its other end), a directory or a device
// is refused at once by load and save, and nothing is created in its place.
TEST_F(WrapperFiles, NonRegularPathsAreRefusedWithoutWaiting) {
    const std::string fifo = path("fifo.mcf");
    // Opening a FIFO that has no writer blocks, so a load that opened it would hang. resultWithin
    // turns such a hang into a failed assertion.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = path("folder.mcf");
    // Named with .mcf so that the ending check passes and the refusal must come from the kind of
    // path.
    std::filesystem::create_directory(folder);
    std::vector<std::string> paths = {fifo, folder};
    std::error_code noLink;
    // Added only when the link could be made. The path ends in .mcf but names a character device.
    std::filesystem::create_symlink("/dev/null", dir.path / "device.mcf", noLink);
    if (!noLink) paths.push_back(path("device.mcf"));
    for (const std::string& file : paths) {
        const auto loaded = resultWithin(std::chrono::seconds(10), [this, file] {
            return wrapper.loadConfig(nullptr, file.c_str());
        });
        ASSERT_TRUE(loaded.has_value()) << "load blocked on " << file;
        EXPECT_EQ(*loaded, px5::error::kConfigFileMissing) << file;
        // Stays 0, so the refusal happened before any port key was read.
        EXPECT_EQ(wrapper.reads, 0) << file;
        const auto saved = resultWithin(std::chrono::seconds(10), [this, file] {
            return wrapper.saveConfig(nullptr, file.c_str());
        });
        ASSERT_TRUE(saved.has_value()) << "save blocked on " << file;
        EXPECT_EQ(*saved, px5::error::kFileNotWritable) << file;
        EXPECT_EQ(wrapper.getLastError(), px5::error::kFileNotWritable) << file;
    }
    // Still a FIFO and still an empty directory: the saves neither replaced these paths nor wrote
    // into them.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}
#endif

// Save and load never touch the process's locale.
TEST_F(WrapperFiles, LocaleStaysAsItWas) {
    // setlocale with nullptr only queries the locale. The name is copied because a later setlocale
    // call may overwrite the returned string.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const std::string file = path("cam.mcf");
    ASSERT_EQ(wrapper.saveConfig(nullptr, file.c_str()), 0);
    ASSERT_EQ(wrapper.loadConfig(nullptr, file.c_str()), 0);
    EXPECT_EQ(wrapper.loadConfig(nullptr, path("none.mcf").c_str()),
              px5::error::kConfigFileMissing);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST_F(WrapperFiles, XmlSizeQueryThenCopy) {
    wrapper.buildParameterTree();
    const std::string expected =
        ParameterInfoBuilderXML::render(wrapper.getParameterInfoTree(), "Tavrin", 0);
    uint32_t length = 0;
    // A null buffer asks for the size: length becomes the text size plus one for the terminating
    // NUL.
    ASSERT_EQ(wrapper.getParameterInfoXML(nullptr, 0, nullptr, &length), 0);
    ASSERT_EQ(length, expected.size() + 1);
    EXPECT_EQ(wrapper.getLastError(), 0);

    // Eight spare bytes of 'x' show any write past the length passed in.
    std::vector<char> buffer(length + 8, 'x');
    uint32_t exact = length;
    ASSERT_EQ(wrapper.getParameterInfoXML(nullptr, 0, buffer.data(), &exact), 0);
    EXPECT_EQ(exact, length);
    EXPECT_EQ(std::string(buffer.data()), expected);
    EXPECT_EQ(buffer[length], 'x');  // nothing beyond the given length

    // Given 4 more bytes than needed, the length is set back to the needed value. The bytes from
    // the NUL at length-1 up to index length+3 read as zero, so the buffer is zeroed out to the
    // given length.
    uint32_t larger = length + 4;
    std::fill(buffer.begin(), buffer.end(), 'x');
    ASSERT_EQ(wrapper.getParameterInfoXML(nullptr, 0, buffer.data(), &larger), 0);
    EXPECT_EQ(larger, length);
    for (uint32_t i = length - 1; i < length + 4; ++i)
        EXPECT_EQ(buffer[i], '\0') << i;

    uint32_t tooSmall = length - 1;
    EXPECT_EQ(wrapper.getParameterInfoXML(nullptr, 0, buffer.data(), &tooSmall),
              px5::error::kNoMemory);
    // When the buffer is too small, the length is left as passed in and is not raised to the
    // needed size.
    EXPECT_EQ(tooSmall, length - 1);
    EXPECT_EQ(wrapper.getLastError(), px5::error::kNoMemory);

    // The model name is the wrapper's type name.
    wrapper.typeName = "Selvar";
    length = 0;
    // Port 1 is rendered with the new type name as the model name.
    ASSERT_EQ(wrapper.getParameterInfoXML(nullptr, 1, nullptr, &length), 0);
    std::vector<char> other(length);
    ASSERT_EQ(wrapper.getParameterInfoXML(nullptr, 1, other.data(), &length), 0);
    EXPECT_NE(std::string(other.data()).find("ModelName=\"Selvar\""), std::string::npos);
}

TEST_F(WrapperFiles, XmlRefusals) {
    wrapper.buildParameterTree();
    char buffer[16];
    uint32_t zero = 0;
    // A buffer of length 0 is refused before the port is looked at.
    EXPECT_EQ(wrapper.getParameterInfoXML(nullptr, 7, buffer, &zero), px5::error::kNoMemory);
    uint32_t length = 0;
    // Valid ports are 0 and 1 here, and both 2 and -1 are refused.
    EXPECT_EQ(wrapper.getParameterInfoXML(nullptr, 2, nullptr, &length), px5::error::kInvalidPort);
    EXPECT_EQ(wrapper.getLastError(), px5::error::kInvalidPort);
    EXPECT_EQ(wrapper.getParameterInfoXML(nullptr, -1, nullptr, &length), px5::error::kInvalidPort);
    EXPECT_EQ(wrapper.getParameterInfoXML(nullptr, 0, nullptr, nullptr),
              px5::error::kInvalidParameter);
    // A fresh wrapper whose tree was never built refuses port 0 as an invalid port.
    FileTestWrapper empty;
    EXPECT_EQ(empty.getParameterInfoXML(nullptr, 0, nullptr, &length), px5::error::kInvalidPort);
}

}  // namespace
