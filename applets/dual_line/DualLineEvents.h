// The SDK events of the dual line-scan applets: 62 rows, each an SDK event
// name and the design event it stands for. Rows 0 to 30 serve camera port A,
// rows 31 to 61 port B; the trigger-input and custom signal event rows stand
// in both halves. Quenlo shares the table.
#pragma once

#include <array>

#include "rows/TableRows.h"

namespace px5::dual_line::detail {

using px5::applet::SdkEvent;
using namespace px5::applet::table;

// clang-format off
// The trigger-input events, the same rows in both ports' halves.
inline constexpr std::array<SdkEvent, 24> kTriggerInputEvents{{
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3"},
}};
// The two custom signal events end each port's half: rows 29 and 30 for port A, and 60 and 61 for
// port B. Like the trigger-input rows they contain no '#', so each of these SDK names and design
// events appears twice in kDualLineEvents, once in each half.
inline constexpr std::array<SdkEvent, 2> kCustomSignalEvents{{
    {"FG_CUSTOM_SIGNAL_EVENT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0"},
    {"FG_CUSTOM_SIGNAL_EVENT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1"},
}};

// One port's half: '#' is the port's camera (and its camera process).
struct CameraEvents {
    // N selects the port, and numbered<> fills each '#' from it. The overflow, frame and line rows
    // therefore name that port's camera and camera process, while the Process2 trigger rows stay
    // the same for both ports. Being consteval, the half exists only at compile time. Its declared
    // size of 31 has to equal the joined pieces: 1 overflow row, 24 trigger-input rows, 4 frame
    // and line rows and 2 custom signal rows.
    template <int N>
    consteval std::array<SdkEvent, 31> operator()() const {
        // joinRows lays the pieces out in argument order, which fixes each row's position within
        // the half. Overflow is at 0, the trigger inputs at 1 to 24, frame start, frame end, line
        // start and line end at 25 to 28, and the custom signal events at 29 and 30. Port B
        // repeats this layout from row 31, so reordering the arguments moves rows in both halves.
        return joinRows(
            std::array<SdkEvent, 1>{{{numbered<"FG_OVERFLOW_CAM#", N>(), numbered<"Device1_Process#_Overflow_Overflow", N>()}}},
            kTriggerInputEvents,
            std::array<SdkEvent, 4>{{
                {numbered<"FG_START_OF_FRAME_CAM_PORT_#", N>(), numbered<"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam#FrameStart", N>()},
                {numbered<"FG_END_OF_FRAME_CAM_PORT_#", N>(), numbered<"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam#FrameEnd", N>()},
                {numbered<"FG_START_OF_LINE_CAM_PORT_#", N>(), numbered<"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam#LineStart", N>()},
                {numbered<"FG_END_OF_LINE_CAM_PORT_#", N>(), numbered<"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam#LineEnd", N>()},
            }},
            kCustomSignalEvents);
    }
};
// clang-format on
inline constexpr std::array<SdkEvent, 62> kDualLineEvents = repeatedGroup<2, CameraEvents{}>();

}  // namespace px5::dual_line::detail
