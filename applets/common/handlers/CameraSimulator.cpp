// Handlers of the camera simulator: rows and design keys.
//
// Source, pattern, offset, roll and trigger mode each cache their value and
// write one or two design parameters. The timing keeps the requested values
// in the cache and what it programmed beside them: widths and line gaps are
// programmed rounded up to the applet's pixel step, and the select mode
// decides which speed (pixel frequency, line rate or frame rate) is given and
// which descriptions are writable. Every limit is recomputed from the current
// state when a value is set, and the descriptions' maxima follow each change.
#include "CameraSimulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "RecordDefaults.h"
#include "SimulatorTiming.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

using namespace px5::image_path;

// Each id is bound to a setter and getter in kRows below, and setSelectMode also changes the
// access of the pixel-frequency, line-rate, frame-rate, line-gap and frame-gap ids.
constexpr std::int32_t kEnableId = standardId("FG_CAMERASIMULATOR_ENABLE");
constexpr std::int32_t kWidthId = standardId("FG_CAMERASIMULATOR_WIDTH");
constexpr std::int32_t kLineGapId = standardId("FG_CAMERASIMULATOR_LINE_GAP");
constexpr std::int32_t kHeightId = standardId("FG_CAMERASIMULATOR_HEIGHT");
constexpr std::int32_t kFrameGapId = standardId("FG_CAMERASIMULATOR_FRAME_GAP");
constexpr std::int32_t kPatternId = standardId("FG_CAMERASIMULATOR_PATTERN");
constexpr std::int32_t kPatternOffsetId = standardId("FG_CAMERASIMULATOR_PATTERN_OFFSET");
constexpr std::int32_t kRollId = standardId("FG_CAMERASIMULATOR_ROLL");
constexpr std::int32_t kSelectModeId = standardId("FG_CAMERASIMULATOR_SELECT_MODE");
constexpr std::int32_t kPixelFrequencyId = standardId("FG_CAMERASIMULATOR_PIXEL_FREQUENCY");
constexpr std::int32_t kLineRateId = standardId("FG_CAMERASIMULATOR_LINERATE");
constexpr std::int32_t kFrameRateId = standardId("FG_CAMERASIMULATOR_FRAMERATE");
constexpr std::int32_t kTriggerModeId = standardId("FG_CAMERASIMULATOR_TRIGGER_MODE");
constexpr std::int32_t kActiveId = standardId("FG_CAMERASIMULATOR_ACTIVE");
constexpr std::int32_t kPassiveId = standardId("FG_CAMERASIMULATOR_PASSIVE");

// writeWord and readWord index kKeys by these enumerators, so their order must match the order of
// the design keys below.
enum Key : std::size_t {
    kSizeImageWidth,
    kLineGapNumber,
    kSizeImageHeight,
    kFrameGapNumber,
    kActivePixels,
    kSequenceLength,
    kRepeatDivisor,
    kClockMode,
    kSelectSource,
    kEnableX,
    kYDivisor,
    kOffsetValue,
    kFrameDivisor,
    kFreeRunSelect,
    kValveMode,
};
constexpr DesignKey kKeys[] = {
    cameraKey("CameraSimulator_Size_ImageWidth"),
    cameraKey("CameraSimulator_LineGap_Number"),
    cameraKey("CameraSimulator_Size_ImageHeight"),
    cameraKey("CameraSimulator_FrameGap_Number"),
    cameraKey("CameraSimulator_PixelFrequency_ActivePixel_Number"),
    cameraKey("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"),
    cameraKey("CameraSimulator_PixelFrequency_RepeatPat_Divisor"),
    cameraKey("CameraSimulator_ControlPixelClock_Mode"),
    cameraKey("CameraSimulator_Enable_SelectSource"),
    cameraKey("CameraSimulator_EnableX_Enable_Value"),
    cameraKey("CameraSimulator_Y_Divisor"),
    cameraKey("CameraSimulator_Offset_Value"),
    cameraKey("CameraSimulator_Frame_Divisor"),
    cameraKey("CameraSimulator_TriggerValve_FreeRun_Select"),
    cameraKey("CameraSimulator_TriggerValve_TriggerValve_Mode"),
};

// Every handler here keeps its state only in this part of the port's values and in the design
// parameters named by kKeys.
SimulatorValues& simulator(PortContext& port) {
    return port.values().simulator;
}

// Every simulator design parameter is written and read as an unsigned 32-bit word through the key
// table.
void writeWord(PortContext& port, Key key, std::uint32_t value) {
    port.writeValue(kKeys[key], value, PX5_TYPE_UINT);
}

std::uint32_t readWord(PortContext& port, Key key) {
    std::uint32_t value = 0;
    port.read(kKeys[key], &value, PX5_TYPE_UINT);
    return value;
}

// The applet's simulator, by the pixels its design moves per tick.
SimulatorClock clockOf(const PortContext& port) {
    // The simulator's pixel clock times the tick length, rounded to the nearest whole number of
    // pixels per tick; a product of 3.6, for example, gives a clock of 4.
    const double pixelsPerTick = port.tables().metadata.simulatorPixelClock * kTickSeconds;
    return SimulatorClock{static_cast<std::uint32_t>(std::lround(pixelsPerTick))};
}

// ---- The state the rates and limits see

// The line gap and frame gap as their getters report them.
std::uint32_t reportedLineGap(const SimulatorValues& values) {
    // In line-rate and frame-rate mode the line period spaces the lines, so the gap counts as 0
    // there even though its request stays cached.
    return values.selectMode == kSimulatorPixelFrequencyMode ? values.effectiveLineGap : 0;
}
// In frame-rate mode the frame period spaces the frames, so the frame gap counts as 0 there; it
// counts in the other two modes.
std::uint32_t reportedFrameGap(const SimulatorValues& values) {
    return values.selectMode == kSimulatorFrameRateMode ? 0 : values.effectiveFrameGap;
}

// What a computation reads of the design: the active-pixel count (pixel-
// frequency mode) and the line period (line-rate and frame-rate mode), each
// only when the computation uses it in the current mode.
enum Reads : unsigned { kNoReads = 0, kActivePixelsRead = 1, kLinePeriodRead = 2 };

// Builds the timing state from the cache: the effective width, the gaps as reported and the
// requested height. The design is read only for the flagged words, and only in the modes that use
// them. A field that is not read stays 0, so updateFrameGapLimit, which flags nothing, causes no
// design reads.
SimulatorSnapshot snapshot(PortContext& port, unsigned reads) {
    const SimulatorValues& values = simulator(port);
    SimulatorSnapshot state{values.selectMode,
                            values.effectiveWidth,
                            reportedLineGap(values),
                            values.height,
                            reportedFrameGap(values),
                            0,
                            0};
    if ((reads & kActivePixelsRead) != 0 && state.mode == kSimulatorPixelFrequencyMode) {
        state.activePixels = readWord(port, kActivePixels);
    }
    if ((reads & kLinePeriodRead) != 0 &&
        (state.mode == kSimulatorLineRateMode || state.mode == kSimulatorFrameRateMode)) {
        state.linePeriod = readWord(port, kSequenceLength);
    }
    return state;
}

template <typename T>
T orUndefinedMode(const std::optional<T>& value) {
    // Every rate and limit below goes through this, so a select mode the timing functions do not
    // know throws instead of yielding a number.
    if (!value) throw px5::error::kInvalidPort;  // a mode only a configuration load can leave
    return *value;
}

// Both reads are flagged, and snapshot drops whichever one the current mode does not use, so the
// same call serves all three modes.
double lineRate(PortContext& port) {
    const SimulatorClock clock = clockOf(port);
    return orUndefinedMode(
        simulatorLineRate(clock, snapshot(port, kActivePixelsRead | kLinePeriodRead)));
}

double frameRate(PortContext& port) {
    const SimulatorClock clock = clockOf(port);
    return orUndefinedMode(
        simulatorFrameRate(clock, snapshot(port, kActivePixelsRead | kLinePeriodRead)));
}

using LimitOf = std::optional<std::int64_t> (*)(const SimulatorClock&, const SimulatorSnapshot&);

// Computes a setter's bound from the current state on every call, so a check never works from a
// maximum that a stale description still shows.
std::int64_t limit(PortContext& port, LimitOf of, unsigned reads) {
    return orUndefinedMode(of(clockOf(port), snapshot(port, reads)));
}

// ---- Programming

void programLineGeometry(PortContext& port, std::uint32_t width, std::uint32_t gap) {
    // The cache takes the programmed width and gap as returned by the timing function, not the
    // requested ones; a refused geometry throws before anything is cached or written.
    const auto geometry = simulatorLineGeometry(clockOf(port), width, gap);
    if (!geometry) throw px5::error::kValueNotAccepted;
    SimulatorValues& values = simulator(port);
    values.effectiveWidth = geometry->width;
    values.effectiveLineGap = geometry->gap;
    writeWord(port, kSizeImageWidth, geometry->sizeImageWidth);
    writeWord(port, kLineGapNumber, geometry->lineGapNumber);
}

void programFrameGeometry(PortContext& port, std::uint32_t height, std::uint32_t gap) {
    // The frame gap is cached exactly as given, with no rounding, unlike the line geometry.
    const auto geometry = simulatorFrameGeometry(height, gap);
    if (!geometry) throw px5::error::kValueNotAccepted;
    simulator(port).effectiveFrameGap = gap;
    writeWord(port, kSizeImageHeight, geometry->sizeImageHeight);
    writeWord(port, kFrameGapNumber, geometry->frameGapNumber);
}

// Line-rate and frame-rate mode: one active pixel per tick, lines of
// `linePeriod` ticks.
void programLinePeriod(PortContext& port, std::uint32_t linePeriod) {
    writeWord(port, kSequenceLength, linePeriod);
    writeWord(port, kActivePixels, 1);
}

// ---- Limit updaters (each swallows its errors through runUpdaters)

// The limit of a geometry setter as its description's maximum (a 32-bit
// field; a limit below the least value stays below it).
void updateIntegerLimit(PortContext& port, std::int32_t sdkId, LimitOf of, unsigned reads) {
    // For example, a limit of 5,000,000,000 becomes a maximum of 2147483647, and a limit of -3
    // stays -3, so no value passes the bound of 0 or 1.
    const std::int64_t value = limit(port, of, reads);
    setNodeMaximum(port, sdkId,
                   static_cast<std::int32_t>(
                       std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max())));
}
void updateWidthLimit(PortContext& port) {
    // The width, line-gap and height maxima depend on the programmed line period in the rate
    // modes, so they read it; the frame-gap maximum reads nothing.
    updateIntegerLimit(port, kWidthId, simulatorMaxWidth, kLinePeriodRead);
}
void updateLineGapLimit(PortContext& port) {
    updateIntegerLimit(port, kLineGapId, simulatorMaxLineGap, kLinePeriodRead);
}
void updateHeightLimit(PortContext& port) {
    updateIntegerLimit(port, kHeightId, simulatorMaxHeight, kLinePeriodRead);
}
void updateFrameGapLimit(PortContext& port) {
    updateIntegerLimit(port, kFrameGapId, simulatorMaxFrameGap, kNoReads);
}
void updateLineRateLimit(PortContext& port) {
    // The line-rate maximum depends only on the clock and the effective width; the frame-rate
    // maximum also depends on the requested height.
    setNodeDoubleMaximum(port, kLineRateId,
                         simulatorLineRateLimit(clockOf(port), simulator(port).effectiveWidth));
}
void updateFrameRateLimit(PortContext& port) {
    const SimulatorValues& values = simulator(port);
    setNodeDoubleMaximum(
        port, kFrameRateId,
        simulatorFrameRateLimit(clockOf(port), values.effectiveWidth, values.height));
}

// ---- Speed setters

void setPixelFrequency(PortContext& port, double value, bool throwOnError) {
    SimulatorValues& values = simulator(port);
    // The program computed in the check is kept here and reused in the programming step, so what
    // was accepted is exactly what gets written.
    std::optional<SimulatorPixelFrequencyProgram> program;
    applySetting(
        throwOnError,
        [&] {
            program = simulatorPixelFrequencyProgram(clockOf(port), value);
            if (!program) throw px5::error::kValueNotAccepted;
        },
        values.pixelFrequency, value,
        [&] {
            writeWord(port, kActivePixels, program->activePixels);
            writeWord(port, kRepeatDivisor, program->divisor);
            writeWord(port, kSequenceLength, program->sequenceLength);
            // The frame rate follows from the new pixel timing, so it is recomputed after the
            // three writes. This setter runs no limit updaters.
            values.effectiveFrameRate = frameRate(port);
        });
}

void setLineRate(PortContext& port, double value, bool throwOnError) {
    SimulatorValues& values = simulator(port);
    const bool taken = applySetting(
        throwOnError,
        [&] {
            // A line rate is checked against the effective (rounded) width, since that is the
            // width the design streams.
            if (!simulatorLineRateAccepted(clockOf(port), value, values.effectiveWidth)) {
                throw px5::error::kValueNotAccepted;
            }
        },
        values.lineRate, value,
        [&] {
            // The line period is programmed first, and the line geometry is then rewritten with
            // gap 0, because in line-rate mode the period alone spaces the lines.
            programLinePeriod(port, simulatorLinePeriodTicks(value));
            programLineGeometry(port, values.effectiveWidth, 0);
            values.effectiveFrameRate = frameRate(port);
        });
    // The width and line-gap maxima read the new line period, so they move only once the rate is
    // taken.
    if (taken) runUpdaters(port, updateWidthLimit, updateLineGapLimit);
}

void setFrameRate(PortContext& port, double value, bool throwOnError) {
    SimulatorValues& values = simulator(port);
    const bool taken = applySetting(
        throwOnError,
        [&] {
            if (!simulatorFrameRateAccepted(clockOf(port), value, values.effectiveWidth,
                                            values.height)) {
                throw px5::error::kValueNotAccepted;
            }
        },
        values.frameRate, value,
        [&] {
            // The frame period is turned into a line period for the current height; both gaps are
            // then programmed as 0, since the period covers the spacing.
            programLinePeriod(port, simulatorFramePeriodTicks(value, values.height));
            programLineGeometry(port, values.effectiveWidth, 0);
            programFrameGeometry(port, values.height, 0);
            // The frame rate is recomputed from the line period as read back from the design, with
            // a state built in frame-rate mode directly, so the result does not depend on the
            // cached select mode.
            const std::uint32_t linePeriod = readWord(port, kSequenceLength);
            const SimulatorSnapshot state{
                kSimulatorFrameRateMode, values.effectiveWidth, 0, values.height, 0, 0, linePeriod};
            values.effectiveFrameRate = *simulatorFrameRate(clockOf(port), state);
        });
    if (taken) runUpdaters(port, updateWidthLimit, updateHeightLimit);
}

// ---- Geometry setters

void setWidth(PortContext& port, std::int32_t value, bool throwOnError) {
    SimulatorValues& values = simulator(port);
    // A negative value wraps to a large unsigned width and then fails the upper bound; for example
    // -1 becomes 4294967295.
    const auto width = static_cast<std::uint32_t>(value);
    const bool taken = applySetting(
        throwOnError,
        [&] { checkIntegerBounds(width, 1, limit(port, simulatorMaxWidth, kLinePeriodRead)); },
        values.width, width, [&] { programLineGeometry(port, width, reportedLineGap(values)); });
    if (taken) {
        // A new effective width moves the line-gap, height, line-rate and frame-rate maxima.
        runUpdaters(port, updateLineGapLimit, updateHeightLimit, updateLineRateLimit,
                    updateFrameRateLimit);
    }
}

void setLineGap(PortContext& port, std::int32_t value, bool throwOnError) {
    SimulatorValues& values = simulator(port);
    const auto gap = static_cast<std::uint32_t>(value);
    const bool taken = applySetting(
        throwOnError,
        [&] { checkIntegerBounds(gap, 0, limit(port, simulatorMaxLineGap, kLinePeriodRead)); },
        values.lineGap, gap, [&] { programLineGeometry(port, values.effectiveWidth, gap); });
    if (taken) runUpdaters(port, updateWidthLimit);
}

void setHeight(PortContext& port, std::int32_t value, bool throwOnError) {
    SimulatorValues& values = simulator(port);
    const auto height = static_cast<std::uint32_t>(value);
    // Captured before applySetting replaces the cached height, so a failed frame-rate reapply can
    // restore the design.
    const std::uint32_t oldHeight = values.height;
    const bool taken = applySetting(
        throwOnError,
        [&] { checkIntegerBounds(height, 1, limit(port, simulatorMaxHeight, kLinePeriodRead)); },
        values.height, height,
        [&] {
            const std::uint32_t gap = reportedFrameGap(values);
            programFrameGeometry(port, height, gap);
            // In frame-rate mode the line period depends on the height, so the cached frame rate
            // is applied again for the new height.
            if (values.selectMode != kSimulatorFrameRateMode) return;
            try {
                // throwOnError is true so that a frame rate that no longer fits arrives here as an
                // int error code instead of being swallowed.
                setFrameRate(port, values.frameRate, true);
            } catch (int) {
                // The frame rate no longer fits: the design gets the old
                // height back, as the cache does.
                try {
                    // A failing restore is swallowed so that the frame-rate error, not the restore
                    // error, is the one rethrown.
                    programFrameGeometry(port, oldHeight, gap);
                } catch (int) {
                }
                throw;
            }
        });
    if (taken) runUpdaters(port, updateWidthLimit, updateFrameGapLimit, updateFrameRateLimit);
}

void setFrameGap(PortContext& port, std::int32_t value, bool throwOnError) {
    SimulatorValues& values = simulator(port);
    const auto gap = static_cast<std::uint32_t>(value);
    const bool taken = applySetting(
        throwOnError,
        [&] { checkIntegerBounds(gap, 0, limit(port, simulatorMaxFrameGap, kNoReads)); },
        values.frameGap, gap, [&] { programFrameGeometry(port, values.height, gap); });
    if (taken) runUpdaters(port, updateHeightLimit);
}

// ---- Select mode

void setSelectMode(PortContext& port, std::int32_t value, bool throwOnError) {
    SimulatorValues& values = simulator(port);
    const bool taken = applySetting(
        throwOnError, [&] { checkEnumeration(port, kSelectModeId, value); }, values.selectMode,
        value,
        [&] {
            // simulatorAccess decides which speed and which gaps are writable; an unknown mode
            // throws before any access or word is changed.
            const SimulatorAccess access = orUndefinedMode(simulatorAccess(value));
            setNodeAccess(port, kPixelFrequencyId, access.pixelFrequency);
            setNodeAccess(port, kLineRateId, access.lineRate);
            setNodeAccess(port, kFrameRateId, access.frameRate);
            setNodeAccess(port, kLineGapId, access.lineGap);
            setNodeAccess(port, kFrameGapId, access.frameGap);
            // The clock-mode word is 0 in pixel-frequency mode and 1 in the rate modes.
            writeWord(port, kClockMode, value == kSimulatorPixelFrequencyMode ? 0 : 1);
            // Both geometries are reprogrammed with the requested gaps, not the reported ones; the
            // speed setter below may then rewrite them with zero gaps.
            programLineGeometry(port, values.effectiveWidth, values.lineGap);
            programFrameGeometry(port, values.height, values.frameGap);
            switch (value) {
                case kSimulatorPixelFrequencyMode:
                    setPixelFrequency(port, values.pixelFrequency, true);
                    break;
                case kSimulatorLineRateMode: {
                    // The cached line rate is capped at the fastest rate the current width allows.
                    // A request of 50 kHz with a fastest rate of 40 kHz sets 40 kHz, which then
                    // becomes the cached line rate.
                    const double fastest =
                        simulatorMaxLineRate(clockOf(port), values.effectiveWidth);
                    setLineRate(port, std::fmin(values.lineRate, fastest), true);
                    break;
                }
                default:
                    // Frame-rate mode reapplies the frame rate the previous mode actually
                    // produced, so switching into it keeps the current frame timing.
                    setFrameRate(port, values.effectiveFrameRate, true);
                    break;
            }
        });
    if (taken) {
        // The speed setters above have already moved their own maxima; the geometry maxima are
        // refreshed for the new mode here.
        runUpdaters(port, updateWidthLimit, updateLineGapLimit, updateHeightLimit,
                    updateFrameGapLimit);
    }
}

// ---- Getters of the timing

void getWidth(PortContext& port, std::int32_t& out) {
    // Reports the programmed (rounded) width, which can be larger than the requested width held in
    // the cache.
    out = static_cast<std::int32_t>(simulator(port).effectiveWidth);
}
void getLineGap(PortContext& port, std::int32_t& out) {
    out = static_cast<std::int32_t>(reportedLineGap(simulator(port)));
}
void getFrameGap(PortContext& port, std::int32_t& out) {
    out = static_cast<std::int32_t>(reportedFrameGap(simulator(port)));
}
void getPixelFrequency(PortContext& port, double& out) {
    // Only the active-pixel count is read, and only in pixel-frequency mode; the other inputs come
    // from the cache.
    out = simulatorPixelFrequency(clockOf(port), snapshot(port, kActivePixelsRead));
}
void getLineRate(PortContext& port, double& out) {
    out = lineRate(port);
}
void getFrameRate(PortContext& port, double& out) {
    out = frameRate(port);
}
// Active and idle ticks of the 2000-tick sequence: pixel-frequency mode only;
// 0 in the other modes.
void getActive(PortContext& port, std::int32_t& out) {
    out = 0;
    if (simulator(port).selectMode != kSimulatorPixelFrequencyMode) return;
    out = static_cast<std::int32_t>(readWord(port, kActivePixels));
}
void getPassive(PortContext& port, std::int32_t& out) {
    out = 0;
    if (simulator(port).selectMode != kSimulatorPixelFrequencyMode) return;
    // A count at or above the sequence length gives 0 instead of a wrapped value; for example,
    // 1500 active ticks leave 500 passive ones.
    const std::uint32_t active = readWord(port, kActivePixels);
    out = active < kSimulatorSequenceLength
              ? static_cast<std::int32_t>(kSimulatorSequenceLength - active)
              : 0;
}

// ---- Source, pattern, offset, roll and trigger mode

template <typename Program>
void setChoice(PortContext& port, std::int32_t id, std::int32_t& field, std::int32_t value,
               bool throwOnError, Program&& program) {
    // The shared path of the enumerated settings: a value is checked against the parameter's
    // enumeration, cached, and passed to the given programming step.
    applySetting(
        throwOnError, [&] { checkEnumeration(port, id, value); }, field, value,
        [&] { program(value); });
}

void setEnable(PortContext& port, std::int32_t value, bool throwOnError) {
    // The accepted source value is written unchanged to the select-source word.
    setChoice(port, kEnableId, simulator(port).enable, value, throwOnError,
              [&](std::int32_t source) { writeWord(port, kSelectSource, source); });
}

// Horizontal 1, vertical 2, diagonal 3: x counting on or off, y divisor.
void setPattern(PortContext& port, std::int32_t value, bool throwOnError) {
    setChoice(port, kPatternId, simulator(port).pattern, value, throwOnError,
              [&](std::int32_t pattern) {
                  // Traced: horizontal (1) gives x counting 1 and y divisor 1; vertical (2) gives
                  // 0 and 256; diagonal (3) gives 1 and 256.
                  writeWord(port, kEnableX, pattern == 2 ? 0 : 1);
                  writeWord(port, kYDivisor, pattern == 1 ? 1 : 256);
              });
}

void setPatternOffset(PortContext& port, std::int32_t value, bool throwOnError) {
    // The cast makes a negative offset fail the 0–255 check; for example -1 becomes 4294967295.
    const auto offset = static_cast<std::uint32_t>(value);
    applySetting(
        throwOnError, [&] { checkIntegerBounds(offset, 0, 255); }, simulator(port).patternOffset,
        offset, [&] { writeWord(port, kOffsetValue, offset); });
}

// A rolling pattern moves on every frame (frame divisor 256), a static one not.
void setRoll(PortContext& port, std::int32_t value, bool throwOnError) {
    setChoice(port, kRollId, simulator(port).roll, value, throwOnError,
              [&](std::int32_t roll) { writeWord(port, kFrameDivisor, roll == 1 ? 256 : 1); });
}

// Free run 0; a rising edge triggers a line (8) or a frame (9).
void setTriggerMode(PortContext& port, std::int32_t value, bool throwOnError) {
    setChoice(port, kTriggerModeId, simulator(port).triggerMode, value, throwOnError,
              [&](std::int32_t mode) {
                  // Free run (0) also writes valve mode 2, the same as a frame trigger (9); only
                  // the line trigger (8) writes 1.
                  writeWord(port, kFreeRunSelect, mode == 0 ? 1 : 0);
                  writeWord(port, kValveMode, mode == 8 ? 1 : 2);
              });
}

// The requested values from the applet's records; what is programmed starts
// as the design-metadata step leaves it.
void initPort(PortContext& port) {
    // Only requested values are cached here; nothing is written to the design and no effective
    // value is set.
    SimulatorValues& values = simulator(port);
    initialFromRecord(port, kEnableId, values.enable);
    initialFromRecord(port, kPatternId, values.pattern);
    initialFromRecord(port, kPatternOffsetId, values.patternOffset);
    initialFromRecord(port, kRollId, values.roll);
    initialFromRecord(port, kTriggerModeId, values.triggerMode);
    initialFromRecord(port, kWidthId, values.width);
    initialFromRecord(port, kLineGapId, values.lineGap);
    initialFromRecord(port, kHeightId, values.height);
    initialFromRecord(port, kFrameGapId, values.frameGap);
    initialFromRecord(port, kSelectModeId, values.selectMode);
    initialFromRecord(port, kPixelFrequencyId, values.pixelFrequency);
    initialFromRecord(port, kLineRateId, values.lineRate);
    initialFromRecord(port, kFrameRateId, values.frameRate);
}

// The rows for width, line gap, frame gap and the three speeds report computed or programmed
// values, while the other rows report the cache; active and passive are read-only.
constexpr HandlerRow kRows[] = {
    handler<setEnable, getCached<&SimulatorValues::enable>>(kEnableId),
    handler<setWidth, getWidth>(kWidthId),
    handler<setLineGap, getLineGap>(kLineGapId),
    handler<setHeight, getCached<&SimulatorValues::height>>(kHeightId),
    handler<setFrameGap, getFrameGap>(kFrameGapId),
    handler<setPattern, getCached<&SimulatorValues::pattern>>(kPatternId),
    handler<setPatternOffset, getCached<&SimulatorValues::patternOffset>>(kPatternOffsetId),
    handler<setRoll, getCached<&SimulatorValues::roll>>(kRollId),
    handler<setSelectMode, getCached<&SimulatorValues::selectMode>>(kSelectModeId),
    handler<setPixelFrequency, getPixelFrequency>(kPixelFrequencyId),
    handler<setLineRate, getLineRate>(kLineRateId),
    handler<setFrameRate, getFrameRate>(kFrameRateId),
    handler<setTriggerMode, getCached<&SimulatorValues::triggerMode>>(kTriggerModeId),
    handler<nullptr, getActive>(kActiveId),
    handler<nullptr, getPassive>(kPassiveId),
};

}  // namespace

// Bundles the rows, the design keys and initPort under the feature's name.
constexpr Feature kCameraSimulatorFeature{"CameraSimulator", kRows, kKeys, initPort};

}  // namespace px5::applet
