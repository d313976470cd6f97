// The parameter catalogue of Tavrin: building both ports' trees, and the XML
// export of one port.
#include <benchmark/benchmark.h>

#include "DualAreaAppletTables.h"
#include "DualAreaCatalogue.h"
#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"

namespace {

using namespace px5::dual_area;

// Each iteration builds a new tree and index for both ports, so construction and teardown are
// timed too; port 1's root is kept so the build is not optimised away.
void BM_BuildTavrinCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        ParameterInfoTree tree(2);
        FgGwWrapper::ParameterNodeIndex index;
        for (int32_t port = 0; port < 2; ++port) {
            buildCatalogue(tree, index, kTavrin, port);
        }
        benchmark::DoNotOptimize(tree.getRoot(1));
    }
}
BENCHMARK(BM_BuildTavrinCatalogue);

void BM_TavrinPortXmlExport(benchmark::State& state) {
    // Built once outside the loop, so only the render of port 0 is timed.
    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    for (int32_t port = 0; port < 2; ++port) {
        buildCatalogue(tree, index, kTavrin, port);
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string xml = ParameterInfoBuilderXML::render(tree, "Tavrin", 0);
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.data());
    }
    // Uses the last render's size for every iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_TavrinPortXmlExport);

}  // namespace
