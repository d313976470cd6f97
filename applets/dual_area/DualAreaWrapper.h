// The applet instance of the dual base area applets Tavrin (Bayer), Selvar
// (gray) and Dravos (RGB): the applet engine driven by the applet's table set,
// plus what only this family has so far: the design-metadata step with its per-port design state
// and the trigger output selections both ports share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "AppletEngine.h"
#include "DualAreaAppletTables.h"
#include "DualAreaDesignMetadata.h"
#include "DualAreaGwParameters.h"
#include "DualAreaVariant.h"
#include "TableDelta.h"

namespace px5::dual_area {

// The slot of a design parameter for which the variant has a writer (W or RW
// mark) or a reader (R or RW), checked when the program is built:
//     constexpr std::size_t slot = writerSlot(DualAreaVariant::Tavrin, "Device1_...");
consteval std::size_t accessorSlot(DualAreaVariant variant, std::string_view name, bool writer) {
    const std::size_t slot = gwSlot(variant, name);
    if (slot == gwParameters(variant).size()) detail::tableError("not a design parameter");
    const GwAccess access = gwParameters(variant)[slot].access;
    if (!(writer ? isWritable(access) : isReadable(access))) {
        detail::tableError("the applet has no accessor for this direction");
    }
    return slot;
}
consteval std::size_t writerSlot(DualAreaVariant variant, std::string_view name) {
    return accessorSlot(variant, name, true);
}
consteval std::size_t readerSlot(DualAreaVariant variant, std::string_view name) {
    return accessorSlot(variant, name, false);
}

class DualAreaWrapper : public px5::applet::AppletEngine {
public:
    static constexpr int32_t kPortCount = 2;

    explicit DualAreaWrapper(DualAreaVariant variant);

    DualAreaVariant getVariant() const { return variant; }

    const PortDesignState& getDesignState(int32_t port) const { return designState.at(port); }
    const TriggerOutputSelects& getTriggerOutputSelects() const { return triggerOutputSelects; }

protected:
    void initProcessMetadata() override;

    std::array<PortDesignState, kPortCount> designState;
    TriggerOutputSelects triggerOutputSelects;

private:
    const DualAreaVariant variant;
};

}  // namespace px5::dual_area
