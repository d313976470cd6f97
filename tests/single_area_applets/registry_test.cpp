// Start-up, design-parameter slots, names, ids, index order, descriptions,
// events and the DRA_/DGWA_ names of the six applets, as a client of the
// plug-in sees them on the simulated board, against the data files.
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "AppletDataChecks.h"
#include "SingleAreaAppletTest.h"

namespace single_area_test {
namespace {

using px5::testing::parameterDescription;

class Registry : public SingleAreaAppletTest {};

TEST_P(Registry, StartsWithEveryDesignParameterInItsSlotAndEveryEventResolved) {
    start();
    // Any log line with "cannot retrieve" fails the test; the streamed front() is evaluated only
    // when the expectation fails, that is only when the list is non-empty.
    const auto missing = linesWith("cannot retrieve");
    EXPECT_TRUE(missing.empty()) << missing.front();
    // The rows are filtered to this applet, without its name field.
    px5::testing::expectDesignSlots(tables(), dataRows("design_parameters.txt", applet()));
}

TEST_P(Registry, NamesIdsAndIndexOrder) {
    auto& a = start();
    // What another member has, or another family, is not found here.
    std::set<std::string> others{"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE", "FG_LINEPERIODE",
                                 "FG_PARAM_DESCR", "fg_timeout"};
    // Unfiltered rows still start with the applet's name, so row[2] is the parameter name that
    // filtered rows hold at row[1], as the description test reads it; every member's names go into
    // others, and the helper gets only this applet's rows.
    for (const auto& row : dataRows("standard_parameters.txt"))
        others.insert(row[2]);
    px5::testing::expectStandardNames(a, dataRows("standard_parameters.txt", applet()), others);
}

// The texts the registries give as they stand; every other standard name has
// a text of its own, the SDK library's parameters none.
TEST_P(Registry, DescriptionsOfTheOnePort) {
    auto& a = start();
    // Only these two members word their white-balance texts as Rgb instead of Bayer.
    const bool rgb = is(kVosket) || is(kNuvart);
    std::map<std::string, std::string> given = {
        {"FG_TIMEOUT",
         "Internal framegrabber image timeout. This is independend of the runtime timeout "
         "value."},
        {"FG_CAMSTATUS_EXTENDED",
         "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = "
         "CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = "
         "BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
        {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED",
         "Returns the current PCIe link speed in Gibibyte (2^30 byte)."},
        {"FG_TAPGEOMETRY", "Select the tap geometry according to the GenICam SFNC."},
        {"FG_SENSORWIDTH",
         "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage "
         "pont = Top-Left"},
        {"FG_SENSORHEIGHT",
         "Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage "
         "pont = Top-Left"},
        {"FG_VANTAGEPOINT", "Vantage point. Use for mirroring."},
        {"FG_CUSTOM_BIT_SHIFT_RIGHT",
         "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},
        {"FG_CAMERASIMULATOR_WIDTH",
         "Image width of camera simulator. Width is automatically rounded up to internal "
         "processing granularity. Reading the parameter will return the rounded value."},
        {"FG_BAYERINIT",
         "Select the Bayer pattern starting at the top left corner for the not mirrored Image. "
         "The bayer pattern will stick to the mirroring."},
        {"FG_SCALINGFACTOR_RED",
         rgb ? "Red gain of the Rgb white balancing." : "Red gain of the Bayer white balancing."},
        {"FG_SCALINGFACTOR_GREEN", rgb ? "Green gain of the Rgb white balancing."
                                       : "Green gain of the Bayer white balancing."},
        {"FG_SCALINGFACTOR_BLUE",
         rgb ? "Blue gain of the Rgb white balancing." : "Blue gain of the Bayer white balancing."},
        {"FG_LUT_VALUE", "Field with LUT Values."},
        {"FG_TRIGGER_MULTIPLY_PULSES",
         "Upscale i.e. duplicate each external or software generated trigger pulse with a period "
         "specified by FG_TRIGGER_FRAMESPERSEC."},
        {"FG_TRIGGERQUEUE_MODE",
         "Enable or disable the trigger queue and output frequency limitation specified by "
         "FG_TRIGGER_FRAMESPERSEC."},
    };
    // Texts that groups share.
    for (const char* name :
         {"FG_DEBUGSOURCE", "FG_DEBUGSOURCENAME", "FG_DEBUGINENABLE", "FG_DEBUGFILE",
          "FG_DEBUGINSERT", "FG_DEBUGWRITEPIXEL", "FG_DEBUGWRITEFLAG", "FG_DEBUGOUTENABLE",
          "FG_DEBUGOUTXPOS", "FG_DEBUGOUTYPOS", "FG_DEBUGOUTPIXEL", "FG_DEBUGREADY",
          "FG_DEBUGSAVECONFIG"})
        given[name] = "Debug-Interface, Internal Use ONLY.";
    // All eight GPO selectors, 0 to 7, share one text.
    for (int n = 0; n < 8; ++n)
        given["FG_TRIGGEROUT_SELECT_GPO_" + std::to_string(n)] =
            "Select the output source for this GPO.";
    // Four pulse form generators, each with its own CC selector and four texts of its own.
    for (int n = 0; n < 4; ++n) {
        const std::string g = "FG_TRIGGER_PULSEFORMGEN" + std::to_string(n);
        given["FG_TRIGGERCC_SELECT" + std::to_string(n)] = "Select the output source.";
        given[g + "_DOWNSCALE"] = "Downscale factor of the pulse form generator input.";
        given[g + "_DOWNSCALE_PHASE"] = "Select the pulse index for each downscale series.";
        given[g + "_DELAY"] = "Delay between the input and the output.";
        given[g + "_WIDTH"] = "Signal Output Width.";
    }
    // These must give an empty text; without an entry here the check for unlisted names would fail
    // them for being empty.
    for (const char* name : {"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",
                             "FG_NR_OF_CAMS", "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"})
        given[name] = "";

    // Counts only this applet's names found in given; at least 52 must match, so changes to the
    // data file cannot quietly skip most of the exact checks.
    int checked = 0;
    for (const auto& row : dataRows("standard_parameters.txt", applet())) {
        const std::string& name = row[1];
        int32_t rc = -1;
        const std::string text = parameterDescription(a, name, 0, &rc);
        EXPECT_EQ(rc, 0) << name;
        const auto known = given.find(name);
        if (known != given.end()) {
            EXPECT_EQ(text, known->second) << name;
            ++checked;
        } else {
            EXPECT_FALSE(text.empty()) << name;
        }
    }
    EXPECT_GE(checked, 52);
    // FG_PARAM_DESCR itself answers with a single dash.
    EXPECT_EQ(parameterDescription(a, "FG_PARAM_DESCR", 0), "-");
    // The one port: DMA index 1 reaches nothing.
    int32_t rc = 0;
    // Only the return code matters here; the text for a missing port is ignored.
    parameterDescription(a, "FG_WIDTH", 1, &rc);
    EXPECT_EQ(rc, -2070);
}

TEST_P(Registry, EveryEventTakesTheMaskOfItsDesignEvent) {
    auto& a = start();
    const auto rows = dataRows("events.txt");
    ASSERT_EQ(rows.size(), 32U);
    // The images list the design events in the table's order: event i has bit i.
    const std::vector<std::uint64_t> masks = px5::testing::expectEvents(a, tables(), rows);
    // With 32 rows the masks run from 1 to 1<<31; the third row's, for example, must be 1<<2 = 4.
    for (std::size_t i = 0; i < masks.size(); ++i)
        EXPECT_EQ(masks[i], std::uint64_t{1} << i) << rows[i][0];
    // No second camera.
    EXPECT_EQ(a.eventMask("FG_OVERFLOW_CAM1"), 0U);
    EXPECT_EQ(a.eventMask("FG_TRIGGER_OUTPUT_CAM1"), 0U);
    // Bit 32 lies past the 32 events, so no name is given for it.
    EXPECT_EQ(a.eventName(std::uint64_t{1} << 32), "");
}

// Registers follow the standard names, exposed design parameters the
// registers, in byte order; neither is found by name.
TEST_P(Registry, RegistersThenExposedDesignParametersFollowTheStandardNames) {
    // Both switches are set before start() so the started applet sees them.
    setEnv("ORVA_ENABLE_DRA", "1");
    setEnv("ORVA_ENABLE_DGWA", "1");
    auto& a = start();
    // Indices are int32_t, so the count is converted once; the last standard name sits at standard
    // - 1.
    const auto standard = static_cast<int32_t>(tables().standardParameters.size());
    EXPECT_EQ(a.parameterName(standard - 1), "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    const std::vector<std::string> registers{"DRA_BoardId", "DRA_LedControl", "DRA_ScratchPad16",
                                             "DRA_TimestampLow40", "DRA_Scratch64"};
    for (std::size_t i = 0; i < registers.size(); ++i) {
        EXPECT_EQ(a.parameterName(standard + static_cast<int32_t>(i)), registers[i]);
    }
    // Registers have ids, while each DGWA name gives -2070 both by name and by index.
    EXPECT_EQ(a.idOf("DRA_BoardId"), 1000016);
    const int32_t first = standard + static_cast<int32_t>(registers.size());
    ASSERT_GT(a.parameterCount(), first + 100);
    std::string previous;
    // Each DGWA name must sort strictly after the previous one, so they come in ascending byte
    // order with no duplicates; previous starts empty, which sorts before any name.
    for (int32_t index = first; index < a.parameterCount(); ++index) {
        const std::string name = a.parameterName(index);
        // rfind from position 0 only tests whether the name starts with the prefix.
        ASSERT_EQ(name.rfind("DGWA_Device1_Process", 0), 0U) << name;
        EXPECT_LT(previous, name);
        EXPECT_EQ(a.idOf(name), -2070) << name;
        EXPECT_EQ(a.parameterId(index), -2070) << name;
        previous = name;
    }
}

// The one-port string release: a text the applet handed out is freed once on
// DMA 0; DMA 1 reaches no port.
TEST_P(Registry, TextsHandedOutAreReleasedOnTheOnePort) {
    auto& a = start();
    // The description query takes the name in the cell and hands the text out in it.
    char cell[64] = "FG_WIDTH";
    ASSERT_EQ(a.get(24114, cell, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    char* text = nullptr;
    std::memcpy(&text, cell, sizeof text);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Image width of the acquisition ROI.");
    // Releasing on DMA 1 is refused since there is no second port; the first release on DMA 0
    // succeeds, and a second release of the same text is refused with -2070.
    EXPECT_EQ(a.freeString(24114, text, 1), -2070);
    EXPECT_EQ(a.freeString(24114, text, 0), 0);
    EXPECT_EQ(a.freeString(24114, text, 0), -2070);
}

SINGLE_AREA_APPLETS(Registry);

}  // namespace
}  // namespace single_area_test
