// The trigger side's rules without a design: the transition table against the
// expected step lists, the time arithmetic, the output signal codes and the
// queue decisions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ExpectedTransitions.h"
#include "handlers/OutputSignals.h"
#include "handlers/TriggerQueueRules.h"
#include "handlers/TriggerTiming.h"
#include "handlers/TriggerTransitions.h"
#include "values/BoardOutputSelections.h"

namespace {

using namespace px5::applet;

// ---------------------------------------------------------------------------
// Transitions: every pair's steps, expanded into their design writes, against
// the expected table.

std::string keySuffix(TriggerKey key) {
    // Turns each TriggerKey into the parameter text the expected table uses, so a step list can be
    // compared entry by entry with that table.
    switch (key) {
        case TriggerKey::PulseFormClear:
            return "TriggerCam#_PulseFormGenerators_Clear_Mode";
        case TriggerKey::PulseFormEnable:
            return "TriggerCam#_PulseFormGenerators_Enable_Select";
        case TriggerKey::ExternalSelect:
            return "TriggerCam#_TriggerMode_SelectExternal_Select";
        case TriggerKey::ClearQueuePulse:
            return "TriggerCam#_Generators_ClearQueuePulse_Mode";
        case TriggerKey::EnableQueue:
            return "TriggerCam#_Generators_EnableQueue_Select";
        case TriggerKey::InputDownscaleClear:
            return "TriggerCam#_Downscale_Clear_Mode";
        case TriggerKey::GeneratorDownscaleClear:
            return "TriggerCam#_Generators_ClearDownscale_Mode";
        case TriggerKey::MissingFrameReset:
            return "Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode";
        case TriggerKey::SlaveMode:
            return "TriggerCam#_Synchronize_SlaveMode_Select";
        case TriggerKey::ReapplyRate:
            return "TriggerCam#_Generators_Generator_MinimumPeriod_Number";
    }
    // A value outside the listed enumerators falls through to "?", and that text matches no
    // expected entry.
    return "?";
}

// Flattens the steps in order, and each step's writes in order, so the comparison checks the order
// of the writes as well as their contents.
std::vector<expected::ExpectedWrite> writesOf(std::span<const TriggerStep> steps) {
    std::vector<expected::ExpectedWrite> all;
    for (TriggerStep step : steps) {
        for (const TriggerWrite& write : stepWrites(step)) {
            // For ReapplyRate the written value is replaced with expected::kRate, so the
            // comparison does not depend on that write's own value; every other key keeps its
            // value.
            const bool rate = write.key == TriggerKey::ReapplyRate;
            all.push_back({keySuffix(write.key), rate ? expected::kRate : write.value});
        }
    }
    return all;
}

// The four nested loops try every from-mode, from-state, to-mode and to-state letter, so pairs
// that are missing from the table are checked too: each of them must produce no writes.
TEST(TriggerTransitions, EveryPairMakesItsExpectedWrites) {
    const auto table = expected::expectedTransitions();
    for (char fromMode : std::string(expected::kModeLetters)) {
        for (char fromState : std::string(expected::kStateLetters)) {
            for (char toMode : std::string(expected::kModeLetters)) {
                for (char toState : std::string(expected::kStateLetters)) {
                    // The key is laid out as from mode, from state, to mode, to state; the table's
                    // keys must use the same order of letters.
                    const std::string pair{fromMode, fromState, toMode, toState};
                    const auto found = table.find(pair);
                    const auto steps =
                        transitionSteps(AreaTriggerMode{expected::modeValue(fromMode)},
                                        TriggerState{expected::stateValue(fromState)},
                                        AreaTriggerMode{expected::modeValue(toMode)},
                                        TriggerState{expected::stateValue(toState)});
                    // A pair that is missing from the table expects an empty list; the streamed
                    // pair names the combination that failed.
                    EXPECT_EQ(writesOf(steps), found == table.end()
                                                   ? std::vector<expected::ExpectedWrite>{}
                                                   : found->second)
                        << pair;
                }
            }
        }
    }
}

// The slave link follows the mode through a walk that leaves Synchronized
// while stopped.
TEST(TriggerTransitions, SlaveLinkEndsWithTheSynchronizedMode) {
    struct Move {
        AreaTriggerMode mode;
        TriggerState state;
    };
    // Five moves give four transitions; the walk passes through Synchronized, stops while still
    // Synchronized, switches to Generator while stopped, and then becomes active again.
    const std::vector<Move> walk{
        {AreaTriggerMode::Generator, TriggerState::Active},
        {AreaTriggerMode::Synchronized, TriggerState::Active},
        {AreaTriggerMode::Synchronized, TriggerState::SyncStop},
        {AreaTriggerMode::Generator, TriggerState::SyncStop},
        {AreaTriggerMode::Generator, TriggerState::Active},
    };
    // Keeps the last SlaveMode value written over the whole walk; because it starts at 0, a walk
    // with no SlaveMode write would also pass.
    int slave = 0;
    // Starts at index 1 so that each pass goes from the previous move to the current one.
    for (size_t i = 1; i < walk.size(); ++i) {
        for (TriggerStep step :
             transitionSteps(walk[i - 1].mode, walk[i - 1].state, walk[i].mode, walk[i].state)) {
            for (const TriggerWrite& write : stepWrites(step)) {
                if (write.key == TriggerKey::SlaveMode) slave = static_cast<int>(write.value);
            }
        }
    }
    // The walk ends in Generator mode, so the last slave value written must be 0.
    EXPECT_EQ(slave, 0);
}

// Only four positions are checked, and they show gaps: index 15 holds 300216 rather than 300200 +
// 15 = 300215, and the last id jumps from 300231 to 300249.
TEST(TriggerTransitions, AccessUpdateCoversTheThirtyTwoTriggerParameters) {
    const auto ids = triggerParameterIds();
    ASSERT_EQ(ids.size(), 32u);
    EXPECT_EQ(ids.front(), 300200);
    EXPECT_EQ(ids[15], 300216);  // first pulse-form generator parameter
    EXPECT_EQ(ids[30], 300231);  // last
    EXPECT_EQ(ids.back(), 300249);
}

// ---------------------------------------------------------------------------
// Time arithmetic.

TEST(TriggerTiming, RatesGiveTheirPeriodRegister) {
    struct Case {
        double rate;
        uint64_t reg;
    };
    // The register for kMinTriggerRate, 4'294'967'287, lies nine below 2^32 (4'294'967'296).
    for (const Case& c : std::vector<Case>{{8.0, 15'624'990},
                                           {12'500'000.0, 1},
                                           {1'000'000.0, 116},
                                           {3'000'000.0, 32},
                                           {kMinTriggerRate, 4'294'967'287}}) {
        EXPECT_EQ(minimumPeriodRegister(c.rate), c.reg) << c.rate;
        // The reported rate must round-trip within a relative error of 1e-12; for example, rate 8
        // may be off by at most 8e-12.
        EXPECT_NEAR(reportedTriggerRate(c.rate), c.rate, c.rate * 1e-12) << c.rate;
    }
    // For rate 8 the period in ticks is 15'624'999, nine more than its minimum-period register of
    // 15'624'990, so the two functions give different values.
    EXPECT_EQ(triggerPeriodTicks(8.0), 15'624'999);
}

TEST(TriggerTiming, MicrosecondsAndTicks) {
    struct Case {
        double us;
        uint32_t delayTicks;
        double readBack;
    };
    // The cases show one tick reading back as 0.008 µs, with the delay rounded to the nearest tick
    // but never below one. 0 µs and 0.011 µs (1.375 ticks) both give 1 tick; 0.013 µs (1.625
    // ticks) gives 2; 1 µs gives 125.
    for (const Case& c : std::vector<Case>{{0.0, 1, 0.008},
                                           {0.011, 1, 0.008},
                                           {0.013, 2, 0.016},
                                           {1.0, 125, 1.0},
                                           {4.0, 500, 4.0}}) {
        EXPECT_EQ(pulseFormDelayTicks(c.us), c.delayTicks) << c.us;
        EXPECT_DOUBLE_EQ(ticksToMicroseconds(c.delayTicks), c.readBack) << c.us;
    }
    EXPECT_EQ(pulseFormWidthTicks(1.0), 125u);
    // 34'359'738.36 µs / 0.008 = 4'294'967'295 ticks = 2^32 − 1, the largest count that fits.
    EXPECT_EQ(pulseFormWidthTicks(34'359'738.36), 4'294'967'295u);  // the largest that fits
    // 34'359'738.364 µs comes to 4'294'967'295.5 ticks, which rounds up to 2^32 and so gets no
    // value.
    EXPECT_EQ(pulseFormWidthTicks(34'359'738.364), std::nullopt);   // 2^32 ticks
    EXPECT_EQ(pulseFormWidthTicks(kMaxPulseFormWidth), std::nullopt);
    // 4'250'000'000 ticks × 0.008 µs = 34'000'000 µs.
    EXPECT_EQ(pulseFormDelayTicks(kMaxPulseFormDelay), 4'250'000'000u);
}

TEST(TriggerTiming, DebounceRegisterAndReadBack) {
    struct Case {
        double us;
        uint32_t reg;
        double readBack;
    };
    // Each case reads back as register × 0.024 µs; for example, 42 × 0.024 = 1.008. 0.06 µs is 2.5
    // steps and lands on 3, and 0.5 µs (20.83 steps) lands on 21.
    for (const Case& c : std::vector<Case>{{1.0, 42, 1.008},
                                           {0.048, 2, 0.048},
                                           {1.512, 63, 1.512},
                                           {0.06, 3, 0.072},
                                           {0.5, 21, 0.504}}) {
        EXPECT_EQ(debounceRegister(c.us), c.reg) << c.us;
        EXPECT_DOUBLE_EQ(debounceMicroseconds(c.reg), c.readBack) << c.us;
    }
}

TEST(TriggerTiming, PeriodFrequency) {
    // 125'000 ticks give 1000, which matches the 0.008 µs tick; a zero period yields infinity
    // rather than a failure.
    EXPECT_DOUBLE_EQ(periodFrequency(125'000), 1000.0);
    EXPECT_EQ(periodFrequency(0), std::numeric_limits<double>::infinity());
}

TEST(TriggerTiming, PulseFormFitIsStrict) {
    struct Case {
        uint32_t downscale;
        double delay;
        double width;
        double rate;  // as the rate getter reports it
        bool fits;
    };
    // The rate is passed through reportedTriggerRate so that it matches what the getter reports
    // rather than the exact 1000.0.
    const double thousand = reportedTriggerRate(1000.0);
    // The fit is strict: at 1000 Hz a width of 999 µs fits but 1000 µs does not. Downscale 2
    // allows 1999 µs, and a 1000 µs delay needs downscale 3. With a 4 µs width the last three
    // cases raise the rate: 249'999 fits, and 250'000 and 300'000 do not.
    for (const Case& c : std::vector<Case>{{1, 0.008, 999.0, thousand, true},
                                           {1, 0.008, 1000.0, thousand, false},
                                           {2, 0.008, 1999.0, thousand, true},
                                           {1, 0.008, 1500.0, thousand, false},
                                           {2, 0.008, 1500.0, thousand, true},
                                           {1, 1000.0, 4.0, thousand, false},
                                           {3, 1000.0, 4.0, thousand, true},
                                           {1, 0.008, 4.0, 249'999.0, true},
                                           {1, 0.008, 4.0, 250'000.0, false},
                                           {1, 0.008, 4.0, 300'000.0, false}}) {
        // The message streams all four inputs, so a failing case can be identified.
        EXPECT_EQ(spanFitsRate(pulseFormSpan(c.downscale, c.delay, c.width), c.rate), c.fits)
            << c.downscale << " " << c.delay << " " << c.width << " " << c.rate;
    }
}

// ---------------------------------------------------------------------------
// Output signal codes.

TEST(OutputSignals, CodesBecomeSourceInvertAndCameraAbsoluteForm) {
    struct Case {
        int32_t code;
        int32_t camera;
        int32_t select;
        int32_t invert;
        int32_t absolute;
    };
    // Each case gives the code, the camera port, the expected select value, the invert flag and
    // the camera-absolute code.
    for (const Case& c : std::vector<Case>{
             {0, 1, 4, 0, 54},    // PULSEGEN0 on the second camera
             {8, 0, 2, 1, 62},    // NOT_PULSEGEN2 on the first
             {9, 1, 7, 1, 67},    // NOT_PULSEGEN3 on the second
             {67, 0, 7, 1, 67},   // CAM_B_NOT_PULSEGEN3 on either port
             {55, 0, 5, 0, 55},   // CAM_B_PULSEGEN1
             {50, 1, 0, 0, 50},   // CAM_A_PULSEGEN0 through the second port
             {5, 0, 20, 1, 5},    // VCC
             {4, 1, 20, 0, 4},    // GND
             {32, 0, 18, 0, 32},  // BYPASS_FRONT_GPI_2
             {27, 1, 15, 1, 27},  // NOT_BYPASS_GPI_7
             {10, 0, 8, 0, 10},   // BYPASS_GPI_0
             {43, 1, 19, 1, 43},  // NOT_BYPASS_FRONT_GPI_3
         }) {
        EXPECT_EQ(triggerOutputSelectValue(c.code, c.camera), c.select) << c.code;
        EXPECT_EQ(isInvertedTriggerOutputSource(c.code), c.invert) << c.code;
        EXPECT_EQ(mapTriggerOutputSource(c.code, c.camera), c.absolute) << c.code;
        // The camera-absolute form selects the same source on every port.
        const int32_t absolute = mapTriggerOutputSource(c.code, c.camera);
        EXPECT_EQ(triggerOutputSelectValue(absolute, 1 - c.camera), c.select) << c.code;
        EXPECT_EQ(isInvertedTriggerOutputSource(absolute), c.invert) << c.code;
    }
}

TEST(OutputSignals, CodesOutsideTheVocabularySelectNothing) {
    // Unknown codes select 0 and map to themselves unchanged.
    for (int32_t code : {18, 44, 58, 68, -1, 100}) {
        EXPECT_EQ(triggerOutputSelectValue(code, 0), 0) << code;
        EXPECT_EQ(mapTriggerOutputSource(code, 1), code) << code;
    }
}

// ---------------------------------------------------------------------------
// Queue and monitoring.

TEST(TriggerQueueRules, MonitoringFlagsOfEachCamera) {
    struct Case {
        uint64_t status;
        MonitoringFlag flag;
        bool camera0;
        bool camera1;
    };
    using enum MonitoringFlag;
    // The cases show each camera-1 bit as the camera-0 bit shifted left by three: period limits
    // 0x01/0x08, missing frame 0x04/0x20, queue full 0x02/0x10. Status 0x09 therefore sets no
    // missing-frame bit.
    for (const Case& c : std::vector<Case>{{0x09, PeriodLimitsExceeded, true, true},
                                           {0x01, PeriodLimitsExceeded, true, false},
                                           {0x24, MissingFrameResponse, true, true},
                                           {0x04, MissingFrameResponse, true, false},
                                           {0x09, MissingFrameResponse, false, false},
                                           {0x10, QueueFull, false, true},
                                           {0x02, QueueFull, true, false}}) {
        EXPECT_EQ(monitoringFlagSet(c.status, c.flag, 0), c.camera0) << c.status;
        EXPECT_EQ(monitoringFlagSet(c.status, c.flag, 1), c.camera1) << c.status;
    }
}

TEST(TriggerQueueRules, BusyLimitAndSequenceOrder) {
    EXPECT_FALSE(softwareTriggerBusy(1, 0));
    EXPECT_TRUE(softwareTriggerBusy(0, 0));
    EXPECT_TRUE(softwareTriggerBusy(1, 3));
    // true allows 2040 software triggers and false allows 1.
    EXPECT_EQ(softwareTriggerLimit(true), 2040u);
    EXPECT_EQ(softwareTriggerLimit(false), 1u);
    // True only when the first argument is below the second; equal values give false, as in 5, 5.
    EXPECT_TRUE(sequenceDownscaleFirst(1, 5));
    EXPECT_FALSE(sequenceDownscaleFirst(5, 3));
    EXPECT_FALSE(sequenceDownscaleFirst(5, 5));
}

}  // namespace

// ---------------------------------------------------------------------------
// Board-wide output selections.

TEST(BoardOutputSelections, FailedProgramRestoresTheEntry) {
    // The constructor takes ten selection entries, indexed from 0.
    BoardOutputSelections selections({60, 61, 5, 5, 6, 7, 5, 5, 60, 64});
    // The callback returns normally, so the new value 64 is kept.
    selections.select(4, 64, [] {});
    EXPECT_EQ(selections.get(4), 64);
    // The thrown int (-2031) passes straight out of select; entry 4 goes back to its previous 64,
    // and the other entries stay untouched, as index 5 still holding 7 shows.
    EXPECT_THROW(selections.select(4, 54, [] { throw -2031; }), int);
    EXPECT_EQ(selections.get(4), 64);
    EXPECT_EQ(selections.all()[5], 7);
}
