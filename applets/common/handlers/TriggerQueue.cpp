// Handlers of a port's trigger queue and software trigger: the queue mode, the
// fill level and its event thresholds, the software pulses, their busy flag
// and the fill level counted in output pulses.
#include <cstddef>

#include "AreaTrigger.h"
#include "RecordDefaults.h"
#include "SimpleSetters.h"
#include "TriggerQueueRules.h"
#include "TriggerTransitions.h"
#include "parameters/StandardIds.h"
#include "platform.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kQueueModeId = standardId("FG_TRIGGERQUEUE_MODE");
constexpr std::int32_t kFillLevelId = standardId("FG_TRIGGERQUEUE_FILLLEVEL");
constexpr std::int32_t kOnThresholdId = standardId("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD");
constexpr std::int32_t kOffThresholdId =
    standardId("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD");
constexpr std::int32_t kBusyId = standardId("FG_SOFTWARETRIGGER_IS_BUSY");
constexpr std::int32_t kSoftwareFillLevelId = standardId("FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL");

enum Key : std::size_t {
    kPeriod,
    kFullValue,
    kQueueEnabled,
    kOnLevel,
    kOffLevel,
    kSoftwarePulse,
    kMaximumReached,
    kQueueValue,
};
// clang-format off
constexpr DesignKey kKeys[] = {
    triggerCameraKey("Generators_Generator_MinimumPeriod_Number"),
    triggerCameraKey("Generators_Queue_QueueFullValue_Number"),
    triggerCameraKey("Generators_Queue_QueueEnabled_Select"),
    triggerCameraKey("Hysteresis_OnLevel_Number"),
    triggerCameraKey("Hysteresis_OffLevel_Number"),
    triggerCameraKey("TriggerMode_SoftwareTrigger_Mode"),
    triggerCameraKey("Generators_Generator_MaximumReached_Status"),
    triggerCameraKey("Generators_QueueValue_Status"),
};
// clang-format on

AreaTriggerValues& values(PortContext& port) {
    return port.values().areaTrigger;
}
AreaTriggerMode modeOf(PortContext& port) {
    return static_cast<AreaTriggerMode>(values(port).areaTriggerMode);
}
bool queueOn(PortContext& port) {
    return values(port).queueMode == 1;
}

std::uint32_t read32(PortContext& port, Key key) {
    std::uint32_t value = 0;
    port.read(kKeys[key], &value, PX5_TYPE_UINT);
    return value;
}
std::uint64_t read64(PortContext& port, Key key) {
    std::uint64_t value = 0;
    port.read(kKeys[key], &value, PX5_TYPE_UINT);
    return value;
}

void updateSoftwareTriggerMaximum(PortContext& port) {
    setNodeMaximum(port, kSendSoftwareTriggerId,
                   static_cast<std::int32_t>(softwareTriggerLimit(queueOn(port))));
}

// The queue registers follow the queue mode in every area trigger mode, so
// that the design's queue is never off while the cache says on. Outside the
// generator mode the period goes with them: 10 ticks without the queue, the
// rate's period with it (the rate setter runs again).
void setQueueMode(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kQueueModeId, value); }, values(port).queueMode,
        value,
        [&] {
            const bool on = value == 1;
            if (modeOf(port) != AreaTriggerMode::Generator) {
                if (on) {
                    reapplyFramesPerSecond(port);
                } else {
                    port.writeValue(kKeys[kPeriod],
                                    static_cast<std::uint32_t>(kQueueOffMinimumPeriod),
                                    PX5_TYPE_UINT);
                }
            }
            const QueueSetting setting = queueSetting(on);
            port.writeValue(kKeys[kFullValue], setting.fullValue, PX5_TYPE_UINT);
            port.writeValue(kKeys[kQueueEnabled], setting.enabled, PX5_TYPE_UINT);
            runUpdaters(port, updateSoftwareTriggerMaximum);
        });
}

// The fill-level event thresholds; nothing ties one to the other.
struct Threshold {
    std::int32_t id;
    Key key;
    std::uint32_t AreaTriggerValues::*field;
};
constexpr Threshold kOnThreshold{kOnThresholdId, kOnLevel, &AreaTriggerValues::queueOnThreshold};
constexpr Threshold kOffThreshold{kOffThresholdId, kOffLevel,
                                  &AreaTriggerValues::queueOffThreshold};

template <const Threshold& T>
void setThreshold(PortContext& port, std::int32_t value, bool throwOnError) {
    const auto level = static_cast<std::uint32_t>(value);
    applySetting(
        throwOnError, [&] { checkIntegerRange(port, T.id, value, Signedness::Unsigned); },
        values(port).*T.field, level, [&] { port.writeValue(kKeys[T.key], level, PX5_TYPE_UINT); });
}

void getBusy(PortContext& port, std::int32_t& value) {
    if (modeOf(port) != AreaTriggerMode::Software) {
        value = 0;
        return;
    }
    const std::uint32_t maximumReached = read32(port, kMaximumReached);
    const std::uint32_t queueValue = read32(port, kQueueValue);
    value = softwareTriggerBusy(maximumReached, queueValue) ? 1 : 0;
}

// Pulses waiting in the queue, plus the one being issued.
void getFillLevel(PortContext& port, std::int32_t& value) {
    const AreaTriggerMode mode = modeOf(port);
    if (mode == AreaTriggerMode::Generator || mode == AreaTriggerMode::Synchronized ||
        values(port).triggerState == static_cast<std::int32_t>(TriggerState::AsyncStop)) {
        value = 0;
        return;
    }
    if (monitoringFlagRaised(port, MonitoringFlag::QueueFull)) {
        value = static_cast<std::int32_t>(kTriggerQueueCapacity);
        return;
    }
    const std::uint64_t queued = read64(port, kQueueValue);
    if (queued != 0) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(queued));
        return;
    }
    value = read32(port, kMaximumReached) == 0 ? 1 : 0;
}

void getSoftwareFillLevel(PortContext& port, std::int32_t& value) {
    if (modeOf(port) != AreaTriggerMode::Software) {
        value = 0;
        return;
    }
    std::int32_t level = 0;
    getFillLevel(port, level);
    value =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(level) * values(port).multiplyPulses);
}

// n software pulses, each followed by a wait of 80 ns; only in the software
// mode while active, and without the queue only once the previous pulse has
// been issued. The count checks leave the cache alone; pulses written before a
// failure stay sent.
void setSoftwareTrigger(PortContext& port, std::int32_t value, bool throwOnError) {
    const auto pulses = static_cast<std::uint32_t>(value);
    applySetting(
        throwOnError, [&] { checkIntegerBounds(pulses, 1, softwareTriggerLimit(queueOn(port))); },
        values(port).softwareTriggerPulses, pulses,
        [&] {
            if (modeOf(port) != AreaTriggerMode::Software) {
                throw px5::error::kSoftwareTriggerNotSoftwareMode;
            }
            if (values(port).triggerState != static_cast<std::int32_t>(TriggerState::Active)) {
                throw px5::error::kSoftwareTriggerNotActive;
            }
            if (!queueOn(port)) {
                std::int32_t busy = 0;
                getBusy(port, busy);
                if (busy != 0) throw px5::error::kSoftwareTriggerBusy;
            }
            for (std::uint32_t i = 0; i < pulses; ++i) {
                port.writeValue(kKeys[kSoftwarePulse], kModePulse, PX5_TYPE_UINT);
                orva::templates::platform::preciseSleep({0, 80});
            }
        });
}

void initPort(PortContext& port) {
    AreaTriggerValues& cached = values(port);
    initialFromRecord(port, kQueueModeId, cached.queueMode);
    initialFromRecord(port, kOnThresholdId, cached.queueOnThreshold);
    initialFromRecord(port, kOffThresholdId, cached.queueOffThreshold);
    initialFromRecord(port, kSendSoftwareTriggerId, cached.softwareTriggerPulses);
}

// clang-format off
constexpr HandlerRow kRows[] = {
    handler<setQueueMode, getCached<&AreaTriggerValues::queueMode>>(kQueueModeId),
    handler<nullptr, getFillLevel>(kFillLevelId),
    handler<setThreshold<kOnThreshold>, getCached<kOnThreshold.field>>(kOnThresholdId),
    handler<setThreshold<kOffThreshold>, getCached<kOffThreshold.field>>(kOffThresholdId),
    handler<setSoftwareTrigger, getCached<&AreaTriggerValues::softwareTriggerPulses>>(kSendSoftwareTriggerId),
    handler<nullptr, getBusy>(kBusyId),
    handler<nullptr, getSoftwareFillLevel>(kSoftwareFillLevelId),
};
// clang-format on

}  // namespace

constexpr Feature kTriggerQueueFeature{"TriggerQueue", kRows, kKeys, initPort};

}  // namespace px5::applet
