// The keys every family's configuration file opens each port section with,
// in file order: image timeout, camera format and data-valid signal, the
// debug module, geometry and region, output format, camera simulator, image
// selector, lookup-table type and processing. A family joins its own keys
// after them and edits the block by name where its cameras differ (the area
// applets' sensor height).
//
// Load passes, beyond the plain rule (stored in pass 1, applied in pass 2):
//  - the debug switches and the read-only simulator counts are written for
//    information only;
//  - the simulator's geometry and speeds, the custom LUT file and the
//    processing values are only stored: the simulator's select mode and the
//    LUT type program from them; the simulator's width, and in frame-rate
//    mode (2) its frame rate, are then applied after the select mode, which
//    programs the width and rate last in force, so that a file loads back to
//    the simulator it was saved from.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ConfigurationKeys.h"

namespace px5::applet {

inline constexpr std::string_view kSimulatorSelectModeKey = "FG_CAMERASIMULATOR_SELECT_MODE";
inline constexpr std::int32_t kSimulatorFrameRateModeValue = 2;

// clang-format off
inline constexpr auto kImagePathConfigRows = configKeyList(std::array{
    key("FG_TIMEOUT"),
    key("FG_CAMERA_LINK_CAMTYPE"),
    key("FG_USEDVAL"),
    key("FG_DEBUGSOURCE").notLoaded(),
    key("FG_DEBUGINENABLE").fromDesign().notLoaded(),
    key("FG_DEBUGFILE").fromDesign(),
    key("FG_DEBUGOUTENABLE").fromDesign().notLoaded(),
    key("FG_TAPGEOMETRY"),
    key("FG_SENSORWIDTH"),
    key("FG_VANTAGEPOINT"),
    key("FG_WIDTH"),
    key("FG_HEIGHT"),
    key("FG_XOFFSET"),
    key("FG_YOFFSET"),
    key("FG_FORMAT"),
    key("FG_BITALIGNMENT"),
    key("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    key("FG_CAMERASIMULATOR_ENABLE"),
    key("FG_CAMERASIMULATOR_WIDTH").storedOnly().appliedAfter(kSimulatorSelectModeKey),
    key("FG_CAMERASIMULATOR_LINE_GAP").storedOnly(),
    key("FG_CAMERASIMULATOR_HEIGHT").storedOnly(),
    key("FG_CAMERASIMULATOR_FRAME_GAP").storedOnly(),
    key("FG_CAMERASIMULATOR_PATTERN"),
    key("FG_CAMERASIMULATOR_PATTERN_OFFSET"),
    key("FG_CAMERASIMULATOR_ROLL"),
    key(kSimulatorSelectModeKey),
    key("FG_CAMERASIMULATOR_PIXEL_FREQUENCY").fromDesign().storedOnly(),
    key("FG_CAMERASIMULATOR_LINERATE").fromDesign().storedOnly(),
    key("FG_CAMERASIMULATOR_FRAMERATE").fromDesign().storedOnly()
        .appliedAfter(kSimulatorSelectModeKey).onlyWhile(kSimulatorSelectModeKey, kSimulatorFrameRateModeValue),
    key("FG_CAMERASIMULATOR_TRIGGER_MODE"),
    key("FG_CAMERASIMULATOR_ACTIVE").fromDesign().notLoaded(),
    key("FG_CAMERASIMULATOR_PASSIVE").fromDesign().notLoaded(),
    key("FG_IMG_SELECT_PERIOD"),
    key("FG_IMG_SELECT"),
    key("FG_LUT_TYPE"),
    key("FG_LUT_CUSTOM_FILE").storedOnly(),
    key("FG_PROCESSING_OFFSET").storedOnly(),
    key("FG_PROCESSING_GAIN").storedOnly(),
    key("FG_PROCESSING_GAMMA").storedOnly(),
    key("FG_PROCESSING_INVERT").storedOnly(),
});
// clang-format on

}  // namespace px5::applet
