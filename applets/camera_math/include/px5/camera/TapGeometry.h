// The tap-geometry sorter: from a camera's tap geometry, its sensor, the vantage
// point and the region of interest, every setting of the port's sorter, line
// interleaver, line-address generator and memory window.
//
// A geometry code names how many zones of a line (X) and of the frame (Y) the camera
// sends at once and from where it reads them: from the left (plain), from the outer
// ends (E) or from the middle (M), with paired neighbours (X2) or not.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "px5/camera/SensorRegion.h"

namespace px5::camera {

enum class XArrangement : std::uint8_t {
    Single,
    Two,
    TwoEnd,
    TwoMiddle,
    Paired,
    PairedEnd,
    PairedMiddle,
    Four,
};

// 1Y: one zone of lines. 2Y: the top and bottom half, both read downwards. 2YE: the
// top half read downwards and the bottom half read upwards from the last line.
enum class YArrangement : std::uint8_t { OneY, TwoY, TwoYEnd };

struct TapGeometryRow {
    std::int32_t code = 0;
    XArrangement x = XArrangement::Single;
    YArrangement y = YArrangement::OneY;
    std::array<std::uint32_t, 4> initialMirror{};
    // 16 selects of 4 bits, select k in digit k counted from the most significant,
    // for a vantage point that does not mirror x.
    std::uint64_t resort = 0;
};

// The 20 geometries, in the order of their enumeration run.
std::span<const TapGeometryRow> tapGeometries();
std::optional<TapGeometryRow> findTapGeometry(std::int32_t code);

constexpr std::uint32_t yZoneCount(YArrangement y) {
    return y == YArrangement::OneY ? 1 : 2;
}
// Zones the sorter handles (its tap count).
std::uint32_t zoneCount(const TapGeometryRow& row);
constexpr bool isPaired(XArrangement x) {
    return x == XArrangement::Paired || x == XArrangement::PairedEnd ||
           x == XArrangement::PairedMiddle;
}

// The resort word for a vantage point that mirrors x: each group of four selects in
// reverse order.
std::uint64_t mirroredResort(std::uint64_t resort);

// What differs between applets in the sorter.
struct SorterProfile {
    bool roundTapWidthToFour = true;   // sorter width = tap width rounded up to 4, times zones
    std::uint32_t resortSelects = 16;  // 16 selects from the resort word, or 4 fixed ones
};

struct TapGeometryInputs {
    std::int32_t geometry = 0;
    std::uint32_t vantagePoint = 0;
    SensorRegion region;
};

// Every value one programming run writes, in the order the design receives them.
struct TapGeometryPlan {
    std::uint32_t sorterWidth = 0;
    std::uint32_t translateVantagePoint = 0;
    std::uint32_t tapWidth = 0;
    std::uint32_t tapCount = 0;
    std::uint32_t yZones = 0;
    std::uint32_t windowLength = 0;  // memory Y window, clipped to the frame
    std::uint32_t windowOffset = 0;
    std::uint32_t frameHeight = 0;
    std::uint32_t operationMode = 0;  // 1 with linear readout, else 0
    std::uint32_t interleaveLineLength = 0;
    std::array<std::uint32_t, 4> tapOrder{};
    std::array<std::uint32_t, 4> tapMirror{};
    std::array<std::uint32_t, 2> startLine{};
    std::array<std::int32_t, 2> stepLine{};
    std::array<std::uint32_t, 16> selects{};
    std::uint32_t selectCount = 0;  // how many of `selects` the design has
};

// The plan for one run, or nothing when the inputs cannot be programmed: a geometry
// outside the table, a vantage point outside 0..3, or a sensor height that leaves a
// zone of lines empty (fewer lines than Y zones), whose start line would lie before
// the frame. Nothing is written then (-6000).
std::optional<TapGeometryPlan> planTapGeometry(const SorterProfile& profile,
                                               const TapGeometryInputs& in);

}  // namespace px5::camera
