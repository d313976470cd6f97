// The design-metadata start-up step and the generator operations.
#include "DualAreaDesignMetadata.h"
#include "ErrorCodes.h"

namespace px5::dual_area {
namespace {

// Raised inside the step to end it.
struct StepEnded {};

// Looks up the descriptor id for this control on this port, then writes the value with the port as
// the second argument. A nonzero host result is thrown as an int32_t, which ends the sequence in
// progress; initProcessMetadata catches it.
void write(DesignHost& host, TriggerControl control, int32_t port, uint32_t value) {
    const int32_t result = host.writeDesignValue(host.triggerControlId(control, port),
                                                 static_cast<uint32_t>(port), value);
    if (result != 0) throw result;
}

// The clear mode is held at 1 while the queue selection and frame rate are reapplied and the pulse
// form generators are enabled. Only the final write of 0 releases it.
void runTriggerGenerator(DesignHost& host, int32_t port, bool fromQueue) {
    write(host, TriggerControl::GeneratorsClearQueuePulseMode, port, 1);
    write(host, TriggerControl::GeneratorsEnableQueueSelect, port, fromQueue ? 1 : 0);
    host.reapplyTriggerFrameRate(port);
    write(host, TriggerControl::PulseFormGeneratorsEnableSelect, port, 1);
    write(host, TriggerControl::GeneratorsClearQueuePulseMode, port, 0);
}

// If the design description cannot be read, the whole step ends here.
void initPort(DesignHost& host, DualAreaVariant variant, int32_t port, PortDesignState& state) {
    const DesignMetadataProfile& profile = designMetadataProfile(variant);
    if (!px5::applet::readDesignDescription(host, port, profile.readsOutputFormat, state)) {
        throw StepEnded{};
    }

    // Resets the simulator to 1024 × 1024 with no line or frame gap. The pixel clock and the
    // frequency maximum come from the variant profile.
    state.simulatorEffectiveWidth = 1024;
    state.simulatorEffectiveLineGap = 0;
    state.simulatorEffectiveHeight = 1024;
    state.simulatorEffectiveFrameGap = 0;
    state.simulatorPixelClock = profile.simulatorPixelClock;
    ParameterInfoNode* pixelFrequency = host.findNode(port, kSimulatorPixelFrequencyId);
    // The node is changed only when it exists and holds a double, because the maximum is written
    // through the real member.
    if (pixelFrequency != nullptr && pixelFrequency->kind == PX5_KIND_DOUBLE) {
        pixelFrequency->u.real.max = profile.pixelFrequencyMax;
    }
    state.simulatorFrameRate = 10.0;
    if (profile.hasBayerStage) state.appliedBayerPattern = 2;

    // Stops the pulse form generators, then the trigger generator, then restarts only the pulse
    // form generators. The trigger generator is left stopped.
    setPulseFormGeneratorsRunning(host, port, false);
    setTriggerGeneratorRunning(host, port, false);
    setPulseFormGeneratorsRunning(host, port, true);
}

}  // namespace

const char* triggerControlName(TriggerControl control, int32_t port) {
    // A port outside 0..kTriggerPortCount−1 yields null. The control value is not range-checked.
    if (port < 0 || static_cast<size_t>(port) >= kTriggerPortCount) return nullptr;
    return kTriggerControlNames[static_cast<size_t>(port)][static_cast<size_t>(control)].data();
}

void setPulseFormGeneratorsRunning(DesignHost& host, int32_t port, bool run) {
    write(host, TriggerControl::PulseFormGeneratorsClearMode, port, run ? 0 : 1);
}

void setTriggerGeneratorRunning(DesignHost& host, int32_t port, bool run) {
    if (run) {
        runTriggerGenerator(host, port, false);
    } else {
        write(host, TriggerControl::GeneratorsClearQueuePulseMode, port, 1);
    }
}

void startTriggerGeneratorWithQueue(DesignHost& host, int32_t port) {
    runTriggerGenerator(host, port, true);
}

void initProcessMetadata(DesignHost& host, DualAreaVariant variant,
                         std::span<PortDesignState> ports,
                         TriggerOutputSelects& triggerOutputSelects) {
    // Port 0 is set up first, then the trigger output selects, then port 1. A failure on port 0
    // skips everything after it, and both exception types are swallowed, so the caller sees no
    // error.
    try {
        if (!ports.empty()) initPort(host, variant, 0, ports[0]);
        triggerOutputSelects.values = TriggerOutputSelects::kStartValues;
        if (ports.size() > 1) initPort(host, variant, 1, ports[1]);
    } catch (const StepEnded&) {
    } catch (int32_t) {
    }
}

}  // namespace px5::dual_area
