// The design-metadata step's view of an applet instance. Kept apart from the
// tree building so that only an instance links the SDK binding through it.
#include <cstring>
#include <string_view>

#include "DualAreaGwParameters.h"
#include "DualAreaWiring.h"
#include "ErrorCodes.h"

namespace px5::dual_area {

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
    if (buffer.empty()) return px5::error::kNoMemory;
    char* text = nullptr;
    const int32_t result = wrapper.getSdkParameterWithType(id, &text, dma, PX5_TYPE_CHAR_PTR_PTR);
    if (result != 0) return result;
    if (text == nullptr) return px5::error::kSdkUnavailable;
    const size_t length = strnlen(text, buffer.size());
    const bool fits = length < buffer.size();
    if (fits) std::memcpy(buffer.data(), text, length + 1);
    wrapper.freeSdkParameterStringWithType(id, text, dma, PX5_TYPE_CHAR_PTR_PTR);
    return fits ? 0 : px5::error::kNoMemory;
}

int32_t WrapperDesignHost::triggerControlId(TriggerControl control, int32_t port) {
    const char* name = triggerControlName(control, port);
    if (name == nullptr) return 0;
    const size_t slot = gwSlot(variant, name);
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
