// Handlers of the line geometry: rows, checks, programming and the maxima of
// the region descriptions.
//
// Every setter checks the new value and the region it makes before anything
// changes: its catalogue row, the line limit L (the sensor width while the
// line is mirrored, else the applet's line maximum, its FG_SENSORWIDTH row's
// maximum), the multiple of widths and x offsets, the tap-geometry plan and,
// for the height and y offset, the vertical rule of the applet's profile: a
// line camera's image lines (each within its row, and the image-height
// window), or an area camera's frame window (height and y offset together
// within the height row's maximum). Only then is the value stored and the
// design written: the sorter, the Bayer start phase (a region change, in a
// design with a Bayer stage), the setter's memory-window parameter and the
// image-height window. Sums of offsets and widths are formed in 64 bits, so
// values a configuration load stored unchecked cannot wrap.
//
// When a design write fails part-way, the cached value goes back and the same
// writes are made again from it, so that cache and design agree; what that
// second programming meets is dropped, and the first failure is the answer.
#include "LineGeometry.h"

#include <optional>

#include "ColourFormat.h"
#include "GeometrySorter.h"
#include "ImageHeightWindow.h"
#include "RegionChecks.h"
#include "TapSorter.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/PortHost.h"
#include "port/SetterConvention.h"
#include "px5/camera/CameraFormat.h"
#include "px5/camera/LineTapGeometry.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kWidthId = standardId("FG_WIDTH");
constexpr std::int32_t kHeightId = standardId("FG_HEIGHT");
constexpr std::int32_t kXOffsetId = standardId("FG_XOFFSET");
constexpr std::int32_t kYOffsetId = standardId("FG_YOFFSET");
constexpr std::int32_t kSensorWidthId = standardId("FG_SENSORWIDTH");
constexpr std::int32_t kTapGeometryId = standardId("FG_TAPGEOMETRY");
constexpr std::int32_t kVantagePointId = standardId("FG_VANTAGEPOINT");

using Field = std::int32_t GeometryValues::*;

GeometryValues& cached(PortContext& port) {
    return port.values().geometry;
}
std::uint32_t u32(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

// ---- Limits

// A row maximum kept in the cached values (GeometryValues), or -2031.
std::uint64_t rowMaximum(std::int64_t kept) {
    if (kept < 0) throw px5::error::kSdkUnavailable;
    return static_cast<std::uint64_t>(kept);
}

// Vantage points 1 and 3 mirror the line.
bool mirrorsLine(std::int32_t vantagePoint) {
    return vantagePoint == 1 || vantagePoint == 3;
}

// L: the sensor width while the line is mirrored, else the applet's maximum
// (at top-left whatever the sensor width).
std::uint64_t lineLimit(const GeometryValues& g) {
    return mirrorsLine(g.vantagePoint) ? u32(g.sensorWidth) : rowMaximum(g.sensorWidthRowMaximum);
}

// What L leaves beside `used` (an offset or a width); 0 when nothing.
std::uint64_t lineRoom(const GeometryValues& g, std::int32_t used) {
    const std::uint64_t limit = lineLimit(g);
    return u32(used) > limit ? 0 : limit - u32(used);
}

bool frameWindow(const PortContext& port) {
    return cameraProfile(port).lineRegionRows == LineRegionRows::FrameWindow;
}

// The vertical limit V: the height row's maximum.
std::uint64_t linesLimit(const PortContext& port) {
    return rowMaximum(port.values().geometry.heightRowMaximum);
}
// What V leaves beside `used`; 0 when nothing.
std::uint64_t linesRoom(const PortContext& port, std::int32_t used) {
    const std::uint64_t limit = linesLimit(port);
    return u32(used) > limit ? 0 : limit - u32(used);
}

// The region checks: the line within L; the lines (a frame window: its y
// offset and height) within V, and nothing at a bottom vantage point.
void checkLine(const GeometryValues& g) {
    if (std::uint64_t{u32(g.xOffset)} + u32(g.width) > lineLimit(g)) {
        throw px5::error::kValueNotAccepted;
    }
}
void checkLines(const PortContext& port, const GeometryValues& g) {
    const std::uint64_t limit = g.vantagePoint == 2 || g.vantagePoint == 3 ? 0 : linesLimit(port);
    const std::uint64_t lines =
        frameWindow(port) ? std::uint64_t{u32(g.yOffset)} + u32(g.height) : u32(g.height);
    if (lines > limit) throw px5::error::kValueNotAccepted;
}

// ---- Programming

// The plan of the region `g`, kept in the port's planner until it plans
// again; -6000 when there is none.
const camera::LineSorterPlan& planOf(PortContext& port, const GeometryValues& g) {
    const camera::LineSorterPlan* plan = cached(port).linePlanner.plan(
        cameraProfile(port).lineSorter,
        {g.tapGeometry, u32(g.vantagePoint), u32(g.sensorWidth), u32(g.xOffset), u32(g.width)});
    if (plan == nullptr) throw px5::error::kValueNotAccepted;
    return *plan;
}

// What a setter writes: the sorter alone (the tap geometry), or the sorter and
// the Bayer start phase of a region change, then its memory-window parameter
// and, in a line camera, the image-height window.
enum class After : std::uint8_t { SorterOnly, Region, XLength, XOffset, Height, YOffset };

void checkWindow(const PortContext& port, const GeometryValues& g, After after) {
    if ((after != After::Height && after != After::YOffset) || frameWindow(port)) return;
    const LineTriggerValues& trigger = port.values().lineTrigger;
    if (!imageWindowLength(trigger.imgTriggerMode, u32(g.height), trigger.imgTriggerAsyncHeight)) {
        throw px5::error::kValueNotAccepted;
    }
}

// The design writes of a setter from the cached values.
void program(PortContext& port, const camera::LineSorterPlan& plan, After after) {
    const GeometryValues& g = cached(port);
    const BufferKeys buffer(port);
    writeLineSorter(buffer, plan);
    if (after != After::SorterOnly) rerunBayerPhase(port);
    switch (after) {
        case After::XLength:
            buffer.word(BufferKey::XLength, u32(g.width));
            break;
        case After::XOffset:
            buffer.word(BufferKey::XOffset, u32(g.xOffset));
            break;
        case After::Height:
            buffer.word(BufferKey::YLength, u32(g.height));
            if (!frameWindow(port)) programImageHeightWindow(port);
            break;
        case After::YOffset:
            if (frameWindow(port)) {
                buffer.word(BufferKey::YOffset, u32(g.yOffset));
            } else {
                programImageHeightWindow(port);
            }
            break;
        case After::SorterOnly:
        case After::Region:
            break;
    }
}

// After a failed write: the same writes from the restored cache (errors dropped).
void programAgain(PortContext& port, After after) {
    try {
        program(port, planOf(port, cached(port)), after);
    } catch (int) {
    }
}

// The setter steps: `check` refuses the new region (the cache holding the new
// value while the checks run, the old one back after them), then the plan and
// the window are checked, the value stored and the design written. True when
// the value was taken.
template <typename Check>
bool setRegionValue(PortContext& port, Field field, std::int32_t value, bool throwOnError,
                    After after, Check&& check) {
    GeometryValues& g = cached(port);
    const camera::LineSorterPlan* plan = nullptr;
    bool writing = false;
    try {
        applySetting(
            true,
            [&] {
                const CachedValueGuard<std::int32_t> trial(g.*field);
                g.*field = value;
                const GeometryValues& next = g;
                check(next);
                plan = &planOf(port, next);
                checkWindow(port, next, after);
            },
            g.*field, value,
            [&] {
                writing = true;
                program(port, *plan, after);
            });
        return true;
    } catch (int) {
        if (writing) programAgain(port, after);
        if (throwOnError) throw;
    }
    return false;
}

// ---- Descriptor updaters

void setMaximum(PortContext& port, GeometryValues::RegionNode node, std::uint64_t maximum) {
    setRegionMaximum(port, node, static_cast<std::int32_t>(static_cast<std::uint32_t>(maximum)));
}
void updateWidthMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kWidthNode, lineRoom(cached(port), cached(port).xOffset));
}
void updateXOffsetMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kXOffsetNode, lineRoom(cached(port), cached(port).width));
}
// A line camera's height and y offset each reach V; a frame window's share it.
std::uint64_t heightRoom(const PortContext& port, const GeometryValues& g) {
    return frameWindow(port) ? linesRoom(port, g.yOffset) : linesLimit(port);
}
std::uint64_t yOffsetRoom(const PortContext& port, const GeometryValues& g) {
    return frameWindow(port) ? linesRoom(port, g.height) : linesLimit(port);
}
void updateHeightMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kHeightNode, heightRoom(port, cached(port)));
}
void updateYOffsetMaximum(PortContext& port) {
    setMaximum(port, GeometryValues::kYOffsetNode, yOffsetRoom(port, cached(port)));
}

// ---- Setters

// FG_SENSORWIDTH: at least the row's minimum; the cached camera format must
// decode (-2031); at most the row's maximum; the line must fit it.
void setSensorWidth(PortContext& port, std::int32_t value, bool throwOnError) {
    const bool taken =
        setRegionValue(port, &GeometryValues::sensorWidth, value, throwOnError, After::Region,
                       [&](const GeometryValues& next) {
                           const std::optional<ParameterLimits> row =
                               port.engine().parameterLimits(port.port(), kSensorWidthId);
                           if (!row) throw px5::error::kSdkUnavailable;
                           if (u32(value) < static_cast<std::uint32_t>(row->min)) {
                               throw px5::error::kValueNotAccepted;
                           }
                           if (!camera::findCameraFormat(port.values().cameraLink.cameraType)) {
                               throw px5::error::kSdkUnavailable;
                           }
                           if (u32(value) > static_cast<std::uint32_t>(row->max)) {
                               throw px5::error::kValueNotAccepted;
                           }
                           checkLine(next);
                       });
    if (taken) {
        runUpdaters(port, updateWidthMaximum, updateHeightMaximum, updateXOffsetMaximum,
                    updateYOffsetMaximum);
    }
}

void setVantagePoint(PortContext& port, std::int32_t value, bool throwOnError) {
    const bool taken = setRegionValue(port, &GeometryValues::vantagePoint, value, throwOnError,
                                      After::Region, [&](const GeometryValues& next) {
                                          checkEnumeration(port, kVantagePointId, value);
                                          checkLine(next);
                                          checkLines(port, next);
                                      });
    if (taken) {
        runUpdaters(port, updateLineSensorWidthMaximum, updateWidthMaximum, updateHeightMaximum,
                    updateXOffsetMaximum, updateYOffsetMaximum);
    }
}

// FG_WIDTH: its row, then at most L less the x offset, then the multiple (-7080).
void setWidth(PortContext& port, std::int32_t value, bool throwOnError) {
    const GeometryValues& g = cached(port);
    const bool taken =
        setRegionValue(port, &GeometryValues::width, value, throwOnError, After::XLength,
                       [&](const GeometryValues& next) {
                           checkWidthThenBound(port, value, [&] { return lineRoom(g, g.xOffset); });
                           checkWidthStep(port, value);
                           checkLine(next);
                       });
    if (taken) {
        runUpdaters(port, updateLineSensorWidthMaximum, updateHeightMaximum, updateXOffsetMaximum,
                    updateYOffsetMaximum);
    }
}

void setXOffset(PortContext& port, std::int32_t value, bool throwOnError) {
    const GeometryValues& g = cached(port);
    const bool taken = setRegionValue(port, &GeometryValues::xOffset, value, throwOnError,
                                      After::XOffset, [&](const GeometryValues& next) {
                                          checkRangeThenBound(port, kXOffsetId, value,
                                                              [&] { return lineRoom(g, g.width); });
                                          checkWidthStep(port, value);
                                          checkLine(next);
                                      });
    if (taken) runUpdaters(port, updateLineSensorWidthMaximum, updateWidthMaximum);
}

// FG_HEIGHT and FG_YOFFSET: each within its own row, then (a frame window)
// at most V less the other. A line camera's y offset is checked against V
// alone: its row, as the catalogue builds it, ends a line below V, and the
// updaters set its description's maximum to V once a region setter runs.
void setHeight(PortContext& port, std::int32_t value, bool throwOnError) {
    const GeometryValues& g = cached(port);
    const bool taken = setRegionValue(port, &GeometryValues::height, value, throwOnError,
                                      After::Height, [&](const GeometryValues& next) {
                                          checkRangeThenBound(port, kHeightId, value,
                                                              [&] { return heightRoom(port, g); });
                                          checkLines(port, next);
                                      });
    if (taken) runUpdaters(port, updateYOffsetMaximum);
}

void setYOffset(PortContext& port, std::int32_t value, bool throwOnError) {
    const GeometryValues& g = cached(port);
    const bool taken = setRegionValue(
        port, &GeometryValues::yOffset, value, throwOnError, After::YOffset,
        [&](const GeometryValues& next) {
            if (frameWindow(port)) {
                checkRangeThenBound(port, kYOffsetId, value, [&] { return yOffsetRoom(port, g); });
            } else {
                checkIntegerBounds(u32(value), 0, linesLimit(port));
            }
            checkLines(port, next);
        });
    if (taken) runUpdaters(port, updateHeightMaximum);
}

// FG_TAPGEOMETRY: one of the applet's geometries; only the sorter follows.
void setTapGeometry(PortContext& port, std::int32_t value, bool throwOnError) {
    setRegionValue(port, &GeometryValues::tapGeometry, value, throwOnError, After::SorterOnly,
                   [&](const GeometryValues&) { checkEnumeration(port, kTapGeometryId, value); });
}

constexpr HandlerRow kRows[] = {
    handler<setWidth, getCached<&GeometryValues::width>>(kWidthId),
    handler<setHeight, getCached<&GeometryValues::height>>(kHeightId),
    handler<setXOffset, getCached<&GeometryValues::xOffset>>(kXOffsetId),
    handler<setYOffset, getCached<&GeometryValues::yOffset>>(kYOffsetId),
    handler<setSensorWidth, getCached<&GeometryValues::sensorWidth>>(kSensorWidthId),
    handler<setTapGeometry, getCached<&GeometryValues::tapGeometry>>(kTapGeometryId),
    handler<setVantagePoint, getCached<&GeometryValues::vantagePoint>>(kVantagePointId),
};

// The cached values, and the row maxima every set reads.
void initLineGeometryValues(PortContext& port) {
    initGeometryValues(port);
    GeometryValues& g = cached(port);
    g.sensorWidthRowMaximum = catalogueRow(port, kSensorWidthId).maximum;
    g.heightRowMaximum = catalogueRow(port, kHeightId).maximum;
}

}  // namespace

void updateLineSensorWidthMaximum(PortContext& port) {
    // The maximum it sets is the row's, a constant: a node that holds it
    // already is left as it is, whatever the camera format.
    const std::int64_t kept = cached(port).sensorWidthRowMaximum;
    const ParameterInfoNode* node = regionNode(port, GeometryValues::kSensorWidthNode);
    if (kept >= 0 && node != nullptr &&
        node->u.integer.max == static_cast<std::int32_t>(static_cast<std::uint32_t>(kept))) {
        return;
    }
    if (!camera::findCameraFormat(port.values().cameraLink.cameraType)) return;
    setMaximum(port, GeometryValues::kSensorWidthNode,
               rowMaximum(cached(port).sensorWidthRowMaximum));
}

constexpr Feature kLineGeometryFeature{"LineGeometry", kRows, {}, initLineGeometryValues};

}  // namespace px5::applet
