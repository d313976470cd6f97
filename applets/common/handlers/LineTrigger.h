// Handlers of the line trigger of the line-scan applets, each port's own: line
// trigger and ExSync (LineTrigger.cpp, its maxima in LineTriggerLimits.cpp),
// shaft encoder (ShaftEncoder.cpp), image trigger, flash and software trigger
// (ImageTrigger.cpp, the image-height window in ImageHeightWindow.cpp). The port's
// cached values of all three live in LineTriggerValues; each value is the SDK
// value as the caller gave it, never the design's form.
#pragma once

#include <cstdint>

#include "port/Handler.h"
#include "values/LineTriggerValues.h"

namespace px5::applet {

class PortContext;

extern const Feature kLineTriggerFeature;
extern const Feature kShaftEncoderFeature;
extern const Feature kImageTriggerFeature;

// The access the line-trigger mode gives the input and encoder nodes: 7
// (writable) in the externally triggered modes, 1 (read-only) in the
// grabber-controlled ones.
std::int32_t lineInputAccess(const LineTriggerValues& values);

// Sets the access of the port's five encoder nodes (mode, source B, leading
// signal, compensation enable and count), in that order.
void setEncoderNodesAccess(PortContext& port, std::int32_t access);

}  // namespace px5::applet
