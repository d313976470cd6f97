// The instance as its ports see it: key indices, description nodes, the raw
// design-parameter accessors and the text route of getters.
#include "PortHost.h"

#include "ErrorCodes.h"

namespace px5::applet {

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
    ++nodeIndexes;
}

void PortHost::holdSdkSet() {
    designSet = getSdkFunctionTable().Fg_setParameterWithType;
    designHandle = getSdkHandle();
}

void PortHost::answerText(void* value, std::int32_t type, void (*getter)(PortContext&, char*),
                          PortContext& port) {
    getTextValue(value, type, [&](char* text) { getter(port, text); });
}

}  // namespace px5::applet
