// The Info export of the four applets, asked without an instance.
#include <map>
#include <set>

#include "SingleLineAppletTest.h"
#include "StartedSingleLineApplet.h"
#include "TextShape.h"

namespace single_line_test {
namespace {

using Info = px5::testing::AppletInfoTest;

// What each member answers differently, written apart from the tables.
struct Member {
    const char* description;
    const char* color;
    int32_t iconSize;
    // Integer answered for query 0x350: 1 for the two RGB members, 0 for the grayscale ones.
    int32_t rgb;          // 0x350
    int32_t perPort;      // 0x1260 of port 0
    // Counted apart from the names because the table can hold more entries than distinct names,
    // for example 175 entries against 142 names for Ostrel.
    std::size_t entries;  // enumeration entries
    std::size_t names;    // distinct symbolic names
};
// Looks up the row by the table set's address; at() throws std::out_of_range for a table set
// missing from the map, which fails the calling test.
const Member& member(const px5::applet::AppletTables& tables) {
    static const std::map<const px5::applet::AppletTables*, Member> members = {
        {&kOstrel,
         {"Advanced Kestrum with 8Bit image processing per component, white balancing and lookup "
          "table for one Camera Link FULL configuration RGB line scan camera.",
          "rgb", 2461, 1, 10, 175, 142}},
        {&kPelmar,
         {"Advanced Kestrum with 10Bit image processing per component, white balancing and lookup "
          "table for one Camera Link FULL configuration RGB line scan camera.",
          "rgb", 2488, 1, 10, 174, 141}},
        {&kRilkan,
         {"Advanced Kestrum with up to 12Bit image processing and lookup table for one Camera Link "
          "Medium grayscale line scan cameras.",
          "gray", 2392, 0, 9, 181, 148}},
        {&kHalvin,
         {"Advanced Kestrum with up to 10Bit image processing and lookup table for one Camera Link "
          "FULL grayscale line scan cameras.",
          "gray", 2414, 0, 9, 170, 137}},
    };
    return members.at(&tables);
}

// The description and colour come from the member row, the name from the applet under test, and
// the version strings are fixed or checked only by shape.
TEST_P(Info, Texts) {
    const Member& m = member(tables());
    EXPECT_EQ(text(0x1000), m.description);
    EXPECT_EQ(text(0x1010), "Kestrum:Line");
    EXPECT_EQ(text(0x1020), std::string("class=standard,family=acquisition,type=single,"
                                        "sensortype=line,color=") +
                                m.color + ",interface=cl");
    EXPECT_EQ(text(0x1050), applet());
    EXPECT_EQ(text(0x1060), "2.1.0.3");
    // Compared by shape, not by value.
    EXPECT_TRUE(px5::testing::hasShape(text(0x1070), "2.1.0.3.99999999.999999")) << text(0x1070);
    EXPECT_TRUE(px5::testing::hasShape(text(0x413), px5::testing::kGuidShape));
    EXPECT_TRUE(px5::testing::hasShape(text(0x414), px5::testing::kGuidShape));
    // Every applet of the family has its own two identifiers.
    std::set<std::string_view> guids;
    // Collects both identifiers of all four table sets, not only the one under test; 8 distinct
    // values means no two applets share one and no applet's pair repeats.
    for (const auto* other : kSingleLineApplets) {
        guids.insert(other->identity.guid1);
        guids.insert(other->identity.guid2);
    }
    EXPECT_EQ(guids.size(), 8U);
    // With null pointers and zero sizes the description query still returns 0.
    EXPECT_EQ(lib().info(0x1000, 0, 0, nullptr, nullptr), 0);
}

// The expected icon size comes from the member row and the image is the one embedded for this
// table set.
TEST_P(Info, IconAndHapImage) {
    expectIconAndImage(member(tables()).iconSize,
                       px5::testing::embeddedImage(tables(), px5::testing::kSingleLineImages));
}

TEST_P(Info, ConstantsAndTheOnePort) {
    expectOneCameraConstants(member(tables()).rgb, member(tables()).perPort, 0);
}

// Each case gives one value per member; -2070 marks a symbol that member does not resolve.
TEST_P(Info, EnumerationValuesByName) {
    struct Case {
        const char* symbol;
        int32_t ostrel, pelmar, rilkan, halvin;
    };
    // The last two cases show the lookup is exact: lower case and a trailing space both miss.
    const Case cases[] = {
        {"FG_GEOMETRY_2XM", 0x2120000, 0x2120000, 0x2120000, -2070},
        {"FG_GEOMETRY_3X", -2070, -2070, 0x3100000, -2070},
        {"FG_GEOMETRY_4X2E", -2070, -2070, 0x4210000, 0x4210000},
        {"FG_GEOMETRY_10X", -2070, -2070, -2070, 0xA100000},
        {"FG_CL_MEDIUM_RGB_36", 218, -2070, -2070, -2070},
        {"FG_CL_FULL_8_TAP_RGB_30", -2070, 322, -2070, -2070},
        {"FG_CL_MEDIUM_3_TAP_12_BIT", -2070, -2070, 220, -2070},
        {"FG_CL_FULL_8_TAP_10_BIT", -2070, -2070, -2070, 311},
        {"FG_COL36", 7, -2070, -2070, -2070},
        {"FG_COL48", 6, 6, -2070, -2070},
        {"FG_GRAY12", -2070, -2070, 22, -2070},
        {"FG_GRAY10", -2070, -2070, 21, 21},
        {"FG_OTHER", -1, -1, -1, -1},
        {"TRGINSOFTWARE", -1, -1, -1, -1},
        {"FG_SIGNAL_CAM0_FRAME_END", 2103, 2103, 2103, 2103},
        {"FG_SIGNAL_CAM1_EXSYNC", -2070, -2070, -2070, -2070},
        {"FG_LEFT_ALIGNED", 1, 1, 1, 1},
        {"fg_yes", -2070, -2070, -2070, -2070},
        {"FG_YES ", -2070, -2070, -2070, -2070},
    };
    for (const Case& c : cases) {
        // Picks the column of the applet under test; a table set other than the first three falls
        // through to the Halvin column.
        const int32_t expected = is(kOstrel)   ? c.ostrel
                                 : is(kPelmar) ? c.pelmar
                                 : is(kRilkan) ? c.rilkan
                                               : c.halvin;
        EXPECT_EQ(enumValue(c.symbol), expected) << c.symbol;
    }
    // Query 0x1100 with null pointers answers -2070, unlike 0x1000 in the Texts test.
    EXPECT_EQ(lib().info(0x1100, 0, 0, nullptr, nullptr), -2070);
    EXPECT_EQ(tables().enumEntries.size(), member(tables()).entries);
    EXPECT_EQ(tables().symbols.size(), member(tables()).names);
}

// Several threads ask at the same moment, each before any other has an answer; the helper returns
// how many of their answers differ from the listed pairs.
TEST_P(Info, ThreadsAskingFirstAtOnceAllGetTheValues) {
    const SymbolValue answers[] = {{"FG_OTHER", -1}, {"TRGINSRC_FRONT_GPI_0", 16}};
    EXPECT_EQ(wrongAnswersOfThreadsAskingAtOnce(answers), 0);
}

// Instantiates every test of this suite for each of the four single line-scan table sets.
SINGLE_LINE_APPLETS(Info);

}  // namespace
}  // namespace single_line_test
