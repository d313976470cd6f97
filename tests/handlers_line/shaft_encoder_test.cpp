// The shaft encoder of both ports: one design parameter carries switch and
// mode, switching decides the access of the encoder nodes, source B and the
// compensation count.
#include "LineHandlerTest.h"

namespace line_handler_test {
namespace {

constexpr std::array<int32_t, 5> kEncoderNodes{id::kEncoderMode, id::kEncoderSource,
                                               id::kEncoderLeading, id::kCompensation,
                                               id::kCompensationCount};

class ShaftEncoder : public LineHandlerTest {
protected:
    std::vector<int32_t> encoderAccess(StartedLineApplet& w, int32_t port) {
        std::vector<int32_t> found;
        for (int32_t node : kEncoderNodes)
            found.push_back(access(w, port, node));
        return found;
    }
};

TEST_P(ShaftEncoder, SwitchAndModeShareTheFilterMode) {
    StartedLineApplet w(tables());
    for (int32_t port : {0, 1}) {
        const std::string filter = portName(port, "Trigger_Trigger_EncoderABMode=");
        ASSERT_EQ(set(w, port, id::kLineTriggerMode, 2), 0);  // external: the switch is writable
        uint64_t before = mark();
        // Off: the mode is only kept.
        ASSERT_EQ(set(w, port, id::kEncoderMode, 3), 0);
        EXPECT_TRUE(writesSince(before, port).empty());
        ASSERT_EQ(set(w, port, id::kEncoderOn, 1), 0);
        EXPECT_EQ(writesSince(before, port), Texts{filter + "3"});
        EXPECT_EQ(encoderAccess(w, port), std::vector<int32_t>(5, 7));
        // On: a mode is written at once.
        before = mark();
        ASSERT_EQ(set(w, port, id::kEncoderMode, 2), 0);
        EXPECT_EQ(writesSince(before, port), Texts{filter + "2"});
        // Off writes 0 and makes the encoder nodes read-only, whatever the mode.
        before = mark();
        ASSERT_EQ(set(w, port, id::kEncoderOn, 0), 0);
        EXPECT_EQ(writesSince(before, port), Texts{filter + "0"});
        EXPECT_EQ(encoderAccess(w, port), std::vector<int32_t>(5, 1));
        // Switched on under a grabber-controlled mode, the nodes stay read-only.
        ASSERT_EQ(set(w, port, id::kLineTriggerMode, 1), 0);
        ASSERT_EQ(set(w, port, id::kEncoderOn, 1), 0);
        EXPECT_EQ(encoderAccess(w, port), std::vector<int32_t>(5, 1));
        for (int32_t refused : {0, 4})
            EXPECT_EQ(set(w, port, id::kEncoderMode, refused), -6000);
        EXPECT_EQ(set(w, port, id::kEncoderOn, 2), -6000);
        EXPECT_EQ(set(w, port, id::kEncoderLeading, 2), -6000);
    }
}

TEST_P(ShaftEncoder, AFailedSwitchWriteKeepsSwitchAndAccess) {
    StartedLineApplet w(tables());
    ASSERT_EQ(set(w, 0, id::kLineTriggerMode, 2), 0);
    const std::vector<int32_t> before = encoderAccess(w, 0);
    failWrite("Device1_Process0_Trigger_Trigger_EncoderABMode");
    EXPECT_EQ(set(w, 0, id::kEncoderOn, 1), -7);
    EXPECT_EQ(get(w, 0, id::kEncoderOn), 0);
    EXPECT_EQ(encoderAccess(w, 0), before);
}

TEST_P(ShaftEncoder, SourceBCompensationAndLeadingSignal) {
    StartedLineApplet w(tables());
    const int32_t port = 1;
    EXPECT_EQ(writesOf(w, port, {{id::kEncoderSource, 17}}),
              (Texts{portName(port, "Trigger_Trigger_LineTrgInSourceB=1"),
                     portName(port, "Trigger_InputSignal_LineTrgInSourceB_Input_Select=9")}));
    EXPECT_EQ(set(w, port, id::kEncoderSource, 8), -6000);

    EXPECT_EQ(
        writesOf(
            w, port,
            {{id::kCompensationCount, 1048575}, {id::kCompensation, 0}, {id::kEncoderLeading, 1}}),
        (Texts{portName(port, "Trigger_Trigger_EncoderCompensationCount=1048575"),
               portName(port, "Trigger_Trigger_EncoderCompensation=0"),
               portName(port, "Trigger_Trigger_EncoderABLead=1")}));
    EXPECT_EQ(set(w, port, id::kCompensationCount, 1048576), -6000);
    EXPECT_EQ(set(w, port, id::kCompensationCount, -1), -6000);
    // The count reads what the design holds now.
    sim().design(1).setInteger(portName(port, "Trigger_Trigger_EncoderCompensationCount"), 17);
    EXPECT_EQ(get(w, port, id::kCompensationCount), 17);
}

DUAL_LINE_APPLETS(ShaftEncoder);

}  // namespace
}  // namespace line_handler_test
