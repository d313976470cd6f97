/*
 * Checks planTapGeometry, which turns a sorter profile, a geometry code, a vantage point and a
 * sensor region into a plan: tap count, tap order, mirror flags, select order, widths, line starts
 * and steps, and the memory window. A table lists each geometry with its zones, its initial mirror
 * flags and two resort words. From these, shapeOf derives the tap order and mirror toggles each
 * shape should show from each of the four vantage points. Further tables trace widths, line
 * placement and the memory window through worked regions, and the last test lists inputs that must
 * yield no plan.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "px5/camera/TapGeometry.h"

namespace px5::camera {
namespace {

using U4 = std::array<std::uint32_t, 4>;

// A value-initialized profile; the tests expect sixteen selects from it and a rounded sorter
// width, 1002 becoming 1008 for 2X-1Y.
constexpr SorterProfile kSixteenSelects{};
// The tests expect four selects from this profile and an unrounded sorter width, so 1002 stays
// 1002.
constexpr SorterProfile kFourSelects{false, 4};

// The geometry table as the camera's documentation lists it: code, zones, Y zones,
// initial mirror flags, the resort word without and with an x mirror.
struct GeometryCase {
    const char* label;
    std::int32_t code;
    // zones is the total tap count, X zones times Y zones: 2X-2Y has 4 zones and 2 Y zones, so 2 X
    // zones.
    std::uint32_t zones, yZones;
    // Mirror flag per tap position before any vantage-point toggling.
    U4 mirror;
    // Each character is the hex index of one select, in select order, as hexSelects renders a
    // plan.
    const char* resort;
    const char* resortMirrored;
};
// clang-format off
constexpr GeometryCase kGeometryCases[] = {
    {"1X-1Y",   0x01100110, 1, 1, {0, 0, 0, 0}, "0123456789abcdef", "32107654ba98fedc"},
    {"1X-2Y",   0x01100210, 2, 2, {0, 0, 0, 0}, "024613578ace9bdf", "64207531eca8fdb9"},
    {"1X-2YE",  0x01100211, 2, 2, {0, 0, 0, 0}, "024613578ace9bdf", "64207531eca8fdb9"},
    {"1X2-1Y",  0x01200110, 1, 1, {0, 0, 0, 0}, "0123456789abcdef", "32107654ba98fedc"},
    {"1X2-2YE", 0x01200211, 2, 2, {0, 0, 0, 0}, "0145236789cdabef", "54107632dc98feba"},
    {"1X3-1Y",  0x01300110, 1, 1, {0, 0, 0, 0}, "0123456789abcdef", "32107654ba98fedc"},
    {"1X4-1Y",  0x01400110, 1, 1, {0, 0, 0, 0}, "0123456789abcdef", "32107654ba98fedc"},
    {"2X-1Y",   0x02100110, 2, 1, {0, 0, 0, 0}, "024613578ace9bdf", "64207531eca8fdb9"},
    {"2XE-1Y",  0x02110110, 2, 1, {0, 1, 0, 1}, "024675318acefdb9", "64201357eca89bdf"},
    {"2XM-1Y",  0x02120110, 2, 1, {1, 0, 1, 0}, "64201357eca89bdf", "024675318acefdb9"},
    {"2X-2Y",   0x02100210, 4, 2, {0, 0, 0, 0}, "048c159d26ae37bf", "c840d951ea62fb73"},
    {"2X-2YE",  0x02100211, 4, 2, {0, 0, 0, 0}, "048c159d26ae37bf", "c840d951ea62fb73"},
    {"2XE-2Y",  0x02110210, 4, 2, {0, 1, 0, 1}, "048cd95126aefb73", "c840159dea6237bf"},
    {"2XE-2YE", 0x02110211, 4, 2, {0, 1, 0, 1}, "048cd95126aefb73", "c840159dea6237bf"},
    {"2XM-2Y",  0x02120210, 4, 2, {1, 0, 1, 0}, "c840159dea6237bf", "048cd95126aefb73"},
    {"2XM-2YE", 0x02120211, 4, 2, {1, 0, 1, 0}, "c840159dea6237bf", "048cd95126aefb73"},
    {"2X2-1Y",  0x02200110, 2, 1, {0, 0, 0, 0}, "0145236789cdabef", "54107632dc98feba"},
    {"2X2E-1Y", 0x02210110, 2, 1, {0, 1, 0, 1}, "0145763289cdfeba", "54102367dc98abef"},
    {"2X2M-1Y", 0x02220110, 2, 1, {1, 0, 1, 0}, "54102367dc98abef", "0145763289cdfeba"},
    {"4X-1Y",   0x04100110, 4, 1, {0, 0, 0, 0}, "048c159d26ae37bf", "c840d951ea62fb73"},
};
// clang-format on

// Tap order and toggled mirror positions by shape (X zones × Y zones) and vantage point.
struct ShapeCase {
    // Expected tapOrder for vantage points 0 to 3.
    U4 order[4];
    // Per vantage point, a 1 marks a tap position whose initial mirror flag is flipped.
    U4 toggled[4];
};
// In every shape, vantage point 0 keeps the identity order, and vantage points 0 and 2 toggle no
// mirror. Two or more X zones make vantage points 1 and 3 reorder taps; two Y zones make 2 and 3
// reorder them.
ShapeCase shapeOf(std::uint32_t xZones, std::uint32_t yZones) {
    const U4 id{0, 1, 2, 3};
    const U4 none{0, 0, 0, 0};
    if (xZones == 1 && yZones == 1)
        return {{id, id, id, id}, {none, {1, 0, 0, 0}, none, {1, 0, 0, 0}}};
    if (xZones == 1 && yZones == 2)
        return {{id, id, {1, 0, 2, 3}, {1, 0, 2, 3}}, {none, {1, 1, 0, 0}, none, {1, 1, 0, 0}}};
    if (xZones == 2 && yZones == 1)
        return {{id, {1, 0, 2, 3}, id, {1, 0, 2, 3}}, {none, {1, 1, 0, 0}, none, {1, 1, 0, 0}}};
    if (xZones == 2 && yZones == 2)
        return {{id, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}},
                {none, {1, 1, 1, 1}, none, {1, 1, 1, 1}}};
    // Any other shape; of the table rows only 4X-1Y lands here. Vantage points 1 and 3 reverse all
    // four taps and flip every mirror.
    return {{id, {3, 2, 1, 0}, id, {3, 2, 1, 0}}, {none, {1, 1, 1, 1}, none, {1, 1, 1, 1}}};
}

// Renders the first selectCount selects as hex digits, index 10 as 'a' and so on, to compare with
// the table's resort words.
std::string hexSelects(const TapGeometryPlan& plan) {
    std::string out;
    for (std::uint32_t k = 0; k < plan.selectCount; ++k)
        out += "0123456789abcdef"[plan.selects[k]];
    return out;
}

// Inputs for a geometry code and a vantage point, with all four sizes at 1024 and both offsets at
// 0.
TapGeometryInputs fullSensor(std::int32_t geometry, std::uint32_t vantage) {
    return {geometry, vantage, {1024, 1024, 1024, 1024, 0, 0}};
}

// Table rows must follow tapGeometries() index by index, so a reordered or added geometry fails
// here before the per-geometry checks.
TEST(TapGeometry, TheTableMatchesItsEnumerationOrder) {
    ASSERT_EQ(tapGeometries().size(), std::size(kGeometryCases));
    for (std::size_t i = 0; i < std::size(kGeometryCases); ++i)
        EXPECT_EQ(tapGeometries()[i].code, kGeometryCases[i].code) << kGeometryCases[i].label;
}

TEST(TapGeometry, EveryGeometryFromEveryVantagePoint) {
    for (const GeometryCase& g : kGeometryCases) {
        // X zones are total zones over Y zones: 2X-2Y gives 4 / 2 = 2, and 4X-1Y gives 4 / 1 = 4
        // and takes shapeOf's fallback.
        const ShapeCase shape = shapeOf(g.zones / g.yZones, g.yZones);
        for (std::uint32_t v = 0; v < 4; ++v) {
            SCOPED_TRACE(testing::Message() << g.label << " vantage " << v);
            const auto plan = planTapGeometry(kSixteenSelects, fullSensor(g.code, v));
            ASSERT_TRUE(plan);
            EXPECT_EQ(plan->tapCount, g.zones);
            EXPECT_EQ(plan->yZones, g.yZones);
            // Only vantage points 1 and 3 set translateVantagePoint, the same ones that expect the
            // mirrored resort word below.
            EXPECT_EQ(plan->translateVantagePoint, v == 1 || v == 3 ? 1u : 0u);
            EXPECT_EQ(plan->tapOrder, shape.order[v]);
            // The expected mirror is the row's initial flags with the shape's toggled positions
            // flipped. 2XE-1Y starts at {0,1,0,1}; vantage point 1 flips positions 0 and 1, giving
            // {1,0,0,1}.
            U4 mirror = g.mirror;
            for (int i = 0; i < 4; ++i)
                if (shape.toggled[v][i]) mirror[i] = mirror[i] == 0 ? 1 : 0;
            EXPECT_EQ(plan->tapMirror, mirror);
            EXPECT_EQ(hexSelects(*plan), v == 1 || v == 3 ? g.resortMirrored : g.resort);
        }
    }
}

TEST(TapGeometry, FourSelectDesignSwapsTheMiddlePairForPairedTapsOnly) {
    for (const GeometryCase& g : kGeometryCases) {
        const std::string label = g.label;
        // Only 1X2-2YE and the three 2X2 rows count as paired. They expect 0213 from every vantage
        // point, and every other row expects 0123.
        const bool paired = label == "1X2-2YE" || label.starts_with("2X2");
        for (std::uint32_t v = 0; v < 4; ++v) {
            const auto plan = planTapGeometry(kFourSelects, fullSensor(g.code, v));
            ASSERT_TRUE(plan);
            EXPECT_EQ(hexSelects(*plan), paired ? "0213" : "0123") << g.label << " " << v;
        }
    }
}

// 1X-1Y from vantage point 0 on the full sensor gives a single tap and operation mode 1. Both
// start lines are 0 and step forward, the order is the identity and the resort word is unmirrored.
TEST(TapGeometry, StartUpDefaults) {
    const auto plan = planTapGeometry(kSixteenSelects, fullSensor(0x01100110, 0));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->sorterWidth, 1024u);
    EXPECT_EQ(plan->translateVantagePoint, 0u);
    EXPECT_EQ(plan->tapWidth, 1024u);
    EXPECT_EQ(plan->tapCount, 1u);
    EXPECT_EQ(plan->yZones, 1u);
    EXPECT_EQ(plan->windowLength, 1024u);
    EXPECT_EQ(plan->windowOffset, 0u);
    EXPECT_EQ(plan->frameHeight, 1024u);
    EXPECT_EQ(plan->operationMode, 1u);
    EXPECT_EQ(plan->interleaveLineLength, 1024u);
    EXPECT_EQ(plan->tapOrder, (U4{0, 1, 2, 3}));
    EXPECT_EQ(plan->tapMirror, (U4{0, 0, 0, 0}));
    EXPECT_EQ(plan->startLine, (std::array<std::uint32_t, 2>{0, 0}));
    EXPECT_EQ(plan->stepLine, (std::array<std::int32_t, 2>{1, 1}));
    EXPECT_EQ(hexSelects(*plan), "0123456789abcdef");
}

TEST(TapGeometry, LineLengthTapWidthAndSorterWidth) {
    struct Case {
        const char* what;
        SorterProfile profile;
        TapGeometryInputs in;
        std::uint32_t sorterWidth, tapWidth, interleave;
    };
    // From the left, a 1000-wide region at offset 16 ends at 1016, which sets all three widths,
    // while from the right the full 1024 counts. Two taps over 1002 give 501 each; sixteen selects
    // round the sorter width to 1008, four keep 1002. Four taps of 257 give 1028 and a sorter
    // width of 1040. Two Y zones double a 1000 line into a 2000 sorter width.
    const Case cases[] = {
        {"1X-1Y region from the left",
         kSixteenSelects,
         {0x01100110, 0, {1024, 1024, 1000, 1024, 16, 0}},
         1016,
         1016,
         1016},
        {"1X-1Y region from the right",
         kSixteenSelects,
         {0x01100110, 1, {1024, 1024, 1000, 1024, 16, 0}},
         1024,
         1024,
         1024},
        {"2X-1Y odd half",
         kSixteenSelects,
         {0x02100110, 0, {1002, 1024, 1000, 1024, 0, 0}},
         1008,
         501,
         1002},
        {"2X-1Y odd half, unrounded",
         kFourSelects,
         {0x02100110, 0, {1002, 1024, 1000, 1024, 0, 0}},
         1002,
         501,
         1002},
        {"4X-1Y from the right",
         kSixteenSelects,
         {0x04100110, 1, {1030, 1024, 1024, 1024, 0, 0}},
         1040,
         257,
         1028},
        {"2X-2Y: the division comes first",
         kSixteenSelects,
         {0x02100210, 0, {1002, 1024, 1000, 1024, 0, 0}},
         2000,
         500,
         1000},
        {"1X-2Y follows the region",
         kSixteenSelects,
         {0x01100210, 0, {1024, 1024, 1000, 1024, 0, 0}},
         2000,
         1000,
         1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = planTapGeometry(c.profile, c.in);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->sorterWidth, c.sorterWidth);
        EXPECT_EQ(plan->tapWidth, c.tapWidth);
        EXPECT_EQ(plan->interleaveLineLength, c.interleave);
    }
}

TEST(TapGeometry, LinesFromTheBottomAndTheMemoryWindow) {
    struct Case {
        const char* what;
        TapGeometryInputs in;
        std::array<std::uint32_t, 2> start;
        std::array<std::int32_t, 2> step;
        std::uint32_t frameHeight, windowLength, windowOffset, mode;
    };
    const Case cases[] = {
        {"2X-2Y bottom left, odd height",
         {0x02100210, 2, {1024, 1001, 1024, 1001, 0, 0}},
         {499, 999},
         {-1, -1},
         1001,
         1001,
         0,
         0},
        {"1X-2YE bottom right keeps its lines",
         {0x01100211, 3, {1024, 1024, 1024, 1024, 0, 0}},
         {0, 1023},
         {1, -1},
         1024,
         1024,
         0,
         0},
        {"1Y bottom",
         {0x01100110, 2, {1024, 1024, 1024, 1024, 0, 0}},
         {1023, 0},
         {-1, 1},
         1024,
         1024,
         0,
         0},
        {"1Y top: frame ends with the region",
         {0x01100110, 0, {1024, 1000, 1024, 8000, 0, 300}},
         {0, 0},
         {1, 1},
         8300,
         8000,
         300,
         1},
        {"2Y top, region past the sensor: cut",
         {0x01100210, 0, {1024, 1000, 1024, 200, 0, 900}},
         {0, 500},
         {1, 1},
         1000,
         100,
         900,
         0},
        {"2Y top, region below the sensor: last line",
         {0x01100210, 1, {1024, 1000, 1024, 8, 0, 1000}},
         {0, 500},
         {1, 1},
         1000,
         1,
         999,
         0},
        {"2Y with two lines",
         {0x01100210, 2, {1024, 2, 1024, 2, 0, 0}},
         {0, 1},
         {-1, -1},
         2,
         2,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = planTapGeometry(kSixteenSelects, c.in);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->startLine, c.start);
        EXPECT_EQ(plan->stepLine, c.step);
        EXPECT_EQ(plan->frameHeight, c.frameHeight);
        EXPECT_EQ(plan->windowLength, c.windowLength);
        EXPECT_EQ(plan->windowOffset, c.windowOffset);
        EXPECT_EQ(plan->operationMode, c.mode);
    }
}

// Two Y zones need at least two lines, as the two-line case above shows. With one line a zone is
// empty, and 2Y, 2YE and 2X-2Y are all rejected alike.
TEST(TapGeometry, InputsThatCannotBeProgrammed) {
    const TapGeometryInputs cases[] = {
        {0x01100111, 0, {1024, 1024, 1024, 1024, 0, 0}},  // not a geometry
        {0, 0, {1024, 1024, 1024, 1024, 0, 0}},
        {0x01100110, 4, {1024, 1024, 1024, 1024, 0, 0}},  // no such vantage point
        {0x01100210, 2, {1024, 1, 1024, 1, 0, 0}},        // 2Y with one line: an empty zone
        {0x01100211, 0, {1024, 1, 1024, 1, 0, 0}},        // 2YE likewise
        {0x02100210, 3, {1024, 1, 1024, 1, 0, 0}},
        {0x01100110, 2, {1024, 0, 1024, 0, 0, 0}},  // no lines at all
    };
    for (const TapGeometryInputs& in : cases)
        EXPECT_FALSE(planTapGeometry(kSixteenSelects, in))
            << std::hex << in.geometry << " vantage " << in.vantagePoint << " H " << std::dec
            << in.region.sensorHeight;
    // One line is enough for a single Y zone, even from vantage point 2.
    EXPECT_TRUE(planTapGeometry(kSixteenSelects, {0x01100110, 2, {1024, 1, 1024, 1, 0, 0}}));
}

}  // namespace
}  // namespace px5::camera
