// The start-up of the six applets on the simulated board: the design
// description each image gives, read into the port's values, the simulator's
// pixel-frequency bound, and the trigger block's start, which the
// design-metadata step makes whatever the start-up flags say.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SingleAreaAppletTest.h"
#include "StartedEngine.h"
#include "StartedSingleAreaApplet.h"

namespace single_area_test {
namespace {

// The output formats each image describes (format codes in input order).
const std::vector<int32_t>& outputFormats(const px5::applet::AppletTables& tables) {
    static const std::map<const px5::applet::AppletTables*, std::vector<int32_t>> formats = {
        {&kKrestal, {2, 5, 6}},     {&kGanvey, {2, 5, 7, 6}}, {&kVosket, {2, 5, 7, 6}},
        {&kJermot, {3, 21, 22, 1}}, {&kNuvart, {2, 5, 6}},    {&kWendor, {3, 21, 1}}};
    return formats.at(&tables);
}

class Startup : public SingleAreaAppletTest {};

TEST_P(Startup, TheTriggerBlockStartsWhateverTheFlagsSay) {
    const std::vector<std::string> start{
        "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode=1",
        "Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode=1",
        "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode=0"};
    // First of all the design writes; with bit 0 of the flags the only ones.
    for (uint32_t flags : {0U, 1U}) {
        SCOPED_TRACE(flags);
        auto& a = startApplet(applet(), 1 + flags, flags);
        ASSERT_TRUE(a.started());
        std::vector<std::string> writes = designWriteTexts(1 + flags);
        if (flags == 0) {
            EXPECT_GT(writes.size(), start.size());
            writes.resize(std::min(writes.size(), start.size()));
        }
        EXPECT_EQ(writes, start);
    }
}

TEST_P(Startup, TheDesignDescriptionReachesThePort) {
    px5::testing::StartedEngine engine(
        tables(), px5::testing::embeddedImage(tables(), px5::testing::kSingleAreaImages), 1, 1);
    const px5::applet::PortValues& values = engine->portContext(0).values();
    ASSERT_EQ(values.debug.moduleCount, 1);
    EXPECT_STREQ(values.debug.modules[0].name.data(), "CameraSimulator");
    EXPECT_STREQ(values.debug.modules[0].path.data(), "CameraSimulator");
    EXPECT_EQ(values.debug.modules[0].kind, px5::applet::kInjectingModule);
    const px5::applet::OutputFormatStage& stage = values.colour.outputFormat;
    EXPECT_EQ(stage.maxBits, 16);
    const std::vector<int32_t>& formats = outputFormats(tables());
    ASSERT_EQ(stage.inputCount, formats.size());
    for (std::size_t j = 0; j < formats.size(); ++j) {
        EXPECT_EQ(stage.inputs[j].formatCode, formats[j]) << j;
        EXPECT_FALSE(stage.inputs[j].hasTrashSwitch) << j;
        EXPECT_EQ(stage.inputs[j].trashSwitchId, 0) << j;
    }
    // The values the step leaves as constructed: the Bayer order, the
    // simulator's programmed figures.
    EXPECT_EQ(values.colour.appliedBayerOrder, 2);
    EXPECT_EQ(values.simulator.effectiveWidth, 1024U);
    EXPECT_EQ(values.simulator.effectiveLineGap, 0U);
    EXPECT_EQ(values.simulator.effectiveFrameGap, 0U);
    EXPECT_EQ(values.simulator.effectiveFrameRate, 10.0);
}

SINGLE_AREA_APPLETS(Startup);

}  // namespace
}  // namespace single_area_test
