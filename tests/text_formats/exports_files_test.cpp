// Save, load and XML export through a plug-in's exports on the simulated
// board: the instance-test applet, whose parameter list is empty, so that the
// file holds the header that the wrapper base writes.
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "GoldenUtil.h"
#include "px5sim/testing.h"

namespace {

using px5::testing::readFile;
using px5::testing::ScratchDir;

// Fixture that gives each test its own scratch directory; startApplet and the applet wrapper come
// from the SimTest base.
class ExportsFiles : public px5sim::testing::SimTest {
protected:
    ScratchDir dir{"exports_files"};
};

TEST_F(ExportsFiles, SaveAndLoadThroughTheExports) {
    px5sim::host::AppletInstance& applet = startApplet("InstanceTest");
    ASSERT_TRUE(applet.started());
    // The process locale is read before save and load, so the later comparison shows that neither
    // call leaves it changed.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const std::string file = dir.file("instance.mcf");
    ASSERT_EQ(applet.save(file), 0);
    EXPECT_EQ(applet.lastError(), 0);
    // The file uses CR LF line ends and holds only the header entries. The applet has no
    // parameters, so nothing follows them.
    EXPECT_EQ(readFile(file),
              "[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\nHersteller='Orvane GmbH';\r\n"
              "Typ='InstanceTest';\r\nVersion='0.1';\r\nLoadAppletId=0;\r\nAktivePort=0;\r\n");
    EXPECT_EQ(applet.load(file), 0);
    EXPECT_EQ(applet.lastError(), 0);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);

    // The .txt name is refused before anything is written. The error is both returned and kept as
    // lastError, and no file appears.
    EXPECT_EQ(applet.save(dir.file("instance.txt")), px5::error::kFileNotWritable);
    EXPECT_EQ(applet.lastError(), px5::error::kFileNotWritable);
    EXPECT_FALSE(std::filesystem::exists(dir.file("instance.txt")));
    EXPECT_EQ(applet.load(dir.file("none.mcf")), px5::error::kConfigFileMissing);
    EXPECT_EQ(applet.lastError(), px5::error::kConfigFileMissing);

    // A file saved by another applet is refused.
    std::string other = readFile(file);
    // Replacing the 12 characters of the applet's own name makes the file belong to another
    // applet. Load then refuses the content rather than the file.
    other.replace(other.find("InstanceTest"), 12, "Tavrin");
    px5::testing::writeFile(dir.file("other.mcf"), other);
    EXPECT_EQ(applet.load(dir.file("other.mcf")), px5::error::kConfigContentInvalid);
    EXPECT_EQ(applet.lastError(), px5::error::kConfigContentInvalid);
}

TEST_F(ExportsFiles, XmlThroughTheExports) {
    px5sim::host::AppletInstance& applet = startApplet("InstanceTest");
    ASSERT_TRUE(applet.started());
    int32_t rc = -1;
    // rc is preset to -1, so passing only if it is 0 shows that the call wrote it.
    const std::string xml = applet.xml(1, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_NE(xml.find("\nModelName=\"InstanceTest\"\n"), std::string::npos);
    EXPECT_NE(xml.find("<Integer Name='FG_WIDTH'>"), std::string::npos);
    EXPECT_NE(xml.find("<Category Name='Image'  >\n<pFeature>FG_WIDTH</pFeature>\n"),
              std::string::npos);

    const auto& exports = applet.exports();
    uint32_t length = 0;
    // With a null buffer the export only reports, in length, the size it needs.
    ASSERT_EQ(
        applet.call(exports.Fg_getParameterInfoXML, -1, 0, static_cast<char*>(nullptr), &length),
        0);
    EXPECT_GT(length, 1u);
    std::vector<char> buffer(length);
    uint32_t tooSmall = length - 1;
    // A buffer one byte short is refused with kNoMemory, and the length is left at the caller's
    // value instead of being raised to the needed size.
    EXPECT_EQ(applet.call(exports.Fg_getParameterInfoXML, -1, 0, buffer.data(), &tooSmall),
              px5::error::kNoMemory);
    EXPECT_EQ(tooSmall, length - 1);
    EXPECT_EQ(applet.lastError(), px5::error::kNoMemory);
    uint32_t none = 0;
    // A 2 in the second argument is answered with kInvalidPort, even with a null buffer.
    EXPECT_EQ(
        applet.call(exports.Fg_getParameterInfoXML, -1, 2, static_cast<char*>(nullptr), &none),
        px5::error::kInvalidPort);
    EXPECT_EQ(applet.lastError(), px5::error::kInvalidPort);
}

}  // namespace
