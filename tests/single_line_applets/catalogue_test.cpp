// The port's catalogue compared node by node with the published rows
// (<applet>_catalogue.txt): labels byte for byte, kinds, ranges, steps,
// units, access, flags and enumeration entries in their order; the top-level
// order, the signed kinds and the one port.
#include <cctype>
#include <map>
#include <set>

#include "AppletDataChecks.h"
#include "MirroredCategories.h"
#include "SingleLineAppletTest.h"

namespace single_line_test {
namespace {

using namespace px5::testing;

class Catalogue : public SingleLineAppletTest {};

TEST_P(Catalogue, ThePortPublishesTheRowsInOrder) {
    // The design-metadata step lowers the simulator's pixel frequency to the
    // largest double below its clock.
    const std::map<const px5::applet::AppletTables*, double> pixelFrequencyMax = {
        {&kOstrel, 249.99999999999997},
        {&kPelmar, 499.99999999999994},
        {&kRilkan, 499.99999999999994},
        {&kHalvin, 999.9999999999999}};
    // The rows are the catalogue as built; the start-up defaults then move
    // accesses and maxima through the setters' updaters.
    auto& a = start(1);
    std::string file = applet() + "_catalogue.txt";
    file[0] = static_cast<char>(std::tolower(file[0]));
    expectCatalogueRows(a.parameterInfo(0), dataRows(file), pixelFrequencyMax.at(&tables()));
}

TEST_P(Catalogue, CountsTopLevelAndTheSignedKinds) {
    auto& a = start();
    const bool gray = is(kRilkan) || is(kHalvin);
    const bool full = is(kPelmar) || is(kHalvin);
    // "Legacy Parameter" is linked first, "Camera Link" last.
    std::vector<std::string> top;
    for (const ParameterInfoNode* n = a.parameterInfo(0); n != nullptr; n = n->next)
        top.push_back(n->label);
    EXPECT_EQ(top.size(), gray ? 16U : 17U);
    EXPECT_EQ(top.front(), "Legacy Parameter");
    EXPECT_EQ(top.back(), "Camera Link");

    std::set<int32_t> ids;
    std::map<int32_t, std::vector<std::string>> signedKinds;
    int categories = 0;
    for (const CatalogueNode& n : nodesInCreationOrder(a.parameterInfo(0))) {
        if (n.node->kind == PX5_KIND_CATEGORY) {
            ++categories;
            continue;
        }
        EXPECT_EQ(n.node->exported, 1) << n.node->name;
        EXPECT_EQ(n.node->port, 0) << n.node->name;
        EXPECT_TRUE(ids.insert(n.node->sdkId).second) << n.node->name << " twice";
        if (n.node->kind == PX5_KIND_SIGNED_INTEGER || n.node->kind == PX5_KIND_INTEGER64_MIRRORED)
            signedKinds[n.node->kind].push_back(n.node->name);
    }
    EXPECT_EQ(categories, gray ? 30 : 31);
    EXPECT_EQ(ids.size(), 169U - (gray ? 5U : 0U) + (full ? 1U : 0U));
    EXPECT_EQ(signedKinds[PX5_KIND_SIGNED_INTEGER], std::vector<std::string>{"FG_DIGIO_OUTPUT"});
    EXPECT_EQ(signedKinds[PX5_KIND_INTEGER64_MIRRORED],
              std::vector<std::string>{"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"});
    // One port.
    EXPECT_EQ(a.parameterInfo(1), nullptr);
    int32_t rc = 0;
    a.xml(1, &rc);
    EXPECT_EQ(rc, -2075);
}

// Exposed design parameters follow the catalogue under the design's
// categories, each with the design category's SDK name.
TEST_P(Catalogue, MirroredDesignCategoriesCarryTheirNames) {
    setEnv("ORVA_ENABLE_DGWA", "1");
    auto& a = start();
    EXPECT_GT(checkMirroredCategoryNamesOfPort(a.parameterInfo(0)), 0);
}

SINGLE_LINE_APPLETS(Catalogue);

}  // namespace
}  // namespace single_line_test
