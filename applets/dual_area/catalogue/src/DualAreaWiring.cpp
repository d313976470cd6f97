// The parameter trees of an applet instance.
#include "DualAreaWiring.h"

namespace px5::dual_area {

using px5::applet::buildDesignParameterSection;
using px5::applet::buildRegisterSection;

// For each port from 0 to portCount - 1 in turn, builds the variant's catalogue into the tree and
// the index, then that port's optional sections; a portCount of zero or less adds nothing.
void buildParameterTrees(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                         DualAreaVariant variant, int32_t portCount,
                         const OptionalSections& sections) {
    for (int32_t port = 0; port < portCount; ++port) {
        buildCatalogue(tree, index, variant, port);
        if (sections.registerAccess) buildRegisterSection(tree, index, port, sections.registers);
        // The design-parameter section is built only when an exposed set is given, and designRoot
        // is passed along with it.
        if (sections.exposed != nullptr) {
            buildDesignParameterSection(tree, index, port, sections.designRoot, *sections.exposed);
        }
    }
}

}  // namespace px5::dual_area
