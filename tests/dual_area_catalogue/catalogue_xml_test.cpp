// The GenICam XML of each port of each dual base area applet: well-formed, and
// every exported feature of the catalogue is in it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "AppletParam.h"
#include "DualAreaAppletTables.h"
#include "DualAreaCatalogue.h"
#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"

namespace {

using namespace px5::dual_area;

// Matches the feature name only as a whole Name attribute value, in either quote style, so a name
// that is merely a prefix of another feature's name does not count as present.
bool hasFeature(const std::string& xml, const char* name) {
    const std::string plain = name;
    return xml.find("Name=\"" + plain + "\"") != std::string::npos ||
           xml.find("Name='" + plain + "'") != std::string::npos;
}

class CatalogueXml : public ::testing::TestWithParam<px5::testing::AppletParam> {};

TEST_P(CatalogueXml, EachPortIsWellFormedWithEveryExportedFeature) {
    const px5::applet::AppletTables& tables = *GetParam();
    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    // Both ports are built into the same tree and index before anything is rendered, so each
    // port's XML is rendered from the full two-port catalogue.
    for (int32_t port = 0; port < 2; ++port)
        buildCatalogue(tree, index, tables, port);
    // xmllint is probed once; without it, every other check still runs and only the
    // well-formedness check is skipped.
    const bool haveLint = std::system("xmllint --version >/dev/null 2>&1") == 0;
    for (int32_t port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        const std::string name = px5::testing::appletName(tables);
        const std::string xml = ParameterInfoBuilderXML::render(tree, name, port);
        EXPECT_NE(xml.find("ModelName=\"" + name + "\""), std::string::npos);
        for (const auto& [id, node] : index.at(port)) {
            // Only integer, enumeration, string and double nodes must appear in the XML; every
            // other kind of node in the index must be absent from it.
            const bool rendered = node->kind == PX5_KIND_INTEGER ||
                                  node->kind == PX5_KIND_ENUMERATION ||
                                  node->kind == PX5_KIND_STRING || node->kind == PX5_KIND_DOUBLE;
            EXPECT_EQ(hasFeature(xml, node->name), rendered) << node->name;
        }
        // ATM_SYNCHRONIZED must appear in port 1's XML and nowhere in port 0's.
        EXPECT_EQ(xml.find("ATM_SYNCHRONIZED") != std::string::npos, port == 1);
        if (!haveLint) continue;
        // The process id in the file name keeps concurrent test runs from sharing a temporary
        // file.
        const std::string file = ::testing::TempDir() + name + "_port" + std::to_string(port) +
                                 "_" + std::to_string(getpid()) + ".xml";
        std::ofstream(file, std::ios::binary) << xml;
        EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0) << file;
        std::remove(file.c_str());
    }
    // The skip is reported after the loop so that all other expectations for both ports have
    // already been checked.
    if (!haveLint) GTEST_SKIP() << "xmllint not installed: well-formedness not checked";
}

INSTANTIATE_TEST_SUITE_P(DualArea, CatalogueXml, ::testing::Values(&kTavrin, &kSelvar, &kDravos),
                         ::px5::testing::appletParamName);

}  // namespace
