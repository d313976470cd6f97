// Handlers of sensor size, region of interest, vantage point and the
// tap-geometry sorter: rows and design keys.
//
// Every successful change of a geometry parameter re-runs the port's complete
// tap-geometry programming from the cached values; all but the tap geometry
// itself then re-run the Bayer start phase and refresh the maxima of the
// dependent descriptions.
#include "GeometrySorter.h"

#include <array>
#include <optional>

#include "CameraProfile.h"
#include "ColourFormat.h"
#include "RecordDefaults.h"
#include "RegionChecks.h"
#include "TapSorter.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/PortHost.h"
#include "port/SetterConvention.h"
#include "px5/camera/CameraFormat.h"
#include "px5/camera/RegionBounds.h"
#include "px5/camera/TapGeometry.h"

namespace px5::applet {
namespace {

// Parameter ids this feature answers; each keys a handler row below and the range and enumeration
// checks against the parameter's record.
constexpr std::int32_t kWidthId = standardId("FG_WIDTH");
constexpr std::int32_t kHeightId = standardId("FG_HEIGHT");
constexpr std::int32_t kXOffsetId = standardId("FG_XOFFSET");
constexpr std::int32_t kYOffsetId = standardId("FG_YOFFSET");
constexpr std::int32_t kSensorWidthId = standardId("FG_SENSORWIDTH");
constexpr std::int32_t kSensorHeightId = standardId("FG_SENSORHEIGHT");
constexpr std::int32_t kTapGeometryId = standardId("FG_TAPGEOMETRY");
constexpr std::int32_t kVantagePointId = standardId("FG_VANTAGEPOINT");

// The memory's widths; the sorter and window keys are the buffer's (TapSorter.h).
enum Key : std::size_t {
    // Indices into kKeys; the static_assert below ties the array's length to the last enumerator.
    kAddressWidth,
    kDataWidth,
    kSingleBankAddressWidth,
    kSingleBankDataWidth,
};
// Each width has a two-level name and a single-bank name; bufferCapacity reads one pair, chosen by
// whether the design has the two-level address key.
constexpr DesignKey kKeys[] = {
    cameraKey("Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth"),
    cameraKey("Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth"),
    cameraKey("Buffer_0_DRAM_A_0_RamAddressWidth"),
    cameraKey("Buffer_0_DRAM_A_0_RamDataWidth"),
};
static_assert(std::size(kKeys) == kSingleBankDataWidth + 1);

GeometryValues& cached(PortContext& port) {
    return port.values().geometry;
}
// Keeps the bit pattern: a cached -1 becomes 4294967295, so the bound functions see a negative
// value as very large.
std::uint32_t u32(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

// ---- Bounds

camera::RegionProfile regionProfile(PortContext& port) {
    camera::RegionProfile profile;
    const CameraProfile& camera = cameraProfile(port);
    profile.dramBanks = camera.dramBanks;
    // A camera profile without a capacity granule (0) takes the port's width step instead.
    profile.capacityGranule =
        camera.capacityGranule != 0 ? camera.capacityGranule : widthStep(port);
    return profile;
}

// What the x or y bound leaves beside `used` (an offset or a length).
std::uint32_t xRoom(PortContext& port, std::int32_t used) {
    const GeometryValues& g = cached(port);
    // The bound depends on the vantage point and the sensor width; remainingBelow then leaves what
    // is not taken by `used`.
    const std::uint32_t bound =
        camera::xBound(regionProfile(port), u32(g.vantagePoint), u32(g.sensorWidth));
    return camera::remainingBelow(bound, u32(used));
}
std::uint32_t yRoom(PortContext& port, std::int32_t used) {
    const GeometryValues& g = cached(port);
    const std::uint32_t bound =
        camera::yBound(regionProfile(port), u32(g.vantagePoint), u32(g.sensorHeight));
    return camera::remainingBelow(bound, u32(used));
}

// Bits per pixel of the cached camera format; -2031 for a code outside the table.
std::uint32_t bitsPerPixel(const PortContext& port) {
    const std::optional<camera::CameraFormat> format =
        camera::findCameraFormat(port.values().cameraLink.cameraType);
    // Every capacity and sensor bound goes through here, so an unknown camera type makes each of
    // them throw.
    if (!format) throw px5::error::kSdkUnavailable;
    return format->bitsPerPixel();
}

// Pixels per line (given the lines) or lines (given the line length) the port's
// memory holds; the memory's widths are read from the design at first use
// (a failed read is tried again next time).
std::uint32_t bufferCapacity(PortContext& port, std::uint32_t otherDimension) {
    GeometryValues& g = cached(port);
    if (!g.memoryWidthsRead) {
        // The two-level address key decides the naming of both reads, so a design with only
        // single-bank names reads address and data width from those.
        const bool twoLevel = port.has(kKeys[kAddressWidth]);
        std::uint32_t addressWidth = 0;
        std::uint32_t dataWidth = 0;
        port.read(kKeys[twoLevel ? kAddressWidth : kSingleBankAddressWidth], &addressWidth,
                  PX5_TYPE_UINT);
        port.read(kKeys[twoLevel ? kDataWidth : kSingleBankDataWidth], &dataWidth, PX5_TYPE_UINT);
        g.memoryAddressWidth = addressWidth;
        g.memoryDataWidth = dataWidth;
        g.memoryWidthsRead = true;
    }
    // Bits per pixel is looked up on every call rather than kept, so a new camera type changes the
    // capacity at once.
    return camera::bufferCapacity(regionProfile(port), g.memoryAddressWidth, g.memoryDataWidth,
                                  otherDimension, bitsPerPixel(port));
}

// A sensor bound from the capacity the other dimension leaves: `compute` runs
// unless `kept` holds the bound of the same inputs (the memory widths read).
template <typename Compute>
std::uint32_t sensorBound(PortContext& port, GeometryValues::SensorBound& kept,
                          std::uint32_t vantagePoint, std::uint32_t otherDimension,
                          Compute&& compute) {
    const GeometryValues& g = cached(port);
    const std::int32_t cameraType = port.values().cameraLink.cameraType;
    const camera::RegionProfile profile = regionProfile(port);
    // The kept bound is reused only when every input matches: camera type, vantage point, the
    // other dimension and the capacity granule; clearing memoryWidthsRead also discards it.
    if (kept.known && g.memoryWidthsRead && kept.cameraType == cameraType &&
        kept.vantagePoint == vantagePoint && kept.otherDimension == otherDimension &&
        kept.capacityGranule == profile.capacityGranule) {
        return kept.bound;
    }
    // If the capacity or the bound throws, `kept` is not touched and still holds the earlier
    // inputs.
    const std::uint32_t bound = compute(profile, bufferCapacity(port, otherDimension));
    kept = {true, cameraType, vantagePoint, otherDimension, profile.capacityGranule, bound};
    return bound;
}

std::uint32_t sensorWidthBound(PortContext& port, std::uint32_t vantagePoint) {
    GeometryValues& g = cached(port);
    // The width's bound comes from the capacity left by the cached sensor height; the vantage
    // point is the caller's, which for setVantagePoint is the value not yet stored.
    return sensorBound(port, g.sensorWidthBound, vantagePoint, u32(g.sensorHeight),
                       [&](const camera::RegionProfile& profile, std::uint32_t capacity) {
                           return camera::sensorWidthBound(profile, vantagePoint, capacity);
                       });
}
std::uint32_t sensorHeightBound(PortContext& port, std::uint32_t vantagePoint) {
    GeometryValues& g = cached(port);
    // The mirror of the width: the capacity left by the cached sensor width.
    return sensorBound(port, g.sensorHeightBound, vantagePoint, u32(g.sensorWidth),
                       [&](const camera::RegionProfile& profile, std::uint32_t capacity) {
                           return camera::sensorHeightBound(profile, vantagePoint, capacity);
                       });
}

// ---- Programming

// The port's tap-geometry programming from its cached values: 31 design writes
// in a fixed order (19 with a four-select sorter). Returns the plan written.
camera::TapGeometryPlan programTapGeometry(PortContext& port) {
    const GeometryValues& g = cached(port);
    const CameraProfile& profile = cameraProfile(port);
    // An unplannable combination throws before any design write.
    const std::optional<camera::TapGeometryPlan> planned = camera::planTapGeometry(
        profile.sorter, {g.tapGeometry, u32(g.vantagePoint), sensorRegion(g)});
    if (!planned) throw px5::error::kValueNotAccepted;
    const camera::TapGeometryPlan& plan = *planned;
    using B = BufferKey;
    const BufferKeys buffer(port);
    buffer.word(B::SensorWidth, plan.sorterWidth);
    buffer.word(B::TranslateVantagePoint, plan.translateVantagePoint);
    buffer.word(B::TapWidth, plan.tapWidth);
    buffer.word(B::TapCount, plan.tapCount);
    buffer.word(B::LineAddressTaps, plan.yZones);
    // The operation mode is written twice: 1 before the window and the frame height, the planned
    // mode after them; the design sees each write in this sequence.
    buffer.word(B::OperationMode, 1);
    buffer.word(B::YLength, plan.windowLength);
    buffer.word(B::YOffset, plan.windowOffset);
    buffer.word(B::InputFrameHeight, plan.frameHeight);
    buffer.word(B::OperationMode, plan.operationMode);
    buffer.word(B::InterleaveLineLength, plan.interleaveLineLength);
    buffer.run(B::TapOrder, PX5_TYPE_UINT, plan.tapOrder.data(), 4);
    buffer.run(B::ReferenceTapMirror, PX5_TYPE_UINT, plan.tapMirror.data(), 4);
    buffer.run(B::StartLine, PX5_TYPE_UINT, plan.startLine.data(), 2);
    buffer.run(B::StepLine, PX5_TYPE_INT, plan.stepLine.data(), 2);
    // Only the first selectCount entries of the plan's selects are written; the rest of the array
    // is ignored.
    buffer.selects(std::span(plan.selects).first(plan.selectCount));
    // programRegion needs the plan for the clipped Y window it writes afterwards.
    return plan;
}

// ---- Descriptor updaters

void setMaximum(PortContext& port, GeometryValues::RegionNode node, std::uint32_t maximum) {
    setRegionMaximum(port, node, static_cast<std::int32_t>(maximum));
}
// Each maximum below is the room one region member leaves the other on the same axis: the width's
// beside the x offset, the x offset's beside the width, and so for y.
void updateWidthMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kWidthNode, xRoom(port, cached(port).xOffset));
}
void updateHeightMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kHeightNode, yRoom(port, cached(port).yOffset));
}
void updateXOffsetMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kXOffsetNode, xRoom(port, cached(port).width));
}
void updateYOffsetMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kYOffsetNode, yRoom(port, cached(port).height));
}

// ---- Setters

enum class Check : std::uint8_t { None, X, Y, Both };

// The region checks on the cached values, after the new value was stored.
void checkRegion(PortContext& port, Check check) {
    const GeometryValues& g = cached(port);
    const camera::RegionProfile profile = regionProfile(port);
    // Check::Both, from a vantage-point change, runs the X test first, so an X failure hides a Y
    // failure.
    const bool x = check == Check::X || check == Check::Both;
    const bool y = check == Check::Y || check == Check::Both;
    if (x && !camera::regionFitsX(profile, u32(g.vantagePoint), u32(g.sensorWidth), u32(g.xOffset),
                                  u32(g.width))) {
        throw px5::error::kValueNotAccepted;
    }
    if (y && !camera::regionFitsY(profile, u32(g.vantagePoint), u32(g.sensorHeight), u32(g.yOffset),
                                  u32(g.height))) {
        throw px5::error::kValueNotAccepted;
    }
}

// Which memory-window write a region setter makes after the programming.
enum class Window : std::uint8_t { None, XLength, XOffset, YLength, YOffset };

// Stage 2 of every region setter: the region checks, the tap-geometry
// programming, the Bayer start phase, and the setter's own memory-window write.
// The Y window is written as the programming clipped it, so that a region that
// reaches past the sensor with two zones of lines keeps the clipped window.
void programRegion(PortContext& port, Check check, Window window) {
    // The checks come first, so a region that does not fit throws before any design write.
    checkRegion(port, check);
    const camera::TapGeometryPlan plan = programTapGeometry(port);
    rerunBayerPhase(port);
    const GeometryValues& g = cached(port);
    switch (window) {
        case Window::XLength:
            // X length and offset are written as cached, without clipping.
            writeBufferWord(port, BufferKey::XLength, u32(g.width));
            break;
        case Window::XOffset:
            writeBufferWord(port, BufferKey::XOffset, u32(g.xOffset));
            break;
        case Window::YLength:
            writeBufferWord(port, BufferKey::YLength, plan.windowLength);
            break;
        case Window::YOffset:
            writeBufferWord(port, BufferKey::YOffset, plan.windowOffset);
            break;
        case Window::None:
            break;
    }
}

void setSensorWidth(PortContext& port, std::int32_t value, bool throwOnError) {
    GeometryValues& g = cached(port);
    // applySetting gets the check, the cached field and the programming step; the bound is handed
    // to checkRangeThenBound as a callable, so it is computed only when that check asks for it.
    applySetting(
        throwOnError,
        [&] {
            checkRangeThenBound(port, kSensorWidthId, value,
                                [&] { return sensorWidthBound(port, u32(g.vantagePoint)); });
        },
        g.sensorWidth, value, [&] { programRegion(port, Check::X, Window::None); });
    // Reached only when applySetting returns. A new sensor width moves the x room and the capacity
    // left for the sensor height, so every maximum but its own is refreshed.
    runUpdaters(port, updateSensorHeightMaximum, updateWidthMaximum, updateHeightMaximum,
                updateXOffsetMaximum, updateYOffsetMaximum);
}

void setSensorHeight(PortContext& port, std::int32_t value, bool throwOnError) {
    GeometryValues& g = cached(port);
    applySetting(
        throwOnError,
        [&] {
            checkRangeThenBound(port, kSensorHeightId, value,
                                [&] { return sensorHeightBound(port, u32(g.vantagePoint)); });
        },
        g.sensorHeight, value, [&] { programRegion(port, Check::Y, Window::None); });
    // The mirror of the sensor width: every maximum but the sensor height's own.
    runUpdaters(port, updateSensorWidthMaximum, updateWidthMaximum, updateHeightMaximum,
                updateXOffsetMaximum, updateYOffsetMaximum);
}

// A new vantage point also re-checks the sensor size against the bounds it
// brings: a bottom corner bounds it by the frame-buffer capacity.
void setVantagePoint(PortContext& port, std::int32_t value, bool throwOnError) {
    GeometryValues& g = cached(port);
    applySetting(
        throwOnError,
        [&] {
            checkEnumeration(port, kVantagePointId, value);
            // Only a Y-mirroring vantage point re-checks the cached sensor size, between 0 and the
            // bounds computed for the new value; converting through u32 makes a negative cached
            // size fail as a large number.
            if (camera::mirrorsY(u32(value))) {
                checkIntegerBounds(std::int64_t{u32(g.sensorWidth)}, 0,
                                   std::int64_t{sensorWidthBound(port, u32(value))});
                checkIntegerBounds(std::int64_t{u32(g.sensorHeight)}, 0,
                                   std::int64_t{sensorHeightBound(port, u32(value))});
            }
        },
        g.vantagePoint, value, [&] { programRegion(port, Check::Both, Window::None); });
    // All six maxima depend on the vantage point.
    runUpdaters(port, updateSensorWidthMaximum, updateSensorHeightMaximum, updateWidthMaximum,
                updateHeightMaximum, updateXOffsetMaximum, updateYOffsetMaximum);
}

void setWidth(PortContext& port, std::int32_t value, bool throwOnError) {
    GeometryValues& g = cached(port);
    applySetting(
        throwOnError,
        [&] {
            // The width is bounded by the room beside the cached x offset and must also keep to
            // the width step.
            checkWidthThenBound(port, value, [&] { return xRoom(port, g.xOffset); });
            checkWidthStep(port, value);
        },
        g.width, value, [&] { programRegion(port, Check::X, Window::XLength); });
    // The width's own maximum depends only on the x offset, so it is not refreshed here.
    runUpdaters(port, updateSensorWidthMaximum, updateSensorHeightMaximum, updateHeightMaximum,
                updateXOffsetMaximum, updateYOffsetMaximum);
}

void setHeight(PortContext& port, std::int32_t value, bool throwOnError) {
    GeometryValues& g = cached(port);
    applySetting(
        throwOnError,
        [&] {
            // The height is bounded by the room beside the cached y offset.
            checkRangeThenBound(port, kHeightId, value, [&] { return yRoom(port, g.yOffset); });
        },
        g.height, value, [&] { programRegion(port, Check::Y, Window::YLength); });
    // Only the x-side maxima and the y offset's are refreshed; the sensor maxima are left as they
    // were.
    runUpdaters(port, updateWidthMaximum, updateXOffsetMaximum, updateYOffsetMaximum);
}

void setXOffset(PortContext& port, std::int32_t value, bool throwOnError) {
    GeometryValues& g = cached(port);
    applySetting(
        throwOnError,
        [&] {
            // The x offset keeps the width step like the width, bounded by the room beside the
            // cached width.
            checkRangeThenBound(port, kXOffsetId, value, [&] { return xRoom(port, g.width); });
            checkWidthStep(port, value);
        },
        g.xOffset, value, [&] { programRegion(port, Check::X, Window::XOffset); });
    // The sensor maxima and the width's are refreshed; the y side does not depend on the x offset.
    runUpdaters(port, updateSensorWidthMaximum, updateSensorHeightMaximum, updateWidthMaximum);
}

void setYOffset(PortContext& port, std::int32_t value, bool throwOnError) {
    GeometryValues& g = cached(port);
    applySetting(
        throwOnError,
        [&] {
            // The y offset is range-checked and bounded by the room beside the cached height; it
            // has no step check.
            checkRangeThenBound(port, kYOffsetId, value, [&] { return yRoom(port, g.height); });
        },
        g.yOffset, value, [&] { programRegion(port, Check::Y, Window::YOffset); });
    // Only the sensor height's and the height's maxima follow a y-offset change.
    runUpdaters(port, updateSensorHeightMaximum, updateHeightMaximum);
}

// FG_TAPGEOMETRY: one of the 20 geometries; only the programming follows.
void setTapGeometry(PortContext& port, std::int32_t value, bool throwOnError) {
    // No region check, Bayer phase, window write or maxima refresh follows a tap-geometry change;
    // the returned plan is dropped.
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kTapGeometryId, value); },
        cached(port).tapGeometry, value, [&] { programTapGeometry(port); });
}

// Each row binds a parameter id to its setter and to a getter that returns the cached field.
constexpr HandlerRow kRows[] = {
    handler<setWidth, getCached<&GeometryValues::width>>(kWidthId),
    handler<setHeight, getCached<&GeometryValues::height>>(kHeightId),
    handler<setXOffset, getCached<&GeometryValues::xOffset>>(kXOffsetId),
    handler<setYOffset, getCached<&GeometryValues::yOffset>>(kYOffsetId),
    handler<setSensorWidth, getCached<&GeometryValues::sensorWidth>>(kSensorWidthId),
    handler<setSensorHeight, getCached<&GeometryValues::sensorHeight>>(kSensorHeightId),
    handler<setTapGeometry, getCached<&GeometryValues::tapGeometry>>(kTapGeometryId),
    handler<setVantagePoint, getCached<&GeometryValues::vantagePoint>>(kVantagePointId),
};

}  // namespace

// Served from the kept bound while camera type, vantage point, sensor height and granule stay the
// same.
void updateSensorWidthMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kSensorWidthNode,
               sensorWidthBound(port, u32(cached(port).vantagePoint)));
}

void updateSensorHeightMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kSensorHeightNode,
               sensorHeightBound(port, u32(cached(port).vantagePoint)));
}

// Runs the programming and the Bayer phase without the region checks or the memory-window writes a
// region setter adds.
void reprogramGeometry(PortContext& port) {
    programTapGeometry(port);
    rerunBayerPhase(port);
}

void initGeometryValues(PortContext& port) {
    GeometryValues& g = cached(port);
    initialFromRecord(port, kTapGeometryId, g.tapGeometry);
    initialFromRecord(port, kSensorWidthId, g.sensorWidth);
    initialFromRecord(port, kSensorHeightId, g.sensorHeight);
    initialFromRecord(port, kVantagePointId, g.vantagePoint);
    initialFromRecord(port, kWidthId, g.width);
    initialFromRecord(port, kHeightId, g.height);
    initialFromRecord(port, kXOffsetId, g.xOffset);
    initialFromRecord(port, kYOffsetId, g.yOffset);
    keepWidthRow(port);
}

// Bundles the name, the eight handler rows, the memory-width keys and the start function.
constexpr Feature kGeometryFeature{"GeometrySorter", kRows, kKeys, initGeometryValues};

}  // namespace px5::applet
