// The instance's binding to the board SDK library: the loaded module, the
// table of SDK entry points looked up by name, the inner handle, the board and
// HAP handles, the description tree of all ports and the last error.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "boardapi/grablib5.h"

class ParameterInfoTree;

// The SDK library's entry points, one per function, each empty when the
// library does not export it. Entries that the applets look up but never call
// carry no argument list.
struct SdkFunctionTable {
    Fg_getAppletId_t Fg_getAppletId = nullptr;
    Grablib5Unused_t Fg_setParameter = nullptr;
    Fg_setParameterWithType_t Fg_setParameterWithType = nullptr;
    Grablib5Unused_t Fg_getParameter = nullptr;
    Fg_getParameterWithType_t Fg_getParameterWithType = nullptr;
    Fg_freeParameterStringWithType_t Fg_freeParameterStringWithType = nullptr;
    Fg_saveConfig_t Fg_saveConfig = nullptr;
    Grablib5Unused_t Fg_loadConfig = nullptr;
    Grablib5Unused_t Fg_Acquire = nullptr;
    Grablib5Unused_t Fg_stopAcquire = nullptr;
    Fg_getLastPicNumberEx_t Fg_getLastPicNumberEx = nullptr;
    Fg_getLastPicNumberBlockingEx_t Fg_getLastPicNumberBlockingEx = nullptr;
    Fg_FreeGrabber_t Fg_FreeGrabber = nullptr;
    Fg_getLastErrorNumber_t Fg_getLastErrorNumber = nullptr;
    Fg_getStatusEx_t Fg_getStatusEx = nullptr;
    Fg_AcquireEx_t Fg_AcquireEx = nullptr;
    Fg_stopAcquireEx_t Fg_stopAcquireEx = nullptr;
    Fg_getParameterInfo_t Fg_getParameterInfo = nullptr;
    Grablib5Unused_t Fg_AllocShading = nullptr;
    Grablib5Unused_t Fg_FreeShading = nullptr;
    Grablib5Unused_t Shad_GetMaxLine = nullptr;
    Grablib5Unused_t Shad_SetSubValueLine = nullptr;
    Grablib5Unused_t Shad_SetMultValueLine = nullptr;
    Grablib5Unused_t Shad_SetFixedPatternNoiseLine = nullptr;
    Grablib5Unused_t Shad_GetAccess = nullptr;
    Grablib5Unused_t Shad_FreeAccess = nullptr;
    Grablib5Unused_t Shad_WriteActLine = nullptr;

    // Number of entries looked up when the library is loaded.
    static constexpr int kEntryCount = 27;

    // Fills every entry from `module` by export name, in lookup order; a name
    // the library does not export leaves its entry empty.
    void resolve(void* module);
};
// One pointer per entry and nothing else.
static_assert(sizeof(SdkFunctionTable) == SdkFunctionTable::kEntryCount * sizeof(void (*)()));

// The instance's last error. Written from the callers' threads (under
// `parameterLock` by typed set and get, without a lock by the lookups), so it
// is one atomic word: a reader always sees the outcome of a completed call.
class LastErrorHolder {
public:
    int32_t set(int32_t value) noexcept {
        code.store(value, std::memory_order_relaxed);
        return value;
    }
    int32_t get() const noexcept { return code.load(std::memory_order_relaxed); }

private:
    std::atomic<int32_t> code{0};
};

class SdkLibraryBinding {
public:
    explicit SdkLibraryBinding(int32_t processCount);
    ~SdkLibraryBinding();
    SdkLibraryBinding(const SdkLibraryBinding&) = delete;
    SdkLibraryBinding& operator=(const SdkLibraryBinding&) = delete;

    std::unique_ptr<SdkFunctionTable> functionTable;
    Grablib5Handle* sdkHandle = nullptr;
    uint32_t boardHandle = 0;
    uint32_t hapHandle = 0;
    void* sdkModule = nullptr;
    Fg_InitHandleSlaveAware_t initHandleSlaveAware = nullptr;
    Fg_InitHandle_t initHandle = nullptr;
    Fg_getParameterIdByName_t getParameterIdByName = nullptr;
    Fg_getLastErrorNumber_t getLastErrorNumber = nullptr;
    std::unique_ptr<ParameterInfoTree> parameterInfoTree;
    LastErrorHolder lastError;
};
