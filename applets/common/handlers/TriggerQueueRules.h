// The trigger queue, the software trigger and the monitoring status word of a
// trigger camera, as the handlers decide them from values already read.
#pragma once

#include <cstdint>

namespace px5::applet {

// The queue holds at most this many pulses; it is also the largest fill level
// reported and the largest pulse count of one software trigger.
inline constexpr uint32_t kTriggerQueueCapacity = 2040;
// What the generator period register holds while the queue is off.
inline constexpr uint64_t kQueueOffMinimumPeriod = 10;
// The fill-level event thresholds, both included.
inline constexpr uint32_t kMinQueueThreshold = 2;
inline constexpr uint32_t kMaxQueueThreshold = 2047;

// The largest pulse count one software trigger may send.
constexpr uint32_t softwareTriggerLimit(bool queueOn) {
    return queueOn ? kTriggerQueueCapacity : 1;
}

// The queue registers for a queue mode: its full value and its enable.
struct QueueSetting {
    uint32_t fullValue;
    uint32_t enabled;
};
constexpr QueueSetting queueSetting(bool queueOn) {
    return queueOn ? QueueSetting{kTriggerQueueCapacity, 1} : QueueSetting{1, 0};
}

// The software trigger is busy unless the generator has issued its last pulse
// (maximum reached) and the queue is empty.
constexpr bool softwareTriggerBusy(uint32_t maximumReached, uint32_t queueValue) {
    return !(maximumReached != 0 && queueValue == 0);
}

// The flags of the monitoring status word, which both cameras share: camera c
// has its flags at bit (flag + 3c).
enum class MonitoringFlag : uint32_t {
    PeriodLimitsExceeded = 0,
    QueueFull = 1,
    MissingFrameResponse = 2,
};
constexpr bool monitoringFlagSet(uint64_t status, MonitoringFlag flag, int32_t camera) {
    const uint32_t bit = static_cast<uint32_t>(flag) + 3u * static_cast<uint32_t>(camera);
    return ((status >> bit) & 1u) != 0;
}

// The trigger sequencer's two registers are written in the order that never
// shows a selected pulse above the downscale: the downscale first when the
// count grows, the selected pulse first otherwise.
constexpr bool sequenceDownscaleFirst(uint32_t oldCount, uint32_t newCount) {
    return oldCount < newCount;
}

}  // namespace px5::applet
