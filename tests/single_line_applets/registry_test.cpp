// Start-up, design-parameter slots, names, ids, index order, descriptions,
// events and the DRA_/DGWA_ names of the four applets, as a client of the
// plug-in sees them on the simulated board, against the data files.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "AppletDataChecks.h"
#include "DualLineAppletTables.h"
#include "SingleLineAppletTest.h"

namespace single_line_test {
namespace {

using px5::testing::parameterDescription;

class Registry : public SingleLineAppletTest {
protected:
    // Number of standard parameters in the table set; DRA_ and DGWA_ names are appended starting
    // at this index.
    int32_t standardCount() const {
        return static_cast<int32_t>(tables().standardParameters.size());
    }
};

TEST_P(Registry, StartsWithEveryDesignParameterInItsSlotAndEveryEventResolved) {
    start();
    // Any start-up log line saying a name cannot be retrieved means a design parameter or event
    // did not resolve.
    const auto missing = linesWith("cannot retrieve");
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty vector.
    EXPECT_TRUE(missing.empty()) << missing.front();
    // Filtering by this applet drops the applet column, leaving the "slot, name" rows the helper
    // expects.
    px5::testing::expectDesignSlots(tables(), dataRows("design_parameters.txt", applet()));
}

TEST_P(Registry, NamesIdsAndIndexOrder) {
    auto& a = start();
    // What another member has, or a base camera has, is not found here.
    std::set<std::string> others{"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE", "FG_SENSORHEIGHT",
                                 "fg_lineperiode", ""};
    // Unfiltered rows keep the applet column first, so row[2] is the name; the helper then erases
    // this applet's own names, leaving the other members' names, the listed foreign names and the
    // empty name, each of which must answer -2070.
    for (const auto& row : dataRows("standard_parameters.txt"))
        others.insert(row[2]);
    px5::testing::expectStandardNames(a, dataRows("standard_parameters.txt", applet()), others);
}

// The texts given for this family, then every other text as the dual
// line-scan applets give it for the same name.
TEST_P(Registry, DescriptionsOfTheOnePort) {
    auto& a = start();
    // Texts this family states itself; the entries mapped to an empty string are parameters whose
    // text is empty.
    const std::map<std::string, std::string> given = {
        {"FG_TIMEOUT",
         "Internal framegrabber image timeout. This is independend of the runtime timeout "
         "value."},
        {"FG_HAP_FILE",
         "The name of the Hardware-Applet (HAP) file on which this Kestrum is based."},
        {"FG_CAMSTATUS_EXTENDED",
         "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = "
         "CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = "
         "BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_X",
         "Returns the currently measured pixel clock for Camera Link chip X."},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_Y",
         "Returns the currently measured pixel clock for Camera Link chip Y."},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_Z",
         "Returns the currently measured pixel clock for Camera Link chip Z."},
        {"FG_CUSTOM_BIT_SHIFT_RIGHT",
         "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},
        {"FG_CAMERASIMULATOR_WIDTH",
         "Image width of camera simulator. Width is automatically rounded up to internal "
         "processing granularity. Reading the parameter will return the rounded value."},
        {"FG_LUT_VALUE_RED", "Field with red LUT Values."},
        {"FG_LUT_VALUE_GREEN", "Field with green LUT Values."},
        {"FG_LUT_VALUE_BLUE", "Field with blue LUT Values."},
        {"FG_LUT_VALUE", "Field with LUT Values."},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT",
         "Read or write the current compensation count. Value 0 refers to no compensation. You "
         "can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter "
         "enabling a backward movement of up to 1048576 steps."},
        {"FG_IMGTRIGGER_IS_BUSY",
         "Using this readonly value it is possible to check if the image trigger is busy. This "
         "means that a image is currently acquired. During this time an additional image trigger "
         "will be ignored."},
        {"FG_DIGIO_INPUT",
         "Read the current state of all digital inputs. You can read the current state of these "
         "inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 "
         "represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are "
         "represented by bits 8 to 11."},
        {"FG_CCSEL1",
         "CC 2 signal mapping. Note that this is a legacy parameter. If the value is set to "
         "FG_OTHER, the value cannot be represented by this parameter."},
        {"FG_TRANSFER_LEN", ""},
        {"FG_NR_OF_PROCESSES", ""},
        {"FG_NR_OF_DMAS", ""},
        {"FG_NR_OF_CAMS", ""},
        {"FG_DMA_PORT", ""},
        {"FG_CAM_PORT", ""},
        {"FG_APC_STOP_TIMEOUT", ""},
    };
    int empty = 0;
    // After filtering, the row is "index, name, id", so row[1] is the name.
    for (const auto& row : dataRows("standard_parameters.txt", applet())) {
        const std::string& name = row[1];
        // Starts at -1 so the check fails unless the call writes 0.
        int32_t rc = -1;
        const std::string text = parameterDescription(a, name, 0, &rc);
        EXPECT_EQ(rc, 0) << name;
        // Counts empty texts across every row, whichever branch then checks them.
        empty += text.empty() ? 1 : 0;
        if (const auto it = given.find(name); it != given.end()) {
            EXPECT_EQ(text, it->second) << name;
        } else if (name.rfind("FG_DEBUG", 0) == 0) {
            EXPECT_EQ(text, "Debug-Interface, Internal Use ONLY.") << name;
        } else {
            // Falls back to Morvek, then Quenlo; a name neither knows ends the test, because
            // ASSERT_NE returns from the test body.
            const auto* dual = px5::dual_line::kMorvek.standardParameter(name);
            if (dual == nullptr) dual = px5::dual_line::kQuenlo.standardParameter(name);
            ASSERT_NE(dual, nullptr) << name << " has no text of its own";
            EXPECT_EQ(text, dual->description) << name;
        }
    }
    // Seven equals the seven empty entries of given, so no text from the debug branch or the dual
    // tables may be empty.
    EXPECT_EQ(empty, 7);
    // One port: DMA 1 has none.
    int32_t rc = 0;
    // Index 1 is past the one DMA, so rc is set to -2070.
    parameterDescription(a, "FG_WIDTH", 1, &rc);
    EXPECT_EQ(rc, -2070);
}

TEST_P(Registry, EveryEventOfTheTableMapsToItsOwnDesignEvent) {
    auto& a = start();
    const std::vector<uint64_t> masks =
        px5::testing::expectEvents(a, tables(), dataRows("events.txt"));
    // 31 distinct masks means no two events share a bit.
    EXPECT_EQ(std::set<uint64_t>(masks.begin(), masks.end()).size(), 31U);
    // The design's first event is the camera path's overflow.
    EXPECT_EQ(a.eventMask("FG_OVERFLOW_CAM0"), 1U);
    // Names of a second camera get mask 0 in this one-camera family.
    for (const char* secondCamera : {"FG_OVERFLOW_CAM1", "FG_START_OF_FRAME_CAM_PORT_1"})
        EXPECT_EQ(a.eventMask(secondCamera), 0U) << secondCamera;
}

TEST_P(Registry, RegisterNamesFollowTheStandardNames) {
    // The switch is set before start() so that start-up sees it.
    setEnv("ORVA_ENABLE_DRA", "On");
    auto& a = start();
    const int32_t n = standardCount();
    const std::vector<std::string> registers{"DRA_BoardId", "DRA_LedControl", "DRA_ScratchPad16",
                                             "DRA_TimestampLow40", "DRA_Scratch64"};
    // Five register names follow the standard ones, in the listed order.
    ASSERT_EQ(a.parameterCount(), n + static_cast<int32_t>(registers.size()));
    for (std::size_t i = 0; i < registers.size(); ++i)
        EXPECT_EQ(a.parameterName(n + static_cast<int32_t>(i)), registers[i]);
    // By name, the first register resolves to its own id.
    EXPECT_EQ(a.idOf("DRA_BoardId"), 1000016);
}

// Three design parameters that inspect.conf exposes (any letter case of the
// switch words) follow the standard names in byte order; a value outside the
// words and a name the design lacks expose nothing.
TEST_P(Registry, ExposedDesignParametersFollowInByteOrder) {
    // Works on a fresh copy so inspect.conf is written beside that copy only.
    const std::string path = freshCopy(applet());
    // Of the five lines, the XOffset value "enabled" is not a switch word and NoSuchParameter is
    // not in the design, so three names are exposed.
    std::ofstream(std::filesystem::path(path).parent_path() / "inspect.conf")
        << "[" << applet() << "]\n"
        << "Device1_Process1_Trigger_Analyzer_Clear_Value=True\n"
        << "Device1_Process0_Camera_DvalMode=ON\n"
        << "Device1_Process0_Buffer_0_DRAM_A_0_XLength=Yes\n"
        << "Device1_Process0_Buffer_0_DRAM_A_0_XOffset=enabled\n"
        << "Device1_Process0_Camera_NoSuchParameter=1\n";
    auto& a = startAppletFile(path);
    ASSERT_TRUE(a.started());
    const int32_t n = standardCount();
    ASSERT_EQ(a.parameterCount(), n + 3);
    // Sorted by bytes: Buffer comes before Camera in Process0, and Process0 before Process1.
    const std::vector<std::string> exposed{"DGWA_Device1_Process0_Buffer_0_DRAM_A_0_XLength",
                                           "DGWA_Device1_Process0_Camera_DvalMode",
                                           "DGWA_Device1_Process1_Trigger_Analyzer_Clear_Value"};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a.parameterName(n + i), exposed[static_cast<std::size_t>(i)]);
        // Exposed names have no SDK id, whether asked by index or by name.
        EXPECT_EQ(a.parameterId(n + i), -2070);
        EXPECT_EQ(a.idOf(exposed[static_cast<std::size_t>(i)]), -2070);
    }
}

// Instantiates every Registry test for each of the four single line-scan table sets.
SINGLE_LINE_APPLETS(Registry);

}  // namespace
}  // namespace single_line_test
