// The 32 exports of one applet plug-in, looked up by name the way the board
// SDK library does it.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "boardapi/plugin.h"

namespace instance_test {

// Holds one function pointer per export, 32 in all, each null until load resolves it. Fields that
// share a signature share a pointer type: PlShad_SetValueLine_t is used twice and PlShad_Handle_t
// three times.
struct PluginExports {
    Std_entry_t Std_entry = nullptr;
    Info_t Info = nullptr;
    PlFg_setParameterWithType_t Fg_setParameterWithType = nullptr;
    PlFg_getParameterWithType_t Fg_getParameterWithType = nullptr;
    PlFg_freeParameterStringWithType_t Fg_freeParameterStringWithType = nullptr;
    PlFg_getNrOfParameter_t Fg_getNrOfParameter = nullptr;
    PlFg_getParameterName_t Fg_getParameterName = nullptr;
    PlFg_getParameterId_t Fg_getParameterId = nullptr;
    PlFg_getParameterIdByName_t Fg_getParameterIdByName = nullptr;
    PlFg_saveConfig_t Fg_saveConfig = nullptr;
    PlFg_loadConfig_t Fg_loadConfig = nullptr;
    PlFg_getParameterInfoXML_t Fg_getParameterInfoXML = nullptr;
    PlFg_getEventMask_t Fg_getEventMask = nullptr;
    PlFg_getEventName_t Fg_getEventName = nullptr;
    PlFg_AllocShading_t Fg_AllocShading = nullptr;
    PlFg_FreeShading_t Fg_FreeShading = nullptr;
    PlShad_SetValueLine_t Shad_SetSubValueLine = nullptr;
    PlShad_SetValueLine_t Shad_SetMultValueLine = nullptr;
    PlShad_SetFixedPatternNoiseLine_t Shad_SetFixedPatternNoiseLine = nullptr;
    PlShad_Handle_t Shad_GetMaxLine = nullptr;
    PlShad_Handle_t Shad_GetAccess = nullptr;
    PlShad_Handle_t Shad_FreeAccess = nullptr;
    PlShad_WriteActLine_t Shad_WriteActLine = nullptr;
    PlFg_getAppletId_t Fg_getAppletId = nullptr;
    PlFg_AcquireEx_t Fg_AcquireEx = nullptr;
    PlFg_stopAcquireEx_t Fg_stopAcquireEx = nullptr;
    PlFg_getLastPicNumberEx_t Fg_getLastPicNumberEx = nullptr;
    PlFg_getLastPicNumberBlockingEx_t Fg_getLastPicNumberBlockingEx = nullptr;
    PlFg_getStatusEx_t Fg_getStatusEx = nullptr;
    PlFg_FreeGrabber_t Fg_FreeGrabber = nullptr;
    PlFg_getLastErrorNumber_t Fg_getLastErrorNumber = nullptr;
    PlFg_getParameterInfo_t Fg_getParameterInfo = nullptr;

    // Loads the plug-in at `path` (kept for the process) and resolves every
    // export; throws when one is missing.
    static const PluginExports& load(const std::string& path)
    {
        // This function-local static is initialized once, by the lambda, on the first call; later
        // calls return the same object whatever path they pass. If the lambda throws, the static
        // stays uninitialized and the next call tries again.
        static PluginExports exports = [&] {
            // RTLD_NOW resolves every symbol at load time, and RTLD_LOCAL keeps the plug-in's
            // symbols out of the global namespace; the handle is never closed.
            void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (module == nullptr) {
                // dlerror's text is appended, so the exception names the loader's reason.
                throw std::runtime_error(std::string("cannot load plug-in: ") + dlerror());
            }
            PluginExports loaded;
// Casts the dlsym result to the field's own type and looks it up by the field's name in string
// form, so each field must be named exactly like the exported symbol.
#define PX5_TEST_RESOLVE(name)                                                           \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(module, #name));        \
    if (loaded.name == nullptr) {                                                        \
        throw std::runtime_error("plug-in lacks export " #name);                         \
    }
            // PX5_PLUGIN_EXPORTS applies the resolving macro to each name it lists, and the first
            // missing name throws.
            PX5_PLUGIN_EXPORTS(PX5_TEST_RESOLVE)
#undef PX5_TEST_RESOLVE
            return loaded;
        }();
        // Every caller gets a reference to the single static object.
        return exports;
    }
};

}  // namespace instance_test
