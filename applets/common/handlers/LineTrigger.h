// Handlers of the line trigger of the line-scan applets: line and image trigger, ExSync, shaft
// encoder, flash. The port's cached values of these parameters live in LineTriggerValues; the
// handler rows and design keys in LineTrigger.cpp.
#pragma once

#include "port/Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct LineTriggerValues {};

extern const Feature kLineTriggerFeature;

}  // namespace px5::applet
