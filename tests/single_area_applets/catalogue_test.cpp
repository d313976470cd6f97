// The port's catalogue compared node by node with the published rows
// (<applet>_catalogue.txt): labels byte for byte, kinds, ranges, steps,
// units, access, flags and enumeration entries in their order; the counts,
// the top-level order and the one port.
#include <cctype>
#include <map>
#include <set>

#include "AppletDataChecks.h"
#include "MirroredCategories.h"
#include "SingleAreaAppletTest.h"

namespace single_area_test {
namespace {

using namespace px5::testing;

// The design-metadata step lowers the simulator's pixel frequency to the
// largest double below its clock: 8, 4 or 2 pixels per 125 MHz.
double pixelFrequencyMaximum(const px5::applet::AppletTables& tables) {
    static const std::map<const px5::applet::AppletTables*, double> maxima = {
        {&kKrestal, 999.9999999999999}, {&kGanvey, 499.99999999999994},
        {&kVosket, 249.99999999999997}, {&kJermot, 499.99999999999994},
        {&kNuvart, 499.99999999999994}, {&kWendor, 999.9999999999999}};
    return maxima.at(&tables);
}

class Catalogue : public SingleAreaAppletTest {};

// The rows as the catalogue builds them, before the start-up defaults move
// the ranges and access that follow the cached values.
TEST_P(Catalogue, ThePortPublishesTheRowsInOrder) {
    auto& a = start(1);
    std::string file = applet() + "_catalogue.txt";
    file[0] = static_cast<char>(std::tolower(file[0]));
    expectCatalogueRows(a.parameterInfo(0), dataRows(file), pixelFrequencyMaximum(tables()));
}

TEST_P(Catalogue, CountsTopLevelAndTheOnePort) {
    struct Counts {
        std::size_t topLevel, categories, descriptors;
    };
    static const std::map<const px5::applet::AppletTables*, Counts> counts = {
        {&kKrestal, {13, 31, 153}}, {&kGanvey, {13, 31, 153}}, {&kVosket, {12, 30, 152}},
        {&kJermot, {11, 29, 147}},  {&kNuvart, {12, 30, 152}}, {&kWendor, {11, 29, 147}}};
    const Counts& expected = counts.at(&tables());
    auto& a = start();
    // "Miscellaneous" is linked first, "Camera Link" last.
    std::vector<std::string> top;
    for (const ParameterInfoNode* n = a.parameterInfo(0); n != nullptr; n = n->next)
        top.push_back(n->label);
    EXPECT_EQ(top.size(), expected.topLevel);
    EXPECT_EQ(top.front(), "Miscellaneous");
    EXPECT_EQ(top.back(), "Camera Link");

    std::set<int32_t> ids;
    std::size_t categories = 0;
    for (const CatalogueNode& n : nodesInCreationOrder(a.parameterInfo(0))) {
        if (n.node->kind == PX5_KIND_CATEGORY) {
            ++categories;
            continue;
        }
        EXPECT_EQ(n.node->exported, 1) << n.node->name;
        EXPECT_EQ(n.node->port, 0) << n.node->name;
        EXPECT_TRUE(ids.insert(n.node->sdkId).second) << n.node->name << " twice";
    }
    EXPECT_EQ(categories, expected.categories);
    EXPECT_EQ(ids.size(), expected.descriptors);
    // One port.
    EXPECT_EQ(a.parameterInfo(1), nullptr);
    int32_t rc = 0;
    a.xml(1, &rc);
    EXPECT_EQ(rc, -2075);
}

// With direct register access on, the registers follow the catalogue in a
// category of their own; with exposed design parameters, so do those, under
// categories named as the design's.
TEST_P(Catalogue, OptionalSectionsFollowTheCatalogue) {
    setEnv("ORVA_ENABLE_DRA", "1");
    setEnv("ORVA_ENABLE_DGWA", "1");
    auto& a = start();
    const ParameterInfoNode* first = a.parameterInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->label, "Direct GW Access");
    ASSERT_NE(first->next, nullptr);
    EXPECT_STREQ(first->next->label, "Direct Register Access");
    EXPECT_EQ(first->next->u.category.childCount, 5);
    EXPECT_GT(first->u.category.childCount, 0);
    EXPECT_GT(checkMirroredCategoryNamesOfPort(first), 0);
}

SINGLE_AREA_APPLETS(Catalogue);

}  // namespace
}  // namespace single_area_test
