#include "ParameterInfoBuilderXML.h"

#include <gtest/gtest.h>

#include <string>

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
