// A design parameter named relative to a port, so that one handler serves
// every port and every applet: the engine turns a key into the slot of the
// applet's design-parameter table once per port, at start-up.
//
//   cameraKey("Camera_DvalMode")
//       port 0 of a dual applet: Device1_Process0_Camera_DvalMode
//   triggerCameraKey("PulseFormGenerators_Clear_Mode")
//       Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode
//   triggerKey("Trigger_Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode")
//       Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode
//   boardKey("Process0_BoardStatus_FpgaDNA")
//       Device1_Process0_BoardStatus_FpgaDNA on every port
//
// In every form a '#' stands for the port's trigger camera number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace px5::applet {

struct PortLayout;

enum class KeyScope : std::uint8_t {
    Camera,         // "Device1_Process<camera process>_" + text
    TriggerCamera,  // "Device1_Process<trigger process>_Trigger_TriggerCam<trigger camera>_" + text
    Trigger,        // "Device1_Process<trigger process>_" + text
    Board,          // "Device1_" + text, the same for every port
};

struct DesignKey {
    KeyScope scope;
    std::string_view text;
};

consteval DesignKey cameraKey(std::string_view text) {
    return {KeyScope::Camera, text};
}
consteval DesignKey triggerCameraKey(std::string_view text) {
    return {KeyScope::TriggerCamera, text};
}
consteval DesignKey triggerKey(std::string_view text) {
    return {KeyScope::Trigger, text};
}
consteval DesignKey boardKey(std::string_view text) {
    return {KeyScope::Board, text};
}

// Where a port's design parameters live.
struct KeyPlace {
    std::int32_t cameraProcess;
    std::int32_t triggerProcess;
    std::int32_t triggerCamera;
};

// Writes the full design-parameter name of `key` for `place` into `out`
// (NUL-terminated) and returns its length; 0 when it does not fit.
std::size_t designName(const DesignKey& key, const KeyPlace& place, std::span<char> out);

// Whether `name` is the full name of `key` at `place`, compared without
// building the name.
bool namesKey(std::string_view name, const DesignKey& key, const KeyPlace& place);

}  // namespace px5::applet
