// The area trigger's mode, state and rate through the handlers, against the
// simulated board's journal: every transition's writes, the access flags it
// leaves, the rate's period register, and what a failure leaves behind.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ExpectedTransitions.h"
#include "TriggerTest.h"

namespace dual_area_test {
namespace {

namespace expected = px5::applet::expected;

constexpr int32_t kMode = 300200;
constexpr int32_t kState = 300201;
constexpr int32_t kRate = 90;
constexpr int32_t kExceeded = 300202;
constexpr int32_t kSendSoftwareTrigger = 8800;
constexpr int32_t kPulseFormWidth0 = 300219;

using AreaTrigger = TriggerTest;

// Drives `port` from the start pair (Generator, Sync Stop) to (mode, state).
void reach(StartedWrapper& w, int32_t port, int32_t mode, int32_t state) {
    w->setHandler(port, kMode, mode, true);
    w->setHandler(port, kState, state, true);
}

// Each pair that one set can change, from every pair the port can be in: the
// writes of the set are exactly the row's, with the port's names and DMA index.
TEST_P(AreaTrigger, EveryTransitionWritesItsRow) {
    StartedWrapper w(tables());
    const auto table = expected::expectedTransitions();
    const std::string period = "Generators_Generator_MinimumPeriod_Number";
    for (int32_t port : {0, 1}) {
        const std::string modes = port == 0 ? "GES" : "GESY";
        for (char fromMode : modes) {
            for (char fromState : std::string(expected::kStateLetters)) {
                for (char toMode : modes) {
                    for (char toState : std::string(expected::kStateLetters)) {
                        if ((fromMode != toMode) == (fromState != toState)) continue;
                        const std::string pair{fromMode, fromState, toMode, toState};
                        reach(w, port, expected::modeValue(fromMode),
                              expected::stateValue(fromState));
                        const uint64_t before = mark();
                        if (fromMode != toMode) {
                            w->setHandler(port, kMode, expected::modeValue(toMode), true);
                        } else {
                            w->setHandler(port, kState, expected::stateValue(toState), true);
                        }
                        std::vector<std::string> want;
                        const auto row = table.find(pair);
                        if (row != table.end()) {
                            for (const expected::ExpectedWrite& write : row->second) {
                                const bool rate = write.value == expected::kRate;
                                want.push_back(
                                    triggerName(rate ? "TriggerCam#_" + period : write.key, port) +
                                    "=" + std::to_string(rate ? 15'624'990 : write.value));
                            }
                        }
                        EXPECT_EQ(writeTextsSince(before), want) << "port " << port << " " << pair;
                        for (const auto& entry : writesSince(before)) {
                            EXPECT_EQ(entry.dma, static_cast<uint32_t>(port)) << pair;
                            EXPECT_EQ(entry.type, PX5_TYPE_UINT) << pair;
                        }
                    }
                }
            }
        }
    }
}

// Starting the trigger generator sets the cached rate again: the period the
// design holds is replaced by the rate's.
TEST_P(AreaTrigger, StartingTheGeneratorReappliesTheCachedRate) {
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        const std::string period =
            triggerName("TriggerCam#_Generators_Generator_MinimumPeriod_Number", port);
        w->setHandler(port, kRate, 1000.0, true);
        presetDesign(period, 77);
        w->setHandler(port, kState, 0, true);  // Generator: Sync Stop -> Active
        EXPECT_EQ(designValue(period), 124'990);
        presetDesign(period, 77);
        w->setHandler(port, kState, 2, true);
        w->setHandler(port, kMode, 4, true);
        w->setHandler(port, kState, 0, true);  // Software: the generator fed from its queue
        EXPECT_EQ(designValue(period), 124'990);
    }
}

TEST_P(AreaTrigger, SynchronizedExistsOnTheSecondPortOnly) {
    StartedWrapper w(tables());
    const uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(0, kMode, 3, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(0, kState, 3, true); }), -6000);
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get<int32_t>(w, 0, kMode), 1);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kMode, 3, true); }), 0);
    EXPECT_EQ(get<int32_t>(w, 1, kMode), 3);
}

// The slave link of the second camera ends with the Synchronized mode, also
// when that mode is left while stopped.
TEST_P(AreaTrigger, LeavingSynchronizedWhileStoppedReleasesTheSlaveLink) {
    StartedWrapper w(tables());
    const std::string slave = "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select";
    reach(w, 1, 1, 0);
    w->setHandler(1, kMode, 3, true);
    EXPECT_EQ(designValue(slave), 1);
    w->setHandler(1, kState, 2, true);
    w->setHandler(1, kMode, 1, true);
    w->setHandler(1, kState, 0, true);
    EXPECT_EQ(designValue(slave), 0);
}

// Setting the cached mode or state again writes nothing and renews the access
// flags of the port's trigger parameters.
TEST_P(AreaTrigger, SettingTheSamePairOnlyRenewsTheAccessFlags) {
    StartedWrapper w(tables());
    for (int32_t id : {kMode, kRate, kPulseFormWidth0, kSendSoftwareTrigger}) {
        w->findNode(1, id)->access = 1;
    }
    const uint64_t before = mark();
    w->setHandler(1, kMode, 1, true);
    w->setHandler(1, kState, 2, true);
    EXPECT_TRUE(writesSince(before).empty());
    for (int32_t id : {kMode, kRate, kPulseFormWidth0, kSendSoftwareTrigger}) {
        EXPECT_EQ(w->findNode(1, id)->access, 7) << id;
        EXPECT_EQ(w->findNode(0, id)->access, 7) << id;
    }
}

TEST_P(AreaTrigger, ExternalModeMakesTheSoftwareTriggerReadOnly) {
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        reach(w, port, 1, 0);
        w->setHandler(port, kMode, 2, true);
        EXPECT_EQ(w->findNode(port, kSendSoftwareTrigger)->access, 1);
        EXPECT_EQ(w->findNode(port, kRate)->access, 7);
        w->setHandler(port, kMode, 4, true);
        EXPECT_EQ(w->findNode(port, kSendSoftwareTrigger)->access, 7);
    }
    // The other port's nodes are its own.
    reach(w, 0, 2, 0);
    EXPECT_EQ(w->findNode(1, kSendSoftwareTrigger)->access, 7);
}

// The generators' delays and widths are held at one tick in the design, so
// that even the shortest period fits them.
TEST_P(AreaTrigger, RatesGiveTheirPeriodRegister) {
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        for (int n = 0; n < 4; ++n) {
            const std::string generator =
                "TriggerCam#_PulseFormGenerators_PulseFormGenerator" + std::to_string(n);
            presetDesign(triggerName(generator + "_Delay_Delay_Width", port), 1);
            presetDesign(triggerName(generator + "_Width_Width", port), 1);
        }
    }
    struct Case {
        double rate;
        int64_t reg;
    };
    for (int32_t port : {0, 1}) {
        const std::string period =
            triggerName("TriggerCam#_Generators_Generator_MinimumPeriod_Number", port);
        for (const Case& c : std::vector<Case>{{8.0, 15'624'990},
                                               {12'500'000.0, 1},
                                               {1'000'000.0, 116},
                                               {3'000'000.0, 32},
                                               {0.0291038304567337, 4'294'967'287}}) {
            EXPECT_EQ(thrown([&] { w->setHandler(port, kRate, c.rate, true); }), 0) << c.rate;
            EXPECT_EQ(designValue(period), c.reg) << c.rate;
            EXPECT_NEAR(get<double>(w, port, kRate), c.rate, c.rate * 1e-12) << c.rate;
        }
    }
}

TEST_P(AreaTrigger, RatesOutOfRangeChangeNothing) {
    StartedWrapper w(tables());
    const double inf = std::numeric_limits<double>::infinity();
    const uint64_t before = mark();
    for (double refused :
         {12'500'000.5, 0.029, 0.0, -8.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, kRate, refused, true); }), -6000) << refused;
        EXPECT_EQ(thrown([&] { w->setHandler(0, kRate, refused, false); }), 0) << refused;
    }
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_DOUBLE_EQ(get<double>(w, 0, kRate), 8.0);
}

// A rate whose period a pulse-form generator no longer fits: -2079, the old
// rate in the cache and in the design.
TEST_P(AreaTrigger, ARateTheGeneratorsDoNotFitIsRefused) {
    StartedWrapper w(tables());
    w->setHandler(1, kRate, 1000.0, true);
    w->setHandler(1, kPulseFormWidth0, 999.5, true);
    const std::string period =
        "Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number";
    const int64_t held = designValue(period);
    const uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(1, kRate, 1001.0, true); }), -2079);
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(designValue(period), held);
    EXPECT_NEAR(get<double>(w, 1, kRate), 1000.0, 1e-9);
    // Port 0's generators are unaffected by port 1's widths.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kRate, 1001.0, true); }), 0);
}

// A failing write inside a transition: the writes before it stay, the cached
// state keeps its old value, and the access update does not run.
TEST_P(AreaTrigger, AFailedWriteInATransitionKeepsTheOldState) {
    StartedWrapper w(tables());
    reach(w, 0, 2, 2);  // External, Sync Stop: the send is read-only
    ASSERT_EQ(w->findNode(0, kSendSoftwareTrigger)->access, 1);
    failWrite("Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select", -33);
    const uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(0, kState, 0, true); }), -33);
    EXPECT_EQ(get<int32_t>(w, 0, kState), 2);
    const auto texts = writeTextsSince(before);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(),
              "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode=1");
    EXPECT_EQ(texts.back(),
              "Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select=1 (injected)");
    // Swallowed without throwOnError, with the same result for the cache.
    failWrite("Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select", -33);
    EXPECT_EQ(thrown([&] { w->setHandler(0, kState, 0, false); }), 0);
    EXPECT_EQ(get<int32_t>(w, 0, kState), 2);
}

// A failure in the rate that a generator start applies again ends the
// transition; the rate setter has put its own cached rate back.
TEST_P(AreaTrigger, AFailedRateInAGeneratorStartEndsTheTransition) {
    StartedWrapper w(tables());
    failWrite("Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number",
              -21);
    const uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(1, kState, 0, true); }), -21);
    EXPECT_EQ(get<int32_t>(w, 1, kState), 2);
    EXPECT_DOUBLE_EQ(get<double>(w, 1, kRate), 8.0);
    const auto texts = writeTextsSince(before);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.back().find("MinimumPeriod_Number"), std::string::npos);
}

TEST_P(AreaTrigger, ExceededPeriodLimitsReadTheSharedStatusWord) {
    StartedWrapper w(tables());
    const std::string status = "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status";
    presetDesign(status, 0x09);
    // The generator sets the pace: 0 without a read.
    const uint64_t before = mark();
    EXPECT_EQ(get<int32_t>(w, 0, kExceeded), 0);
    EXPECT_EQ(get<int32_t>(w, 1, kExceeded), 0);
    EXPECT_EQ(mark(), before);  // nothing asked of the board
    for (int32_t port : {0, 1})
        w->setHandler(port, kMode, 2, true);
    EXPECT_EQ(get<int32_t>(w, 0, kExceeded), 1);
    EXPECT_EQ(get<int32_t>(w, 1, kExceeded), 1);
    presetDesign(status, 0x01);
    EXPECT_EQ(get<int32_t>(w, 0, kExceeded), 1);
    EXPECT_EQ(get<int32_t>(w, 1, kExceeded), 0);
}

DUAL_AREA_APPLETS(AreaTrigger);

}  // namespace
}  // namespace dual_area_test
