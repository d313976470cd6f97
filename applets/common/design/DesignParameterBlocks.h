// Blocks of design-parameter rows that several families' designs carry under
// the same names and in the same order. A family's design table is its own
// slot list (order = slot number) and takes these blocks where its design has
// them; '#' in a name is the camera process of the port the block serves.
#pragma once

#include <array>

#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::applet::design_rows {

// The tap-geometry sorter's inputs of camera process N: sensor width,
// vantage point, tap width and tap count.
template <int N>
consteval std::array<GwParameter, 4> sorterInputRows() {
    // clang-format off
    return {{
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_SensorWidth", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_TapWidth", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_TapCount", N>()),
    }};
    // clang-format on
}

// Camera process N's sixteen resort selects of the sorter.
template <int N>
consteval std::array<GwParameter, 16> resortSelectRows() {
    // clang-format off
    return {{
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", N>()),
        W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", N>()),
    }};
    // clang-format on
}

// Camera process N's dynamic shift of the output, and the camera simulator's
// image size, gaps and pixel frequency.
template <int N>
consteval std::array<GwParameter, 7> shiftAndSimulatorRows() {
    // clang-format off
    return {{
        W(numbered<"Device1_Process#_OutputFormat_DynamicShift_Shift_Value", N>()),
        W(numbered<"Device1_Process#_CameraSimulator_Size_ImageWidth", N>()),
        W(numbered<"Device1_Process#_CameraSimulator_LineGap_Number", N>()),
        W(numbered<"Device1_Process#_CameraSimulator_Size_ImageHeight", N>()),
        W(numbered<"Device1_Process#_CameraSimulator_FrameGap_Number", N>()),
        RW(numbered<"Device1_Process#_CameraSimulator_PixelFrequency_ActivePixel_Number", N>()),
        RW(numbered<"Device1_Process#_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", N>()),
    }};
    // clang-format on
}

// The resort selects, then the dynamic shift and the camera simulator.
template <int N>
consteval std::array<GwParameter, 23> resortShiftAndSimulatorRows() {
    return joinRows(resortSelectRows<N>(), shiftAndSimulatorRows<N>());
}

// The applet's identity and the board status, read from camera process 0.
consteval std::array<GwParameter, 16> boardStatusRows() {
    // clang-format off
    return {{
        R("Device1_Process0_AppletProperties_AppletUid", GwType::Text),
        R("Device1_Process0_AppletProperties_BuildTime", GwType::Text),
        R("Device1_Process0_BoardStatus_FpgaTemperature", GwType::Double),
        R("Device1_Process0_BoardStatus_FpgaVccInt", GwType::Double),
        R("Device1_Process0_BoardStatus_FpgaVccAux", GwType::Double),
        R("Device1_Process0_BoardStatus_FpgaVccBram", GwType::Double),
        R("Device1_Process0_BoardStatus_PcieCurrentLinkWidth"),
        R("Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", GwType::Double),
        R("Device1_Process0_BoardStatus_PcieLinkGen2Capable"),
        R("Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable"),
        R("Device1_Process0_BoardStatus_PcieTrainedPayloadSize"),
        R("Device1_Process0_BoardStatus_ExtensionConnectorPresent"),
        R("Device1_Process0_BoardStatus_AlternativeBoardDetection"),
        R("Device1_Process0_BoardStatus_PoCLStatePortA"),
        R("Device1_Process0_BoardStatus_PoCLStatePortB"),
        R("Device1_Process0_BoardStatus_FpgaDNA", GwType::Int64),
    }};
    // clang-format on
}

// The Camera Link interface of the two camera processes 0 and 1 (base mode,
// data-valid mode, receiver reset, pixel clock), each row for both in turn.
consteval std::array<GwParameter, 8> dualCameraInterfaceRows() {
    // clang-format off
    return {{
        W("Device1_Process0_Camera_BaseMode"),
        W("Device1_Process1_Camera_BaseMode"),
        W("Device1_Process0_Camera_DvalMode"),
        W("Device1_Process1_Camera_DvalMode"),
        W("Device1_Process0_Camera_CameraLinkCoreReset"),
        W("Device1_Process1_Camera_CameraLinkCoreReset"),
        R("Device1_Process0_Camera_PixelClock"),
        R("Device1_Process1_Camera_PixelClock"),
    }};
    // clang-format on
}

// Of the two camera processes 0 and 1: the output-format source, the camera
// simulator's switches, pattern and timing, and the image selector.
consteval std::array<GwParameter, 24> dualSimulatorAndSelectorRows() {
    // clang-format off
    return {{
        W("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"),
        W("Device1_Process1_OutputFormat_FG_FORMAT_SelectSource"),
        W("Device1_Process0_CameraSimulator_Enable_SelectSource"),
        W("Device1_Process1_CameraSimulator_Enable_SelectSource"),
        W("Device1_Process0_CameraSimulator_EnableX_Enable_Value"),
        W("Device1_Process0_CameraSimulator_Y_Divisor"),
        W("Device1_Process1_CameraSimulator_EnableX_Enable_Value"),
        W("Device1_Process1_CameraSimulator_Y_Divisor"),
        W("Device1_Process0_CameraSimulator_Offset_Value"),
        W("Device1_Process1_CameraSimulator_Offset_Value"),
        W("Device1_Process0_CameraSimulator_Frame_Divisor"),
        W("Device1_Process1_CameraSimulator_Frame_Divisor"),
        W("Device1_Process0_CameraSimulator_ControlPixelClock_Mode"),
        W("Device1_Process1_CameraSimulator_ControlPixelClock_Mode"),
        W("Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor"),
        W("Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor"),
        W("Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select"),
        W("Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode"),
        W("Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select"),
        W("Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode"),
        W("Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"),
        W("Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"),
        W("Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"),
        W("Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number"),
    }};
    // clang-format on
}

}  // namespace px5::applet::design_rows
