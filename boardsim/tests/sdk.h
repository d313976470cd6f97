// The simulated SDK library as the self-tests reach it: through the system
// loader by its bare name, the way an applet does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "boardapi/cfgrun.h"
#include "boardapi/grablib5.h"
#include "px5sim/native_library.h"
#include "px5sim/testing.h"

namespace px5sim::selftest {

// clang-format off
#define PX5SIM_SDK_FNS(X)                                                                       \
    X(Fg_InitHandleSlaveAware)                                                                  \
    X(Fg_InitHandle) X(Fg_getLastErrorNumber) X(Fg_getParameterIdByName)                        \
        X(Fg_setParameterWithType) X(Fg_getParameterWithType) X(Fg_freeParameterStringWithType) \
            X(Fg_getParameterInfo) X(Fg_saveConfig) X(Fg_FreeGrabber) X(Fg_getAppletId)         \
                X(Fg_AcquireEx) X(Fg_stopAcquireEx) X(Fg_getLastPicNumberEx)                    \
                    X(Fg_getLastPicNumberBlockingEx) X(Fg_getStatusEx)
// clang-format on

// Loaded after the fixture's preload: a sanitizer's dlopen interceptor makes
// the runtime the caller, so a bare name finds only libraries already loaded.
struct Sdk {
    void* lib = nullptr;
    void load() {
        lib = native::openLibrary(GRABLIB5_FILE_NAME);
#define PX5SIM_SDK_LOAD(name) name = fn<name##_t>(#name);
        PX5SIM_SDK_FNS(PX5SIM_SDK_LOAD)
#undef PX5SIM_SDK_LOAD
    }
    template <typename F>
    F fn(const char* name) const {
        return reinterpret_cast<F>(native::librarySymbol(lib, name));
    }
    ~Sdk() {
        if (lib) native::closeLibrary(lib);
    }
#define PX5SIM_SDK_FN(name) name##_t name = nullptr;
    PX5SIM_SDK_FNS(PX5SIM_SDK_FN)
#undef PX5SIM_SDK_FN
};

// A fixture with the SDK library and one design opened on board 1.
class DesignTest : public testing::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        sdk.load();
        ASSERT_NE(sdk.lib, nullptr);
        open();
    }
    void TearDown() override {
        close();
        SimTest::TearDown();
    }
    void open(const std::string& image = testing::smallHap()) {
        text = image;
        hap = cfgrun_open_memory(text.data(), static_cast<uint32_t>(text.size()), 1);
        ASSERT_NE(hap, 0u) << sim().lastOpenError();
        h = sdk.Fg_InitHandleSlaveAware("TestDesign.hap", 1, hap, 0);
        ASSERT_NE(h, nullptr);
    }
    void close() {
        if (h) {
            EXPECT_EQ(sdk.Fg_FreeGrabber(h), 0);
        }
        if (hap) cfgrun_close(hap);
        h = nullptr;
        hap = 0;
    }
    int32_t id(const char* name) { return sdk.Fg_getParameterIdByName(h, name); }

    Sdk sdk;
    std::string text;
    uint32_t hap = 0;
    Grablib5Handle* h = nullptr;
};

}  // namespace px5sim::selftest
