// The trigger input and its statistics through the handlers: select values,
// the shared debounce register, downscale and phase with their description
// limits, the clears and the frequencies read from the period registers.
#include <limits>
#include <string>
#include <vector>

#include "TriggerTest.h"

namespace dual_area_test {
namespace {

constexpr int32_t kSource = 8110;
constexpr int32_t kPolarity = 8116;
constexpr int32_t kDebounce = 300204;
constexpr int32_t kDownscale = 300205;
constexpr int32_t kPhase = 300206;
constexpr int32_t kStatisticsSource = 200398;
constexpr int32_t kStatisticsPolarity = 200399;
constexpr int32_t kPulseCount = 300207;
constexpr int32_t kPulseCountClear = 300208;
constexpr int32_t kFrequency = 300209;
constexpr int32_t kMinFrequency = 300210;
constexpr int32_t kMaxFrequency = 300211;
constexpr int32_t kMinMaxClear = 300212;
constexpr int32_t kGpi = 140100;

using TriggerInput = TriggerTest;

// Both selects of both ports: card inputs as they are, front inputs 16..19
// as 8..11; the polarity written as the invert flag.
TEST_P(TriggerInput, SourcesAndPolaritiesWriteTheirSelects) {
    // For each port and each select pair, every source case and then every polarity case is set. A
    // refused value must return -6000 and write nothing; an accepted one makes exactly one
    // register write on the port's DMA. The cache keeps the value as given, so 16 reads back as 16
    // though 8 was written.
    StartedWrapper w(tables());
    struct Select {
        int32_t sourceId;
        int32_t polarityId;
        const char* select;
        const char* invert;
    };
    const Select selects[] = {
        {kSource, kPolarity, "TriggerCam#_InputSelect_Select_Value",
         "TriggerCam#_InputSelect_Polarity_Invert"},
        {kStatisticsSource, kStatisticsPolarity, "TriggerCam#_StatisticsSelect_Select_Value",
         "TriggerCam#_StatisticsSelect_Polarity_Invert"},
    };
    struct Case {
        int32_t value;
        int32_t written;  // -1: refused
    };
    const Case sources[] = {{0, 0},  {7, 7},   {16, 8},  {19, 11},
                            {8, -1}, {15, -1}, {20, -1}, {-1, -1}};
    const Case polarities[] = {{1, 1}, {0, 0}, {2, -1}};
    for (int32_t port : {0, 1}) {
        for (const Select& s : selects) {
            // Pairs each case list with its parameter id and register key, so one loop body checks
            // sources against the select register and polarities against the invert register.
            for (const auto& [cases, id, key] :
                 {std::tuple{std::vector<Case>(std::begin(sources), std::end(sources)), s.sourceId,
                             s.select},
                  std::tuple{std::vector<Case>(std::begin(polarities), std::end(polarities)),
                             s.polarityId, s.invert}}) {
                for (const Case& c : cases) {
                    const uint64_t before = mark();
                    const int32_t result = thrown([&] { w->setHandler(port, id, c.value, true); });
                    if (c.written < 0) {
                        EXPECT_EQ(result, -6000) << id << " " << c.value;
                        EXPECT_TRUE(writesSince(before).empty());
                        continue;
                    }
                    EXPECT_EQ(result, 0) << id << " " << c.value;
                    EXPECT_EQ(writeTextsSince(before),
                              std::vector<std::string>{triggerName(key, port) + "=" +
                                                       std::to_string(c.written)});
                    EXPECT_EQ(writesSince(before).at(0).dma, static_cast<uint32_t>(port));
                    EXPECT_EQ(get<int32_t>(w, port, id), c.value);
                }
            }
        }
    }
}

TEST_P(TriggerInput, DebounceRegisterIsSharedByBothPorts) {
    StartedWrapper w(tables());
    const std::string reg = "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period";
    struct Case {
        double us;
        int64_t reg;
        double readBack;
    };
    for (const Case& c : std::vector<Case>{
             {1.0, 42, 1.008}, {0.048, 2, 0.048}, {1.512, 63, 1.512}, {0.06, 3, 0.072}}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, kDebounce, c.us, true); }), 0) << c.us;
        EXPECT_EQ(designValue(reg), c.reg) << c.us;
        EXPECT_DOUBLE_EQ(get<double>(w, 0, kDebounce), c.readBack) << c.us;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const uint64_t before = mark();
    // Values just outside 0.048..1.512 µs, NaN and infinity are all refused before any write.
    for (double refused : {0.047, 1.513, nan, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, kDebounce, refused, true); }), -6000) << refused;
    }
    EXPECT_TRUE(writesSince(before).empty());
    // The last port's set is in force for both.
    w->setHandler(0, kDebounce, 1.0, true);
    // Port 1's 0.5 µs becomes 21 steps, which port 0 then reads back as 0.504 because both ports
    // read the same register.
    w->setHandler(1, kDebounce, 0.5, true);
    EXPECT_EQ(designValue(reg), 21);
    EXPECT_DOUBLE_EQ(get<double>(w, 0, kDebounce), 0.504);
    EXPECT_EQ(writesSince(before).back().dma, 1u);
}

// Phase and downscale limit each other on one port: the phase is at most downscale − 1, and the
// downscale at least phase + 1. With downscale 3 the phase may reach 2, which is written as
// selected pulse 3. Downscale 2 is then refused until the phase drops to 0, after which downscale
// 2 sets the phase limit to 1.
TEST_P(TriggerInput, DownscaleAndPhaseBoundEachOther) {
    StartedWrapper w(tables());
    const int32_t port = 1;
    const std::string pulse =
        "Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse";
    EXPECT_EQ(thrown([&] { w->setHandler(port, kPhase, 1, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kDownscale, 3, true); }), 0);
    // findNode returns the port's description node, whose integer limits the handlers update after
    // each accepted write.
    EXPECT_EQ(w->findNode(port, kPhase)->u.integer.max, 2);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kPhase, 2, true); }), 0);
    EXPECT_EQ(designValue(pulse), 3);
    EXPECT_EQ(w->findNode(port, kDownscale)->u.integer.min, 3);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kDownscale, 2, true); }), -6000);
    EXPECT_EQ(w->findNode(port, kPhase)->u.integer.max, 2);  // unchanged by a refusal
    EXPECT_EQ(thrown([&] { w->setHandler(port, kPhase, 0, true); }), 0);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kDownscale, 2, true); }), 0);
    EXPECT_EQ(w->findNode(port, kPhase)->u.integer.max, 1);
    EXPECT_EQ(w->findNode(port, kDownscale)->u.integer.min, 1);
    EXPECT_EQ(thrown([&] { w->setHandler(port, kDownscale, int32_t{-2147483647 - 1}, true); }),
              -6000);  // 2,147,483,648 as unsigned
    // Port 0 keeps its own values and nodes.
    EXPECT_EQ(get<int32_t>(w, 0, kDownscale), 1);
    EXPECT_EQ(w->findNode(0, kDownscale)->u.integer.min, 1);
}

// A failed write restores the cache and leaves the partner's node alone.
TEST_P(TriggerInput, AFailedDownscaleWriteKeepsTheOldValue) {
    StartedWrapper w(tables());
    const int32_t before = w->findNode(0, kPhase)->u.integer.max;
    failWrite("Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale", -9);
    EXPECT_EQ(thrown([&] { w->setHandler(0, kDownscale, 5, true); }), -9);
    EXPECT_EQ(get<int32_t>(w, 0, kDownscale), 1);
    // The phase limit is compared with its value read before the failure, not with a fixed number.
    EXPECT_EQ(w->findNode(0, kPhase)->u.integer.max, before);
}

// The min/max clear inverts a toggle register: it writes 1 only when the design holds 0, and 0 for
// any other held value, here 1 or 5. A clear of 0 is refused by both clears. The pulse clear
// writes Mode=2 every time, with no read first, and both clears read back as 1.
TEST_P(TriggerInput, ClearsPulseOrToggleTheirRegisters) {
    StartedWrapper w(tables());
    const std::string toggle =
        "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value";
    struct Case {
        int64_t held;
        int64_t written;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 0}, {5, 0}}) {
        presetDesign(toggle, c.held);
        EXPECT_EQ(thrown([&] { w->setHandler(0, kMinMaxClear, 1, true); }), 0);
        EXPECT_EQ(designValue(toggle), c.written) << c.held;
    }
    const uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(0, kMinMaxClear, 0, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(0, kPulseCountClear, 0, true); }), -6000);
    EXPECT_TRUE(writesSince(before).empty());
    for (int repeat = 0; repeat < 2; ++repeat) {
        const uint64_t each = mark();
        EXPECT_EQ(thrown([&] { w->setHandler(1, kPulseCountClear, 1, true); }), 0);
        EXPECT_EQ(writeTextsSince(each),
                  std::vector<std::string>{
                      "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode=2"});
    }
    EXPECT_EQ(get<int32_t>(w, 1, kPulseCountClear), 1);
    EXPECT_EQ(get<int32_t>(w, 0, kMinMaxClear), 1);
}

// Frequencies are 125,000,000 divided by the period count: 125,000 gives 1000, and 250,000 in the
// max register gives the min frequency 500. A min period of 0 gives an infinite max frequency. The
// pulse count and the input status word are returned as read, and the status word is the same for
// both ports.
TEST_P(TriggerInput, FrequenciesAndCountsComeFromTheDesign) {
    StartedWrapper w(tables());
    const std::string prefix = "Device1_Process2_Trigger_TriggerCam1_InputStatistics_";
    presetDesign(prefix + "ReadPeriod_Status", 125'000);
    presetDesign(prefix + "ReadMax_Status", 250'000);
    presetDesign(prefix + "ReadMin_Status", 0);
    presetDesign(prefix + "ReadPulses_Status", 77);
    presetDesign("Device1_Process2_Trigger_TriggerInput_InputStatus_Status", 0xA5);
    EXPECT_DOUBLE_EQ(get<double>(w, 1, kFrequency), 1000.0);
    EXPECT_DOUBLE_EQ(get<double>(w, 1, kMinFrequency), 500.0);
    EXPECT_EQ(get<double>(w, 1, kMaxFrequency), std::numeric_limits<double>::infinity());
    EXPECT_EQ(get<int32_t>(w, 1, kPulseCount), 77);
    EXPECT_EQ(get<int32_t>(w, 0, kGpi), 0xA5);
    EXPECT_EQ(get<int32_t>(w, 1, kGpi), 0xA5);
}

DUAL_AREA_APPLETS(TriggerInput);

}  // namespace
}  // namespace dual_area_test
