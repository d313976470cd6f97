// The design parameters that the single-camera area-scan applets drive: one
// slot per parameter, in slot order, with the direction in which the applet
// uses it and the value type code it passes to the SDK library. The camera
// path is design process 0, the trigger block process 1 (its only trigger
// camera is camera 0). Krestal's list is the family's base; the edit lists
// here are the differences several members share, and each member's table
// file applies its own (Ganvey.cpp, ...).
#pragma once

#include <array>
#include <string_view>

#include "design/DesignParameterBlocks.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::single_area::detail {

using namespace px5::applet::rows;
using namespace px5::applet::table;
using namespace px5::applet::design_rows;

// clang-format off
// Pulse-form generator N of the trigger camera.
struct PulseFormGeneratorDesignRows {
    template <int N>
    consteval std::array<GwParameter, 4> operator()() const {
        return {{
            W(numbered<"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator#_Downscale_Downscale", N>()),
            W(numbered<"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator#_Downscale_SelectedPulse", N>()),
            RW(numbered<"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator#_Delay_Delay_Width", N>()),
            RW(numbered<"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator#_Width_Width", N>()),
        }};
    }
};
// Camera-control line N, card output N and front output N: a source and its
// invert flag each.
struct CameraControlRows {
    template <int N>
    consteval std::array<GwParameter, 2> operator()() const {
        return {{
            W(numbered<"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select#_Select_Select_Value", N>()),
            W(numbered<"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select#_Polarity_Invert", N>()),
        }};
    }
};
struct OutputRows {
    template <int N>
    consteval std::array<GwParameter, 2> operator()() const {
        return {{
            W(numbered<"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select#_Select_Select_Value", N>()),
            W(numbered<"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select#_Polarity_Invert", N>()),
        }};
    }
};
struct FrontOutputRows {
    template <int N>
    consteval std::array<GwParameter, 2> operator()() const {
        return {{
            W(numbered<"Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select#_Select_Select_Value", N>()),
            W(numbered<"Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select#_Polarity_Invert", N>()),
        }};
    }
};

// Krestal: the full configuration's sorter, a lookup table per colour, the
// Bayer stage and its white balance.
inline constexpr std::array<GwParameter, 149> kKrestalGwParameters = joinRows(
    std::array{  // 0 to 1
        R("Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth"),
        R("Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth"),
    },
    sorterInputRows<0>(),  // 2 to 5
    std::array{  // 6 to 9
        W("Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps"),
        W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value"),
        W("Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", GwType::Run),
        W("Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", GwType::Run),
    },
    shiftAndSimulatorRows<0>(),  // 10 to 16
    std::array{  // 17 to 29
        W("Device1_Process0_LookupTable_R_LUTcontent", GwType::RunOrElement),
        W("Device1_Process0_LookupTable_G_LUTcontent", GwType::RunOrElement),
        W("Device1_Process0_LookupTable_B_LUTcontent", GwType::RunOrElement),
        W("Device1_Process0_Bayer_White_BayerInit", GwType::Int32),
        W("Device1_Process0_Bayer_Bayer_BayerInit", GwType::Int32),
        W("Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"),
        W("Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select"),
        W("Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select"),
        W("Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode"),
        W("Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode"),
        W("Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select"),
        W("Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode"),
        W("Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode"),
    },
    boardStatusRows(),  // 30 to 45
    std::array{  // 46 to 100
        W("Device1_Process0_Camera_FullMode"),  // 46
        W("Device1_Process0_Camera_DvalMode"),
        W("Device1_Process0_Camera_CameraLinkCoreReset"),
        R("Device1_Process0_Camera_PixelClockX"),
        R("Device1_Process0_Camera_PixelClockY"),
        R("Device1_Process0_Camera_PixelClockZ"),
        W("Device1_Process0_Buffer_0_DRAM_A_0_XLength"),  // 52
        W("Device1_Process0_Buffer_0_DRAM_A_0_YLength"),
        W("Device1_Process0_Buffer_0_DRAM_A_0_XOffset"),
        W("Device1_Process0_Buffer_0_DRAM_A_0_YOffset"),
        R("Device1_Process0_Overflow_OverflowOccurred"),  // 56
        R("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel"),
        W("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"),
        W("Device1_Process0_CameraSimulator_Enable_SelectSource"),  // 59
        W("Device1_Process0_CameraSimulator_EnableX_Enable_Value"),
        W("Device1_Process0_CameraSimulator_Y_Divisor"),
        W("Device1_Process0_CameraSimulator_Offset_Value"),
        W("Device1_Process0_CameraSimulator_Frame_Divisor"),
        W("Device1_Process0_CameraSimulator_ControlPixelClock_Mode"),
        W("Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor"),
        W("Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select"),
        W("Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode"),
        W("Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"),  // 68
        W("Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"),
        W("Device1_Process0_Bayer_White_GreenCoefficient", GwType::Double),  // 70
        W("Device1_Process0_Bayer_White_RedCoefficient", GwType::Double),
        W("Device1_Process0_Bayer_White_BlueCoefficient", GwType::Double),
        W("Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"),  // 73
        R("Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status"),
        W("Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode"),
        RW("Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period"),  // 76
        R("Device1_Process1_Trigger_TriggerInput_InputStatus_Status"),
        R("Device1_Process1_Trigger_TriggerInput_InputStatusFrontGPI_Status"),
        W("Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Value"),  // 79
        W("Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert"),
        W("Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale"),
        W("Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse"),
        W("Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode"),
        R("Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status"),
        R("Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status"),
        W("Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Select_Value"),
        W("Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert"),
        R("Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status"),
        W("Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode"),
        R("Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status"),
        R("Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status"),
        R("Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status"),
        RW("Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value"),
        W("Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale"),
        W("Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse"),
        W("Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number"),
        W("Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select"),
        W("Device1_Process1_Trigger_TriggerCam0_Hysteresis_OnLevel_Number"),
        W("Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number"),
    },
    repeatedGroup<4, PulseFormGeneratorDesignRows{}>(),  // 100 to 115
    repeatedGroup<4, CameraControlRows{}>(),  // 116 to 123
    repeatedGroup<8, OutputRows{}>(),  // 124 to 139
    repeatedGroup<2, FrontOutputRows{}>(),  // 140 to 143
    std::array{  // 144 to 148
        W("Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select"),
        R("Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status"),
        W("Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode"),
        W("Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode"),
        W("Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"),
    });

using GwEdit = TableEdit<GwParameter>;

// The medium configuration's buffer (Ganvey, Vosket, Jermot): its line
// address generator, memory mode and input frame height in place of the
// full configuration's dummy taps and 4X2E resort (the memory window's height
// and y offset move up with them), the line generator's start and step lines
// and the sixteen resort selects; the medium camera mode; no third pixel clock.
inline constexpr auto kMediumBufferEdits = joinRows(
    std::array<GwEdit, 12>{
        removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps"),
        removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value"),
        insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", W("Device1_Process0_Buffer_0_LineAddrGen_Taps")),
        insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", W("Device1_Process0_Buffer_0_DRAM_A_0_OperationMode")),
        moveAfter("Device1_Process0_Buffer_0_DRAM_A_0_YLength", "Device1_Process0_Buffer_0_DRAM_A_0_OperationMode"),
        moveAfter("Device1_Process0_Buffer_0_DRAM_A_0_YOffset", "Device1_Process0_Buffer_0_DRAM_A_0_YLength"),
        insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", W("Device1_Process0_Buffer_0_DRAM_A_0_InputFrameHeight")),
        insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", W("Device1_Process0_Buffer_0_InterleaveLines_LineLength")),
        insertBefore("Device1_Process0_OutputFormat_DynamicShift_Shift_Value", W("Device1_Process0_Buffer_0_LineAddrGen_StartLine", GwType::Run)),
        insertBefore("Device1_Process0_OutputFormat_DynamicShift_Shift_Value", W("Device1_Process0_Buffer_0_LineAddrGen_StepLine", GwType::Run)),
        replaceRow("Device1_Process0_Camera_FullMode", W("Device1_Process0_Camera_MediumMode")),
        removeRow("Device1_Process0_Camera_PixelClockZ"),
    },
    insertRowsBefore("Device1_Process0_OutputFormat_DynamicShift_Shift_Value", resortSelectRows<0>()));

// The sorter of the applets without the full configuration's 4X2E resort and
// dummy taps, whose sixteen resort selects follow the reference mirror (Nuvart).
inline constexpr auto kResortSelectEdits = joinRows(
    std::array<GwEdit, 2>{
        removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps"),
        removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value"),
    },
    insertRowsBefore("Device1_Process0_OutputFormat_DynamicShift_Shift_Value", resortSelectRows<0>()));

// A memory of four banks (Ganvey, Jermot): the second-level memory geometry
// and a fill level per bank.
inline constexpr std::array<GwEdit, 5> kFourBankEdits{
    replaceRow("Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth")),
    replaceRow("Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth")),
    insertBefore("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel")),
    insertBefore("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel")),
    insertBefore("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel")),
};

// No Bayer stage (the RGB members): no start pattern, and the white balance's
// own coefficients, red, blue, green, in place of the Bayer stage's.
inline constexpr std::array<GwEdit, 5> kRgbWhiteBalanceEdits{
    removeRow("Device1_Process0_Bayer_White_BayerInit"),
    removeRow("Device1_Process0_Bayer_Bayer_BayerInit"),
    replaceRow("Device1_Process0_Bayer_White_GreenCoefficient", W("Device1_Process0_WhiteBalance_White_RedCoefficient", GwType::Double)),
    replaceRow("Device1_Process0_Bayer_White_RedCoefficient", W("Device1_Process0_WhiteBalance_White_BlueCoefficient", GwType::Double)),
    replaceRow("Device1_Process0_Bayer_White_BlueCoefficient", W("Device1_Process0_WhiteBalance_White_GreenCoefficient", GwType::Double)),
};

// Gray (Jermot, Wendor): one lookup table in place of the colour tables and
// the Bayer stage's start patterns; no white balance.
inline constexpr std::array<GwEdit, 8> kGrayLookupTableEdits{
    replaceRow("Device1_Process0_LookupTable_R_LUTcontent", W("Device1_Process0_LookupTable_LookupTable_LUTcontent", GwType::RunOrElement)),
    removeRow("Device1_Process0_LookupTable_G_LUTcontent"),
    removeRow("Device1_Process0_LookupTable_B_LUTcontent"),
    removeRow("Device1_Process0_Bayer_White_BayerInit"),
    removeRow("Device1_Process0_Bayer_Bayer_BayerInit"),
    removeRow("Device1_Process0_Bayer_White_GreenCoefficient"),
    removeRow("Device1_Process0_Bayer_White_RedCoefficient"),
    removeRow("Device1_Process0_Bayer_White_BlueCoefficient"),
};
// clang-format on

}  // namespace px5::single_area::detail
