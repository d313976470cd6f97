// The plug-in host (see px5sim/host.h).
#include "px5sim/host.h"

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

#include "px5sim/native_library.h"
#include "px5sim/sim.h"

#ifndef PX5SIM_ROOT_DEFAULT
#error "PX5SIM_ROOT_DEFAULT must name the build tree's simulated installation"
#endif

namespace px5sim::host {

namespace fs = std::filesystem;
using native::kLibrarySuffix;

namespace {

// Appends the platform's library suffix to a bare stem, so the same stem names the file on every
// platform.
std::string libraryFile(const char* stem) {
    return std::string(stem) + kLibrarySuffix;
}

// A new, empty folder in the temporary folder.
std::string makeTemporaryFolder() {
#ifdef _WIN32
    // No mkdtemp: try numbered names until one can be created.
    const fs::path base = fs::temp_directory_path();
    // Each name joins the process id and a counter. create_directory returns false for a folder
    // that already exists, so a name already taken moves on to the next number. The error_code
    // form keeps a failed attempt from throwing. After 10000 failed names the loop ends in the
    // exception below.
    for (unsigned attempt = 0; attempt < 10000; ++attempt) {
        fs::path candidate = base / ("px5sim-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                     std::to_string(attempt));
        std::error_code error;
        if (fs::create_directory(candidate, error)) return candidate.string();
    }
    throw std::runtime_error("cannot create a temporary folder");
#else
    // mkdtemp replaces the six X's in place and creates the folder, so after success `pattern`
    // holds the new folder's path.
    std::string pattern = (fs::temp_directory_path() / "px5sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
#endif
}

// Links `target` at `link`; on Windows, where links need rights a test may
// lack, a copy.
void linkOrCopy(const std::string& target, const std::string& link) {
#ifdef _WIN32
    // Overwrites any existing file, so copying twice to the same link does not fail.
    fs::copy_file(target, link, fs::copy_options::overwrite_existing);
#else
    // create_symlink throws a filesystem_error if `link` already exists.
    fs::create_symlink(target, link);
#endif
}

}  // namespace

// An unset or empty PX5SIM_ROOT falls back to the compiled-in default. The object is not owned, so
// its destructor never removes that tree.
Installation Installation::fromEnvironment() {
    const char* root = std::getenv("PX5SIM_ROOT");
    return Installation(root && *root ? root : PX5SIM_ROOT_DEFAULT, false);
}

// `made` is owned, so if any copy or link below throws, unwinding destroys it and removes the
// half-built folder. The four board libraries are always provided. Dispatcher::None leaves bin
// without a logvantir file.
Installation Installation::temporary(Dispatcher dispatcher) {
    Installation build = fromEnvironment();
    Installation made(makeTemporaryFolder(), true);
    fs::create_directories(made.binDir());
    fs::create_directories(made.appletDir());
    for (const char* stem : {"px5sim", "cfgrun", "orva_hw", "grablib5"})
        linkOrCopy(build.binDir() + "/" + libraryFile(stem),
                   made.binDir() + "/" + libraryFile(stem));
    const std::string dispatcherFile = libraryFile("logvantir");
    if (dispatcher == Dispatcher::Full) {
        linkOrCopy(build.binDir() + "/" + dispatcherFile, made.binDir() + "/" + dispatcherFile);
    } else if (dispatcher == Dispatcher::NoDescriptor) {
        linkOrCopy(build.root() + "/variants/nodesc/bin/" + dispatcherFile,
                   made.binDir() + "/" + dispatcherFile);
    }
    return made;
}

// Clearing other.owned_ leaves only one object that will remove the folder.
Installation::Installation(Installation&& other) noexcept
    : root_(std::move(other.root_)), owned_(other.owned_) {
    other.owned_ = false;
}

// Removes the folder this object owned before taking over other's root and ownership. The self
// check keeps a self-move from deleting its own tree.
Installation& Installation::operator=(Installation&& other) noexcept {
    if (this != &other) {
        this->~Installation();
        root_ = std::move(other.root_);
        owned_ = other.owned_;
        other.owned_ = false;
    }
    return *this;
}

// The error_code overload keeps the destructor from throwing. A failed removal is ignored.
Installation::~Installation() {
    if (owned_) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
}

// Loads in a fixed order: px5sim, cfgrun, orva_hw, then grablib5 when withSdk. The handles are not
// kept, so the libraries stay loaded. The first failure throws, and the libraries already loaded
// stay loaded.
void Installation::preload(bool withSdk) const {
    std::vector<std::string> files = {libraryFile("px5sim"), libraryFile("cfgrun"),
                                      libraryFile("orva_hw")};
    if (withSdk) files.push_back(libraryFile("grablib5"));
    for (const std::string& file : files) {
#ifdef _WIN32
        // Windows knows a loaded library by its file name: one that is loaded
        // already (the program's own import of px5sim.dll) is what every later
        // load of that name gets, so a second copy must not be loaded.
        if (::GetModuleHandleA(file.c_str()) != nullptr) continue;
#endif
        std::string path = binDir() + "/" + file;
        if (!native::openLibrary(path.c_str()))
            throw std::runtime_error("cannot preload " + path + ": " + native::lastLibraryError());
    }
}

// For example, name "Acq" gives "<root>/Hardware Applets/Acq" followed by the library suffix.
std::string Installation::applet(std::string_view name) const {
    return appletDir() + "/" + std::string(name) + kLibrarySuffix;
}

// The source is always the build's installation from fromEnvironment, not this one. An existing
// target file is overwritten.
std::string Installation::installCopy(std::string_view name, std::string_view fileStem) const {
    std::string target = applet(fileStem);
    fs::copy_file(fromEnvironment().applet(name), target, fs::copy_options::overwrite_existing);
    return target;
}

// Uses new because the constructor is private. If exports are missing, the throw happens after the
// handle is open, and releasing `lib` then closes it through the destructor.
std::shared_ptr<AppletLibrary> AppletLibrary::load(const std::string& path) {
    std::shared_ptr<AppletLibrary> lib(new AppletLibrary);
    lib->path_ = path;
    lib->handle_ = native::openLibrary(path.c_str());
    if (!lib->handle_)
        throw std::runtime_error("cannot load " + path + ": " + native::lastLibraryError());
    // Collects every missing name, each with a leading space, e.g. " Info Fg_getEventMask", so one
    // error lists them all.
    std::string missing;
// Expands once per export in PX5_PLUGIN_EXPORTS and casts the looked-up symbol to that field's own
// pointer type.
#define PX5SIM_RESOLVE(name)                                             \
    lib->exports_.name = reinterpret_cast<decltype(lib->exports_.name)>( \
        native::librarySymbol(lib->handle_, #name));                     \
    if (!lib->exports_.name) missing += " " #name;
    PX5_PLUGIN_EXPORTS(PX5SIM_RESOLVE)
#undef PX5SIM_RESOLVE
    if (!missing.empty()) throw std::runtime_error(path + " lacks the exports" + missing);
    return lib;
}

AppletLibrary::~AppletLibrary() {
    // The handle is null only when openLibrary failed. In that case load threw before `lib` was
    // returned.
    if (handle_) native::closeLibrary(handle_);
}

std::string AppletLibrary::name() const {
    // For example, ".../Hardware Applets/Acq.so" gives "Acq".
    return fs::path(path_).stem().string();
}

int32_t AppletLibrary::info(int32_t type, uint32_t index, int32_t arg, int32_t* value,
                            const char** text) const {
    try {
        return exports_.Info(type, index, arg, value, text);
    } catch (...) {
        Sim::get().reportAnomaly("C++ exception escaped Info of " + name());
        return -1;
    }
}

// The instance word and the canaries are set before Std_entry, so started() is false if the call
// throws or returns null. `error` stays 0 when no error word is passed or the call throws.
AppletInstance::AppletInstance(std::shared_ptr<AppletLibrary> library, uint32_t board,
                               uint32_t flags, bool passErrorWord)
    : library_(std::move(library)), record_(std::make_unique<HostRecord>()), board_(board) {
    record_->head.instance = nullptr;
    for (uint32_t& word : record_->canary)
        word = kCanary;
    record_->board = board;
    int32_t error = 0;
    try {
        record_->head.instance =
            library_->exports().Std_entry(board, passErrorWord ? &error : nullptr, flags);
    } catch (...) {
        reportException();
    }
    startError_ = error;
}

AppletInstance::~AppletInstance() {
    if (started()) free();
}

void AppletInstance::reportException() const {
    Sim::get().reportAnomaly("C++ exception escaped an export of " + library_->name());
}

// Compares the board word and each canary, then rewrites them. An overwrite is therefore reported
// once and not again on every later call.
void AppletInstance::checkRecord() {
    bool intact = record_->board == board_;
    for (uint32_t& word : record_->canary) {
        intact = intact && word == kCanary;
        word = kCanary;
    }
    record_->board = board_;
    if (!intact)
        Sim::get().reportAnomaly(library_->name() + " wrote into the SDK's per-board record");
}

int32_t AppletInstance::set(int32_t id, const void* value, uint32_t dma, int32_t type) {
    return call(exports().Fg_setParameterWithType, -1, id, value, dma, type);
}

int32_t AppletInstance::get(int32_t id, void* value, uint32_t dma, int32_t type) {
    return call(exports().Fg_getParameterWithType, -1, id, value, dma, type);
}

int32_t AppletInstance::freeString(int32_t id, char* text, uint32_t dma, int32_t type) {
    return call(exports().Fg_freeParameterStringWithType, -1, id, text, dma, type);
}

// The 64-bit types pass all eight bytes. Other types get only the low 32 bits: for example,
// 0x100000005 is sent as 5.
int32_t AppletInstance::setInt(int32_t id, int64_t value, uint32_t dma, int32_t type) {
    if (type == PX5_TYPE_INT64 || type == PX5_TYPE_UINT64) return set(id, &value, dma, type);
    auto word = static_cast<int32_t>(value);
    return set(id, &word, dma, type);
}

int32_t AppletInstance::setDouble(int32_t id, double value, uint32_t dma) {
    return set(id, &value, dma, PX5_TYPE_DOUBLE);
}

int32_t AppletInstance::setText(int32_t id, const std::string& value, uint32_t dma) {
    return set(id, value.c_str(), dma, PX5_TYPE_CHAR_PTR);
}

// The zeroed 8-byte buffer takes either width. For the 32-bit types, memcpy reads the first four
// bytes. PX5_TYPE_UINT zero-extends, so a word of -1 gives 4294967295, while the other 32-bit
// types sign-extend and give -1.
int64_t AppletInstance::getInt(int32_t id, uint32_t dma, int32_t type, int32_t* rc) {
    int64_t wide = 0;
    int32_t result = get(id, &wide, dma, type);
    if (rc) *rc = result;
    if (type == PX5_TYPE_INT64 || type == PX5_TYPE_UINT64) return wide;
    int32_t word;
    std::memcpy(&word, &wide, sizeof word);
    return type == PX5_TYPE_UINT ? static_cast<int64_t>(static_cast<uint32_t>(word)) : word;
}

double AppletInstance::getDouble(int32_t id, uint32_t dma, int32_t* rc) {
    double value = 0;
    int32_t result = get(id, &value, dma, PX5_TYPE_DOUBLE);
    if (rc) *rc = result;
    return value;
}

// The text belongs to the plug-in, so it is copied before freeString hands it back. A failed call
// or a null pointer gives "" and nothing to release.
std::string AppletInstance::getText(int32_t id, uint32_t dma, int32_t* rc) {
    char* text = nullptr;
    int32_t result = get(id, &text, dma, PX5_TYPE_CHAR_PTR_PTR);
    if (rc) *rc = result;
    if (result != 0 || !text) return {};
    std::string copy = text;
    freeString(id, text, dma);
    return copy;
}

int32_t AppletInstance::parameterCount() {
    return call(exports().Fg_getNrOfParameter, -1);
}

std::string AppletInstance::parameterName(int32_t index) {
    const char* name =
        call(exports().Fg_getParameterName, static_cast<const char*>(nullptr), index);
    return name ? name : "";
}

int32_t AppletInstance::parameterId(int32_t index) {
    return call(exports().Fg_getParameterId, -1, index);
}

int32_t AppletInstance::idOf(const std::string& name) {
    return call(exports().Fg_getParameterIdByName, -1, name.c_str());
}

uint64_t AppletInstance::eventMask(const std::string& name) {
    return call(exports().Fg_getEventMask, uint64_t{0}, name.c_str());
}

std::string AppletInstance::eventName(uint64_t mask) {
    const char* name = call(exports().Fg_getEventName, static_cast<const char*>(nullptr), mask);
    return name ? name : "";
}

// The first call passes a null buffer to learn the length. The second call fills a buffer of that
// size. The resize then cuts at the first NUL, so a length that counts the terminator leaves no
// trailing '\0'. A failed first call or a zero length gives "", and rc reports the last result.
std::string AppletInstance::xml(int32_t port, int32_t* rc) {
    uint32_t length = 0;
    int32_t result =
        call(exports().Fg_getParameterInfoXML, -1, port, static_cast<char*>(nullptr), &length);
    std::string text;
    if (result == 0 && length > 0) {
        text.assign(length, '\0');
        result = call(exports().Fg_getParameterInfoXML, -1, port, text.data(), &length);
        text.resize(std::strlen(text.c_str()));
    }
    if (rc) *rc = result;
    return result == 0 ? text : std::string();
}

int32_t AppletInstance::save(const std::string& path) {
    return call(exports().Fg_saveConfig, -1, path.c_str());
}

int32_t AppletInstance::load(const std::string& path) {
    return call(exports().Fg_loadConfig, -1, path.c_str());
}

const ParameterInfoNode* AppletInstance::parameterInfo(int32_t port) {
    return call(exports().Fg_getParameterInfo, static_cast<const ParameterInfoNode*>(nullptr),
                port);
}

int32_t AppletInstance::lastError() {
    return call(exports().Fg_getLastErrorNumber, -1);
}

int32_t AppletInstance::appletId(int32_t a) {
    return call(exports().Fg_getAppletId, -1, a);
}

// If the plug-in does not clear the instance word, the host reports that and clears the word
// itself. started() is then false, so the destructor does not call Fg_FreeGrabber a second time.
int32_t AppletInstance::free() {
    int32_t result = call(exports().Fg_FreeGrabber, -1);
    if (record_->head.instance) {
        Sim::get().reportAnomaly(library_->name() +
                                 ": Fg_FreeGrabber left the record's first word set");
        record_->head.instance = nullptr;
    }
    return result;
}

// The function-local statics keep every library loaded for the life of the process, and the mutex
// serializes the lookups. operator[] inserts an empty slot. If the load throws, the slot stays
// empty, so a later call with the same name tries again.
std::shared_ptr<AppletLibrary> installedApplet(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<AppletLibrary>> loaded;
    std::lock_guard guard(mutex);
    auto& library = loaded[name];
    if (!library) {
        const Installation installation = Installation::fromEnvironment();
        installation.preload();
        library = AppletLibrary::load(installation.applet(name));
    }
    return library;
}

}  // namespace px5sim::host
