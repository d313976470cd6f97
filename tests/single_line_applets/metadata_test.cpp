// The design-metadata step of each applet, on an instance started in the
// test's process: the design's debug module and output-format inputs in the
// port's cached values, every design-parameter id resolved, the simulator's
// pixel-frequency maximum; and a debug type that is not exactly "Inject"
// ending the step before the output formats are read.
#include <cstring>
#include <map>
#include <utility>

#include "SingleLineAppletTest.h"
#include "StartedEngine.h"
#include "StartedSingleLineApplet.h"
#include "port/PortContext.h"

namespace single_line_test {
namespace {

class Metadata : public SingleLineAppletTest {
protected:
    px5::testing::StartedEngine started() {
        return {tables(), px5::testing::embeddedImage(tables(), px5::testing::kSingleLineImages), 1,
                1};
    }
    double pixelFrequencyMax(px5::applet::AppletEngine& engine) {
        const ParameterInfoNode* node = engine.findNode(0, 30106);
        return node != nullptr ? node->u.real.max : 0.0;
    }
};

TEST_P(Metadata, TheDesignDescribesItsDebugModuleAndOutputFormats) {
    // (format code, bits per component) of each input, as the designs name them.
    const std::map<const px5::applet::AppletTables*, std::vector<std::pair<int32_t, uint32_t>>>
        inputs = {{&kOstrel, {{2, 8}, {5, 10}, {7, 12}, {6, 16}}},
                  {&kPelmar, {{2, 8}, {5, 10}, {6, 16}}},
                  {&kRilkan, {{3, 8}, {21, 10}, {22, 12}, {1, 16}}},
                  {&kHalvin, {{3, 8}, {21, 10}, {1, 16}}}};
    auto w = started();
    for (std::size_t slot = 0; slot < w->designParameterIds().size(); ++slot)
        EXPECT_GE(w->designParameterIds()[slot], 1) << tables().designParameters[slot].name;

    const px5::applet::PortValues& values = w->portContext(0).values();
    ASSERT_EQ(values.debug.moduleCount, 1);
    EXPECT_STREQ(values.debug.modules[0].name.data(), "CameraSimulator");
    EXPECT_STREQ(values.debug.modules[0].path.data(), "CameraSimulator");
    EXPECT_EQ(values.debug.modules[0].kind, px5::applet::kInjectingModule);
    const px5::applet::OutputFormatStage& stage = values.colour.outputFormat;
    EXPECT_EQ(stage.maxBits, 16);
    const auto& expected = inputs.at(&tables());
    ASSERT_EQ(stage.inputCount, expected.size());
    for (std::size_t j = 0; j < expected.size(); ++j) {
        EXPECT_EQ(stage.inputs[j].formatCode, expected[j].first) << j;
        EXPECT_EQ(stage.inputs[j].bitsPerComponent, expected[j].second) << j;
        EXPECT_FALSE(stage.inputs[j].hasTrashSwitch) << j;
        EXPECT_EQ(stage.inputs[j].trashSwitchId, 0) << j;
    }
    EXPECT_EQ(pixelFrequencyMax(*w), tables().metadata.pixelFrequencyMax);
}

TEST_P(Metadata, ADebugTypeInAnotherLetterCaseEndsTheStep) {
    patchHap().setInitial("Device1_Process0_Debug_Type0", "inject");
    auto w = started();
    const px5::applet::PortValues& values = w->portContext(0).values();
    EXPECT_STREQ(values.debug.modules[0].name.data(), "CameraSimulator");
    EXPECT_EQ(values.colour.outputFormat.inputCount, 0U);
    // The catalogue's own maximum stays.
    EXPECT_EQ(pixelFrequencyMax(*w), 4000.0);
}

SINGLE_LINE_APPLETS(Metadata);

}  // namespace
}  // namespace single_line_test
