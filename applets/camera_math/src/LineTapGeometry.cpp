/*
 * Turns a geometry code, vantage point and line into every line-sorter setting. A row is found by
 * code and checked, then the two widths are formed in 64 bits and checked against the 32-bit limit
 * before anything is stored, so a failing run leaves its target untouched. The tap arrays and
 * resort selects come next; they depend only on the row and the vantage point. LineSorterPlanner
 * keeps those values and recomputes only the widths while the configuration, geometry and vantage
 * point stay the same.
 */
#include "px5/camera/LineTapGeometry.h"

#include <limits>

#include "px5/camera/TapGeometry.h"

namespace px5::camera {
namespace {

constexpr std::uint64_t kWordLimit = std::numeric_limits<std::uint32_t>::max();

// A multiple of 0 or 1 leaves the value as it is. Example with 4: 10 becomes (13) & ~3 = 12.
// Example with 6: (10 + 5) / 6 * 6 = 12.
std::uint64_t roundedUp(std::uint64_t value, std::uint32_t multiple) {
    if (multiple <= 1) return value;
    // The multiples the tables name are powers of two: no division.
    if ((multiple & (multiple - 1)) == 0)
        return (value + multiple - 1) & ~std::uint64_t{multiple - 1};
    return (value + multiple - 1) / multiple * multiple;
}

}  // namespace

// A linear scan that returns the first matching row. The pointer points into the configuration's
// table.
const LineGeometryRow* findLineGeometry(const LineSorterConfiguration& configuration,
                                        std::int32_t code) {
    for (const LineGeometryRow& row : configuration.geometries) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

std::optional<LineSorterPlan> planLineSorter(const LineSorterConfiguration& configuration,
                                             const LineSorterInputs& in) {
    // The plan is built in place and dropped when the overload fails.
    std::optional<LineSorterPlan> plan(std::in_place);
    if (!planLineSorter(configuration, in, *plan)) plan.reset();
    return plan;
}

namespace {

// The row of the inputs' geometry when the configuration can plan it at their
// vantage point, else null.
const LineGeometryRow* plannedRow(const LineSorterConfiguration& configuration,
                                  const LineSorterInputs& in) {
    const LineGeometryRow* row = findLineGeometry(configuration, in.geometry);
    // Rows with no zones, or with more zones than the arrays hold, are rejected. So is a
    // configuration whose arrays exceed kMaxSorterTaps. Either would index past the plan's arrays
    // in planTaps.
    if (row == nullptr || row->zones == 0 || row->zones > configuration.arrayLength ||
        configuration.arrayLength > kMaxSorterTaps) {
        return nullptr;
    }
    if (in.vantagePoint != kTopLeft && in.vantagePoint != kTopRight) return nullptr;
    return row;
}

// The sorter and tap widths of the line the inputs give; false when either
// does not fit 32 bits.
bool planWidths(const LineSorterConfiguration& configuration, const LineGeometryRow& row,
                const LineSorterInputs& in, LineSorterPlan& plan) {
    const bool mirrored = in.vantagePoint == kTopRight;
    // Example: a region-width row at top left with x offset 100 and width 500 takes a line of 600.
    // At top right it takes the sensor width.
    const std::uint64_t line = row.widthFromRegion && !mirrored
                                   ? std::uint64_t{in.xOffset} + in.width
                                   : std::uint64_t{in.sensorWidth};
    // Example: 3X on a line of 1000 gives a tap width of 333 (the remainder is dropped). Rounded
    // up to 4 that is 336, and times 4 sorter taps the sorter width is 1344.
    const std::uint64_t tapWidth = row.zones == 1 ? line : line / row.zones;
    const std::uint64_t sorterWidth =
        std::uint64_t{row.tapCount} * roundedUp(tapWidth, configuration.widthMultiple);
    if (sorterWidth > kWordLimit || tapWidth > kWordLimit) return false;
    plan.sorterWidth = static_cast<std::uint32_t>(sorterWidth);
    plan.tapWidth = static_cast<std::uint32_t>(tapWidth);
    return true;
}

// Every value but the two widths: they follow from the row and the vantage
// point alone.
void planTaps(const LineSorterConfiguration& configuration, const LineGeometryRow& row,
              std::uint32_t vantagePoint, LineSorterPlan& plan) {
    const bool mirrored = vantagePoint == kTopRight;
    plan.translateVantagePoint = vantagePoint != kTopLeft ? 1 : 0;
    plan.tapCount = row.tapCount;
    plan.dummyTaps = row.dummyTaps ? 1 : 0;
    plan.arrayLength = configuration.arrayLength;
    // Entries below the zone count are overwritten by the loop below; the rest keep the preset.
    plan.tapOrder = configuration.tapOrderPreset;
    plan.tapMirror = {};
    for (std::uint32_t i = 0; i < configuration.arrayLength; ++i)
        plan.tapMirror[i] = (row.mirrorPreset >> i) & 1u;
    // Example: 2XE (preset 0b10) at top right gives tap order {1,0,2,3} and mirror {1,0,0,0}.
    for (std::uint32_t i = 0; i < row.zones; ++i) {
        plan.tapOrder[i] = mirrored ? row.zones - 1 - i : i;
        if (mirrored) plan.tapMirror[i] = plan.tapMirror[i] == 0 ? 1 : 0;
    }

    // Both fields are cleared, so a kept plan never holds selects from an earlier geometry.
    plan.selectCount = 0;
    plan.selects = {};
    switch (configuration.selects) {
        case ResortSelects::Sixteen: {
            const std::uint64_t word = mirrored ? mirroredResort(row.resort) : row.resort;
            for (unsigned k = 0; k < kMaxResortSelects; ++k)
                plan.selects[k] = static_cast<std::uint32_t>((word >> (60 - 4 * k)) & 0xF);
            plan.selectCount = kMaxResortSelects;
            break;
        }
        case ResortSelects::FixedFour: {
            const std::array<std::uint32_t, 4> four = fixedFourSelects(row.pairedTaps);
            for (unsigned k = 0; k < four.size(); ++k)
                plan.selects[k] = four[k];
            plan.selectCount = static_cast<std::uint32_t>(four.size());
            break;
        }
        case ResortSelects::None:
            break;
    }
}

}  // namespace

bool planLineSorter(const LineSorterConfiguration& configuration, const LineSorterInputs& in,
                    LineSorterPlan& plan) {
    const LineGeometryRow* row = plannedRow(configuration, in);
    // The widths go into a scratch plan, so `plan` is written only once both checks have passed.
    LineSorterPlan widths;
    if (row == nullptr || !planWidths(configuration, *row, in, widths)) return false;
    planTaps(configuration, *row, in.vantagePoint, plan);
    plan.sorterWidth = widths.sorterWidth;
    plan.tapWidth = widths.tapWidth;
    return true;
}

const LineSorterPlan* LineSorterPlanner::plan(const LineSorterConfiguration& configuration,
                                              const LineSorterInputs& in) {
    // The configuration is compared by address, so an equal copy at another address is planned
    // afresh. A failure returns before the keys change, and planWidths writes nothing then, so the
    // kept values stay consistent.
    if (&configuration != keptConfiguration || in.geometry != keptGeometry ||
        in.vantagePoint != keptVantagePoint) {
        const LineGeometryRow* row = plannedRow(configuration, in);
        if (row == nullptr || !planWidths(configuration, *row, in, kept)) return nullptr;
        planTaps(configuration, *row, in.vantagePoint, kept);
        keptConfiguration = &configuration;
        keptRow = row;
        keptGeometry = in.geometry;
        keptVantagePoint = in.vantagePoint;
        return &kept;
    }
    return planWidths(configuration, *keptRow, in, kept) ? &kept : nullptr;
}

}  // namespace px5::camera
