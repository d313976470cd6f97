// The line trigger and ExSync of both ports: the mode table with the access it
// gives the input and encoder nodes, the period, pulse-width and delay bounds
// with the maxima that follow them, the shared debounce prescaler, the input
// select and the inverted ExSync polarity.
#include <cmath>
#include <limits>

#include "LineHandlerTest.h"

namespace line_handler_test {
namespace {

constexpr std::array<int32_t, 6> kInputNodes{id::kLineSource,     id::kLinePolarity,
                                             id::kLineDebouncing, id::kLineDownscale,
                                             id::kLinePhase,      id::kEncoderOn};
constexpr std::array<int32_t, 5> kEncoderNodes{id::kEncoderMode, id::kEncoderSource,
                                               id::kEncoderLeading, id::kCompensation,
                                               id::kCompensationCount};

class LineTrigger : public LineHandlerTest {
protected:
    // Checks that each node in `nodes` reports access `expected` on `port`. The label and the node
    // id name the port and node of any mismatch.
    void expectAccess(StartedLineApplet& w, int32_t port, std::span<const int32_t> nodes,
                      int32_t expected, const std::string& what) {
        for (int32_t node : nodes)
            EXPECT_EQ(access(w, port, node), expected) << what << " node " << node;
    }
};

TEST_P(LineTrigger, ModesWriteTheirCodeAndSetTheAccessOfTheInputNodes) {
    StartedLineApplet w(tables());
    struct Mode {
        int32_t mode;
        int32_t code;
        int32_t access;
    };
    // Each row is an accepted SDK mode, the code the design receives and the access the input
    // nodes then get. Mode and code differ, so mode 6 writes 2 and mode 5 writes 3. Access 1 shows
    // as RO and 7 as RW in the XML test below.
    const Mode kModes[] = {{1, 0, 1}, {2, 1, 7}, {6, 2, 1}, {5, 3, 7}};
    for (int32_t port : {0, 1}) {
        const std::string where = "port " + std::to_string(port);
        // Read before any mode write, so the encoder-off checks compare with the port's starting
        // access rather than with some mode's.
        const int32_t encoderAccess = access(w, port, id::kEncoderMode);
        for (const Mode& m : kModes) {
            // The expected list holds exactly one text, so any extra design write caused by the
            // mode set fails the check.
            const uint64_t before = mark();
            ASSERT_EQ(set(w, port, id::kLineTriggerMode, m.mode), 0) << m.mode;
            EXPECT_EQ(
                writesSince(before, port),
                Texts{portName(port, "Trigger_Trigger_LineTriggerMode=") + std::to_string(m.code)});
            expectAccess(w, port, kInputNodes, m.access, where);
            // The encoder is off: its nodes keep what they had.
            expectAccess(w, port, kEncoderNodes, encoderAccess, where);
        }
        // Switched on, the encoder nodes follow the mode too.
        ASSERT_EQ(set(w, port, id::kEncoderOn, 1), 0);
        // Same table again, now with the encoder on, so the encoder nodes must take each mode's
        // access.
        for (const Mode& m : kModes) {
            ASSERT_EQ(set(w, port, id::kLineTriggerMode, m.mode), 0);
            expectAccess(w, port, kEncoderNodes, m.access, where + " encoder on");
        }
        // Modes outside the table are refused with -6000 and must not reach the design.
        for (int32_t refused : {3, 4, 0, 7}) {
            const uint64_t before = mark();
            EXPECT_EQ(set(w, port, id::kLineTriggerMode, refused), -6000) << refused;
            EXPECT_TRUE(writesSince(before, port).empty());
        }
        // The refusals leave the last accepted mode, 5, in place.
        EXPECT_EQ(get(w, port, id::kLineTriggerMode), 5);
    }
}

TEST_P(LineTrigger, TheGenicamXmlShowsTheAccessOfEachPort) {
    StartedLineApplet w(tables());
    ASSERT_EQ(set(w, 0, id::kLineTriggerMode, 1), 0);
    ASSERT_EQ(set(w, 1, id::kLineTriggerMode, 2), 0);
    // Mode 1 on port 0 and mode 2 on port 1 show as RO and RW in the same XML node, so access is
    // kept per port.
    EXPECT_EQ(xmlAccess(w, 0, "FG_LINETRIGGERINSRC"), "RO");
    EXPECT_EQ(xmlAccess(w, 1, "FG_LINETRIGGERINSRC"), "RW");
    // The encoder switch is one of the input nodes, so mode 1 makes it RO too.
    EXPECT_EQ(xmlAccess(w, 0, "FG_SHAFTENCODERON"), "RO");
}

TEST_P(LineTrigger, AFailedModeWriteKeepsModeAndAccess) {
    StartedLineApplet w(tables());
    ASSERT_EQ(set(w, 1, id::kLineTriggerMode, 1), 0);
    // Makes writes to port 1's mode parameter fail. The set then answers -7 and must leave both
    // the stored mode and the input nodes' access at mode 1's values.
    failWrite("Device1_Process1_Trigger_Trigger_LineTriggerMode");
    EXPECT_EQ(set(w, 1, id::kLineTriggerMode, 2), -7);
    EXPECT_EQ(get(w, 1, id::kLineTriggerMode), 1);
    EXPECT_EQ(access(w, 1, id::kLineSource), 1);
}

TEST_P(LineTrigger, PeriodPulseWidthAndDelayBounds) {
    StartedLineApplet w(tables());
    const int32_t port = 1;
    struct Case {
        int32_t id;
        double value;
        int32_t result;
    };
    ASSERT_EQ(set(w, port, id::kLineTriggerMode, 1), 0);  // grabber controlled
    // Order matters: the period of 100 is set first, so the width and delay bounds below are
    // measured against it. The period spans 0.512 to 2097.144, and the delay spans 0 to the
    // period.
    const Case kCases[] = {
        {id::kLinePeriod, 0.512, 0},
        {id::kLinePeriod, 0.511, -6000},
        {id::kLinePeriod, 2097.144, 0},
        {id::kLinePeriod, 2097.145, -6000},
        {id::kLinePeriod, 100, 0},
        // Up to the period while the grabber controls the lines.
        {id::kExposure, 100, 0},
        {id::kExposure, 100.001, -6000},
        {id::kExposure, 0.511, -6000},
        {id::kLineDelay, 0, 0},
        {id::kLineDelay, -0.001, -6000},
        {id::kLineDelay, 100, 0},
        {id::kLineDelay, 100.001, -6000},
        // A period below the pulse width is taken; the width stays.
        {id::kLinePeriod, 50, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(setReal(w, port, c.id, c.value), c.result) << c.id << " " << c.value;
    }
    // The last period, 50, was taken although it is below the width of 100, and the width was not
    // clipped to it.
    EXPECT_EQ(get<double>(w, port, id::kLinePeriod), 50.0);
    EXPECT_EQ(get<double>(w, port, id::kExposure), 100.0);
    // Externally triggered, the width's own limit holds.
    ASSERT_EQ(set(w, port, id::kLineTriggerMode, 2), 0);
    // In mode 2 the width is no longer capped by the period of 50. Its own upper bound, 1048.568,
    // applies.
    EXPECT_EQ(setReal(w, port, id::kExposure, 1000), 0);
    EXPECT_EQ(setReal(w, port, id::kExposure, 1048.568), 0);
    EXPECT_EQ(setReal(w, port, id::kExposure, 1048.569), -6000);
    // The other port kept its construction values.
    EXPECT_EQ(get<double>(w, 0, id::kLinePeriod), 200.0);
    EXPECT_EQ(get<double>(w, 0, id::kExposure), 19.0);
}

TEST_P(LineTrigger, EveryTimeRefusesNanAndInfinities) {
    StartedLineApplet w(tables());
    const double kNotNumbers[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    // One mark covers all fifteen writes, and none of them may reach port 0's design.
    const uint64_t before = mark();
    for (int32_t time : {id::kLinePeriod, id::kExposure, id::kLineDelay, id::kLineDebouncing,
                         id::kImageDebouncing}) {
        for (double value : kNotNumbers)
            EXPECT_EQ(setReal(w, 0, time, value), -6000) << time << " " << value;
    }
    EXPECT_TRUE(writesSince(before, 0).empty());
}

TEST_P(LineTrigger, MaximaFollowModeAndPeriod) {
    StartedLineApplet w(tables());
    // Reads the bound that the node itself advertises, which is what a client browsing the node
    // tree sees, not the result of a set.
    auto maximum = [&](int32_t sdkId) { return w->findNode(0, sdkId)->u.real.max; };
    ASSERT_EQ(set(w, 0, id::kLineTriggerMode, 1), 0);
    ASSERT_EQ(setReal(w, 0, id::kLinePeriod, 2000), 0);
    // At period 2000 the width's maximum is its own limit, 1048.568, which is lower than the
    // period. The delay's maximum equals the period.
    EXPECT_EQ(maximum(id::kExposure), 1048.568);
    EXPECT_EQ(maximum(id::kLineDelay), 2000.0);
    ASSERT_EQ(setReal(w, 0, id::kLinePeriod, 500), 0);
    // At period 500 both maxima drop to 500, because the width takes the lower of the period and
    // 1048.568.
    EXPECT_EQ(maximum(id::kExposure), 500.0);
    EXPECT_EQ(maximum(id::kLineDelay), 500.0);
    ASSERT_EQ(set(w, 0, id::kLineTriggerMode, 5), 0);
    // Under mode 5 the width maximum goes back to 1048.568 while the period stays 500.
    EXPECT_EQ(maximum(id::kExposure), 1048.568);
    // A refused period moves nothing.
    EXPECT_EQ(setReal(w, 0, id::kLinePeriod, 3000), -6000);
    // 3000 is above 2097.144, so it is refused and the delay maximum stays at 500.
    EXPECT_EQ(maximum(id::kLineDelay), 500.0);
}

TEST_P(LineTrigger, DebouncingWritesItsTimeAndTheSharedPrescaler) {
    StartedLineApplet w(tables());
    struct Case {
        double us;
        int32_t prescale;
    };
    for (int32_t port : {0, 1}) {
        // Each case pairs a time in microseconds with the prescaler period the design is expected
        // to receive for it.
        for (const Case& c : {Case{0.008, 0}, Case{0.112, 5}, Case{1, 42}, Case{30, 1250}}) {
            const uint64_t before = mark();
            ASSERT_EQ(setReal(w, port, id::kLineDebouncing, c.us), 0) << c.us;
            char time[32];
            // %.17g prints the double to full precision, so the expected text matches the value
            // exactly.
            std::snprintf(time, sizeof time, "%.17g", c.us);
            EXPECT_EQ(writesSince(before, port),
                      (Texts{portName(port, "Trigger_Trigger_LineTrgDebouncingTime=") + time,
                             "Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period=" +
                                 std::to_string(c.prescale)}));
        }
        // The accepted range is 0.008 to 30, and values just outside it are refused.
        EXPECT_EQ(setReal(w, port, id::kLineDebouncing, 0.007), -6000);
        EXPECT_EQ(setReal(w, port, id::kLineDebouncing, 30.001), -6000);
    }
}

TEST_P(LineTrigger, SourcePolaritiesAndDownscale) {
    StartedLineApplet w(tables());
    const int32_t port = 1;
    struct Source {
        int32_t source;
        int32_t select;
    };
    // SDK source to design Input_Select: 0 and 7 map to themselves, while 16 becomes 8 and 19
    // becomes 11. Source A's own parameter is written as 0 each time.
    for (const Source& s : {Source{0, 0}, Source{7, 7}, Source{16, 8}, Source{19, 11}}) {
        const uint64_t before = mark();
        ASSERT_EQ(set(w, port, id::kLineSource, s.source), 0);
        EXPECT_EQ(writesSince(before, port),
                  (Texts{portName(port, "Trigger_Trigger_LineTrgInSourceA=0"),
                         portName(port, "Trigger_InputSignal_LineTrgInSourceA_Input_Select=") +
                             std::to_string(s.select)}));
    }
    // 8 and 15 fall between the accepted groups, 20 is above them and -1 is below them.
    for (int32_t refused : {8, 15, 20, -1})
        EXPECT_EQ(set(w, port, id::kLineSource, refused), -6000) << refused;
    // The refusals keep the last accepted source, 19.
    EXPECT_EQ(get(w, port, id::kLineSource), 19);

    // ExSync polarity goes to the design inverted; the getter answers the SDK value.
    for (int32_t polarity : {0, 1}) {
        const uint64_t before = mark();
        ASSERT_EQ(set(w, port, id::kExsyncPolarity, polarity), 0);
        // The design gets 1 - polarity, so 0 writes 1 and 1 writes 0.
        EXPECT_EQ(writesSince(before, port),
                  Texts{portName(port, "Trigger_Trigger_ExsyncPolarity=") +
                        std::to_string(1 - polarity)});
        EXPECT_EQ(get(w, port, id::kExsyncPolarity), polarity);
    }
    EXPECT_EQ(set(w, port, id::kExsyncPolarity, 2), -6000);

    // Downscale and phase both take 1 to 255. The refused 0, 256 and -1 leave 255 stored.
    for (int32_t parameter : {id::kLineDownscale, id::kLinePhase}) {
        EXPECT_EQ(set(w, port, parameter, 1), 0);
        EXPECT_EQ(set(w, port, parameter, 255), 0);
        EXPECT_EQ(set(w, port, parameter, 0), -6000);
        EXPECT_EQ(set(w, port, parameter, 256), -6000);
        EXPECT_EQ(set(w, port, parameter, -1), -6000);
        EXPECT_EQ(get(w, port, parameter), 255);
    }
    // Line polarity and ExSync enable reach the design with their values unchanged, in the order
    // they were set.
    EXPECT_EQ(writesOf(w, port, {{id::kLinePolarity, 1}, {id::kExsyncOn, 0}}),
              (Texts{portName(port, "Trigger_Trigger_LineTrgInPolarity=1"),
                     portName(port, "Trigger_Trigger_ExsyncEnable=0")}));
}

TEST_P(LineTrigger, TypedSetOfThePeriodReachesTheHandler) {
    StartedLineApplet w(tables());
    const double period = 100.0;
    // Uses the typed entry point with no port argument. The value must come back through the typed
    // getter and land in Process1's ExsyncPeriod.
    EXPECT_EQ(w->setParameterWithType(id::kLinePeriod, &period, 1, PX5_TYPE_DOUBLE), 0);
    double value = 0;
    EXPECT_EQ(w->getParameterWithType(id::kLinePeriod, &value, 1, PX5_TYPE_DOUBLE), 0);
    EXPECT_EQ(value, 100.0);
    EXPECT_EQ(sim().design(1).real("Device1_Process1_Trigger_Trigger_ExsyncPeriod"), 100.0);
    const double refused = 2097.145;
    // The period's upper bound, 2097.144, also holds on the typed path.
    EXPECT_EQ(w->setParameterWithType(id::kLinePeriod, &refused, 1, PX5_TYPE_DOUBLE), -6000);
}

DUAL_LINE_APPLETS(LineTrigger);

}  // namespace
}  // namespace line_handler_test
