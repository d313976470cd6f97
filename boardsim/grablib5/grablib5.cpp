// grablib5.so: the simulated SDK library's exports. Every export is a GNU
// indirect function whose resolver answers null while the simulated board
// hides that entry, so that dlsym of a hidden entry fails as it would for a
// library that lacks the function.
#include <type_traits>

#include "px5sim/entries.h"

namespace entry = px5sim::entry;

namespace {
// The fallback handed to entry::noThrow with each call: null for pointer results, -1 for the rest.
template <typename R>
R failure() {
    // if constexpr picks the branch at compile time, so -1 is never converted to a pointer type.
    if constexpr (std::is_pointer_v<R>) {
        return nullptr;
    } else {
        return -1;
    }
}
}  // namespace

#ifdef _WIN32
// Plain exports; grablib5_win32.cpp hides an entry by renaming it in the
// library's own export table, so that GetProcAddress answers null.
#define PX5SIM_SDK_EXPORT(name, ret, params, call)                            \
    extern "C" __declspec(dllexport) ret BOARDAPI_CALL name params noexcept { \
        return entry::noThrow<ret>(failure<ret>(), [&] { return call; });     \
    }
#else
// Resolvers run while the loader relocates, before sanitizer runtimes are set up, so they are left
// uninstrumented. used keeps them even though they are named only in an ifunc string.
#define PX5SIM_RESOLVER_ATTRS __attribute__((no_sanitize("address", "undefined"), used))

// Defines three things: the body as impl_name in an anonymous namespace, a resolver, and the
// exported name as an ifunc bound to that resolver. The resolver answers null while
// px5sim_hidden_entries marks the entry and impl_name otherwise. For Fg_getAppletId it is
// px5sim_resolve_Fg_getAppletId, checking px5sim_hidden_entries[entry::k_Fg_getAppletId]. It is
// extern "C" so that the ifunc string matches its unmangled symbol. The loader calls it when it
// binds the name, so a lookup sees the hidden flag as it stands at that moment.
#define PX5SIM_SDK_EXPORT(name, ret, params, call)                                    \
    namespace {                                                                       \
    ret BOARDAPI_CALL impl_##name params noexcept {                                   \
        return entry::noThrow<ret>(failure<ret>(), [&] { return call; });             \
    }                                                                                 \
    using name##_fn = ret(BOARDAPI_CALL*) params;                                     \
    }                                                                                 \
    extern "C" PX5SIM_RESOLVER_ATTRS name##_fn px5sim_resolve_##name() {              \
        return px5sim_hidden_entries[entry::k_##name] ? nullptr : &impl_##name;       \
    }                                                                                 \
    extern "C" __attribute__((visibility("default"), ifunc("px5sim_resolve_" #name))) \
    ret BOARDAPI_CALL name params;
#endif

// An export taking no parameters, whose result is whatever entry::notSimulated answers for the
// export's own name, passed as text.
#define PX5SIM_UNSIMULATED(name) \
    PX5SIM_SDK_EXPORT(name, int32_t, (void), entry::notSimulated(#name))

// Both init entries share entry::initHandle: this one passes true and its flags, while
// Fg_InitHandle passes false and flags 0.
PX5SIM_SDK_EXPORT(Fg_InitHandleSlaveAware, Grablib5Handle*,
                  (const char* hapName, uint32_t board, uint32_t hap, uint32_t flags),
                  entry::initHandle(true, hapName, board, hap, flags))
PX5SIM_SDK_EXPORT(Fg_InitHandle, Grablib5Handle*,
                  (const char* hapName, uint32_t board, uint32_t hap),
                  entry::initHandle(false, hapName, board, hap, 0))
PX5SIM_SDK_EXPORT(Fg_getLastErrorNumber, int32_t, (Grablib5Handle * h),
                  entry::getLastErrorNumber(h))
PX5SIM_SDK_EXPORT(Fg_getParameterIdByName, int32_t, (Grablib5Handle * h, const char* name),
                  entry::getParameterIdByName(h, name))
PX5SIM_SDK_EXPORT(Fg_setParameterWithType, int32_t,
                  (Grablib5Handle * h, int32_t id, const void* value, uint32_t dma, int32_t type),
                  entry::setParameterWithType(h, id, value, dma, type))
PX5SIM_SDK_EXPORT(Fg_getParameterWithType, int32_t,
                  (Grablib5Handle * h, int32_t id, void* value, uint32_t dma, int32_t type),
                  entry::getParameterWithType(h, id, value, dma, type))
PX5SIM_SDK_EXPORT(Fg_freeParameterStringWithType, int32_t,
                  (Grablib5Handle * h, int32_t id, char* text, uint32_t dma, int32_t type),
                  entry::freeParameterStringWithType(h, id, text, dma, type))
PX5SIM_SDK_EXPORT(Fg_getParameterInfo, const ParameterInfoNode*, (Grablib5Handle * h, int32_t port),
                  entry::getParameterInfo(h, port))
PX5SIM_SDK_EXPORT(Fg_saveConfig, int32_t, (Grablib5Handle * h, const char* path),
                  entry::saveConfig(h, path))
PX5SIM_SDK_EXPORT(Fg_FreeGrabber, int32_t, (Grablib5Handle * h), entry::freeGrabber(h))
PX5SIM_SDK_EXPORT(Fg_getAppletId, int32_t, (Grablib5Handle * h, int32_t a),
                  entry::getAppletId(h, a))
PX5SIM_SDK_EXPORT(Fg_AcquireEx, int32_t,
                  (Grablib5Handle * h, int32_t dma, int32_t count, int32_t flags, int32_t mem),
                  entry::acquireEx(h, dma, count, flags, mem))
PX5SIM_SDK_EXPORT(Fg_stopAcquireEx, int32_t,
                  (Grablib5Handle * h, int32_t dma, int32_t mem, int32_t flags),
                  entry::stopAcquireEx(h, dma, mem, flags))
PX5SIM_SDK_EXPORT(Fg_getLastPicNumberEx, int32_t, (Grablib5Handle * h, int32_t dma, int32_t mem),
                  entry::getLastPicNumberEx(h, dma, mem))
PX5SIM_SDK_EXPORT(Fg_getLastPicNumberBlockingEx, int32_t,
                  (Grablib5Handle * h, int32_t pic, int32_t dma, int32_t timeout, int32_t mem),
                  entry::getLastPicNumberBlockingEx(h, pic, dma, timeout, mem))
PX5SIM_SDK_EXPORT(Fg_getStatusEx, int32_t,
                  (Grablib5Handle * h, int32_t what, int32_t data, int32_t dma, int32_t mem),
                  entry::getStatusEx(h, what, data, dma, mem))
PX5SIM_UNSIMULATED(Fg_setParameter)
PX5SIM_UNSIMULATED(Fg_getParameter)
PX5SIM_UNSIMULATED(Fg_loadConfig)
PX5SIM_UNSIMULATED(Fg_Acquire)
PX5SIM_UNSIMULATED(Fg_stopAcquire)
PX5SIM_UNSIMULATED(Fg_AllocShading)
PX5SIM_UNSIMULATED(Fg_FreeShading)
PX5SIM_UNSIMULATED(Shad_SetSubValueLine)
PX5SIM_UNSIMULATED(Shad_SetMultValueLine)
PX5SIM_UNSIMULATED(Shad_SetFixedPatternNoiseLine)
PX5SIM_UNSIMULATED(Shad_GetMaxLine)
PX5SIM_UNSIMULATED(Shad_GetAccess)
PX5SIM_UNSIMULATED(Shad_FreeAccess)
PX5SIM_UNSIMULATED(Shad_WriteActLine)
