// How a dual base area applet instance plugs the design-metadata step into
// its start-up: the trigger controls' design-parameter slots and a DesignHost
// over the instance's SDK binding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "DualAreaCatalogue.h"
#include "DualAreaDesignMetadata.h"
#include "DualAreaVariant.h"
#include "FgGwWrapper.h"

namespace px5::dual_area {

// The slot of a trigger control of `port` in the variant's design-parameter id
// table (a constant of the library); the table's size for a port outside 0 .. 1.
std::size_t triggerControlSlot(DualAreaVariant variant, TriggerControl control, int32_t port);

// DesignHost of an applet instance: reads and writes go through the instance's
// SDK binding on the inner handle, trigger controls take their resolved ids
// from the instance's design-parameter id slots, nodes come from its index.
class WrapperDesignHost : public DesignHost {
public:
    // `reapplyRate`: sets the port's cached FG_TRIGGER_FRAMESPERSECOND again
    // through its setter, throwing an int error code. Until the trigger-rate
    // setter exists an applet may pass an empty function: the generator
    // sequences then leave the period as it is.
    WrapperDesignHost(const FgGwWrapper& wrapper, FgGwWrapper::ParameterNodeIndex& index,
                      DualAreaVariant variant, std::span<const int32_t> gwParameterIds,
                      std::function<void(int32_t port)> reapplyRate);

    int32_t lookupGwParameterId(const char* name) override;
    // The text is taken as an SDK-allocated string (type 22), copied with a
    // bound and given back to the SDK library, so a design text of any length
    // is read safely; one that does not fit gives px5::error::kNoMemory.
    int32_t readDesignText(int32_t id, uint32_t dma, std::span<char> buffer) override;
    int32_t triggerControlId(TriggerControl control, int32_t port) override;
    int32_t writeDesignValue(int32_t id, uint32_t dma, uint32_t value) override;
    ParameterInfoNode* findNode(int32_t port, int32_t sdkId) override;
    void reapplyTriggerFrameRate(int32_t port) override;

private:
    const FgGwWrapper& wrapper;
    FgGwWrapper::ParameterNodeIndex& index;
    const DualAreaVariant variant;
    const std::span<const int32_t> gwParameterIds;
    const std::function<void(int32_t)> reapplyRate;
};

}  // namespace px5::dual_area
