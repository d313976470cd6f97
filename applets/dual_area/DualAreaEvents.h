// The SDK events of the dual applets: 64 rows, each an SDK event name and the design
// event it stands for. Rows 0 to 31 serve camera port A, rows 32 to 63 port B; the
// trigger-input rows appear in both halves. The three members share the table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "DualAreaVariant.h"
#include "TableDelta.h"
#include "TableRows.h"

namespace px5::dual_area {

using px5::applet::SdkEvent;

namespace detail {

// clang-format off
inline constexpr std::array<SdkEvent, 32> kCamera0Events{{
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},  // 0
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},  // 1
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},  // 2
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},  // 3
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},  // 4
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},  // 5
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},  // 6
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},  // 7
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},  // 8
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},  // 9
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},  // 10
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},  // 11
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},  // 12
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},  // 13
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},  // 14
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},  // 15
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},  // 16
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},  // 17
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},  // 18
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},  // 19
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},  // 20
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},  // 21
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},  // 22
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},  // 23
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},  // 24
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},  // 25
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},  // 26
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},  // 27
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},  // 28
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},  // 29
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},  // 30
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},  // 31
}};

// Rows 32 to 63: rows 0 to 31 with the camera-specific rows replaced for camera 1.
inline constexpr std::array<Segment<SdkEvent>, 9> kCamera1Segments{{
    newRow(SdkEvent{"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"}),  // 32
    newRow(SdkEvent{"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameStart"}),  // 33
    newRow(SdkEvent{"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameEnd"}),  // 34
    baseRows<SdkEvent>(3, 26),  // 35 to 58
    newRow(SdkEvent{"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1Override"}),  // 59
    newRow(SdkEvent{"FG_MISSING_CAM1_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame"}),  // 60
    newRow(SdkEvent{"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn"}),  // 61
    newRow(SdkEvent{"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff"}),  // 62
    newRow(SdkEvent{"FG_TRIGGER_OUTPUT_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent"}),  // 63
}};
// clang-format on

inline constexpr std::array<SdkEvent, 32> kCamera1Events =
    splice<32>(kCamera0Events, kCamera1Segments);
inline constexpr std::array<SdkEvent, 64> kDualEvents = concat<64, SdkEvent, 2>(
    {std::span<const SdkEvent>(kCamera0Events), std::span<const SdkEvent>(kCamera1Events)});

// The distinct design events of the table, in order of first appearance.
template <std::size_t N>
consteval std::array<std::string_view, N> distinctDesignEvents() {
    std::array<std::string_view, N> out{};
    std::size_t next = 0;
    for (const SdkEvent& row : kDualEvents) {
        if (std::find(out.begin(), out.begin() + next, row.designName) != out.begin() + next) {
            continue;
        }
        if (next == N) tableError("more distinct design events than declared");
        out[next++] = row.designName;
    }
    if (next != N) tableError("fewer distinct design events than declared");
    return out;
}
inline constexpr std::array<std::string_view, 40> kDualDesignEvents = distinctDesignEvents<40>();

}  // namespace detail

// The 64 rows of a variant's SDK event table, in row order.
constexpr std::span<const SdkEvent> sdkEvents(DualAreaVariant) {
    return detail::kDualEvents;
}

// The design events that the table names, each once, in order of first appearance:
// the event list of the family's HAP images, whose index i has the mask 1 << i.
constexpr std::span<const std::string_view> designEvents(DualAreaVariant) {
    return detail::kDualDesignEvents;
}

}  // namespace px5::dual_area
