// The applet instance of the dual line-scan applets Morvek (gray) and Quenlo
// (RGB): the applet engine driven by the applet's table set, plus the
// line-scan design-metadata step: what the design tells about each camera
// path, and the camera simulator's start state.
#pragma once

#include <array>
#include <cstdint>

#include "AppletEngine.h"
#include "DesignDescription.h"

namespace px5::dual_line {

// What the camera simulator of one port starts with.
struct SimulatorState {
    std::int32_t effectiveWidth = 1024;
    std::int32_t effectiveLineGap = 0;
    std::int32_t effectiveFrameGap = 0;
    double pixelClock = 375000000.0;  // Hz
    double frameRate = 10.0;          // Hz
};

class DualLineWrapper : public px5::applet::AppletEngine {
public:
    static constexpr std::int32_t kPortCount = 2;

    explicit DualLineWrapper(const px5::applet::AppletTables& tables);

    const SimulatorState& simulatorState(std::int32_t port) const { return simulator.at(port); }
    const px5::applet::PortDesignDescription& designDescription(std::int32_t port) const {
        return description.at(port);
    }

protected:
    void initProcessMetadata() override;

private:
    std::array<SimulatorState, kPortCount> simulator{};
    std::array<px5::applet::PortDesignDescription, kPortCount> description{};
};

}  // namespace px5::dual_line
