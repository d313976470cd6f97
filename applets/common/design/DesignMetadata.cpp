// The design-metadata start-up step.
#include "DesignMetadata.h"

#include "parameters/StandardIds.h"

namespace px5::applet {
namespace {
constexpr std::int32_t kSimulatorPixelFrequencyId =
    standardId("FG_CAMERASIMULATOR_PIXEL_FREQUENCY");
}  // namespace

void runDesignMetadataStep(DesignMetadataHost& host, const DesignMetadataProfile& profile) {
    // An SDK error code thrown by startPortDesign ends the step for this and all later ports;
    // earlier ports stay started.
    try {
        for (std::int32_t port = 0; port < host.portCount(); ++port) {
            if (!readDesignDescription(host, port, profile.readsOutputFormat,
                                       host.portValues(port))) {
                // A failed or malformed description skips this port's start and every later port.
                return;
            }
            ParameterInfoNode* pixelFrequency = host.findNode(port, kSimulatorPixelFrequencyId);
            // Only a double descriptor gets its maximum set; a missing or other-kind node is left
            // as it is.
            if (pixelFrequency != nullptr && pixelFrequency->kind == PX5_KIND_DOUBLE) {
                pixelFrequency->u.real.max = profile.pixelFrequencyMax;
            }
            host.startPortDesign(port);
        }
    } catch (std::int32_t) {
    }
}

}  // namespace px5::applet
