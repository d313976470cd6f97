// The instance as its ports see it: key indices, description nodes, the raw
// design-parameter accessors and the text route of getters.
#include "PortHost.h"

#include <cassert>

#include "ErrorCodes.h"

namespace px5::applet {
namespace {

// The raw accessors' common road: no call without a value, the SDK library's
// answer thrown unchanged or dropped.
template <typename Call>
void callDesign(std::span<const std::int32_t> ids, std::size_t slot, const void* value,
                bool throwOnError, Call&& call) {
    if (slot >= ids.size() || value == nullptr) {
        if (throwOnError) throw px5::error::kInvalidParameter;
        return;
    }
    const std::int32_t result = call(ids[slot]);
    if (result != 0 && throwOnError) throw result;
}

}  // namespace

PortHost::PortHost(const AppletTables& tables)
    : FgGwWrapperImpl(tables.portCount(), tables.designParameters.size()), appletTables(tables) {}

PortHost::~PortHost() = default;

void PortHost::indexNodes() {
    nodeTables.assign(static_cast<std::size_t>(getProcessCount()), {});
    for (const auto& [port, nodes] : parameterNodeIndex) {
        if (port < 0 || static_cast<std::size_t>(port) >= nodeTables.size()) continue;
        IdTable<ParameterInfoNode*>& table = nodeTables[static_cast<std::size_t>(port)];
        table = IdTable<ParameterInfoNode*>(nodes.size());
        for (const auto& [id, node] : nodes) {
            if (node != nullptr) table.insert(id, node);
        }
    }
}

void PortHost::holdSdkSet() {
    designSet = getSdkFunctionTable().Fg_setParameterWithType;
    designHandle = getSdkHandle();
}

void PortHost::answerText(void* value, std::int32_t type, void (*getter)(PortContext&, char*),
                          PortContext& port) {
    getTextValue(value, type, [&](char* text) { getter(port, text); });
}

// ---- Raw accessors

void PortHost::writeGw(std::size_t slot, const void* value, std::uint32_t dma, std::int32_t type,
                       bool throwOnError) const {
    assert(slot >= gwParameterIds.size() || isWritable(appletTables.designParameters[slot].access));
    // The set taken once the ids are resolved (holdSdkSet): every design write
    // of start-up, a set and a load comes here.
    callDesign(gwParameterIds, slot, value, throwOnError, [&](std::int32_t id) {
        return designSet != nullptr ? designSet(designHandle, id, value, dma, type)
                                    : setSdkParameterWithType(id, value, dma, type);
    });
}

void PortHost::readGw(std::size_t slot, void* value, std::uint32_t dma, std::int32_t type,
                      bool throwOnError) const {
    assert(slot >= gwParameterIds.size() || isReadable(appletTables.designParameters[slot].access));
    callDesign(gwParameterIds, slot, value, throwOnError,
               [&](std::int32_t id) { return getSdkParameterWithType(id, value, dma, type); });
}

}  // namespace px5::applet
