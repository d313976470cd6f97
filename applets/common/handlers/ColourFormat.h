// Handlers of output format, bit alignment and shift, Bayer phase and white balance.
// The port's cached values of these parameters live in ColourFormatValues; the
// handler rows and design keys in ColourFormat.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "port/Handler.h"
#include "px5/camera/OutputFormat.h"
#include "values/ColourFormatValues.h"

namespace px5::applet {

class PortContext;

// Computes the Bayer start phase of the port's cached region again from the
// applied order and the cached vantage point, and writes it; nothing in an
// applet without a Bayer stage.
void rerunBayerPhase(PortContext& port);

extern const Feature kColourFormatFeature;

}  // namespace px5::applet
