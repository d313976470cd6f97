// Std_entry: creates one applet instance for a board, in this order: the
// wrapper, the SDK library (by bare name), the HAP image (embedded, or the
// file named after the applet when __ORVA_FORCE_EXTERNAL_HAP is set), the
// inner handle, then the applet's own start-up steps.
#include <cstdlib>
#include <memory>
#include <new>

#include "AppletPlugin.h"
#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "SdkLibraryBinding.h"
#include "boardapi/cfgrun.h"
#include "boardapi/plugin.h"

namespace {

uint32_t openHapImage(const AppletIdentity& applet) {
    if (std::getenv("__ORVA_FORCE_EXTERNAL_HAP") != nullptr) {
        return cfgrun_open_file(applet.hapName, CFGRUN_FILE_MAGIC, CFGRUN_MODE);
    }
    return cfgrun_open_memory(applet.hapImage, applet.hapImageSize, CFGRUN_MODE);
}

void* startInstance(uint32_t board, int32_t& error, uint32_t flags) {
    const AppletIdentity& applet = appletIdentity();
    std::unique_ptr<FgGwWrapperImpl> wrapper;
    try {
        wrapper.reset(createAppletWrapper());
    } catch (const std::bad_alloc&) {
        wrapper.reset();
    }
    if (!wrapper) {
        error = px5::error::kNoMemory;
        return nullptr;
    }

    error = wrapper->loadSdkLibrary(GRABLIB5_FILE_NAME);
    if (error != px5::error::kOk) {
        return nullptr;
    }

    const uint32_t hap = openHapImage(applet);
    if (hap == 0) {
        error = px5::error::kHapNotOpened;
        return nullptr;
    }

    error = wrapper->initSdkHandle(applet.hapName, board, hap, flags);
    if (error != px5::error::kOk) {
        // Until the inner handle exists the image belongs to start-up.
        cfgrun_close(hap);
        return nullptr;
    }
    wrapper->setHandles(board, hap);

    try {
        wrapper->runStartUpSteps(flags);
    } catch (...) {
        // Nothing of a half-built instance stays: the inner handle goes back
        // to the SDK library, the wrapper closes the image.
        const auto freeGrabber = wrapper->getSdkFunctionTable().Fg_FreeGrabber;
        if (freeGrabber != nullptr && wrapper->getSdkHandle() != nullptr) {
            freeGrabber(wrapper->getSdkHandle());
        }
        throw;
    }
    return static_cast<FgGwWrapper*>(wrapper.release());
}

}  // namespace

extern "C" const char px5StdEntryLinked = 0;

PX5_EXPORT void* BOARDAPI_CALL Std_entry(uint32_t board, int32_t* error, uint32_t flags) {
    int32_t localError = 0;
    int32_t& errorWord = error ? *error : localError;
    try {
        return startInstance(board, errorWord, flags);
    } catch (const std::bad_alloc&) {
        errorWord = px5::error::kNoMemory;
    } catch (...) {
        errorWord = px5::error::kNotSettable;
    }
    return nullptr;
}
