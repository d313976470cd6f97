// The entry points behind the four simulated libraries. Only the thin C
// facades (grablib5.so, cfgrun.so, orva_hw.so, logvantir.so) call these; tests
// and tools use px5sim/sim.h.
#pragma once

#include <cstdint>

#include "boardapi/grablib5.h"
#include "boardapi/logvantir.h"
#include "boardapi/types.h"

// Every grablib5 export, in the order of the hidden-entry flag table.
// clang-format off
#define PX5SIM_GRABLIB5_ENTRIES(X)                                                              \
    X(Fg_InitHandleSlaveAware)                                                                  \
    X(Fg_InitHandle) X(Fg_getLastErrorNumber) X(Fg_getParameterIdByName)                        \
        X(Fg_setParameterWithType) X(Fg_getParameterWithType) X(Fg_freeParameterStringWithType) \
            X(Fg_getParameterInfo) X(Fg_saveConfig) X(Fg_FreeGrabber) X(Fg_getAppletId)         \
                X(Fg_AcquireEx) X(Fg_stopAcquireEx) X(Fg_getLastPicNumberEx)                    \
                    X(Fg_getLastPicNumberBlockingEx) X(Fg_getStatusEx) X(Fg_setParameter)       \
                        X(Fg_getParameter) X(Fg_loadConfig) X(Fg_Acquire) X(Fg_stopAcquire)     \
                            X(Fg_AllocShading) X(Fg_FreeShading) X(Shad_SetSubValueLine)        \
                                X(Shad_SetMultValueLine) X(Shad_SetFixedPatternNoiseLine)       \
                                    X(Shad_GetMaxLine) X(Shad_GetAccess) X(Shad_FreeAccess)     \
                                        X(Shad_WriteActLine)
// clang-format on

namespace px5sim::entry {

// Runs an entry so that no exception leaves an exported C function: an
// exception (only std::bad_alloc is possible) answers `fallback`.
template <typename R, typename F>
R noThrow(R fallback, F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

enum Grablib5Entry {
#define PX5SIM_ENTRY_INDEX(name) k_##name,
    PX5SIM_GRABLIB5_ENTRIES(PX5SIM_ENTRY_INDEX)
#undef PX5SIM_ENTRY_INDEX
        kGrablib5EntryCount
};

// grablib5
Grablib5Handle* initHandle(bool slaveAware, const char* hapName, uint32_t board, uint32_t hap,
                           uint32_t flags);
int32_t getLastErrorNumber(Grablib5Handle* h);
int32_t getParameterIdByName(Grablib5Handle* h, const char* name);
int32_t setParameterWithType(Grablib5Handle* h, int32_t id, const void* value, uint32_t dma,
                             int32_t type);
int32_t getParameterWithType(Grablib5Handle* h, int32_t id, void* value, uint32_t dma,
                             int32_t type);
int32_t freeParameterStringWithType(Grablib5Handle* h, int32_t id, char* text, uint32_t dma,
                                    int32_t type);
const ParameterInfoNode* getParameterInfo(Grablib5Handle* h, int32_t port);
int32_t saveConfig(Grablib5Handle* h, const char* path);
int32_t freeGrabber(Grablib5Handle* h);
int32_t getAppletId(Grablib5Handle* h, int32_t a);
int32_t acquireEx(Grablib5Handle* h, int32_t dma, int32_t count, int32_t flags, int32_t mem);
int32_t stopAcquireEx(Grablib5Handle* h, int32_t dma, int32_t mem, int32_t flags);
int32_t getLastPicNumberEx(Grablib5Handle* h, int32_t dma, int32_t mem);
int32_t getLastPicNumberBlockingEx(Grablib5Handle* h, int32_t pic, int32_t dma, int32_t timeout,
                                   int32_t mem);
int32_t getStatusEx(Grablib5Handle* h, int32_t what, int32_t data, int32_t dma, int32_t mem);
int32_t notSimulated(const char* name);

// cfgrun
uint32_t openMemory(const void* image, uint32_t size, int32_t mode);
uint32_t openFile(const char* hapName, int32_t magic, int32_t mode);
int32_t close(uint32_t hap);
int32_t registerCount(uint32_t hap);
const char* registerName(uint32_t hap, int32_t number);
uint32_t registerId(uint32_t hap, const char* name);
int32_t registerWidth(uint32_t hap, uint32_t id);
int32_t registerAccess(uint32_t hap, uint32_t id);
const HapEventDescriptor* eventDescriptor(uint32_t hap, int32_t index);

// orva_hw
int32_t readRegister(uint32_t board, uint32_t regId, uint64_t* value);
int32_t writeRegister(uint32_t board, uint32_t regId, uint32_t low, uint32_t high);

// logvantir
int32_t registerClient(void* client, LvGoneCallback gone, LvLevelChangedCallback levelChanged,
                       LvGetLogger* getLoggerCell, LvLog* logCell);
int32_t unregisterClient(void* client);

}  // namespace px5sim::entry

// Nonzero while the grablib5 entry of that index is hidden from dlsym. Read by
// grablib5.so's indirect-function resolvers.
extern "C" volatile unsigned char px5sim_hidden_entries[px5sim::entry::kGrablib5EntryCount];

#ifdef _WIN32
// Windows has no indirect functions: grablib5.dll registers a listener while it
// is loaded and, when called, switches its own export table to the flags
// (src/hidden_entries_win32.cpp). The core calls it after every change.
extern "C" void px5sim_set_hidden_entries_listener(void (*listener)());
extern "C" void px5sim_notify_hidden_entries();
#endif
