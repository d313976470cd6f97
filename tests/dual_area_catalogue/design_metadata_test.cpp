// The design-metadata start-up step and the generator operations, against a
// design double that answers texts by name and journals every write.
#include "DualAreaDesignMetadata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "ParameterInfoTree.h"

namespace {

using namespace px5::dual_area;

// One journalled call: the design name written, the DMA (or port, for rate re-applications) and
// the value; defaulted equality lets whole journals be compared in order.
struct Write {
    std::string name;
    uint32_t dma;
    uint32_t value;
    bool operator==(const Write&) const = default;
};

// Test double for DesignHost. Ids are handed out on first request, so any name can be written, but
// only names with a text in texts can be read.
class FakeDesign : public DesignHost {
public:
    FakeDesign() : tree(2) {
        for (int32_t port = 0; port < 2; ++port) {
            ParameterInfoNode* simulator = tree.addCategory(port, nullptr, "Camera Simulator");
            nodes[port] = tree.addDouble(
                simulator, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0, 4000,
                2.220446049250313e-16, 7, 2, 1, "MHz", kSimulatorPixelFrequencyId, port);
        }
    }

    // Texts of the design, by full name; names not listed are unknown.
    std::map<std::string, std::string> texts;
    // Names whose read fails with -7 although they exist.
    std::set<std::string> failingReads;
    // Names whose write fails with the given code.
    std::map<std::string, int32_t> failingWrites;
    std::vector<std::string> reads;  // every name whose text was asked for
    std::vector<Write> journal;      // writes and rate re-applications, in order
    ParameterInfoTree tree;
    ParameterInfoNode* nodes[2];

    // Every trash-enable switch is reported as present except the Convert1 ones, which return 0;
    // this is why the second output-format input keeps trashEnableId 0.
    int32_t lookupGwParameterId(const char* name) override {
        const std::string text = name;
        if (text.ends_with("_VirtualTrash_EnableTrash_Value")) {
            return text.find("Convert1") != std::string::npos ? 0 : idOf(text);
        }
        return texts.count(text) != 0 ? idOf(text) : 0;
    }

    // names.at throws for an id that was never handed out, and texts.at throws for a known name
    // that has no text, so an unexpected read aborts the test.
    int32_t readDesignText(int32_t id, uint32_t, std::span<char> buffer) override {
        const std::string& name = names.at(id);
        reads.push_back(name);
        if (failingReads.count(name) != 0) return -7;
        const std::string& text = texts.at(name);
        // The text needs room for its terminator: a 127-character text fits the step's buffer,
        // while a 128-character one makes the read return kNoMemory.
        if (text.size() >= buffer.size()) return px5::error::kNoMemory;
        std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
        return 0;
    }

    // Trigger controls always resolve to an id, so generator writes never fail for lack of a name.
    int32_t triggerControlId(TriggerControl control, int32_t port) override {
        return idOf(triggerControlName(control, port));
    }

    // The write is journalled before any configured failure code is returned, so the failing write
    // itself shows up as the last journal entry.
    int32_t writeDesignValue(int32_t id, uint32_t dma, uint32_t value) override {
        const std::string& name = names.at(id);
        journal.push_back({name, dma, value});
        const auto failing = failingWrites.find(name);
        return failing != failingWrites.end() ? failing->second : 0;
    }

    ParameterInfoNode* findNode(int32_t port, int32_t sdkId) override {
        return sdkId == kSimulatorPixelFrequencyId && port >= 0 && port < 2 ? nodes[port] : nullptr;
    }

    // The re-application is journalled as "rate" with the port in the dma slot, then a nonzero
    // rateError is thrown as an int, as the generator operations do with their own errors.
    void reapplyTriggerFrameRate(int32_t port) override {
        journal.push_back({"rate", static_cast<uint32_t>(port), 0});
        if (rateError != 0) throw rateError;
    }

    int32_t rateError = 0;

    // A design whose ports have two debug modules and three output-format inputs.
    void describeBothPorts() {
        for (int port = 0; port < 2; ++port) {
            const std::string p = "Device1_Process" + std::to_string(port) + "_";
            // Two debug modules per port: one Inject and one InjectMonitor, with each port's first
            // name made distinct.
            texts[p + "Debug_Entries"] = "2";
            texts[p + "Debug_Name0"] = "Input " + std::to_string(port);
            texts[p + "Debug_Type0"] = "Inject";
            texts[p + "Debug_Path0"] = "Debug_In";
            texts[p + "Debug_Name1"] = "Monitor";
            texts[p + "Debug_Type1"] = "InjectMonitor";
            texts[p + "Debug_Path1"] = "Debug_Out";
            texts[p + "OutputFormat_FG_FORMAT_NoOfInputs"] = "3";
            texts[p + "OutputFormat_FG_FORMAT_MaxBits"] = "16";
            texts[p + "OutputFormat_FG_FORMAT_Input0"] = "FG_GRAY10";
            // Only the first character of a flag is looked at, so "10" enables trash and the empty
            // flag of Input2 does not.
            texts[p + "OutputFormat_FG_FORMAT_InputFlag0"] = "10";
            texts[p + "OutputFormat_FG_FORMAT_Input1"] = "FG_RGBX48";
            texts[p + "OutputFormat_FG_FORMAT_InputFlag1"] = "1";
            texts[p + "OutputFormat_FG_FORMAT_Input2"] = "FG_COL24";
            texts[p + "OutputFormat_FG_FORMAT_InputFlag2"] = "";
        }
    }

    // Ids count up from 1 in the order names are first asked for, so 0 stays free to mean "unknown
    // name".
    int32_t idOf(const std::string& name) {
        const auto found = ids.find(name);
        if (found != ids.end()) return found->second;
        const auto id = static_cast<int32_t>(names.size()) + 1;
        ids[name] = id;
        names[id] = name;
        return id;
    }

private:
    std::map<std::string, int32_t> ids;
    std::map<int32_t, std::string> names;
};

// The stop sequence expected for one port: set pulse-form clear, set queue-pulse clear, then
// release pulse-form clear. Both ports' trigger controls live under Process2, and the DMA equals
// the port.
std::vector<Write> generatorStops(int32_t port) {
    const auto dma = static_cast<uint32_t>(port);
    const std::string cam = "Device1_Process2_Trigger_TriggerCam" + std::to_string(port) + "_";
    return {{cam + "PulseFormGenerators_Clear_Mode", dma, 1},
            {cam + "Generators_ClearQueuePulse_Mode", dma, 1},
            {cam + "PulseFormGenerators_Clear_Mode", dma, 0}};
}

std::vector<Write> concat(std::vector<Write> a, const std::vector<Write>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every selection is set to -1, so a test can tell whether the step reset them to kStartValues or
// left them untouched.
TriggerOutputSelects scrambledSelects() {
    TriggerOutputSelects selects;
    selects.values.fill(-1);
    return selects;
}

TEST(DesignState, StartValuesAtConstruction) {
    const PortDesignState state;
    EXPECT_EQ(state.debugEntryCount, 0);
    EXPECT_EQ(state.outputFormatInputCount, 0);
    EXPECT_EQ(state.outputFormatMaxBits, 0);
    EXPECT_EQ(state.simulatorEffectiveWidth, 1024);
    EXPECT_EQ(state.simulatorEffectiveHeight, 1024);
    EXPECT_EQ(state.simulatorEffectiveLineGap, 0);
    EXPECT_EQ(state.simulatorEffectiveFrameGap, 0);
    // The default pixel clock is the largest double below 5e8; the Dravos variant starts just
    // below 1.25e8 instead.
    EXPECT_EQ(state.simulatorPixelClock, std::nextafter(5e8, 0.0));
    EXPECT_EQ(state.simulatorFrameRate, 10.0);
    EXPECT_EQ(state.appliedBayerPattern, 2);
    EXPECT_EQ(state.debugEntries[15].name[0], '\0');
    EXPECT_EQ(state.outputFormatInputs[15].trashEnableId, 0);
    EXPECT_EQ(PortDesignState(DualAreaVariant::Dravos).simulatorPixelClock,
              std::nextafter(1.25e8, 0.0));
    const TriggerOutputSelects selects;
    EXPECT_EQ(selects.values, (std::array<int32_t, 10>{60, 61, 5, 5, 6, 7, 5, 5, 60, 64}));
    EXPECT_EQ(kSimulatorPixelFrequencyMax, std::nextafter(500.0, 0.0));
    EXPECT_EQ(kRgbSimulatorPixelFrequencyMax, std::nextafter(125.0, 0.0));
}

TEST(DesignMetadata, ReadsBothPortsAndStopsTheirGenerators) {
    FakeDesign design;
    design.describeBothPorts();
    PortDesignState ports[2];
    // Preset to 3.0 so that finding 10.0 afterwards shows the step rewrote the frame rate.
    ports[0].simulatorFrameRate = ports[1].simulatorFrameRate = 3.0;
    TriggerOutputSelects selects = scrambledSelects();
    initProcessMetadata(design, DualAreaVariant::Tavrin, ports, selects);

    for (int port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        const PortDesignState& state = ports[port];
        ASSERT_EQ(state.debugEntryCount, 2);
        EXPECT_EQ(state.debugEntries[0].kind, DebugKind::Inject);
        EXPECT_STREQ(state.debugEntries[0].name, ("Input " + std::to_string(port)).c_str());
        EXPECT_STREQ(state.debugEntries[0].path, "Debug_In");
        EXPECT_EQ(state.debugEntries[1].kind, DebugKind::InjectMonitor);
        EXPECT_STREQ(state.debugEntries[1].path, "Debug_Out");
        ASSERT_EQ(state.outputFormatInputCount, 3);
        EXPECT_EQ(state.outputFormatMaxBits, 16);
        const OutputFormatInput& gray10 = state.outputFormatInputs[0];
        // FG_GRAY10 maps to code 21 with 10 bits, and FG_RGBX48 to code 412 with 12 bits per
        // component.
        EXPECT_EQ(gray10.formatCode, 21);
        EXPECT_EQ(gray10.bitsPerComponent, 10);
        EXPECT_TRUE(gray10.hasTrash);  // only the first character counts
        EXPECT_EQ(gray10.trashEnableId,
                  design.idOf("Device1_Process" + std::to_string(port) +
                              "_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value"));
        const OutputFormatInput& rgbx48 = state.outputFormatInputs[1];
        EXPECT_EQ(rgbx48.formatCode, 412);
        EXPECT_EQ(rgbx48.bitsPerComponent, 12);
        EXPECT_TRUE(rgbx48.hasTrash);
        EXPECT_EQ(rgbx48.trashEnableId, 0);  // the design lacks that switch: kept as found
        EXPECT_FALSE(state.outputFormatInputs[2].hasTrash);
        EXPECT_EQ(state.outputFormatInputs[2].trashEnableId, 0);
        EXPECT_EQ(state.simulatorFrameRate, 10.0);
        // 499.99999999999994 is nextafter(500, 0), the same value as kSimulatorPixelFrequencyMax,
        // written into the simulator node's maximum.
        EXPECT_EQ(design.nodes[port]->u.real.max, 499.99999999999994);
    }
    EXPECT_EQ(selects.values, TriggerOutputSelects::kStartValues);
    // Port 0's generator stops come before port 1's, and no other writes happen.
    EXPECT_EQ(design.journal, concat(generatorStops(0), generatorStops(1)));
}

TEST(DesignMetadata, UnknownDebugTypeEndsTheWholeStep) {
    FakeDesign design;
    design.describeBothPorts();
    // An unknown debug type on port 0's first entry ends the step at once. Its count and name are
    // already stored, but port 1, both node maxima, the selections and all generator writes stay
    // untouched.
    design.texts["Device1_Process0_Debug_Type0"] = "Probe";
    PortDesignState ports[2];
    ports[0].simulatorFrameRate = ports[1].simulatorFrameRate = 3.0;
    TriggerOutputSelects selects = scrambledSelects();
    initProcessMetadata(design, DualAreaVariant::Tavrin, ports, selects);

    EXPECT_EQ(ports[0].debugEntryCount, 2);  // stored before the entries are read
    EXPECT_STREQ(ports[0].debugEntries[0].name, "Input 0");
    EXPECT_EQ(ports[0].outputFormatInputCount, 0);
    EXPECT_EQ(ports[0].simulatorFrameRate, 3.0);
    EXPECT_EQ(ports[1].debugEntryCount, 0);
    EXPECT_EQ(design.nodes[0]->u.real.max, 4000.0);
    EXPECT_EQ(design.nodes[1]->u.real.max, 4000.0);
    EXPECT_EQ(selects.values[0], -1);
    EXPECT_TRUE(design.journal.empty());
}

TEST(DesignMetadata, DebugEntryCountIsCheckedBeforeUse) {
    struct Case {
        const char* text;  // null: the read fails
        int32_t count;
    };
    // A failed read, an empty text, a text with no leading digits, a negative count and zero all
    // give 0 entries; "1abc" gives 1 because its leading digits are parsed.
    for (const Case& c : {Case{nullptr, 0}, Case{"", 0}, Case{"x2", 0}, Case{"-1", 0}, Case{"0", 0},
                          Case{"1abc", 1}}) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(failed read)");
        FakeDesign design;
        design.describeBothPorts();
        if (c.text != nullptr) {
            design.texts["Device1_Process0_Debug_Entries"] = c.text;
        } else {
            design.failingReads.insert("Device1_Process0_Debug_Entries");
        }
        PortDesignState ports[2];
        TriggerOutputSelects selects;
        initProcessMetadata(design, DualAreaVariant::Tavrin, ports, selects);
        EXPECT_EQ(ports[0].debugEntryCount, c.count);
        // The count's own read is not a failure of the step: port 1 follows.
        EXPECT_EQ(ports[1].debugEntryCount, 2);
        // A bad count only skips port 0's debug entries: its output-format inputs are still read.
        EXPECT_EQ(ports[0].outputFormatInputCount, 3);
    }
}

TEST(DesignMetadata, OutputFormatTextsAndCounts) {
    struct Case {
        const char* maxBits;
        int32_t expected;
    };
    for (const Case& c :
         {Case{"16", 16}, Case{"12", 12}, Case{"8", 8}, Case{"", 0}, Case{"b12", 0}}) {
        SCOPED_TRACE(c.maxBits);
        FakeDesign design;
        design.describeBothPorts();
        design.texts["Device1_Process0_OutputFormat_FG_FORMAT_MaxBits"] = c.maxBits;
        // A non-numeric input count gives 0 inputs without ending the step, so MaxBits is still
        // parsed and port 1 still gets its 3 inputs.
        design.texts["Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs"] = "?";
        PortDesignState ports[2];
        TriggerOutputSelects selects;
        initProcessMetadata(design, DualAreaVariant::Tavrin, ports, selects);
        EXPECT_EQ(ports[0].outputFormatMaxBits, c.expected);
        EXPECT_EQ(ports[0].outputFormatInputCount, 0);
        EXPECT_EQ(ports[1].outputFormatInputCount, 3);
    }
    // The format lookup is case-sensitive, and FG_GRAY8 has no entry in its table.
    EXPECT_EQ(findOutputFormatCode("FG_GRAY8"), nullptr);
    EXPECT_EQ(findOutputFormatCode("fg_gray10"), nullptr);
    ASSERT_NE(findOutputFormatCode("FG_RGBX64"), nullptr);
    EXPECT_EQ(findOutputFormatCode("FG_RGBX64")->formatCode, 416);
    EXPECT_EQ(findOutputFormatCode("FG_GRAY16")->formatCode, 1);
}

TEST(DesignMetadata, StepEndsAtBadOrMissingInputTexts) {
    struct Case {
        const char* name;
        const char* text;  // null: the read fails
    };
    // An unknown format name and failed reads of a flag, a debug name or a debug path each end the
    // step while port 0 is being read.
    for (const Case& c : {
             Case{"Device1_Process0_OutputFormat_FG_FORMAT_Input1", "FG_GRAY8"},
             Case{"Device1_Process0_OutputFormat_FG_FORMAT_InputFlag1", nullptr},
             Case{"Device1_Process0_Debug_Name1", nullptr},
             Case{"Device1_Process0_Debug_Path0", nullptr},
         }) {
        SCOPED_TRACE(c.name);
        FakeDesign design;
        design.describeBothPorts();
        if (c.text != nullptr) {
            design.texts[c.name] = c.text;
        } else {
            design.failingReads.insert(c.name);
        }
        PortDesignState ports[2];
        TriggerOutputSelects selects = scrambledSelects();
        initProcessMetadata(design, DualAreaVariant::Tavrin, ports, selects);
        // Because port 0 never finishes, nothing after it happens: no node maximum, no port 1
        // data, no reset selections and no generator writes.
        EXPECT_EQ(design.nodes[0]->u.real.max, 4000.0);
        EXPECT_EQ(ports[1].debugEntryCount, 0);
        EXPECT_EQ(selects.values[9], -1);
        EXPECT_TRUE(design.journal.empty());
    }
}

TEST(DesignMetadata, TextThatDoesNotFitEndsTheStep) {
    FakeDesign design;
    design.describeBothPorts();
    // A 127-character path fits exactly; the 128-character name on port 1 does not.
    design.texts["Device1_Process0_Debug_Path1"] = std::string(127, 'p');  // fits exactly
    design.texts["Device1_Process1_Debug_Name0"] = std::string(128, 'n');
    PortDesignState ports[2];
    TriggerOutputSelects selects;
    initProcessMetadata(design, DualAreaVariant::Tavrin, ports, selects);
    EXPECT_EQ(std::strlen(ports[0].debugEntries[1].path), 127u);
    // Port 0 completes, generator stops included, before port 1 is read. Port 1 keeps its stored
    // count and an empty first name, but its node maximum is not set.
    EXPECT_EQ(ports[1].debugEntryCount, 2);
    EXPECT_EQ(ports[1].debugEntries[0].name[0], '\0');
    EXPECT_EQ(design.nodes[1]->u.real.max, 4000.0);
    EXPECT_EQ(design.journal, generatorStops(0));
}

// For the RGB applet no output-format text is read at all, and the lower Dravos pixel-frequency
// maximum is used.
TEST(DesignMetadata, RgbAppletReadsOnlyTheDebugModules) {
    FakeDesign design;
    design.describeBothPorts();
    PortDesignState ports[2] = {PortDesignState(DualAreaVariant::Dravos),
                                PortDesignState(DualAreaVariant::Dravos)};
    TriggerOutputSelects selects;
    initProcessMetadata(design, DualAreaVariant::Dravos, ports, selects);
    for (const std::string& name : design.reads) {
        EXPECT_EQ(name.find("OutputFormat"), std::string::npos) << name;
    }
    for (int port = 0; port < 2; ++port) {
        EXPECT_EQ(ports[port].debugEntryCount, 2);
        EXPECT_EQ(ports[port].outputFormatInputCount, 0);
        EXPECT_EQ(ports[port].simulatorPixelClock, 124999999.99999999);
        // 124.99999999999999 is the Dravos counterpart of the 500 MHz maximum, matching
        // kRgbSimulatorPixelFrequencyMax.
        EXPECT_EQ(design.nodes[port]->u.real.max, 124.99999999999999);
    }
    EXPECT_EQ(design.journal, concat(generatorStops(0), generatorStops(1)));
}

TEST(DesignMetadata, GeneratorErrorOnPortOneKeepsPortZeroAndSelections) {
    FakeDesign design;
    design.describeBothPorts();
    // The second write of port 1's stop sequence fails. The journal ends with that write, so the
    // third write never happens.
    design.failingWrites["Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode"] =
        -2031;
    PortDesignState ports[2];
    TriggerOutputSelects selects = scrambledSelects();
    initProcessMetadata(design, DualAreaVariant::Selvar, ports, selects);
    // The selections are reset even though port 1's generator stop fails, whereas failures while
    // port 0 is read leave them untouched.
    EXPECT_EQ(selects.values, TriggerOutputSelects::kStartValues);
    EXPECT_EQ(design.nodes[1]->u.real.max, 499.99999999999994);  // set before the generators
    std::vector<Write> expected = generatorStops(0);
    expected.push_back(generatorStops(1)[0]);
    expected.push_back(generatorStops(1)[1]);
    EXPECT_EQ(design.journal, expected);
}

TEST(GeneratorOperations, WriteTheirSequencesInOrder) {
    FakeDesign design;
    const std::string cam = "Device1_Process2_Trigger_TriggerCam1_";
    setPulseFormGeneratorsRunning(design, 1, true);
    setPulseFormGeneratorsRunning(design, 1, false);
    setTriggerGeneratorRunning(design, 1, false);
    setTriggerGeneratorRunning(design, 1, true);
    startTriggerGeneratorWithQueue(design, 1);
    // Stopping the pulse-form generators sets their clear mode to 1 and running them sets it to 0.
    // Stopping the trigger generator is a single queue-pulse clear. Both starts clear the queue,
    // pick free running (0) or queue (1), re-apply the rate, enable the pulse forms and release
    // the queue clear.
    const std::vector<Write> expected = {
        {cam + "PulseFormGenerators_Clear_Mode", 1, 0},
        {cam + "PulseFormGenerators_Clear_Mode", 1, 1},
        {cam + "Generators_ClearQueuePulse_Mode", 1, 1},
        // running free
        {cam + "Generators_ClearQueuePulse_Mode", 1, 1},
        {cam + "Generators_EnableQueue_Select", 1, 0},
        {"rate", 1, 0},
        {cam + "PulseFormGenerators_Enable_Select", 1, 1},
        {cam + "Generators_ClearQueuePulse_Mode", 1, 0},
        // fed from the queue
        {cam + "Generators_ClearQueuePulse_Mode", 1, 1},
        {cam + "Generators_EnableQueue_Select", 1, 1},
        {"rate", 1, 0},
        {cam + "PulseFormGenerators_Enable_Select", 1, 1},
        {cam + "Generators_ClearQueuePulse_Mode", 1, 0},
    };
    EXPECT_EQ(design.journal, expected);
    EXPECT_EQ(triggerControlName(TriggerControl::GeneratorsEnableQueueSelect, 0),
              std::string("Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select"));
    // Only ports 0 and 1 have trigger control names; port 2 gives nullptr.
    EXPECT_EQ(triggerControlName(TriggerControl::GeneratorsEnableQueueSelect, 2), nullptr);
}

TEST(GeneratorOperations, FirstErrorIsThrownAndEndsTheSequence) {
    FakeDesign design;
    design.failingWrites["Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select"] =
        -17;
    try {
        setTriggerGeneratorRunning(design, 0, true);
        FAIL() << "no error";
    } catch (int code) {
        EXPECT_EQ(code, -17);
    }
    // Two entries: the queue clear, then the failing EnableQueue_Select write, after which nothing
    // more is written.
    EXPECT_EQ(design.journal.size(), 2u);

    FakeDesign rateFails;
    rateFails.rateError = -2079;
    try {
        startTriggerGeneratorWithQueue(rateFails, 0);
        FAIL() << "no error";
    } catch (int code) {
        EXPECT_EQ(code, -2079);
    }
    // The rate error is thrown after the queue clear and the queue select, so "rate" is the last
    // of three entries and the pulse forms are never enabled.
    ASSERT_EQ(rateFails.journal.size(), 3u);
    EXPECT_EQ(rateFails.journal.back().name, "rate");
}

}  // namespace
