// The dual base area applet instance: the engine on the applet's table set,
// with the family's design-metadata step.
#include "DualAreaWrapper.h"

#include "DualAreaWiring.h"

namespace px5::dual_area {

DualAreaWrapper::DualAreaWrapper(DualAreaVariant variant)
    : AppletEngine(px5::dual_area::appletTables(variant)),
      designState{PortDesignState(variant), PortDesignState(variant)},
      variant(variant) {}

// ---- Design metadata

void DualAreaWrapper::initProcessMetadata() {
    // The trigger-rate setter belongs to the standard-parameter handlers; until
    // it exists the generator start leaves the period as the design has it.
    WrapperDesignHost host(*this, parameterNodeIndex, variant, gwParameterIds, {});
    px5::dual_area::initProcessMetadata(host, variant, designState, triggerOutputSelects);
}

}  // namespace px5::dual_area
