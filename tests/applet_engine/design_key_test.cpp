// Port-relative design keys: the full names they stand for on each port.
#include <array>

#include <gtest/gtest.h>

#include "design/DesignKey.h"

namespace {

using namespace px5::applet;

// One expected full name: the key, the place it is expanded for, and the text that designName must
// write and namesKey must accept.
struct KeyCase {
    DesignKey key;
    KeyPlace place;
    const char* name;
};

// The cases show what each place gives: camera keys get Process0 on kPortA and Process1 on kPortB,
// while trigger keys get Process2 and Cam1 on kPortB but Process1 and Cam0 on kSingle.
constexpr KeyPlace kPortA{0, 2, 0};
constexpr KeyPlace kPortB{1, 2, 1};
constexpr KeyPlace kSingle{0, 1, 0};

// The # in the monitoring key becomes the camera number; the board key keeps its own Process0 on
// kPortB.
const KeyCase kCases[] = {
    {cameraKey("Camera_DvalMode"), kPortA, "Device1_Process0_Camera_DvalMode"},
    {cameraKey("Camera_DvalMode"), kPortB, "Device1_Process1_Camera_DvalMode"},
    {triggerCameraKey("PulseFormGenerators_Clear_Mode"), kPortB,
     "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode"},
    {triggerCameraKey("PulseFormGenerators_Clear_Mode"), kSingle,
     "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"},
    {triggerKey("Trigger_Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode"), kPortB,
     "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode"},
    {boardKey("Process0_BoardStatus_FpgaDNA"), kPortB, "Device1_Process0_BoardStatus_FpgaDNA"},
};

TEST(DesignKey, FullNamesOnEachPort) {
    for (const KeyCase& c : kCases) {
        std::array<char, 128> buffer{};
        ASSERT_NE(designName(c.key, c.place, buffer), 0u) << c.name;
        EXPECT_STREQ(buffer.data(), c.name);
        EXPECT_TRUE(namesKey(c.name, c.key, c.place)) << c.name;
    }
}

// Each name misses by a little: the other port's process, one letter short, one letter extra, and
// a two-digit process number.
TEST(DesignKey, NearNamesDoNotMatch) {
    const DesignKey key = cameraKey("Camera_DvalMode");
    for (const char* name :
         {"Device1_Process1_Camera_DvalMode", "Device1_Process0_Camera_DvalMod",
          "Device1_Process0_Camera_DvalModeX", "Device1_Process10_Camera_DvalMode"}) {
        EXPECT_FALSE(namesKey(name, key, kPortA)) << name;
    }
}

TEST(DesignKey, ANameThatDoesNotFitGivesNothing) {
    std::array<char, 16> small{};
    // The full name needs 32 characters, more than the 16-byte buffer, so designName answers 0.
    EXPECT_EQ(designName(cameraKey("Camera_DvalMode"), kPortA, small), 0u);
}

}  // namespace
