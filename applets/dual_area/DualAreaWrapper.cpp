// The dual base area applet instance: the engine on the applet's table set,
// with the family's catalogue trees and design-metadata step.
#include "DualAreaWrapper.h"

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
}

}  // namespace px5::dual_area
