// Handlers of the area trigger's mode, state and rate: every set of the mode or
// the state runs one transition of the trigger tables (TriggerTransitions.h),
// whose design writes one routine makes, then renews the access flags of the
// port's trigger parameters.
#include "AreaTrigger.h"

#include "RecordDefaults.h"
#include "TriggerQueueRules.h"
#include "TriggerTiming.h"
#include "TriggerTransitions.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

// These ids drive the enumeration and range checks, the record defaults at start-up and the
// handler rows below.
constexpr std::int32_t kAreaTriggerModeId = standardId("FG_AREATRIGGERMODE");
constexpr std::int32_t kTriggerStateId = standardId("FG_TRIGGERSTATE");
constexpr std::int32_t kFramesPerSecondId = standardId("FG_TRIGGER_FRAMESPERSECOND");
constexpr std::int32_t kExceededPeriodLimitsId = standardId("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS");

// The transitions' keys in TriggerKey order, then the period and the status.
// clang-format off
constexpr DesignKey kKeys[] = {
    triggerCameraKey("PulseFormGenerators_Clear_Mode"),
    triggerCameraKey("PulseFormGenerators_Enable_Select"),
    triggerCameraKey("TriggerMode_SelectExternal_Select"),
    triggerCameraKey("Generators_ClearQueuePulse_Mode"),
    triggerCameraKey("Generators_EnableQueue_Select"),
    triggerCameraKey("Downscale_Clear_Mode"),
    triggerCameraKey("Generators_ClearDownscale_Mode"),
    triggerKey("Trigger_Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode"),
    triggerCameraKey("Synchronize_SlaveMode_Select"),
    triggerCameraKey("Generators_Generator_MinimumPeriod_Number"),
    triggerKey("Trigger_Monitoring_ReadQueueStatus_Status"),
};
// clang-format on
static_assert(std::size(kKeys) == kTriggerKeyCount + 1);
// The period key sits at ReapplyRate's position in kKeys, and the status key is the extra entry
// after every TriggerKey. The static_assert above holds the array to that shape.
constexpr const DesignKey& kPeriodKey = kKeys[static_cast<std::size_t>(TriggerKey::ReapplyRate)];
constexpr const DesignKey& kStatusKey = kKeys[kTriggerKeyCount];

AreaTriggerValues& values(PortContext& port) {
    return port.values().areaTrigger;
}

// A ReapplyRate write carries no design value of its own: it runs the rate setter again, so the
// generator period follows the cached rate and the pulse-form fit is checked anew. Every other key
// gets the step's value as an unsigned 32-bit write.
void write(PortContext& port, const TriggerWrite& write) {
    if (write.key == TriggerKey::ReapplyRate) {
        reapplyFramesPerSecond(port);
    } else {
        port.writeValue(kKeys[static_cast<std::size_t>(write.key)], write.value, PX5_TYPE_UINT);
    }
}

// Writes run in the order stepWrites gives them. An exception from any write leaves the step's
// later writes undone.
void runStep(PortContext& port, TriggerStep step) {
    for (const TriggerWrite& each : stepWrites(step))
        write(port, each);
}

// The port's trigger parameters writable again; in External mode the
// software trigger read-only.
void updateTriggerAccess(PortContext& port, std::int32_t mode) {
    // Mode codes outside 1..4 leave every access flag as it stands. Otherwise all trigger
    // parameters first become read-write, which lifts the software trigger's read-only flag left
    // by an earlier External mode.
    if (mode < 1 || mode > 4) return;
    for (std::int32_t id : triggerParameterIds())
        setNodeAccess(port, id, kReadWrite);
    if (static_cast<AreaTriggerMode>(mode) == AreaTriggerMode::External) {
        setNodeAccess(port, kSendSoftwareTriggerId, kReadOnly);
    }
}

// One transition: the writes of its row, then the access update of the new mode.
void applyTriggerModeTransition(PortContext& port, std::int32_t oldMode, std::int32_t oldState,
                                std::int32_t newMode, std::int32_t newState) {
    // Each caller changes only one of mode and state, so one of the pairs passed here is always
    // identical.
    for (TriggerStep step : transitionSteps(AreaTriggerMode{oldMode}, TriggerState{oldState},
                                            AreaTriggerMode{newMode}, TriggerState{newState})) {
        runStep(port, step);
    }
    updateTriggerAccess(port, newMode);
}

// The old mode is taken before applySetting gets the cached field, so the transition starts from
// the mode that was in force before this set.
void setAreaTriggerMode(PortContext& port, std::int32_t value, bool throwOnError) {
    AreaTriggerValues& cached = values(port);
    const std::int32_t oldMode = cached.areaTriggerMode;
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kAreaTriggerModeId, value); },
        cached.areaTriggerMode, value,
        [&] {
            applyTriggerModeTransition(port, oldMode, cached.triggerState, value,
                                       cached.triggerState);
        });
}

// The same pattern as the mode setter, with the state changing and the cached mode unchanged on
// both sides of the transition.
void setTriggerState(PortContext& port, std::int32_t value, bool throwOnError) {
    AreaTriggerValues& cached = values(port);
    const std::int32_t oldState = cached.triggerState;
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kTriggerStateId, value); }, cached.triggerState,
        value,
        [&] {
            applyTriggerModeTransition(port, cached.areaTriggerMode, oldState,
                                       cached.areaTriggerMode, value);
        });
}

// The rate is written in every mode and state: the pulse-form generators must
// fit its period, which goes to the generator less its own 9 ticks.
void setFramesPerSecond(PortContext& port, double value, bool throwOnError) {
    // The fit check throws kGeneratorDoesNotFit before any write, so a rate the pulse-form
    // generators cannot follow leaves the design's period register unchanged.
    applySetting(
        throwOnError, [&] { checkDoubleRange(port, kFramesPerSecondId, value); },
        values(port).framesPerSecond, value,
        [&] {
            if (!pulseFormGeneratorsFitFrameRate(port, value)) {
                throw px5::error::kGeneratorDoesNotFit;
            }
            const auto period = static_cast<std::uint32_t>(minimumPeriodRegister(value));
            port.writeValue(kPeriodKey, period, PX5_TYPE_UINT);
        });
}

// The answer is reportedTriggerRate of the cached rate, not the cached number itself.
// reapplyFramesPerSecond feeds this reported form back into the setter.
void getFramesPerSecond(PortContext& port, double& value) {
    value = reportedTriggerRate(values(port).framesPerSecond);
}

// Answered without the design while the port's generator sets the pace.
void getExceededPeriodLimits(PortContext& port, std::int32_t& value) {
    // In Generator and Synchronized modes the answer is 0 with no design read. Every other mode
    // decodes the monitoring status word.
    const auto mode = static_cast<AreaTriggerMode>(values(port).areaTriggerMode);
    if (mode == AreaTriggerMode::Generator || mode == AreaTriggerMode::Synchronized) {
        value = 0;
        return;
    }
    value = monitoringFlagRaised(port, MonitoringFlag::PeriodLimitsExceeded) ? 1 : 0;
}

// Only the cached fields get their record defaults here. No transition or design write runs until
// a later set.
void initPort(PortContext& port) {
    AreaTriggerValues& cached = values(port);
    initialFromRecord(port, kAreaTriggerModeId, cached.areaTriggerMode);
    initialFromRecord(port, kTriggerStateId, cached.triggerState);
    initialFromRecord(port, kFramesPerSecondId, cached.framesPerSecond);
}

// Mode and state answer from their cached fields. The period-limit row has a null setter, so the
// set switchboard treats it as read-only.
constexpr HandlerRow kRows[] = {
    handler<setAreaTriggerMode, getCached<&AreaTriggerValues::areaTriggerMode>>(kAreaTriggerModeId),
    handler<setTriggerState, getCached<&AreaTriggerValues::triggerState>>(kTriggerStateId),
    handler<setFramesPerSecond, getFramesPerSecond>(kFramesPerSecondId),
    handler<nullptr, getExceededPeriodLimits>(kExceededPeriodLimitsId),
};

}  // namespace

// RunPulseForms and StopPulseForms are transition-table steps, run through the same write path as
// a mode change.
void setPulseFormGeneratorsRunning(PortContext& port, bool run) {
    runStep(port, run ? TriggerStep::RunPulseForms : TriggerStep::StopPulseForms);
}

void setTriggerGeneratorRunning(PortContext& port, bool run) {
    runStep(port, run ? TriggerStep::StartGenerator : TriggerStep::StopGenerator);
}

// The trigger generator is left stopped. Only setTriggerGeneratorRunning(true) starts it again.
void startGeneratorDesign(PortContext& port) {
    setPulseFormGeneratorsRunning(port, false);
    setTriggerGeneratorRunning(port, false);
    setPulseFormGeneratorsRunning(port, true);
}

// The word starts at 0, and monitoringFlagSet picks out the flag for this port's trigger camera.
bool monitoringFlagRaised(PortContext& port, MonitoringFlag flag) {
    std::uint64_t status = 0;
    port.read(kStatusKey, &status, PX5_TYPE_UINT);
    return monitoringFlagSet(status, flag, port.triggerCamera());
}

// throwOnError is set, so a failed range check, fit check or period write reaches the caller as an
// exception.
void reapplyFramesPerSecond(PortContext& port) {
    double rate = 0.0;
    getFramesPerSecond(port, rate);
    setFramesPerSecond(port, rate, true);
}

// The start feature shares the design keys but has no rows and no init routine, only the start
// routine.
constexpr Feature kAreaTriggerFeature{"AreaTrigger", kRows, kKeys, initPort};
constexpr Feature kAreaTriggerStartFeature{
    "AreaTriggerStart", {}, kKeys, nullptr, startGeneratorDesign};

}  // namespace px5::applet
