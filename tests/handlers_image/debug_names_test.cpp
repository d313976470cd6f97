/*
 * Tests the standalone helpers behind the image-path handlers, each called directly with
 * table-driven cases and no shared state between tests. The helpers covered build debug parameter
 * names from a port and an item, read an entry count, and pack an operation-mode word. Others
 * check an image-selector period against a position, and decide whether a setter's text is
 * accepted. `SampleTree` wires a small description tree by hand, through child arrays and `next`
 * links, so the depth-first search over `ParameterInfoNode` records can be checked for order,
 * repeated ids and a self-listing category.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "handlers/DebugNames.h"
#include "handlers/DesignNodeSearch.h"
#include "handlers/ImageSelectorRules.h"
#include "handlers/TextRules.h"

namespace {

using namespace px5::image_path;

// The port becomes the digit after "Process", then come the prefix and the item's word. The three
// write items WritePixel, WriteFlag and ReadyForInjection also gain an "Inject_" segment.
// "Device1" stays the same for both ports.
TEST(DebugNames, NamesFromPortPathAndItem) {
    struct Case {
        int32_t port;
        DebugItem item;
        const char* name;
    };
    const Case cases[] = {
        {0, DebugItem::OperationMode, "Device1_Process0_Dbg_In_OperationMode"},
        {1, DebugItem::OperationMode, "Device1_Process1_Dbg_In_OperationMode"},
        {0, DebugItem::DebugFile, "Device1_Process0_Dbg_In_DebugFile"},
        {0, DebugItem::Insert, "Device1_Process0_Dbg_In_Insert"},
        {0, DebugItem::WritePixel, "Device1_Process0_Dbg_In_Inject_WritePixel"},
        {0, DebugItem::WriteFlag, "Device1_Process0_Dbg_In_Inject_WriteFlag"},
        {0, DebugItem::ReadyForInjection, "Device1_Process0_Dbg_In_Inject_ReadyForInjection"},
        {0, DebugItem::XPosition, "Device1_Process0_Dbg_In_XPosition"},
        {0, DebugItem::YPosition, "Device1_Process0_Dbg_In_YPosition"},
        {1, DebugItem::PixelValue, "Device1_Process1_Dbg_In_PixelValue"},
    };
    for (const Case& c : cases) {
        // `debugParameterName` takes the prefix as text, so "Dbg_In" here stands for whatever
        // prefix the handler passes.
        EXPECT_EQ(debugParameterName(c.port, "Dbg_In", c.item), c.name);
    }
    // The entries name takes only the port, with no prefix or item: port 1 gives
    // "Device1_Process1_Debug_Entries".
    EXPECT_EQ(debugEntriesName(1), "Device1_Process1_Debug_Entries");
}

TEST(DebugNames, EntryCountIsTheFirstDigit) {
    // Only the first character is read, as a digit: "9 entries" gives 9 and "12" gives 1. An empty
    // text, a letter, or a leading '-' all give 0.
    EXPECT_EQ(debugEntryCountOf("2"), 2);
    EXPECT_EQ(debugEntryCountOf("0"), 0);
    EXPECT_EQ(debugEntryCountOf("9 entries"), 9);
    EXPECT_EQ(debugEntryCountOf("12"), 1);  // one character counts
    EXPECT_EQ(debugEntryCountOf(""), 0);
    EXPECT_EQ(debugEntryCountOf("x"), 0);
    EXPECT_EQ(debugEntryCountOf("-3"), 0);
}

TEST(DebugNames, OperationModeWord) {
    // The expected words put the first argument in bit 0 and the second in bit 1: (0, 1) gives 2
    // and (1, 0) gives 1.
    EXPECT_EQ(debugOperationMode(1, 1), 3u);
    EXPECT_EQ(debugOperationMode(0, 1), 2u);
    EXPECT_EQ(debugOperationMode(1, 0), 1u);
    EXPECT_EQ(debugOperationMode(0, 0), 0u);
}

// A small description tree: categories A (x 5, category B (y 7, z 9)) and C
// (category 5 itself holds id 9 again, then w 9).
struct SampleTree {
    // Value-initialised, so any node left unwired has null `next`, a zero id and an empty union.
    ParameterInfoNode a{}, b{}, c{}, x{}, y{}, z{}, w{};
    // Each `u.category` below is {child count, child array, 0}, so each of these arrays must stay
    // as long as the count put beside it.
    ParameterInfoNode* aChildren[2] = {&x, &b};
    ParameterInfoNode* bChildren[2] = {&y, &z};
    ParameterInfoNode* cChildren[1] = {&w};

    // Children are reached through the child arrays and siblings through `next`: a is followed by
    // c, x by b, and y by z. c carries id 9 although it is a category, which the search tests use
    // to show that categories are skipped.
    SampleTree() {
        for (ParameterInfoNode* category : {&a, &b, &c})
            category->kind = PX5_KIND_CATEGORY;
        a.u.category = {2, aChildren, 0};
        b.u.category = {2, bChildren, 0};
        c.u.category = {1, cChildren, 0};
        a.next = &c;
        x.next = &b;
        y.next = &z;
        c.sdkId = 9;  // a category never matches
        x.kind = y.kind = z.kind = w.kind = PX5_KIND_INTEGER;
        x.sdkId = 5;
        y.sdkId = 7;
        z.sdkId = 9;
        w.sdkId = 9;
        w.u.integer.max = 255;
    }
};

// From a the visit order is x, b, y, z, c, w. Id 9 therefore resolves to z, even though c and w
// also carry 9. Starting at c skips c itself and finds w. An absent id and a null root both give
// nullptr.
TEST(DesignNodeSearch, FirstRecordInDepthFirstOrder) {
    SampleTree tree;
    EXPECT_EQ(findParameterInfoNode(&tree.a, 5), &tree.x);
    EXPECT_EQ(findParameterInfoNode(&tree.a, 7), &tree.y);
    EXPECT_EQ(findParameterInfoNode(&tree.a, 9), &tree.z);
    EXPECT_EQ(findParameterInfoNode(&tree.c, 9), &tree.w);
    EXPECT_EQ(findParameterInfoNode(&tree.a, 4), nullptr);
    EXPECT_EQ(findParameterInfoNode(nullptr, 5), nullptr);
}

TEST(DesignNodeSearch, ACategoryListingItselfEnds) {
    SampleTree tree;
    // b's only child becomes b itself, which cuts y and z off from the tree.
    ParameterInfoNode* loop[1] = {&tree.b};
    tree.b.u.category = {1, loop, 0};
    // The search must stop descending the self-listing b and still go on to c's child w. The
    // expected z is then out of reach, so 9 resolves to w.
    EXPECT_EQ(findParameterInfoNode(&tree.a, 9), &tree.w);
}

// A pair fits only when the period is in 1..256 and the position is below it. 256/255 fits, while
// 255/255, 2/3 and 3/3 fail on the position. 0/0 and 257/0 fail on the period, and both 0xFFFFFFFF
// extremes are refused.
TEST(ImageSelectorRules, PeriodAndPosition) {
    struct Case {
        uint32_t period, position;
        bool fits;
    };
    const Case cases[] = {
        {256, 255, true},  {255, 255, false},       {1, 0, true},
        {4, 3, true},      {2, 3, false},           {2, 1, true},
        {3, 3, false},     {0, 0, false},           {257, 0, false},
        {256, 256, false}, {0xFFFFFFFFu, 0, false}, {4, 0xFFFFFFFFu, false},
    };
    for (const Case& c : cases) {
        // The streamed text labels a failing case with its period/position pair.
        EXPECT_EQ(imageSelectFits(c.period, c.position), c.fits) << c.period << "/" << c.position;
    }
    // The standalone range checks behind the rule: a period is accepted at 256 and refused at 0,
    // and a position is accepted at 255 and refused at 256.
    EXPECT_TRUE(imageSelectPeriodInRange(256));
    EXPECT_FALSE(imageSelectPeriodInRange(0));
    EXPECT_TRUE(imageSelectPositionInRange(255));
    EXPECT_FALSE(imageSelectPositionInRange(256));
}

// A setter's text is one the configuration file carries as the parameter's
// line: no character the line format uses, no port section, the whole line
// `NAME='text';` at most 254 characters.
TEST(TextRules, TextsAConfigurationFileCarries) {
    constexpr std::string_view kName = "FG_LUT_CUSTOM_FILE";
    // "FG_LUT_CUSTOM_FILE" is 18 characters, so this text is 254 − 18 − 4 = 232 characters long.
    // The 4 covers '=', the two quotes and ';', which brings the line to exactly 254.
    const std::string longest(254 - kName.size() - 4, 'a');
    struct Case {
        std::string text;
        bool accepted;
    };
    // Backslashes, spaces, dots and square brackets pass as long as they do not form a "[Port …]"
    // section. A quote, ';', '=', CR or LF refuses the text, as does any length beyond the bound.
    const Case cases[] = {
        {"", true},
        {"C:\\luts\\gamma 0.5 [1].lut", true},
        {longest, true},
        {longest + "a", false},
        {std::string(100000, 'a'), false},
        {"it's.lut", false},
        {"a;b", false},
        {"a=b", false},
        {"a\nb", false},
        {"a\rb", false},
        {"x[Port B]y", false},
    };
    for (const Case& c : cases) {
        // Only the first 40 characters are printed, so the 100000-character case does not flood a
        // failure message.
        EXPECT_EQ(textValueAccepted(kName, c.text.c_str()), c.accepted) << c.text.substr(0, 40);
    }
    // The line's length counts the name.
    EXPECT_TRUE(textValueAccepted("FG_DEBUGFILE", (longest + "aaaaaa").c_str()));
    // A null text is refused by the predicate, while `checkText` reports a refusal by throwing an
    // int instead of returning false.
    EXPECT_FALSE(textValueAccepted(kName, nullptr));
    EXPECT_NO_THROW(checkText(kName, "x.lut"));
    EXPECT_THROW(checkText(kName, nullptr), int);
}

}  // namespace
