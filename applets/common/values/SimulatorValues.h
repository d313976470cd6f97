// The cached values of the camera simulator of one port (handlers/CameraSimulator.h).
#pragma once

#include <cstdint>

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold),
// then what the timing last programmed.
struct SimulatorValues {
    std::int32_t enable = 0;          // FG_CAMERASIMULATOR_ENABLE
    std::int32_t pattern = 3;         // FG_CAMERASIMULATOR_PATTERN
    std::uint32_t patternOffset = 0;  // FG_CAMERASIMULATOR_PATTERN_OFFSET
    std::int32_t roll = 1;            // FG_CAMERASIMULATOR_ROLL
    std::int32_t triggerMode = 0;     // FG_CAMERASIMULATOR_TRIGGER_MODE
    std::uint32_t width = 1024;       // FG_CAMERASIMULATOR_WIDTH, as requested
    std::uint32_t lineGap = 0;        // FG_CAMERASIMULATOR_LINE_GAP, as requested
    std::uint32_t height = 1024;      // FG_CAMERASIMULATOR_HEIGHT
    std::uint32_t frameGap = 0;       // FG_CAMERASIMULATOR_FRAME_GAP, as requested
    std::int32_t selectMode = 2;      // FG_CAMERASIMULATOR_SELECT_MODE
    double pixelFrequency = 40.0;     // FG_CAMERASIMULATOR_PIXEL_FREQUENCY, MHz
    double lineRate = 10240.0;        // FG_CAMERASIMULATOR_LINERATE, Hz
    double frameRate = 10.0;          // FG_CAMERASIMULATOR_FRAMERATE, Hz

    // Programmed: width and line gap rounded to the pixel step, the frame gap,
    // and the frame rate computed after the last programming of a speed.
    std::uint32_t effectiveWidth = 1024;
    std::uint32_t effectiveLineGap = 0;
    std::uint32_t effectiveFrameGap = 0;
    double effectiveFrameRate = 10.0;
};

}  // namespace px5::applet
