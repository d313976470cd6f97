// The SDK events of the single-camera area-scan applets: 32 rows, each an SDK
// event name and the design event it stands for, all of camera port A (the
// camera path is design process 0, its trigger block process 1, camera 0).
// The six members share the table.
#pragma once

#include <array>

#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::single_area::detail {

using px5::applet::SdkEvent;
using namespace px5::applet::table;

// clang-format off
// Trigger input N, rising and falling, of the card's inputs and of the front's.
struct InputEvents {
    template <int N>
    consteval std::array<SdkEvent, 2> operator()() const {
        return {{
            {numbered<"FG_TRIGGER_INPUT#_RISING", N>(), numbered<"Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin#", N>()},
            {numbered<"FG_TRIGGER_INPUT#_FALLING", N>(), numbered<"Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin#", N>()},
        }};
    }
};
struct FrontInputEvents {
    template <int N>
    consteval std::array<SdkEvent, 2> operator()() const {
        return {{
            {numbered<"FG_TRIGGER_FRONT_GPI#_RISING", N>(), numbered<"Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin#", N>()},
            {numbered<"FG_TRIGGER_FRONT_GPI#_FALLING", N>(), numbered<"Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin#", N>()},
        }};
    }
};

inline constexpr std::array<SdkEvent, 32> kSingleAreaEvents = joinRows(
    std::array<SdkEvent, 3>{{
        {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
        {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
        {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
    }},
    repeatedGroup<8, InputEvents{}>(),
    repeatedGroup<4, FrontInputEvents{}>(),
    std::array<SdkEvent, 5>{{
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
        {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
        {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
    }});
// clang-format on

}  // namespace px5::single_area::detail
