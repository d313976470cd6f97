// Handlers of the area trigger of a camera port: mode and state, trigger rate
// and period limits (AreaTrigger.cpp), trigger input and its statistics
// (TriggerInput.cpp), queue and software trigger (TriggerQueue.cpp), the four
// pulse-form generators (PulseFormGenerators.cpp), sequencer and monitoring
// clears (TriggerMonitoring.cpp). The port's cached values of all of them
// live in AreaTriggerValues.
#pragma once

#include <array>
#include <cstdint>

#include "port/Handler.h"
#include "values/AreaTriggerValues.h"

namespace px5::applet {

extern const Feature kAreaTriggerFeature;
// The generators' start state of every area-scan port (startGeneratorDesign),
// run by the design-metadata step; no handler rows, so that an applet whose
// trigger parameters are not served still starts its trigger block.
extern const Feature kAreaTriggerStartFeature;
extern const Feature kTriggerInputFeature;
extern const Feature kTriggerQueueFeature;
extern const Feature kPulseFormGeneratorsFeature;
extern const Feature kTriggerMonitoringFeature;

class PortContext;
enum class MonitoringFlag : std::uint32_t;  // TriggerQueueRules.h

// Generator operations of a port, also run by the start-up step that follows
// the catalogue. Each throws the SDK library's code of a failed write.
//   false holds the four pulse-form generators cleared, true releases them.
void setPulseFormGeneratorsRunning(PortContext& port, bool run);
//   false holds the trigger generator and its queue cleared; true restarts it
//   running free at the cached rate (the rate setter runs again).
void setTriggerGeneratorRunning(PortContext& port, bool run);

// The port's generators at start-up, once its design description is read:
// pulse-form generators cleared, trigger generator's queue pulse held
// cleared, pulse-form generators released.
void startGeneratorDesign(PortContext& port);

// The rate setter's check: whether all four pulse-form generators of the port
// fit the period of `framesPerSecond` (their cached downscales, their delays
// and widths as the design holds them).
bool pulseFormGeneratorsFitFrameRate(PortContext& port, double framesPerSecond);
// Whether the monitoring status word, read from the design, has `flag` set for
// the port's trigger camera.
bool monitoringFlagRaised(PortContext& port, MonitoringFlag flag);

// Sets the port's cached rate again through its setter (throwOnError set), as
// the getter reports it: the generator period is written anew and the
// pulse-form generators are checked against it.
void reapplyFramesPerSecond(PortContext& port);

}  // namespace px5::applet
