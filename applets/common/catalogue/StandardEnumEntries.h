// Enumeration entries (label, value, symbolic name) that every family offers
// the same way: written once here; a family's run list names them for its
// runs (part(Run::YesNo, entries::kYesNo)) and writes only the entries that
// are its own. Labels are interface texts, kept as they are.
#pragma once

#include <array>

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
// clang-format on

}  // namespace px5::applet::entries
