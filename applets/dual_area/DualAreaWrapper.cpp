// The dual base area applet instance: the engine on the applet's table set,
// with the family's catalogue trees and design-metadata step.
#include "DualAreaWrapper.h"

#include <cstring>

#include "DualAreaWiring.h"

namespace px5::dual_area {

DualAreaWrapper::DualAreaWrapper(DualAreaVariant variant)
    : AppletEngine(px5::dual_area::appletTables(variant)),
      designState{PortDesignState(variant), PortDesignState(variant)},
      variant(variant) {}

std::optional<px5::applet::ParameterLimits> DualAreaWrapper::parameterLimits(int32_t port,
                                                                             int32_t sdkId) const {
    using Limits = px5::applet::ParameterLimits;
    for (const CatalogueRow& base : catalogueRows()) {
        if (base.name == nullptr || base.id != sdkId || !includes(base.variants, variant)) continue;
        const CatalogueRow row = rowFor(base, variant);
        Limits limits;
        switch (row.kind) {
            case RowKind::Integer:
            case RowKind::Integer64:
            case RowKind::IntegerArray:
                limits.kind = Limits::Kind::Integer;
                limits.min = row.imin;
                limits.max = row.imax;
                break;
            case RowKind::Double:
                limits.kind = Limits::Kind::Double;
                limits.dmin = row.dmin;
                limits.dmax = row.dmax;
                break;
            case RowKind::Enumeration: {
                limits.kind = Limits::Kind::Enumeration;
                const EnumRunSpan run = runSpan(variant, port == 0 ? row.run : row.runPort1);
                limits.entries = enumEntries(variant).subspan(run.first, run.count);
                break;
            }
            default:
                break;
        }
        return limits;
    }
    return std::nullopt;
}

// ---- Trees and design metadata

void DualAreaWrapper::buildParameterTree() {
    OptionalSections sections;
    sections.registerAccess = directRegisterAccessEnabled;
    sections.registers = registers;
    if (!exposedGwParameterIdByName.empty()) {
        sections.designRoot = getSdkParameterInfo();
        sections.exposed = &exposedGwParameterIdByName;
    }
    buildParameterTrees(getParameterInfoTree(), parameterNodeIndex, variant, kPortCount, sections);
}

void DualAreaWrapper::initProcessMetadata() {
    // The trigger-rate setter belongs to the standard-parameter handlers; until
    // it exists the generator start leaves the period as the design has it.
    WrapperDesignHost host(*this, parameterNodeIndex, variant, gwParameterIds, {});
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
}

}  // namespace px5::dual_area
