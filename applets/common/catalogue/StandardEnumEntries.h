// Enumeration entries (label, value, symbolic name) that every family offers
// the same way: written once here; a family's run list names them for its
// runs (part(Run::YesNo, entries::kYesNo)) and writes only the entries that
// are its own. Labels are interface texts, kept as they are.
#pragma once

#include <array>
#include <span>

#include "rows/TableRows.h"

namespace px5::applet::entries {

// clang-format off
inline constexpr std::array<EnumEntry, 2> kYesNo{{
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
}};
inline constexpr std::array<EnumEntry, 2> kOnOff{{
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
}};
inline constexpr std::array<EnumEntry, 1> kApply{{
    {"Apply", 1, "FG_APPLY"},
}};
inline constexpr std::array<EnumEntry, 9> kPoclStates{{
    {"Initialize", 0, "FG_INITIALIZE"},
    {"PoCL Connection Sense", 1, "FG_POCL_CONNECTION_SENSE"},
    {"PoCL wait for Connection", 6, "FG_POCL_WAIT_FOR_CONNECTION"},
    {"PoCL Camera and Cable Detected", 2, "FG_POCL_CAMERA_DETECTED"},
    {"PoCL Camera Clock Detected", 3, "FG_POCL_CAMERA_CLOCK_DETECTED"},
    {"CL wait for Connection", 7, "FG_CL_WAIT_FOR_CONNECTION"},
    {"CL Camera Detected", 4, "FG_CL_CAMERA_DETECTED"},
    {"CL Camera Clock Detected", 5, "FG_CL_CAMERA_CLOCK_DETECTED"},
    {"PoCL Disabled", 8, "FG_POCL_DISABLED"},
}};
inline constexpr std::array<EnumEntry, 2> kDebugWriteFlags{{
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
}};

// Camera Link input formats of gray and Bayer cameras, and of RGB ones.
inline constexpr std::array<EnumEntry, 9> kCameraLinkFormats{{
    {"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"},
    {"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"},
    {"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"},
    {"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"},
    {"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"},
    {"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"},
    {"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"},
    {"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"},
    {"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"},
}};
inline constexpr std::array<EnumEntry, 1> kRgbCameraLinkFormats{{
    {"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
}};
// The single-camera applets' formats: Camera Link medium and full cameras,
// gray and RGB.
inline constexpr std::array<EnumEntry, 5> kMediumCameraLinkFormats{{
    {"Medium 4 Tap 8bit", 208, "FG_CL_MEDIUM_4_TAP_8_BIT"},
    {"Medium 4 Tap 10bit", 210, "FG_CL_MEDIUM_4_TAP_10_BIT"},
    {"Medium 4 Tap 12bit", 212, "FG_CL_MEDIUM_4_TAP_12_BIT"},
    {"Medium 3 Tap 10bit", 219, "FG_CL_MEDIUM_3_TAP_10_BIT"},
    {"Medium 3 Tap 12bit", 220, "FG_CL_MEDIUM_3_TAP_12_BIT"},
}};
inline constexpr std::array<EnumEntry, 3> kMediumRgbCameraLinkFormats{{
    {"24bit RGB Medium", 214, "FG_CL_MEDIUM_RGB_24"},
    {"30bit RGB Medium", 216, "FG_CL_MEDIUM_RGB_30"},
    {"36bit RGB Medium", 218, "FG_CL_MEDIUM_RGB_36"},
}};
inline constexpr std::array<EnumEntry, 3> kFullCameraLinkFormats{{
    {"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"},
    {"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"},
    {"8 Tap 10bit", 311, "FG_CL_FULL_8_TAP_10_BIT"},
}};
inline constexpr std::array<EnumEntry, 3> kFullRgbCameraLinkFormats{{
    {"8 Tap RGB 24Bit", 320, "FG_CL_FULL_8_TAP_RGB_24"},
    {"10 Tap RGB 24Bit", 321, "FG_CL_FULL_10_TAP_RGB_24"},
    {"8 Tap RGB 30Bit", 322, "FG_CL_FULL_8_TAP_RGB_30"},
}};

// The tap geometries of a Camera Link full camera.
// Tap geometries of area sensors read in X and Y zones (a label is the
// geometry's short name, the zones joined by "-"), and of sensors read in X
// zones only (line scan, and the area sensors the line-style sorter serves);
// the RGB cameras offer every line-style geometry but 3X.
inline constexpr std::array<EnumEntry, 20> kAreaTapGeometries{{
    {"1X-1Y", 0x01100110, "FG_GEOMETRY_1X_1Y"},
    {"1X-2Y", 0x01100210, "FG_GEOMETRY_1X_2Y"},
    {"1X-2YE", 0x01100211, "FG_GEOMETRY_1X_2YE"},
    {"1X2-1Y", 0x01200110, "FG_GEOMETRY_1X2_1Y"},
    {"1X2-2YE", 0x01200211, "FG_GEOMETRY_1X2_2YE"},
    {"1X3-1Y", 0x01300110, "FG_GEOMETRY_1X3_1Y"},
    {"1X4-1Y", 0x01400110, "FG_GEOMETRY_1X4_1Y"},
    {"2X-1Y", 0x02100110, "FG_GEOMETRY_2X_1Y"},
    {"2XE-1Y", 0x02110110, "FG_GEOMETRY_2XE_1Y"},
    {"2XM-1Y", 0x02120110, "FG_GEOMETRY_2XM_1Y"},
    {"2X-2Y", 0x02100210, "FG_GEOMETRY_2X_2Y"},
    {"2X-2YE", 0x02100211, "FG_GEOMETRY_2X_2YE"},
    {"2XE-2Y", 0x02110210, "FG_GEOMETRY_2XE_2Y"},
    {"2XE-2YE", 0x02110211, "FG_GEOMETRY_2XE_2YE"},
    {"2XM-2Y", 0x02120210, "FG_GEOMETRY_2XM_2Y"},
    {"2XM-2YE", 0x02120211, "FG_GEOMETRY_2XM_2YE"},
    {"2X2-1Y", 0x02200110, "FG_GEOMETRY_2X2_1Y"},
    {"2X2E-1Y", 0x02210110, "FG_GEOMETRY_2X2E_1Y"},
    {"2X2M-1Y", 0x02220110, "FG_GEOMETRY_2X2M_1Y"},
    {"4X-1Y", 0x04100110, "FG_GEOMETRY_4X_1Y"},
}};
inline constexpr std::array<EnumEntry, 12> kLineTapGeometries{{
    {"1X", 17825792, "FG_GEOMETRY_1X"},
    {"1X2", 18874368, "FG_GEOMETRY_1X2"},
    {"1X3", 19922944, "FG_GEOMETRY_1X3"},
    {"1X4", 20971520, "FG_GEOMETRY_1X4"},
    {"2X", 34603008, "FG_GEOMETRY_2X"},
    {"2XE", 34668544, "FG_GEOMETRY_2XE"},
    {"2XM", 34734080, "FG_GEOMETRY_2XM"},
    {"2X2", 35651584, "FG_GEOMETRY_2X2"},
    {"2X2E", 35717120, "FG_GEOMETRY_2X2E"},
    {"2X2M", 35782656, "FG_GEOMETRY_2X2M"},
    {"3X", 51380224, "FG_GEOMETRY_3X"},
    {"4X", 68157440, "FG_GEOMETRY_4X"},
}};
inline constexpr std::array<EnumEntry, 11> kRgbLineTapGeometries =
    editedRows<11>(kLineTapGeometries, removeRow("FG_GEOMETRY_3X"));

inline constexpr std::array<EnumEntry, 7> kFullTapGeometries{{
    {"1X8", 25165824, "FG_GEOMETRY_1X8"},
    {"1X10", 27262976, "FG_GEOMETRY_1X10"},
    {"4X2", 69206016, "FG_GEOMETRY_4X2"},
    {"4X2E", 69271552, "FG_GEOMETRY_4X2E"},
    {"5X2", 85983232, "FG_GEOMETRY_5X2"},
    {"8X", 135266304, "FG_GEOMETRY_8X"},
    {"10X", 168820736, "FG_GEOMETRY_10X"},
}};

// An area sensor's four read-out corners; a line sensor reads from the top
// ones only (the first two).
inline constexpr std::array<EnumEntry, 4> kVantagePoints{{
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
    {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
    {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"},
}};

// Output formats: gray ones and colour ones (an applet that offers one colour
// format offers the first).
inline constexpr std::array<EnumEntry, 4> kGrayFormats{{
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
}};
inline constexpr std::array<EnumEntry, 4> kColourFormats{{
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 36bit", 7, "FG_COL36"},
    {"Color 48bit", 6, "FG_COL48"},
}};
// The full configuration's RGB cameras have no 36-bit output.
inline constexpr std::array<EnumEntry, 3> kFullColourFormats =
    editedRows<3>(kColourFormats, removeRow("FG_COL36"));
inline constexpr std::array<EnumEntry, 3> kBitAlignments{{
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
}};

// The camera simulator.
inline constexpr std::array<EnumEntry, 2> kSimulatorSources{{
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
}};
inline constexpr std::array<EnumEntry, 3> kSimulatorPatterns{{
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
}};
inline constexpr std::array<EnumEntry, 3> kSimulatorSelectModes{{
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
}};
inline constexpr std::array<EnumEntry, 3> kSimulatorTriggerModes{{
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
}};

// The lookup table.
inline constexpr std::array<EnumEntry, 2> kLutTypes{{
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
}};
inline constexpr std::array<EnumEntry, 2> kLutImplementations{{
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
}};

// Trigger inputs: the board's trigger input sources, and a trigger's busy flag.
inline constexpr std::array<EnumEntry, 12> kTriggerInputSources{{
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"},
    {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"},
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"},
    {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"},
    {"GPI Trigger Source 4 (not available on Brevlane)", 4, "TRGINSRC_GPI_4"},
    {"GPI Trigger Source 5 (not available on Brevlane)", 5, "TRGINSRC_GPI_5"},
    {"GPI Trigger Source 6 (not available on Brevlane)", 6, "TRGINSRC_GPI_6"},
    {"GPI Trigger Source 7 (not available on Brevlane)", 7, "TRGINSRC_GPI_7"},
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"},
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"},
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"},
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"},
}};
inline constexpr std::array<EnumEntry, 2> kTriggerBusy{{
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
}};

// The Bayer filter's start pattern.
inline constexpr std::array<EnumEntry, 4> kBayerPatterns{{
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
}};

// The area trigger: its modes and states, the polarity of its input, and the
// signals an output or camera-control line follows (the first and the second
// camera's generators, the bypassed inputs, the port's own generators).
inline constexpr std::array<EnumEntry, 3> kAreaTriggerModes{{
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
}};
inline constexpr std::array<EnumEntry, 3> kTriggerStates{{
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
}};
inline constexpr std::array<EnumEntry, 2> kTriggerInputPolarities{{
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
}};
inline constexpr std::array<EnumEntry, 50> kSignalSources{{
    {"Vcc", 5, "VCC"},
    {"Gnd", 4, "GND"},
    {"Cam A Pulse Generator 0", 50, "CAM_A_PULSEGEN0"},
    {"Cam A Pulse Generator 1", 51, "CAM_A_PULSEGEN1"},
    {"Cam A Pulse Generator 2", 52, "CAM_A_PULSEGEN2"},
    {"Cam A Pulse Generator 3", 53, "CAM_A_PULSEGEN3"},
    {"Not Cam A Pulse Generator 0", 60, "CAM_A_NOT_PULSEGEN0"},
    {"Not Cam A Pulse Generator 1", 61, "CAM_A_NOT_PULSEGEN1"},
    {"Not Cam A Pulse Generator 2", 62, "CAM_A_NOT_PULSEGEN2"},
    {"Not Cam A Pulse Generator 3", 63, "CAM_A_NOT_PULSEGEN3"},
    {"Cam B Pulse Generator 0", 54, "CAM_B_PULSEGEN0"},
    {"Cam B Pulse Generator 1", 55, "CAM_B_PULSEGEN1"},
    {"Cam B Pulse Generator 2", 56, "CAM_B_PULSEGEN2"},
    {"Cam B Pulse Generator 3", 57, "CAM_B_PULSEGEN3"},
    {"Not Cam B Pulse Generator 0", 64, "CAM_B_NOT_PULSEGEN0"},
    {"Not Cam B Pulse Generator 1", 65, "CAM_B_NOT_PULSEGEN1"},
    {"Not Cam B Pulse Generator 2", 66, "CAM_B_NOT_PULSEGEN2"},
    {"Not Cam B Pulse Generator 3", 67, "CAM_B_NOT_PULSEGEN3"},
    {"Bypass GPI 0", 10, "BYPASS_GPI_0"},
    {"Not Bypass GPI 0", 20, "NOT_BYPASS_GPI_0"},
    {"Bypass GPI 1", 11, "BYPASS_GPI_1"},
    {"Not Bypass GPI 1", 21, "NOT_BYPASS_GPI_1"},
    {"Bypass GPI 2", 12, "BYPASS_GPI_2"},
    {"Not Bypass GPI 2", 22, "NOT_BYPASS_GPI_2"},
    {"Bypass GPI 3", 13, "BYPASS_GPI_3"},
    {"Not Bypass GPI 3", 23, "NOT_BYPASS_GPI_3"},
    {"Bypass GPI 4 (not available on Brevlane)", 14, "BYPASS_GPI_4"},
    {"Not Bypass GPI 4 (not available on Brevlane)", 24, "NOT_BYPASS_GPI_4"},
    {"Bypass GPI 5 (not available on Brevlane)", 15, "BYPASS_GPI_5"},
    {"Not Bypass GPI 5 (not available on Brevlane)", 25, "NOT_BYPASS_GPI_5"},
    {"Bypass GPI 6 (not available on Brevlane)", 16, "BYPASS_GPI_6"},
    {"Not Bypass GPI 6 (not available on Brevlane)", 26, "NOT_BYPASS_GPI_6"},
    {"Bypass GPI 7 (not available on Brevlane)", 17, "BYPASS_GPI_7"},
    {"Not Bypass GPI 7 (not available on Brevlane)", 27, "NOT_BYPASS_GPI_7"},
    {"Bypass Front-GPI 0", 30, "BYPASS_FRONT_GPI_0"},
    {"Not Bypass Front-GPI 0", 40, "NOT_BYPASS_FRONT_GPI_0"},
    {"Bypass Front-GPI 1", 31, "BYPASS_FRONT_GPI_1"},
    {"Not Bypass Front-GPI 1", 41, "NOT_BYPASS_FRONT_GPI_1"},
    {"Bypass Front-GPI 2", 32, "BYPASS_FRONT_GPI_2"},
    {"Not Bypass Front-GPI 2", 42, "NOT_BYPASS_FRONT_GPI_2"},
    {"Bypass Front-GPI 3", 33, "BYPASS_FRONT_GPI_3"},
    {"Not Bypass Front-GPI 3", 43, "NOT_BYPASS_FRONT_GPI_3"},
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
}};
// The port's four pulse-form generators, the same entries the signal sources
// end with.
inline constexpr std::span<const EnumEntry> kPulseGenerators =
    std::span<const EnumEntry>(kSignalSources).subspan(42, 4);
// clang-format on

}  // namespace px5::applet::entries
