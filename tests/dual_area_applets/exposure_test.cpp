// Raw registers (DRA_) and exposed design parameters (DGWA_) end to end: the
// switches, the names and indices, the ids, typed set and get on the board.
#include <filesystem>
#include <fstream>

#include "DualAreaAppletTest.h"
#include "MirroredCategories.h"

namespace dual_area_test {
namespace {

using namespace px5::dual_area;

// The registers of every design of the family: name, id, width.
struct Reg {
    // Register name without the DRA_ prefix; the exposed parameter is named DRA_ followed by this
    // text.
    const char* name;
    // Register address: the exposed parameter id is 1000000 plus this, and the simulator's
    // register file is peeked at this address.
    uint32_t id;
};
// Five registers. With the register switch on, the parameter count grows by exactly this size:
// Tavrin's 159 standard parameters become 164 in DirectRegisterAccessValues.
const std::vector<Reg> kRegisters = {{"BoardId", 16},
                                     {"LedControl", 258},
                                     {"ScratchPad16", 4100},
                                     {"TimestampLow40", 70000},
                                     {"Scratch64", 999999}};

// Full design names of the image width of the two processes. A settings file turns each one on by
// this exact name, and the exposed parameter is named DGWA_ followed by it.
const char* kWidth0 = "Device1_Process0_CameraSimulator_Size_ImageWidth";
const char* kWidth1 = "Device1_Process1_CameraSimulator_Size_ImageWidth";

// Shared helpers for the exposure tests, which run once for each of the three applets' table sets.
class Exposure : public DualAreaAppletTest {
protected:
    // Exposed registers and design parameters are appended after the standard parameters, so this
    // count is also the index of the first DRA_ or DGWA_ entry.
    int32_t standardCount() const {
        return static_cast<int32_t>(tables().standardParameters.size());
    }

    // A copy of the applet named `stem` with `conf` as its inspect.conf.
    std::string copyWithSettings(const std::string& stem, const std::string& conf) {
        // The settings file is read from the folder of the library file, so it is written beside
        // the fresh copy. The ofstream is a temporary, so the file is flushed and closed before
        // the copy is started.
        const std::string path = freshCopy(applet(), stem);
        std::ofstream(std::filesystem::path(path).parent_path() / "inspect.conf") << conf;
        return path;
    }

    // The image of the instance started last from `path`.
    px5sim::hap::Image image(const std::string& path) {
        int32_t hap = 0;
        // Query 0x1040 writes the HAP handle of the instance last started from this library, and
        // the simulator resolves that handle to its image.
        library(path)->info(0x1040, 0, 0, &hap);
        auto found = sim().image(static_cast<uint32_t>(hap));
        EXPECT_TRUE(found.has_value());
        // A missing image fails the expectation but still returns an empty image, so the caller
        // goes on and fails its own checks instead of throwing.
        return found.value_or(px5sim::hap::Image{});
    }

    // Returns 0 when the image has no parameter of that name. The exposed DGWA_ id is 2000000 plus
    // this value, which is why the caller asserts that the sum is above 2000000.
    int32_t designId(const std::string& path, const char* name) {
        const px5sim::hap::Image design = image(path);
        const px5sim::hap::Param* param = design.findParam(name);
        return param != nullptr ? param->id : 0;
    }

    // Names from index `first` up to the parameter count, in index order. Callers pass
    // standardCount() so that only the exposed entries are returned.
    std::vector<std::string> namesFrom(px5sim::host::AppletInstance& a, int32_t first) {
        std::vector<std::string> names;
        for (int32_t i = first; i < a.parameterCount(); ++i)
            names.push_back(a.parameterName(i));
        return names;
    }
};

// With neither switch set and no settings file, only standard parameters are listed, port 0's tree
// starts with Miscellaneous, and a register name does not resolve.
TEST_P(Exposure, NothingExposedByDefault) {
    auto& a = start();
    EXPECT_EQ(a.parameterCount(), standardCount());
    EXPECT_STREQ(a.parameterInfo(0)->label, "Miscellaneous");
    EXPECT_EQ(a.idOf("DRA_BoardId"), -2070);
}

TEST_P(Exposure, RegistersWithDirectRegisterAccess) {
    // This is one of the accepted spellings of the switch; ExposureSwitches checks which values
    // count as on.
    setEnv("ORVA_ENABLE_DRA", "On");
    // An id beyond the register range gets no name.
    patchHap().add("register 1000000 RegTop 32 rw 0");
    auto& a = start();
    const int32_t base = standardCount();
    // Only the five family registers are appended; the patched RegTop adds no entry.
    ASSERT_EQ(a.parameterCount(), base + static_cast<int32_t>(kRegisters.size()));
    std::vector<std::string> names = namesFrom(a, base);
    // Both lists are sorted, so the order in which the registers are appended is not checked here.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (const Reg& reg : kRegisters) {
        expected.push_back(std::string("DRA_") + reg.name);
        // Register ids are offset by 1000000, so ScratchPad16 at 4100 becomes 1004100.
        EXPECT_EQ(a.idOf(expected.back()), 1000000 + static_cast<int32_t>(reg.id)) << reg.name;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // RegTop's id would be 2000000, past the register range, so it has no name to look up.
    EXPECT_EQ(a.idOf("DRA_RegTop"), -2070);
    // Here the top node of port 1's tree is the register category.
    EXPECT_STREQ(a.parameterInfo(1)->label, "Direct Register Access");

    // Typed set and get reach the register file.
    EXPECT_EQ(a.setInt(a.idOf("DRA_ScratchPad16"), 0xBEEF, 0, PX5_TYPE_INT), 0);
    EXPECT_EQ(sim().registers(1).peek(4100), 0xBEEFu);
    EXPECT_EQ(a.getInt(a.idOf("DRA_ScratchPad16"), 1, PX5_TYPE_INT), 0xBEEF);
    // The high 32 bits of this value are non-zero, so the check fails if only a 32-bit word
    // reaches the register.
    const uint64_t wide = 0x0123456789ABCDEFull;
    EXPECT_EQ(a.setInt(a.idOf("DRA_Scratch64"), static_cast<int64_t>(wide), 0, PX5_TYPE_INT64), 0);
    EXPECT_EQ(sim().registers(1).peek(999999), wide);
    EXPECT_EQ(static_cast<uint64_t>(a.getInt(a.idOf("DRA_Scratch64"), 0, PX5_TYPE_INT64)), wide);
}

// Trace of the file: YES and on are accepted spellings. Camera_Nothing is a name the design lacks.
// The values y and 0 are rejected, and the [Other] section belongs to a different applet.
TEST_P(Exposure, DesignParametersChosenInTheSettingsFile) {
    const std::string path =
        copyWithSettings(applet(), "[" + applet() + "]\n" + kWidth1 + "=YES\n" + kWidth0 +
                                       "=on\n"
                                       "Device1_Process0_Camera_Nothing=1\n"
                                       "Device1_Process0_Debug_Entries=y\n"
                                       "Device1_Process1_Debug_Entries=0\n"
                                       "[Other]\n"
                                       "Device1_Process0_Debug_Name0=1\n");
    auto& a = startAppletFile(path);
    ASSERT_TRUE(a.started());
    const int32_t base = standardCount();
    // Process0 comes before Process1 even though the file lists Process1 first, so the exposed
    // order does not follow the file. The unknown name, the rejected values and the other section
    // add nothing.
    EXPECT_EQ(namesFrom(a, base), (std::vector<std::string>{std::string("DGWA_") + kWidth0,
                                                            std::string("DGWA_") + kWidth1}));
    // Listed by index only: the name lookup does not find them.
    EXPECT_EQ(a.idOf(std::string("DGWA_") + kWidth0), -2070);

    // Design parameter ids are offset by 2000000 from the id in the HAP image. The assertion
    // catches designId having found nothing and returned 0.
    const int32_t id = 2000000 + designId(path, kWidth0);
    ASSERT_GT(id, 2000000);
    // A set through the exposed id reaches the simulated design's value, and a get reads the same
    // value back.
    EXPECT_EQ(a.setInt(id, 2048, 0, PX5_TYPE_UINT), 0);
    EXPECT_EQ(sim().design(1).integer(kWidth0), 2048);
    EXPECT_EQ(a.getInt(id, 0, PX5_TYPE_UINT), 2048);

    // Described under "Direct GW Access" on both ports.
    for (int32_t port : {0, 1}) {
        // Each port's top node is the design category, not Miscellaneous.
        const ParameterInfoNode* top = a.parameterInfo(port);
        ASSERT_NE(top, nullptr);
        EXPECT_STREQ(top->label, "Direct GW Access");
    }
}

// With both kinds on, the count is the standard parameters plus 5 registers plus 1 design
// parameter.
TEST_P(Exposure, RegistersComeBeforeDesignParameters) {
    setEnv("ORVA_ENABLE_DRA", "1");
    const std::string path =
        copyWithSettings(applet(), "[" + applet() + "]\n" + std::string(kWidth0) + "=true\n");
    auto& a = startAppletFile(path);
    ASSERT_TRUE(a.started());
    const int32_t base = standardCount() + static_cast<int32_t>(kRegisters.size());
    ASSERT_EQ(a.parameterCount(), base + 1);
    // rfind at position 0 is a prefix test: the entry just before the design parameter is a
    // register.
    EXPECT_EQ(a.parameterName(base - 1).rfind("DRA_", 0), 0u);
    EXPECT_EQ(a.parameterName(base), std::string("DGWA_") + kWidth0);
}

// The environment switch exposes design parameters even though the settings file says no for
// kWidth0.
TEST_P(Exposure, EveryValueParameterWithTheEnvironmentSwitch) {
    setEnv("ORVA_ENABLE_DGWA", "YES");
    // A value other than the four words is replaced by the switch's mark.
    const std::string path =
        copyWithSettings(applet(), "[" + applet() + "]\n" + std::string(kWidth0) + "=no\n");
    auto& a = startAppletFile(path);
    ASSERT_TRUE(a.started());
    std::vector<std::string> expected;
    // Array parameters are left out. The expected list is sorted, but the exposed names are taken
    // in index order, so the exposed entries must already be in name order.
    for (const px5sim::hap::Param& param : image(path).params) {
        if (!param.isArray()) expected.push_back("DGWA_" + param.name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesFrom(a, standardCount()), expected);
    EXPECT_NE(std::find(expected.begin(), expected.end(), std::string("DGWA_") + kWidth0),
              expected.end());
}

// The categories of the exposed design parameters carry the design
// categories' SDK names on both ports.
TEST_P(Exposure, MirroredDesignCategoriesCarryTheirNames) {
    // Any of the accepted spellings turns design exposure on for the whole design; no settings
    // file is used.
    setEnv("ORVA_ENABLE_DGWA", "1");
    auto& a = start();
    for (const int32_t port : {0, 1}) {
        // A positive answer is required for each port, so a port whose tree yields none fails the
        // test.
        EXPECT_GT(px5::testing::checkMirroredCategoryNamesOfPort(a.parameterInfo(port)), 0)
            << "port " << port;
    }
}

// Instantiates the exposure tests once for each applet in the family's table list.
DUAL_AREA_APPLETS(Exposure);

// ---- Switch values and file names (Tavrin stands for the family)

class ExposureSwitches : public px5sim::testing::SimTest {};

// TRUE, On, yes and 1 turn registers on, so the case of the letters varies among accepted values.
// A trailing space, 2, an empty value and y do not.
TEST_F(ExposureSwitches, DirectRegisterAccessValues) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"TRUE", true},  {"On", true}, {"yes", true}, {"1", true},
        {"yes ", false}, {"2", false}, {"", false},   {"y", false}};
    for (const auto& [value, on] : cases) {
        setEnv("ORVA_ENABLE_DRA", value);
        auto& a = startApplet("Tavrin");
        ASSERT_TRUE(a.started());
        EXPECT_EQ(a.parameterCount(), on ? 164 : 159) << "'" << value << "'";
        // The instance is freed before the next case starts its own instance with the new value.
        a.free();
    }
}

// The same words decide a settings-file value: yEs, True, ON and 1 expose kWidth0, giving 160
// parameters. The values y, enabled, 0 and no leave the count at 159.
TEST_F(ExposureSwitches, DesignExposureSwitchValues) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"yEs", true}, {"True", true},     {"ON", true}, {"1", true},
        {"y", false},  {"enabled", false}, {"0", false}, {"no", false}};
    for (const auto& [value, on] : cases) {
        // A fresh copy each round gives every case its own folder and its own settings file.
        const std::string path = freshCopy("Tavrin", "Tavrin");
        std::ofstream(std::filesystem::path(path).parent_path() / "inspect.conf")
            << "[Tavrin]\n"
            << kWidth0 << "=" << value << "\n";
        auto& a = startAppletFile(path);
        ASSERT_TRUE(a.started());
        EXPECT_EQ(a.parameterCount(), on ? 160 : 159) << "'" << value << "'";
        a.free();
    }
}

TEST_F(ExposureSwitches, LookupAnswersBelowOneExposeNothing) {
    // 0: the SDK library does not know the name; -3: any other answer below 1;
    // -12: the SDK library has no lookup at all.
    sim().answerLookup(kWidth0, -3);
    sim().answerLookup("Device1_Process0_Debug_Name0", 0);
    const std::string path = freshCopy("Tavrin", "Tavrin");
    std::ofstream(std::filesystem::path(path).parent_path() / "inspect.conf")
        << "[Tavrin]\n"
        << kWidth0 << "=1\nDevice1_Process0_Debug_Name0=1\n"
        << kWidth1 << "=1\n";
    auto& a = startAppletFile(path);
    ASSERT_TRUE(a.started());
    EXPECT_EQ(a.parameterCount(), 160);
    EXPECT_EQ(a.parameterName(159), std::string("DGWA_") + kWidth1);
    a.free();

    // With the SDK lookup hidden, none of the names resolves, so only the 159 standard parameters
    // are left.
    sim().hideSdkFunction("Fg_getParameterIdByName");
    auto& b = startAppletFile(path);
    ASSERT_TRUE(b.started());
    EXPECT_EQ(b.parameterCount(), 159);
}

TEST_F(ExposureSwitches, ALongLibraryPathIsReadWhole) {
    // Beyond the 260 characters of a classic path buffer: the folder and the
    // name are still found, so the settings beside the library apply.
    const std::filesystem::path folder =
        std::filesystem::path(scratchPath(std::string(200, 'd'))) / std::string(120, 'e');
    std::filesystem::create_directories(folder);
    const std::filesystem::path plugin = folder / "Tavrin.so";
    std::filesystem::copy_file(installation().applet("Tavrin"), plugin);
    std::ofstream(folder / "inspect.conf") << "[Tavrin]\n" << kWidth0 << "=1\n";
    ASSERT_GT(plugin.string().size(), 320u);
    auto& a = startAppletFile(plugin.string());
    ASSERT_TRUE(a.started());
    // A count of 160 shows the settings beside the long path were read and kWidth0 was exposed.
    EXPECT_EQ(a.parameterCount(), 160);
}

TEST_F(ExposureSwitches, ACopyUnderAnotherNameReadsItsOwnSection) {
    // The section is chosen by the copied file's name, Tavrin.old. So kWidth0 from [Tavrin.old] is
    // exposed, and kWidth1 from [Tavrin] is not.
    const std::string path = freshCopy("Tavrin", "Tavrin.old");
    std::ofstream(std::filesystem::path(path).parent_path() / "inspect.conf") << "[Tavrin]\n"
                                                                              << kWidth1 << "=1\n"
                                                                              << "[Tavrin.old]\n"
                                                                              << kWidth0 << "=1\n";
    auto& a = startAppletFile(path);
    ASSERT_TRUE(a.started());
    EXPECT_EQ(a.parameterCount(), 160);
    EXPECT_EQ(a.parameterName(159), std::string("DGWA_") + kWidth0);
    // The fixed name stays: Info, the XML model, the logger.
    const char* name = nullptr;
    // Query 0x1050 gives the applet's name, which stays Tavrin for the renamed copy.
    library(path)->info(0x1050, 0, 0, nullptr, &name);
    EXPECT_STREQ(name, "Tavrin");
    EXPECT_NE(a.xml(0).find("ModelName=\"Tavrin\""), std::string::npos);
    uint32_t value = 0;
    a.get(999999, &value, 0, PX5_TYPE_INT);  // an unknown id: one warning line
    bool logged = false;
    // The warning is looked for under the logger named after the fixed applet name, not the file's
    // name.
    for (const auto& line : sim().log().lines(4))
        logged |= line.name == "orva.wrapper.Tavrin";
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace dual_area_test
