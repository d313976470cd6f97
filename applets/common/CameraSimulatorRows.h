// The "Camera Simulator" category: the image source switch and the pattern
// generator that stands in for a camera. Written once for every family; `Run`
// is the family's enumeration run type, which names the runs SimulatorSource,
// SimulatorPattern, OnOff, SimulatorSelectMode and SimulatorTriggerMode. The
// active and passive parts start at 4 (the Bayer applet's even sizes); other
// applets edit the minimum by name.
#pragma once

#include <array>

#include "CatalogueRows.h"

namespace px5::applet {

template <typename Run>
consteval std::array<CatalogueRow, 17> cameraSimulatorRows() {
    using namespace row_values;
    // clang-format off
    return {
    category("Camera Simulator"),
        enumeration("Image Source", "FG_CAMERASIMULATOR_ENABLE", 7, 1, Run::SimulatorSource),
        integer("Width", "FG_CAMERASIMULATOR_WIDTH", 1, 65536, 1, "pixel", 7, 2),
        integer("Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", 0, 65536, 1, "pixel", 7, 2),
        integer("Height", "FG_CAMERASIMULATOR_HEIGHT", 1, 65536, 1, "pixel", 7, 2),
        integer("Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", 0, 65536, 1, "pixel", 7, 2),
        enumeration("Pattern", "FG_CAMERASIMULATOR_PATTERN", 7, 1, Run::SimulatorPattern),
        integer("Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", 0, 255, 1, "pixel value", 7, 2),
        enumeration("Roll", "FG_CAMERASIMULATOR_ROLL", 7, 1, Run::OnOff),
        enumeration("Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", 7, 1, Run::SimulatorSelectMode),
        real("Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0, 4000, kEpsilon, "MHz", 7, 2),
        real("Line Rate", "FG_CAMERASIMULATOR_LINERATE", 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        real("Framerate", "FG_CAMERASIMULATOR_FRAMERATE", 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        enumeration("Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", 7, 1, Run::SimulatorTriggerMode),
        integer("Active Parts", "FG_CAMERASIMULATOR_ACTIVE", 4, 2000, 1, "pixel", 1, 1),
        integer("Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", 4, 2000, 1, "pixel", 1, 1),
    end(),
    };
    // clang-format on
}

// The simulator of applets whose images need no even sizes.
inline constexpr std::array<RowEdit, 2> kSimulatorPartsFromOne{
    setMinimum("FG_CAMERASIMULATOR_ACTIVE", 1),
    setMinimum("FG_CAMERASIMULATOR_PASSIVE", 1),
};

}  // namespace px5::applet
