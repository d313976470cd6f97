// The design-metadata step of an applet instance on the simulated board: texts
// read from the design through the instance's SDK binding into the ports'
// cached-value blocks, generator writes in the design journal; and the
// generator operations the step runs, on a started instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartedWrapper.h"
#include "handlers/AreaTrigger.h"
#include "port/PortContext.h"

namespace dual_area_test {
namespace {

// The three writes with which start-up stops one port's trigger-camera generators, in this order:
// clear mode set, queue pulse cleared, clear mode released.
std::vector<std::string> generatorStops(int port) {
    const std::string cam = "Device1_Process2_Trigger_TriggerCam" + std::to_string(port) + "_";
    return {cam + "PulseFormGenerators_Clear_Mode=1", cam + "Generators_ClearQueuePulse_Mode=1",
            cam + "PulseFormGenerators_Clear_Mode=0"};
}

class DesignRuntime : public px5sim::testing::SimTest {
protected:
    // The design writes of the four generator controls of `cam`, in order.
    std::vector<std::string> generatorWrites(const std::string& cam) {
        // For "Cam1" the prefix is Device1_Process2_Trigger_TriggerCam1_; a journal text that
        // starts with it plus one of the four controls is kept in journal order with the prefix
        // cut off, e.g. PulseFormGenerators_Clear_Mode=1.
        const std::string prefix = "Device1_Process2_Trigger_Trigger" + cam + "_";
        std::vector<std::string> writes;
        for (const std::string& text : designWriteTexts()) {
            for (const char* control :
                 {"PulseFormGenerators_Clear_Mode=", "Generators_ClearQueuePulse_Mode=",
                  "Generators_EnableQueue_Select=", "PulseFormGenerators_Enable_Select="}) {
                if (text.rfind(prefix + control, 0) == 0)
                    writes.push_back(text.substr(prefix.size()));
            }
        }
        return writes;
    }
};

TEST_F(DesignRuntime, ReadsTheDesignAndStopsEachPortsGenerators) {
    // Only port 1's first debug module is patched, while port 0 keeps the design's own
    // CameraSimulator, an injecting module, so the loop checks both a default and a patched text.
    patchHap()
        .setInitial("Device1_Process1_Debug_Name0", "Other Input")
        .setInitial("Device1_Process1_Debug_Type0", "InjectMonitor");
    StartedWrapper w(kTavrin);
    for (int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        const px5::applet::PortValues& values = w->portContext(port).values();
        ASSERT_EQ(values.debug.moduleCount, 1);
        EXPECT_STREQ(values.debug.modules[0].name.data(),
                     port == 0 ? "CameraSimulator" : "Other Input");
        EXPECT_EQ(values.debug.modules[0].kind,
                  port == 0 ? px5::applet::kInjectingModule : px5::applet::kMonitoringModule);
        const px5::applet::OutputFormatStage& stage = values.colour.outputFormat;
        ASSERT_EQ(stage.inputCount, 4u);
        for (uint32_t input = 0; input < stage.inputCount; ++input) {
            // Only inputs with a trash switch are checked: their cached id must be the one looked
            // up by the parameter's full name.
            if (!stage.inputs[input].hasTrashSwitch) continue;
            const std::string name = "Device1_Process" + std::to_string(port) +
                                     "_OutputFormat_Convert" + std::to_string(input) +
                                     "_VirtualTrash_EnableTrash_Value";
            EXPECT_EQ(stage.inputs[input].trashSwitchId, w->lookupGwParameterId(name.c_str()));
        }
    }
    // Start-up writes nothing to the design but the stops, port 0's before port 1's, so the whole
    // journal must equal these six texts.
    std::vector<std::string> expected = generatorStops(0);
    const std::vector<std::string> port1 = generatorStops(1);
    expected.insert(expected.end(), port1.begin(), port1.end());
    EXPECT_EQ(designWriteTexts(), expected);
}

TEST_F(DesignRuntime, TooLongDesignTextIsCut) {
    // The design allows 400 characters and holds 200, yet the cached name keeps only the first
    // 127; the four inputs and the same six stops show the rest of the step still runs.
    patchHap()
        .setAttribute("Device1_Process1_Debug_Name0", "maxlen=400")
        .setInitial("Device1_Process1_Debug_Name0", std::string(200, 'x'));
    StartedWrapper w(kTavrin);
    const px5::applet::PortValues& port1 = w->portContext(1).values();
    EXPECT_EQ(port1.debug.moduleCount, 1);
    EXPECT_EQ(port1.debug.modules[0].name.data(), std::string(127, 'x'));
    EXPECT_EQ(port1.colour.outputFormat.inputCount, 4u);
    std::vector<std::string> expected = generatorStops(0);
    const std::vector<std::string> port1Stops = generatorStops(1);
    expected.insert(expected.end(), port1Stops.begin(), port1Stops.end());
    EXPECT_EQ(designWriteTexts(), expected);
}

TEST_F(DesignRuntime, GeneratorOperationsWriteTheirSequencesInOrder) {
    StartedWrapper w(kTavrin);
    px5::applet::PortContext& port = w->portContext(1);
    // Start-up already wrote Cam1's three stops; only the writes after them are compared.
    const size_t atStart = generatorWrites("Cam1").size();
    px5::applet::setPulseFormGeneratorsRunning(port, true);
    px5::applet::setPulseFormGeneratorsRunning(port, false);
    px5::applet::setTriggerGeneratorRunning(port, false);
    px5::applet::setTriggerGeneratorRunning(port, true);  // running free, at the cached rate
    const std::vector<std::string> all = generatorWrites("Cam1");
    // Seven writes from four calls, kept in call order; a repeated value such as
    // Generators_ClearQueuePulse_Mode=1 is written again, not skipped.
    const std::vector<std::string> expected = {
        "PulseFormGenerators_Clear_Mode=0",  "PulseFormGenerators_Clear_Mode=1",
        "Generators_ClearQueuePulse_Mode=1", "Generators_ClearQueuePulse_Mode=1",
        "Generators_EnableQueue_Select=0",   "PulseFormGenerators_Enable_Select=1",
        "Generators_ClearQueuePulse_Mode=0",
    };
    EXPECT_EQ(
        std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(atStart), all.end()),
        expected);
    // Operations on port 1 touch only TriggerCam1 controls, so port 0 still has just its three
    // start-up stops.
    EXPECT_TRUE(generatorWrites("Cam0").size() == 3u);  // port 0 only had its start-up stops
}

TEST_F(DesignRuntime, FirstGeneratorErrorIsThrownAndEndsTheSequence) {
    StartedWrapper w(kTavrin);
    // The simulated board fails the write of the Cam0 queue select with -17, and thrown hands back
    // that code.
    px5sim::FaultRule rule;
    rule.function = "Fg_setParameterWithType";
    rule.name = "Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select";
    rule.result = -17;
    sim().failCall(rule);
    const size_t atStart = generatorWrites("Cam0").size();
    EXPECT_EQ(thrown([&] { px5::applet::setTriggerGeneratorRunning(w->portContext(0), true); }),
              -17);
    // The queue pulse cleared, the failed queue select; nothing after it.
    const std::vector<std::string> all = generatorWrites("Cam0");
    // The size is checked before indexing; at most the queue pulse and the failed select itself
    // may follow atStart, so no later control is written.
    ASSERT_GE(all.size(), atStart + 1);
    EXPECT_EQ(all[atStart], "Generators_ClearQueuePulse_Mode=1");
    EXPECT_LE(all.size(), atStart + 2);
}

}  // namespace
}  // namespace dual_area_test
