// The trigger side's rules without a design: the transition table against the
// expected step lists, the time arithmetic, the output signal codes and the
// queue decisions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "OutputSignals.h"
#include "TriggerQueueRules.h"
#include "TriggerTiming.h"
#include "TriggerTransitions.h"

namespace {

using namespace px5::applet;

// ---------------------------------------------------------------------------
// Transitions. The expected rows are written in the short names below, the
// way the tables of the trigger documentation read: Run0/Run1 stop or release
// the pulse-form generators, Ext, Slave and Enable switch their selects,
// Reset pulses the missing-frame reset and the pulse-form clear, Gen0/Gen1
// stop or start the free-running generator; Queued and Free are the two
// recurring starts.

const std::map<std::string, std::vector<TriggerStep>>& stepNames() {
    using enum TriggerStep;
    static const std::map<std::string, std::vector<TriggerStep>> names{
        {"Run0", {StopPulseForms}},
        {"Run1", {RunPulseForms}},
        {"Ext0", {DeselectExternal}},
        {"Ext1", {SelectExternal}},
        {"Slave0", {SlaveOff}},
        {"Slave1", {SlaveOn}},
        {"Enable0", {DisablePulseForms}},
        {"Enable1", {EnablePulseForms}},
        {"Reset", {ResetMissingFrame}},
        {"Gen0", {StopGenerator}},
        {"Gen1", {StartGenerator}},
        {"Queued",
         {ClearInputDownscale, StartGeneratorQueued, ClearGeneratorDownscale, ResetMissingFrame,
          RunPulseForms}},
        {"Free", {ResetMissingFrame, RunPulseForms, StartGenerator}},
    };
    return names;
}

std::vector<TriggerStep> expand(const std::string& text) {
    std::vector<TriggerStep> steps;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto& named = stepNames().at(word);
        steps.insert(steps.end(), named.begin(), named.end());
    }
    return steps;
}

AreaTriggerMode mode(char letter) {
    switch (letter) {
        case 'G':
            return AreaTriggerMode::Generator;
        case 'E':
            return AreaTriggerMode::External;
        case 'S':
            return AreaTriggerMode::Software;
        default:
            return AreaTriggerMode::Synchronized;
    }
}
TriggerState state(char letter) {
    switch (letter) {
        case 'A':
            return TriggerState::Active;
        case 'a':
            return TriggerState::AsyncStop;
        default:
            return TriggerState::SyncStop;
    }
}

// "<from mode><from state><to mode><to state>": G E S Y for the modes, A
// (active), a (async stop), s (sync stop) for the states.
struct ExpectedRow {
    const char* pair;
    const char* steps;
};

// Every pair that writes something; any other pair writes nothing.
const std::vector<ExpectedRow> kExpectedRows{
    // State changes.
    {"GAGa", "Run0 Gen0"},
    {"GAGs", "Gen0"},
    {"GaGA", "Reset Run1 Gen1"},
    {"GsGA", "Reset Gen1"},
    {"GsGa", "Run0"},
    {"EAEa", "Run0 Ext0"},
    {"EAEs", "Ext0"},
    {"EaEA", "Queued Ext1"},
    {"EsEA", "Run0 Queued Ext1"},
    {"EsEa", "Run0"},
    {"SASa", "Run0"},
    {"SaSA", "Queued"},
    {"SsSA", "Run0 Queued"},
    {"SsSa", "Run0"},
    {"YAYa", "Run0 Enable0"},
    {"YAYs", "Enable0"},
    {"YaYA", "Reset Run1 Enable1"},
    {"YsYA", "Run0 Reset Run1 Enable1"},
    {"YsYa", "Run0"},
    // Mode changes while active.
    {"GAEA", "Run0 Queued Ext1"},
    {"GASA", "Run0 Queued"},
    {"GAYA", "Run0 Slave1 Reset Run1 Enable1"},
    {"EAGA", "Ext0 Run0 Free"},
    {"EASA", "Ext0 Run0 Queued"},
    {"EAYA", "Ext0 Run0 Slave1 Reset Run1 Enable1"},  // slave set on entry
    {"SAGA", "Run0 Free"},
    {"SAEA", "Run0 Queued Ext1"},
    {"SAYA", "Run0 Slave1 Reset Run1 Enable1"},
    {"YAGA", "Run0 Slave0 Free"},
    {"YAEA", "Run0 Slave0 Queued Ext1"},
    {"YASA", "Run0 Slave0 Queued"},
    // Mode changes while stopped.
    {"EaGa", "Gen0"},
    {"EsGs", "Gen0"},
    {"SaGa", "Gen0"},
    {"SsGs", "Gen0"},
    {"GaYa", "Slave1 Enable0"},
    {"EaYa", "Slave1 Enable0"},
    {"SaYa", "Slave1 Enable0"},
    {"GsYs", "Run0 Slave1 Enable0"},
    {"EsYs", "Run0 Slave1 Enable0"},
    {"SsYs", "Run0 Slave1 Enable0"},
    {"YaGa", "Slave0"},  // slave cleared on every exit
    {"YaEa", "Slave0"},
    {"YaSa", "Slave0"},
    {"YsGs", "Slave0"},
    {"YsEs", "Slave0"},
    {"YsSs", "Slave0"},
};

TEST(TriggerTransitions, EveryPairRunsItsExpectedSteps) {
    std::map<std::string, std::string> expected;
    for (const ExpectedRow& row : kExpectedRows)
        expected[row.pair] = row.steps;
    const std::string modes = "GESY";
    const std::string states = "Aas";
    for (char fromMode : modes) {
        for (char fromState : states) {
            for (char toMode : modes) {
                for (char toState : states) {
                    const std::string pair{fromMode, fromState, toMode, toState};
                    const auto found = expected.find(pair);
                    const std::vector<TriggerStep> want = found == expected.end()
                                                              ? std::vector<TriggerStep>{}
                                                              : expand(found->second);
                    const auto got = transitionSteps(mode(fromMode), state(fromState), mode(toMode),
                                                     state(toState));
                    EXPECT_EQ(std::vector<TriggerStep>(got.begin(), got.end()), want) << pair;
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
    const std::vector<Move> walk{
        {AreaTriggerMode::Generator, TriggerState::Active},
        {AreaTriggerMode::Synchronized, TriggerState::Active},
        {AreaTriggerMode::Synchronized, TriggerState::SyncStop},
        {AreaTriggerMode::Generator, TriggerState::SyncStop},
        {AreaTriggerMode::Generator, TriggerState::Active},
    };
    int slave = 0;
    for (size_t i = 1; i < walk.size(); ++i) {
        for (TriggerStep step :
             transitionSteps(walk[i - 1].mode, walk[i - 1].state, walk[i].mode, walk[i].state)) {
            for (const TriggerWrite& write : stepWrites(step)) {
                if (write.key == TriggerKey::SlaveMode) slave = static_cast<int>(write.value);
            }
        }
    }
    EXPECT_EQ(slave, 0);
}

TEST(TriggerTransitions, StepsExpandToTheirDesignWrites) {
    using enum TriggerKey;
    struct Case {
        TriggerStep step;
        std::vector<TriggerWrite> writes;
    };
    const std::vector<Case> cases{
        {TriggerStep::StopPulseForms, {{PulseFormClear, 1}}},
        {TriggerStep::RunPulseForms, {{PulseFormClear, 0}}},
        {TriggerStep::ResetMissingFrame, {{MissingFrameReset, 2}, {PulseFormClear, 2}}},
        {TriggerStep::StartGenerator,
         {{ClearQueuePulse, 1},
          {EnableQueue, 0},
          {ReapplyRate, 0},
          {PulseFormEnable, 1},
          {ClearQueuePulse, 0}}},
        {TriggerStep::StartGeneratorQueued,
         {{ClearQueuePulse, 1},
          {EnableQueue, 1},
          {ReapplyRate, 0},
          {PulseFormEnable, 1},
          {ClearQueuePulse, 0}}},
        {TriggerStep::StopGenerator, {{ClearQueuePulse, 1}}},
        {TriggerStep::ClearInputDownscale, {{InputDownscaleClear, 2}}},
        {TriggerStep::ClearGeneratorDownscale, {{GeneratorDownscaleClear, 2}}},
        {TriggerStep::SlaveOn, {{SlaveMode, 1}}},
        {TriggerStep::DisablePulseForms, {{PulseFormEnable, 0}}},
    };
    for (const Case& c : cases) {
        const auto writes = stepWrites(c.step);
        EXPECT_EQ(std::vector<TriggerWrite>(writes.begin(), writes.end()), c.writes)
            << static_cast<int>(c.step);
    }
}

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
    for (const Case& c : std::vector<Case>{{8.0, 15'624'990},
                                           {12'500'000.0, 1},
                                           {1'000'000.0, 116},
                                           {3'000'000.0, 32},
                                           {kMinTriggerRate, 4'294'967'287}}) {
        EXPECT_EQ(minimumPeriodRegister(c.rate), c.reg) << c.rate;
        EXPECT_NEAR(reportedTriggerRate(c.rate), c.rate, c.rate * 1e-12) << c.rate;
    }
    EXPECT_EQ(triggerPeriodTicks(8.0), 15'624'999);
}

TEST(TriggerTiming, MicrosecondsAndTicks) {
    struct Case {
        double us;
        uint32_t delayTicks;
        double readBack;
    };
    for (const Case& c : std::vector<Case>{{0.0, 1, 0.008},
                                           {0.011, 1, 0.008},
                                           {0.013, 2, 0.016},
                                           {1.0, 125, 1.0},
                                           {4.0, 500, 4.0}}) {
        EXPECT_EQ(pulseFormDelayTicks(c.us), c.delayTicks) << c.us;
        EXPECT_DOUBLE_EQ(ticksToMicroseconds(c.delayTicks), c.readBack) << c.us;
    }
    EXPECT_EQ(pulseFormWidthTicks(1.0), 125u);
    EXPECT_EQ(pulseFormWidthTicks(34'359'738.36), 4'294'967'295u);  // the largest that fits
    EXPECT_EQ(pulseFormWidthTicks(34'359'738.364), std::nullopt);   // 2^32 ticks
    EXPECT_EQ(pulseFormWidthTicks(kMaxPulseFormWidth), std::nullopt);
    EXPECT_EQ(pulseFormDelayTicks(kMaxPulseFormDelay), 4'250'000'000u);
}

TEST(TriggerTiming, DebounceRegisterAndReadBack) {
    struct Case {
        double us;
        uint32_t reg;
        double readBack;
    };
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
    const double thousand = reportedTriggerRate(1000.0);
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
    EXPECT_EQ(softwareTriggerLimit(true), 2040u);
    EXPECT_EQ(softwareTriggerLimit(false), 1u);
    EXPECT_TRUE(sequenceDownscaleFirst(1, 5));
    EXPECT_FALSE(sequenceDownscaleFirst(5, 3));
    EXPECT_FALSE(sequenceDownscaleFirst(5, 5));
}

}  // namespace
