// The dual base area applet instance: the engine on the applet's table set,
// with the family's design-metadata step.
#include "DualAreaWrapper.h"

#include <algorithm>
#include <cstring>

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
    // The debug handlers work on the modules the design lists.
    for (int32_t port = 0; port < kPortCount; ++port) {
        const PortDesignState& state = designState[static_cast<size_t>(port)];
        px5::applet::DebugValues& debug = portContext(port).values().debug;
        debug.moduleCount = state.debugEntryCount;
        for (size_t i = 0; i < kMaxDebugEntries; ++i) {
            const DebugEntry& entry = state.debugEntries[i];
            px5::applet::DebugModule& module = debug.modules[i];
            module.kind = static_cast<int32_t>(entry.kind);
            static_assert(sizeof entry.name == px5::applet::DebugModule::kTextSize);
            std::memcpy(module.name.data(), entry.name, sizeof entry.name);
            std::memcpy(module.path.data(), entry.path, sizeof entry.path);
        }
    }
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
