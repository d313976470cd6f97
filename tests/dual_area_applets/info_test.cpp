// The Info export of the three applets, asked without an instance.
#include <atomic>
#include <cstring>
#include <thread>

#include "DualAreaAppletTest.h"
#include "TextShape.h"

namespace dual_area_test {
namespace {

using namespace px5::dual_area;

// Prefilled into out-parameters so a test can tell whether a call wrote them.
constexpr int32_t kSentinel = 0x5EED;

using Info = px5::testing::AppletInfoTest;

// Text queries are checked against the applet's identity row, except 0x1010, which is the same
// fixed text for every applet in the family.
TEST_P(Info, TextsOfTheApplet) {
    const px5::applet::AppletIdentityRow& id = tables().identity;
    EXPECT_EQ(text(0x1000), id.description);
    EXPECT_EQ(text(0x1010), "Kestrum:Area");
    EXPECT_EQ(text(0x1020), id.tags);
    EXPECT_EQ(text(0x1050), applet());
    const std::string version = text(0x1060);
    using px5::testing::hasShape;
    EXPECT_TRUE(hasShape(version, "#.#.#.#")) << version;
    const std::string stamped = text(0x1070);
    EXPECT_TRUE(hasShape(stamped, "#.#.#.#.20999999.999999")) << stamped;
    // rfind at position 0 is a prefix test: the stamped text is the plain version followed by a
    // dot and more fields.
    EXPECT_EQ(stamped.rfind(version + ".", 0), 0u);
    // Queries 0x413 and 0x414 each give a GUID-shaped text, and the two texts must differ.
    const std::string first = text(0x413);
    const std::string second = text(0x414);
    EXPECT_TRUE(hasShape(first, px5::testing::kGuidShape)) << first;
    EXPECT_TRUE(hasShape(second, px5::testing::kGuidShape)) << second;
    EXPECT_NE(first, second);
    // Tavrin is also checked against literals, so a wrong identity row cannot pass just by
    // matching itself.
    if (is(kTavrin)) {
        EXPECT_EQ(text(0x1000).substr(0, 48), "Advanced Kestrum with 12Bit image processing, hi");
        EXPECT_EQ(text(0x1020),
                  "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,"
                  "interface=cl");
    }
}

TEST_P(Info, IconAndHapImage) {
    int32_t size = kSentinel;
    const char* bytes = nullptr;
    // Given both out-pointers, query 0x411 writes the icon's size and a pointer to its bytes; the
    // size is fixed per applet.
    EXPECT_EQ(lib().info(0x411, 0, 0, &size, &bytes), 0);
    const std::map<const px5::applet::AppletTables*, int32_t> iconSizes = {
        {&kTavrin, 3205}, {&kSelvar, 3096}, {&kDravos, 3138}};
    EXPECT_EQ(size, iconSizes.at(&tables()));
    ASSERT_NE(bytes, nullptr);
    // The icon bytes begin with the PNG file signature.
    EXPECT_EQ(std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(lib().info(0x411), 0);  // no pointers: nothing written

    size = kSentinel;
    bytes = nullptr;
    // Query 0x412 hands out the HAP image, byte for byte equal to the image the plug-in embeds.
    EXPECT_EQ(lib().info(0x412, 0, 0, &size, &bytes), 0);
    const auto image = embeddedImage(tables());
    ASSERT_EQ(size, static_cast<int32_t>(image.size()));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::memcmp(bytes, image.data(), image.size()), 0);
}

TEST_P(Info, ConstantsAndPerPortAnswers) {
    // Each query's answer is its return code. Only 0x350 differs between applets: it gives 1 for
    // Dravos and 0 for the other two.
    const std::vector<std::pair<int32_t, int32_t>> constants = {
        {0x350, is(kDravos) ? 1 : 0},
        {0x410, 0},
        {0x415, 1},
        {0x700, 2},
        {0x750, 2},
        {0x760, 2},
        {0x800, 0x20001},
        {0x870, 0},
        {0x880, 30097},
        {0x890, 0},
        {0xA00, 0},
        {0xB00, 1},
        {0xC00, 0},
        {0xD00, 0},
        {0x1200, 2},
        {0x1234, -2130},
        {0x1300, -2130},
    };
    // The arguments 7 and 9 change nothing, and every constant query leaves both out-parameters at
    // their prefilled values.
    for (const auto& [type, answer] : constants) {
        int32_t value = kSentinel;
        const char* text = "untouched";
        EXPECT_EQ(lib().info(type, 7, 9, &value, &text), answer) << std::hex << type;
        EXPECT_EQ(value, kSentinel) << std::hex << type;
        EXPECT_STREQ(text, "untouched");
    }
    int32_t value = kSentinel;
    // Unlike the constant queries, 0x900 writes its value, which is 0.
    EXPECT_EQ(lib().info(0x900, 0, 0, &value), 0);
    EXPECT_EQ(value, 0);

    const std::map<const px5::applet::AppletTables*, int32_t> perPortValues = {
        {&kTavrin, 10}, {&kSelvar, 9}, {&kDravos, 8}};
    const int32_t perPort = perPortValues.at(&tables());
    // On ports 0 and 1, queries 0x1210, 0x1220 and 0x1250 answer 1. Queries 0x1230 and 0x1240 echo
    // the port number, and 0x1260 gives the applet's own per-port value.
    for (uint32_t port : {0u, 1u}) {
        for (int32_t type : {0x1210, 0x1220, 0x1250})
            EXPECT_EQ(lib().info(type, port), 1);
        EXPECT_EQ(lib().info(0x1230, port, 0), static_cast<int32_t>(port));
        EXPECT_EQ(lib().info(0x1240, port, 0), static_cast<int32_t>(port));
        EXPECT_EQ(lib().info(0x1260, port), perPort);
    }
    // Port 2 and the all-ones port fail every per-port query with -2070, so only two ports are
    // answered.
    for (int32_t type : {0x1210, 0x1220, 0x1230, 0x1240, 0x1250, 0x1260}) {
        EXPECT_EQ(lib().info(type, 2), -2070) << std::hex << type;
        EXPECT_EQ(lib().info(type, 0xFFFFFFFFu), -2070) << std::hex << type;
    }
    // A non-zero third argument also fails: 5 for 0x1230 on port 1, and -1 for 0x1240 on port 0.
    EXPECT_EQ(lib().info(0x1230, 1, 5), -2070);
    EXPECT_EQ(lib().info(0x1240, 0, -1), -2070);
}

// Symbol lookup is exact: a lower-case name, a trailing space and an empty name all fail with
// -2070.
TEST_P(Info, EnumerationValuesBySymbolicName) {
    EXPECT_EQ(enumValue("FG_APPLY"), 1);
    EXPECT_EQ(enumValue("ATM_SYNCHRONIZED"), 3);
    EXPECT_EQ(enumValue("TRGINSRC_FRONT_GPI_0"), 16);
    EXPECT_EQ(enumValue("fg_apply"), -2070);
    EXPECT_EQ(enumValue("FG_APPLY "), -2070);
    EXPECT_EQ(enumValue(""), -2070);
    // Query 0x1100 with a null out-pointer fails rather than writing anything.
    EXPECT_EQ(lib().info(0x1100, 0, 0, nullptr), -2070);
    // Every symbol in the applet's enum table resolves to the value stored with it.
    for (const px5::applet::EnumEntry& entry : tables().enumEntries) {
        EXPECT_EQ(enumValue(entry.symbol.data()), entry.value) << entry.symbol;
    }
    // Names the applet does not carry.
    if (is(kSelvar)) {
        EXPECT_EQ(enumValue("RedFollowedByGreen"), -2070);
    }
    if (is(kTavrin)) {
        EXPECT_EQ(enumValue("RedFollowedByGreen"), 2);
    }
}

TEST_P(Info, ThreadsAskingFirstAtOnceAllGetTheValues) {
    const SymbolValue answers[] = {{"FG_APPLY", 1}, {"TRGINSRC_FRONT_GPI_0", 16}};
    // Counts the answers, across threads asking at the same time, that differ from these pairs.
    EXPECT_EQ(wrongAnswersOfThreadsAskingAtOnce(answers), 0);
}

TEST_P(Info, HandlesOfTheInstanceStartedLast) {
    const std::string path = freshCopy(applet());
    auto copy = library(path);
    int32_t board = kSentinel;
    // Query 0x1030 on a fresh copy writes board 0 before any instance has started; after a start
    // on board 3 it writes 3.
    EXPECT_EQ(copy->info(0x1030, 0, 0, &board), 0);
    EXPECT_EQ(board, 0);
    auto& a = startAppletFile(path, 3);
    ASSERT_TRUE(a.started());
    EXPECT_EQ(copy->info(0x1030, 0, 0, &board), 0);
    EXPECT_EQ(board, 3);
    int32_t hap = 0;
    // Query 0x1040 gives a non-zero HAP handle once an instance has started from this copy.
    EXPECT_EQ(copy->info(0x1040, 0, 0, &hap), 0);
    EXPECT_NE(hap, 0);
    a.free();
    EXPECT_EQ(copy->info(0x1030, 0, 0, &board), 0);
    EXPECT_EQ(board, 3);  // kept after the instance is gone
}

DUAL_AREA_APPLETS(Info);

}  // namespace
}  // namespace dual_area_test
