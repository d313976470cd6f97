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
    // The simulator start values of both ports come first, so a design
    // description that ends the step early leaves none of them unset.
    for (std::int32_t port = 0; port < kPortCount; ++port) {
        SimulatorState& state = simulator[static_cast<std::size_t>(port)];
        state = SimulatorState{};
        state.pixelClock = profile.simulatorPixelClock;
        ParameterInfoNode* pixelFrequency = findNode(port, kSimulatorPixelFrequencyId);
        if (pixelFrequency != nullptr && pixelFrequency->kind == PX5_KIND_DOUBLE) {
            pixelFrequency->u.real.max = profile.pixelFrequencyMax;
        }
    }
    // Port 0's description, then port 1's; the first that cannot be read
    // ends the step and keeps what was read.
    px5::applet::WrapperDesignTexts texts(*this);
    for (std::int32_t port = 0; port < kPortCount; ++port) {
        auto& portDescription = description[static_cast<std::size_t>(port)];
        if (!px5::applet::readDesignDescription(texts, port, profile.readsOutputFormat,
                                                portDescription))
            return;
    }
}

}  // namespace px5::dual_line
