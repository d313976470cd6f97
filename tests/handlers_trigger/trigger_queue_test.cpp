// The trigger queue and the software trigger through the handlers: the queue
// registers in every mode, the software trigger's checks in their order, the
// busy flag and the fill levels.
#include <string>
#include <vector>

#include "TriggerTest.h"

namespace dual_area_test {
namespace {

constexpr int32_t kMode = 300200;
constexpr int32_t kState = 300201;
constexpr int32_t kMultiplyPulses = 300213;
constexpr int32_t kQueueMode = 300214;
constexpr int32_t kFillLevel = 300215;
constexpr int32_t kOnThreshold = 300240;
constexpr int32_t kOffThreshold = 300241;
constexpr int32_t kSend = 8800;
constexpr int32_t kBusy = 110075;
constexpr int32_t kSoftwareFillLevel = 8802;

using TriggerQueue = TriggerTest;

std::string cam(int32_t port, const std::string& key) {
    return triggerName("TriggerCam#_" + key, port);
}

// The queue registers follow the queue mode in every area trigger mode; the
// period only outside the generator mode.
TEST_P(TriggerQueue, QueueModeWritesTheQueueInEveryMode) {
    StartedWrapper w(tables());
    const int32_t port = 1;
    uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(port, kQueueMode, 1, true); }), 0);
    EXPECT_EQ(writeTextsSince(before),
              (std::vector<std::string>{cam(port, "Generators_Queue_QueueFullValue_Number=2040"),
                                        cam(port, "Generators_Queue_QueueEnabled_Select=1")}));
    EXPECT_EQ(w->findNode(port, kSend)->u.integer.max, 2040);

    w->setHandler(port, kMode, 2, true);
    before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(port, kQueueMode, 0, true); }), 0);
    EXPECT_EQ(writeTextsSince(before),
              (std::vector<std::string>{cam(port, "Generators_Generator_MinimumPeriod_Number=10"),
                                        cam(port, "Generators_Queue_QueueFullValue_Number=1"),
                                        cam(port, "Generators_Queue_QueueEnabled_Select=0")}));
    EXPECT_EQ(w->findNode(port, kSend)->u.integer.max, 1);
    before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(port, kQueueMode, 1, true); }), 0);
    EXPECT_EQ(
        writeTextsSince(before),
        (std::vector<std::string>{cam(port, "Generators_Generator_MinimumPeriod_Number=15624990"),
                                  cam(port, "Generators_Queue_QueueFullValue_Number=2040"),
                                  cam(port, "Generators_Queue_QueueEnabled_Select=1")}));
    for (const auto& entry : writesSince(before))
        EXPECT_EQ(entry.dma, 1u);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kQueueMode, 2, true); }), -6000);
    EXPECT_EQ(get<int32_t>(w, port, kQueueMode), 1);
}

// A failed queue write restores the mode and leaves the send limit alone.
TEST_P(TriggerQueue, AFailedQueueWriteKeepsTheMode) {
    StartedWrapper w(tables());
    failWrite(cam(0, "Generators_Queue_QueueEnabled_Select"), -4);
    EXPECT_EQ(thrown([&] { w->setHandler(0, kQueueMode, 1, true); }), -4);
    EXPECT_EQ(get<int32_t>(w, 0, kQueueMode), 0);
    EXPECT_EQ(w->findNode(0, kSend)->u.integer.max, 1);
}

// The checks in their order: the count first (cache untouched), then mode,
// state and, without the queue, the busy flag.
TEST_P(TriggerQueue, SoftwareTriggerChecksInOrder) {
    StartedWrapper w(tables());
    const int32_t port = 0;
    const std::string maxReached = cam(port, "Generators_Generator_MaximumReached_Status");
    const std::string pulse = cam(port, "TriggerMode_SoftwareTrigger_Mode");
    EXPECT_EQ(thrown([&] { w->setHandler(port, kSend, 0, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kSend, 2, true); }), -6000);  // queue off
    EXPECT_EQ(thrown([&] { w->setHandler(port, kSend, 1, true); }), -2140);  // generator mode
    w->setHandler(port, kMode, 4, true);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kSend, 1, true); }), -2141);  // sync stop
    EXPECT_EQ(get<int32_t>(w, port, kSend), 1);
    w->setHandler(port, kState, 0, true);
    presetDesign(maxReached, 0);  // the previous pulse is still being issued
    EXPECT_EQ(thrown([&] { w->setHandler(port, kSend, 1, true); }), -60);
    presetDesign(maxReached, 1);
    uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(port, kSend, 1, true); }), 0);
    EXPECT_EQ(writeTextsSince(before), std::vector<std::string>{pulse + "=2"});
    // With the queue there is no busy test, and up to 2040 pulses go at once.
    w->setHandler(port, kQueueMode, 1, true);
    presetDesign(maxReached, 0);
    before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(port, kSend, 2040, true); }), 0);
    EXPECT_EQ(writesSince(before).size(), 2040u);
    EXPECT_EQ(get<int32_t>(w, port, kSend), 2040);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kSend, 2041, true); }), -6000);
    EXPECT_EQ(get<int32_t>(w, port, kSend), 2040);
}

TEST_P(TriggerQueue, SoftwareTriggerOutsideSoftwareModeIsRefused) {
    StartedWrapper w(tables());
    // With the queue on in generator mode, 2040 passes the count and fails on the mode.
    w->setHandler(1, kQueueMode, 1, true);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kSend, 2040, true); }), -2140);
    // External: described read-only, still refused by the mode.
    w->setHandler(1, kMode, 2, true);
    w->setHandler(1, kState, 0, true);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kSend, 1, true); }), -2140);
    EXPECT_EQ(get<int32_t>(w, 1, kSend), 1);
}

TEST_P(TriggerQueue, BusyAndFillLevels) {
    StartedWrapper w(tables());
    const int32_t port = 1;
    const std::string status = "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status";
    const std::string queued = cam(port, "Generators_QueueValue_Status");
    const std::string maxReached = cam(port, "Generators_Generator_MaximumReached_Status");
    presetDesign(queued, 5);
    presetDesign(maxReached, 1);
    // Generator mode: nothing read.
    uint64_t before = mark();
    EXPECT_EQ(get<int32_t>(w, port, kBusy), 0);
    EXPECT_EQ(get<int32_t>(w, port, kFillLevel), 0);
    EXPECT_EQ(mark(), before);
    w->setHandler(port, kMode, 4, true);
    w->setHandler(port, kState, 0, true);
    w->setHandler(port, kMultiplyPulses, 3, true);
    EXPECT_EQ(get<int32_t>(w, port, kFillLevel), 5);
    EXPECT_EQ(get<int32_t>(w, port, kSoftwareFillLevel), 15);
    EXPECT_EQ(get<int32_t>(w, port, kBusy), 1);
    presetDesign(status, 0x10);  // port 1's queue full
    EXPECT_EQ(get<int32_t>(w, port, kFillLevel), 2040);
    EXPECT_EQ(get<int32_t>(w, 0, kFillLevel), 0);  // port 0 in generator mode
    presetDesign(status, 0x02);                    // port 0's bit only
    presetDesign(queued, 0);
    EXPECT_EQ(get<int32_t>(w, port, kFillLevel), 0);
    EXPECT_EQ(get<int32_t>(w, port, kBusy), 0);
    presetDesign(maxReached, 0);
    EXPECT_EQ(get<int32_t>(w, port, kFillLevel), 1);  // one pulse still being issued
    EXPECT_EQ(get<int32_t>(w, port, kBusy), 1);
    w->setHandler(port, kState, 1, true);  // async stop: nothing read
    before = mark();
    EXPECT_EQ(get<int32_t>(w, port, kFillLevel), 0);
    EXPECT_EQ(mark(), before);
    w->setHandler(port, kMode, 2, true);
    EXPECT_EQ(get<int32_t>(w, port, kSoftwareFillLevel), 0);
}

TEST_P(TriggerQueue, ThresholdsAreIndependent) {
    StartedWrapper w(tables());
    const uint64_t before = mark();
    for (int32_t refused : {1, 2048, -1, 0}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, kOnThreshold, refused, true); }), -6000);
        EXPECT_EQ(thrown([&] { w->setHandler(0, kOffThreshold, refused, true); }), -6000);
    }
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(thrown([&] { w->setHandler(0, kOnThreshold, 2, true); }), 0);
    EXPECT_EQ(thrown([&] { w->setHandler(0, kOffThreshold, 2047, true); }), 0);
    EXPECT_EQ(designValue(cam(0, "Hysteresis_OnLevel_Number")), 2);
    EXPECT_EQ(designValue(cam(0, "Hysteresis_OffLevel_Number")), 2047);
    EXPECT_EQ(get<int32_t>(w, 0, kOnThreshold), 2);
    EXPECT_EQ(get<int32_t>(w, 1, kOnThreshold), 2047);
}

DUAL_AREA_APPLETS(TriggerQueue);

}  // namespace
}  // namespace dual_area_test
