/*
 * Binds the board SDK library's exported functions by name into a function table and holds the
 * resources tied to that library. resolve fills each table entry by looking its name up in an
 * already loaded module. The constructor creates the table and a parameter-info tree sized by the
 * process count. The destructor frees the module, closes the HAP handle, then drops the table and
 * the tree.
 */
#include "SdkLibraryBinding.h"

#include "ParameterInfoTree.h"
#include "boardapi/cfgrun.h"
#include "platform.h"

namespace {

// The pointer type is deduced from the table field passed in, so one template casts each looked-up
// address to that field's own type.
template <typename Entry>
void resolveEntry(void* module, Entry& entry, const char* name) {
    // Function pointers and data pointers have the same size on every
    // platform that the board SDK library runs on.
    entry = reinterpret_cast<Entry>(orva::templates::platform::lookupSymbol(module, name));
}

}  // namespace

void SdkFunctionTable::resolve(void* module) {
// The symbol name is the stringized field name, so each field must be named exactly as the
// library's export.
#define PX5_RESOLVE(name) resolveEntry(module, name, #name)
    PX5_RESOLVE(Fg_getAppletId);
    PX5_RESOLVE(Fg_setParameter);
    PX5_RESOLVE(Fg_setParameterWithType);
    PX5_RESOLVE(Fg_getParameter);
    PX5_RESOLVE(Fg_getParameterWithType);
    PX5_RESOLVE(Fg_freeParameterStringWithType);
    PX5_RESOLVE(Fg_saveConfig);
    PX5_RESOLVE(Fg_loadConfig);
    PX5_RESOLVE(Fg_Acquire);
    PX5_RESOLVE(Fg_stopAcquire);
    PX5_RESOLVE(Fg_getLastPicNumberBlockingEx);
    PX5_RESOLVE(Fg_getLastPicNumberEx);
    PX5_RESOLVE(Fg_FreeGrabber);
    PX5_RESOLVE(Fg_getLastErrorNumber);
    PX5_RESOLVE(Fg_getStatusEx);
    PX5_RESOLVE(Fg_AcquireEx);
    PX5_RESOLVE(Fg_stopAcquireEx);
    PX5_RESOLVE(Fg_getParameterInfo);
    PX5_RESOLVE(Fg_AllocShading);
    PX5_RESOLVE(Fg_FreeShading);
    PX5_RESOLVE(Shad_SetSubValueLine);
    PX5_RESOLVE(Shad_SetMultValueLine);
    PX5_RESOLVE(Shad_SetFixedPatternNoiseLine);
    PX5_RESOLVE(Shad_GetMaxLine);
    PX5_RESOLVE(Shad_GetAccess);
    PX5_RESOLVE(Shad_FreeAccess);
    PX5_RESOLVE(Shad_WriteActLine);
#undef PX5_RESOLVE
}

SdkLibraryBinding::SdkLibraryBinding(int32_t processCount)
    : functionTable(std::make_unique<SdkFunctionTable>()),
      parameterInfoTree(std::make_unique<ParameterInfoTree>(processCount)) {}

SdkLibraryBinding::~SdkLibraryBinding() {
    // The inner handle is released by the export before the instance goes.
    if (sdkModule != nullptr) {
        orva::templates::platform::freeLibrary(sdkModule);
        sdkModule = nullptr;
    }
    // Zero means no HAP image handle is held, so nothing is closed.
    if (hapHandle != 0) {
        cfgrun_close(hapHandle);
        hapHandle = 0;
    }
    functionTable.reset();
    parameterInfoTree.reset();
}
