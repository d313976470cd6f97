// Timing of a port's camera simulator: the image size with its line and frame
// gaps, and the speed at which it produces pixels, given as a pixel frequency,
// a line rate or a frame rate (the select mode).
//
// The design counts in ticks of 8 ns (125 MHz) and moves `pixelsPerTick`
// pixels per tick (P: 1, 2, 3, 4 or 8 by applet). Line geometry is programmed
// in units of P pixels, so widths and line gaps are rounded up to multiples of
// P. Pixel-frequency mode writes an active-pixel count n out of a sequence of
// 2000 ticks; line-rate and frame-rate mode write the line period in ticks.
//
// Every floating-point formula below is evaluated in double precision in the
// order written, so that the figures the design and the application see are
// reproducible to the last bit; integer sums and products are formed in 64
// bits.
#pragma once

#include <cstdint>
#include <optional>

namespace px5::image_path {

// Select-mode values (FG_CAMERASIMULATOR_SELECT_MODE).
inline constexpr int32_t kSimulatorPixelFrequencyMode = 0;  // FG_PIXEL_FREQUENCY
inline constexpr int32_t kSimulatorLineRateMode = 1;        // FG_LINERATE
inline constexpr int32_t kSimulatorFrameRateMode = 2;       // FG_FRAMERATE

inline constexpr double kTickSeconds = 8e-9;
inline constexpr uint32_t kSimulatorSequenceLength = 2000;  // ticks of one pixel-frequency sequence
inline constexpr uint64_t kSimulatorMaxExtent = 65536;      // width + gap, height + gap
inline constexpr double kSimulatorMinRate = 0.1;            // Hz, line and frame rate
inline constexpr double kSimulatorMaxRequestedFrequency = 4000.0;  // MHz

// The simulator of one applet, by its pixel parallelism.
struct SimulatorClock {
    uint32_t pixelsPerTick;

    // R: pixels per second at full speed, P / 8e-9.
    double maxPixelRate() const { return pixelsPerTick / kTickSeconds; }
    // The pixel frequency (MHz) that n active pixels of 2000 give.
    double pixelFrequencyOf(uint32_t activePixels) const;
    // The largest pixel frequency (MHz): that of 2000 active pixels.
    double maxPixelFrequency() const { return pixelFrequencyOf(kSimulatorSequenceLength); }
    // v rounded up to the next multiple of P.
    uint64_t roundUp(uint64_t value) const;
};

// What the line geometry programs: the rounded width and gap and the two
// design words (width + gap) / P and width / P.
struct SimulatorLineGeometry {
    uint32_t width;
    uint32_t gap;
    uint32_t sizeImageWidth;  // ..._Size_ImageWidth
    uint32_t lineGapNumber;   // ..._LineGap_Number
};
// Nothing when the rounded width and gap together exceed 65536.
std::optional<SimulatorLineGeometry> simulatorLineGeometry(const SimulatorClock& clock,
                                                           uint32_t width, uint32_t gap);

// What the frame geometry programs: height + gap and the height.
struct SimulatorFrameGeometry {
    uint32_t sizeImageHeight;  // ..._Size_ImageHeight
    uint32_t frameGapNumber;   // ..._FrameGap_Number
};
// Nothing when height and gap together exceed 65536.
std::optional<SimulatorFrameGeometry> simulatorFrameGeometry(uint32_t height, uint32_t gap);

// Pixel-frequency mode: n = trunc(v × 1e6 × 2000 × 8e-9 × (1 / P) + 0.5), the
// divisor 2000 / n and the sequence length 2000.
struct SimulatorPixelFrequencyProgram {
    uint32_t activePixels;
    uint32_t divisor;
    uint32_t sequenceLength;
};
// Nothing for a frequency (MHz) the design cannot take: not a finite number,
// above the largest pixel frequency, or too small to give one active pixel.
// The largest frequency gives n = 2000, so n is never above the sequence
// length (divisor at least 1, passive count at least 0).
std::optional<SimulatorPixelFrequencyProgram> simulatorPixelFrequencyProgram(
    const SimulatorClock& clock, double megahertz);

// Line period in ticks of a line rate: trunc(1 / (v × 8e-9) + 0.5).
uint32_t simulatorLinePeriodTicks(double lineRate);
// Line period in ticks of a frame rate of `height` lines:
// trunc(1 / (v × 8e-9) / height + 0.5).
uint32_t simulatorFramePeriodTicks(double frameRate, uint32_t height);

// Accepted rates (Hz): 0.1 to the rate that the width (and height) allow with
// a one-tick allowance of P pixels; never a value that is not a number.
double simulatorMaxLineRate(const SimulatorClock& clock, uint32_t width);
double simulatorMaxFrameRate(const SimulatorClock& clock, uint32_t width, uint32_t height);
bool simulatorLineRateAccepted(const SimulatorClock& clock, double rate, uint32_t width);
bool simulatorFrameRateAccepted(const SimulatorClock& clock, double rate, uint32_t width,
                                uint32_t height);

// The rate limits as the descriptions show them: as above, but never below the
// smallest normal double.
double simulatorLineRateLimit(const SimulatorClock& clock, uint32_t width);
double simulatorFrameRateLimit(const SimulatorClock& clock, uint32_t width, uint32_t height);

// The simulator's state as the rate read-backs and the limits see it. Width is
// the programmed width; the gaps are what their getters report (the line gap
// only in pixel-frequency mode, the frame gap except in frame-rate mode);
// height is the cached height. Of the design's values, each formula uses only
// the one its mode needs: the active-pixel count in pixel-frequency mode, the
// line period in line-rate and frame-rate mode.
struct SimulatorSnapshot {
    int32_t mode;
    uint32_t width;
    uint32_t lineGap;
    uint32_t height;
    uint32_t frameGap;
    uint32_t activePixels;  // ..._PixelFrequency_ActivePixel_Number
    uint32_t linePeriod;    // ..._PixelFrequency_SequenceLength_ImageWidth
};

// Pixel frequency (MHz) as read back: the active pixels' frequency in
// pixel-frequency mode, the largest pixel frequency otherwise.
double simulatorPixelFrequency(const SimulatorClock& clock, const SimulatorSnapshot& state);
// Line and frame rate (Hz) of the snapshot's mode; nothing for a mode other
// than 0, 1 and 2.
std::optional<double> simulatorLineRate(const SimulatorClock& clock,
                                        const SimulatorSnapshot& state);
std::optional<double> simulatorFrameRate(const SimulatorClock& clock,
                                         const SimulatorSnapshot& state);

// Largest accepted value of each geometry setter in the snapshot's mode (the
// same number is the maximum of its description). Below the least accepted
// value (1 for width and height, 0 for the gaps) when nothing fits; nothing
// for a mode other than 0, 1 and 2.
std::optional<int64_t> simulatorMaxWidth(const SimulatorClock& clock,
                                         const SimulatorSnapshot& state);
std::optional<int64_t> simulatorMaxLineGap(const SimulatorClock& clock,
                                           const SimulatorSnapshot& state);
std::optional<int64_t> simulatorMaxHeight(const SimulatorClock& clock,
                                          const SimulatorSnapshot& state);
std::optional<int64_t> simulatorMaxFrameGap(const SimulatorClock& clock,
                                            const SimulatorSnapshot& state);

// Access of the speed and gap descriptions in each select mode (7 readable and
// writable, 1 read-only).
struct SimulatorAccess {
    int32_t pixelFrequency;
    int32_t lineRate;
    int32_t frameRate;
    int32_t lineGap;
    int32_t frameGap;
};
// Nothing for a mode other than 0, 1 and 2.
std::optional<SimulatorAccess> simulatorAccess(int32_t mode);

}  // namespace px5::image_path
