// The trigger and signal handlers on the one camera of the single line-scan
// applets: the line trigger in design process 0 with its inverted ExSync and
// flash polarities, the outputs, analyzers and events in the trigger process
// 1 with one camera's signal lists, the legacy codes and digital output.
#include "LineHandlerTest.h"

namespace line_handler_test {
namespace {

using Texts = std::vector<std::string>;

const std::string kTrigger = "Device1_Process1_Trigger_";

// A selector's two writes: "<select>=<code>", "<invert>=<flag>".
Texts selector(const std::string& base, int32_t select, int32_t invert) {
    return {kTrigger + base + "_SelectSignal_Select=" + std::to_string(select),
            kTrigger + base + "_Polarity_Invert=" + std::to_string(invert)};
}
Texts joined(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SingleLineSignals : public LineHandlerTest {};

TEST_P(SingleLineSignals, ExsyncAndFlashPolaritiesAreWrittenInverted) {
    StartedLineApplet w(tables());
    struct Polarity {
        int32_t id;
        const char* name;
    };
    for (const Polarity& p : {Polarity{id::kExsyncPolarity, "ExsyncPolarity"},
                              Polarity{id::kFlashPolarity, "FlashPolarity"}}) {
        const std::string design = portName(0, "Trigger_Trigger_") + p.name + "=";
        EXPECT_EQ(writesOf(w, 0, {{p.id, 1}}), Texts{design + "0"});
        EXPECT_EQ(writesOf(w, 0, {{p.id, 0}}), Texts{design + "1"});
        const uint64_t before = mark();
        EXPECT_EQ(set(w, 0, p.id, 2), -6000);
        EXPECT_TRUE(writesSince(before, 0).empty());
        EXPECT_EQ(get(w, 0, p.id), 0);
    }
}

TEST_P(SingleLineSignals, AnExternalLineTriggerOpensTheInputNodes) {
    StartedLineApplet w(tables());
    ASSERT_EQ(set(w, 0, id::kLineTriggerMode, 1), 0);
    EXPECT_EQ(access(w, 0, id::kLineSource), 1);
    EXPECT_EQ(writesOf(w, 0, {{id::kLineTriggerMode, 2}}),
              Texts{portName(0, "Trigger_Trigger_LineTriggerMode=1")});
    for (int32_t node : {id::kLineSource, id::kLinePolarity, id::kLineDebouncing,
                         id::kLineDownscale, id::kLinePhase, id::kEncoderOn}) {
        EXPECT_EQ(access(w, 0, node), 7) << node;
    }
}

TEST_P(SingleLineSignals, OutputsAnalyzersAndEventsTakeTheOneCamerasSignals) {
    StartedLineApplet w(tables());
    // General-purpose output 0: GPI 3, low active.
    EXPECT_EQ(writesOf(w, 0, {{id::kGpo0Source, 1031}, {id::kGpo0Polarity, 0}}),
              joined(selector("OutputMapping_SelectGPO_Select0", 24, 0),
                     selector("OutputMapping_SelectGPO_Select0", 24, 1)));
    // The CC lines and outputs offer no transfer signals; the analyzers and
    // events offer the one camera's; the second camera's signals are nowhere.
    EXPECT_EQ(writesOf(w, 0, {{id::kAnalyzer1Source, 2103}}),
              selector("Analyzer_Analyzer1_Select", 36, 0));
    EXPECT_EQ(writesOf(w, 0, {{id::kEvent0Source, 2008}}),
              selector("Events_SelectCustomSignalEvent0", 5, 0));
    EXPECT_EQ(writesOf(w, 0, {{id::kCc1Source, 2002}}),
              selector("OutputMapping_CamTrigger0_CC1", 3, 0));
    for (int32_t refused : {2100, 2010, 2012})
        EXPECT_EQ(set(w, 0, id::kCc1Source, refused), -6000) << refused;
    for (int32_t refused : {2010, 2113, 1002})
        EXPECT_EQ(set(w, 0, id::kAnalyzer0Source, refused), -6000) << refused;
    EXPECT_EQ(set(w, 0, id::kGpo0Source + 4, 2011), -6000);
    EXPECT_EQ(get(w, 0, id::kGpo0Source + 4), 5);
}

TEST_P(SingleLineSignals, LegacyCodesAndDigitalOutput) {
    StartedLineApplet w(tables());
    // CC_NOT_EXSYNC on CC 1: the camera's ExSync, low active.
    EXPECT_EQ(writesOf(w, 0, {{id::kCcSelect0, 6}}),
              joined(selector("OutputMapping_CamTrigger0_CC1", 1, 0),
                     selector("OutputMapping_CamTrigger0_CC1", 1, 1)));
    EXPECT_EQ(get(w, 0, id::kCc1Source), 2000);
    EXPECT_EQ(get(w, 0, id::kCc1Polarity), 0);
    // FG_OTHER changes nothing.
    EXPECT_TRUE(writesOf(w, 0, {{id::kCcSelect0, -1}}).empty());
    EXPECT_EQ(get(w, 0, id::kCcSelect0), 6);
    EXPECT_EQ(get(w, 0, id::kCc1Source), 2000);
    // Digital output 2: GPO 3 on GND, GPO 7 on VCC.
    EXPECT_EQ(writesOf(w, 0, {{id::kDigitalOutput, 2}}),
              joined(selector("OutputMapping_SelectGPO_Select3", 0, 0),
                     selector("OutputMapping_SelectGPO_Select7", 0, 1)));
    EXPECT_EQ(get(w, 0, id::kGpo0Source + 3), 4);
    EXPECT_EQ(get(w, 0, id::kGpo0Source + 7), 5);
    EXPECT_EQ(get(w, 0, id::kDigitalOutput), 2);
}

SINGLE_LINE_APPLETS(SingleLineSignals);

}  // namespace
}  // namespace line_handler_test
