// Each port's catalogue compared node by node with the published rows
// (morvek_catalogue.txt, quenlo_catalogue.txt): labels byte for byte, kinds,
// ranges, steps, units, access, flags and enumeration entries in their order.
#include <cstdio>

#include "CatalogueFile.h"
#include "DualLineAppletTest.h"
#include "MirroredCategories.h"

namespace dual_line_test {
namespace {

using namespace px5::testing;

class Catalogue : public DualLineAppletTest {};

// The catalogue as built, before the start-up defaults' setters change
// access flags and limits (bit 0 of the start-up flags skips them).
TEST_P(Catalogue, EveryPortPublishesTheRowsInOrder) {
    auto& a = start(1);
    std::vector<std::vector<std::string>> expected;
    for (auto& row : dataFileRows(std::string(PX5_DUAL_LINE_TEST_DATA) + "/" +
                                  (is(kMorvek) ? "morvek" : "quenlo") + "_catalogue.txt")) {
        // The metadata step after the catalogue lowers the simulator's
        // pixel-frequency maximum to what its clock can do (375 MHz with three
        // pixels per tick, just below 125 MHz with one).
        if (row.size() > 7 && row[4] == "FG_CAMERASIMULATOR_PIXEL_FREQUENCY") {
            EXPECT_EQ(row[7], "4000");
            char fastest[64];
            std::snprintf(fastest, sizeof fastest, "%.17g", tables().metadata.pixelFrequencyMax);
            row[7] = fastest;
        }
        expected.push_back(normalisedRow(row));
    }
    ASSERT_FALSE(expected.empty());
    for (int32_t port : {0, 1}) {
        const std::vector<CatalogueNode> nodes = nodesInCreationOrder(a.parameterInfo(port));
        ASSERT_FALSE(nodes.empty());
        // "Legacy Parameter" leads the top level.
        EXPECT_STREQ(a.parameterInfo(port)->label, "Legacy Parameter");
        std::vector<std::vector<std::string>> actual;
        int exportedFaults = 0;
        int categories = 0;
        for (const CatalogueNode& n : nodes) {
            actual.push_back(catalogueColumns(n.node, n.depth));
            if (n.node->kind == PX5_KIND_CATEGORY) {
                ++categories;
            } else if (n.node->exported != 1) {
                ++exportedFaults;
            }
        }
        EXPECT_EQ(exportedFaults, 0);
        EXPECT_EQ(categories, is(kMorvek) ? 30 : 31) << "port " << port;
        EXPECT_EQ(actual.size() - static_cast<std::size_t>(categories), is(kMorvek) ? 164U : 166U)
            << "port " << port;
        ASSERT_EQ(actual.size(), expected.size()) << "port " << port;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "port " << port << ", node " << i;
    }
}

TEST_P(Catalogue, PortsHaveTheirOwnNodes) {
    auto& a = start();
    EXPECT_NE(a.parameterInfo(0), a.parameterInfo(1));
    EXPECT_EQ(a.parameterInfo(2), nullptr);
}

// Exposed design parameters follow each port's catalogue under the design's
// categories, each with the design category's SDK name.
TEST_P(Catalogue, MirroredDesignCategoriesCarryTheirNames) {
    setEnv("ORVA_ENABLE_DGWA", "1");
    auto& a = start();
    for (const int32_t port : {0, 1})
        EXPECT_GT(checkMirroredCategoryNamesOfPort(a.parameterInfo(port)), 0) << "port " << port;
}

DUAL_LINE_APPLETS(Catalogue);

}  // namespace
}  // namespace dual_line_test
