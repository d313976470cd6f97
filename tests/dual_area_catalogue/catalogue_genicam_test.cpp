// A real GenICam consumer reads the XML of every port of Tavrin, Selvar and
// Dravos: the text formats' consumer check, run on the real catalogues.
#include "genicam_consumer_test.cpp"  // NOLINT: reuses its checkDocument()

#include "AppletParam.h"
#include "DualAreaAppletTables.h"
#include "DualAreaCatalogue.h"

namespace {

using namespace px5::dual_area;

class CatalogueGenICam : public ::testing::TestWithParam<px5::testing::AppletParam> {};

TEST_P(CatalogueGenICam, EveryPortLoadsWithEveryExportedFeature) {
    const px5::applet::AppletTables& tables = *GetParam();
    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    for (int32_t port = 0; port < 2; ++port) {
        buildCatalogue(tree, index, tables, port);
        int features = 0;  // every rendered kind: no arrays, no 64-bit integers
        for (const auto& [id, node] : index.at(port)) {
            features += node->kind != PX5_KIND_INTEGER_ARRAY && node->kind != PX5_KIND_INTEGER64;
        }
        const std::string file =
            px5::testing::appletName(tables) + "_" + std::to_string(port) + ".xml";
        checkDocument(tree, port, file.c_str(), features);
    }
}

INSTANTIATE_TEST_SUITE_P(DualArea, CatalogueGenICam,
                         ::testing::Values(&kTavrin, &kSelvar, &kDravos),
                         ::px5::testing::appletParamName);

}  // namespace
