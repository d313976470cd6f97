// The four pulse-form generators through the handlers: tick conversions, the
// ranges, the fit rule against the trigger period, and the limits that
// downscale and phase put on each other's description.
#include <limits>
#include <string>
#include <vector>

#include "TriggerTest.h"

namespace dual_area_test {
namespace {

constexpr int32_t kRate = 90;

// The ids of generator n and its design parameters.
int32_t downscaleId(int32_t n) {
    return 300216 + 4 * n;
}
int32_t phaseId(int32_t n) {
    return 300217 + 4 * n;
}
int32_t delayId(int32_t n) {
    return 300218 + 4 * n;
}
int32_t widthId(int32_t n) {
    return 300219 + 4 * n;
}
std::string generatorName(int32_t port, int32_t n, const std::string& rest) {
    return triggerName(
        "TriggerCam#_PulseFormGenerators_PulseFormGenerator" + std::to_string(n) + "_" + rest,
        port);
}

using PulseForm = TriggerTest;

// Each generator of each port reaches its own design parameters.
TEST_P(PulseForm, EachGeneratorWritesItsOwnParameters) {
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        for (int32_t n = 0; n < 4; ++n) {
            const uint64_t before = mark();
            w->setHandler(port, downscaleId(n), 3, true);
            w->setHandler(port, phaseId(n), 2, true);
            w->setHandler(port, delayId(n), 1.0, true);
            w->setHandler(port, widthId(n), 2.0, true);
            EXPECT_EQ(writeTextsSince(before),
                      (std::vector<std::string>{generatorName(port, n, "Downscale_Downscale=3"),
                                                generatorName(port, n, "Downscale_SelectedPulse=3"),
                                                generatorName(port, n, "Delay_Delay_Width=125"),
                                                generatorName(port, n, "Width_Width=250")}));
            for (const auto& entry : writesSince(before)) {
                EXPECT_EQ(entry.dma, static_cast<uint32_t>(port));
            }
            EXPECT_EQ(get<int32_t>(w, port, downscaleId(n)), 3);
            EXPECT_EQ(get<int32_t>(w, port, phaseId(n)), 2);
            EXPECT_DOUBLE_EQ(get<double>(w, port, delayId(n)), 1.0);
            EXPECT_DOUBLE_EQ(get<double>(w, port, widthId(n)), 2.0);
        }
    }
}

TEST_P(PulseForm, DelaysAndWidthsInTicks) {
    StartedWrapper w(tables());
    struct Case {
        bool width;
        double us;
        int64_t ticks;
        double readBack;
    };
    for (const Case& c : std::vector<Case>{{false, 0.0, 1, 0.008},
                                           {false, 0.011, 1, 0.008},
                                           {false, 0.013, 2, 0.016},
                                           {true, 1.0, 125, 1.0},
                                           {true, 4.0, 500, 4.0}}) {
        const int32_t id = c.width ? widthId(2) : delayId(2);
        EXPECT_EQ(thrown([&] { w->setHandler(0, id, c.us, true); }), 0) << c.us;
        EXPECT_EQ(designValue(generatorName(0, 2, c.width ? "Width_Width" : "Delay_Delay_Width")),
                  c.ticks)
            << c.us;
        EXPECT_DOUBLE_EQ(get<double>(w, 0, id), c.readBack) << c.us;
    }
}

// Out of range, and widths whose tick count the 32-bit register cannot hold:
// -6000 with nothing written.
TEST_P(PulseForm, RangesAreChecked) {
    StartedWrapper w(tables());
    w->setHandler(0, kRate, 0.0291038304567337, true);  // the longest period
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int32_t id;
        double value;
    };
    const uint64_t before = mark();
    for (const Case& c : std::vector<Case>{{widthId(0), 0.999},
                                           {widthId(0), 34'359'738.364},
                                           {widthId(0), 68'000'000.0},
                                           {widthId(0), 68'000'000.5},
                                           {widthId(0), nan},
                                           {widthId(0), inf},
                                           {delayId(0), -0.001},
                                           {delayId(0), 34'000'000.5},
                                           {delayId(0), -inf}}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, c.id, c.value, true); }), -6000) << c.value;
    }
    for (int32_t refused : {0, 8, -1}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, downscaleId(1), refused, true); }), -6000);
    }
    EXPECT_TRUE(writesSince(before).empty());
    // The largest width the register holds, and the largest delay.
    EXPECT_EQ(thrown([&] { w->setHandler(0, widthId(0), 34'359'738.36, true); }), 0);
    EXPECT_EQ(designValue(generatorName(0, 0, "Width_Width")), 4'294'967'295);
    EXPECT_EQ(thrown([&] { w->setHandler(0, delayId(0), 34'000'000.0, true); }), 0);
    EXPECT_EQ(designValue(generatorName(0, 0, "Delay_Delay_Width")), 4'250'000'000);
}

TEST_P(PulseForm, DownscaleAndPhaseBoundEachOther) {
    StartedWrapper w(tables());
    const int32_t port = 1;
    w->setHandler(port, downscaleId(3), 7, true);
    EXPECT_EQ(thrown([&] { w->setHandler(port, phaseId(3), 3, true); }), 0);
    EXPECT_EQ(w->findNode(port, downscaleId(3))->u.integer.min, 4);
    EXPECT_EQ(thrown([&] { w->setHandler(port, downscaleId(3), 3, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(port, downscaleId(3), 4, true); }), 0);
    EXPECT_EQ(w->findNode(port, phaseId(3))->u.integer.max, 3);
    EXPECT_EQ(thrown([&] { w->setHandler(port, phaseId(3), 4, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(port, phaseId(3), -1, true); }), -6000);
    w->setHandler(port, phaseId(3), 0, true);
    w->setHandler(port, downscaleId(3), 5, true);
    EXPECT_EQ(w->findNode(port, phaseId(3))->u.integer.max, 4);
    w->setHandler(port, phaseId(3), 2, true);
    EXPECT_EQ(w->findNode(port, downscaleId(3))->u.integer.min, 3);
    // Generator 3 of port 0 and generator 2 of port 1 are untouched.
    EXPECT_EQ(w->findNode(0, phaseId(3))->u.integer.max, 6);
    EXPECT_EQ(w->findNode(port, phaseId(2))->u.integer.max, 6);
}

// The fit rule at 1000 frames per second (a period of 1000 µs), strict.
TEST_P(PulseForm, GeneratorsMustFitTheTriggerPeriod) {
    StartedWrapper w(tables());
    w->setHandler(0, kRate, 1000.0, true);
    EXPECT_EQ(thrown([&] { w->setHandler(0, widthId(0), 999.0, true); }), 0);
    EXPECT_EQ(thrown([&] { w->setHandler(0, widthId(0), 1000.0, true); }), -2079);
    EXPECT_DOUBLE_EQ(get<double>(w, 0, widthId(0)), 999.0);
    EXPECT_EQ(thrown([&] { w->setHandler(0, delayId(1), 1000.0, true); }), -2079);
    w->setHandler(0, downscaleId(0), 2, true);
    EXPECT_EQ(thrown([&] { w->setHandler(0, widthId(0), 1999.0, true); }), 0);
    EXPECT_EQ(thrown([&] { w->setHandler(0, widthId(0), 1500.0, true); }), 0);
    // Downscale 1 no longer fits the width the design holds.
    const uint64_t before = mark();
    EXPECT_EQ(thrown([&] { w->setHandler(0, downscaleId(0), 1, true); }), -2078);
    EXPECT_TRUE(writesSince(before).empty());
    EXPECT_EQ(get<int32_t>(w, 0, downscaleId(0)), 2);
    EXPECT_EQ(w->findNode(0, phaseId(0))->u.integer.max, 1);
    // Port 1's generators follow port 1's rate only.
    EXPECT_EQ(thrown([&] { w->setHandler(1, widthId(0), 1500.0, true); }), 0);
}

// With every generator at its start values (width 4 µs), the rate setter's
// check passes below 250,000 frames per second and fails from there on.
TEST_P(PulseForm, RateCheckCoversAllFourGenerators) {
    StartedWrapper w(tables());
    EXPECT_EQ(thrown([&] { w->setHandler(1, kRate, 249'999.0, true); }), 0);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kRate, 250'000.0, true); }), -2079);
    w->setHandler(1, widthId(3), 2.0, true);
    for (int32_t n = 0; n < 3; ++n)
        w->setHandler(1, widthId(n), 2.0, true);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kRate, 250'000.0, true); }), 0);
    w->setHandler(1, kRate, 8.0, true);
    w->setHandler(1, delayId(3), 100'000.0, true);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kRate, 10.0, true); }), -2079);
}

// A fit check reads the width the design holds, not the cache.
TEST_P(PulseForm, FitChecksSeeTheDesign) {
    StartedWrapper w(tables());
    w->setHandler(0, kRate, 1000.0, true);
    presetDesign(generatorName(0, 1, "Width_Width"), 187'500);  // 1500 µs
    EXPECT_EQ(thrown([&] { w->setHandler(0, downscaleId(1), 1, true); }), -2078);
    EXPECT_EQ(thrown([&] { w->setHandler(0, downscaleId(1), 2, true); }), 0);
}

DUAL_AREA_APPLETS(PulseForm);

}  // namespace
}  // namespace dual_area_test
