// The design parameters that the dual base area applets drive: one slot per
// parameter, in slot order, with the direction in which the applet uses it and the
// value type code it passes to the SDK library. Tavrin's list is the base; Selvar's
// and Dravos' lists are Tavrin's edited by name, per port where a port's rows go.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "SorterEdits.h"
#include "TableEdits.h"
#include "TableRows.h"

namespace px5::dual_area {

// The row type and its helpers are the engine's (TableRows.h).
using px5::applet::GwAccess;
using px5::applet::GwParameter;
using px5::applet::GwType;
using px5::applet::hasElementForm;
using px5::applet::isReadable;
using px5::applet::isWritable;
using px5::applet::typeCode;

namespace detail {

using namespace px5::applet::table;

consteval GwParameter R(std::string_view name, GwType type = GwType::Int) {
    return {name, GwAccess::Read, type};
}
consteval GwParameter W(std::string_view name, GwType type = GwType::Int) {
    return {name, GwAccess::Write, type};
}
consteval GwParameter RW(std::string_view name, GwType type = GwType::Int) {
    return {name, GwAccess::ReadWrite, type};
}
constexpr std::string_view gwKey(const GwParameter& row) {
    return row.name;
}

// clang-format off
inline constexpr std::array<GwParameter, 297> kTavrinGwParameters{{
    R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth"),  // 0
    R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth"),  // 1
    W("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth"),  // 2
    W("Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value"),  // 3
    W("Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth"),  // 4
    W("Device1_Process0_Buffer_0_TapGeometrySorter_TapCount"),  // 5
    W("Device1_Process0_Buffer_0_LineAddrGen_Taps"),  // 6
    W("Device1_Process0_Buffer_0_DRAM_A_0_OperationMode"),  // 7
    W("Device1_Process0_Buffer_0_DRAM_A_0_YLength"),  // 8
    W("Device1_Process0_Buffer_0_DRAM_A_0_YOffset"),  // 9
    W("Device1_Process0_Buffer_0_DRAM_A_0_InputFrameHeight"),  // 10
    W("Device1_Process0_Buffer_0_InterleaveLines_LineLength"),  // 11
    W("Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", GwType::Run),  // 12
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", GwType::Run),  // 13
    W("Device1_Process0_Buffer_0_LineAddrGen_StartLine", GwType::Run),  // 14
    W("Device1_Process0_Buffer_0_LineAddrGen_StepLine", GwType::Run),  // 15
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value"),  // 16
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value"),  // 17
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value"),  // 18
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value"),  // 19
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value"),  // 20
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value"),  // 21
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value"),  // 22
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value"),  // 23
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value"),  // 24
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value"),  // 25
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value"),  // 26
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value"),  // 27
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value"),  // 28
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value"),  // 29
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value"),  // 30
    W("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value"),  // 31
    W("Device1_Process0_OutputFormat_DynamicShift_Shift_Value"),  // 32
    W("Device1_Process0_CameraSimulator_Size_ImageWidth"),  // 33
    W("Device1_Process0_CameraSimulator_LineGap_Number"),  // 34
    W("Device1_Process0_CameraSimulator_Size_ImageHeight"),  // 35
    W("Device1_Process0_CameraSimulator_FrameGap_Number"),  // 36
    RW("Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number"),  // 37
    RW("Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"),  // 38
    W("Device1_Process0_LookupTable_R_LUTcontent", GwType::RunOrElement),  // 39
    W("Device1_Process0_LookupTable_G_LUTcontent", GwType::RunOrElement),  // 40
    W("Device1_Process0_LookupTable_B_LUTcontent", GwType::RunOrElement),  // 41
    W("Device1_Process0_Bayer_White_BayerInit", GwType::Uint),  // 42
    W("Device1_Process0_Bayer_Bayer_BayerInit", GwType::Uint),  // 43
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"),  // 44
    W("Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select"),  // 45
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select"),  // 46
    W("Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode"),  // 47
    W("Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode"),  // 48
    W("Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select"),  // 49
    W("Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode"),  // 50
    W("Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode"),  // 51
    R("Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth"),  // 52
    R("Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth"),  // 53
    W("Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth"),  // 54
    W("Device1_Process1_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value"),  // 55
    W("Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth"),  // 56
    W("Device1_Process1_Buffer_0_TapGeometrySorter_TapCount"),  // 57
    W("Device1_Process1_Buffer_0_LineAddrGen_Taps"),  // 58
    W("Device1_Process1_Buffer_0_DRAM_A_0_OperationMode"),  // 59
    W("Device1_Process1_Buffer_0_DRAM_A_0_YLength"),  // 60
    W("Device1_Process1_Buffer_0_DRAM_A_0_YOffset"),  // 61
    W("Device1_Process1_Buffer_0_DRAM_A_0_InputFrameHeight"),  // 62
    W("Device1_Process1_Buffer_0_InterleaveLines_LineLength"),  // 63
    W("Device1_Process1_Buffer_0_TapGeometrySorter_TapOrder", GwType::Run),  // 64
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", GwType::Run),  // 65
    W("Device1_Process1_Buffer_0_LineAddrGen_StartLine", GwType::Run),  // 66
    W("Device1_Process1_Buffer_0_LineAddrGen_StepLine", GwType::Run),  // 67
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value"),  // 68
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value"),  // 69
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value"),  // 70
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value"),  // 71
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value"),  // 72
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value"),  // 73
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value"),  // 74
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value"),  // 75
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value"),  // 76
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value"),  // 77
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value"),  // 78
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value"),  // 79
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value"),  // 80
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value"),  // 81
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value"),  // 82
    W("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value"),  // 83
    W("Device1_Process1_OutputFormat_DynamicShift_Shift_Value"),  // 84
    W("Device1_Process1_CameraSimulator_Size_ImageWidth"),  // 85
    W("Device1_Process1_CameraSimulator_LineGap_Number"),  // 86
    W("Device1_Process1_CameraSimulator_Size_ImageHeight"),  // 87
    W("Device1_Process1_CameraSimulator_FrameGap_Number"),  // 88
    RW("Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number"),  // 89
    RW("Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"),  // 90
    W("Device1_Process1_LookupTable_R_LUTcontent", GwType::RunOrElement),  // 91
    W("Device1_Process1_LookupTable_G_LUTcontent", GwType::RunOrElement),  // 92
    W("Device1_Process1_LookupTable_B_LUTcontent", GwType::RunOrElement),  // 93
    W("Device1_Process1_Bayer_White_BayerInit", GwType::Uint),  // 94
    W("Device1_Process1_Bayer_Bayer_BayerInit", GwType::Uint),  // 95
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode"),  // 96
    W("Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"),  // 97
    W("Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select"),  // 98
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select"),  // 99
    W("Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode"),  // 100
    W("Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode"),  // 101
    W("Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select"),  // 102
    W("Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode"),  // 103
    W("Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode"),  // 104
    R("Device1_Process0_AppletProperties_AppletUid", GwType::Text),  // 105
    R("Device1_Process0_AppletProperties_BuildTime", GwType::Text),  // 106
    R("Device1_Process0_BoardStatus_FpgaTemperature", GwType::Double),  // 107
    R("Device1_Process0_BoardStatus_FpgaVccInt", GwType::Double),  // 108
    R("Device1_Process0_BoardStatus_FpgaVccAux", GwType::Double),  // 109
    R("Device1_Process0_BoardStatus_FpgaVccBram", GwType::Double),  // 110
    R("Device1_Process0_BoardStatus_PcieCurrentLinkWidth"),  // 111
    R("Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", GwType::Double),  // 112
    R("Device1_Process0_BoardStatus_PcieLinkGen2Capable"),  // 113
    R("Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable"),  // 114
    R("Device1_Process0_BoardStatus_PcieTrainedPayloadSize"),  // 115
    R("Device1_Process0_BoardStatus_ExtensionConnectorPresent"),  // 116
    R("Device1_Process0_BoardStatus_AlternativeBoardDetection"),  // 117
    R("Device1_Process0_BoardStatus_PoCLStatePortA"),  // 118
    R("Device1_Process0_BoardStatus_PoCLStatePortB"),  // 119
    R("Device1_Process0_BoardStatus_FpgaDNA", GwType::Int64),  // 120
    W("Device1_Process0_Camera_BaseMode"),  // 121
    W("Device1_Process1_Camera_BaseMode"),  // 122
    W("Device1_Process0_Camera_DvalMode"),  // 123
    W("Device1_Process1_Camera_DvalMode"),  // 124
    W("Device1_Process0_Camera_CameraLinkCoreReset"),  // 125
    W("Device1_Process1_Camera_CameraLinkCoreReset"),  // 126
    R("Device1_Process0_Camera_PixelClock"),  // 127
    R("Device1_Process1_Camera_PixelClock"),  // 128
    W("Device1_Process0_Buffer_0_DRAM_A_0_XLength"),  // 129
    W("Device1_Process1_Buffer_0_DRAM_A_0_XLength"),  // 130
    W("Device1_Process0_Buffer_0_DRAM_A_0_XOffset"),  // 131
    W("Device1_Process1_Buffer_0_DRAM_A_0_XOffset"),  // 132
    R("Device1_Process0_Overflow_OverflowOccurred"),  // 133
    R("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel"),  // 134
    R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel"),  // 135
    R("Device1_Process1_Overflow_OverflowOccurred"),  // 136
    R("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel"),  // 137
    R("Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel"),  // 138
    W("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"),  // 139
    W("Device1_Process1_OutputFormat_FG_FORMAT_SelectSource"),  // 140
    W("Device1_Process0_CameraSimulator_Enable_SelectSource"),  // 141
    W("Device1_Process1_CameraSimulator_Enable_SelectSource"),  // 142
    W("Device1_Process0_CameraSimulator_EnableX_Enable_Value"),  // 143
    W("Device1_Process0_CameraSimulator_Y_Divisor"),  // 144
    W("Device1_Process1_CameraSimulator_EnableX_Enable_Value"),  // 145
    W("Device1_Process1_CameraSimulator_Y_Divisor"),  // 146
    W("Device1_Process0_CameraSimulator_Offset_Value"),  // 147
    W("Device1_Process1_CameraSimulator_Offset_Value"),  // 148
    W("Device1_Process0_CameraSimulator_Frame_Divisor"),  // 149
    W("Device1_Process1_CameraSimulator_Frame_Divisor"),  // 150
    W("Device1_Process0_CameraSimulator_ControlPixelClock_Mode"),  // 151
    W("Device1_Process1_CameraSimulator_ControlPixelClock_Mode"),  // 152
    W("Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor"),  // 153
    W("Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor"),  // 154
    W("Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select"),  // 155
    W("Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode"),  // 156
    W("Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select"),  // 157
    W("Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode"),  // 158
    W("Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"),  // 159
    W("Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"),  // 160
    W("Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"),  // 161
    W("Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number"),  // 162
    W("Device1_Process0_Bayer_White_GreenCoefficient", GwType::Double),  // 163
    W("Device1_Process1_Bayer_White_GreenCoefficient", GwType::Double),  // 164
    W("Device1_Process0_Bayer_White_RedCoefficient", GwType::Double),  // 165
    W("Device1_Process1_Bayer_White_RedCoefficient", GwType::Double),  // 166
    W("Device1_Process0_Bayer_White_BlueCoefficient", GwType::Double),  // 167
    W("Device1_Process1_Bayer_White_BlueCoefficient", GwType::Double),  // 168
    W("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"),  // 169
    W("Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number"),  // 170
    R("Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status"),  // 171
    W("Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode"),  // 172
    W("Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode"),  // 173
    RW("Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period"),  // 174
    R("Device1_Process2_Trigger_TriggerInput_InputStatus_Status"),  // 175
    R("Device1_Process2_Trigger_TriggerInput_InputStatusFrontGPI_Status"),  // 176
    W("Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Value"),  // 177
    W("Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Value"),  // 178
    W("Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert"),  // 179
    W("Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert"),  // 180
    W("Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale"),  // 181
    W("Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale"),  // 182
    W("Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse"),  // 183
    W("Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse"),  // 184
    W("Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode"),  // 185
    W("Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode"),  // 186
    R("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status"),  // 187
    R("Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status"),  // 188
    R("Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status"),  // 189
    R("Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status"),  // 190
    W("Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Select_Value"),  // 191
    W("Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Select_Value"),  // 192
    W("Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert"),  // 193
    W("Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Polarity_Invert"),  // 194
    R("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status"),  // 195
    R("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status"),  // 196
    W("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode"),  // 197
    W("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode"),  // 198
    R("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status"),  // 199
    R("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status"),  // 200
    R("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status"),  // 201
    R("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status"),  // 202
    R("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status"),  // 203
    R("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status"),  // 204
    RW("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value"),  // 205
    RW("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value"),  // 206
    W("Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale"),  // 207
    W("Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse"),  // 208
    W("Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale"),  // 209
    W("Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse"),  // 210
    W("Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number"),  // 211
    W("Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select"),  // 212
    W("Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number"),  // 213
    W("Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select"),  // 214
    W("Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number"),  // 215
    W("Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number"),  // 216
    W("Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number"),  // 217
    W("Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number"),  // 218
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"),  // 219
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"),  // 220
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse"),  // 221
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse"),  // 222
    RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width"),  // 223
    RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width"),  // 224
    RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width"),  // 225
    RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width"),  // 226
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale"),  // 227
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale"),  // 228
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse"),  // 229
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse"),  // 230
    RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width"),  // 231
    RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width"),  // 232
    RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width"),  // 233
    RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width"),  // 234
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale"),  // 235
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale"),  // 236
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse"),  // 237
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse"),  // 238
    RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width"),  // 239
    RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width"),  // 240
    RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width"),  // 241
    RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width"),  // 242
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale"),  // 243
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale"),  // 244
    W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse"),  // 245
    W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse"),  // 246
    RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width"),  // 247
    RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width"),  // 248
    RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width"),  // 249
    RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width"),  // 250
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value"),  // 251
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert"),  // 252
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Select_Select_Value"),  // 253
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Polarity_Invert"),  // 254
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value"),  // 255
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert"),  // 256
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Select_Select_Value"),  // 257
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Polarity_Invert"),  // 258
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value"),  // 259
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert"),  // 260
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Select_Select_Value"),  // 261
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Polarity_Invert"),  // 262
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value"),  // 263
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert"),  // 264
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Select_Select_Value"),  // 265
    W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Polarity_Invert"),  // 266
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value"),  // 267
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert"),  // 268
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value"),  // 269
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert"),  // 270
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value"),  // 271
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert"),  // 272
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value"),  // 273
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert"),  // 274
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value"),  // 275
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert"),  // 276
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value"),  // 277
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert"),  // 278
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value"),  // 279
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert"),  // 280
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value"),  // 281
    W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert"),  // 282
    W("Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value"),  // 283
    W("Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert"),  // 284
    W("Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value"),  // 285
    W("Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert"),  // 286
    W("Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select"),  // 287
    W("Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select"),  // 288
    R("Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status"),  // 289
    R("Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status"),  // 290
    W("Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode"),  // 291
    W("Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode"),  // 292
    W("Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode"),  // 293
    W("Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode"),  // 294
    W("Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select"),  // 295
    W("Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"),  // 296
}};
// clang-format on

// clang-format off
// What Selvar (gray) lacks on each port: the colour lookup tables, the Bayer
// stage and the white balance.
struct SelvarPortRemovals {
    template <int N>
    consteval std::array<KeyEdit<std::string_view>, 8> operator()() const {
        return {
        removeRow(numbered<"Device1_Process#_LookupTable_R_LUTcontent", N>()),
        removeRow(numbered<"Device1_Process#_LookupTable_G_LUTcontent", N>()),
        removeRow(numbered<"Device1_Process#_LookupTable_B_LUTcontent", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_BayerInit", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_Bayer_BayerInit", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_GreenCoefficient", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_RedCoefficient", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_BlueCoefficient", N>()),
        };
    }
};
// Selvar: one lookup table and its switch per port in place of the colour ones.
inline constexpr std::array<GwParameter, 285> kSelvarGwParameters = editedRows<285>(
    kTavrinGwParameters,
    repeatedGroup<2, SelvarPortRemovals{}>(),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode", W("Device1_Process0_LookupTable_LookupTable_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode", W("Device1_Process1_LookupTable_LookupTable_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process0_LookupTable_EnableLUT_Value")),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process1_LookupTable_EnableLUT_Value")));
// What Dravos (RGB) lacks on each port ('#' is the port's camera process): the
// RAM geometry of the second buffer level, resort selects 4 to 15, the dynamic
// shift, the Bayer stage and white balance, base mode, fill level and format
// source.
struct DravosPortRemovals {
    template <int N>
    consteval std::array<KeyEdit<std::string_view>, 23> operator()() const {
        return joinRows(px5::applet::removeResortSelects4To15<N>(), std::array<KeyEdit<std::string_view>, 11>{
        removeRow(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth", N>()),
        removeRow(numbered<"Device1_Process#_OutputFormat_DynamicShift_Shift_Value", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_BayerInit", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_Bayer_BayerInit", N>()),
        removeRow(numbered<"Device1_Process#_Camera_BaseMode", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", N>()),
        removeRow(numbered<"Device1_Process#_OutputFormat_FG_FORMAT_SelectSource", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_GreenCoefficient", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_RedCoefficient", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_BlueCoefficient", N>()),
        });
    }
};
// Dravos: its own RAM geometry reads at the head of each port and the Rgb
// white-balance coefficients.
inline constexpr std::array<GwParameter, 261> kDravosGwParameters = editedRows<261>(
    kTavrinGwParameters,
    repeatedGroup<2, DravosPortRemovals{}>(),
    insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", R("Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth")),
    insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", R("Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth")),
    insertBefore("Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth", R("Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth")),
    insertBefore("Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth", R("Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth")),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process0_WhiteBalance_White_RedCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process1_WhiteBalance_White_RedCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process0_WhiteBalance_White_BlueCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process1_WhiteBalance_White_BlueCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process0_WhiteBalance_White_GreenCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process1_WhiteBalance_White_GreenCoefficient", GwType::Double)));
// clang-format on

template <std::size_t N>
consteval std::size_t countAccessors(const std::array<GwParameter, N>& table, bool writers) {
    std::size_t n = 0;
    for (const GwParameter& row : table) {
        n += (writers ? isWritable(row.access) : isReadable(row.access)) ? 1 : 0;
    }
    return n;
}

}  // namespace detail

// One writer per W or RW slot and one reader per R or RW slot.
static_assert(detail::countAccessors(detail::kTavrinGwParameters, true) == 252);
static_assert(detail::countAccessors(detail::kTavrinGwParameters, false) == 68);
static_assert(detail::countAccessors(detail::kSelvarGwParameters, true) == 240);
static_assert(detail::countAccessors(detail::kSelvarGwParameters, false) == 68);
static_assert(detail::countAccessors(detail::kDravosGwParameters, true) == 218);
static_assert(detail::countAccessors(detail::kDravosGwParameters, false) == 66);

}  // namespace px5::dual_area
