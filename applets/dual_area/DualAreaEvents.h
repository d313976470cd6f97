// The SDK events of the dual applets: 64 rows, each an SDK event name and the design
// event it stands for. Rows 0 to 31 serve camera port A, rows 32 to 63 port B; the
// trigger-input rows appear in both halves. The three members share the table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::dual_area {

using px5::applet::SdkEvent;

namespace detail {

using namespace px5::applet::table;

// clang-format off
// The trigger-input events, the same rows in both ports' halves.
inline constexpr std::array<SdkEvent, 24> kTriggerInputEvents{{
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},
}};

// One port's half: '#' is the port's camera (and its camera process).
struct CameraEvents {
    // Called by repeatedGroup once for each of the two ports, with N as the port's camera number.
    // Each '#' in both names of a row becomes N, so one row list yields both halves of the table.
    template <int N>
    consteval std::array<SdkEvent, 32> operator()() const {
        // Joined in this order, a half has 3 + 24 + 5 = 32 rows, the count its return type fixes.
        // The overflow and frame rows come first, the shared trigger-input rows sit at
        // half-relative positions 3 to 26, and the five monitoring rows at 27 to 31. Only the
        // first and last groups depend on N.
        return joinRows(
            std::array<SdkEvent, 3>{{
                {numbered<"FG_OVERFLOW_CAM#", N>(), numbered<"Device1_Process#_Overflow_Overflow", N>()},
                {numbered<"FG_START_OF_FRAME_CAM_PORT_#", N>(), numbered<"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam#_FrameStart", N>()},
                {numbered<"FG_END_OF_FRAME_CAM_PORT_#", N>(), numbered<"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam#_FrameEnd", N>()},
            }},
            kTriggerInputEvents,
            std::array<SdkEvent, 5>{{
                {numbered<"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM#", N>(), numbered<"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam#Override", N>()},
                {numbered<"FG_MISSING_CAM#_FRAME_RESPONSE", N>(), numbered<"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam#MissingFrame", N>()},
                {numbered<"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM#_ON", N>(), numbered<"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam#HysteresisOn", N>()},
                {numbered<"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM#_OFF", N>(), numbered<"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam#HysteresisOff", N>()},
                {numbered<"FG_TRIGGER_OUTPUT_CAM#", N>(), numbered<"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam#OutputEvent", N>()},
            }});
    }
};
// clang-format on
inline constexpr std::array<SdkEvent, 64> kDualEvents = repeatedGroup<2, CameraEvents{}>();

// The distinct design events of the table, in order of first appearance.
template <std::size_t N>
consteval std::array<std::string_view, N> distinctDesignEvents() {
    // Filled from the front. Entries at and past next are unused until written.
    std::array<std::string_view, N> out{};
    // Holds both the number of distinct design names collected so far and the index of the next
    // free entry.
    std::size_t next = 0;
    // Walks all 64 rows in table order, port A's half first, so each name keeps the position of
    // its first row.
    for (const SdkEvent& row : kDualEvents) {
        // Searches only the filled prefix, so a name is compared against collected names and never
        // against entries not yet written.
        if (std::find(out.begin(), out.begin() + next, row.designName) != out.begin() + next) {
            // A repeat adds nothing; the trigger-input rows of port B's half all end here.
            continue;
        }
        // Checked before the write, so out is never indexed at N when the table holds more
        // distinct names than declared.
        if (next == N) tableError("more distinct design events than declared");
        out[next++] = row.designName;
    }
    // With the check above, this makes N exactly the number of distinct names. Any change to the
    // table that alters the count must change the declared 40 with it.
    if (next != N) tableError("fewer distinct design events than declared");
    return out;
}
// 40 = 8 port-specific rows for each of the two ports (16), plus the 24 trigger-input rows counted
// once, since their second copies are skipped.
inline constexpr std::array<std::string_view, 40> kDualDesignEvents = distinctDesignEvents<40>();

}  // namespace detail

}  // namespace px5::dual_area
