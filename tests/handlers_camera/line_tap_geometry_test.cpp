// The line sorter's plan: every geometry of the base configuration at both
// vantage points, the worked figures of the sorter's documentation, the RGB
// applet's configuration (no 3X, no rounding, four fixed selects) and the
// inputs that are refused.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "px5/camera/LineTapGeometry.h"

namespace px5::camera {
namespace {

using U4 = std::array<std::uint32_t, 4>;

constexpr LineSorterConfiguration kBase{kBaseLineGeometries};
constexpr LineSorterConfiguration kRgb{
    kLineGeometriesWithout3X, 1, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, ResortSelects::FixedFour};

std::string selectsOf(const LineSorterPlan& plan) {
    std::string digits;
    for (std::uint32_t k = 0; k < plan.selectCount; ++k)
        digits += "0123456789abcdef"[plan.selects[k]];
    return digits;
}
U4 firstFour(const std::array<std::uint32_t, kMaxSorterTaps>& entries) {
    return {entries[0], entries[1], entries[2], entries[3]};
}

// Sensor width 2050, region x offset 16 and width 1000; per geometry and
// vantage point: tap width, sorter width, tap count, dummy taps, tap order,
// mirror and the sixteen selects.
struct Case {
    const char* label;
    std::int32_t code;
    std::uint32_t vantagePoint;
    std::uint32_t tapWidth, sorterWidth, tapCount, dummy;
    U4 order, mirror;
    const char* selects;
};
// clang-format off
constexpr Case kCases[] = {
    {"1X",   0x1100000, 0, 1016, 1016, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123456789abcdef"},
    {"1X",   0x1100000, 1, 2050, 2052, 1, 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "32107654ba98fedc"},
    {"1X2",  0x1200000, 0, 1016, 1016, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123456789abcdef"},
    {"1X2",  0x1200000, 1, 2050, 2052, 1, 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "32107654ba98fedc"},
    {"1X3",  0x1300000, 0, 1016, 1016, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123456789abcdef"},
    {"1X3",  0x1300000, 1, 2050, 2052, 1, 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "32107654ba98fedc"},
    {"1X4",  0x1400000, 0, 1016, 1016, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123456789abcdef"},
    {"1X4",  0x1400000, 1, 2050, 2052, 1, 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "32107654ba98fedc"},
    {"2X",   0x2100000, 0, 1025, 2056, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "024613578ace9bdf"},
    {"2X",   0x2100000, 1, 1025, 2056, 2, 0, {1, 0, 2, 3}, {1, 1, 0, 0}, "64207531eca8fdb9"},
    {"2XE",  0x2110000, 0, 1025, 2056, 2, 0, {0, 1, 2, 3}, {0, 1, 0, 0}, "024675318acefdb9"},
    {"2XE",  0x2110000, 1, 1025, 2056, 2, 0, {1, 0, 2, 3}, {1, 0, 0, 0}, "64201357eca89bdf"},
    {"2XM",  0x2120000, 0, 1025, 2056, 2, 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "64201357eca89bdf"},
    {"2XM",  0x2120000, 1, 1025, 2056, 2, 0, {1, 0, 2, 3}, {0, 1, 0, 0}, "024675318acefdb9"},
    {"2X2",  0x2200000, 0, 1025, 2056, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0145236789cdabef"},
    {"2X2",  0x2200000, 1, 1025, 2056, 2, 0, {1, 0, 2, 3}, {1, 1, 0, 0}, "54107632dc98feba"},
    {"2X2E", 0x2210000, 0, 1025, 2056, 2, 0, {0, 1, 2, 3}, {0, 1, 0, 0}, "0145763289cdfeba"},
    {"2X2E", 0x2210000, 1, 1025, 2056, 2, 0, {1, 0, 2, 3}, {1, 0, 0, 0}, "54102367dc98abef"},
    {"2X2M", 0x2220000, 0, 1025, 2056, 2, 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "54102367dc98abef"},
    {"2X2M", 0x2220000, 1, 1025, 2056, 2, 0, {1, 0, 2, 3}, {0, 1, 0, 0}, "0145763289cdfeba"},
    {"3X",   0x3100000, 0,  683, 2736, 4, 1, {0, 1, 2, 3}, {0, 0, 0, 0}, "048c159d26ae37bf"},
    {"3X",   0x3100000, 1,  683, 2736, 4, 1, {2, 1, 0, 3}, {1, 1, 1, 0}, "c840d951ea62fb73"},
    {"4X",   0x4100000, 0,  512, 2048, 4, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "048c159d26ae37bf"},
    {"4X",   0x4100000, 1,  512, 2048, 4, 0, {3, 2, 1, 0}, {1, 1, 1, 1}, "c840d951ea62fb73"},
};
// clang-format on

// The plan of `configuration` for a case's geometry and vantage point, with
// the sensor and region of the cases.
void expectPlan(const LineSorterConfiguration& configuration, const Case& c) {
    SCOPED_TRACE(testing::Message() << c.label << " at vantage point " << c.vantagePoint);
    const auto plan = planLineSorter(configuration, {c.code, c.vantagePoint, 2050, 16, 1000});
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->tapWidth, c.tapWidth);
    EXPECT_EQ(plan->sorterWidth, c.sorterWidth);
    EXPECT_EQ(plan->tapCount, c.tapCount);
    EXPECT_EQ(plan->dummyTaps, c.dummy);
    EXPECT_EQ(plan->translateVantagePoint, c.vantagePoint);
    EXPECT_EQ(plan->arrayLength, 4u);
    EXPECT_EQ(firstFour(plan->tapOrder), c.order);
    EXPECT_EQ(firstFour(plan->tapMirror), c.mirror);
    EXPECT_EQ(selectsOf(*plan), c.selects);
}

TEST(LineTapGeometry, EveryGeometryAtBothVantagePoints) {
    ASSERT_EQ(std::size(kCases), 2 * kBaseLineGeometries.size());
    for (const Case& c : kCases)
        expectPlan(kBase, c);
}

// The sorter's own worked figures at top-left, x offset 0.
TEST(LineTapGeometry, WorkedWidths) {
    struct Width {
        std::int32_t code;
        std::uint32_t sensorWidth, xOffset, width;
        std::uint32_t tapWidth, sorterWidth;
    };
    const Width cases[] = {
        {0x2100000, 1024, 0, 1024, 512, 1024},
        {0x3100000, 1024, 0, 1024, 341, 1376},
        {0x4100000, 1000, 0, 1000, 250, 1008},
        // 1X follows the region at top-left, whatever the sensor width.
        {0x1100000, 64, 16, 1000, 1016, 1016},
        {0x1100000, 49140, 16, 1000, 1016, 1016},
    };
    for (const Width& c : cases) {
        const auto plan =
            planLineSorter(kBase, {c.code, kTopLeft, c.sensorWidth, c.xOffset, c.width});
        ASSERT_TRUE(plan.has_value()) << c.code;
        EXPECT_EQ(plan->tapWidth, c.tapWidth) << c.code;
        EXPECT_EQ(plan->sorterWidth, c.sorterWidth) << c.code;
    }
}

// Quenlo's sorter: no 3X, the sorter width not rounded, four selects that do
// not mirror.
TEST(LineTapGeometry, RgbConfiguration) {
    struct Rgb {
        std::int32_t code;
        std::uint32_t sorterWidth;
        const char* selects;
    };
    const Rgb cases[] = {
        {0x1100000, 1015, "0123"}, {0x2100000, 2050, "0123"}, {0x2110000, 2050, "0123"},
        {0x2200000, 2050, "0213"}, {0x2220000, 2050, "0213"}, {0x4100000, 2048, "0123"},
    };
    for (const Rgb& c : cases) {
        for (std::uint32_t vantagePoint : {kTopLeft, kTopRight}) {
            SCOPED_TRACE(testing::Message() << c.code << " at " << vantagePoint);
            const auto plan = planLineSorter(kRgb, {c.code, vantagePoint, 2050, 15, 1000});
            ASSERT_TRUE(plan.has_value());
            if (c.code != 0x1100000 || vantagePoint == kTopLeft) {
                EXPECT_EQ(plan->sorterWidth, c.sorterWidth);
            }
            EXPECT_EQ(plan->dummyTaps, 0u);
            EXPECT_EQ(selectsOf(*plan), c.selects);
        }
    }
    EXPECT_EQ(kLineGeometriesWithout3X.size(), 11u);
    EXPECT_FALSE(planLineSorter(kRgb, {kGeometry3X, kTopLeft, 1024, 0, 1024}).has_value());
    EXPECT_TRUE(planLineSorter(kBase, {kGeometry3X, kTopLeft, 1024, 0, 1024}).has_value());
}

// The medium line sorter: the tap width rounded up to 4 drops what the taps
// leave of the line; the one-tap geometries take the region at top-left only;
// mirroring reverses the tap order, flips the mirror entries and reverses the
// selects in groups of four; 3X is not one of its geometries.
TEST(LineTapGeometry, MediumConfiguration) {
    struct Width {
        std::int32_t code;
        std::uint32_t vantagePoint, sensorWidth;
        std::uint32_t tapWidth, sorterWidth;
    };
    const Width widths[] = {
        {0x2100000, kTopLeft, 1000, 500, 1000}, {0x2100000, kTopLeft, 1001, 500, 1000},
        {0x2100000, kTopLeft, 1002, 501, 1008}, {0x4100000, kTopLeft, 1000, 250, 1008},
        {0x1100000, kTopLeft, 4096, 108, 108},  {0x1100000, kTopRight, 4096, 4096, 4096},
        {0x1400000, kTopLeft, 4096, 108, 108},  {0x2200000, kTopRight, 1002, 501, 1008},
    };
    for (const Width& c : widths) {
        SCOPED_TRACE(testing::Message()
                     << c.code << " at " << c.vantagePoint << ", sensor " << c.sensorWidth);
        const auto plan =
            planLineSorter(kMediumLineSorter, {c.code, c.vantagePoint, c.sensorWidth, 8, 100});
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->tapWidth, c.tapWidth);
        EXPECT_EQ(plan->sorterWidth, c.sorterWidth);
    }

    struct Mirrored {
        std::int32_t code;
        U4 order, mirror;
        const char* selects;
    };
    const Mirrored mirrored[] = {
        {0x2100000, {1, 0, 2, 3}, {1, 1, 0, 0}, "64207531eca8fdb9"},
        {0x2110000, {1, 0, 2, 3}, {1, 0, 0, 0}, "64201357eca89bdf"},
        {0x4100000, {3, 2, 1, 0}, {1, 1, 1, 1}, "c840d951ea62fb73"},
        {0x1100000, {0, 1, 2, 3}, {1, 0, 0, 0}, "32107654ba98fedc"},
    };
    for (const Mirrored& c : mirrored) {
        SCOPED_TRACE(testing::Message() << c.code << " at top-right");
        const auto plan = planLineSorter(kMediumLineSorter, {c.code, kTopRight, 2048, 0, 2048});
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->translateVantagePoint, 1u);
        EXPECT_EQ(plan->dummyTaps, 0u);
        EXPECT_EQ(firstFour(plan->tapOrder), c.order);
        EXPECT_EQ(firstFour(plan->tapMirror), c.mirror);
        EXPECT_EQ(selectsOf(*plan), c.selects);
    }

    EXPECT_EQ(kMediumLineSorter.geometries.size(), 11u);
    EXPECT_FALSE(planLineSorter(kMediumLineSorter, {kGeometry3X, kTopLeft, 1024, 0, 1024}));
    EXPECT_FALSE(planLineSorter(kMediumLineSorter, {0x4110000, kTopLeft, 1024, 0, 1024}));
    EXPECT_FALSE(planLineSorter(kMediumLineSorter, {0x2100000, 2, 1024, 0, 1024}));
}

// The medium gray camera's fifteen geometries: the base twelve as they are, and
// the three further four-tap geometries at both vantage points.
TEST(LineTapGeometry, MediumGrayConfiguration) {
    ASSERT_EQ(kMediumGrayLineSorter.geometries.size(), 15u);
    for (const LineGeometryRow& row : kBaseLineGeometries) {
        const auto gray = planLineSorter(kMediumGrayLineSorter, {row.code, kTopRight, 2050, 0, 8});
        const auto base = planLineSorter(kBase, {row.code, kTopRight, 2050, 0, 8});
        ASSERT_TRUE(gray && base) << row.code;
        EXPECT_EQ(selectsOf(*gray), selectsOf(*base)) << row.code;
        EXPECT_EQ(gray->sorterWidth, base->sorterWidth) << row.code;
    }
    // clang-format off
    const Case cases[] = {
        {"4XE",  0x4110000, 0, 512, 2048, 4, 0, {0, 1, 2, 3}, {0, 0, 1, 1}, "048c159dea62fb73"},
        {"4XE",  0x4110000, 1, 512, 2048, 4, 0, {3, 2, 1, 0}, {1, 1, 0, 0}, "c840d95126ae37bf"},
        {"4X2",  0x4200000, 0, 512, 2048, 4, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "018923ab45cd67ef"},
        {"4X2",  0x4200000, 1, 512, 2048, 4, 0, {3, 2, 1, 0}, {1, 1, 1, 1}, "9810ba32dc54fe76"},
        {"4X2E", 0x4210000, 0, 512, 2048, 4, 0, {0, 1, 2, 3}, {0, 0, 1, 1}, "018923abdc54fe76"},
        {"4X2E", 0x4210000, 1, 512, 2048, 4, 0, {3, 2, 1, 0}, {1, 1, 0, 0}, "9810ba3245cd67ef"},
    };
    // clang-format on
    for (const Case& c : cases)
        expectPlan(kMediumGrayLineSorter, c);
}

// The full configuration's sorter: the worked widths, ten-entry arrays whose
// tenth entry stays 8, the mirror presets of 4X2E, no selects, and the codes
// of the other configurations refused.
TEST(LineTapGeometry, FullConfiguration) {
    using U10 = std::array<std::uint32_t, kMaxSorterTaps>;
    struct Width {
        const char* label;
        std::int32_t code;
        std::uint32_t width;  // at x offset 0 on a sensor of 16384
        std::uint32_t tapWidth, sorterWidth, tapCount, dummy;
    };
    const Width widths[] = {
        {"4X2", 0x4200000, 16384, 4096, 20480, 5, 1},
        {"4X2E", 0x4210000, 16384, 4096, 20480, 5, 1},
        {"8X", 0x8100000, 16384, 2048, 20480, 10, 1},
        {"5X2", 0x5200000, 16384, 3276, 16400, 5, 0},
        {"10X", 0xA100000, 16384, 1638, 16400, 10, 0},
        {"1X8", 0x1800000, 16384, 16384, 16384, 1, 0},
        {"1X8 on its region", 0x1800000, 1001, 1001, 1008, 1, 0},
        {"1X10 on its region", 0x1A00000, 1000, 1000, 1000, 1, 0},
        {"4X2 on the sensor", 0x4200000, 1001, 4096, 20480, 5, 1},
    };
    for (const Width& c : widths) {
        SCOPED_TRACE(c.label);
        const auto plan =
            planLineSorter(kFullConfigurationSorter, {c.code, kTopLeft, 16384, 0, c.width});
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->tapWidth, c.tapWidth);
        EXPECT_EQ(plan->sorterWidth, c.sorterWidth);
        EXPECT_EQ(plan->tapCount, c.tapCount);
        EXPECT_EQ(plan->dummyTaps, c.dummy);
        EXPECT_EQ(plan->arrayLength, 10u);
        EXPECT_EQ(plan->selectCount, 0u);
    }

    struct Arrays {
        const char* label;
        std::int32_t code;
        std::uint32_t vantagePoint;
        U10 order, mirror;
    };
    // clang-format off
    const Arrays arrays[] = {
        {"4X2E", 0x4210000, kTopLeft, {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, {0, 0, 1, 1, 0, 0, 0, 1, 1, 0}},
        {"4X2E", 0x4210000, kTopRight, {3, 2, 1, 0, 4, 5, 6, 7, 8, 8}, {1, 1, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"8X", 0x8100000, kTopLeft, {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"8X", 0x8100000, kTopRight, {7, 6, 5, 4, 3, 2, 1, 0, 8, 8}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"10X", 0xA100000, kTopRight, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"1X8", 0x1800000, kTopRight, {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // clang-format on
    for (const Arrays& c : arrays) {
        SCOPED_TRACE(testing::Message() << c.label << " at " << c.vantagePoint);
        const auto plan =
            planLineSorter(kFullConfigurationSorter, {c.code, c.vantagePoint, 4096, 8, 1000});
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->tapOrder, c.order);
        EXPECT_EQ(plan->tapMirror, c.mirror);
        EXPECT_EQ(plan->translateVantagePoint, c.vantagePoint);
    }
    // 1X8 takes the sensor at top-right.
    EXPECT_EQ(planLineSorter(kFullConfigurationSorter, {0x1800000, kTopRight, 4096, 8, 1000})
                  ->sorterWidth,
              4096u);

    for (std::int32_t code : {kGeometry1X, 0x01100110, 0x4100000, 0x4110000})
        EXPECT_FALSE(planLineSorter(kFullConfigurationSorter, {code, kTopLeft, 1024, 0, 1024}))
            << code;
    EXPECT_FALSE(planLineSorter(kFullConfigurationSorter, {0x8100000, 2, 1024, 0, 1024}));
}

bool samePlan(const LineSorterPlan& a, const LineSorterPlan& b) {
    return a.sorterWidth == b.sorterWidth && a.translateVantagePoint == b.translateVantagePoint &&
           a.tapWidth == b.tapWidth && a.tapCount == b.tapCount && a.dummyTaps == b.dummyTaps &&
           a.arrayLength == b.arrayLength && a.tapOrder == b.tapOrder &&
           a.tapMirror == b.tapMirror && a.selectCount == b.selectCount && a.selects == b.selects;
}

// The planner keeps its last plan: through changes of the region, the
// geometry, the vantage point and the configuration, with refused inputs
// between, each plan is the one planned anew.
TEST(LineTapGeometry, ThePlannerPlansAsPlanningAnew) {
    struct Step {
        const LineSorterConfiguration* configuration;
        LineSorterInputs in;
    };
    const Step steps[] = {
        {&kBase, {0x1100000, kTopLeft, 2050, 16, 1000}},
        {&kBase, {0x1100000, kTopLeft, 2050, 16, 1008}},   // the region: the widths follow
        {&kBase, {0x1100000, kTopRight, 2050, 16, 1008}},  // mirrored: the sensor's line
        {&kBase, {0x2110000, kTopRight, 2050, 16, 1008}},  // another geometry
        {&kBase, {0x2110000, 2, 2050, 16, 1008}},          // a vantage point it refuses
        {&kBase, {0x2110000, kTopRight, 4000, 0, 8}},
        {&kRgb, {0x2110000, kTopRight, 4000, 0, 8}},      // another configuration
        {&kRgb, {kGeometry3X, kTopLeft, 1024, 0, 1024}},  // not in the configuration
        {&kRgb, {0x1100000, kTopLeft, 4096, 8, 100}},
        {&kRgb, {0x1100000, kTopLeft, 4096, 0xFFFFFFF0u, 0xFFFFFFF0u}},  // wider than 32 bits
        {&kRgb, {0x1100000, kTopLeft, 4096, 8, 200}},
        {&kFullConfigurationSorter, {0x4210000, kTopLeft, 16384, 0, 1000}},
        {&kFullConfigurationSorter, {0x4210000, kTopLeft, 8192, 0, 1000}},
        {&kFullConfigurationSorter, {0x1800000, kTopLeft, 8192, 8, 1000}},
    };
    LineSorterPlanner planner;
    for (const Step& step : steps) {
        const std::optional<LineSorterPlan> anew = planLineSorter(*step.configuration, step.in);
        const LineSorterPlan* kept = planner.plan(*step.configuration, step.in);
        ASSERT_EQ(kept != nullptr, anew.has_value()) << std::hex << step.in.geometry;
        if (kept != nullptr) {
            EXPECT_TRUE(samePlan(*kept, *anew)) << std::hex << step.in.geometry;
        }
    }
}

TEST(LineTapGeometry, RefusedInputs) {
    // Vantage points other than top-left and top-right, codes of other tables.
    for (std::uint32_t vantagePoint : {2u, 3u, 4u})
        EXPECT_FALSE(planLineSorter(kBase, {kGeometry1X, vantagePoint, 1024, 0, 1024}));
    for (std::int32_t code : {0, 0x01100110, 0x4110000, 0x1800000})
        EXPECT_FALSE(planLineSorter(kBase, {code, kTopLeft, 1024, 0, 1024})) << code;
    // A region no setter let through (a configuration load stores it
    // unchecked): the sum is formed in 64 bits, and a line beyond 32 bits is
    // refused instead of wrapping.
    EXPECT_FALSE(planLineSorter(kBase, {kGeometry1X, kTopLeft, 1024, 0xFFFFFFF0u, 0x20}));
    const auto wide = planLineSorter(kBase, {kGeometry1X, kTopLeft, 1024, 0x7FFFFFF0u, 0x10});
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->sorterWidth, 0x80000000u);
}

}  // namespace
}  // namespace px5::camera
