// The cached values of the output format, bit alignment, Bayer phase and white balance of one
// port (handlers/ColourFormat.h), with the output-format stage the design describes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "px5/camera/OutputFormat.h"

namespace px5::applet {

// The port's output-format stage as the design describes it at start-up: its
// converter inputs and the width of the data entering the dynamic shift. The
// applet family's start-up step fills it; nothing changes it afterwards.
struct OutputFormatStage {
    static constexpr std::size_t kMaxInputs = 16;
    std::uint32_t inputCount = 0;
    std::int32_t maxBits = 0;
    std::array<camera::OutputFormatInput, kMaxInputs> inputs{};
};

// Cached values of one port (fields named after the parameter they hold).
struct ColourFormatValues {
    std::int32_t format = 2;          // FG_FORMAT, FG_COL24
    std::int32_t bitAlignment = 1;    // FG_BITALIGNMENT, left aligned
    std::int32_t customBitShift = 0;  // FG_CUSTOM_BIT_SHIFT_RIGHT
    std::int32_t bayerInit = 2;       // FG_BAYERINIT, red followed by green
    double scalingFactorRed = 1.0;    // FG_SCALINGFACTOR_RED
    double scalingFactorGreen = 1.0;  // FG_SCALINGFACTOR_GREEN
    double scalingFactorBlue = 1.0;   // FG_SCALINGFACTOR_BLUE
    // The Bayer order the design's start phase was last computed from; the
    // geometry setters compute the phase again from this one.
    std::int32_t appliedBayerOrder = 2;
    OutputFormatStage outputFormat;
};

}  // namespace px5::applet
