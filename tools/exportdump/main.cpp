// exportdump [--all-calls] [--no-session] <applet name | plug-in file>
//
// Prints what an applet plug-in answers through its exports on the simulated
// board: the Info answers, the start-up's calls on the board and its log,
// parameter names, ids and descriptions, event names and masks, both ports'
// description trees and XML, the symbolic enumeration values, a fixed
// session of typed reads and sets, a save and a load with the calls each
// made (Session.h), and the calls of the release. The board's calls are
// those that change it (typed sets, register writes, ...); --all-calls
// prints the queries too. The build time stamp of Info 0x1070 and of the
// build-time parameter are masked. Set ORVA_ENABLE_DRA or ORVA_ENABLE_DGWA
// in the environment to dump those sections too. The session's files are
// written in a temporary folder, removed afterwards.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Calls.h"
#include "Session.h"
#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace {

using exportdump::fnv1a;
using px5sim::host::AppletInstance;
using px5sim::host::AppletLibrary;

// Passed as the parameter id of a text get whose buffer holds a parameter name when the call is
// made; on rc 0 the buffer's new contents are printed.
constexpr int32_t kDescriptionQuery = 24114;

void printInfo(const AppletLibrary& library) {
    // form decides how an answer is shown: Text prints the returned text, Bytes hashes the bytes
    // it points to, and Value prints only the number.
    struct Query {
        int32_t type;
        uint32_t index;
        enum { Text, Value, Bytes } form;
    };
    const Query queries[] = {
        {0x1000, 0, Query::Text},  {0x1010, 0, Query::Text},  {0x1020, 0, Query::Text},
        {0x1050, 0, Query::Text},  {0x1060, 0, Query::Text},  {0x1070, 0, Query::Text},
        {0x1200, 0, Query::Value}, {0x1260, 0, Query::Value}, {0x1260, 1, Query::Value},
        {0x1260, 2, Query::Value}, {0x350, 0, Query::Value},  {0x410, 0, Query::Value},
        {0x411, 0, Query::Bytes},  {0x412, 0, Query::Bytes},  {0x413, 0, Query::Text},
        {0x414, 0, Query::Text},   {0x415, 0, Query::Value},  {0x700, 0, Query::Value},
        {0x750, 0, Query::Value},  {0x760, 0, Query::Value},  {0x800, 0, Query::Value},
        {0x870, 0, Query::Value},  {0x880, 0, Query::Value},  {0x890, 0, Query::Value},
        {0x900, 0, Query::Value},  {0xA00, 0, Query::Value},  {0xB00, 0, Query::Value},
        {0xC00, 0, Query::Value},  {0xD00, 0, Query::Value},  {0x1234, 0, Query::Value},
        {0x1030, 0, Query::Value}, {0x1040, 0, Query::Value},
    };
    std::cout << "== info\n";
    std::vector<Query> all(std::begin(queries), std::end(queries));
    // Each of these five types is also asked at indices 0, 1 and 2, after the fixed list.
    for (int32_t type : {0x1210, 0x1220, 0x1230, 0x1240, 0x1250}) {
        for (uint32_t index : {0u, 1u, 2u})
            all.push_back({type, index, Query::Value});
    }
    for (const Query& q : all) {
        // A value left at -12345 tells a query that wrote nothing from one that answered 0.
        int32_t value = -12345;
        const char* text = nullptr;
        const int32_t rc = library.info(q.type, q.index, 0, &value, &text);
        // The type prints in hex, then std::dec restores decimal for the rest of the line.
        std::cout << std::hex << "0x" << q.type << std::dec << '[' << q.index << "] -> " << rc
                  << " value=" << value;
        if (text != nullptr && q.form == Query::Text) {
            std::string shown = text;
            // The build date and time follow the version's four numbers.
            if (q.type == 0x1070 && shown.size() > 16)
                shown.replace(shown.size() - 16, 16, "<stamp>");
            std::cout << " text=\"" << shown << '"';
        } else if (text != nullptr && q.form == Query::Bytes && rc > 0) {
            // The byte count is rc when it is positive, otherwise a positive value; with neither,
            // no bytes are shown.
            std::cout << " bytes=" << rc << " hash=" << fnv1a(text, static_cast<std::size_t>(rc));
        } else if (text != nullptr && q.form == Query::Bytes && value > 0) {
            std::cout << " bytes=" << value
                      << " hash=" << fnv1a(text, static_cast<std::size_t>(value));
        }
        std::cout << '\n';
    }
}

// Prints one node per line, indented two spaces per depth, recursing into categories. It gathers
// enumeration symbolic names into a sorted, duplicate-free set for the later 0x1100 queries.
void printNode(const ParameterInfoNode* node, int depth, std::set<std::string>& symbols) {
    if (node == nullptr) return;
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    std::cout << indent << "kind=" << node->kind << " label=" << (node->label ? node->label : "")
              << " name=" << (node->name ? node->name : "") << " access=" << node->access
              << " flags=" << node->flags << " exported=" << node->exported
              << " id=" << node->sdkId;
    switch (node->kind) {
        case PX5_KIND_CATEGORY:
            // A category prints its child count, ends its line, prints its children one level
            // deeper and returns early.
            std::cout << " children=" << node->u.category.childCount << '\n';
            for (int32_t i = 0; i < node->u.category.childCount; ++i) {
                printNode(node->u.category.children[i], depth + 1, symbols);
            }
            return;
        case PX5_KIND_ENUMERATION:
            std::cout << " entries=" << node->u.enumeration.entryCount;
            for (int32_t i = 0; i < node->u.enumeration.entryCount; ++i) {
                // Symbolic names are optional per enumeration; without them - is printed.
                const char* symbol = node->u.enumeration.entrySymbolicNames
                                         ? node->u.enumeration.entrySymbolicNames[i]
                                         : nullptr;
                std::cout << " [" << node->u.enumeration.entryLabels[i] << '='
                          << node->u.enumeration.entryValues[i] << ' ' << (symbol ? symbol : "-")
                          << ']';
                if (symbol) symbols.insert(symbol);
            }
            break;
        case PX5_KIND_DOUBLE:
            // The precision stays set on std::cout for everything printed afterwards.
            std::cout.precision(17);
            std::cout << " min=" << node->u.real.min << " max=" << node->u.real.max
                      << " inc=" << node->u.real.inc;
            break;
        case PX5_KIND_STRING:
            std::cout << " filter=" << (node->u.string.fileFilter ? node->u.string.fileFilter : "");
            break;
        case PX5_KIND_INTEGER_ARRAY:
        case PX5_KIND_INTEGER_ARRAY_2:
            std::cout << " min=" << node->u.integerArray.min << " max=" << node->u.integerArray.max
                      << " elements=" << node->u.integerArray.elementCount;
            break;
        case PX5_KIND_INTEGER:
        case PX5_KIND_SIGNED_INTEGER:
            std::cout << " min=" << node->u.integer.min << " max=" << node->u.integer.max
                      << " inc=" << node->u.integer.inc;
            break;
        default:
            break;
    }
    std::cout << '\n';
}

// A temporary working folder for the session's files, removed with the object.
class WorkFolder {
public:
    // A new folder of a random name (create_directory refuses one that
    // exists, so two dumps never share a folder); portable where mkdtemp is not.
    WorkFolder() {
        // If the temporary folder cannot be found, path stays empty and ready() reports false.
        std::error_code error;
        const auto base = std::filesystem::temp_directory_path(error);
        if (error) return;
        std::random_device entropy;
        // After 100 names that are all taken, path stays empty.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate = base / ("exportdump." + std::to_string(entropy()));
            if (std::filesystem::create_directory(candidate, error)) {
                path = candidate;
                // The folder becomes the current directory, where the session writes its files; if
                // that fails, path is cleared and ready() is false.
                std::filesystem::current_path(path, error);
                if (error) path.clear();
                return;
            }
        }
    }
    ~WorkFolder() {
        if (path.empty()) return;
        std::error_code ignored;
        // The current directory is moved out first, so the folder being removed is not the working
        // one; errors are ignored.
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(path, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    bool ready() const { return !path.empty(); }

private:
    std::filesystem::path path;
};

int dump(const std::string& applet, bool allCalls, bool session) {
    auto installation = px5sim::host::Installation::fromEnvironment();
    std::shared_ptr<AppletLibrary> library;
    try {
        installation.preload();
        // A name without / is looked up in the installation. A path is made absolute now, before
        // WorkFolder changes the current directory.
        library = AppletLibrary::load(applet.find('/') == std::string::npos
                                          ? installation.applet(applet)
                                          : std::filesystem::absolute(applet).string());
    } catch (const std::exception& e) {
        std::cerr << "exportdump: " << e.what() << '\n';
        return 1;
    }
    const WorkFolder folder;
    if (!folder.ready()) {
        std::cerr << "exportdump: no temporary folder\n";
        return 1;
    }
    const exportdump::Calls calls(allCalls);
    px5sim::Sim& sim = px5sim::Sim::get();
    // The simulator is reset and recording switched on before the first export is called, so the
    // journal and log start empty.
    sim.reset();
    sim.setJournaling(true);
    sim.setLogRecording(true);
    printInfo(*library);
    // The Info queries' calls and log are dropped, so the start section shows only the start-up's.
    calls.discard();

    std::cout << "== start\n";
    AppletInstance instance(library, 1, 0);
    std::cout << "started=" << instance.started() << " error=" << instance.startError() << '\n';
    calls.print(std::cout);
    // A failed start still prints its calls and log before exiting with 1.
    if (!instance.started()) return 1;

    std::cout << "== parameters\n";
    const int32_t count = instance.parameterCount();
    std::cout << "count=" << count << '\n';
    for (int32_t index = 0; index < count; ++index) {
        const std::string name = instance.parameterName(index);
        std::cout << index << ' ' << name << " id=" << instance.parameterId(index)
                  << " byName=" << instance.idOf(name);
        for (uint32_t dma : {0u, 1u}) {
            std::vector<char> buffer(4096, '\0');
            // The name goes into the buffer, at most 4095 bytes so a NUL always ends it, once for
            // dma 0 and once for dma 1.
            std::strncpy(buffer.data(), name.c_str(), buffer.size() - 1);
            const int32_t rc =
                instance.get(kDescriptionQuery, buffer.data(), dma, PX5_TYPE_CHAR_PTR);
            std::cout << " d" << dma << '=' << rc << ':' << (rc == 0 ? buffer.data() : "");
        }
        std::cout << '\n';
    }

    std::cout << "== events\n";
    // Each of the 64 single-bit masks is named; the mask is asked back only for a non-empty name,
    // and 0 is printed otherwise.
    for (int bit = 0; bit < 64; ++bit) {
        const uint64_t mask = uint64_t{1} << bit;
        const std::string name = instance.eventName(mask);
        std::cout << bit << ' ' << name << " mask=" << (name.empty() ? 0 : instance.eventMask(name))
                  << '\n';
    }

    std::set<std::string> symbols;
    // Ports 0 to 2 are dumped here whatever number the session counts; each tree is followed by
    // its XML, return code and length.
    for (int32_t port = 0; port < 3; ++port) {
        std::cout << "== port " << port << " tree\n";
        for (const ParameterInfoNode* node = instance.parameterInfo(port); node != nullptr;
             node = node->next) {
            printNode(node, 0, symbols);
        }
        int32_t rc = 0;
        const std::string xml = instance.xml(port, &rc);
        std::cout << "== port " << port << " xml rc=" << rc << " bytes=" << xml.size() << '\n'
                  << xml << '\n';
    }

    std::cout << "== symbols\n";
    for (const std::string& symbol : symbols) {
        // Info 0x1100 reads the symbolic name at the value pointer.
        auto* name = reinterpret_cast<int32_t*>(const_cast<char*>(symbol.c_str()));
        std::cout << symbol << " -> " << library->info(0x1100, 0, 0, name, nullptr) << '\n';
    }
    // A fixed name, NO_SUCH, is asked the same way for comparison.
    std::cout << "unknown -> "
              << library->info(0x1100, 0, 0,
                               reinterpret_cast<int32_t*>(const_cast<char*>("NO_SUCH")), nullptr)
              << '\n';

    // With --no-session the start-up, trees and release are still dumped.
    if (session) exportdump::runSession(instance, calls, std::cout);

    std::cout << "== free\n";
    // Leftover records are dropped, so the free section shows only the release's calls and log.
    calls.discard();
    std::cout << "result=" << instance.free() << '\n';
    calls.print(std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool allCalls = false;
    bool session = true;
    int first = 1;
    // Options must come before the applet; the first argument not starting with -- ends them.
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (std::strcmp(argv[first], "--all-calls") == 0) {
            allCalls = true;
        } else if (std::strcmp(argv[first], "--no-session") == 0) {
            session = false;
        } else {
            // An unknown option ends the loop with first at argc, which fails the check below and
            // prints usage.
            first = argc;
        }
    }
    // Exactly one argument must follow the options; otherwise the exit code is 2.
    if (first != argc - 1) {
        std::cerr
            << "usage: exportdump [--all-calls] [--no-session] <applet name | plug-in file>\n";
        return 2;
    }
    return dump(argv[first], allCalls, session);
}
