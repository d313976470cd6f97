// Output format, bit alignment and shift, Bayer start phase and white balance
// through their handlers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CameraHandlerTest.h"

namespace dual_area_test {
namespace {

using Texts = std::vector<std::string>;

// Output-format codes for id::kFormat; kCol24 is what a fresh wrapper reports, as the refusal
// tests read it back.
constexpr int32_t kCol24 = 2, kCol30 = 5, kCol48 = 6;
// Values of id::kBitAlignment; only kCustom lets id::kCustomBitShift reach the design.
constexpr int32_t kRight = 0, kLeft = 1, kCustom = 2;

class OutputFormatHandlers : public CameraHandlerTest {
protected:
    // Inputs 1 (10 bits) and 3 (16 bits) get converters with trash switches.
    void addTrashSwitches() {
        // The added parameter id is 990000 + 10 · port + input, e.g. 990013 for port 1, input 3,
        // so the four switches never share an id.
        for (int port : {0, 1}) {
            const std::string prefix = "Device1_Process" + std::to_string(port) + "_OutputFormat_";
            for (int input : {1, 3}) {
                patchHap()
                    .setInitial(prefix + "FG_FORMAT_InputFlag" + std::to_string(input), "1")
                    .add("param " + std::to_string(990000 + 10 * port + input) + " " + prefix +
                         "Convert" + std::to_string(input) +
                         "_VirtualTrash_EnableTrash_Value u32 rw 0");
            }
        }
    }
    // The dynamic shift last written on port 0 since `seq`, or -1.
    int32_t lastShift(uint64_t seq) {
        // The last match wins, so when several programmings ran since `seq` the final shift is
        // returned; -1 means none was written.
        int32_t shift = -1;
        for (const std::string& text : writeTexts(seq)) {
            if (text.rfind("OutputFormat_DynamicShift_Shift_Value=", 0) == 0)
                shift = std::stoi(text.substr(text.find('=') + 1));
        }
        return shift;
    }
};

// On each port the expected order is fixed: trash switch of input 1 on, that of input 3 off, the
// shift, then the selector, and every name carries that port's Process prefix.
TEST_P(OutputFormatHandlers, FormatWritesEveryTrashSwitchTheShiftAndTheSelectorOnItsPort) {
    addTrashSwitches();
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        const uint64_t before = lastSeq();
        ASSERT_EQ(set(w, port, id::kFormat, kCol48), 0);
        EXPECT_EQ(writeTexts(before, static_cast<uint32_t>(port)),
                  (Texts{"OutputFormat_Convert1_VirtualTrash_EnableTrash_Value=1",
                         "OutputFormat_Convert3_VirtualTrash_EnableTrash_Value=0",
                         "OutputFormat_DynamicShift_Shift_Value=0",
                         "OutputFormat_FG_FORMAT_SelectSource=3"}));
        for (const std::string& name : writeNames(before))
            EXPECT_EQ(name.rfind("Device1_Process" + std::to_string(port), 0), 0u) << name;
    }
    // The alignment runs the whole programming again, also for the same format.
    const uint64_t before = lastSeq();
    // Changing the alignment repeats the same four writes even though the format is unchanged.
    ASSERT_EQ(set(w, 0, id::kBitAlignment, kLeft), 0);
    EXPECT_EQ(writeTexts(before).size(), 4u);
}

// In custom mode the shift starts from the right-aligned one and adds the custom value: kCol24
// gives 8 right-aligned, 8 + 0 = 8 and 8 + 7 = 15, the most the 16-bit input takes.
TEST_P(OutputFormatHandlers, ShiftPerAlignmentFormatAndCustomShift) {
    struct Case {
        int32_t format, alignment, custom;
        int32_t code, shift;
    };
    // The design's shift input is 16 bits wide.
    const Case cases[] = {
        {kCol48, kLeft, 0, 0, 0},        {kCol48, kRight, 0, 0, 4},   {kCol24, kRight, 0, 0, 8},
        {kCol30, kLeft, 0, 0, 6},        {kCol24, kCustom, 7, 0, 15}, {kCol24, kCustom, 0, 0, 8},
        {kCol24, kCustom, 8, -6000, -1},  // more than bits - 1
        {kCol24, kLeft, 7, 0, 8},         // stored, but reaches the design only in the custom mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.alignment << " " << c.custom);
        StartedWrapper w(tables());
        const uint64_t before = lastSeq();
        ASSERT_EQ(set(w, 0, id::kFormat, c.format), 0);
        ASSERT_EQ(set(w, 0, id::kBitAlignment, c.alignment), 0);
        EXPECT_EQ(set(w, 0, id::kCustomBitShift, c.custom), c.code);
        // Only a successful set is checked, since after a refusal lastShift would return the shift
        // written by the earlier format and alignment sets.
        if (c.code == 0) {
            EXPECT_EQ(lastShift(before), c.shift);
        }
    }
}

// A custom shift of 12 fits kCol48 (maximum 15) but not kCol24, so the format set is refused and
// kCol48 stays; with the shift back at 0, kCol30 is accepted and the maximum drops to 9 in both
// the node tree and the XML.
TEST_P(OutputFormatHandlers, AShiftThatNoLongerFitsKeepsTheOldFormat) {
    StartedWrapper w(tables());
    ASSERT_EQ(set(w, 0, id::kFormat, kCol48), 0);
    ASSERT_EQ(set(w, 0, id::kBitAlignment, kCustom), 0);
    ASSERT_EQ(set(w, 0, id::kCustomBitShift, 12), 0);
    EXPECT_EQ(set(w, 0, id::kFormat, kCol24), -6000);
    EXPECT_EQ(get(w, 0, id::kFormat), kCol48);
    EXPECT_EQ(nodeMaximum(w, 0, id::kCustomBitShift), 15);
    ASSERT_EQ(set(w, 0, id::kCustomBitShift, 0), 0);
    ASSERT_EQ(set(w, 0, id::kFormat, kCol30), 0);
    EXPECT_EQ(nodeMaximum(w, 0, id::kCustomBitShift), 9);
    EXPECT_EQ(xmlMaximum(w, 0, "FG_CUSTOM_BIT_SHIFT_RIGHT"), "9");
}

// A format that no input delivers is refused before any switch moves.
TEST_P(OutputFormatHandlers, AFormatNoInputDeliversIsRefusedBeforeAnySwitch) {
    // Input 3 of port 0 is patched to FG_GRAY16, so no input there delivers kCol48; the refusal
    // must come before the first journal write, while port 1 still accepts.
    addTrashSwitches();
    patchHap().setInitial("Device1_Process0_OutputFormat_FG_FORMAT_Input3", "FG_GRAY16");
    StartedWrapper w(tables());
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 0, id::kFormat, kCol48), -6000);
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get(w, 0, id::kFormat), kCol24);
    EXPECT_EQ(set(w, 1, id::kFormat, kCol48), 0);  // port B's inputs are its own
}

// The -9 from the failing switch write is not handed back; the set answers -2031 and the cached
// format stays kCol24.
TEST_P(OutputFormatHandlers, ASwitchThatCannotBeWrittenIsAnUndefinedCode) {
    addTrashSwitches();
    StartedWrapper w(tables());
    sim().failCall(
        setOfFails("Device1_Process0_OutputFormat_Convert3_VirtualTrash_EnableTrash_Value", -9));
    EXPECT_EQ(set(w, 0, id::kFormat, kCol48), -2031);
    EXPECT_EQ(get(w, 0, id::kFormat), kCol24);
}

TAVRIN_ONLY(OutputFormatHandlers);

class ReducedOutputFormat : public CameraHandlerTest {};

// Dravos only caches the format and writes nothing; Selvar, with gray 16 and right alignment, ends
// with shift 0 and then selector 3, the same order as the full programming.
TEST_P(ReducedOutputFormat, SelvarAlignsRightAtSixteenBitsDravosOnlyCaches) {
    StartedWrapper w(tables());
    const uint64_t before = lastSeq();
    if (is(kDravos)) {
        EXPECT_EQ(set(w, 0, id::kFormat, kCol24), 0);
        EXPECT_TRUE(writesSince(before).empty());
        return;
    }
    constexpr int32_t kGray16 = 1;
    ASSERT_EQ(set(w, 0, id::kFormat, kGray16), 0);
    ASSERT_EQ(set(w, 0, id::kBitAlignment, kRight), 0);
    EXPECT_EQ(writeTexts(before).back(), "OutputFormat_FG_FORMAT_SelectSource=3");
    EXPECT_EQ(writeTexts(before).end()[-2], "OutputFormat_DynamicShift_Shift_Value=0");
}

INSTANTIATE_TEST_SUITE_P(Reduced, ReducedOutputFormat, ::testing::Values(&kSelvar, &kDravos),
                         ::px5::testing::appletParamName);

class BayerHandlers : public CameraHandlerTest {};

// `before` is taken before each set, so `written` holds only the last set's writes; both the White
// and the Bayer BayerInit must carry the phase. From the default order 2, one line down gives 0,
// order 0 one line down gives 2, and top right gives 3 both with the full width and with width
// 1020.
TEST_P(BayerHandlers, StartPhaseFollowsOrderVantagePointAndOffsets) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> sets;
        int32_t phase;
    };
    const Case cases[] = {
        {"red-green from the top left", {{id::kBayerInit, 2}}, 2},
        {"one line down", {{id::kYOffset, 1}}, 0},
        {"green-blue, one line down", {{id::kBayerInit, 0}, {id::kYOffset, 1}}, 2},
        {"from the top right", {{id::kVantagePoint, 1}}, 3},
        {"top right, 4 pixels from the edge", {{id::kWidth, 1020}, {id::kVantagePoint, 1}}, 3},
        {"green-blue from the bottom right", {{id::kBayerInit, 0}, {id::kVantagePoint, 3}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedWrapper w(tables());
        uint64_t before = 0;
        for (const auto& [sdkId, value] : c.sets) {
            before = lastSeq();
            ASSERT_EQ(set(w, 0, sdkId, value), 0);
        }
        const Texts written = writeTexts(before);
        const std::string phase = std::to_string(c.phase);
        EXPECT_NE(std::find(written.begin(), written.end(), "Bayer_White_BayerInit=" + phase),
                  written.end());
        EXPECT_NE(std::find(written.begin(), written.end(), "Bayer_Bayer_BayerInit=" + phase),
                  written.end());
    }
}

// A failed Bayer order leaves the applied order as it was: a later region change
// computes the phase from the order the design holds.
TEST_P(BayerHandlers, AFailedOrderIsNotAppliedLater) {
    // The failed write's -5 is handed back, the cached order stays 2, and a later region set
    // writes phase 2, so the refused order 1 is never used.
    StartedWrapper w(tables());
    sim().failCall(setOfFails("Device1_Process0_Bayer_Bayer_BayerInit", -5));
    EXPECT_EQ(set(w, 0, id::kBayerInit, 1), -5);
    EXPECT_EQ(get(w, 0, id::kBayerInit), 2);
    const uint64_t before = lastSeq();
    ASSERT_EQ(set(w, 0, id::kYOffset, 0), 0);
    const Texts written = writeTexts(before);
    EXPECT_NE(std::find(written.begin(), written.end(), "Bayer_White_BayerInit=2"), written.end());
}

// NaN, both infinities, anything below 0 and anything above 3.9990234375 are refused; both bounds
// are accepted.
TEST_P(BayerHandlers, GainsAcceptTheirRangeAndNothingElse) {
    StartedWrapper w(tables());
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (double refused : {3.9990234376, -0.0001, std::nan(""), kInf, -kInf}) {
        EXPECT_EQ(setReal(w, 1, id::kScalingRed, refused), -6000) << refused;
    }
    const uint64_t before = lastSeq();
    EXPECT_EQ(setReal(w, 1, id::kScalingRed, 3.9990234375), 0);
    EXPECT_EQ(setReal(w, 1, id::kScalingGreen, 0.0), 0);
    // The value is written with 17 significant digits, so the double nearest 1.2345 shows as
    // 1.2344999999999999.
    EXPECT_EQ(setReal(w, 1, id::kScalingBlue, 1.2345), 0);  // not rounded
    EXPECT_EQ(writeTexts(before, 1),
              (Texts{"Bayer_White_RedCoefficient=3.9990234375", "Bayer_White_GreenCoefficient=0",
                     "Bayer_White_BlueCoefficient=1.2344999999999999"}));
    double red = 0;
    w->getHandler(1, id::kScalingRed, red);
    EXPECT_EQ(red, 3.9990234375);
    // Port 0 was never set and still reports 1.0, so the gains are per port.
    w->getHandler(0, id::kScalingRed, red);
    EXPECT_EQ(red, 1.0);
}

TAVRIN_ONLY(BayerHandlers);

}  // namespace
}  // namespace dual_area_test
