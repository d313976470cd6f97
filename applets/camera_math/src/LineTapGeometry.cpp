#include "px5/camera/LineTapGeometry.h"

#include <limits>

#include "px5/camera/TapGeometry.h"

namespace px5::camera {
namespace {

constexpr std::uint64_t kWordLimit = std::numeric_limits<std::uint32_t>::max();

std::uint64_t roundedUp(std::uint64_t value, std::uint32_t multiple) {
    if (multiple <= 1) return value;
    // The multiples the tables name are powers of two: no division.
    if ((multiple & (multiple - 1)) == 0)
        return (value + multiple - 1) & ~std::uint64_t{multiple - 1};
    return (value + multiple - 1) / multiple * multiple;
}

}  // namespace

const LineGeometryRow* findLineGeometry(const LineSorterConfiguration& configuration,
                                        std::int32_t code) {
    for (const LineGeometryRow& row : configuration.geometries) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

std::optional<LineSorterPlan> planLineSorter(const LineSorterConfiguration& configuration,
                                             const LineSorterInputs& in) {
    std::optional<LineSorterPlan> plan(std::in_place);
    if (!planLineSorter(configuration, in, *plan)) plan.reset();
    return plan;
}

bool planLineSorter(const LineSorterConfiguration& configuration, const LineSorterInputs& in,
                    LineSorterPlan& plan) {
    const LineGeometryRow* row = findLineGeometry(configuration, in.geometry);
    if (row == nullptr || row->zones == 0 || row->zones > configuration.arrayLength ||
        configuration.arrayLength > kMaxSorterTaps) {
        return false;
    }
    if (in.vantagePoint != kTopLeft && in.vantagePoint != kTopRight) return false;
    const bool mirrored = in.vantagePoint == kTopRight;

    const std::uint64_t line = row->widthFromRegion && !mirrored
                                   ? std::uint64_t{in.xOffset} + in.width
                                   : std::uint64_t{in.sensorWidth};
    const std::uint64_t tapWidth = row->zones == 1 ? line : line / row->zones;
    const std::uint64_t sorterWidth =
        std::uint64_t{row->tapCount} * roundedUp(tapWidth, configuration.widthMultiple);
    if (sorterWidth > kWordLimit || tapWidth > kWordLimit) return false;

    plan = LineSorterPlan{};
    plan.sorterWidth = static_cast<std::uint32_t>(sorterWidth);
    plan.translateVantagePoint = in.vantagePoint != kTopLeft ? 1 : 0;
    plan.tapWidth = static_cast<std::uint32_t>(tapWidth);
    plan.tapCount = row->tapCount;
    plan.dummyTaps = row->dummyTaps ? 1 : 0;
    plan.arrayLength = configuration.arrayLength;
    plan.tapOrder = configuration.tapOrderPreset;
    for (std::uint32_t i = 0; i < configuration.arrayLength; ++i)
        plan.tapMirror[i] = (row->mirrorPreset >> i) & 1u;
    for (std::uint32_t i = 0; i < row->zones; ++i) {
        plan.tapOrder[i] = mirrored ? row->zones - 1 - i : i;
        if (mirrored) plan.tapMirror[i] = plan.tapMirror[i] == 0 ? 1 : 0;
    }

    switch (configuration.selects) {
        case ResortSelects::Sixteen: {
            const std::uint64_t word = mirrored ? mirroredResort(row->resort) : row->resort;
            for (unsigned k = 0; k < kMaxResortSelects; ++k)
                plan.selects[k] = static_cast<std::uint32_t>((word >> (60 - 4 * k)) & 0xF);
            plan.selectCount = kMaxResortSelects;
            break;
        }
        case ResortSelects::FixedFour: {
            const std::array<std::uint32_t, 4> four = fixedFourSelects(row->pairedTaps);
            for (unsigned k = 0; k < four.size(); ++k)
                plan.selects[k] = four[k];
            plan.selectCount = static_cast<std::uint32_t>(four.size());
            break;
        }
        case ResortSelects::None:
            break;
    }
    return true;
}

}  // namespace px5::camera
