// The design-metadata step through an instance's SDK binding on the simulated
// board: texts read from the design, generator writes in the design journal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BareWrapper.h"
#include "DualAreaAppletTables.h"
#include "DualAreaGwParameters.h"
#include "DualAreaWiring.h"
#include "ParameterInfoTree.h"
#include "SdkLibraryBinding.h"
#include "boardapi/cfgrun.h"
#include "px5sim/testing.h"

namespace {

using namespace px5::dual_area;

// Just enough of an instance to own an SDK binding.
class BareWrapper : public px5::testing::BareWrapper {
public:
    BareWrapper() : px5::testing::BareWrapper(2, "MetaTest", "", "") {}
};

// Builds a small simulated HAP image as text: a header, then for each of the two ports a block of
// parameters under "Device1_Process<port>_". Each block holds read-only strings for one debug
// entry and a two-input output format, one writable trash-enable value, and the four writable
// trigger controls. Every block adds 15 parameters (11 plus 4), so port 0 takes ids 100001 to
// 100015 and port 1 takes 100016 to 100030. Only port 1's debug name comes from the caller, so a
// test can make that one text too long.
std::string metadataHap(const std::string& port1Name) {
    std::string hap = "PX5HAP 1\ndesign MetaTest\ndmas 2\ncams 2\nappletid 1\n";
    int id = 100001;  // the simulated board numbers design parameters from here
    // Captures hap and id by reference. The post-increment gives the first parameter 100001 and
    // each later one the next id, in the order the calls are made.
    const auto param = [&](const std::string& rest) {
        hap += "param " + std::to_string(id++) + " " + rest + "\n";
    };
    for (int port = 0; port < 2; ++port) {
        const std::string p = "Device1_Process" + std::to_string(port) + "_";
        param(p + "Debug_Entries str ro \"1\"");
        // The maxlen=400 attribute lets the image hold the 200-character name used by the second
        // test, so the length limit seen there is applied by the metadata step and not by the
        // image.
        param(p + "Debug_Name0 str ro \"" + (port == 0 ? "Camera Input" : port1Name) +
              "\" maxlen=400");
        param(p + "Debug_Type0 str ro \"InjectMonitor\"");
        param(p + "Debug_Path0 str ro \"Debug_Inject0\"");
        param(p + "OutputFormat_FG_FORMAT_NoOfInputs str ro \"2\"");
        param(p + "OutputFormat_FG_FORMAT_MaxBits str ro \"16\"");
        param(p + "OutputFormat_FG_FORMAT_Input0 str ro \"FG_COL24\"");
        // The flags differ on purpose: input 0 has flag "1" and is expected to report hasTrash,
        // while input 1 has flag "0" and is expected not to.
        param(p + "OutputFormat_FG_FORMAT_InputFlag0 str ro \"1\"");
        param(p + "OutputFormat_FG_FORMAT_Input1 str ro \"FG_COL48\"");
        param(p + "OutputFormat_FG_FORMAT_InputFlag1 str ro \"0\"");
        param(p + "OutputFormat_Convert0_VirtualTrash_EnableTrash_Value u32 rw 0");
        for (TriggerControl control : {TriggerControl::PulseFormGeneratorsClearMode,
                                       TriggerControl::GeneratorsClearQueuePulseMode,
                                       TriggerControl::GeneratorsEnableQueueSelect,
                                       TriggerControl::PulseFormGeneratorsEnableSelect}) {
            // These are the same design names that triggerControlName gives the step. Declaring
            // them rw gives the start-up stop writes a target on the simulated board.
            param(std::string(triggerControlName(control, port)) + " u32 rw 0");
        }
    }
    return hap + "end\n";
}

class DesignRuntime : public px5sim::testing::SimTest {
protected:
    static constexpr uint32_t kBoard = 1;

    // The order matters: load the SDK library, open the image from memory, initialise the SDK
    // handle, hand the handles to the binding, build both ports' catalogues, then resolve the ids.
    // An ASSERT failing here returns only from start(), so the calling test carries on with a
    // half-built instance.
    void start(const std::string& image) {
        wrapper = std::make_unique<BareWrapper>();
        ASSERT_EQ(wrapper->loadSdkLibrary(GRABLIB5_FILE_NAME), 0);
        const uint32_t hap =
            cfgrun_open_memory(image.data(), static_cast<uint32_t>(image.size()), CFGRUN_MODE);
        ASSERT_NE(hap, 0u) << sim().lastOpenError();
        const int32_t init = wrapper->initSdkHandle("MetaTest.hap", kBoard, hap, 0);
        // A failed init leaves the image with this function, so it is closed here before the
        // assert returns. After a successful init the binding closes it, as noted below.
        if (init != 0) cfgrun_close(hap);
        ASSERT_EQ(init, 0);
        wrapper->setHandles(kBoard, hap);  // the binding closes the image at the end
        for (int32_t port = 0; port < 2; ++port) {
            // Fills the wrapper's tree and node index for both ports from the Tavrin tables. The
            // test later reads the pixel-frequency node from that index.
            buildCatalogue(wrapper->getParameterInfoTree(), wrapper->nodeIndex(),
                           appletTables(DualAreaVariant::Tavrin), port);
        }
        // The instance's resolved design-parameter ids, by slot.
        const auto table = gwParameters(DualAreaVariant::Tavrin);
        // gwIds follows the slot order of gwParameters(Tavrin), and each entry holds whatever id
        // the wrapper resolves for that slot's name.
        gwIds.assign(table.size(), 0);
        for (size_t slot = 0; slot < table.size(); ++slot) {
            gwIds[slot] = wrapper->lookupGwParameterId(std::string(table[slot].name).c_str());
        }
    }

    // Frees the grabber through the binding's own function table while the wrapper still exists,
    // and only if a handle was created. The base TearDown runs last, so the simulator outlives the
    // instance.
    void TearDown() override {
        if (wrapper != nullptr && wrapper->getSdkHandle() != nullptr) {
            wrapper->getSdkFunctionTable().Fg_FreeGrabber(wrapper->getSdkHandle());
        }
        wrapper.reset();
        SimTest::TearDown();
    }

    // Gives the design-journal texts expected when one port's generators stop. Three writes go to
    // TriggerCam<port> under Process2: clear mode set to 1, clear queue pulse set to 1, then clear
    // mode back to 0.
    std::vector<std::string> generatorStops(int port) {
        const std::string cam = "Device1_Process2_Trigger_TriggerCam" + std::to_string(port) + "_";
        return {cam + "PulseFormGenerators_Clear_Mode=1", cam + "Generators_ClearQueuePulse_Mode=1",
                cam + "PulseFormGenerators_Clear_Mode=0"};
    }

    std::unique_ptr<BareWrapper> wrapper;
    std::vector<int32_t> gwIds;
};

TEST_F(DesignRuntime, ReadsTheDesignAndStopsEachPortsGenerators) {
    start(metadataHap("Other Input"));
    // The callback passed to the host counts how many times it is called, so the test can tell the
    // start-up step from a later generator start.
    int reapplied = 0;
    WrapperDesignHost host(*wrapper, wrapper->nodeIndex(), DualAreaVariant::Tavrin, gwIds,
                           [&](int32_t) { ++reapplied; });
    PortDesignState ports[2];
    TriggerOutputSelects selects;
    initProcessMetadata(host, DualAreaVariant::Tavrin, ports, selects);

    for (int port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        ASSERT_EQ(ports[port].debugEntryCount, 1);
        EXPECT_STREQ(ports[port].debugEntries[0].name, port == 0 ? "Camera Input" : "Other Input");
        EXPECT_EQ(ports[port].debugEntries[0].kind, DebugKind::InjectMonitor);
        EXPECT_STREQ(ports[port].debugEntries[0].path, "Debug_Inject0");
        ASSERT_EQ(ports[port].outputFormatInputCount, 2);
        EXPECT_EQ(ports[port].outputFormatMaxBits, 16);
        // Inputs keep the image's order: input 0 (FG_COL24) gives code 2, and input 1 (FG_COL48)
        // gives code 6.
        EXPECT_EQ(ports[port].outputFormatInputs[0].formatCode, 2);
        EXPECT_TRUE(ports[port].outputFormatInputs[0].hasTrash);
        // The stored id must equal what the wrapper resolves for this port's Convert0 trash-enable
        // name. The check that it is above 0 shows the lookup actually found the parameter.
        EXPECT_EQ(
            ports[port].outputFormatInputs[0].trashEnableId,
            wrapper->lookupGwParameterId(("Device1_Process" + std::to_string(port) +
                                          "_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value")
                                             .c_str()));
        EXPECT_GT(ports[port].outputFormatInputs[0].trashEnableId, 0);
        EXPECT_EQ(ports[port].outputFormatInputs[1].formatCode, 6);
        EXPECT_FALSE(ports[port].outputFormatInputs[1].hasTrash);
        EXPECT_EQ(wrapper->nodeIndex().at(port).at(kSimulatorPixelFrequencyId)->u.real.max,
                  499.99999999999994);
    }
    // The expected journal is port 0's three stops followed by port 1's three, so the step handles
    // the ports in order and writes nothing else.
    std::vector<std::string> expected = generatorStops(0);
    const std::vector<std::string> port1 = generatorStops(1);
    expected.insert(expected.end(), port1.begin(), port1.end());
    EXPECT_EQ(designWriteTexts(kBoard), expected);
    EXPECT_EQ(reapplied, 0);  // only the stop sequence runs at start-up

    // Starting port 0's generator calls the reapply callback once and adds exactly four journal
    // writes after the six stop writes.
    setTriggerGeneratorRunning(host, 0, true);
    EXPECT_EQ(reapplied, 1);
    EXPECT_EQ(designWriteTexts(kBoard).size(), expected.size() + 4);
}

TEST_F(DesignRuntime, TooLongDesignTextEndsTheStep) {
    // Port 1's debug entry is still counted, but its name stays empty and no output-format inputs
    // are read. Only port 0's stops reach the journal, so the over-long text ends the step at that
    // point.
    start(metadataHap(std::string(200, 'x')));
    WrapperDesignHost host(*wrapper, wrapper->nodeIndex(), DualAreaVariant::Tavrin, gwIds, {});
    PortDesignState ports[2];
    TriggerOutputSelects selects;
    initProcessMetadata(host, DualAreaVariant::Tavrin, ports, selects);
    EXPECT_EQ(ports[1].debugEntryCount, 1);
    EXPECT_EQ(ports[1].debugEntries[0].name[0], '\0');
    EXPECT_EQ(ports[1].outputFormatInputCount, 0);
    EXPECT_EQ(designWriteTexts(kBoard), generatorStops(0));
}

// For every variant, both ports and all four controls, the slot must lie inside the table, carry
// the name triggerControlName gives, and be writable. Ports 2 and -1 return table.size(), which is
// the not-found value.
TEST(TriggerControlSlots, NameTheWritableControlsOfEachApplet) {
    constexpr TriggerControl kControls[] = {TriggerControl::PulseFormGeneratorsClearMode,
                                            TriggerControl::GeneratorsClearQueuePulseMode,
                                            TriggerControl::GeneratorsEnableQueueSelect,
                                            TriggerControl::PulseFormGeneratorsEnableSelect};
    for (const DualAreaVariant variant : kAllVariants) {
        const auto table = gwParameters(variant);
        for (int32_t port = 0; port < 2; ++port) {
            for (const TriggerControl control : kControls) {
                const std::size_t slot = triggerControlSlot(variant, control, port);
                ASSERT_LT(slot, table.size());
                EXPECT_EQ(table[slot].name, triggerControlName(control, port));
                EXPECT_TRUE(isWritable(table[slot].access));
            }
        }
        EXPECT_EQ(triggerControlSlot(variant, TriggerControl::PulseFormGeneratorsClearMode, 2),
                  table.size());
        EXPECT_EQ(triggerControlSlot(variant, TriggerControl::PulseFormGeneratorsClearMode, -1),
                  table.size());
    }
}

}  // namespace
