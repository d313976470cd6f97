// Start-up, names, ids, index order, descriptions and events of the two
// applets, as a client of the plug-in sees them on the simulated board.
#include <cstring>
#include <set>

#include "DualLineAppletTest.h"

namespace dual_line_test {
namespace {

using px5::testing::parameterDescription;

class Registry : public DualLineAppletTest {};

// Any start-up log line containing "cannot retrieve" fails the test, and the design table size is
// checked per applet.
TEST_P(Registry, StartsWithEveryDesignNameAndEventResolved) {
    start();
    const auto missing = linesWith("cannot retrieve");
    // gtest evaluates the streamed message only when the expectation fails, so front() runs only
    // when the list holds at least one line.
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(tables().designParameters.size(), is(kMorvek) ? 256U : 232U);
}

// Names and ids are checked three ways: at fixed spots, against every table row, and for names
// that must not resolve.
TEST_P(Registry, NamesIdsAndIndexOrder) {
    auto& a = start();
    const int32_t count = is(kMorvek) ? 171 : 173;
    ASSERT_EQ(a.parameterCount(), count);
    struct Spot {
        int32_t index;
        const char* name;
        int32_t id;
    };
    // Written apart from the tables, so that a table fault shows.
    const std::vector<Spot> spots =
        is(kMorvek) ? std::vector<Spot>{{0, "FG_TIMEOUT", 600},
                                        {57, "FG_BITALIGNMENT", 4010},
                                        {77, "FG_LUT_ENABLE", 12030},
                                        {102, "FG_LINEPERIODE", 96},
                                        {170, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}
                    : std::vector<Spot>{{0, "FG_TIMEOUT", 600},
                                        {57, "FG_PIXELDEPTH", 4000},
                                        {75, "FG_SCALINGFACTOR_RED", 13000},
                                        {84, "FG_LUT_VALUE_BLUE", 300011},
                                        {104, "FG_LINEPERIODE", 96},
                                        {172, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}};
    for (const Spot& spot : spots) {
        EXPECT_EQ(a.parameterName(spot.index), spot.name) << spot.index;
        EXPECT_EQ(a.parameterId(spot.index), spot.id) << spot.index;
        EXPECT_EQ(a.idOf(spot.name), spot.id) << spot.name;
    }
    // Every index below count must match the table row at the same position, so the applet's index
    // order equals the table order.
    for (int32_t index = 0; index < count; ++index) {
        const auto& row = tables().standardParameters[static_cast<std::size_t>(index)];
        EXPECT_EQ(a.parameterName(index), row.name) << index;
        EXPECT_EQ(a.idOf(std::string(row.name)), row.id) << row.name;
    }
    // One past the last index gives an empty name instead of an error.
    EXPECT_EQ(a.parameterName(count), "");
    EXPECT_EQ(a.idOf("FG_PARAM_DESCR"), -2070);
    // idOf is case-sensitive: the lower-case spelling of a known name answers -2070.
    EXPECT_EQ(a.idOf("fg_lineperiode"), -2070);
    // Each applet lacks names that the other has, and those answer -2070 as well.
    for (const char* absent : is(kMorvek)
                                  ? std::vector<const char*>{"FG_LUT_VALUE_RED", "FG_SENSORHEIGHT"}
                                  : std::vector<const char*>{"FG_LUT_ENABLE", "FG_BITALIGNMENT"})
        EXPECT_EQ(a.idOf(absent), -2070) << absent;
}

TEST_P(Registry, DescriptionsOnBothPorts) {
    auto& a = start();
    // Ports 0 and 1 must both return each row's description with rc 0.
    for (uint32_t dma : {0U, 1U}) {
        for (const auto& row : tables().standardParameters) {
            int32_t rc = -1;
            EXPECT_EQ(parameterDescription(a, std::string(row.name), dma, &rc), row.description)
                << row.name;
            EXPECT_EQ(rc, 0);
        }
        // Texts of the line-scan rows, the shared rows and the SDK-level rows.
        EXPECT_EQ(parameterDescription(a, "FG_SIGNAL_ANALYZER_CLEAR", dma),
                  "Clear all measurement results. ");
        EXPECT_EQ(parameterDescription(a, "FG_SIGNAL_ANALYZER_1_SOURCE", dma),
                  "Select the signal source analyzer module 0");
        EXPECT_EQ(parameterDescription(a, "FG_TRIGGEROUT_GPO_5_POLARITY", dma),
                  "GPO 5 signal polarity. Ignored if source is VCC or GND.");
        EXPECT_EQ(parameterDescription(a, "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", dma),
                  "Select the signal source for front GPO 1 output");
        EXPECT_EQ(parameterDescription(a, "FG_WIDTH", dma), "Image width of the acquisition ROI.");
        // FG_NR_OF_DMAS has an empty description, while FG_PARAM_DESCR answers "-".
        EXPECT_EQ(parameterDescription(a, "FG_NR_OF_DMAS", dma), "");
        EXPECT_EQ(parameterDescription(a, "FG_PARAM_DESCR", dma), "-");
    }
    // FG_LUT_VALUE_GREEN exists only on the applet that is not kMorvek.
    if (!is(kMorvek)) {
        EXPECT_EQ(parameterDescription(a, "FG_LUT_VALUE_GREEN", 1), "Field with green LUT Values.");
    }
    int32_t rc = 0;
    // A third port, 2, is rejected and rc is set to -2070.
    parameterDescription(a, "FG_WIDTH", 2, &rc);
    EXPECT_EQ(rc, -2070);
}

TEST_P(Registry, EveryEventNameMapsToItsOwnDesignEvent) {
    auto& a = start();
    std::set<std::string> names;
    std::set<uint64_t> masks;
    for (const auto& row : tables().events) {
        const std::string name(row.sdkName);
        // The event table can list one SDK name on several rows, such as one per port. Only the
        // first occurrence is checked, and the later ones are skipped.
        if (!names.insert(name).second) continue;
        const uint64_t mask = a.eventMask(name);
        EXPECT_NE(mask, 0U) << name;
        // A mask with exactly one bit set becomes 0 when its lowest bit is cleared. For example, 8
        // & 7 is 0, but 12 & 11 is 8.
        EXPECT_EQ(mask & (mask - 1), 0U) << name << " has one bit";
        masks.insert(mask);
        // The SDK name comes back for the mask, on either port's rows.
        EXPECT_EQ(a.eventName(mask), name);
    }
    // 36 distinct names and 36 distinct masks mean no two names share a mask.
    EXPECT_EQ(names.size(), 36U);
    EXPECT_EQ(masks.size(), 36U);
    EXPECT_EQ(a.eventMask("FG_START_OF_LINE_CAM_PORT_1") != 0, true);
    // An unknown event name gives mask 0, and mask 0 gives an empty name.
    EXPECT_EQ(a.eventMask("FG_TRIGGER_OUTPUT_CAM0"), 0U);
    EXPECT_EQ(a.eventName(0), "");
}

TEST_P(Registry, RegisterNamesFollowTheStandardNames) {
    // With ORVA_ENABLE_DRA set, names starting with DRA_ follow right after the last standard FG_
    // name.
    setEnv("ORVA_ENABLE_DRA", "1");
    auto& a = start();
    const int32_t first = is(kMorvek) ? 171 : 173;
    // rfind(prefix, 0) == 0 tests whether the name starts with that prefix.
    EXPECT_EQ(a.parameterName(first - 1).rfind("FG_", 0), 0U);
    EXPECT_EQ(a.parameterName(first).rfind("DRA_", 0), 0U) << a.parameterName(first);
    EXPECT_GT(a.parameterCount(), first);
}

TEST_P(Registry, ExposedDesignNamesFollowInByteOrder) {
    // With ORVA_ENABLE_DGWA set, the extra names start with DGWA_, rise strictly in byte order and
    // have no id through idOf.
    setEnv("ORVA_ENABLE_DGWA", "1");
    auto& a = start();
    const int32_t first = is(kMorvek) ? 171 : 173;
    ASSERT_GT(a.parameterCount(), first + 1);
    std::string previous;
    for (int32_t index = first; index < a.parameterCount(); ++index) {
        const std::string name = a.parameterName(index);
        ASSERT_EQ(name.rfind("DGWA_", 0), 0U) << name;
        // previous starts empty, which sorts before any non-empty name, so the first DGWA_ name
        // passes. After that, each name must sort strictly after the one before.
        EXPECT_LT(previous, name);
        EXPECT_EQ(a.idOf(name), -2070) << name;
        previous = name;
    }
}

DUAL_LINE_APPLETS(Registry);

}  // namespace
}  // namespace dual_line_test
