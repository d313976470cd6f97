// The trigger sequencer and the monitoring flags through the handlers: the
// order of the two sequence writes, the clears, and the missing-frame flag of
// each port in the shared status word.
#include <string>
#include <vector>

#include "TriggerTest.h"

namespace dual_area_test {
namespace {

constexpr int32_t kMultiplyPulses = 300213;
constexpr int32_t kExceededClear = 300203;
constexpr int32_t kMissingFrame = 300248;
constexpr int32_t kMissingFrameClear = 300249;

using TriggerMonitoring = TriggerTest;

// The two sequence registers are written in the order that keeps the selected pulse at or below
// the downscale in between. When the count grows, as from the start count 1 to 5 or from 3 to
// 65535, the downscale goes first. When it shrinks or stays, as from 5 to 3 or 3 to 3, the pulse
// goes first. A clear with Mode=2 follows every set.
TEST_P(TriggerMonitoring, SequenceWritesNeverShowThePulseAboveTheDownscale) {
    StartedWrapper w(tables());
    const int32_t port = 1;
    const std::string downscale = triggerName("TriggerCam#_Generators_Sequence_Downscale", port);
    const std::string pulse = triggerName("TriggerCam#_Generators_Sequence_SelectedPulse", port);
    const std::string clear = triggerName("TriggerCam#_Generators_ClearDownscale_Mode", port);
    struct Case {
        int32_t count;
        bool downscaleFirst;
    };
    // The cases run in order, so each write order depends on the previous case's count.
    for (const Case& c :
         std::vector<Case>{{5, true}, {3, false}, {3, false}, {65535, true}, {1, false}}) {
        const uint64_t before = mark();
        EXPECT_EQ(thrown([&] { w->setHandler(port, kMultiplyPulses, c.count, true); }), 0);
        const std::string n = std::to_string(c.count);
        const std::vector<std::string> want =
            c.downscaleFirst
                ? std::vector<std::string>{downscale + "=" + n, pulse + "=" + n, clear + "=2"}
                : std::vector<std::string>{pulse + "=" + n, downscale + "=" + n, clear + "=2"};
        EXPECT_EQ(writeTextsSince(before), want) << c.count;
        EXPECT_EQ(get<int32_t>(w, port, kMultiplyPulses), c.count);
    }
    const uint64_t before = mark();
    // Counts outside 1..65535 are refused before either register is written.
    for (int32_t refused : {0, 65536, -1}) {
        EXPECT_EQ(thrown([&] { w->setHandler(port, kMultiplyPulses, refused, true); }), -6000);
    }
    EXPECT_TRUE(writesSince(before).empty());
}

// A failed second write: the cache returns to the old count, the first write stays.
TEST_P(TriggerMonitoring, AFailedSequenceWriteRestoresTheCount) {
    StartedWrapper w(tables());
    // From the start count 1 to 4 the downscale is written first. Failing the selected pulse
    // therefore fails the second write, and the downscale register keeps 4.
    failWrite("Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", -8);
    EXPECT_EQ(thrown([&] { w->setHandler(0, kMultiplyPulses, 4, true); }), -8);
    EXPECT_EQ(get<int32_t>(w, 0, kMultiplyPulses), 1);
    EXPECT_EQ(designValue("Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale"), 4);
}

// Both clears, on both ports, refuse 0 without writing and write Mode=2 on every accepted set,
// including a repeat; the cache reads back 1.
TEST_P(TriggerMonitoring, ClearsWriteTwoEachTime) {
    StartedWrapper w(tables());
    struct Clear {
        int32_t id;
        const char* key;
    };
    for (const Clear& c : {Clear{kExceededClear, "Monitoring_ClearOverrideCam#_Mode"},
                           Clear{kMissingFrameClear, "Monitoring_ClearMissingFrame_Cam#_Mode"}}) {
        for (int32_t port : {0, 1}) {
            uint64_t before = mark();
            EXPECT_EQ(thrown([&] { w->setHandler(port, c.id, 0, true); }), -6000);
            EXPECT_TRUE(writesSince(before).empty());
            for (int repeat = 0; repeat < 2; ++repeat) {
                before = mark();
                EXPECT_EQ(thrown([&] { w->setHandler(port, c.id, 1, true); }), 0);
                EXPECT_EQ(writeTextsSince(before),
                          std::vector<std::string>{triggerName(c.key, port) + "=2"});
            }
            EXPECT_EQ(get<int32_t>(w, port, c.id), 1);
        }
    }
}

// Port 0's flag follows bit 0x04 and port 1's flag bit 0x20 of the shared queue status word. Other
// bits, such as those in 0x09, set neither flag.
TEST_P(TriggerMonitoring, MissingFrameFlagsOfEachPort) {
    StartedWrapper w(tables());
    struct Case {
        int64_t status;
        int32_t port0;
        int32_t port1;
    };
    for (const Case& c :
         std::vector<Case>{{0x24, 1, 1}, {0x04, 1, 0}, {0x20, 0, 1}, {0x09, 0, 0}}) {
        presetDesign("Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", c.status);
        EXPECT_EQ(get<int32_t>(w, 0, kMissingFrame), c.port0) << c.status;
        EXPECT_EQ(get<int32_t>(w, 1, kMissingFrame), c.port1) << c.status;
    }
}

DUAL_AREA_APPLETS(TriggerMonitoring);

}  // namespace
}  // namespace dual_area_test
