// The SDK events of the dual line-scan applets: 62 rows, each an SDK event
// name and the design event it stands for. Rows 0 to 30 serve camera port A,
// rows 31 to 61 port B; the trigger-input and custom signal event rows stand
// in both halves. Quenlo shares the table.
#pragma once

#include <array>
#include <span>

#include "TableDelta.h"
#include "TableRows.h"

namespace px5::dual_line::detail {

using px5::applet::SdkEvent;
using namespace px5::applet::table;

// clang-format off
inline constexpr std::array<SdkEvent, 31> kCamera0Events{{
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},  // 0
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0"},  // 1
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin0"},  // 2
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin1"},  // 3
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin1"},  // 4
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin2"},  // 5
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin2"},  // 6
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin3"},  // 7
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin3"},  // 8
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin4"},  // 9
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin4"},  // 10
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin5"},  // 11
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin5"},  // 12
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin6"},  // 13
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin6"},  // 14
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin7"},  // 15
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin7"},  // 16
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0"},  // 17
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0"},  // 18
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1"},  // 19
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1"},  // 20
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2"},  // 21
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2"},  // 22
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3"},  // 23
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3"},  // 24
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart"},  // 25
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd"},  // 26
    {"FG_START_OF_LINE_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart"},  // 27
    {"FG_END_OF_LINE_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd"},  // 28
    {"FG_CUSTOM_SIGNAL_EVENT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0"},  // 29
    {"FG_CUSTOM_SIGNAL_EVENT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1"},  // 30
}};

// Rows 31 to 61: rows 0 to 30 with the camera-specific rows replaced for camera 1.
inline constexpr std::array<Segment<SdkEvent>, 7> kCamera1Segments{{
    newRow(SdkEvent{"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"}),  // 31
    baseRows<SdkEvent>(1, 24),  // 32 to 55
    newRow(SdkEvent{"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1FrameStart"}),  // 56
    newRow(SdkEvent{"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1FrameEnd"}),  // 57
    newRow(SdkEvent{"FG_START_OF_LINE_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineStart"}),  // 58
    newRow(SdkEvent{"FG_END_OF_LINE_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineEnd"}),  // 59
    baseRows<SdkEvent>(29, 30),  // 60 and 61
}};
// clang-format on
inline constexpr std::array<SdkEvent, 31> kCamera1Events =
    splice<31>(kCamera0Events, kCamera1Segments);
inline constexpr std::array<SdkEvent, 62> kDualLineEvents = concat<62, SdkEvent, 2>(
    {std::span<const SdkEvent>(kCamera0Events), std::span<const SdkEvent>(kCamera1Events)});

}  // namespace px5::dual_line::detail
