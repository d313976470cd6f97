// The shared part of every applet instance: construction, the logger, the
// name/id/index and event lookups, the start-up steps and the default
// switchboards. The typed get and the string release are in
// FgGwWrapperImpl_access.cpp, the typed set in FgGwWrapperImpl_set.cpp.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "logging.h"

namespace {

// What the plug-in's own file gives every instance: the applet name (the
// file's base name, "none" when there is none) and the inspect.conf beside
// it (empty when the folder is unknown). The file stays where it was loaded
// from while its code runs: found once per process.
struct ModuleFiles {
    // The path is split at its last slash or backslash, and the extension is cut at the last dot.
    // For example, "/opt/x/Acq.so" gives appletName "Acq" and inspectionFile
    // "/opt/x/inspect.conf", keeping the path's own separator. A separator at position 0, no
    // separator at all, or a base name that is only an extension leaves the defaults.
    ModuleFiles() {
        const std::string file = orva::templates::platform::ownModulePath();
        const size_t slash = file.find_last_of("\\/");
        if (slash == std::string::npos || slash == 0) {
            return;
        }
        std::string baseName = file.substr(slash + 1);
        const size_t dot = baseName.rfind('.');
        if (dot != std::string::npos) {
            baseName.resize(dot);
        }
        if (baseName.empty()) {
            return;
        }
        appletName = baseName;
        inspectionFile = file.substr(0, slash) + file[slash] + "inspect.conf";
    }

    std::string appletName = "none";
    std::string inspectionFile;
};

// A function-local static is built on the first call and initialised once even when first calls
// race, as C++ guarantees; every instance then shares it.
const ModuleFiles& moduleFiles() {
    static const ModuleFiles files;
    return files;
}

}  // namespace

// The comparison ignores case but does not trim. "Yes" and "ON" are on, while " yes", "2" and a
// null pointer are off.
bool FgGwWrapperImpl::isSwitchedOn(const char* value) {
    if (value == nullptr) {
        return false;
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "yes" || lower == "true" || lower == "on" || lower == "1";
}

// Members are built in declaration order, and the base is built first, so getLastErrorHolder()
// already has a binding. parameterDescriptionByName gets one entry per process, with a negative
// count treated as 0, and gwParameterIds starts as all zeros.
FgGwWrapperImpl::FgGwWrapperImpl(int32_t processCount, size_t gwParameterCount)
    : FgGwWrapper(processCount),
      inspectionConfig(true, false),
      gwParameterIds(gwParameterCount, 0),
      parameterDescriptionByName(static_cast<size_t>(std::max(processCount, 0))),
      processCount(processCount),
      lastErrors(getLastErrorHolder()) {
    // The environment is read once per instance, at construction; later changes to ORVA_ENABLE_DRA
    // do not reach an existing instance.
    directRegisterAccessEnabled = isSwitchedOn(std::getenv("ORVA_ENABLE_DRA"));

    // The options are set before the load, and the load happens only when the module's folder was
    // found.
    inspectionConfig.setOptions(true, true);
    const ModuleFiles& files = moduleFiles();
    appletName = files.appletName;
    if (!files.inspectionFile.empty()) inspectionConfig.load(files.inspectionFile, true, true);
}

// This frees every string handed out through handOutText that callers never returned through
// freeParameterStringWithType.
FgGwWrapperImpl::~FgGwWrapperImpl() {
    freeLiveStrings();
}

void FgGwWrapperImpl::freeLiveStrings() noexcept {
    for (char* text : liveParameterStrings) {
        delete[] text;
    }
    liveParameterStrings.clear();
}

// The acquire load pairs with the release store, so a reader that sees the pointer sees a fully
// fetched logger. The name depends on getTypeName(), so a lookup inside the constructor would use
// the base's type name.
orva::tools::logging::Logger* FgGwWrapperImpl::getLogger() {
    orva::tools::logging::Logger* logger = appletLogger.load(std::memory_order_acquire);
    if (logger == nullptr) {
        const std::string name = std::string("orva.wrapper.") + getTypeName();
        // The service hands out one logger per name, so racing first calls
        // all store the same pointer.
        logger = orva::tools::logging::Logging::getLogger(name.c_str());
        appletLogger.store(logger, std::memory_order_release);
    }
    return logger;
}

// These four throw std::runtime_error rather than returning an error code, so callers must catch
// it.
int32_t FgGwWrapperImpl::processChannelToDma(int32_t) {
    throw std::runtime_error("processChannelToDma() is not implemented.");
}

int32_t FgGwWrapperImpl::mapDmaToFormat(int32_t) {
    throw std::runtime_error("mapDmaToFormat() is not implemented.");
}

int32_t FgGwWrapperImpl::setDmaAlignment(int32_t, int32_t) {
    throw std::runtime_error("setDmaAlignment() is not implemented.");
}

int32_t FgGwWrapperImpl::getDmaAlignment(int32_t) {
    throw std::runtime_error("getDmaAlignment() is not implemented.");
}

// The stable sort keeps equal names in their input order, so the last of each run is the last one
// given. For example, [("b",2),("a",1),("b",5)] sorts to [("a",1),("b",2),("b",5)] and compacts to
// [("a",1),("b",5)]. The string_views point to storage the caller must keep alive.
FgGwWrapperImpl::IdsByName::IdsByName(std::vector<std::pair<std::string_view, int32_t>> ids)
    : entries(std::move(ids)) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The last of each run of one name is the one kept.
    auto kept = entries.begin();
    for (auto at = entries.begin(); at != entries.end(); ++at) {
        if (std::next(at) != entries.end() && std::next(at)->first == at->first) continue;
        *kept++ = *at;
    }
    entries.erase(kept, entries.end());
}

// The binary search relies on the sorted, duplicate-free entries left by the constructor. The
// returned pointer points into entries.
const int32_t* FgGwWrapperImpl::IdsByName::find(std::string_view name) const {
    const auto found = std::lower_bound(entries.begin(), entries.end(), name,
                                        [](const std::pair<std::string_view, int32_t>& entry,
                                           std::string_view key) { return entry.first < key; });
    return found != entries.end() && found->first == name ? &found->second : nullptr;
}

// A null, empty or unknown name records and returns kInvalidParameter. A found name records kOk
// and returns its id.
int32_t FgGwWrapperImpl::getParameterIdByName(const char* name) {
    if (name == nullptr || *name == '\0') {
        return setLastError(px5::error::kInvalidParameter);
    }
    const int32_t* found = parameterIdByName.find(std::string_view(name));
    if (found == nullptr) {
        return setLastError(px5::error::kInvalidParameter);
    }
    setLastError(px5::error::kOk);
    return *found;
}

// The last error is set on both outcomes, and the returned text points into the map's own string.
template <typename Texts, typename Key>
const char* FgGwWrapperImpl::textUnder(const Texts& texts, const Key& key) {
    const auto found = texts.find(key);
    if (found == texts.end()) {
        setLastError(px5::error::kInvalidParameter);
        return nullptr;
    }
    setLastError(px5::error::kOk);
    return found->second.c_str();
}

// An out-of-range index gives nullptr and kInvalidParameter; a valid one records kOk.
const char* FgGwWrapperImpl::getParameterName(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= parameterNameByIndex.size()) {
        setLastError(px5::error::kInvalidParameter);
        return nullptr;
    }
    setLastError(px5::error::kOk);
    return parameterNameByIndex[static_cast<size_t>(index)].data();
}

// This maps index to name to id. An index out of range, or a name with no entry in
// parameterIdByName, records and returns kInvalidParameter.
int32_t FgGwWrapperImpl::getParameterId(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < parameterNameByIndex.size()) {
        if (const int32_t* id =
                parameterIdByName.find(parameterNameByIndex[static_cast<size_t>(index)])) {
            setLastError(px5::error::kOk);
            return *id;
        }
    }
    return setLastError(px5::error::kInvalidParameter);
}

// This reads the count only and leaves the last error unchanged.
int32_t FgGwWrapperImpl::getNrOfParameter() {
    return static_cast<int32_t>(parameterNameByIndex.size());
}

// Unlike the base, which scans the HAP runtime's descriptors, this looks only in eventRegistry. A
// null name, no registry or an unknown name gives 0 with kInvalidParameter.
uint64_t FgGwWrapperImpl::getEventMask(const char* name) {
    if (name != nullptr && eventRegistry != nullptr) {
        const auto found = eventRegistry->maskByName.find(std::string_view(name));
        if (found != eventRegistry->maskByName.end()) {
            setLastError(px5::error::kOk);
            return found->second;
        }
    }
    setLastError(px5::error::kInvalidParameter);
    return 0;
}

// This needs an exact mask key in nameByMask, so a mask combining two events finds nothing.
const char* FgGwWrapperImpl::getEventName(uint64_t mask) {
    if (eventRegistry == nullptr) {
        setLastError(px5::error::kInvalidParameter);
        return nullptr;
    }
    return textUnder(eventRegistry->nameByMask, mask);
}

// DMA indexes above INT32_MAX are rejected before the cast, so they cannot turn negative and match
// a key. Every unmapped DMA gives -1.
int32_t FgGwWrapperImpl::portOfDma(uint32_t dma) const {
    if (dma > static_cast<uint32_t>(INT32_MAX)) {
        return -1;
    }
    const auto found = processOfDma.find(static_cast<int32_t>(dma));
    return found == processOfDma.end() ? -1 : found->second;
}

void FgGwWrapperImpl::warnUnknownParameter(bool set, int32_t id, int32_t port) {
    orva::tools::logging::logMessage(
        getLogger(), orva::tools::logging::kLevelWarning, [&](std::ostream& text) {
            text << "trying to " << (set ? "set" : "get") << " unknown SDK parameter '" << id
                 << "' on process " << port << "!";
        });
}

// An unknown DMA throws kInvalidParameter before the set switchboard is reached.
void FgGwWrapperImpl::dispatchSetParameter(int32_t id, const void* value, uint32_t dma,
                                           int32_t type) {
    const int32_t port = portOfDma(dma);
    if (port < 0) {
        throw px5::error::kInvalidParameter;
    }
    setPortParameter(port, id, value, dma, type);
}

// This switchboard knows no id: it logs a warning and throws kInvalidParameter for every call.
void FgGwWrapperImpl::setPortParameter(int32_t port, int32_t id, const void*, uint32_t, int32_t) {
    warnUnknownParameter(true, id, port);
    throw px5::error::kInvalidParameter;
}

void FgGwWrapperImpl::getPortParameter(int32_t port, int32_t id, void*, uint32_t, int32_t) {
    warnUnknownParameter(false, id, port);
    throw px5::error::kInvalidParameter;
}
