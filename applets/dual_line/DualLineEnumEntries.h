// The enumeration entries of the dual line-scan applets: runs of (label,
// value, symbolic name) records, each written once. Morvek's run list, in the
// order in which its catalogue first uses them, is the base Quenlo edits by
// run (Quenlo.cpp); the RGB runs serve Quenlo only.
#pragma once

#include <array>
#include <cstdint>

#include "AppletTables.h"
#include "EnumRuns.h"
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
using RunPart = px5::applet::RunPart<LineRun>;
using px5::applet::part;

// clang-format off
inline constexpr std::array<EnumEntry, 9> kCameraLinkFormat{{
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
inline constexpr std::array<EnumEntry, 2> kYesNo{{
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
}};
inline constexpr std::array<EnumEntry, 12> kTapGeometry{{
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
inline constexpr std::array<EnumEntry, 2> kVantagepoint{{
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
}};
inline constexpr std::array<EnumEntry, 24> kOutputSource{{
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
}};
inline constexpr std::array<EnumEntry, 2> kOutputPolarity{{
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
}};
inline constexpr std::array<EnumEntry, 32> kAnalyzerSource{{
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
}};
inline constexpr std::array<EnumEntry, 12> kTriggerInputSource{{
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
inline constexpr std::array<EnumEntry, 2> kInputPolarity{{
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
}};
inline constexpr std::array<EnumEntry, 2> kOnOff{{
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
}};
inline constexpr std::array<EnumEntry, 3> kShaftencodermode{{
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
}};
inline constexpr std::array<EnumEntry, 2> kShaftencoderleading{{
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
}};
inline constexpr std::array<EnumEntry, 4> kLinetriggermode{{
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
}};
inline constexpr std::array<EnumEntry, 1> kApply{{
    {"Apply", 1, "FG_APPLY"},
}};
inline constexpr std::array<EnumEntry, 13> kImageTriggerSource{{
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
}};
inline constexpr std::array<EnumEntry, 6> kImageTriggerMode{{
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
    {"Camera FVAL Multiframe", 9, "CAMERA_FVAL_MULTIFRAME"},
}};
inline constexpr std::array<EnumEntry, 2> kImgtriggerIsBusy{{
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
}};
inline constexpr std::array<EnumEntry, 2> kLutImplementationType{{
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
}};
inline constexpr std::array<EnumEntry, 2> kLutType{{
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
}};
inline constexpr std::array<EnumEntry, 4> kFormat{{
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
}};
inline constexpr std::array<EnumEntry, 3> kBitalignment{{
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
}};
inline constexpr std::array<EnumEntry, 2> kCamerasimulatorEnable{{
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
}};
inline constexpr std::array<EnumEntry, 3> kCamerasimulatorPattern{{
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
}};
inline constexpr std::array<EnumEntry, 3> kCamerasimulatorSelectMode{{
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
}};
inline constexpr std::array<EnumEntry, 3> kCamerasimulatorTriggerMode{{
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
}};
inline constexpr std::array<EnumEntry, 2> kDebugWriteFlag{{
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
}};
inline constexpr std::array<EnumEntry, 9> kPoclState{{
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
inline constexpr std::array<EnumEntry, 33> kLegacyCcSelect{{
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
}};
inline constexpr std::array<EnumEntry, 1> kCameraLinkFormatRgb{{
    {"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
}};
inline constexpr std::array<EnumEntry, 11> kTapGeometryRgb{{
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
}};
inline constexpr std::array<EnumEntry, 1> kFormatRgb{{
    {"Color 24bit", 2, "FG_COL24"},
}};
// clang-format on

// Morvek's runs, in its record order.
inline constexpr std::array<RunPart, 28> kMorvekRuns{{
    part(LineRun::CameraLinkFormat, kCameraLinkFormat),
    part(LineRun::YesNo, kYesNo),
    part(LineRun::TapGeometry, kTapGeometry),
    part(LineRun::Vantagepoint, kVantagepoint),
    part(LineRun::OutputSource, kOutputSource),
    part(LineRun::OutputPolarity, kOutputPolarity),
    part(LineRun::AnalyzerSource, kAnalyzerSource),
    part(LineRun::TriggerInputSource, kTriggerInputSource),
    part(LineRun::InputPolarity, kInputPolarity),
    part(LineRun::OnOff, kOnOff),
    part(LineRun::Shaftencodermode, kShaftencodermode),
    part(LineRun::Shaftencoderleading, kShaftencoderleading),
    part(LineRun::Linetriggermode, kLinetriggermode),
    part(LineRun::Apply, kApply),
    part(LineRun::ImageTriggerSource, kImageTriggerSource),
    part(LineRun::ImageTriggerMode, kImageTriggerMode),
    part(LineRun::ImgtriggerIsBusy, kImgtriggerIsBusy),
    part(LineRun::LutImplementationType, kLutImplementationType),
    part(LineRun::LutType, kLutType),
    part(LineRun::Format, kFormat),
    part(LineRun::Bitalignment, kBitalignment),
    part(LineRun::CamerasimulatorEnable, kCamerasimulatorEnable),
    part(LineRun::CamerasimulatorPattern, kCamerasimulatorPattern),
    part(LineRun::CamerasimulatorSelectMode, kCamerasimulatorSelectMode),
    part(LineRun::CamerasimulatorTriggerMode, kCamerasimulatorTriggerMode),
    part(LineRun::DebugWriteFlag, kDebugWriteFlag),
    part(LineRun::PoclState, kPoclState),
    part(LineRun::LegacyCcSelect, kLegacyCcSelect),
}};
}  // namespace detail

}  // namespace px5::dual_line
