// The dual line-scan applet instance: the engine on the applet's table set,
// with the family's design-metadata step.
#include "DualLineWrapper.h"

#include "boardapi/types.h"

namespace px5::dual_line {

namespace {
constexpr std::int32_t kSimulatorPixelFrequencyId = 30106;  // FG_CAMERASIMULATOR_PIXEL_FREQUENCY
}  // namespace

DualLineWrapper::DualLineWrapper(const px5::applet::AppletTables& tables) : AppletEngine(tables) {}

// ---- Design metadata

void DualLineWrapper::initProcessMetadata() {
    const px5::applet::DesignMetadataProfile& profile = tables().metadata;
    for (std::int32_t port = 0; port < kPortCount; ++port) {
        // The simulator start values come first, so nothing that the design
        // describes can leave them unset.
        SimulatorState& state = simulator[static_cast<std::size_t>(port)];
        state = SimulatorState{};
        state.pixelClock = profile.simulatorPixelClock;
        ParameterInfoNode* pixelFrequency = findNode(port, kSimulatorPixelFrequencyId);
        if (pixelFrequency != nullptr && pixelFrequency->kind == PX5_KIND_DOUBLE) {
            pixelFrequency->u.real.max = profile.pixelFrequencyMax;
        }
    }
}

}  // namespace px5::dual_line
