// The applet instance of the dual base area applets Tavrin (Bayer), Selvar
// (gray) and Dravos (RGB): the applet engine driven by the applet's table set,
// plus what only this family has so far: the design-metadata step with its per-port design state
// and the trigger output selections both ports share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "AppletEngine.h"
#include "DualAreaAppletTables.h"
#include "DualAreaDesignMetadata.h"
#include "DualAreaVariant.h"

namespace px5::dual_area {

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
