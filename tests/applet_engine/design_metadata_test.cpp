// The design-metadata start-up step and its reading of a port's design
// description, against a design double that answers texts by name and
// journals each port's start-of-design hook, on the metadata profiles of the
// dual base area table sets. Counts are checked (a non-digit or a count
// above the table gives 0 entries); a text that cannot be read, a count's
// included, or that a counted entry needs and is malformed ends the reading
// and the step; texts longer than 127 characters are cut.
#include "design/DesignMetadata.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DualAreaAppletTables.h"
#include "ErrorCodes.h"
#include "ParameterInfoTree.h"
#include "values/BoardValues.h"

namespace {

using namespace px5::applet;
using px5::dual_area::kDravos;
using px5::dual_area::kSelvar;
using px5::dual_area::kTavrin;

// The id under which the fake tree registers each port's pixel-frequency node; findNode answers
// only for this id, so it is the one node whose maximum the step can be seen to change.
constexpr int32_t kPixelFrequencyId = 30106;  // FG_CAMERASIMULATOR_PIXEL_FREQUENCY

// One journal entry; the fake writes only start-of-design entries, as {"start", port, 0}, and the
// defaulted == lets whole journals be compared with starts().
struct Write {
    std::string name;
    uint32_t dma;
    uint32_t value;
    bool operator==(const Write&) const = default;
};

// Design double: names resolve to ids through idOf, texts are served from `texts`, and every read
// and start-of-design hook is recorded so tests can check what the step touched and in which
// order.
class FakeDesign : public DesignMetadataHost {
public:
    // Builds a two-port tree with one Pixel Frequency double per port, whose maximum starts at
    // 4000; the tests that end the step early expect this 4000 to survive.
    FakeDesign() : tree(2) {
        for (int32_t port = 0; port < 2; ++port) {
            ParameterInfoNode* simulator = tree.addCategory(port, nullptr, "Camera Simulator");
            nodes[port] = tree.addDouble(
                simulator, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0, 4000,
                2.220446049250313e-16, 7, 2, 1, "MHz", kPixelFrequencyId, port);
        }
    }

    // Texts of the design, by full name; names not listed are unknown.
    std::map<std::string, std::string> texts;
    // Names whose read fails with -7 although they exist.
    std::set<std::string> failingReads;
    // Filled by readDesignText before a failing read returns, so a failed read is also listed
    // here.
    std::vector<std::string> reads;  // every name whose text was asked for
    std::vector<Write> journal;      // the start-of-design hook of each port, in order
    ParameterInfoTree tree;
    ParameterInfoNode* nodes[2];
    PortValues ports[2];

    // A trash-switch name resolves even without a text, except one containing "Convert1", which
    // answers 0; this is why the second input's trashSwitchId stays 0 in the both-ports design.
    // Any other name resolves only when it is listed in `texts`, and 0 means unknown.
    int32_t lookupGwParameterId(const char* name) override {
        const std::string text = name;
        if (text.ends_with("_VirtualTrash_EnableTrash_Value")) {
            return text.find("Convert1") != std::string::npos ? 0 : idOf(text);
        }
        return texts.count(text) != 0 ? idOf(text) : 0;
    }

    // The id must come from idOf, or names.at throws; listed failing names return -7 after being
    // recorded.
    int32_t readDesignText(int32_t id, uint32_t, std::span<char> buffer) override {
        const std::string& name = names.at(id);
        reads.push_back(name);
        if (failingReads.count(name) != 0) return -7;
        // Keeps buffer.size() - 1 characters, so a buffer of n chars gets at most n - 1 of them
        // plus the terminator; the cut texts in TextsLongerThanTheirFieldsAreCut rely on this.
        const std::string text = texts.at(name).substr(0, buffer.size() - 1);
        std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
        return 0;
    }

    int32_t portCount() override { return 2; }
    PortValues& portValues(int32_t port) override { return ports[port]; }

    // Answers only the pixel-frequency id on ports 0 and 1, and null otherwise.
    ParameterInfoNode* findNode(int32_t port, int32_t sdkId) override {
        return sdkId == kPixelFrequencyId && port >= 0 && port < 2 ? nodes[port] : nullptr;
    }

    // The entry is journalled before the throw, so a port whose hook fails still appears in the
    // journal.
    void startPortDesign(int32_t port) override {
        journal.push_back({"start", static_cast<uint32_t>(port), 0});
        const auto failing = failingStarts.find(port);
        if (failing != failingStarts.end()) throw failing->second;
    }

    // Ports whose start-of-design hook throws the given code.
    std::map<int32_t, int32_t> failingStarts;

    // A design whose ports have two debug modules and three output-format inputs.
    void describeBothPorts() {
        // Both ports get the same texts except the first debug name, "Input 0" or "Input 1", which
        // lets tests tell the ports apart.
        for (int port = 0; port < 2; ++port) {
            const std::string p = "Device1_Process" + std::to_string(port) + "_";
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
            // Flag "10": only its first character is looked at, so this input counts as having a
            // trash switch.
            texts[p + "OutputFormat_FG_FORMAT_InputFlag0"] = "10";
            texts[p + "OutputFormat_FG_FORMAT_Input1"] = "FG_RGBX48";
            texts[p + "OutputFormat_FG_FORMAT_InputFlag1"] = "1";
            texts[p + "OutputFormat_FG_FORMAT_Input2"] = "FG_COL24";
            // An empty flag gives this input no trash switch, and its trashSwitchId stays 0.
            texts[p + "OutputFormat_FG_FORMAT_InputFlag2"] = "";
        }
    }

    // Hands out ids in the order names are first seen, starting at 1, so 0 is never a valid id and
    // repeated lookups of one name agree; tests call it to predict the id the step stored.
    int32_t idOf(const std::string& name) {
        const auto found = ids.find(name);
        if (found != ids.end()) return found->second;
        // Example: with three names known, the next new name gets id 4.
        const auto id = static_cast<int32_t>(names.size()) + 1;
        ids[name] = id;
        names[id] = name;
        return id;
    }

private:
    std::map<std::string, int32_t> ids;
    std::map<int32_t, std::string> names;
};

// The start-of-design hook of each port, as the journal shows it.
std::vector<Write> starts(std::initializer_list<uint32_t> ports) {
    std::vector<Write> journal;
    for (uint32_t port : ports)
        journal.push_back({"start", port, 0});
    return journal;
}

const char* nameOf(const DebugModule& module) {
    return module.name.data();
}

// Port 0 of a design with the given counts, one debug module and one
// output-format input.
void describePort0(FakeDesign& f, const std::string& debugCount, const std::string& inputCount) {
    // Replaces every text, so port 1 has none; any reading of port 1 finds its count name unknown.
    f.texts = {{"Device1_Process0_Debug_Entries", debugCount},
               {"Device1_Process0_Debug_Name0", "CameraSimulator"},
               {"Device1_Process0_Debug_Type0", "InjectMonitor"},
               {"Device1_Process0_Debug_Path0", "CameraSimulator"},
               {"Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", inputCount},
               {"Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "16"},
               {"Device1_Process0_OutputFormat_FG_FORMAT_Input0", "FG_GRAY10"},
               {"Device1_Process0_OutputFormat_FG_FORMAT_InputFlag0", "1"},
               {"Device1_Process0_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value", "0"}};
}

// One entry each: the format code and the bits per component come from the format name's table
// entry, and the trash switch comes from the flag and the Convert0 lookup.
TEST(DesignDescription, ReadsDebugModulesAndOutputFormatInputs) {
    FakeDesign f;
    describePort0(f, "1", "1");
    PortValues d;
    ASSERT_TRUE(readDesignDescription(f, 0, true, d));
    EXPECT_EQ(d.debug.moduleCount, 1);
    EXPECT_EQ(d.debug.modules[0].kind, kMonitoringModule);
    EXPECT_STREQ(d.debug.modules[0].name.data(), "CameraSimulator");
    const OutputFormatStage& stage = d.colour.outputFormat;
    EXPECT_EQ(stage.inputCount, 1u);
    EXPECT_EQ(stage.maxBits, 16);
    EXPECT_EQ(stage.inputs[0].formatCode, 21);
    EXPECT_EQ(stage.inputs[0].bitsPerComponent, 10u);
    EXPECT_TRUE(stage.inputs[0].hasTrashSwitch);
    // Only positive because idOf starts at 1.
    EXPECT_GT(stage.inputs[0].trashSwitchId, 0);
}

// A count that does not start with a digit reads as 0 entries, and the reading still succeeds.
TEST(DesignDescription, CountsThatAreNoDigitGiveNoEntries) {
    struct Case {
        const char* debugCount;
        const char* inputCount;
    };
    // Non-digits (also a negative char) and empty texts.
    for (const Case& c : {Case{"x", "-"}, Case{"\xB5", ""}, Case{"", "?"}}) {
        FakeDesign f;
        describePort0(f, c.debugCount, c.inputCount);
        PortValues d;
        EXPECT_TRUE(readDesignDescription(f, 0, true, d)) << c.debugCount;
        EXPECT_EQ(d.debug.moduleCount, 0) << c.debugCount;
        EXPECT_EQ(d.colour.outputFormat.inputCount, 0u) << c.inputCount;
    }
}

// A design with no texts: port 1's count name is unknown, so the reading fails and leaves the
// values untouched.
TEST(DesignDescription, ACountOrMaximumThatCannotBeReadEndsTheReading) {
    FakeDesign none;
    PortValues d;
    EXPECT_FALSE(readDesignDescription(none, 1, true, d));
    EXPECT_EQ(d.debug.moduleCount, 0);
    for (const char* name : {"Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs",
                             "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits"}) {
        FakeDesign f;
        describePort0(f, "1", "1");
        f.failingReads.insert(name);
        PortValues values;
        EXPECT_FALSE(readDesignDescription(f, 0, true, values)) << name;
        // Debug modules are read before the output-format texts, so they survive a failure there.
        EXPECT_EQ(values.debug.moduleCount, 1) << name;  // read before
        EXPECT_EQ(values.colour.outputFormat.maxBits, 0) << name;
        EXPECT_EQ(values.colour.outputFormat.inputs[0].formatCode, 0) << name;  // not reached
    }
}

// Each design below fails at one counted entry; `d` is reused because only the return value is
// checked after the first case.
TEST(DesignDescription, ACountedEntryThatIsMissingEndsTheReading) {
    FakeDesign f;
    describePort0(f, "2", "1");  // entry 1 has no texts
    PortValues d;
    EXPECT_FALSE(readDesignDescription(f, 0, true, d));
    EXPECT_EQ(d.colour.outputFormat.inputCount, 0u);  // not reached

    FakeDesign unknownFormat;
    describePort0(unknownFormat, "1", "1");
    // FG_GRAY9 has no entry in the format table.
    unknownFormat.texts["Device1_Process0_OutputFormat_FG_FORMAT_Input0"] = "FG_GRAY9";
    EXPECT_FALSE(readDesignDescription(unknownFormat, 0, true, d));

    FakeDesign badType;
    describePort0(badType, "1", "0");
    // Type names are matched with case, so "inject" is refused.
    badType.texts["Device1_Process0_Debug_Type0"] = "inject";
    EXPECT_FALSE(readDesignDescription(badType, 0, false, d));
}

// Values as construction gives them; the table constants sit one step below 5e8 / 500 and 1.25e8 /
// 125, as nextafter towards 0 yields.
TEST(DesignState, StartValuesAtConstruction) {
    const PortValues values;
    EXPECT_EQ(values.debug.moduleCount, 0);
    EXPECT_EQ(values.debug.modules[15].name[0], '\0');
    EXPECT_EQ(values.colour.outputFormat.inputCount, 0u);
    EXPECT_EQ(values.colour.outputFormat.maxBits, 0);
    EXPECT_EQ(values.colour.outputFormat.inputs[15].trashSwitchId, 0);
    EXPECT_EQ(values.colour.bayerInit, 2);
    const BoardValues board;
    EXPECT_EQ(board.outputs.all(), (std::array<int32_t, 10>{60, 61, 5, 5, 6, 7, 5, 5, 60, 64}));
    for (const AppletTables* tables : {&kTavrin, &kSelvar}) {
        EXPECT_EQ(tables->metadata.simulatorPixelClock, std::nextafter(5e8, 0.0));
        EXPECT_EQ(tables->metadata.pixelFrequencyMax, std::nextafter(500.0, 0.0));
    }
    EXPECT_EQ(kDravos.metadata.simulatorPixelClock, std::nextafter(1.25e8, 0.0));
    EXPECT_EQ(kDravos.metadata.pixelFrequencyMax, std::nextafter(125.0, 0.0));
}

// Both ports are read fully; each port's pixel-frequency maximum becomes nextafter(500, 0) from
// the Tavrin profile, and both hooks run in port order.
TEST(DesignMetadata, ReadsBothPortsAndStartsTheirDesign) {
    FakeDesign design;
    design.describeBothPorts();
    runDesignMetadataStep(design, kTavrin.metadata);

    for (int port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        const DebugValues& debug = design.ports[port].debug;
        ASSERT_EQ(debug.moduleCount, 2);
        EXPECT_EQ(debug.modules[0].kind, kInjectingModule);
        EXPECT_STREQ(nameOf(debug.modules[0]), ("Input " + std::to_string(port)).c_str());
        EXPECT_STREQ(debug.modules[0].path.data(), "Debug_In");
        EXPECT_EQ(debug.modules[1].kind, kMonitoringModule);
        EXPECT_STREQ(debug.modules[1].path.data(), "Debug_Out");
        const OutputFormatStage& stage = design.ports[port].colour.outputFormat;
        ASSERT_EQ(stage.inputCount, 3u);
        EXPECT_EQ(stage.maxBits, 16);
        const auto& gray10 = stage.inputs[0];
        EXPECT_EQ(gray10.formatCode, 21);
        EXPECT_EQ(gray10.bitsPerComponent, 10u);
        EXPECT_TRUE(gray10.hasTrashSwitch);  // only the first character counts
        EXPECT_EQ(gray10.trashSwitchId,
                  design.idOf("Device1_Process" + std::to_string(port) +
                              "_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value"));
        const auto& rgbx48 = stage.inputs[1];
        EXPECT_EQ(rgbx48.formatCode, 412);
        EXPECT_EQ(rgbx48.bitsPerComponent, 12u);
        EXPECT_TRUE(rgbx48.hasTrashSwitch);
        // lookupGwParameterId answers 0 for the Convert1 switch; the flag still marks the input as
        // having a switch.
        EXPECT_EQ(rgbx48.trashSwitchId, 0);  // the design lacks that switch: kept as found
        EXPECT_FALSE(stage.inputs[2].hasTrashSwitch);
        EXPECT_EQ(stage.inputs[2].trashSwitchId, 0);
        EXPECT_EQ(design.nodes[port]->u.real.max, 499.99999999999994);
    }
    EXPECT_EQ(design.journal, starts({0, 1}));
}

// Port 0 fails at its first debug type, so nothing after it runs: no output format, no port 1, no
// maximum change, and no hook.
TEST(DesignMetadata, UnknownDebugTypeEndsTheWholeStep) {
    FakeDesign design;
    design.describeBothPorts();
    design.texts["Device1_Process0_Debug_Type0"] = "Probe";
    runDesignMetadataStep(design, kTavrin.metadata);

    // The count and entry 0's name are stored before the type is checked.
    EXPECT_EQ(design.ports[0].debug.moduleCount, 2);  // stored before the entries are read
    EXPECT_STREQ(nameOf(design.ports[0].debug.modules[0]), "Input 0");
    EXPECT_EQ(design.ports[0].colour.outputFormat.inputCount, 0u);
    EXPECT_EQ(design.ports[1].debug.moduleCount, 0);
    EXPECT_EQ(design.nodes[0]->u.real.max, 4000.0);
    EXPECT_EQ(design.nodes[1]->u.real.max, 4000.0);
    EXPECT_TRUE(design.journal.empty());
}

// Counts are parsed from their leading digits: "1abc" gives 1, while "", "x2" and "-1" give 0.
// Only a failing read of the count ends the step.
TEST(DesignMetadata, DebugEntryCountIsCheckedBeforeUse) {
    struct Case {
        const char* text;  // null: the read fails
        int32_t count;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"x2", 0}, Case{"-1", 0}, Case{"0", 0}, Case{"1abc", 1}}) {
        SCOPED_TRACE(c.text);
        FakeDesign design;
        design.describeBothPorts();
        design.texts["Device1_Process0_Debug_Entries"] = c.text;
        runDesignMetadataStep(design, kTavrin.metadata);
        EXPECT_EQ(design.ports[0].debug.moduleCount, c.count);
        // A count read that is no number is not a failure of the step: port 1 follows.
        EXPECT_EQ(design.ports[1].debug.moduleCount, 2);
        EXPECT_EQ(design.ports[0].colour.outputFormat.inputCount, 3u);
    }
    // A count whose read fails ends the step before anything else is read.
    FakeDesign design;
    design.describeBothPorts();
    design.failingReads.insert("Device1_Process0_Debug_Entries");
    runDesignMetadataStep(design, kTavrin.metadata);
    EXPECT_EQ(design.ports[0].debug.moduleCount, 0);
    EXPECT_EQ(design.ports[0].colour.outputFormat.inputCount, 0u);
    EXPECT_EQ(design.ports[1].debug.moduleCount, 0);
    EXPECT_TRUE(design.journal.empty());
}

// MaxBits is parsed like the counts ("b12" gives 0), and a "?" input count on port 0 does not stop
// port 1 from getting its three inputs.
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
        design.texts["Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs"] = "?";
        runDesignMetadataStep(design, kSelvar.metadata);
        EXPECT_EQ(design.ports[0].colour.outputFormat.maxBits, c.expected);
        EXPECT_EQ(design.ports[0].colour.outputFormat.inputCount, 0u);
        EXPECT_EQ(design.ports[1].colour.outputFormat.inputCount, 3u);
    }
    // Format names are matched exactly and with case.
    EXPECT_EQ(findOutputFormatCode("FG_GRAY8"), nullptr);
    EXPECT_EQ(findOutputFormatCode("fg_gray10"), nullptr);
    ASSERT_NE(findOutputFormatCode("FG_RGBX64"), nullptr);
    EXPECT_EQ(findOutputFormatCode("FG_RGBX64")->formatCode, 416);
    EXPECT_EQ(findOutputFormatCode("FG_GRAY16")->formatCode, 1);
}

// Each case makes port 0's reading fail, so its maximum stays 4000, port 1 is never read and no
// hook runs.
TEST(DesignMetadata, StepEndsAtBadOrMissingInputTexts) {
    struct Case {
        const char* name;
        const char* text;  // null: the read fails
    };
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
        runDesignMetadataStep(design, kTavrin.metadata);
        EXPECT_EQ(design.nodes[0]->u.real.max, 4000.0);
        EXPECT_EQ(design.ports[1].debug.moduleCount, 0);
        EXPECT_TRUE(design.journal.empty());
    }
}

// A 127-character text fits its field exactly; the 128- and 300-character texts are cut to 127,
// and the step goes on to the end.
TEST(DesignMetadata, TextsLongerThanTheirFieldsAreCut) {
    FakeDesign design;
    design.describeBothPorts();
    design.texts["Device1_Process0_Debug_Path1"] = std::string(127, 'p');  // fits exactly
    design.texts["Device1_Process1_Debug_Name0"] = std::string(128, 'n');
    design.texts["Device1_Process1_Debug_Path0"] = std::string(300, 'q');
    runDesignMetadataStep(design, kTavrin.metadata);
    EXPECT_EQ(design.ports[0].debug.modules[1].path.data(), std::string(127, 'p'));
    EXPECT_EQ(design.ports[1].debug.moduleCount, 2);
    EXPECT_EQ(design.ports[1].debug.modules[0].name.data(), std::string(127, 'n'));
    EXPECT_EQ(design.ports[1].debug.modules[0].path.data(), std::string(127, 'q'));
    EXPECT_EQ(design.nodes[1]->u.real.max, 499.99999999999994);
    EXPECT_EQ(design.journal, starts({0, 1}));
}

// The Dravos profile skips every OutputFormat text, so none is read and the inputs stay at 0; its
// maximum is nextafter(125, 0).
TEST(DesignMetadata, RgbAppletReadsOnlyTheDebugModules) {
    FakeDesign design;
    design.describeBothPorts();
    runDesignMetadataStep(design, kDravos.metadata);
    for (const std::string& name : design.reads) {
        EXPECT_EQ(name.find("OutputFormat"), std::string::npos) << name;
    }
    for (int port = 0; port < 2; ++port) {
        EXPECT_EQ(design.ports[port].debug.moduleCount, 2);
        EXPECT_EQ(design.ports[port].colour.outputFormat.inputCount, 0u);
        EXPECT_EQ(design.nodes[port]->u.real.max, 124.99999999999999);
    }
    EXPECT_EQ(design.journal, starts({0, 1}));
}

// Per port, the description is read, the maximum set and then the hook run. A hook that throws on
// port 1 leaves all of port 0's work in place.
TEST(DesignMetadata, StartErrorOnPortOneKeepsPortZero) {
    FakeDesign design;
    design.describeBothPorts();
    design.failingStarts[1] = -2031;
    runDesignMetadataStep(design, kSelvar.metadata);
    EXPECT_EQ(design.ports[0].debug.moduleCount, 2);
    EXPECT_EQ(design.ports[1].colour.outputFormat.inputCount, 3u);
    EXPECT_EQ(design.nodes[1]->u.real.max, 499.99999999999994);  // set before the hook
    EXPECT_EQ(design.journal, starts({0, 1}));

    // The hook of port 0 throws, so port 1 is never read and its hook never runs.
    FakeDesign firstFails;
    firstFails.describeBothPorts();
    firstFails.failingStarts[0] = -7;
    runDesignMetadataStep(firstFails, kSelvar.metadata);
    EXPECT_EQ(firstFails.ports[1].debug.moduleCount, 0);  // the whole step ends
    EXPECT_EQ(firstFails.journal, starts({0}));
}

}  // namespace
