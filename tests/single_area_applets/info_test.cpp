// The Info export of the six applets, asked without an instance.
#include <map>
#include <set>

#include "SingleAreaAppletTest.h"
#include "StartedSingleAreaApplet.h"
#include "TextShape.h"

namespace single_area_test {
namespace {

using Info = px5::testing::AppletInfoTest;

// What each member answers differently, written apart from the tables.
struct Member {
    // Compared whole with text(0x1000); color is spliced into the text(0x1020) line, and iconSize,
    // rgb and perPort go to the shared helpers.
    const char* description;
    const char* color;
    int32_t iconSize;
    int32_t rgb;          // 0x350
    int32_t perPort;      // 0x1260 of port 0
    std::size_t entries;  // enumeration entries
    std::size_t names;    // distinct symbolic names
};
// Looks up by the tables' address, so only the six members' own table objects are found; at()
// throws std::out_of_range for any other.
const Member& member(const px5::applet::AppletTables& tables) {
    static const std::map<const px5::applet::AppletTables*, Member> members = {
        {&kKrestal,
         {"Advanced Kestrum with 10Bit image processing, high quality extended Bayer (HQe) "
          "demosaicing, white balancing and lookup table for one Camera Link FULL configuration "
          "monochrome area scan camera with Bayer CFA and high resolution sensor.",
          "bayer", 2865, 0, 10, 121, 117}},
        {&kGanvey,
         {"Advanced Kestrum with 12Bit image processing, high quality extended Bayer (HQe) "
          "demosaicing, white balancing and lookup table for one Camera Link MEDIUM "
          "configuration monochrome area scan camera with Bayer CFA and high resolution sensor.",
          "bayer", 2853, 0, 10, 139, 135}},
        {&kVosket,
         {"Advanced Kestrum with 12Bit image processing per component, white balancing and lookup "
          "table for one Camera Link MEDIUM configuration RGB area scan camera with high "
          "resolution sensor.",
          "rgb", 2789, 1, 10, 133, 129}},
        {&kJermot,
         {"Advanced Kestrum with 12Bit image processing and lookup table for one Camera Link "
          "MEDIUM configuration monochrome area scan camera with high resolution sensor.",
          "gray", 2729, 0, 9, 135, 131}},
        {&kNuvart,
         {"Advanced Kestrum with 8Bit image processing per component, white balancing and lookup "
          "table for one Camera Link FULL configuration RGB area scan camera with high resolution "
          "sensor.",
          "rgb", 2802, 1, 10, 121, 117}},
        {&kWendor,
         {"Advanced Kestrum with 10Bit image processing and lookup table for one Camera Link FULL "
          "configuration monochrome area scan camera with high resolution sensor.",
          "gray", 2747, 0, 9, 117, 113}},
    };
    return members.at(&tables);
}

TEST_P(Info, Texts) {
    const Member& m = member(tables());
    EXPECT_EQ(text(0x1000), m.description);
    EXPECT_EQ(text(0x1010), "Kestrum:Area");
    EXPECT_EQ(text(0x1020), std::string("class=standard,family=acquisition,type=single,"
                                        "sensortype=area,color=") +
                                m.color + ",interface=cl");
    EXPECT_EQ(text(0x1050), applet());
    EXPECT_EQ(text(0x1060), "2.1.0.3");
    // The stamp is checked by shape rather than text, since it differs per applet, as the count of
    // six stamps below requires.
    EXPECT_TRUE(px5::testing::hasShape(text(0x1070), "2.1.0.3.99999999.999999")) << text(0x1070);
    EXPECT_TRUE(px5::testing::hasShape(text(0x413), px5::testing::kGuidShape));
    EXPECT_TRUE(px5::testing::hasShape(text(0x414), px5::testing::kGuidShape));
    // Every applet of the family has its own two identifiers and build stamp.
    std::set<std::string_view> guids;
    std::set<std::string_view> stamps;
    for (const auto* other : px5::single_area::kSingleAreaApplets) {
        guids.insert(other->identity.guid1);
        guids.insert(other->identity.guid2);
        stamps.insert(other->infoStamp);
    }
    // Six applets with two identifiers each give 12 only if no identifier repeats, within one
    // applet or across them; the six stamps likewise must all differ.
    EXPECT_EQ(guids.size(), 12U);
    EXPECT_EQ(stamps.size(), 6U);
    // Asked with null output pointers, this query still returns 0.
    EXPECT_EQ(lib().info(0x1000, 0, 0, nullptr, nullptr), 0);
}

// The icon size comes from the member, and the image is looked up among the family's embedded
// images for these tables.
TEST_P(Info, IconAndHapImage) {
    expectIconAndImage(member(tables()).iconSize,
                       px5::testing::embeddedImage(tables(), px5::testing::kSingleAreaImages));
}

TEST_P(Info, ConstantsAndTheOnePort) {
    expectOneCameraConstants(member(tables()).rgb, member(tables()).perPort, 1);
}

// Each row holds the value expected for each applet in the order of the fields, with no where that
// applet lacks the symbol; fg_yes and FG_YES with a trailing blank show that names match exactly,
// with no case folding or trimming.
TEST_P(Info, EnumerationValuesByName) {
    struct Case {
        const char* symbol;
        int32_t krestal, ganvey, vosket, jermot, nuvart, wendor;
    };
    constexpr int32_t no = -2070;
    const Case cases[] = {
        {"FG_GEOMETRY_10X", 0xA100000, no, no, no, no, 0xA100000},
        {"FG_GEOMETRY_2XM_2YE", no, 0x2120211, 0x2120211, 0x2120211, no, no},
        {"FG_GEOMETRY_2X2M", no, no, no, no, 0x2220000, no},
        {"FG_GEOMETRY_3X", no, no, no, no, no, no},
        {"ATM_SOFTWARE", 4, 4, 4, 4, 4, 4},
        {"ATM_SYNCHRONIZED", no, no, no, no, no, no},
        {"PULSEGEN2", 2, 2, 2, 2, 2, 2},
        {"CAM_A_NOT_PULSEGEN3", 63, 63, 63, 63, 63, 63},
        {"CAM_B_PULSEGEN0", no, no, no, no, no, no},
        {"FG_CL_FULL_10_TAP_8_BIT", 310, no, no, no, no, 310},
        {"FG_CL_MEDIUM_3_TAP_12_BIT", no, 220, no, 220, no, no},
        {"FG_CL_MEDIUM_RGB_30", no, no, 216, no, no, no},
        {"FG_CL_FULL_8_TAP_RGB_30", no, no, no, no, 322, no},
        {"FG_VANTAGEPOINT_BOTTOM_RIGHT", no, 3, 3, 3, no, no},
        {"FG_COL24", 2, 2, 2, no, 2, no},
        {"FG_COL36", no, 7, 7, no, no, no},
        {"FG_GRAY12", no, no, no, 22, no, no},
        {"FG_GRAY16", no, no, no, 1, no, 1},
        {"GreenFollowedByRed", 3, 3, no, no, no, no},
        {"TRGINSRC_FRONT_GPI_3", 19, 19, 19, 19, 19, 19},
        {"LOW_ACTIVE", 1, 1, 1, 1, 1, 1},
        {"FG_INITIALIZE", 0, 0, 0, 0, 0, 0},
        {"fg_yes", no, no, no, no, no, no},
        {"FG_YES ", no, no, no, no, no, no},
    };
    for (const Case& c : cases) {
        // Picks the column of the running applet; any applet other than the first five falls to
        // the wendor column.
        const int32_t expected = is(kKrestal)  ? c.krestal
                                 : is(kGanvey) ? c.ganvey
                                 : is(kVosket) ? c.vosket
                                 : is(kJermot) ? c.jermot
                                 : is(kNuvart) ? c.nuvart
                                               : c.wendor;
        EXPECT_EQ(enumValue(c.symbol), expected) << c.symbol;
    }
    // The same code an unknown name gets, here with null output pointers.
    EXPECT_EQ(lib().info(0x1100, 0, 0, nullptr, nullptr), -2070);
    // Every member has exactly four more entries than distinct names, 121 against 117 for Krestal,
    // so some names stand for more than one entry.
    EXPECT_EQ(tables().enumEntries.size(), member(tables()).entries);
    EXPECT_EQ(tables().symbols.size(), member(tables()).names);
}

// Several threads make these lookups at once as their first query; none may get a wrong value, and
// PULSEGEN2 here matches the table above.
TEST_P(Info, ThreadsAskingFirstAtOnceAllGetTheValues) {
    const SymbolValue answers[] = {{"PULSEGEN2", 2}, {"TRGINSRC_FRONT_GPI_0", 16}};
    EXPECT_EQ(wrongAnswersOfThreadsAskingAtOnce(answers), 0);
}

SINGLE_AREA_APPLETS(Info);

}  // namespace
}  // namespace single_area_test
