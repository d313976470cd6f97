// Handlers of output format, bit alignment and shift, Bayer phase and white balance.
// The port's cached values of these parameters live in ColourFormatValues; the
// handler rows and design keys in ColourFormat.cpp.
#pragma once

#include "Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct ColourFormatValues {};

extern const Feature kColourFormatFeature;

}  // namespace px5::applet
