// The base part of every applet instance: the binding to the SDK library and
// the HAP runtime, the forwarders, the unsupported shading operations and the
// event fallbacks that ask the HAP runtime directly. Configuration files and
// the XML export are in FgGwWrapper_files.cpp.
#include "FgGwWrapper.h"

#include <atomic>
#include <cstring>

#include "AppletPlugin.h"
#include "ErrorCodes.h"
#include "ParameterInfoTree.h"
#include "SdkLibraryBinding.h"
#include "boardapi/cfgrun.h"
#include "logging.h"
#include "platform.h"

namespace {

using orva::templates::platform::lookupSymbol;
using orva::tools::logging::kLevelCallFailed;
using orva::tools::logging::kLevelUnusable;
// Event indexes run from 0 to 63, one per bit of the 64-bit mask, so the shift in getEventMask and
// getEventName never reaches the width of uint64_t.
constexpr int kMaxHapEvents = 64;

// These two cells are process-wide, shared by every wrapper instance. Relaxed order means only the
// handle value is stored atomically; no other memory is published along with it.
std::atomic<uint32_t> lastBoardHandle{0};
std::atomic<uint32_t> lastHapHandle{0};

// A nonzero value is stored and returned, and zero reads the last value stored. For example,
// storeOrRead(cell, 7) followed by storeOrRead(cell, 0) returns 7. Before any store it returns 0,
// and zero can never be stored, so a cell cannot be cleared through this function.
uint32_t storeOrRead(std::atomic<uint32_t>& cell, uint32_t value) {
    if (value != 0) {
        cell.store(value, std::memory_order_relaxed);
        return value;
    }
    return cell.load(std::memory_order_relaxed);
}

}  // namespace

// initSdkHandle passes the board after a successful init; passing 0 only reads the last board
// stored by any instance.
uint32_t sharedBoardHandle(uint32_t value) {
    return storeOrRead(lastBoardHandle, value);
}

uint32_t sharedHapHandle(uint32_t value) {
    return storeOrRead(lastHapHandle, value);
}

// The binding is built from processCount and owns the SDK module, the function table, the handles,
// the last error and the parameter tree.
FgGwWrapper::FgGwWrapper(int32_t processCount)
    : binding(std::make_unique<SdkLibraryBinding>(processCount)) {}

FgGwWrapper::~FgGwWrapper() {
    // The binding unloads the SDK library, closes the HAP image and frees the
    // tree; the index only holds pointers into that tree.
    binding.reset();
    parameterNodeIndex.clear();
}

// The first call fetches the logger by its fixed name and caches it in logger, and later calls
// return the cached pointer. Unlike FgGwWrapperImpl::getLogger, the cache here is a plain pointer,
// not an atomic.
orva::tools::logging::Logger* FgGwWrapper::getLogger() {
    if (logger == nullptr) {
        logger = orva::tools::logging::Logging::getLogger("orva.wrapper.FgGwWrapper");
    }
    return logger;
}

// This forwards to the tree's root for the port; what an unknown port yields is up to
// ParameterInfoTree::getRoot.
ParameterInfoNode* FgGwWrapper::getParameterInfo(int32_t port) const {
    return binding->parameterInfoTree->getRoot(port);
}

// Ports are scanned in the index's iteration order, and null nodes are skipped. The first port
// holding a node for the id decides the result: true for the three array kinds, false for any
// other kind, and later ports are never consulted. An id found on no port gives false.
bool FgGwWrapper::isArrayParameter(int32_t id) const noexcept {
    for (const auto& [port, nodes] : parameterNodeIndex) {
        const auto found = nodes.find(id);
        if (found == nodes.end() || found->second == nullptr) continue;
        switch (found->second->kind) {
            case PX5_KIND_INTEGER_ARRAY:
            case PX5_KIND_INTEGER_ARRAY_2:
            case PX5_KIND_DOUBLE_ARRAY:
                return true;
            default:
                return false;
        }
    }
    return false;
}

// On success both the whole function table and Fg_getParameterIdByName are resolved from the
// module. Any symbol lookup may yield null, which is why each forwarder below checks its entry
// first.
int32_t FgGwWrapper::loadSdkLibrary(const char* fileName) {
    // By bare name through the system's ordinary search; never the program
    // itself, which the loader hands out for a null name.
    binding->sdkModule =
        fileName != nullptr ? orva::templates::platform::loadLibrary(fileName) : nullptr;
    if (binding->sdkModule == nullptr) {
        orva::tools::logging::logMessage(getLogger(), kLevelUnusable, [&](std::ostream& text) {
            text << "error opening dll '" << (fileName ? fileName : "") << "'";
        });
        return setLastError(px5::error::kSdkUnavailable);
    }
    binding->functionTable->resolve(binding->sdkModule);
    binding->getParameterIdByName = reinterpret_cast<Fg_getParameterIdByName_t>(
        lookupSymbol(binding->sdkModule, "Fg_getParameterIdByName"));
    return px5::error::kOk;
}

// This needs a module loaded by loadSdkLibrary. The three symbols are looked up again on every
// call. The board and HAP handles go only into the process-wide cells; the per-instance copies
// come from setHandles.
int32_t FgGwWrapper::initSdkHandle(const char* hapName, uint32_t board, uint32_t hap,
                                   uint32_t flags) {
    SdkLibraryBinding& b = *binding;
    b.initHandleSlaveAware = reinterpret_cast<Fg_InitHandleSlaveAware_t>(
        lookupSymbol(b.sdkModule, "Fg_InitHandleSlaveAware"));
    b.initHandle = reinterpret_cast<Fg_InitHandle_t>(lookupSymbol(b.sdkModule, "Fg_InitHandle"));
    b.getLastErrorNumber = reinterpret_cast<Fg_getLastErrorNumber_t>(
        lookupSymbol(b.sdkModule, "Fg_getLastErrorNumber"));

    if (b.initHandleSlaveAware == nullptr && b.initHandle == nullptr) {
        orva::tools::logging::logMessage(getLogger(), kLevelUnusable, [](std::ostream& text) {
            text << "cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'";
        });
        return setLastError(px5::error::kSdkUnavailable);
    }
    // The slave-aware variant is preferred when present. Only that variant receives flags; the
    // plain Fg_InitHandle is called without them.
    const bool slaveAware = b.initHandleSlaveAware != nullptr;
    b.sdkHandle = slaveAware ? b.initHandleSlaveAware(hapName, board, hap, flags)
                             : b.initHandle(hapName, board, hap);
    // The shared cells are updated only on success, so a failed init leaves the last good handles
    // readable through sharedBoardHandle(0) and sharedHapHandle(0).
    if (b.sdkHandle != nullptr) {
        sharedBoardHandle(board);
        sharedHapHandle(hap);
        return px5::error::kOk;
    }
    orva::tools::logging::logMessage(getLogger(), kLevelCallFailed, [&](std::ostream& text) {
        text << "error calling '" << (slaveAware ? "Fg_InitHandleSlaveAware" : "Fg_InitHandle")
             << "' (hapName = '" << (hapName ? hapName : "") << "')";
    });
    // No handle exists at this point, so the library is asked with a null handle. A library
    // without the symbol yields kHapNotOpened.
    int32_t code = b.getLastErrorNumber ? b.getLastErrorNumber(nullptr) : px5::error::kHapNotOpened;
    if (code == 0) {
        // No handle is never a success: a library that reports no code for
        // the failure gets the code for "no inner handle".
        code = px5::error::kHapNotOpened;
    }
    return setLastError(code);
}

// These are the per-instance handles used by getBoardHandle and getHapHandle, and through those by
// the event lookups and register access.
void FgGwWrapper::setHandles(uint32_t board, uint32_t hap) {
    binding->boardHandle = board;
    binding->hapHandle = hap;
}

const SdkFunctionTable& FgGwWrapper::getSdkFunctionTable() const {
    return *binding->functionTable;
}

Grablib5Handle* FgGwWrapper::getSdkHandle() const {
    return binding->sdkHandle;
}

uint32_t FgGwWrapper::getBoardHandle() const {
    return binding->boardHandle;
}

uint32_t FgGwWrapper::getHapHandle() const {
    return binding->hapHandle;
}

ParameterInfoTree& FgGwWrapper::getParameterInfoTree() const {
    return *binding->parameterInfoTree;
}

LastErrorHolder& FgGwWrapper::getLastErrorHolder() const {
    return binding->lastError;
}

int32_t FgGwWrapper::setLastError(int32_t code) {
    return binding->lastError.set(code);
}

int32_t FgGwWrapper::getLastError() const {
    return binding->lastError.get();
}

// This uses the function table's entry, not the getLastErrorNumber resolved in initSdkHandle, and
// needs both that entry and a live handle; otherwise it returns kNotSettable.
int32_t FgGwWrapper::getLastSdkError() const {
    const auto entry = binding->functionTable->Fg_getLastErrorNumber;
    if (entry == nullptr || binding->sdkHandle == nullptr) {
        return px5::error::kNotSettable;
    }
    return entry(binding->sdkHandle);
}

// This uses the separately resolved symbol; it returns kNotSettable when that symbol is missing
// and passes the handle even while it is null.
int32_t FgGwWrapper::lookupGwParameterId(const char* name) const {
    const auto entry = binding->getParameterIdByName;
    return entry ? entry(binding->sdkHandle, name) : px5::error::kNotSettable;
}

// Each forwarder returns kNotSettable when the library lacks the entry and otherwise passes the
// library's result through unchanged; none of them records the last error.
int32_t FgGwWrapper::getSdkParameterWithType(int32_t id, void* value, uint32_t dma,
                                             int32_t type) const {
    const auto entry = binding->functionTable->Fg_getParameterWithType;
    return entry ? entry(binding->sdkHandle, id, value, dma, type) : px5::error::kNotSettable;
}

int32_t FgGwWrapper::setSdkParameterWithType(int32_t id, const void* value, uint32_t dma,
                                             int32_t type) const {
    const auto entry = binding->functionTable->Fg_setParameterWithType;
    return entry ? entry(binding->sdkHandle, id, value, dma, type) : px5::error::kNotSettable;
}

int32_t FgGwWrapper::freeSdkParameterStringWithType(int32_t id, char* text, uint32_t dma,
                                                    int32_t type) const {
    const auto entry = binding->functionTable->Fg_freeParameterStringWithType;
    return entry ? entry(binding->sdkHandle, id, text, dma, type) : px5::error::kNotSettable;
}

// The table entry is called with 0 as its second argument; a missing entry gives nullptr.
const ParameterInfoNode* FgGwWrapper::getSdkParameterInfo() const {
    const auto entry = binding->functionTable->Fg_getParameterInfo;
    return entry ? entry(binding->sdkHandle, 0) : nullptr;
}

// The base supports no shading. Allocation hands back a null handle, and every other shading call
// returns kNotSupported whatever its arguments.
ShadingHandle FgGwWrapper::allocShading(int32_t, int32_t) {
    return nullptr;
}

int32_t FgGwWrapper::freeShading(ShadingHandle) {
    return px5::error::kNotSupported;
}

int32_t FgGwWrapper::shadSetSubValueLine(ShadingHandle, int32_t, int32_t, float) {
    return px5::error::kNotSupported;
}

int32_t FgGwWrapper::shadSetMultValueLine(ShadingHandle, int32_t, int32_t, float) {
    return px5::error::kNotSupported;
}

int32_t FgGwWrapper::shadSetFixedPatternNoiseLine(ShadingHandle, int32_t, int32_t, int32_t) {
    return px5::error::kNotSupported;
}

int32_t FgGwWrapper::shadGetMaxLine(ShadingHandle) {
    return px5::error::kNotSupported;
}

int32_t FgGwWrapper::shadGetAccess(ShadingHandle) {
    return px5::error::kNotSupported;
}

int32_t FgGwWrapper::shadFreeAccess(ShadingHandle) {
    return px5::error::kNotSupported;
}

int32_t FgGwWrapper::shadWriteActLine(ShadingHandle, int32_t) {
    return px5::error::kNotSupported;
}

// This asks the HAP runtime for descriptors 0 to 63 in order, and the first exact name match gives
// a single bit. A match at index 5 gives 0x20. A null name or no match gives 0, and the last error
// is left untouched.
uint64_t FgGwWrapper::getEventMask(const char* name) {
    if (name == nullptr) {
        return 0;
    }
    for (int index = 0; index < kMaxHapEvents; ++index) {
        const HapEventDescriptor* event = cfgrun_event_descriptor(getHapHandle(), index);
        if (event != nullptr && event->name != nullptr && std::strcmp(event->name, name) == 0) {
            return uint64_t{1} << index;
        }
    }
    return 0;
}

// Only a mask with exactly one set bit can match. 0x20 looks up descriptor 5, while 0 or 0x30
// match no index and give nullptr.
const char* FgGwWrapper::getEventName(uint64_t mask) {
    for (int index = 0; index < kMaxHapEvents; ++index) {
        if (mask != (uint64_t{1} << index)) {
            continue;
        }
        const HapEventDescriptor* event = cfgrun_event_descriptor(getHapHandle(), index);
        return event != nullptr ? event->name : nullptr;
    }
    return nullptr;
}
