// The plug-in host: plays the SDK library's outer role towards an applet
// plug-in (application -> plug-in), the way the board SDK does it: it loads
// the plug-in, calls Std_entry with a board and flags, keeps the per-board
// record whose first word holds the instance, and calls the exports.
//
// The simulated SDK library (grablib5.so) plays only the inner role; keeping
// the host apart lets a process run with grablib5 absent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boardapi/plugin.h"

namespace px5sim::host {

// What <root>/bin/logvantir.so is in a temporary installation.
enum class Dispatcher { Full, NoDescriptor, None };

// A simulated installation: <root>/bin holds the board's libraries and the
// logging dispatcher, <root>/Hardware Applets the plug-ins.
class Installation {
public:
    // PX5SIM_ROOT, else the build tree's installation compiled into the host.
    static Installation fromEnvironment();
    // A fresh tree in a temporary folder (removed with the object): bin/ links
    // to the build's stand-ins, bin/logvantir.so per `dispatcher`.
    static Installation temporary(Dispatcher dispatcher = Dispatcher::Full);

    Installation(Installation&& other) noexcept;
    Installation& operator=(Installation&& other) noexcept;
    ~Installation();

    const std::string& root() const { return root_; }
    std::string binDir() const { return root_ + "/bin"; }
    std::string appletDir() const { return root_ + "/Hardware Applets"; }

    // Loads px5sim, cfgrun and orva_hw (and grablib5 when withSdk) by absolute
    // path, so that a plug-in's own load of these names finds them. The
    // libraries stay loaded. Throws std::runtime_error when one cannot load.
    void preload(bool withSdk = true) const;
    // The plug-in file of applet `name` in this installation.
    std::string applet(std::string_view name) const;
    // Copies the build's plug-in `name` into this installation as
    // "<fileStem>.so" (a new file, so loading it gives an independent copy).
    std::string installCopy(std::string_view name, std::string_view fileStem) const;

private:
    Installation(std::string root, bool owned) : root_(std::move(root)), owned_(owned) {}
    std::string root_;
    bool owned_ = false;
};

// The 32 exports of a plug-in.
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
};

// A loaded plug-in (dlopen RTLD_NOW | RTLD_LOCAL; closed with the object).
class AppletLibrary {
public:
    // Throws std::runtime_error when the file does not load or lacks an export.
    static std::shared_ptr<AppletLibrary> load(const std::string& path);
    ~AppletLibrary();
    AppletLibrary(const AppletLibrary&) = delete;
    AppletLibrary& operator=(const AppletLibrary&) = delete;

    const std::string& path() const { return path_; }
    std::string name() const;  // the file stem
    const PluginExports& exports() const { return exports_; }
    // The Info export (no instance needed); exceptions are caught (anomaly, -1).
    int32_t info(int32_t type, uint32_t index = 0, int32_t arg = 0, int32_t* value = nullptr,
                 const char** text = nullptr) const;

private:
    AppletLibrary() = default;
    std::string path_;
    void* handle_ = nullptr;
    PluginExports exports_;
};

// The plug-in `name` of the build's installation (PX5SIM_ROOT), loaded once
// per process after the board's libraries are preloaded; for programs that
// start an applet again and again (benchmarks). Throws as AppletLibrary::load.
std::shared_ptr<AppletLibrary> installedApplet(const std::string& name);

// The per-board record the host owns: the applet may write only `instance`.
struct HostRecord {
    AppletBoardRecord head;  // first word: the instance
    uint32_t canary[3];
    uint32_t board;
};

// One applet instance on a board, created through Std_entry. Every call goes
// through the record; escaping C++ exceptions are caught (anomaly), and the
// record's words beyond the first are checked after each call (anomaly).
class AppletInstance {
public:
    static constexpr uint32_t kCanary = 0xC0DEC0DEu;

    // Calls Std_entry(board, &error, flags) (a null error word when
    // !passErrorWord). started() tells whether an instance came back.
    AppletInstance(std::shared_ptr<AppletLibrary> library, uint32_t board, uint32_t flags = 0,
                   bool passErrorWord = true);
    ~AppletInstance();  // frees a still-live instance
    AppletInstance(const AppletInstance&) = delete;
    AppletInstance& operator=(const AppletInstance&) = delete;

    bool started() const { return record_->head.instance != nullptr; }
    int32_t startError() const { return startError_; }
    AppletBoardRecord* record() { return &record_->head; }
    uint32_t board() const { return board_; }
    const AppletLibrary& library() const { return *library_; }
    const PluginExports& exports() const { return library_->exports(); }

    int32_t set(int32_t id, const void* value, uint32_t dma, int32_t type);
    int32_t get(int32_t id, void* value, uint32_t dma, int32_t type);
    int32_t freeString(int32_t id, char* text, uint32_t dma, int32_t type = PX5_TYPE_CHAR_PTR_PTR);
    // Convenience forms; `rc` receives the result when given.
    int32_t setInt(int32_t id, int64_t value, uint32_t dma = 0, int32_t type = PX5_TYPE_UINT);
    int32_t setDouble(int32_t id, double value, uint32_t dma = 0);
    int32_t setText(int32_t id, const std::string& value, uint32_t dma = 0);
    int64_t getInt(int32_t id, uint32_t dma = 0, int32_t type = PX5_TYPE_UINT,
                   int32_t* rc = nullptr);
    double getDouble(int32_t id, uint32_t dma = 0, int32_t* rc = nullptr);
    // Type 22 with the release through the plug-in.
    std::string getText(int32_t id, uint32_t dma = 0, int32_t* rc = nullptr);

    int32_t parameterCount();
    std::string parameterName(int32_t index);  // "" for null
    int32_t parameterId(int32_t index);
    int32_t idOf(const std::string& name);
    uint64_t eventMask(const std::string& name);
    std::string eventName(uint64_t mask);  // "" for null
    // The XML of a port (size query, then the text); rc receives the result.
    std::string xml(int32_t port, int32_t* rc = nullptr);
    int32_t save(const std::string& path);
    int32_t load(const std::string& path);
    const ParameterInfoNode* parameterInfo(int32_t port);
    int32_t lastError();
    int32_t appletId(int32_t a = 0);
    // Fg_FreeGrabber; afterwards started() is false. Returns its result.
    int32_t free();

    // Calls any export with the record first, with the exception and record
    // checks. `fallback` is answered when the export throws.
    template <typename R, typename... Params, typename... Args>
    R call(R(BOARDAPI_CALL* fn)(AppletBoardRecord*, Params...), R fallback, Args... args) {
        R result = fallback;
        try {
            result = fn(&record_->head, args...);
        } catch (...) {
            reportException();
        }
        checkRecord();
        return result;
    }

private:
    void reportException() const;
    void checkRecord();
    std::shared_ptr<AppletLibrary> library_;
    std::unique_ptr<HostRecord> record_;
    uint32_t board_;
    int32_t startError_ = 0;
};

}  // namespace px5sim::host
