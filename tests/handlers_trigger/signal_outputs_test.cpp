// The trigger outputs through the handlers: the output signal codes as source
// and invert flag, the board-wide selections both ports report in
// camera-absolute form, the camera-control lines of each port, the output
// statistics and event, and what a failed write leaves.
#include <string>
#include <vector>

#include "TriggerTest.h"

namespace dual_area_test {
namespace {

constexpr int32_t kGpo0 = 200384;       // ..._GPO_0 .. _GPO_7, _FRONT_GPO_0, _FRONT_GPO_1
constexpr int32_t kCcSelect0 = 300250;  // FG_TRIGGERCC_SELECT0 .. 3
constexpr int32_t kStatisticsSource = 300236;
constexpr int32_t kPulseCount = 300237;
constexpr int32_t kPulseCountClear = 300238;
constexpr int32_t kOutputEvent = 300242;

// Builds the design register name of output 0..9 and appends the suffix as is. Callers pass either
// a bare register tail for failWrite or one ending in "=value" to match journal texts; output 9,
// for example, becomes SelectFrontOutput_Select1.
std::string outputName(int32_t output, const char* end) {
    const bool front = output >= 8;
    return "Device1_Process2_Trigger_TriggerOutput_" +
           std::string(front ? "SelectFrontOutput_Select" : "SelectOutput_Select") +
           std::to_string(front ? output - 8 : output) + end;
}
// Unlike outputName, the name carries the port number, so each port's camera-control lines are
// separate registers: ccName(1, 0, ...) gives CameraControl1_Select0.
std::string ccName(int32_t port, int32_t line, const char* end) {
    return "Device1_Process2_Trigger_TriggerOutput_CameraControl" + std::to_string(port) +
           "_Select" + std::to_string(line) + end;
}

using SignalOutputs = TriggerTest;

// Each case writes one output through one port and expects exactly two writes, the source select
// and then the invert flag, both on that port's DMA. Both ports then read back the same code.
// Camera-dependent codes come back in one absolute form: code 9 through port B and code 67 through
// port A both write source 7 inverted and report 67. VCC, GND and the bypass inputs report their
// code unchanged.
TEST_P(SignalOutputs, BoardWideSelectionsReportCameraAbsoluteCodes) {
    StartedWrapper w(tables());
    struct Case {
        int32_t port;
        int32_t output;
        int32_t code;
        int32_t source;
        int32_t invert;
        int32_t reported;
    };
    for (const Case& c : std::vector<Case>{
             {1, 0, 0, 4, 0, 54},    // PULSEGEN0 through port B
             {0, 3, 8, 2, 1, 62},    // NOT_PULSEGEN2 through port A
             {0, 1, 67, 7, 1, 67},   // CAM_B_NOT_PULSEGEN3
             {1, 2, 5, 20, 1, 5},    // VCC
             {0, 6, 4, 20, 0, 4},    // GND
             {1, 8, 32, 18, 0, 32},  // BYPASS_FRONT_GPI_2 on front GPO 0
             {0, 9, 27, 15, 1, 27},  // NOT_BYPASS_GPI_7 on front GPO 1
             {1, 5, 9, 7, 1, 67},    // NOT_PULSEGEN3 through port B
         }) {
        // Marks the journal so the write checks see only this case's writes.
        const uint64_t before = mark();
        EXPECT_EQ(thrown([&] { w->setHandler(c.port, kGpo0 + c.output, c.code, true); }), 0);
        EXPECT_EQ(writeTextsSince(before),
                  (std::vector<std::string>{
                      outputName(c.output, "_Select_Select_Value=") + std::to_string(c.source),
                      outputName(c.output, "_Polarity_Invert=") + std::to_string(c.invert)}))
            << c.code;
        // The register is board-wide, yet every write is issued on the DMA of the port that set
        // it.
        for (const auto& entry : writesSince(before)) {
            EXPECT_EQ(entry.dma, static_cast<uint32_t>(c.port));
        }
        EXPECT_EQ(get<int32_t>(w, 0, kGpo0 + c.output), c.reported) << c.code;
        EXPECT_EQ(get<int32_t>(w, 1, kGpo0 + c.output), c.reported) << c.code;
    }
}

TEST_P(SignalOutputs, CameraControlLinesBelongToTheirPort) {
    StartedWrapper w(tables());
    uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(1, kCcSelect0, 0, true); }), 0);  // PULSEGEN0
    EXPECT_EQ(writeTextsSince(before),
              (std::vector<std::string>{ccName(1, 0, "_Select_Select_Value=4"),
                                        ccName(1, 0, "_Polarity_Invert=0")}));
    EXPECT_EQ(get<int32_t>(w, 1, kCcSelect0), 0);  // as given
    EXPECT_EQ(get<int32_t>(w, 0, kCcSelect0), 6);  // port A's line untouched
    before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(0, kCcSelect0 + 2, 55, true); }), 0);  // CAM_B_PULSEGEN1
    EXPECT_EQ(writeTextsSince(before),
              (std::vector<std::string>{ccName(0, 2, "_Select_Select_Value=5"),
                                        ccName(0, 2, "_Polarity_Invert=0")}));
    EXPECT_EQ(get<int32_t>(w, 0, kCcSelect0 + 2), 55);
}

// Out-of-range codes are rejected with -6000 on both ports, as are a statistics source and output
// event of 4 and a clear of 0. Together they reach the design with no write at all, and output 4
// still reads its start value.
TEST_P(SignalOutputs, CodesOutsideTheVocabularyAreRefused) {
    StartedWrapper w(tables());
    const uint64_t before = mark();
    for (int32_t port : {0, 1}) {
        for (int32_t code : {18, 44, 58, 68, -1, 50 + 100}) {
            EXPECT_EQ(thrown([&] { w->setHandler(port, kGpo0 + 4, code, true); }), -6000) << code;
            EXPECT_EQ(thrown([&] { w->setHandler(port, kCcSelect0 + 1, code, true); }), -6000)
                << code;
        }
        EXPECT_EQ(thrown([&] { w->setHandler(port, kStatisticsSource, 4, true); }), -6000);
        EXPECT_EQ(thrown([&] { w->setHandler(port, kOutputEvent, 4, true); }), -6000);
        EXPECT_EQ(thrown([&] { w->setHandler(port, kPulseCountClear, 0, true); }), -6000);
    }
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get<int32_t>(w, 0, kGpo0 + 4), 6);
}

// Through port 1 everything goes to TriggerCam1 registers, and each clear writes Mode=2 again,
// even when repeated, while the cache keeps the 1 that was set. The pulse count is read from the
// design at get time, on port 1's DMA.
TEST_P(SignalOutputs, StatisticsAndOutputEvent) {
    StartedWrapper w(tables());
    const uint64_t before = mark();
    w->setHandler(1, kStatisticsSource, 3, true);
    w->setHandler(1, kOutputEvent, 2, true);
    w->setHandler(1, kPulseCountClear, 1, true);
    w->setHandler(1, kPulseCountClear, 1, true);
    EXPECT_EQ(writeTextsSince(before),
              (std::vector<std::string>{
                  "Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select=3",
                  "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select=2",
                  "Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode=2",
                  "Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode=2"}));
    EXPECT_EQ(get<int32_t>(w, 1, kStatisticsSource), 3);
    EXPECT_EQ(get<int32_t>(w, 1, kOutputEvent), 2);
    EXPECT_EQ(get<int32_t>(w, 1, kPulseCountClear), 1);
    EXPECT_EQ(get<int32_t>(w, 0, kStatisticsSource), 0);
    presetDesign("Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", 321);
    EXPECT_EQ(get<int32_t>(w, 1, kPulseCount), 321);
    const auto reads = sim().journal({.call = "Fg_getParameterWithType"});
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back().dma, 1u);
}

// A failed write gives the shared entry its previous code back: both ports
// keep reporting what the design was last given.
TEST_P(SignalOutputs, AFailedWriteRestoresTheSharedSelection) {
    StartedWrapper w(tables());
    w->setHandler(0, kGpo0 + 7, 60, true);
    failWrite(outputName(7, "_Polarity_Invert"), -5);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kGpo0 + 7, 1, true); }), -5);  // PULSEGEN1
    EXPECT_EQ(get<int32_t>(w, 0, kGpo0 + 7), 60);
    EXPECT_EQ(get<int32_t>(w, 1, kGpo0 + 7), 60);
    failWrite(outputName(7, "_Select_Select_Value"), -5);
    // With the last argument false, the failing select write returns 0 instead of throwing. Port 1
    // still reports 60, so the old code is restored in this case too.
    EXPECT_EQ(thrown([&] { w->setHandler(1, kGpo0 + 7, 1, false); }), 0);
    EXPECT_EQ(get<int32_t>(w, 1, kGpo0 + 7), 60);
}

// Without the start-up defaults nothing of the outputs reaches the design, and
// both ports report the start selections.
TEST_P(SignalOutputs, StartSelectionsWithoutDefaults) {
    StartedWrapper w(tables());
    // Indexed by output: entries 8 and 9 are the front outputs.
    const std::vector<int32_t> start{60, 61, 5, 5, 6, 7, 5, 5, 60, 64};
    for (int32_t port : {0, 1}) {
        for (int32_t output = 0; output < 10; ++output) {
            EXPECT_EQ(get<int32_t>(w, port, kGpo0 + output), start[static_cast<size_t>(output)])
                << port << " " << output;
        }
    }
    for (const auto& entry : designWrites(kBoard)) {
        EXPECT_EQ(entry.name.find("TriggerOutput"), std::string::npos) << entry.name;
    }
}

// The typed set and get of the instance reach the handlers by DMA index.
TEST_P(SignalOutputs, TypedSetAndGetReachTheHandlers) {
    StartedWrapper w(tables());
    const int32_t pulseGenerator0 = 0;
    const uint64_t before = mark();
    // The typed call with DMA index 1 reaches port 1's handler, so output 0 takes code 0 and
    // writes source 4, invert 0. Reading back through DMA 0 gives 54, the same camera-absolute
    // code as the port B case in the first test.
    EXPECT_EQ(w->setParameterWithType(kGpo0, &pulseGenerator0, 1, PX5_TYPE_UINT), 0);
    EXPECT_EQ(writeTextsSince(before),
              (std::vector<std::string>{outputName(0, "_Select_Select_Value=4"),
                                        outputName(0, "_Polarity_Invert=0")}));
    int32_t reported = 0;
    EXPECT_EQ(w->getParameterWithType(kGpo0, &reported, 0, PX5_TYPE_UINT), 0);
    EXPECT_EQ(reported, 54);
    const int32_t refused = 18;
    // A code the handlers refuse comes back from the typed set as its -6000 return value.
    EXPECT_EQ(w->setParameterWithType(kCcSelect0, &refused, 0, PX5_TYPE_UINT), -6000);
}

DUAL_AREA_APPLETS(SignalOutputs);

}  // namespace
}  // namespace dual_area_test
