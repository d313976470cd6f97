// SimDemo: a minimal applet plug-in of the simulated board. It does what every
// applet does at start-up in a few lines (load grablib5 by its bare name, open
// its embedded HAP image through cfgrun, obtain the inner handle) and passes
// typed access straight through to the design. The framework is not used.
#include <cstring>

#include "boardapi/cfgrun.h"
#include "boardapi/grablib5.h"
#include "boardapi/plugin.h"
#include "px5sim/native_library.h"

#ifdef _WIN32
// C linkage and a visible symbol, so the host can find each entry by its plain name.
#define SIMDEMO_EXPORT extern "C" __declspec(dllexport)
#else
#define SIMDEMO_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

// The design served through cfgrun; its names follow the Device_ProcessN_Module_Name pattern that
// the description tree groups by. The open call passes sizeof kImage - 1, which leaves out the
// terminating NUL.
constexpr char kImage[] =
    "PX5HAP 1\n"
    "design SimDemo\n"
    "dmas 1\n"
    "appletid 4242\n"
    "param 100001 Device1_Process0_Camera_Width u32 rw 1024 min=16 max=8192 unit=\"pixel\"\n"
    "param 100002 Device1_Process0_Camera_Gain f64 rw 1.5 max=16\n"
    "param 100003 Device1_Process0_Debug_Name0 str ro \"CameraSimulator\"\n"
    "param 100004 Device1_Process0_Lut_Content u32[8] rw 0 max=255\n"
    "event 0 Device1_Process0_Overflow_Overflow 2\n"
    "register 16 BoardId 32 ro 0x50583501\n"
    "register 17 Scratch 40 rw 0\n"
    "end\n";

// One per successful Std_entry call. It holds the loaded library, the HAP handle, the inner handle
// and the grablib5 entries looked up by name; any entry may be null when the library lacks it.
struct Instance {
    void* sdk = nullptr;
    uint32_t hap = 0;
    Grablib5Handle* inner = nullptr;
    Fg_setParameterWithType_t set = nullptr;
    Fg_getParameterWithType_t get = nullptr;
    Fg_freeParameterStringWithType_t release = nullptr;
    Fg_getParameterIdByName_t lookup = nullptr;
    Fg_getLastErrorNumber_t lastError = nullptr;
    Fg_FreeGrabber_t free = nullptr;
};

// The Instance behind a record, read from its instance field; a null record gives null.
Instance* of(AppletBoardRecord* r) {
    return r ? static_cast<Instance*>(r->instance) : nullptr;
}

template <typename F>
F entry(void* sdk, const char* name) {
    return reinterpret_cast<F>(px5sim::native::librarySymbol(sdk, name));
}

}  // namespace

// A null error pointer is replaced by a local one, so every path can write through it. The library
// is loaded by its bare name and its entries looked up before the image is opened, and the
// slave-aware init is preferred over the plain one. Codes: -2031 when the library does not load or
// has neither init entry, and -100 when the image does not open. When init returns null, the code
// is the library's last error for a null handle, or -100 if that entry is missing.
SIMDEMO_EXPORT void* Std_entry(uint32_t board, int32_t* error, uint32_t flags) {
    int32_t ignored = 0;
    if (!error) error = &ignored;
    auto* in = new Instance;
    in->sdk = px5sim::native::openLibrary(GRABLIB5_FILE_NAME);
    if (!in->sdk) {
        delete in;
        *error = -2031;
        return nullptr;
    }
    auto slaveAware = entry<Fg_InitHandleSlaveAware_t>(in->sdk, "Fg_InitHandleSlaveAware");
    auto plain = entry<Fg_InitHandle_t>(in->sdk, "Fg_InitHandle");
    in->lastError = entry<Fg_getLastErrorNumber_t>(in->sdk, "Fg_getLastErrorNumber");
    in->set = entry<Fg_setParameterWithType_t>(in->sdk, "Fg_setParameterWithType");
    in->get = entry<Fg_getParameterWithType_t>(in->sdk, "Fg_getParameterWithType");
    in->release =
        entry<Fg_freeParameterStringWithType_t>(in->sdk, "Fg_freeParameterStringWithType");
    in->lookup = entry<Fg_getParameterIdByName_t>(in->sdk, "Fg_getParameterIdByName");
    in->free = entry<Fg_FreeGrabber_t>(in->sdk, "Fg_FreeGrabber");
    in->hap = cfgrun_open_memory(kImage, sizeof kImage - 1, CFGRUN_MODE);
    *error = 0;
    if (!in->hap) {
        *error = -100;
    } else if (!slaveAware && !plain) {
        *error = -2031;
    } else {
        in->inner = slaveAware ? slaveAware("SimDemo.hap", board, in->hap, flags)
                               : plain("SimDemo.hap", board, in->hap);
        if (!in->inner) *error = in->lastError ? in->lastError(nullptr) : -100;
    }
    // On success the Instance is handed out as the plug-in's opaque pointer. On any failure the
    // HAP handle is closed, the library unloaded and the Instance freed.
    if (*error == 0) return in;
    if (in->hap) cfgrun_close(in->hap);
    px5sim::native::closeLibrary(in->sdk);
    delete in;
    return nullptr;
}

// Its name and number of camera processes; nothing else.
SIMDEMO_EXPORT int32_t Info(int32_t type, uint32_t, int32_t, int32_t*, const char** text) {
    if (type == 0x1050) {
        if (text) *text = "SimDemo";
        return 0;
    }
    // Any other type answers -2130; a null text pointer only skips storing the name.
    return type == 0x1200 ? 1 : -2130;
}

// Each pass-through answers -2001 for a record without an instance and -12 when grablib5 lacks the
// entry. Otherwise it forwards to the library with the inner handle.
SIMDEMO_EXPORT int32_t Fg_setParameterWithType(AppletBoardRecord* r, int32_t id, const void* v,
                                               uint32_t dma, int32_t type) {
    Instance* in = of(r);
    return !in ? -2001 : in->set ? in->set(in->inner, id, v, dma, type) : -12;
}

SIMDEMO_EXPORT int32_t Fg_getParameterWithType(AppletBoardRecord* r, int32_t id, void* v,
                                               uint32_t dma, int32_t type) {
    Instance* in = of(r);
    return !in ? -2001 : in->get ? in->get(in->inner, id, v, dma, type) : -12;
}

SIMDEMO_EXPORT int32_t Fg_freeParameterStringWithType(AppletBoardRecord* r, int32_t id, char* text,
                                                      uint32_t dma, int32_t type) {
    Instance* in = of(r);
    return !in ? -2001 : in->release ? in->release(in->inner, id, text, dma, type) : -12;
}

SIMDEMO_EXPORT int32_t Fg_getParameterIdByName(AppletBoardRecord* r, const char* name) {
    Instance* in = of(r);
    return !in ? -2001 : in->lookup ? in->lookup(in->inner, name) : -12;
}

SIMDEMO_EXPORT int32_t Fg_getLastErrorNumber(AppletBoardRecord* r) {
    Instance* in = of(r);
    return !in ? -2001 : in->lastError ? in->lastError(in->inner) : -12;
}

// The inner handle is freed while the library is still loaded, with 0 as the result when there is
// no free entry. Then the HAP handle is closed and the library unloaded. Clearing the record's
// instance makes later calls on it answer -2001.
SIMDEMO_EXPORT int32_t Fg_FreeGrabber(AppletBoardRecord* r) {
    Instance* in = of(r);
    if (!in) return -2001;
    int32_t result = in->free ? in->free(in->inner) : 0;
    cfgrun_close(in->hap);
    px5sim::native::closeLibrary(in->sdk);
    delete in;
    r->instance = nullptr;
    return result;
}

// The exports SimDemo does not serve.
#define SIMDEMO_UNSUPPORTED(ret, name, value, ...)             \
    SIMDEMO_EXPORT ret name(AppletBoardRecord*, __VA_ARGS__) { \
        return value;                                          \
    }
// Written out because the macro always puts a comma after the record, which a function taking only
// the record cannot have; answering 0 reports no parameters.
SIMDEMO_EXPORT int32_t Fg_getNrOfParameter(AppletBoardRecord*) {
    return 0;
}
// Each use defines an export that takes the record plus unnamed parameters of the listed types and
// answers the fixed value.
SIMDEMO_UNSUPPORTED(const char*, Fg_getParameterName, nullptr, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_getParameterId, -2070, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_saveConfig, -2130, const char*)
SIMDEMO_UNSUPPORTED(int32_t, Fg_loadConfig, -2130, const char*)
SIMDEMO_UNSUPPORTED(int32_t, Fg_getParameterInfoXML, -2075, int32_t, char*, uint32_t*)
SIMDEMO_UNSUPPORTED(uint64_t, Fg_getEventMask, 0, const char*)
SIMDEMO_UNSUPPORTED(const char*, Fg_getEventName, nullptr, uint64_t)
SIMDEMO_UNSUPPORTED(ShadingHandle, Fg_AllocShading, nullptr, int32_t, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_FreeShading, -2130, ShadingHandle)
SIMDEMO_UNSUPPORTED(int32_t, Shad_SetSubValueLine, -2130, ShadingHandle, int32_t, int32_t, float)
SIMDEMO_UNSUPPORTED(int32_t, Shad_SetMultValueLine, -2130, ShadingHandle, int32_t, int32_t, float)
SIMDEMO_UNSUPPORTED(int32_t, Shad_SetFixedPatternNoiseLine, -2130, ShadingHandle, int32_t, int32_t,
                    int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Shad_GetMaxLine, -2130, ShadingHandle)
SIMDEMO_UNSUPPORTED(int32_t, Shad_GetAccess, -2130, ShadingHandle)
SIMDEMO_UNSUPPORTED(int32_t, Shad_FreeAccess, -2130, ShadingHandle)
SIMDEMO_UNSUPPORTED(int32_t, Shad_WriteActLine, -2130, ShadingHandle, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_getAppletId, -12, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_AcquireEx, -12, int32_t, int32_t, int32_t, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_stopAcquireEx, -12, int32_t, int32_t, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_getLastPicNumberEx, -12, int32_t, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_getLastPicNumberBlockingEx, -12, int32_t, int32_t, int32_t, int32_t)
SIMDEMO_UNSUPPORTED(int32_t, Fg_getStatusEx, -12, int32_t, int32_t, int32_t, int32_t)
SIMDEMO_UNSUPPORTED(const ParameterInfoNode*, Fg_getParameterInfo, nullptr, int32_t)
