// What the design-metadata step (the engine's, DesignMetadata.h) does
// differently in each dual base area applet: whether the design describes its
// output-format inputs, and the simulator's pixel clock with the
// pixel-frequency maximum that follows from it. One profile per applet, named
// by its table set.
#pragma once

#include <array>
#include <cstddef>

#include "rows/TableRows.h"

namespace px5::dual_area {

// Largest doubles below 5e8 and 500, and below 1.25e8 and 125 (RGB applet):
// the simulator's pixel rate (pixels per second) and the pixel-frequency
// maximum (MHz).
inline constexpr double kSimulatorPixelClock = 499999999.99999994;
inline constexpr double kSimulatorPixelFrequencyMax = 499.99999999999994;
inline constexpr double kRgbSimulatorPixelClock = 124999999.99999999;
inline constexpr double kRgbSimulatorPixelFrequencyMax = 124.99999999999999;

using px5::applet::DesignMetadataProfile;
inline constexpr DesignMetadataProfile kTavrinMetadata{true, true, kSimulatorPixelClock,
                                                       kSimulatorPixelFrequencyMax};

}  // namespace px5::dual_area
