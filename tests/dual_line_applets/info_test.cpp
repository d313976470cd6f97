// The Info export of the two applets, asked without an instance.
#include <atomic>
#include <thread>

#include "DualLineAppletTest.h"

namespace dual_line_test {
namespace {

using Info = px5::testing::AppletInfoTest;

// Each text() result is compared with the applet's exported string. Where the two applets differ,
// is(kMorvek) picks the expected one.
TEST_P(Info, Texts) {
    EXPECT_EQ(text(0x1010), "Kestrum:Line");
    EXPECT_EQ(text(0x1050), applet());
    EXPECT_EQ(text(0x1060), "2.1.0.3");
    EXPECT_EQ(text(0x1070), is(kMorvek) ? "2.1.0.3.20180718.115808" : "2.1.0.3.20180718.120150");
    // Only the first 45 characters are compared, so the rest of the description can change without
    // failing the test.
    EXPECT_EQ(text(0x1000).substr(0, 45), is(kMorvek)
                                              ? "Advanced Kestrum with 16Bit image processing "
                                              : "Advanced Kestrum with 8Bit image processing p");
    EXPECT_EQ(text(0x1020), std::string("class=standard,family=acquisition,type=dual,"
                                        "sensortype=line,color=") +
                                (is(kMorvek) ? "gray" : "rgb") + ",interface=cl");
    EXPECT_NE(text(0x413), text(0x414));
    const char* unused = nullptr;
    // With null size and data pointers the call still answers 0 for 0x1000.
    EXPECT_EQ(lib().info(0x1000, 0, 0, nullptr, nullptr), 0);
    int32_t size = 0;
    // Here info fills size and points unused at the exported bytes. ASSERT stops the test before
    // the pointer is read if the call fails.
    ASSERT_EQ(lib().info(0x411, 0, 0, &size, &unused), 0);
    EXPECT_EQ(size, is(kMorvek) ? 2865 : 2945);
    ASSERT_NE(unused, nullptr);
    // A PNG signature is one byte followed by the letters PNG, so bytes 1 to 3 of the data are
    // checked.
    EXPECT_EQ(std::string(unused + 1, 3), "PNG");
}

// Each row gives the type, index and qualifier passed to info, then the answer expected from the
// kMorvek applet and from the other one. Most rows answer the same on both.
TEST_P(Info, ConstantsAndPortQuestions) {
    struct Case {
        int32_t type;
        uint32_t index;
        int32_t qualifier;
        int32_t morvek;
        int32_t quenlo;
    };
    const Case cases[] = {
        {0x350, 0, 0, 0, 1},
        {0x410, 0, 0, 0, 0},
        {0x415, 0, 0, 1, 1},
        {0x700, 0, 0, 2, 2},
        {0x800, 0, 0, 0x20001, 0x20001},
        {0x880, 0, 0, 30097, 30097},
        // Line-scan applets answer 0xB00 with 0 (area-scan ones with 1).
        {0xA00, 0, 0, 0, 0},
        {0xB00, 0, 0, 0, 0},
        {0xC00, 0, 0, 0, 0},
        {0xD00, 0, 0, 0, 0},
        {0x1200, 0, 0, 2, 2},
        {0x1210, 0, 7, 1, 1},
        {0x1210, 2, 0, -2070, -2070},
        {0x1230, 1, 0, 1, 1},
        {0x1230, 1, 5, -2070, -2070},
        {0x1230, 2, 0, -2070, -2070},
        {0x1240, 0, 0, 0, 0},
        {0x1250, 1, 0, 1, 1},
        {0x1260, 1, 0, 9, 8},
        {0x1260, 2, 0, -2070, -2070},
        {0x1234, 0, 0, -2130, -2130},
    };
    // The message names the failing row. std::hex stays in force for the rest of that message, so
    // index and qualifier also print in hex: index 10 shows as a.
    for (const Case& c : cases) {
        EXPECT_EQ(lib().info(c.type, c.index, c.qualifier, nullptr, nullptr),
                  is(kMorvek) ? c.morvek : c.quenlo)
            << std::hex << c.type << " index " << c.index << " qualifier " << c.qualifier;
    }
}

TEST_P(Info, EnumerationValuesByName) {
    struct Case {
        const char* symbol;
        int32_t morvek;
        int32_t quenlo;
    };
    const Case cases[] = {
        {"FG_GEOMETRY_2XE", 0x2110000, 0x2110000},
        {"fg_geometry_2xe", -2070, -2070},
        {"TRGINSOFTWARE", -1, -1},
        {"FG_GEOMETRY_3X", 0x3100000, -2070},
        {"FG_CL_DUALTAP_8_BIT", 108, -2070},
        {"FG_CL_RGB", -2070, 500},
        {"FG_GRAY16", 1, -2070},
        {"FG_COL24", -2070, 2},
        {"FG_LEFT_ALIGNED", 1, -2070},
        {"FG_SIGNAL_FRONT_GPI_3", 1111, 1111},
        {"CC_NOT_FRONT_GPI_3", 1110, 1110},
        {"FG_OTHER", -1, -1},
        {"HIGH_ON_ZERO_LOW", 1, 1},
        {"ATM_GENERATOR", -2070, -2070},
    };
    // Lookup is case-sensitive, as the lower-case row answering -2070 shows. Several symbols exist
    // on only one of the two applets.
    for (const Case& c : cases)
        EXPECT_EQ(enumValue(c.symbol), is(kMorvek) ? c.morvek : c.quenlo) << c.symbol;
    EXPECT_EQ(lib().info(0x1100, 0, 0, nullptr, nullptr), -2070);
    // The symbol table holds 158 entries for kMorvek and 143 for the other applet.
    EXPECT_EQ(tables().symbols.size(), is(kMorvek) ? 158U : 143U);
}

TEST_P(Info, ThreadsAskingFirstAtOnceAllGetTheValues) {
    const SymbolValue answers[] = {{"FG_GEOMETRY_2XE", 0x2110000}, {"TRGINSRC_FRONT_GPI_0", 16}};
    // Zero means every thread that looked up these symbols at the same time got the listed value.
    EXPECT_EQ(wrongAnswersOfThreadsAskingAtOnce(answers), 0);
}

DUAL_LINE_APPLETS(Info);

}  // namespace
}  // namespace dual_line_test
