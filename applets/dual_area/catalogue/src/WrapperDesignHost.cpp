// The design-metadata step's view of an applet instance. Kept apart from the
// tree building so that only an instance links the SDK binding through it.
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "DualAreaGwParameters.h"
#include "DualAreaWiring.h"
#include "ErrorCodes.h"

namespace px5::dual_area {
namespace {

// The id-table slots of the trigger controls of every applet, by port and
// control, found when the program is built: the generator sequences run on
// trigger-mode and trigger-state sets and look no name up on the way.
using TriggerControlSlots =
    std::array<std::array<std::size_t, kTriggerControlCount>, kTriggerPortCount>;

consteval TriggerControlSlots triggerControlSlots(DualAreaVariant variant) {
    TriggerControlSlots slots{};
    for (std::size_t port = 0; port < kTriggerPortCount; ++port) {
        for (std::size_t control = 0; control < kTriggerControlCount; ++control) {
            const std::size_t slot = gwSlot(variant, kTriggerControlNames[port][control]);
            if (slot == gwParameters(variant).size()) {
                detail::tableError("trigger control missing from the id table");
            }
            slots[port][control] = slot;
        }
    }
    return slots;
}

constexpr std::array<TriggerControlSlots, kAllVariants.size()> kTriggerControlSlots{
    triggerControlSlots(DualAreaVariant::Tavrin), triggerControlSlots(DualAreaVariant::Selvar),
    triggerControlSlots(DualAreaVariant::Dravos)};

}  // namespace

std::size_t triggerControlSlot(DualAreaVariant variant, TriggerControl control, int32_t port) {
    if (port < 0 || static_cast<std::size_t>(port) >= kTriggerPortCount) {
        return gwParameters(variant).size();
    }
    return kTriggerControlSlots[static_cast<std::size_t>(variant)][static_cast<std::size_t>(port)]
                               [static_cast<std::size_t>(control)];
}

WrapperDesignHost::WrapperDesignHost(const FgGwWrapper& wrapper,
                                     FgGwWrapper::ParameterNodeIndex& index,
                                     DualAreaVariant variant,
                                     std::span<const int32_t> gwParameterIds,
                                     std::function<void(int32_t port)> reapplyRate)
    : wrapper(wrapper),
      index(index),
      variant(variant),
      gwParameterIds(gwParameterIds),
      reapplyRate(std::move(reapplyRate)) {}

int32_t WrapperDesignHost::lookupGwParameterId(const char* name) {
    return wrapper.lookupGwParameterId(name);
}

int32_t WrapperDesignHost::readDesignText(int32_t id, uint32_t dma, std::span<char> buffer) {
    return px5::applet::readWrapperDesignText(wrapper, id, dma, buffer);
}

int32_t WrapperDesignHost::triggerControlId(TriggerControl control, int32_t port) {
    const size_t slot = triggerControlSlot(variant, control, port);
    return slot < gwParameterIds.size() ? gwParameterIds[slot] : 0;
}

int32_t WrapperDesignHost::writeDesignValue(int32_t id, uint32_t dma, uint32_t value) {
    return wrapper.setSdkParameterWithType(id, &value, dma, PX5_TYPE_INT);
}

ParameterInfoNode* WrapperDesignHost::findNode(int32_t port, int32_t sdkId) {
    const auto portIndex = index.find(port);
    if (portIndex == index.end()) return nullptr;
    const auto node = portIndex->second.find(sdkId);
    return node != portIndex->second.end() ? node->second : nullptr;
}

void WrapperDesignHost::reapplyTriggerFrameRate(int32_t port) {
    if (reapplyRate) reapplyRate(port);
}

}  // namespace px5::dual_area
