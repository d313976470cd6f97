// The area trigger of a camera port as data: the (mode, state) pairs, the steps
// each change of the pair runs, and the design writes each step makes. One
// routine in the area-trigger handlers walks these tables; nothing here touches
// the design.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include "parameters/StandardIds.h"

namespace px5::applet {

// FG_AREATRIGGERMODE values. Synchronized exists on the second camera of a
// dual applet only (its trigger follows the first camera's).
enum class AreaTriggerMode : int32_t {
    Generator = 1,
    External = 2,
    Synchronized = 3,
    Software = 4,
};

// FG_TRIGGERSTATE values.
enum class TriggerState : int32_t {
    Active = 0,
    AsyncStop = 1,
    SyncStop = 2,
};

// The design parameters of one port's trigger block that the transitions
// write, relative to the port's trigger camera.
enum class TriggerKey : uint8_t {
    PulseFormClear,           // PulseFormGenerators_Clear_Mode: 1 hold, 0 run, 2 pulse
    PulseFormEnable,          // PulseFormGenerators_Enable_Select
    ExternalSelect,           // TriggerMode_SelectExternal_Select
    ClearQueuePulse,          // Generators_ClearQueuePulse_Mode
    EnableQueue,              // Generators_EnableQueue_Select
    InputDownscaleClear,      // Downscale_Clear_Mode
    GeneratorDownscaleClear,  // Generators_ClearDownscale_Mode
    MissingFrameReset,        // Monitoring CheckForMissingFrame_Cam<n>_ResetMissing_Mode
    SlaveMode,                // Synchronize_SlaveMode_Select (second camera only)
    ReapplyRate,              // not a design parameter: the rate setter runs again here
};
inline constexpr std::size_t kTriggerKeyCount = 10;

// One write of a transition: `value` to `key` (ReapplyRate carries no value).
struct TriggerWrite {
    TriggerKey key;
    uint32_t value;

    friend constexpr bool operator==(const TriggerWrite&, const TriggerWrite&) = default;
};

// The operations a transition is made of.
enum class TriggerStep : uint8_t {
    StopPulseForms,           // hold the pulse-form generators cleared
    RunPulseForms,            // release them
    SelectExternal,           // take the external input
    DeselectExternal,         // drop it
    SlaveOn,                  // second camera follows the first
    SlaveOff,                 // second camera runs on its own
    EnablePulseForms,         // feed the pulse-form generators
    DisablePulseForms,        // take their feed away
    ResetMissingFrame,        // pulse the missing-frame reset, then the pulse-form clear
    StartGenerator,           // generator running free at the rate
    StopGenerator,            // generator and queue held cleared
    StartGeneratorQueued,     // generator fed from its queue
    ClearInputDownscale,      // pulse the input downscaler's clear
    ClearGeneratorDownscale,  // pulse the sequence downscaler's clear
};

// The steps that move a port from (fromMode, fromState) to (toMode, toState);
// empty for pairs that write nothing (also equal pairs and pairs that differ
// in both members). The table holds the mode Synchronized for every port; the
// handlers never let a port without it reach those rows.
//
// Slave mode follows the mode: every change into Synchronized switches it on
// and every change out of it switches it off, in active and stopped states
// alike, so that the second camera never keeps following the first after it
// has left that mode.
std::span<const TriggerStep> transitionSteps(AreaTriggerMode fromMode, TriggerState fromState,
                                             AreaTriggerMode toMode, TriggerState toState);

// The design writes of one step, in order.
std::span<const TriggerWrite> stepWrites(TriggerStep step);

// Generator sequences that run outside the transition tables too (start-up
// stops each port's generators).
inline constexpr TriggerWrite kRunPulseFormsWrite{TriggerKey::PulseFormClear, 0};
inline constexpr TriggerWrite kStopPulseFormsWrite{TriggerKey::PulseFormClear, 1};

// The SDK ids whose description nodes a transition makes writable, in order;
// in External mode FG_SENDSOFTWARETRIGGER is then made read-only again.
std::span<const int32_t> triggerParameterIds();
inline constexpr int32_t kSendSoftwareTriggerId = standardId("FG_SENDSOFTWARETRIGGER");

}  // namespace px5::applet
