// Constants of the instance-test applet shared by the plug-in and its tests.
#pragma once

#include <cstdint>

namespace instance_test {

inline constexpr const char* kAppletName = "InstanceTest";
inline constexpr const char* kHapName = "InstanceTest.hap";
inline constexpr int32_t kProcessCount = 2;
inline constexpr uint32_t kDefaultWidth = 640;
inline constexpr int32_t kWidthId = 100;
inline constexpr int32_t kPixelDepthId = 4000;
inline constexpr int32_t kAppletIdTextId = 24010;
inline constexpr int32_t kThrowsLogicErrorId = 77;
inline constexpr const char* kAppletIdText = "InstanceTest applet 0.1";
inline constexpr const char* kWidthDescription = "Width of the image in pixels.";
// "create" or "startup": that step of Std_entry runs out of memory.
inline constexpr const char* kFailVariable = "INSTANCE_TEST_FAIL";
inline constexpr int32_t kDesignWidthPort0 = 1;  // design-parameter ids in the HAP image
inline constexpr int32_t kDesignWidthPort1 = 2;

}  // namespace instance_test
