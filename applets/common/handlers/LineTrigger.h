// Handlers of the line trigger of the line-scan applets: line and image trigger, ExSync, shaft
// encoder, flash. The port's cached values of these parameters live in LineTriggerValues; the
// handler rows and design keys in LineTrigger.cpp.
#pragma once

#include <cstdint>

#include "port/Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct LineTriggerValues {
    std::int32_t lineTriggerMode = 1;            // FG_LINETRIGGERMODE, grabber controlled
    double linePeriode = 200.0;                  // FG_LINEPERIODE, µs
    std::int32_t imgTriggerMode = 0;             // FG_IMGTRIGGERMODE, free run
    std::uint32_t imgTriggerAsyncHeight = 1024;  // FG_IMGTRIGGER_ASYNC_HEIGHT, lines
};

extern const Feature kLineTriggerFeature;

}  // namespace px5::applet
