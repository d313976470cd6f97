// Two threads set the board-wide outputs through the two ports at once,
// without the instance's parameter lock (as a configuration load does): each
// output's shared selection and its design parameters end consistent, both
// ports report the same code, and the run is clean under ThreadSanitizer.
#include <array>
#include <string>
#include <thread>
#include <vector>

#include "TriggerTest.h"
#include "handlers/OutputSignals.h"

namespace dual_area_test {
namespace {

constexpr int32_t kGpo0 = 200384;
constexpr int32_t kOutputs = 10;

std::string outputName(int32_t output, const char* end) {
    const bool front = output >= 8;
    return "Device1_Process2_Trigger_TriggerOutput_" +
           std::string(front ? "SelectFrontOutput_Select" : "SelectOutput_Select") +
           std::to_string(front ? output - 8 : output) + end;
}

using OutputConcurrency = TriggerTest;

TEST_P(OutputConcurrency, TwoPortsSettingOutputsKeepTheSelectionsConsistent) {
    StartedWrapper w(tables());
    sim().setJournaling(false);
    // Port-relative codes among them, so that the two ports' forms differ.
    const std::array<int32_t, 8> codes{0, 1, 6, 9, 5, 4, 32, 67};
    auto run = [&](int32_t port) {
        for (int round = 0; round < 40; ++round) {
            for (int32_t output = 0; output < kOutputs; ++output) {
                const int32_t code =
                    codes[static_cast<size_t>(round + output + port) % codes.size()];
                w->setHandler(port, kGpo0 + output, code, true);
            }
        }
    };
    std::thread portA(run, 0);
    std::thread portB(run, 1);
    portA.join();
    portB.join();
    sim().setJournaling(true);
    for (int32_t output = 0; output < kOutputs; ++output) {
        const int32_t reported = get<int32_t>(w, 0, kGpo0 + output);
        EXPECT_EQ(get<int32_t>(w, 1, kGpo0 + output), reported) << output;
        // The camera-absolute code selects the same source through either port.
        EXPECT_EQ(designValue(outputName(output, "_Select_Select_Value")),
                  px5::applet::triggerOutputSelectValue(reported, 0))
            << output;
        EXPECT_EQ(designValue(outputName(output, "_Polarity_Invert")),
                  px5::applet::isInvertedTriggerOutputSource(reported))
            << output;
    }
}

INSTANTIATE_TEST_SUITE_P(DualArea, OutputConcurrency, ::testing::Values(&kTavrin),
                         ::px5::testing::appletParamName);

}  // namespace
}  // namespace dual_area_test
