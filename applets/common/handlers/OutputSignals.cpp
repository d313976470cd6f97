/*
 * Maps output signal codes to the design's selector source numbers and invert flags through a
 * table of code runs, each covering consecutive codes whose sources count up from firstSource.
 * findRun finds a code's run, and both mapping functions take the source from the code's offset
 * within that run. Port-relative runs add four per trigger camera.
 */
#include "OutputSignals.h"

#include <array>

namespace px5::applet {
namespace {

// A run of consecutive codes with consecutive sources.
struct CodeRun {
    int32_t firstCode;
    int32_t count;
    int32_t firstSource;  // for the first camera; port-relative runs add 4 per camera
    bool portRelative;
};

// clang-format off
constexpr std::array<CodeRun, 12> kCodeRuns{{
    {5, 1, kConstantLowSource, false},   // VCC
    {4, 1, kConstantLowSource, false},   // GND
    {50, 4, 0, false},                   // CAM_A_PULSEGEN0..3
    {60, 4, 0, false},                   // CAM_A_NOT_PULSEGEN0..3
    {54, 4, 4, false},                   // CAM_B_PULSEGEN0..3
    {64, 4, 4, false},                   // CAM_B_NOT_PULSEGEN0..3
    {10, 8, 8, false},                   // BYPASS_GPI_0..7
    {20, 8, 8, false},                   // NOT_BYPASS_GPI_0..7
    {30, 4, 16, false},                  // BYPASS_FRONT_GPI_0..3
    {40, 4, 16, false},                  // NOT_BYPASS_FRONT_GPI_0..3
    {0, 4, 0, true},                     // PULSEGEN0..3
    {6, 4, 0, true},                     // NOT_PULSEGEN0..3
}};
// clang-format on

consteval int32_t codeCount() {
    int32_t count = 0;
    for (const CodeRun& run : kCodeRuns)
        count += run.count;
    return count;
}
// The runs must cover exactly the declared number of codes: 2 + 16 + 16 + 8 + 8 = 50.
static_assert(codeCount() == kOutputSignalCount);

constexpr const CodeRun* findRun(int32_t code) {
    for (const CodeRun& run : kCodeRuns) {
        if (code >= run.firstCode && code < run.firstCode + run.count) return &run;
    }
    return nullptr;
}

constexpr int32_t kGeneratorsPerCamera = 4;
constexpr int32_t kCameraAGenerators = 50;
constexpr int32_t kCameraANotGenerators = 60;

}  // namespace

int32_t mapTriggerOutputSource(int32_t code, int32_t camera) {
    const CodeRun* run = findRun(code);
    // A code outside every run, or one that means the same on every port, is returned unchanged.
    if (run == nullptr || !run->portRelative) return code;
    const int32_t generator = code - run->firstCode;
    const int32_t base =
        isInvertedTriggerOutputSource(code) ? kCameraANotGenerators : kCameraAGenerators;
    // Example: code 7 on camera 1 is in run 6..9 at offset 1 and is inverted, so 60 + 4 + 1 = 65,
    // which is CAM_B_NOT_PULSEGEN1.
    return base + camera * kGeneratorsPerCamera + generator;
}

int32_t triggerOutputSelectValue(int32_t code, int32_t camera) {
    const CodeRun* run = findRun(code);
    if (run == nullptr) return 0;
    const int32_t offset = run->portRelative ? camera * kGeneratorsPerCamera : 0;
    // Example: code 2 on camera 1 gives 0 + 4 + 2 = 6. VCC and GND both give 20, and only the
    // invert flag tells them apart.
    return run->firstSource + offset + (code - run->firstCode);
}

int32_t isInvertedTriggerOutputSource(int32_t code) {
    // The ranges are written out here rather than read from kCodeRuns, so a new NOT_ run must be
    // added in both places.
    const bool inverted = (code >= 5 && code <= 9) || (code >= 20 && code <= 27) ||
                          (code >= 40 && code <= 43) || (code >= 60 && code <= 67);
    return inverted ? 1 : 0;
}

}  // namespace px5::applet
