/*
 * Keeps each supported tap geometry in a constant table and turns one geometry, a vantage point
 * and a sensor region into a sorter plan. planTapGeometry looks up the row, then derives
 * per-Y-zone start lines and steps, the tap width and count, the order and mirroring of sorter
 * positions, and the memory Y window. It also fills the select values, either from the row's
 * 16-nibble resort word (passed through mirroredResort when X is mirrored) or from four fixed
 * selects.
 */
#include "px5/camera/TapGeometry.h"

#include <algorithm>

#include "px5/camera/LineTapGeometry.h"

namespace px5::camera {
namespace {

using X = XArrangement;
using Y = YArrangement;

// Initial mirror flag per sorter position; 1 marks a position read mirrored. The plan copies these
// flags and toggles them for vantage points that mirror X.
constexpr std::array<std::uint32_t, 4> kPlain{0, 0, 0, 0};
constexpr std::array<std::uint32_t, 4> kEnd{0, 1, 0, 1};
constexpr std::array<std::uint32_t, 4> kMiddle{1, 0, 1, 0};

// clang-format off
constexpr std::array<TapGeometryRow, 20> kGeometries{{
    {0x01100110, X::Single,       Y::OneY,    kPlain,  0x0123456789abcdefULL},  // 1X-1Y
    {0x01100210, X::Single,       Y::TwoY,    kPlain,  0x024613578ace9bdfULL},  // 1X-2Y
    {0x01100211, X::Single,       Y::TwoYEnd, kPlain,  0x024613578ace9bdfULL},  // 1X-2YE
    {0x01200110, X::Single,       Y::OneY,    kPlain,  0x0123456789abcdefULL},  // 1X2-1Y
    {0x01200211, X::Paired,       Y::TwoYEnd, kPlain,  0x0145236789cdabefULL},  // 1X2-2YE
    {0x01300110, X::Single,       Y::OneY,    kPlain,  0x0123456789abcdefULL},  // 1X3-1Y
    {0x01400110, X::Single,       Y::OneY,    kPlain,  0x0123456789abcdefULL},  // 1X4-1Y
    {0x02100110, X::Two,          Y::OneY,    kPlain,  0x024613578ace9bdfULL},  // 2X-1Y
    {0x02110110, X::TwoEnd,       Y::OneY,    kEnd,    0x024675318acefdb9ULL},  // 2XE-1Y
    {0x02120110, X::TwoMiddle,    Y::OneY,    kMiddle, 0x64201357eca89bdfULL},  // 2XM-1Y
    {0x02100210, X::Two,          Y::TwoY,    kPlain,  0x048c159d26ae37bfULL},  // 2X-2Y
    {0x02100211, X::Two,          Y::TwoYEnd, kPlain,  0x048c159d26ae37bfULL},  // 2X-2YE
    {0x02110210, X::TwoEnd,       Y::TwoY,    kEnd,    0x048cd95126aefb73ULL},  // 2XE-2Y
    {0x02110211, X::TwoEnd,       Y::TwoYEnd, kEnd,    0x048cd95126aefb73ULL},  // 2XE-2YE
    {0x02120210, X::TwoMiddle,    Y::TwoY,    kMiddle, 0xc840159dea6237bfULL},  // 2XM-2Y
    {0x02120211, X::TwoMiddle,    Y::TwoYEnd, kMiddle, 0xc840159dea6237bfULL},  // 2XM-2YE
    {0x02200110, X::Paired,       Y::OneY,    kPlain,  0x0145236789cdabefULL},  // 2X2-1Y
    {0x02210110, X::PairedEnd,    Y::OneY,    kEnd,    0x0145763289cdfebaULL},  // 2X2E-1Y
    {0x02220110, X::PairedMiddle, Y::OneY,    kMiddle, 0x54102367dc98abefULL},  // 2X2M-1Y
    {0x04100110, X::Four,         Y::OneY,    kPlain,  0x048c159d26ae37bfULL},  // 4X-1Y
}};
// clang-format on

constexpr std::uint32_t toggled(std::uint32_t flag) {
    return flag == 0 ? 1 : 0;
}

}  // namespace

std::span<const TapGeometryRow> tapGeometries() {
    return kGeometries;
}

std::optional<TapGeometryRow> findTapGeometry(std::int32_t code) {
    for (const TapGeometryRow& row : kGeometries)
        if (row.code == code) return row;
    return std::nullopt;
}

// Paired arrangements give 2 and Four gives 4 whatever the Y arrangement. The Two variants double
// the Y zone count, so 2XE-2Y gives 4.
std::uint32_t zoneCount(const TapGeometryRow& row) {
    switch (row.x) {
        case X::Single:
            return yZoneCount(row.y);
        case X::Two:
        case X::TwoEnd:
        case X::TwoMiddle:
            return 2 * yZoneCount(row.y);
        case X::Paired:
        case X::PairedEnd:
        case X::PairedMiddle:
            return 2;
        case X::Four:
            return 4;
    }
    return 1;
}

// Reverses the four nibbles inside each 16-bit group and keeps the groups in place, so a group
// reading a, b, c, d from the top becomes d, c, b, a.
std::uint64_t mirroredResort(std::uint64_t resort) {
    std::uint64_t out = 0;
    for (unsigned group = 0; group < 4; ++group) {
        for (unsigned k = 0; k < 4; ++k) {
            // Nibble k of a group (from the most significant) goes to nibble 3 - k.
            const unsigned from = 60 - 4 * (4 * group + k);
            const unsigned to = 60 - 4 * (4 * group + 3 - k);
            out |= ((resort >> from) & 0xF) << to;
        }
    }
    return out;
}

namespace {

// x / d, without a division for the common divisors 1 and 2.
std::uint32_t quotient(std::uint32_t x, std::uint32_t d) {
    return d == 1 ? x : d == 2 ? x >> 1 : x / d;
}

}  // namespace

std::optional<TapGeometryPlan> planTapGeometry(const SorterProfile& profile,
                                               const TapGeometryInputs& in) {
    const std::optional<TapGeometryRow> row = findTapGeometry(in.geometry);
    // Vantage points run 0 to 3; any other value, like an unknown geometry code, gives no plan.
    if (!row || in.vantagePoint > 3) return std::nullopt;
    const std::uint32_t v = in.vantagePoint;
    const SensorRegion& r = in.region;
    const bool mirrorX = mirrorsX(v);
    const bool bottom = mirrorsY(v);

    // Lines: per Y zone its start line and step, for a top vantage point first.
    const std::uint32_t yZones = yZoneCount(row->y);
    const std::uint32_t linesPerZone = quotient(r.sensorHeight, yZones);
    // A sensor height below the Y zone count leaves no line per zone; 1001 lines in 2 zones give
    // 500 each.
    if (linesPerZone == 0) return std::nullopt;
    std::array<std::uint32_t, 2> startLine{0, 0};
    std::array<std::int32_t, 2> step{1, 1};
    bool linear = row->y == Y::OneY;
    if (row->y == Y::TwoY) startLine[1] = linesPerZone;
    if (row->y == Y::TwoYEnd) {
        startLine[1] = r.sensorHeight - 1;
        step[1] = -1;
    }
    // A single Y zone read from the top needs only the lines down to the region's end, e.g.
    // yOffset 100 and height 200 give 300.
    const std::uint32_t frameHeight =
        row->y == Y::OneY && !bottom ? r.yOffset + r.height : r.sensorHeight;
    // Step is still +1 here, so the cast is exact. With 500 lines per zone, a TwoY pair becomes
    // starts 499 and 999 with step -1. TwoYEnd keeps its starts and steps, and any bottom vantage
    // point turns linear mode off.
    if (bottom && row->y != Y::TwoYEnd) {
        // Read each zone from its last line upwards.
        for (std::uint32_t z = 0; z < yZones; ++z) {
            startLine[z] += (linesPerZone - 1) * static_cast<std::uint32_t>(step[z]);
            step[z] = -step[z];
        }
        linear = false;
    }

    // Columns.
    const std::uint32_t zones = zoneCount(*row);
    const std::uint32_t xZones = quotient(zones, yZones);
    const std::uint32_t lineLength =
        row->x == X::Single && !mirrorX ? r.xOffset + r.width : r.sensorWidth;
    // With sensor width 4096, 4 zones and 2 Y zones this is 1024 * 2 = 2048. An unmirrored single
    // X zone needs only the columns up to the region's right edge.
    const std::uint32_t tapWidth = quotient(lineLength, zones) * yZones;
    // Rounds up to a multiple of 4 (2046 becomes 2048). Only sorterWidth uses the rounded value;
    // tapWidth keeps the exact one.
    const std::uint32_t perZone = profile.roundTapWidthToFour ? (tapWidth + 3) / 4 * 4 : tapWidth;

    TapGeometryPlan plan;
    plan.sorterWidth = perZone * zones;
    plan.translateVantagePoint = mirrorX ? 1 : 0;
    plan.tapWidth = tapWidth;
    plan.tapCount = zones;
    plan.yZones = yZones;
    plan.frameHeight = frameHeight;
    plan.operationMode = linear ? 1 : 0;
    plan.interleaveLineLength = xZones * tapWidth;
    plan.startLine = startLine;
    plan.stepLine = step;

    // Which zone each sorter position takes, and which positions read mirrored.
    plan.tapOrder = {0, 1, 2, 3};
    plan.tapMirror = row->initialMirror;
    for (std::uint32_t y = 0; y < yZones; ++y) {
        for (std::uint32_t x = 0; x < xZones; ++x) {
            const std::uint32_t i = y * xZones + x;
            const std::uint32_t flippedX = y * xZones + (xZones - 1 - x);
            const std::uint32_t flippedY = (yZones - 1 - y) * xZones + x;
            // Vantage 1 reverses X within each Y row and toggles mirroring, 2 reverses the Y rows,
            // and 3 does both. With 4X-1Y, vantage 1 gives order 3, 2, 1, 0 with every flag
            // toggled.
            switch (v) {
                case 0:
                    plan.tapOrder[i] = i;
                    break;
                case 1:
                    plan.tapOrder[i] = flippedX;
                    plan.tapMirror[i] = toggled(plan.tapMirror[i]);
                    break;
                case 2:
                    plan.tapOrder[flippedY] = i;
                    break;
                default:
                    plan.tapOrder[flippedY] = flippedX;
                    plan.tapMirror[flippedY] = toggled(plan.tapMirror[flippedY]);
                    break;
            }
        }
    }

    // Memory Y window: the region, or cut at the frame's end.
    if (std::uint64_t{r.yOffset} + r.height <= frameHeight || linear) {
        plan.windowLength = r.height;
        plan.windowOffset = r.yOffset;
    } else if (static_cast<std::int32_t>(frameHeight - r.yOffset) >= 1) {
        plan.windowLength = frameHeight - r.yOffset;
        plan.windowOffset = r.yOffset;
    } else {
        plan.windowLength = 1;
        plan.windowOffset = frameHeight - 1;
    }

    if (profile.resortSelects >= 16) {
        const std::uint64_t word = mirrorX ? mirroredResort(row->resort) : row->resort;
        for (unsigned k = 0; k < 16; ++k)
            plan.selects[k] = static_cast<std::uint32_t>((word >> (60 - 4 * k)) & 0xF);
        plan.selectCount = 16;
    } else {
        // A design with four selects only swaps the middle pair for paired taps.
        const std::array<std::uint32_t, 4> four = fixedFourSelects(isPaired(row->x));
        std::copy(four.begin(), four.end(), plan.selects.begin());
        plan.selectCount = 4;
    }
    return plan;
}

}  // namespace px5::camera
