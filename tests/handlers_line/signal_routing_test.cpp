// The signal routing of both ports: the CC lines are each port's own, the
// outputs, events and analyzers are board-wide; the legacy codes, the legacy
// digital output and the analyzers' read-only values.
#include "LineHandlerTest.h"

namespace line_handler_test {
namespace {

const std::string kTrigger = "Device1_Process2_Trigger_";

// A selector's two writes: "<select>=<code>|<invert>=<flag>", each with `mark`.
std::string selector(const std::string& base, int32_t select, int32_t invert,
                     const std::string& mark = "") {
    return kTrigger + base + "_SelectSignal_Select=" + std::to_string(select) + mark + "|" +
           kTrigger + base + "_Polarity_Invert=" + std::to_string(invert) + mark;
}
class Routing : public LineHandlerTest {
protected:
    // The writes since `seq` joined with '|', so that a pair reads as one text.
    std::string joinedSince(uint64_t seq, uint32_t dma) {
        std::string joined;
        for (const std::string& text : writesSince(seq, dma))
            joined += (joined.empty() ? "" : "|") + text;
        return joined;
    }
};

TEST_P(Routing, BoardWideOutputsAreSharedByBothPorts) {
    StartedLineApplet w(tables());
    // Port A sets GPO 0 low active; port B then picks its source: the shared
    // polarity applies, and the writes pass port B's DMA index.
    ASSERT_EQ(set(w, 0, id::kGpo0Polarity, 0), 0);
    uint64_t before = mark();
    ASSERT_EQ(set(w, 1, id::kGpo0Source, 1021), 0);
    EXPECT_EQ(joinedSince(before, 1), selector("OutputMapping_SelectGPO_Select0", 23, 1));
    for (int32_t port : {0, 1}) {
        EXPECT_EQ(get(w, port, id::kGpo0Source), 1021);
        EXPECT_EQ(get(w, port, id::kGpo0Polarity), 0);
    }
    // Front GPO and custom signal events alike; the events take the analyzer list.
    ASSERT_EQ(set(w, 1, id::kFrontGpo0Source + 1, 5), 0);
    EXPECT_EQ(get(w, 0, id::kFrontGpo0Source + 1), 5);
    before = mark();
    ASSERT_EQ(set(w, 0, id::kEvent0Source, 2113), 0);
    ASSERT_EQ(set(w, 1, id::kEvent0Polarity, 0), 0);
    EXPECT_EQ(joinedSince(before, 0),
              selector("Events_SelectCustomSignalEvent0", 40, 0) + "|" +
                  selector("Events_SelectCustomSignalEvent0", 40, 1, " @dma1"));
    EXPECT_EQ(set(w, 0, id::kGpo0Source, 2113), -6000);
    EXPECT_EQ(set(w, 0, id::kGpo0Polarity, 2), -6000);
}

TEST_P(Routing, AFailedInvertWriteLeavesTheSelectAndTheSharedPair) {
    StartedLineApplet w(tables());
    const std::string invert = kTrigger + "OutputMapping_SelectGPO_Select0_Polarity_Invert";
    for (bool throwOnError : {true, false}) {
        failWrite(invert);
        const int32_t result =
            thrown([&] { w->setHandler(1, id::kGpo0Source, int32_t{1031}, throwOnError); });
        EXPECT_EQ(result, throwOnError ? -7 : 0);
        // The select code of the new source stays written; the invert flag and
        // the board-wide pair keep their old values.
        EXPECT_EQ(sim().design(1).integer(kTrigger +
                                          "OutputMapping_SelectGPO_Select0_SelectSignal_Select"),
                  24);
        for (int32_t port : {0, 1})
            EXPECT_EQ(get(w, port, id::kGpo0Source), 2002);
    }
    ASSERT_EQ(set(w, 1, id::kGpo0Source, 1031), 0);
    EXPECT_EQ(get(w, 0, id::kGpo0Source), 1031);
}

TEST_P(Routing, CcLinesBelongToTheirPort) {
    StartedLineApplet w(tables());
    // Each port's CC 1 starts on its own camera's ExSync.
    EXPECT_EQ(get(w, 0, id::kCc1Source), 2000);
    EXPECT_EQ(get(w, 1, id::kCc1Source), 2010);
    uint64_t before = mark();
    ASSERT_EQ(set(w, 1, id::kCc1Source, 5), 0);
    ASSERT_EQ(set(w, 1, id::kCc1Polarity, 0), 0);
    EXPECT_EQ(joinedSince(before, 1), selector("OutputMapping_CamTrigger1_CC1", 0, 1) + "|" +
                                          selector("OutputMapping_CamTrigger1_CC1", 0, 1));
    EXPECT_EQ(get(w, 0, id::kCc1Source), 2000);
    // The transfer signals are not output sources.
    EXPECT_EQ(set(w, 0, id::kCc1Source, 2100), -6000);
    EXPECT_EQ(set(w, 0, id::kCc1Source + 3, 2113), -6000);
    before = mark();
    ASSERT_EQ(set(w, 0, id::kCc1Source + 3, 1111), 0);
    EXPECT_EQ(joinedSince(before, 0), selector("OutputMapping_CamTrigger0_CC4", 32, 0));
}

TEST_P(Routing, LegacyCodesSetTheCcLineOfTheirPort) {
    StartedLineApplet w(tables());
    uint64_t before = mark();
    ASSERT_EQ(set(w, 1, id::kCcSelect0, 6), 0);  // CC_NOT_EXSYNC on port B: camera 1's
    EXPECT_EQ(joinedSince(before, 1), selector("OutputMapping_CamTrigger1_CC1", 6, 0) + "|" +
                                          selector("OutputMapping_CamTrigger1_CC1", 6, 1));
    EXPECT_EQ(get(w, 1, id::kCc1Source), 2010);
    EXPECT_EQ(get(w, 1, id::kCc1Polarity), 0);
    EXPECT_EQ(get(w, 1, id::kCcSelect0), 6);
    // FG_OTHER is taken and writes nothing; the code still reads the mapping's.
    before = mark();
    ASSERT_EQ(set(w, 1, id::kCcSelect0, -1), 0);
    EXPECT_TRUE(writesSince(before, 1).empty());
    EXPECT_EQ(get(w, 1, id::kCcSelect0), 6);
    EXPECT_EQ(set(w, 0, id::kCcSelect0 + 2, 3), -6000);
    ASSERT_EQ(set(w, 0, id::kCc1Source, 2007), 0);  // camera 0's LVAL: no legacy code
    EXPECT_EQ(get(w, 0, id::kCcSelect0), -1);
    ASSERT_EQ(set(w, 0, id::kCcSelect0 + 1, 1030), 0);  // CC 2: GPI 3 low active
    EXPECT_EQ(get(w, 0, id::kCc1Source + 1), 1031);
    EXPECT_EQ(get(w, 0, id::kCcSelect0 + 1), 1030);
}

TEST_P(Routing, LegacyDigitalOutputDrivesGpo3AndGpo7) {
    StartedLineApplet w(tables());
    EXPECT_EQ(get(w, 1, id::kDigitalOutput), 3);
    uint64_t before = mark();
    ASSERT_EQ(set(w, 0, id::kDigitalOutput, 2), 0);
    EXPECT_EQ(joinedSince(before, 0), selector("OutputMapping_SelectGPO_Select3", 0, 0) + "|" +
                                          selector("OutputMapping_SelectGPO_Select7", 0, 1));
    for (int32_t port : {0, 1}) {
        EXPECT_EQ(get(w, port, id::kDigitalOutput), 2);
        EXPECT_EQ(get(w, port, id::kGpo0Source + 7), 5);
        EXPECT_EQ(get(w, port, id::kGpo0Source + 3), 4);
    }
    before = mark();
    ASSERT_EQ(set(w, 1, id::kDigitalOutput, -1), 0);
    EXPECT_TRUE(writesSince(before, 1).empty());
    EXPECT_EQ(get(w, 1, id::kDigitalOutput), 2);
    for (int32_t refused : {4, -2})
        EXPECT_EQ(set(w, 1, id::kDigitalOutput, refused), -6000);
    ASSERT_EQ(set(w, 1, id::kGpo0Source + 3, 1001), 0);
    EXPECT_EQ(get(w, 0, id::kDigitalOutput), -1);
}

TEST_P(Routing, AnalyzersAreBoardWide) {
    StartedLineApplet w(tables());
    uint64_t before = mark();
    ASSERT_EQ(set(w, 1, id::kAnalyzer1Source, 2113), 0);
    EXPECT_EQ(joinedSince(before, 1), selector("Analyzer_Analyzer1_Select", 40, 0));
    EXPECT_EQ(get(w, 0, id::kAnalyzer1Source), 2113);
    EXPECT_EQ(set(w, 1, id::kCc1Source, 2113), -6000);
    ASSERT_EQ(set(w, 0, id::kAnalyzer0Polarity, 0), 0);
    EXPECT_EQ(get(w, 1, id::kAnalyzer0Polarity), 0);
    before = mark();
    ASSERT_EQ(set(w, 1, id::kAnalyzerClear, 1), 0);
    EXPECT_EQ(joinedSince(before, 1),
              kTrigger + "Analyzer_Clear_Value=1|" + kTrigger + "Analyzer_Clear_Value=0");
    EXPECT_EQ(set(w, 1, id::kAnalyzerClear, 0), -6000);
}

TEST_P(Routing, ReadOnlyValuesComeFromTheDesign) {
    StartedLineApplet w(tables());
    auto design = sim().design(1);
    struct Difference {
        int64_t read;
        int64_t answer;
    };
    for (const Difference& d : {Difference{8589934591, -1}, Difference{4294967296, -4294967296},
                                Difference{5, 5}, Difference{-3, -3}}) {
        design.setInteger(kTrigger + "Analyzer_Difference_Status", d.read);
        EXPECT_EQ(get<int64_t>(w, 1, id::kAnalyzerDifference), d.answer) << d.read;
    }
    design.setReal(kTrigger + "Analyzer_Analyzer0_PeriodCurrent", 12.5);
    design.setInteger(kTrigger + "Analyzer_Analyzer0_PulseCountSignal_Status", 77);
    design.setInteger(kTrigger + "Inputs_InputStatus_Status", 0x905);
    for (int32_t port : {0, 1}) {
        EXPECT_EQ(get<double>(w, port, id::kAnalyzer0Period), 12.5);
        EXPECT_EQ(get(w, port, id::kAnalyzer0PulseCount), 77);
        EXPECT_EQ(get(w, port, id::kDigitalInput), 0x905);
    }
}

DUAL_LINE_APPLETS(Routing);

}  // namespace
}  // namespace line_handler_test
