/*
 * Wraps each test in a fixture that readies the simulated board, and gives the test helpers to
 * load applet libraries, start instances, make throwaway copies and scratch files. SetUp preloads
 * the installation, switches the journal and log record on, resets the simulator, clears old
 * anomalies and snapshots the process environment. TearDown destroys instances, then libraries,
 * then temporary installations, and removes the scratch directory. It then fails the test on live
 * handles or anomalies, puts the environment back to the snapshot and returns the simulator to its
 * process-start settings. The platform helpers at the top hide the differences between the Windows
 * and POSIX environment and process-id calls.
 */
#include "px5sim/testing.h"

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
// The null-terminated array of "name=value" strings that snapshotEnvironment walks.
extern char** environ;
#endif

namespace px5sim::testing {

namespace {

#ifdef _WIN32
// The C run time's environment, which the plug-ins read with getenv.
// _putenv_s with an empty value removes the variable.
void setVariable(const std::string& name, const std::string& value) {
    _putenv_s(name.c_str(), value.c_str());
}
void unsetVariable(const std::string& name) {
    _putenv_s(name.c_str(), "");
}
int processId() {
    return _getpid();
}
#else
// The overwrite flag 1 replaces an existing value, matching _putenv_s on Windows.
void setVariable(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
}
void unsetVariable(const std::string& name) {
    unsetenv(name.c_str());
}
int processId() {
    return getpid();
}
#endif

// Splits each entry at its first '=', so "A=b=c" becomes name "A" with value "b=c". Entries
// without '=' are skipped.
std::map<std::string, std::string> snapshotEnvironment() {
    std::map<std::string, std::string> vars;
    // Stops on a null environ as well as on the terminating null entry.
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string text = *entry;
        size_t eq = text.find('=');
        if (eq != std::string::npos) vars[text.substr(0, eq)] = text.substr(eq + 1);
    }
    return vars;
}

}  // namespace

void SimTest::SetUp() {
    installation_.preload(preloadSdk());
    // Tests read what the applet did: the journal and the log record are on
    // for them (a process starts with both off).
    sim().setJournaling(true);
    sim().setLogRecording(true);
    sim().reset();
    // Whatever an earlier test of this process left behind was its failure.
    sim().clearAnomalies();
    // Taken last, so that TearDown undoes whatever the test or its plug-ins changed with setEnv or
    // setenv.
    environment_ = snapshotEnvironment();
}

void SimTest::TearDown() {
    // Instances go first so their handles are released before the live-count check. Libraries
    // loaded from freshCopy paths are dropped before the temporary installations holding those
    // files.
    instances_.clear();
    libraries_.clear();
    temporaries_.clear();
    if (!scratch_.empty()) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(scratch_, ignored);
        scratch_.clear();
    }
    EXPECT_TRUE(sim().live().zero())
        << "left behind: " << sim().live().hapHandles << " HAP handle(s), "
        << sim().live().innerHandles << " inner handle(s), " << sim().live().strings
        << " type-22 text(s)";
    for (const std::string& anomaly : sim().anomalies())
        ADD_FAILURE() << "anomaly: " << anomaly;
    // Two passes: names added since SetUp are unset, then names that are missing or changed get
    // their snapshot value back. For example, a PX5SIM_LOG_LEVEL set by a test is removed.
    auto now = snapshotEnvironment();
    for (const auto& [name, value] : now) {
        if (!environment_.count(name)) unsetVariable(name);
    }
    for (const auto& [name, value] : environment_) {
        auto it = now.find(name);
        if (it == now.end() || it->second != value) setVariable(name, value);
    }
    // Reset runs after the environment is restored, and the switches return to their process-start
    // values so the next test begins from the same state.
    sim().reset();
    sim().setJournaling(false);
    sim().setLogRecording(false);
    sim().setRecordLimit(Sim::kDefaultRecordLimit);
    sim().setImageCache(true);
}

std::shared_ptr<host::AppletLibrary> SimTest::library(const std::string& path) {
    // operator[] makes an empty slot on first use, so each path is loaded once and later calls
    // share the same library.
    auto& lib = libraries_[path];
    if (!lib) lib = host::AppletLibrary::load(path);
    return lib;
}

std::string SimTest::freshCopy(const std::string& name, const std::string& stem,
                               host::Dispatcher dispatcher) {
    // Each call makes its own temporary installation, kept until TearDown, so every copy is a
    // separate file. An empty stem means the copy keeps the applet's name.
    temporaries_.push_back(host::Installation::temporary(dispatcher));
    return temporaries_.back().installCopy(name, stem.empty() ? name : stem);
}

host::AppletInstance& SimTest::startApplet(const std::string& name, uint32_t board,
                                           uint32_t flags) {
    return startAppletFile(installation_.applet(name), board, flags);
}

host::AppletInstance& SimTest::startAppletFile(const std::string& path, uint32_t board,
                                               uint32_t flags) {
    // Held through unique_ptr so the references handed out stay valid as the vector grows.
    instances_.push_back(std::make_unique<host::AppletInstance>(library(path), board, flags));
    return *instances_.back();
}

// Formats each design write as "name=value", for example "Device1_Process0_Camera_Width=2048".
std::vector<std::string> SimTest::designWriteTexts(uint32_t board) {
    std::vector<std::string> out;
    for (const JournalEntry& e : designWrites(board))
        out.push_back(e.name + "=" + e.value);
    return out;
}

// The directory is made on first use, named by process id (for example px5sim-1234 under the temp
// directory), and shared by every name in the test. Only the directory is created, not the file.
std::string SimTest::scratchPath(const std::string& name) {
    if (scratch_.empty()) {
        scratch_ =
            (std::filesystem::temp_directory_path() / ("px5sim-" + std::to_string(processId())))
                .string();
        std::filesystem::create_directories(scratch_);
    }
    return scratch_ + "/" + name;
}

// TearDown restores the environment, so the change lasts only for the current test.
void SimTest::setEnv(const std::string& name, const std::string& value) {
    setVariable(name, value);
}

void SimTest::unsetEnv(const std::string& name) {
    unsetVariable(name);
}

// Holds 9 params, 1 event and 5 registers, which the parser tests count. Lut_Step gives one scalar
// initial for a two-element array, Debug_File limits its text to 8, and Reg64 is read-only.
std::string smallHap(const std::string& design) {
    return "PX5HAP 1\n"
           "design " +
           design +
           "\n"
           "dmas 1\n"
           "appletid 7\n"
           "param 100001 Device1_Process0_Camera_Width u32 rw 1024 min=16 max=8192\n"
           "param 100002 Device1_Process0_Camera_Offset i32 rw -4\n"
           "param 100003 Device1_Process0_Status_Dna u64 ro 0x123456789ABCDEF\n"
           "param 100004 Device1_Process0_Status_Temperature f64 ro 48.5 unit=\"Celsius\"\n"
           "param 100005 Device1_Process0_Debug_Name0 str ro \"CameraSimulator\"\n"
           "param 100006 Device1_Process0_Debug_File str rw \"\" maxlen=8\n"
           "param 100007 Device1_Process0_Lut_Content u32[4] rw [1,2,3,4] max=4095\n"
           "param 100008 Device1_Process0_Lut_Step i32[2] rw -1\n"
           "param 100009 Device1_Process0_Trigger_Pulse u32 wo 0\n"
           "event 0 Device1_Process0_Overflow_Overflow 2\n"
           "register 16 Reg8 8 rw 0\n"
           "register 17 Reg16 16 rw 0\n"
           "register 18 Reg32 32 rw 0\n"
           "register 19 Reg40 40 rw 0\n"
           "register 20 Reg64 64 ro 0x50583501\n"
           "end\n";
}

}  // namespace px5sim::testing
