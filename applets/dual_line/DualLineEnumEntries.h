// The enumeration entries of the dual line-scan applets: one table of
// (label, value, symbolic name) records made of runs, in the order in which
// the catalogue first uses them. Morvek's and Quenlo's run maps say where each
// of their runs lies; the RGB runs at the end serve Quenlo only.
#pragma once

#include <array>
#include <cstdint>

#include "AppletTables.h"
#include "EnumSymbols.h"
#include "TableRows.h"

namespace px5::dual_line {

// The runs, by the choice they describe (the catalogue rows name them).
enum class LineRun : std::uint8_t {
    CameraLinkFormat,
    YesNo,
    TapGeometry,
    Vantagepoint,
    OutputSource,
    OutputPolarity,
    AnalyzerSource,
    TriggerInputSource,
    InputPolarity,
    OnOff,
    Shaftencodermode,
    Shaftencoderleading,
    Linetriggermode,
    Apply,
    ImageTriggerSource,
    ImageTriggerMode,
    ImgtriggerIsBusy,
    LutImplementationType,
    LutType,
    Format,
    Bitalignment,
    CamerasimulatorEnable,
    CamerasimulatorPattern,
    CamerasimulatorSelectMode,
    CamerasimulatorTriggerMode,
    DebugWriteFlag,
    PoclState,
    LegacyCcSelect,
};
inline constexpr std::size_t kLineRunCount = 28;

namespace detail {

using px5::applet::EnumEntry;
using px5::applet::EnumSlice;

// clang-format off
inline constexpr std::array<EnumEntry, 209> kLineEnumEntries{{
    // CameraLinkFormat
    {"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"},
    {"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"},
    {"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"},
    {"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"},
    {"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"},
    {"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"},
    {"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"},
    {"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"},
    {"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"},
    // YesNo
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
    // TapGeometry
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
    // Vantagepoint
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
    // OutputSource
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
    // OutputPolarity
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
    // AnalyzerSource
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam0 Line Transfer Start", 2100, "FG_SIGNAL_CAM0_LINE_START"},
    {"Cam0 Line Transfer End", 2101, "FG_SIGNAL_CAM0_LINE_END"},
    {"Cam0 Frame Transfer Start", 2102, "FG_SIGNAL_CAM0_FRAME_START"},
    {"Cam0 Frame Transfer End", 2103, "FG_SIGNAL_CAM0_FRAME_END"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"Cam1 Line Transfer Start", 2110, "FG_SIGNAL_CAM1_LINE_START"},
    {"Cam1 Line Transfer End", 2111, "FG_SIGNAL_CAM1_LINE_END"},
    {"Cam1 Frame Transfer Start", 2112, "FG_SIGNAL_CAM1_FRAME_START"},
    {"Cam1 Frame Transfer End", 2113, "FG_SIGNAL_CAM1_FRAME_END"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
    // TriggerInputSource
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
    // InputPolarity
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
    // OnOff
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
    // Shaftencodermode
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
    // Shaftencoderleading
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
    // Linetriggermode
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    // Apply
    {"Apply", 1, "FG_APPLY"},
    // ImageTriggerSource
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
    {"Software Trigger", -1, "TRGINSOFTWARE"},
    // ImageTriggerMode
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
    {"Camera FVAL Multiframe", 9, "CAMERA_FVAL_MULTIFRAME"},
    // ImgtriggerIsBusy
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
    // LutImplementationType
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
    // LutType
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
    // Format
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
    // Bitalignment
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
    // CamerasimulatorEnable
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
    // CamerasimulatorPattern
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
    // CamerasimulatorSelectMode
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
    // CamerasimulatorTriggerMode
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
    // DebugWriteFlag
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
    // PoclState
    {"Initialize", 0, "FG_INITIALIZE"},
    {"PoCL Connection Sense", 1, "FG_POCL_CONNECTION_SENSE"},
    {"PoCL wait for Connection", 6, "FG_POCL_WAIT_FOR_CONNECTION"},
    {"PoCL Camera and Cable Detected", 2, "FG_POCL_CAMERA_DETECTED"},
    {"PoCL Camera Clock Detected", 3, "FG_POCL_CAMERA_CLOCK_DETECTED"},
    {"CL wait for Connection", 7, "FG_CL_WAIT_FOR_CONNECTION"},
    {"CL Camera Detected", 4, "FG_CL_CAMERA_DETECTED"},
    {"CL Camera Clock Detected", 5, "FG_CL_CAMERA_CLOCK_DETECTED"},
    {"PoCL Disabled", 8, "FG_POCL_DISABLED"},
    // LegacyCcSelect
    {"Exsync", 0, "CC_EXSYNC"},
    {"!Exsync", 6, "CC_NOT_EXSYNC"},
    {"Prescaler", 1, "CC_PRESCALER"},
    {"!Prescaler", 7, "CC_NOT_PRESCALER"},
    {"Flash", 2, "CC_STROBEPULSE"},
    {"!Flash", 8, "CC_NOT_STROBEPULSE"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
    {"Input 0", 1001, "CC_GPI_0"},
    {"Not Input 0", 1000, "CC_NOT_GPI_0"},
    {"Input 1", 1011, "CC_GPI_1"},
    {"Not Input 1", 1010, "CC_NOT_GPI_1"},
    {"Input 2", 1021, "CC_GPI_2"},
    {"Not Input 2", 1020, "CC_NOT_GPI_2"},
    {"Input 3", 1031, "CC_GPI_3"},
    {"Not Input 3", 1030, "CC_NOT_GPI_3"},
    {"Input 4", 1041, "CC_GPI_4"},
    {"Not Input 4", 1040, "CC_NOT_GPI_4"},
    {"Input 5", 1051, "CC_GPI_5"},
    {"Not Input 5", 1050, "CC_NOT_GPI_5"},
    {"Input 6", 1061, "CC_GPI_6"},
    {"Not Input 6", 1060, "CC_NOT_GPI_6"},
    {"Input 7", 1071, "CC_GPI_7"},
    {"Not Input 7", 1070, "CC_NOT_GPI_7"},
    {"Front Input 0", 1081, "CC_FRONT_GPI_0"},
    {"Not Front Input 0", 1080, "CC_NOT_FRONT_GPI_0"},
    {"Front Input 1", 1091, "CC_FRONT_GPI_1"},
    {"Not Front Input 1", 1090, "CC_NOT_FRONT_GPI_1"},
    {"Front Input 2", 1101, "CC_FRONT_GPI_2"},
    {"Not Front Input 2", 1100, "CC_NOT_FRONT_GPI_2"},
    {"Front Input 3", 1111, "CC_FRONT_GPI_3"},
    {"Not Front Input 3", 1110, "CC_NOT_FRONT_GPI_3"},
    {"Other", -1, "FG_OTHER"},
    // CameraLinkFormatRgb
    {"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
    // TapGeometryRgb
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
    {"4X", 68157440, "FG_GEOMETRY_4X"},
    // FormatRgb
    {"Color 24bit", 2, "FG_COL24"},
}};

// Where each run lies in kLineEnumEntries, by LineRun.
inline constexpr std::array<EnumSlice, kLineRunCount> kMorvekRuns{{
    {0, 9},  // CameraLinkFormat
    {9, 2},  // YesNo
    {11, 12},  // TapGeometry
    {23, 2},  // Vantagepoint
    {25, 24},  // OutputSource
    {49, 2},  // OutputPolarity
    {51, 32},  // AnalyzerSource
    {83, 12},  // TriggerInputSource
    {95, 2},  // InputPolarity
    {97, 2},  // OnOff
    {99, 3},  // Shaftencodermode
    {102, 2},  // Shaftencoderleading
    {104, 4},  // Linetriggermode
    {108, 1},  // Apply
    {109, 13},  // ImageTriggerSource
    {122, 6},  // ImageTriggerMode
    {128, 2},  // ImgtriggerIsBusy
    {130, 2},  // LutImplementationType
    {132, 2},  // LutType
    {134, 4},  // Format
    {138, 3},  // Bitalignment
    {141, 2},  // CamerasimulatorEnable
    {143, 3},  // CamerasimulatorPattern
    {146, 3},  // CamerasimulatorSelectMode
    {149, 3},  // CamerasimulatorTriggerMode
    {152, 2},  // DebugWriteFlag
    {154, 9},  // PoclState
    {163, 33},  // LegacyCcSelect
}};
inline constexpr std::array<EnumSlice, kLineRunCount> kQuenloRuns{{
    {196, 1},  // CameraLinkFormat
    {9, 2},  // YesNo
    {197, 11},  // TapGeometry
    {23, 2},  // Vantagepoint
    {25, 24},  // OutputSource
    {49, 2},  // OutputPolarity
    {51, 32},  // AnalyzerSource
    {83, 12},  // TriggerInputSource
    {95, 2},  // InputPolarity
    {97, 2},  // OnOff
    {99, 3},  // Shaftencodermode
    {102, 2},  // Shaftencoderleading
    {104, 4},  // Linetriggermode
    {108, 1},  // Apply
    {109, 13},  // ImageTriggerSource
    {122, 6},  // ImageTriggerMode
    {128, 2},  // ImgtriggerIsBusy
    {130, 2},  // LutImplementationType
    {132, 2},  // LutType
    {208, 1},  // Format
    {0, 0},  // Bitalignment: none
    {141, 2},  // CamerasimulatorEnable
    {143, 3},  // CamerasimulatorPattern
    {146, 3},  // CamerasimulatorSelectMode
    {149, 3},  // CamerasimulatorTriggerMode
    {152, 2},  // DebugWriteFlag
    {154, 9},  // PoclState
    {163, 33},  // LegacyCcSelect
}};

// clang-format on

// What Info answers by symbolic name: the symbols of each applet's runs.
inline constexpr auto kMorvekSymbols =
    px5::applet::symbolsOfRuns<158>(kLineEnumEntries, kMorvekRuns);
inline constexpr auto kQuenloSymbols =
    px5::applet::symbolsOfRuns<143>(kLineEnumEntries, kQuenloRuns);

}  // namespace detail

}  // namespace px5::dual_line
