// The dual base area applet instance: the engine on the applet's table set,
// with the family's design-metadata step.
#include "DualAreaWrapper.h"

#include <algorithm>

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
    // The output-format handlers read each port's stage from its cached-value block.
    for (int32_t port = 0; port < kPortCount; ++port) {
        const PortDesignState& state = designState[static_cast<size_t>(port)];
        px5::applet::OutputFormatStage& stage = portContext(port).values().colour.outputFormat;
        stage.inputCount = static_cast<uint32_t>(std::clamp<int32_t>(
            state.outputFormatInputCount, 0, static_cast<int32_t>(kMaxOutputFormatInputs)));
        stage.maxBits = state.outputFormatMaxBits;
        for (uint32_t i = 0; i < stage.inputCount; ++i) {
            const OutputFormatInput& input = state.outputFormatInputs[i];
            stage.inputs[i] = {input.formatCode, static_cast<uint32_t>(input.bitsPerComponent),
                               input.hasTrash, input.trashEnableId};
        }
    }
}

}  // namespace px5::dual_area
