// An applet instance (the engine on one table set) started in the
// benchmark's process on the simulated board as Std_entry starts it, without
// the start-up defaults; the inner handle goes back before the instance goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "SdkLibraryBinding.h"
#include "boardapi/cfgrun.h"
#include "engine/AppletEngine.h"

namespace px5::bench {

class StartedApplet {
public:
    StartedApplet(const px5::applet::AppletTables& tables, std::span<const std::byte> image)
        : wrapper(std::make_unique<px5::applet::AppletEngine>(tables)) {
        if (wrapper->loadSdkLibrary(GRABLIB5_FILE_NAME) != 0) return;
        const uint32_t hap =
            cfgrun_open_memory(image.data(), static_cast<uint32_t>(image.size()), CFGRUN_MODE);
        if (hap == 0) return;
        const std::string hapName(tables.identity.hapFileName);
        if (wrapper->initSdkHandle(hapName.c_str(), 1, hap, 1) != 0) return;
        wrapper->setHandles(1, hap);
        wrapper->runStartUpSteps(1);
        started = true;
    }
    ~StartedApplet() {
        if (const auto freeGrabber = wrapper->getSdkFunctionTable().Fg_FreeGrabber) {
            freeGrabber(wrapper->getSdkHandle());
        }
    }
    StartedApplet(const StartedApplet&) = delete;
    StartedApplet& operator=(const StartedApplet&) = delete;

    std::unique_ptr<px5::applet::AppletEngine> wrapper;
    bool started = false;
};

}  // namespace px5::bench
