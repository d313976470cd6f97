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
    // A generator start sets the port's cached trigger rate again through its
    // setter, which rewrites the generator period.
    WrapperDesignHost host(
        *this, parameterNodeIndex, variant, gwParameterIds,
        [this](int32_t port) { px5::applet::reapplyFramesPerSecond(portContext(port)); });
    px5::dual_area::initProcessMetadata(host, variant, designState, triggerOutputSelects);
}

}  // namespace px5::dual_area
