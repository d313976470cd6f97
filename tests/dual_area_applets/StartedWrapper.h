// A dual base area applet instance started in the test's process on the
// simulated board, the way Std_entry brings it up, and a helper that catches
// the int a call throws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DualAreaAppletTest.h"
#include "DualAreaWrapper.h"
#include "SdkLibraryBinding.h"
#include "boardapi/cfgrun.h"

namespace dual_area_test {

// The inner handle goes back to the SDK library before the wrapper is deleted.
// `flags` bit 0 set skips the start-up defaults.
struct StartedWrapper {
    explicit StartedWrapper(DualAreaVariant variant, uint32_t board = 1, uint32_t flags = 1)
        : wrapper(std::make_unique<px5::dual_area::DualAreaWrapper>(variant)) {
        EXPECT_EQ(wrapper->loadSdkLibrary(GRABLIB5_FILE_NAME), 0);
        const auto image = embeddedImage(variant);
        const uint32_t hap =
            cfgrun_open_memory(image.data(), static_cast<uint32_t>(image.size()), CFGRUN_MODE);
        EXPECT_NE(hap, 0u);
        const std::string hapName = std::string(px5::dual_area::appletName(variant)) + ".hap";
        EXPECT_EQ(wrapper->initSdkHandle(hapName.c_str(), board, hap, 1), 0);
        wrapper->setHandles(board, hap);
        wrapper->runStartUpSteps(flags);
    }
    ~StartedWrapper() {
        if (const auto freeGrabber = wrapper->getSdkFunctionTable().Fg_FreeGrabber) {
            freeGrabber(wrapper->getSdkHandle());
        }
    }
    px5::dual_area::DualAreaWrapper* operator->() { return wrapper.get(); }
    px5::dual_area::DualAreaWrapper& operator*() { return *wrapper; }
    std::unique_ptr<px5::dual_area::DualAreaWrapper> wrapper;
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

}  // namespace dual_area_test
