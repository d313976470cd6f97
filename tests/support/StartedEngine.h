// An applet instance (the engine on one table set) started in the test's
// process on the simulated board, the way Std_entry brings it up, and a
// helper that catches the int a call throws.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "SdkLibraryBinding.h"
#include "boardapi/cfgrun.h"
#include "engine/AppletEngine.h"
#include "px5sim/testing.h"

namespace px5::testing {

// The inner handle goes back to the SDK library before the engine is deleted.
// `flags` bit 0 set skips the start-up defaults.
struct StartedEngine {
    StartedEngine(const px5::applet::AppletTables& tables, std::span<const std::byte> image,
                  uint32_t board, uint32_t flags)
        : wrapper(std::make_unique<px5::applet::AppletEngine>(tables)) {
        EXPECT_EQ(wrapper->loadSdkLibrary(GRABLIB5_FILE_NAME), 0);
        const uint32_t hap =
            cfgrun_open_memory(image.data(), static_cast<uint32_t>(image.size()), CFGRUN_MODE);
        EXPECT_NE(hap, 0u);
        const std::string hapName(tables.identity.hapFileName);
        EXPECT_EQ(wrapper->initSdkHandle(hapName.c_str(), board, hap, 1), 0);
        wrapper->setHandles(board, hap);
        wrapper->runStartUpSteps(flags);
    }
    ~StartedEngine() {
        if (const auto freeGrabber = wrapper->getSdkFunctionTable().Fg_FreeGrabber) {
            freeGrabber(wrapper->getSdkHandle());
        }
    }
    StartedEngine(const StartedEngine&) = delete;
    StartedEngine& operator=(const StartedEngine&) = delete;

    px5::applet::AppletEngine* operator->() { return wrapper.get(); }
    px5::applet::AppletEngine& operator*() { return *wrapper; }
    std::unique_ptr<px5::applet::AppletEngine> wrapper;
};

// The int that `call` throws, or 0 when it returns.
template <typename Call>
int32_t thrown(Call&& call) {
    try {
        call();
    } catch (int32_t code) {
        return code;
    }
    return 0;
}

}  // namespace px5::testing
