// Handlers of a port's trigger sequencer (every trigger pulse multiplied into
// n pulses at the trigger period) and of the monitoring flags beside it: the
// missing camera frame response and the clears of both flags.
#include <cstddef>

#include "AreaTrigger.h"
#include "RecordDefaults.h"
#include "SimpleSetters.h"
#include "TriggerQueueRules.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kMultiplyPulsesId = standardId("FG_TRIGGER_MULTIPLY_PULSES");
constexpr std::int32_t kExceededPeriodLimitsClearId =
    standardId("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR");
constexpr std::int32_t kMissingFrameResponseId = standardId("FG_MISSING_CAMERA_FRAME_RESPONSE");
constexpr std::int32_t kMissingFrameResponseClearId =
    standardId("FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR");

enum Key : std::size_t {
    kSequenceDownscale,
    kSequenceSelectedPulse,
    kSequenceClear,
    kClearOverride,
    kClearMissingFrame,
};
// clang-format off
constexpr DesignKey kKeys[] = {
    triggerCameraKey("Generators_Sequence_Downscale"),
    triggerCameraKey("Generators_Sequence_SelectedPulse"),
    triggerCameraKey("Generators_ClearDownscale_Mode"),
    triggerKey("Trigger_Monitoring_ClearOverrideCam#_Mode"),
    triggerKey("Trigger_Monitoring_ClearMissingFrame_Cam#_Mode"),
};
// clang-format on

AreaTriggerValues& values(PortContext& port) {
    return port.values().areaTrigger;
}

// Both sequence registers get n, in the order that never shows a selected
// pulse above the downscale; then the sequence restarts. All three writes on
// every accepted set.
void setMultiplyPulses(PortContext& port, std::int32_t value, bool throwOnError) {
    const auto count = static_cast<std::uint32_t>(value);
    AreaTriggerValues& cached = values(port);
    const std::uint32_t previous = cached.multiplyPulses;
    applySetting(
        throwOnError,
        [&] { checkIntegerRange(port, kMultiplyPulsesId, value, Signedness::Unsigned); },
        cached.multiplyPulses, count,
        [&] {
            const bool downscaleFirst = sequenceDownscaleFirst(previous, count);
            port.writeValue(kKeys[downscaleFirst ? kSequenceDownscale : kSequenceSelectedPulse],
                            count, PX5_TYPE_UINT);
            port.writeValue(kKeys[downscaleFirst ? kSequenceSelectedPulse : kSequenceDownscale],
                            count, PX5_TYPE_UINT);
            port.writeValue(kKeys[kSequenceClear], kModePulse, PX5_TYPE_UINT);
        });
}

// Answered in every area trigger mode.
void getMissingFrameResponse(PortContext& port, std::int32_t& value) {
    value = monitoringFlagRaised(port, MonitoringFlag::MissingFrameResponse) ? 1 : 0;
}

void initPort(PortContext& port) {
    AreaTriggerValues& cached = values(port);
    initialFromRecord(port, kMultiplyPulsesId, cached.multiplyPulses);
    initialFromRecord(port, kExceededPeriodLimitsClearId, cached.exceededPeriodLimitsClear);
    initialFromRecord(port, kMissingFrameResponseClearId, cached.missingFrameResponseClear);
}

// clang-format off
constexpr HandlerRow kRows[] = {
    handler<setMultiplyPulses, getCached<&AreaTriggerValues::multiplyPulses>>(kMultiplyPulsesId),
    // The clears of the two monitoring flags.
    clearRow<kExceededPeriodLimitsClearId, kKeys[kClearOverride], &AreaTriggerValues::exceededPeriodLimitsClear>(),
    handler<nullptr, getMissingFrameResponse>(kMissingFrameResponseId),
    clearRow<kMissingFrameResponseClearId, kKeys[kClearMissingFrame], &AreaTriggerValues::missingFrameResponseClear>(),
};
// clang-format on

}  // namespace

constexpr Feature kTriggerMonitoringFeature{"TriggerMonitoring", kRows, kKeys, initPort};

}  // namespace px5::applet
