// Camera simulator handlers on a started applet: the figures of each select
// mode against the design writes, access flags per mode, limits, refusals,
// port twins and the restore after failed writes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "HandlerTest.h"
#include "StartedSingleLineApplet.h"

namespace image_path_test {
namespace {

constexpr int32_t kEnable = 30099;
constexpr int32_t kWidth = 30102;
constexpr int32_t kLineGap = 30105;
constexpr int32_t kHeight = 200322;
constexpr int32_t kFrameGap = 200325;
constexpr int32_t kPattern = 200326;
constexpr int32_t kPatternOffset = 200356;
constexpr int32_t kRoll = 200327;
constexpr int32_t kSelectMode = 200328;
constexpr int32_t kPixelFrequency = 30106;
constexpr int32_t kLineRate = 200329;
constexpr int32_t kFrameRate = 200352;
constexpr int32_t kTriggerMode = 200355;
constexpr int32_t kActive = 30101;
constexpr int32_t kPassive = 30100;

constexpr int32_t kPixelFrequencyMode = 0;
constexpr int32_t kLineRateMode = 1;
constexpr int32_t kFrameRateMode = 2;

const std::string kSim = "CameraSimulator_";

class SimulatorHandler : public HandlerTest {
protected:
    // Pixels per tick of the applet's simulator (its clock over 125 MHz).
    uint32_t pixelStep() const {
        // Rounds the clock times 8 ns to the nearest whole number of pixels per tick; a 500 MHz
        // clock gives 500e6 × 8e-9 = 4.
        return static_cast<uint32_t>(std::lround(tables().metadata.simulatorPixelClock * 8e-9));
    }
    uint32_t roundedUp(uint32_t value) const {
        // Rounds up to the next multiple of the step; with a step of 4, 1021 becomes (1021 + 3) /
        // 4 × 4 = 1024, while 1024 stays 1024.
        return (value + pixelStep() - 1) / pixelStep() * pixelStep();
    }
    // The active-pixel count of a frequency: MHz × 16 / P + 0.5, truncated,
    // and the frequency it gives back.
    uint32_t activePixels(double megahertz) const {
        // Adding 0.5 before the cast rounds to the nearest count; with a step of 4, 40 MHz gives
        // 40 × 16 / 4 + 0.5 = 160.5, so 160, and any frequency below a count of 0.5 truncates to
        // 0.
        return static_cast<uint32_t>(megahertz * 16 / pixelStep() + 0.5);
    }
    double readBack(double megahertz) const {
        // Multiplies count by step in integers, then divides by the 2000-tick sequence length, the
        // 8 ns tick and 1e6 to get MHz; 160 × 4 = 640, 640 / 2000 / 8e-9 / 1e6 = 40.0, and with a
        // step of 3 the count 213 gives 39.9375.
        return static_cast<double>(activePixels(megahertz) * pixelStep()) / 2000 / 8e-9 / 1e6;
    }
    int32_t getInt(px5::testing::StartedEngine& w, int32_t port, int32_t id) {
        // Starts at -1, so a getHandler that leaves the value untouched shows up as -1 and not as
        // a plausible reading.
        int32_t value = -1;
        w->getHandler(port, id, value);
        return value;
    }
    double getReal(px5::testing::StartedEngine& w, int32_t port, int32_t id) {
        double value = -1;
        w->getHandler(port, id, value);
        return value;
    }
    // Builds the full journal name the design writes are recorded under: the port's process
    // prefix, the simulator prefix, then the register part.
    std::string simName(int32_t port, const std::string& rest) {
        return process(port) + kSim + rest;
    }
};

// The start-up defaults enter frame-rate mode with 10 Hz at 1024 x 1024.
TEST_P(SimulatorHandler, FrameRateModeAtStartUp) {
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        mark();
        ASSERT_EQ(thrown([&] { w->setHandler(port, kSelectMode, kFrameRateMode, true); }), 0);
        // With a step of 4, the rounded width 1024 is programmed as 256 words, and the line gap
        // register carries the same word count.
        const std::string lineWords = std::to_string(roundedUp(1024) / pixelStep());
        // The select writes the clock mode, the geometry, the sequence length and an active-pixel
        // count of 1, then programs the geometry a second time.
        const std::vector<std::string> expected = {
            simName(port, "ControlPixelClock_Mode=1"),
            simName(port, "Size_ImageWidth=" + lineWords),
            simName(port, "LineGap_Number=" + lineWords),
            simName(port, "Size_ImageHeight=1024"),
            simName(port, "FrameGap_Number=1024"),
            simName(port, "PixelFrequency_SequenceLength_ImageWidth=12207"),
            simName(port, "PixelFrequency_ActivePixel_Number=1"),
            simName(port, "Size_ImageWidth=" + lineWords),
            simName(port, "LineGap_Number=" + lineWords),
            simName(port, "Size_ImageHeight=1024"),
            simName(port, "FrameGap_Number=1024"),
        };
        EXPECT_EQ(writesSinceMark(), expected);
        // Every journal entry since the mark goes to the DMA of the port being set and carries
        // type 2.
        for (const px5sim::JournalEntry& entry : entriesSinceMark()) {
            EXPECT_EQ(entry.dma, static_cast<uint32_t>(port));
            EXPECT_EQ(entry.type, 2);
        }
        // The 12207 ticks per line over 1024 lines at 8 ns last 0.0999997 s, which reads back as
        // 10.000025600065536 Hz instead of exactly 10.
        EXPECT_EQ(getReal(w, port, kFrameRate), 10.000025600065536);
    }
}

// The select mode programs the width last programmed and the cached gaps and
// height, as a configuration load's first pass leaves them in the cache.
TEST_P(SimulatorHandler, SelectModeProgramsTheProgrammedWidthAndCachedGaps) {
    StartedWrapper w(tables());
    // A reference into port 1's cache, so the values set below are what the select mode reads when
    // it reprograms the geometry.
    px5::applet::SimulatorValues& cached = w->portContext(1).values().simulator;
    // The cached width 2000 is not what gets written; the expected writes use the width 1024 that
    // was last programmed.
    cached.width = 2000;
    cached.lineGap = 8;
    cached.height = 600;
    cached.frameGap = 10;
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(1, kSelectMode, kPixelFrequencyMode, true); }), 0);
    const uint32_t p = pixelStep();
    const uint32_t width = roundedUp(1024);
    const uint32_t gap = roundedUp(8);
    // The size registers carry active plus gap and the gap registers carry the active part: with a
    // step of 4, (1024 + 8) / 4 = 258 and 1024 / 4 = 256 words, and height 600 with frame gap 10
    // gives 610 and 600.
    const std::vector<std::string> expected = {
        simName(1, "ControlPixelClock_Mode=0"),
        simName(1, "Size_ImageWidth=" + std::to_string((width + gap) / p)),
        simName(1, "LineGap_Number=" + std::to_string(width / p)),
        simName(1, "Size_ImageHeight=610"),
        simName(1, "FrameGap_Number=600"),
        simName(1, "PixelFrequency_ActivePixel_Number=" + std::to_string(activePixels(40))),
        simName(1, "PixelFrequency_RepeatPat_Divisor=" + std::to_string(2000 / activePixels(40))),
        simName(1, "PixelFrequency_SequenceLength_ImageWidth=2000"),
    };
    EXPECT_EQ(writesSinceMark(), expected);
    EXPECT_EQ(getInt(w, 1, kWidth), static_cast<int32_t>(width));
    EXPECT_EQ(getInt(w, 1, kLineGap), static_cast<int32_t>(gap));
    // The rounded width and gap read back, and the frame gap reads the cached 10 unchanged.
    EXPECT_EQ(getInt(w, 1, kFrameGap), 10);
}

TEST_P(SimulatorHandler, AccessFlagsFollowTheSelectMode) {
    StartedWrapper w(tables());
    struct Case {
        int32_t mode;
        int32_t pixelFrequency, lineRate, frameRate, lineGap, frameGap;
    };
    const Case cases[] = {
        {kPixelFrequencyMode, 7, 1, 1, 7, 7},
        {kLineRateMode, 1, 7, 1, 1, 7},
        {kFrameRateMode, 1, 1, 7, 1, 1},
    };
    // Per mode, flag 7 goes to that mode's own rate, plus both gaps in pixel-frequency mode and
    // the frame gap in line-rate mode; every other listed node gets 1.
    for (const Case& c : cases) {
        ASSERT_EQ(thrown([&] { w->setHandler(1, kSelectMode, c.mode, true); }), 0);
        EXPECT_EQ(w->findNode(1, kPixelFrequency)->access, c.pixelFrequency) << c.mode;
        EXPECT_EQ(w->findNode(1, kLineRate)->access, c.lineRate) << c.mode;
        EXPECT_EQ(w->findNode(1, kFrameRate)->access, c.frameRate) << c.mode;
        EXPECT_EQ(w->findNode(1, kLineGap)->access, c.lineGap) << c.mode;
        EXPECT_EQ(w->findNode(1, kFrameGap)->access, c.frameGap) << c.mode;
        EXPECT_EQ(getInt(w, 1, kSelectMode), c.mode);
    }
    // Port 0 keeps the catalogue's flags.
    EXPECT_EQ(w->findNode(0, kLineRate)->access, 7);
    // Only port 1's select mode was changed, so port 0's nodes still carry 7.
    EXPECT_EQ(w->findNode(0, kFrameGap)->access, 7);
}

// Pixel-frequency figures of the four-pixel applets.
// The figures of the simulator that moves four pixels per tick, and those of
// the line-scan applets.
class FourPixelSimulatorHandler : public SimulatorHandler {};
// Both subclasses add nothing; they exist so each can be instantiated over its own list of applets
// at the end.
class LineSimulatorHandler : public SimulatorHandler {};

TEST_P(FourPixelSimulatorHandler, PixelFrequencyFigures) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kPixelFrequencyMode, true); }), 0);
    mark();
    // With a step of 4, 40 MHz gives 160 active pixels and a divisor of 2000 / 160 = 12,
    // truncated, over a sequence of 2000.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, 40.0, true); }), 0);
    const std::vector<std::string> expected = {
        simName(0, "PixelFrequency_ActivePixel_Number=160"),
        simName(0, "PixelFrequency_RepeatPat_Divisor=12"),
        simName(0, "PixelFrequency_SequenceLength_ImageWidth=2000"),
    };
    EXPECT_EQ(writesSinceMark(), expected);
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), 40.0);
    // The rate readings divide the frequency by the 1024-pixel width and then by 1024 lines: 40e6
    // / 1024 = 39062.5 lines and 38.14697265625 frames per second.
    EXPECT_EQ(getReal(w, 0, kLineRate), 39062.5);
    EXPECT_EQ(getReal(w, 0, kFrameRate), 38.14697265625);
    EXPECT_EQ(getInt(w, 0, kActive), 160);
    // Passive is what remains of the 2000-tick sequence: 2000 − 160 = 1840.
    EXPECT_EQ(getInt(w, 0, kPassive), 1840);

    // Into frame-rate mode, the frame rate in effect carries over.
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kFrameRateMode, true); }), 0);
    // The carried-over rate gives 3200 ticks per line: 3200 × 1024 lines × 8 ns = 26.2144 ms, or
    // 38.147 Hz.
    EXPECT_EQ(sim().design(1).integer(simName(0, "PixelFrequency_SequenceLength_ImageWidth")),
              3200);
    EXPECT_EQ(getReal(w, 0, kFrameRate), 38.14697265625);
    // In frame-rate mode the line rate reads 1 / (256 × 8 ns), where 256 = 1024 / 4, and the pixel
    // frequency reads 4 × 125 MHz, each short by one unit in the last place.
    EXPECT_EQ(getReal(w, 0, kLineRate), 488281.24999999994);
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), 499.99999999999994);
}

TEST_P(FourPixelSimulatorHandler, LineRateFigures) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(1, kSelectMode, kLineRateMode, true); }), 0);
    // 1 / (10240 × 8 ns) = 12207.03 ticks, truncated to 12207, which reads back as 10240.026 Hz.
    ASSERT_EQ(thrown([&] { w->setHandler(1, kLineRate, 10240.0, true); }), 0);
    EXPECT_EQ(sim().design(1).integer(simName(1, "PixelFrequency_SequenceLength_ImageWidth")),
              12207);
    EXPECT_EQ(getReal(w, 1, kLineRate), 10240.026214467109);
    EXPECT_EQ(w->findNode(1, kWidth)->u.integer.max, 48823);
    // The width limit follows from the programmed sequence length; one past it is refused with
    // -6000 and the limit itself is accepted.
    EXPECT_EQ(thrown([&] { w->setHandler(1, kWidth, 48824, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kWidth, 48823, true); }), 0);

    // The largest rate a width of 1024 allows.
    ASSERT_EQ(thrown([&] { w->setHandler(1, kWidth, 1024, true); }), 0);
    EXPECT_EQ(w->findNode(1, kLineRate)->u.real.max, 486381.32295719837);
    EXPECT_EQ(w->findNode(1, kFrameRate)->u.real.max, 474.98176070038903);
    ASSERT_EQ(thrown([&] { w->setHandler(1, kLineRate, 486381.32295719837, true); }), 0);
    EXPECT_EQ(sim().design(1).integer(simName(1, "PixelFrequency_SequenceLength_ImageWidth")), 257);
    // Once the rate is at its largest, the width limit shrinks to the current 1024.
    EXPECT_EQ(w->findNode(1, kWidth)->u.integer.max, 1024);

    // Only 0 for the frame gap; the line gap reads 0.
    EXPECT_EQ(thrown([&] { w->setHandler(1, kFrameGap, 4, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kFrameGap, 0, true); }), 0);
    EXPECT_EQ(getInt(w, 1, kLineGap), 0);
    ASSERT_EQ(thrown([&] { w->setHandler(1, kSelectMode, kFrameRateMode, true); }), 0);
    // In frame-rate mode neither gap accepts 1, and both read 0.
    EXPECT_EQ(thrown([&] { w->setHandler(1, kFrameGap, 1, true); }), -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kLineGap, 1, true); }), -6000);
    EXPECT_EQ(getInt(w, 1, kLineGap), 0);
    EXPECT_EQ(getInt(w, 1, kFrameGap), 0);
}

TEST_P(SimulatorHandler, RefusedPixelFrequenciesChangeNothing) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kPixelFrequencyMode, true); }), 0);
    mark();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Below one active pixel per sequence (0.1 MHz with four pixels per tick);
    // 600 MHz lies above the description's maximum (it would write a divisor of 0).
    const double belowOnePixel = 0.9 * pixelStep() / 32;
    for (double refused : {belowOnePixel, -1.0, 600.0, 4000.5, nan, inf, -inf}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, refused, true); }), -6000)
            << refused;
        // The same refused value with the last argument false returns 0 from thrown, and still
        // writes nothing, as checked after the loops.
        EXPECT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, refused, false); }), 0);
    }
    for (const int32_t id : {kLineRate, kFrameRate}) {
        // The two rates refuse NaN, both infinities and 0.
        for (double refused : {nan, inf, -inf, 0.0}) {
            EXPECT_EQ(thrown([&] { w->setHandler(0, id, refused, true); }), -6000) << refused;
        }
    }
    EXPECT_TRUE(writesSinceMark().empty());
    // After all refusals the frequency still reads what 40 MHz rounds to.
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), readBack(40.0));
    // The smallest frequency of four pixels per tick: one active pixel there.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, 0.125, true); }), 0);
    EXPECT_EQ(sim().design(1).integer(simName(0, "PixelFrequency_RepeatPat_Divisor")),
              2000 / activePixels(0.125));
}

// ACTIVE and PASSIVE have meaning in pixel-frequency mode only; elsewhere
// they answer 0.
TEST_P(SimulatorHandler, ActiveAndPassiveOutsidePixelFrequencyMode) {
    StartedWrapper w(tables());
    for (int32_t mode : {kLineRateMode, kFrameRateMode}) {
        ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, mode, true); }), 0);
        // Both counts read 0 in line-rate and in frame-rate mode.
        EXPECT_EQ(getInt(w, 0, kActive), 0) << mode;
        EXPECT_EQ(getInt(w, 0, kPassive), 0) << mode;
    }
}

TEST_P(SimulatorHandler, LineGeometryRoundsToThePixelStep) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kPixelFrequencyMode, true); }), 0);
    const uint32_t p = pixelStep();
    mark();
    // Width 1 rounds up to one step; the gap is 0 here, so both registers get one word.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kWidth, 1, true); }), 0);
    EXPECT_EQ(getInt(w, 0, kWidth), static_cast<int32_t>(p));
    EXPECT_EQ(writesSinceMark(), (std::vector<std::string>{simName(0, "Size_ImageWidth=1"),
                                                           simName(0, "LineGap_Number=1")}));

    ASSERT_EQ(thrown([&] { w->setHandler(0, kWidth, 1021, true); }), 0);
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLineGap, 1, true); }), 0);
    // With a step of 4, width 1021 rounds to 1024 and gap 1 to 4, so the registers get 257 and 256
    // words.
    const uint32_t width = (1021 + p - 1) / p * p;
    const uint32_t gap = (1 + p - 1) / p * p;
    EXPECT_EQ(getInt(w, 0, kWidth), static_cast<int32_t>(width));
    EXPECT_EQ(getInt(w, 0, kLineGap), static_cast<int32_t>(gap));
    EXPECT_EQ(sim().design(1).integer(simName(0, "Size_ImageWidth")), (width + gap) / p);
    EXPECT_EQ(sim().design(1).integer(simName(0, "LineGap_Number")), width / p);

    // Width and gap share 65536 pixels; the limit is taken before the width is
    // rounded, so with three pixels per tick its own value rounds past it.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kWidth, 65536, true); }), -6000);
    // The refused write leaves the earlier rounded width in place.
    EXPECT_EQ(getInt(w, 0, kWidth), static_cast<int32_t>(width));
    EXPECT_EQ(w->findNode(0, kWidth)->u.integer.max, static_cast<int32_t>(65536 - gap));
    EXPECT_EQ(thrown([&] { w->setHandler(0, kWidth, static_cast<int32_t>(65536 - gap), true); }),
              roundedUp(65536 - gap) + gap <= 65536 ? 0 : -6000);
    // A negative width is refused with -6000.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kWidth, -1, true); }), -6000);
}

TEST_P(SimulatorHandler, AFailedNestedFrameRateRestoresTheHeight) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(1, kSelectMode, kFrameRateMode, true); }), 0);
    // Makes the next write of the sequence length fail, so the height change inside it cannot
    // complete.
    failWrite(simName(1, "PixelFrequency_SequenceLength_ImageWidth"));
    mark();
    // Height 512 at 10 Hz asks for 0.1 s / (512 × 8 ns) = 24414 ticks; that write fails and thrown
    // returns -7.
    EXPECT_EQ(thrown([&] { w->setHandler(1, kHeight, 512, true); }), -7);
    // The failed sequence length is journalled as injected, then the old height and frame gap of
    // 1024 are written back.
    const std::vector<std::string> expected = {
        simName(1, "Size_ImageHeight=512"),
        simName(1, "FrameGap_Number=512"),
        simName(1, "PixelFrequency_SequenceLength_ImageWidth=24414 (injected)"),
        simName(1, "Size_ImageHeight=1024"),
        simName(1, "FrameGap_Number=1024"),
    };
    EXPECT_EQ(writesSinceMark(), expected);
    EXPECT_EQ(getInt(w, 1, kHeight), 1024);
    // Both the handler and the design hold the old height again.
    EXPECT_EQ(sim().design(1).integer(simName(1, "Size_ImageHeight")), 1024);
}

TEST_P(SimulatorHandler, AFailedWriteRestoresOnlyItsOwnValue) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kPixelFrequencyMode, true); }), 0);
    // Fails the divisor write, which comes after the active-pixel count in the frequency sequence.
    failWrite(simName(0, "PixelFrequency_RepeatPat_Divisor"));
    // With the last argument false the failing set returns 0 from thrown.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, 20.0, false); }), 0);
    // The active-pixel count went to the design before the failure and stays.
    EXPECT_EQ(sim().design(1).integer(simName(0, "PixelFrequency_ActivePixel_Number")),
              activePixels(20));
    // Selecting the mode again reprograms the frequency from the cache, which still holds 40 MHz.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kPixelFrequencyMode, true); }), 0);
    // The cached 40 MHz programmed again.
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), readBack(40.0));
}

TEST_P(SimulatorHandler, SimpleSettersWriteTheirDesignValues) {
    StartedWrapper w(tables());
    struct Case {
        int32_t id;
        int32_t value;
        std::vector<std::string> writes;  // without the process prefix
    };
    // Each row lists the register writes one set produces, in order; the repeated pattern 3 row
    // shows an unchanged value is written again and not skipped.
    const std::vector<Case> cases = {
        {kEnable, 1, {"Enable_SelectSource=1"}},
        {kEnable, 0, {"Enable_SelectSource=0"}},
        {kPattern, 1, {"EnableX_Enable_Value=1", "Y_Divisor=1"}},
        {kPattern, 2, {"EnableX_Enable_Value=0", "Y_Divisor=256"}},
        {kPattern, 3, {"EnableX_Enable_Value=1", "Y_Divisor=256"}},
        {kPattern, 3, {"EnableX_Enable_Value=1", "Y_Divisor=256"}},  // written again
        {kPatternOffset, 255, {"Offset_Value=255"}},
        {kRoll, 1, {"Frame_Divisor=256"}},
        {kRoll, 0, {"Frame_Divisor=1"}},
        {kTriggerMode, 0, {"TriggerValve_FreeRun_Select=1", "TriggerValve_TriggerValve_Mode=2"}},
        {kTriggerMode, 8, {"TriggerValve_FreeRun_Select=0", "TriggerValve_TriggerValve_Mode=1"}},
        {kTriggerMode, 9, {"TriggerValve_FreeRun_Select=0", "TriggerValve_TriggerValve_Mode=2"}},
    };
    for (int32_t port : {0, 1}) {
        for (const Case& c : cases) {
            mark();
            // Both ports run the same rows; simName adds each port's own prefix.
            ASSERT_EQ(thrown([&] { w->setHandler(port, c.id, c.value, true); }), 0) << c.id;
            std::vector<std::string> expected;
            for (const std::string& write : c.writes)
                expected.push_back(simName(port, write));
            EXPECT_EQ(writesSinceMark(), expected);
            EXPECT_EQ(getInt(w, port, c.id), c.value);
        }
    }
    // Out-of-range values for each simple setter, refused with -6000 and without any write.
    const std::vector<std::pair<int32_t, int32_t>> refused = {
        {kPatternOffset, 256}, {kPatternOffset, -1}, {kTriggerMode, 1}, {kTriggerMode, 7},
        {kTriggerMode, 10},    {kRoll, 2},           {kPattern, 0},     {kEnable, 2},
    };
    mark();
    for (const auto& [id, value] : refused) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, id, value, true); }), -6000) << id << " " << value;
    }
    EXPECT_TRUE(writesSinceMark().empty());
}

TEST_P(SimulatorHandler, TriggerModeFailingOnItsSecondWrite) {
    StartedWrapper w(tables());
    failWrite(simName(0, "TriggerValve_TriggerValve_Mode"));
    // The first write (free-run select 0) reaches the design, the second fails, and thrown returns
    // -7.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kTriggerMode, 8, true); }), -7);
    // The handler keeps its previous trigger mode 0, while the free-run select written before the
    // failure stays at 0 in the design, not the 1 that mode 0 writes.
    EXPECT_EQ(getInt(w, 0, kTriggerMode), 0);
    EXPECT_EQ(sim().design(1).integer(simName(0, "TriggerValve_FreeRun_Select")), 0);
}

// The figures of the line-scan simulators: three pixels per tick in the gray
// applet, one in the RGB applet, whose widths are neither rounded nor divided.
TEST_P(LineSimulatorHandler, Figures) {
    struct Figures {
        const px5::applet::AppletTables* applet;
        uint32_t width1000;  // programmed for a width of 1000
        uint32_t active40, divisor40;
        double readBack40;  // MHz
        double fastest;     // the largest accepted frequency, MHz
        double tooSlow;     // less than one active pixel
    };
    // With a step of 3, width 1000 rounds to 1002 and 40 MHz gives 213 active pixels, divisor 9
    // and a readback of 39.9375; with a step of 1 nothing rounds, giving 640 and 3.
    const Figures table[] = {
        {&kMorvek, 1002, 213, 9, 39.9375, 375.0, 0.05},
        {&kQuenlo, 1000, 640, 3, 40.0, 124.99999999999999, 0.03},
    };
    // Picks the row of the applet this instantiation runs on.
    const Figures& f = *std::find_if(std::begin(table), std::end(table),
                                     [&](const Figures& row) { return is(*row.applet); });
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kPixelFrequencyMode, true); }), 0);
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(0, kWidth, 1000, true); }), 0);
    // The word count is the rounded width over the step: 1002 / 3 = 334, or 1000 with a step of 1.
    const std::string words = std::to_string(f.width1000 / pixelStep());
    EXPECT_EQ(writesSinceMark(), (std::vector<std::string>{simName(0, "Size_ImageWidth=" + words),
                                                           simName(0, "LineGap_Number=" + words)}));
    EXPECT_EQ(getInt(w, 0, kWidth), static_cast<int32_t>(f.width1000));
    mark();
    EXPECT_EQ(thrown([&] { w->setHandler(0, kWidth, 65536 + 1, true); }), -6000);
    // 65536 is refused with a step of 3, because it rounds to 65538, and accepted with a step of
    // 1.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kWidth, 65536, true); }), pixelStep() == 3 ? -6000 : 0);
    EXPECT_EQ(getInt(w, 0, kWidth), static_cast<int32_t>(pixelStep() == 3 ? f.width1000 : 65536));

    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, 40.0, true); }), 0);
    EXPECT_EQ(writesSinceMark(),
              (std::vector<std::string>{
                  simName(0, "PixelFrequency_ActivePixel_Number=" + std::to_string(f.active40)),
                  simName(0, "PixelFrequency_RepeatPat_Divisor=" + std::to_string(f.divisor40)),
                  simName(0, "PixelFrequency_SequenceLength_ImageWidth=2000")}));
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), f.readBack40);
    EXPECT_EQ(w->findNode(0, kPixelFrequency)->u.real.max, f.fastest);
    // At the largest frequency the active count reaches 2000, the whole sequence, and the divisor
    // is 1: with a step of 3, 375 × 16 / 3 + 0.5 = 2000.5.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, f.fastest, true); }), 0);
    EXPECT_EQ(sim().design(1).integer(simName(0, "PixelFrequency_ActivePixel_Number")), 2000);
    EXPECT_EQ(sim().design(1).integer(simName(0, "PixelFrequency_RepeatPat_Divisor")), 1);
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), f.fastest);
    // The next double above the largest frequency is refused, as is 4000 and a frequency whose
    // active count truncates to 0.
    const double above = std::nextafter(f.fastest, 1e9);
    for (double refused : {above, 4000.0, f.tooSlow}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, refused, true); }), -6000)
            << refused;
    }

    ASSERT_EQ(thrown([&] { w->setHandler(1, kSelectMode, kLineRateMode, true); }), 0);
    ASSERT_EQ(thrown([&] { w->setHandler(1, kLineRate, 10240.0, true); }), 0);
    EXPECT_EQ(sim().design(1).integer(simName(1, "PixelFrequency_SequenceLength_ImageWidth")),
              12207);
    // The line rate reads back as exactly 1 / (12207 × 8 ns).
    EXPECT_EQ(getReal(w, 1, kLineRate), 1 / (12207 * 8e-9));
}

// The construction values of the line-scan applets: line-rate mode.
TEST_P(LineSimulatorHandler, StartsInLineRateMode) {
    StartedWrapper w(tables());
    // These applets report line-rate mode before any select.
    EXPECT_EQ(getInt(w, 0, kSelectMode), kLineRateMode);
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kLineRateMode, true); }), 0);
    const std::string words = std::to_string(roundedUp(1024) / pixelStep());
    // Same sequence as the frame-rate select, but it ends after the second width and line gap
    // writes, with no second height and frame gap.
    const std::vector<std::string> expected = {
        simName(0, "ControlPixelClock_Mode=1"),
        simName(0, "Size_ImageWidth=" + words),
        simName(0, "LineGap_Number=" + words),
        simName(0, "Size_ImageHeight=1024"),
        simName(0, "FrameGap_Number=1024"),
        simName(0, "PixelFrequency_SequenceLength_ImageWidth=12207"),
        simName(0, "PixelFrequency_ActivePixel_Number=1"),
        simName(0, "Size_ImageWidth=" + words),
        simName(0, "LineGap_Number=" + words),
    };
    EXPECT_EQ(writesSinceMark(), expected);
}

// The simulator clocks of the single line-scan applets: two pixels per tick
// in the medium RGB applet, four in the full RGB and medium gray ones, eight
// in the full gray one; the largest frequency P × 125 MHz, the smallest P / 16
// MHz (one active pixel, read back as P / 8 MHz).
class SingleLineSimulatorHandler : public SimulatorHandler {};

TEST_P(SingleLineSimulatorHandler, ClockFigures) {
    struct Clock {
        const px5::applet::AppletTables* applet;
        uint32_t step;
        uint32_t active40, divisor40;
    };
    const Clock clocks[] = {
        {&px5::single_line::kOstrel, 2, 320, 6},
        {&px5::single_line::kPelmar, 4, 160, 12},
        {&px5::single_line::kRilkan, 4, 160, 12},
        {&px5::single_line::kHalvin, 8, 80, 25},
    };
    const Clock& c = *std::find_if(std::begin(clocks), std::end(clocks),
                                   [&](const Clock& row) { return is(*row.applet); });
    // Fails at once if the applet's clock does not give the step listed in its row.
    ASSERT_EQ(pixelStep(), c.step);
    // These applets are started through StartedSingleLineApplet instead of StartedWrapper.
    px5::testing::StartedSingleLineApplet w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kPixelFrequencyMode, true); }), 0);
    const auto frequencyWrites = [&](uint32_t active, uint32_t divisor) {
        return std::vector<std::string>{
            simName(0, "PixelFrequency_ActivePixel_Number=" + std::to_string(active)),
            simName(0, "PixelFrequency_RepeatPat_Divisor=" + std::to_string(divisor)),
            simName(0, "PixelFrequency_SequenceLength_ImageWidth=2000")};
    };
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, 40.0, true); }), 0);
    EXPECT_EQ(writesSinceMark(), frequencyWrites(c.active40, c.divisor40));
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), 40.0);

    // P / 32 gives an active count of P / 32 × 16 / P + 0.5 = 1.0, and one pixel reads back as P /
    // 2000 / 8 ns / 1e6 = P / 16 MHz.
    const double smallest = c.step / 32.0;
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, smallest, true); }), 0);
    EXPECT_EQ(writesSinceMark(), frequencyWrites(1, 2000));
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), c.step / 16.0);

    // The largest frequency is the largest double below P × 125 MHz; from P ×
    // 125 MHz on (where the divisor would drop to 0) it is refused.
    const double fastest = std::nextafter(c.step * 125.0, 0.0);
    EXPECT_EQ(w->findNode(0, kPixelFrequency)->u.real.max, fastest);
    mark();
    // Eighty percent of the smallest frequency truncates to 0 active pixels and is refused, as are
    // P × 125 itself and anything above it.
    for (double refused : {smallest * 0.8, c.step * 125.0, 150.0 * c.step, 4000.0}) {
        EXPECT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, refused, true); }), -6000)
            << refused;
    }
    EXPECT_TRUE(writesSinceMark().empty());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kPixelFrequency, fastest, true); }), 0);
    EXPECT_EQ(writesSinceMark(), frequencyWrites(2000, 1));
    // Outside pixel-frequency mode the frequency reads as the largest one.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kSelectMode, kLineRateMode, true); }), 0);
    // After leaving pixel-frequency mode the frequency reads the largest value, and the active
    // count reads 0.
    EXPECT_EQ(getReal(w, 0, kPixelFrequency), fastest);
    EXPECT_EQ(getInt(w, 0, kActive), 0);
}

// Instantiates the parameterised suites: the single-line suite over kSingleLineApplets, the
// four-pixel one over kTavrin and kSelvar, and the line-scan one over kMorvek and kQuenlo.
PX5_APPLET_TESTS(SingleLine, SingleLineSimulatorHandler, ::px5::single_line::kSingleLineApplets);
TWO_CAMERA_APPLETS(SimulatorHandler);
TWO_CAMERA_APPLETS_OF(FourPixelSimulatorHandler, &kTavrin, &kSelvar);
TWO_CAMERA_APPLETS_OF(LineSimulatorHandler, &kMorvek, &kQuenlo);

}  // namespace
}  // namespace image_path_test
