// The output signal codes that choose the source of every card output, front
// output and camera-control line, and what a code becomes in the design: the
// source number of the output selector and an invert flag.
//
// Source numbers: 0..3 the pulse-form generators of the first camera, 4..7
// those of the second, 8..15 the card inputs, 16..19 the front inputs, 20 the
// constant low level (Vcc is that level inverted).
//
// PULSEGEN0..3 and NOT_PULSEGEN0..3 (codes 0..3 and 6..9) name the generators
// of the trigger camera through whose port they are set; every other code means
// the same on every port. The camera-absolute form of a code replaces those
// eight by the CAM_A_ / CAM_B_ codes of that camera.
#pragma once

#include <cstdint>

namespace px5::applet {

// The number of output signal codes of a two-camera board.
inline constexpr int32_t kOutputSignalCount = 50;
inline constexpr int32_t kConstantLowSource = 20;

// The camera-absolute form of `code` set through a port whose trigger camera
// is `camera` (0 or 1).
int32_t mapTriggerOutputSource(int32_t code, int32_t camera);

// The selector source of `code` for trigger camera `camera`; 0 for a code
// that is not an output signal code.
int32_t triggerOutputSelectValue(int32_t code, int32_t camera);

// The invert flag of `code`: 1 for Vcc and every NOT_ code, else 0; the same
// on every port.
int32_t isInvertedTriggerOutputSource(int32_t code);

}  // namespace px5::applet
