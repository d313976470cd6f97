#include <gtest/gtest.h>

#include "px5/camera/BayerPhase.h"

namespace px5::camera {
namespace {

TEST(BayerPhase, StartPhaseFollowsVantagePointAndRegionParity) {
    struct Case {
        std::int32_t order;
        std::uint32_t vantage;
        SensorRegion region;  // sensor W, H, width, height, x, y
        std::int32_t phase;
    };
    const Case cases[] = {
        {2, 0, {1024, 1024, 1024, 1024, 0, 0}, 2},
        {2, 0, {1024, 1024, 1020, 1024, 1, 0}, 3},  // odd x offset moves one pixel
        {2, 0, {1024, 1024, 1020, 1020, 1, 1}, 1},  // and odd y offset one line
        {2, 1, {1024, 1024, 1024, 1024, 0, 0}, 3},  // right edge read first
        {2, 1, {1024, 1024, 1022, 1024, 0, 0}, 3},  // 2 pixels from the right: same parity
        {2, 1, {1024, 1024, 1021, 1024, 0, 0}, 2},  // 3 pixels from the right
        {0, 3, {1024, 1024, 1024, 1024, 0, 0}, 3},
        {1, 2, {1024, 1024, 1024, 1024, 0, 0}, 3},
        {1, 2, {1024, 1023, 1024, 1020, 0, 2}, 1},  // one line left below the region
        {3, 7, {1024, 1024, 1024, 1024, 0, 0}, 3},  // unknown vantage point: top left
        {6, 0, {1024, 1024, 1024, 1024, 1, 0}, 7},  // an unknown order keeps its bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(bayerStartPhase(c.order, c.vantage, c.region), c.phase)
            << "order " << c.order << " vantage " << c.vantage;
}

}  // namespace
}  // namespace px5::camera
