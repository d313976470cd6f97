#include "ParameterInfoBuilderXML.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "GoldenUtil.h"
#include "ParameterInfoTree.h"
#include "SampleTrees.h"

namespace {

using px5::testing::golden;
using px5::testing::readFile;

std::string renderSmallTree(int32_t port) {
    ParameterInfoTree tree(2);
    px5::samples::buildSmallTree(tree);
    return ParameterInfoBuilderXML::render(tree, "Tavrin", port);
}

// The checked-in document covers every kind, the access modes, an id of 0
// (no Address), a step of 0 (no Inc), an empty label (no Description), the
// unsigned reading of kind 1 and the signed one of kind 11, 12-digit doubles
// with three-digit exponents, sorted enumeration entries with the last
// duplicate winning, the merged "Statistics" category and the skipped
// parameters (unexported, array, 64-bit, "Direct Register Access").
TEST(ParameterInfoBuilderXML, SmallTreeRendersTheGoldenDocument) {
    const std::string xml = renderSmallTree(0);
    if (const char* out = std::getenv("PX5_WRITE_GOLDEN")) px5::testing::writeFile(out, xml);
    EXPECT_EQ(xml, readFile(golden("small_tree.xml")));
}

TEST(ParameterInfoBuilderXML, RendersOnlyTheGivenPort) {
    const std::string xml = renderSmallTree(1);
    EXPECT_NE(xml.find("<Integer Name='FG_HEIGHT'>"), std::string::npos);
    EXPECT_EQ(xml.find("FG_WIDTH"), std::string::npos);
    EXPECT_NE(xml.find("<Category Name='PortBonly'  >\n<pFeature>FG_HEIGHT</pFeature>\n"),
              std::string::npos);
}

TEST(ParameterInfoBuilderXML, OnlyDirectRegisterAccessGivesAnEmptyRoot) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* dra = tree.addCategory(0, nullptr, "Direct Register Access");
    tree.addInteger(dra, "R", "DRA_R", 0, 1, 1, 7, 1, 1, nullptr, 1000001, 0);
    const std::string xml = ParameterInfoBuilderXML::render(tree, "Tavrin", 0);
    EXPECT_NE(xml.find("<Category Name='Root' NameSpace='Standard' >\n</Category>\n<Port "),
              std::string::npos);
    EXPECT_EQ(xml.find("DRA_R"), std::string::npos);
}

// A parameter of a category with an empty name is a feature of the root; a
// category whose name filters to nothing still gets its own category.
TEST(ParameterInfoBuilderXML, CategoryNamesAndTheRoot) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* unnamed = tree.addCategory(0, nullptr, "");
    tree.addInteger(unnamed, "A", "FG_A", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
    ParameterInfoNode* odd = tree.addCategory(0, nullptr, "-+-");
    tree.addInteger(odd, "B", "FG_B", 0, 1, 1, 7, 1, 1, nullptr, 2, 0);
    const std::string xml = ParameterInfoBuilderXML::render(tree, "Tavrin", 0);
    EXPECT_NE(xml.find("<Category Name='Root' NameSpace='Standard' >\n<pFeature></pFeature>\n"
                       "<pFeature>FG_A</pFeature>\n</Category>\n<Category Name=''  >\n"
                       "<pFeature>FG_B</pFeature>\n</Category>\n"),
              std::string::npos);
}

TEST(ParameterInfoBuilderXML, ModelNameIsEscaped) {
    ParameterInfoTree tree(1);
    tree.addCategory(0, nullptr, "Empty");
    const std::string xml = ParameterInfoBuilderXML::render(tree, "A&B", 0);
    EXPECT_NE(xml.find("\nModelName=\"A&amp;B\"\n"), std::string::npos);
}

ParameterInfoNode* findNode(ParameterInfoNode* node, std::string_view name) {
    for (; node != nullptr; node = node->next) {
        if (node->name != nullptr && name == node->name) return node;
        if (node->kind != PX5_KIND_CATEGORY) continue;
        for (int32_t i = 0; i < node->u.category.childCount; ++i) {
            ParameterInfoNode* child = node->u.category.children[i];
            if (child == nullptr) continue;
            if (child->name != nullptr && name == child->name) return child;
            if (ParameterInfoNode* found = findNode(child, name)) return found;
        }
    }
    return nullptr;
}

// A kept document refreshed after records changed in place is the document
// a whole render gives, step after step: parts that grow and shrink, several
// at once, parameters left out, and an export flag that changes the
// categories.
TEST(KeptParameterInfoXML, RefreshGivesTheWholeRender) {
    ParameterInfoTree tree(2);
    px5::samples::buildSmallTree(tree);
    ParameterInfoNode* root = tree.getRoot(0);
    const auto node = [&](const char* name) {
        ParameterInfoNode* found = findNode(root, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    KeptParameterInfoXML kept;
    kept.render(tree, "Tavrin", 0);
    ASSERT_EQ(kept.text(), ParameterInfoBuilderXML::render(tree, "Tavrin", 0));
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"nothing", [] {}},
        {"a longer maximum", [&] { node("FG_WIDTH")->u.integer.max = 1234567; }},
        {"a shorter one", [&] { node("FG_WIDTH")->u.integer.max = 8; }},
        {"signed minimum and access",
         [&] {
             node("FG_OFFSET")->u.integer.min = -123456;
             node("FG_OFFSET")->access = 3;
         }},
        {"first and last parts",
         [&] {
             node("FG_WIDTH")->access = 1;
             node("FG_PLAIN")->access = 1;
             node("FG_RATE")->u.real.max = 2.5;
         }},
        {"a double range", [&] { node("FG_EXPOSURE")->u.real.min = -0.125; }},
        {"a string's access", [&] { node("FG_CONFIG_FILE")->access = 2; }},
        {"an enumeration's access", [&] { node("FG_TRIGGERMODE")->access = 1; }},
        {"parameters left out",
         [&] {
             node("FG_HIDDEN")->u.integer.max = 99;
             node("DRA_CONTROL")->u.integer.max = 5;
             node("FG_LUT_VALUES")->u.integerArray.max = 7;
         }},
        {"an export flag", [&] { node("FG_HIDDEN")->exported = 1; }},
        {"after the whole render", [&] { node("FG_HIDDEN")->u.integer.max = 100000; }},
    };
    for (const auto& step : steps) {
        step.change();
        kept.refresh(tree, "Tavrin", 0);
        EXPECT_EQ(kept.text(), ParameterInfoBuilderXML::render(tree, "Tavrin", 0)) << step.what;
    }
    EXPECT_NE(kept.text().find("<Max>100000</Max>"), std::string::npos);
}

TEST(XmlText, EscapeAndTranscode) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},
        {"<a href=\"x\">'&'</a>", "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;"},
        {"\xB5s", "\xC2\xB5s"},                            // micro sign
        {"\x80\xA0\xFF", "\xE2\x82\xAC\xC2\xA0\xC3\xBF"},  // euro sign, no-break space, y diaeresis
        {"\x81\x9F", "\xC2\x81\xC5\xB8"},                  // unassigned byte keeps its code point
        {"a\x01\x1F"
         "b\tc\r\nd",
         "ab\tc\r\nd"},  // controls XML cannot carry are dropped
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xmlEscape(c.in), c.out) << c.in;
}

TEST(XmlText, XmlNameFilter) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Camera Link", "CameraLink"},
        {"FG_WIDTH_2", "FG_WIDTH_2"},
        {"_1a", "1a"},  // the first input position drops digits and underscores
        {"9x_y", "x_y"},
        {"\xB5s (x-y)", "sxy"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toXmlName(c.in), c.out) << c.in;
    EXPECT_EQ(toXmlName(toXmlName("_1a")), "a");
}

}  // namespace
