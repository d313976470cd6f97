// px5ctl: the command-line host of the simulated board. Each call is one
// process with one applet instance: state does not carry from one call to the
// next, so a session of several commands is a script (-f FILE, or - for
// standard input) or commands separated by a lone ";" argument.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "px5ctl.h"
#include "px5sim/sim.h"

namespace {

namespace fs = std::filesystem;

// What "px5ctl demo" runs: the reference applet on the simulated board.
constexpr const char* kDemoApplet = "Tavrin";
constexpr const char* kDemoScript[] = {
    "info",
    "list 0 8",
    "list 17 4",
    "list 49 4",
    "describe FG_WIDTH dma=1",
    "event FG_OVERFLOW_CAM0",
    "event FG_TRIGGER_INPUT0_RISING",
    "event FG_OVERFLOW_CAM1",
    "event 0x100000000",
    "params 0 cat=ROI",
    "params 1 cat=Queue",
    "free",
};

constexpr const char* kUsage =
    "usage: px5ctl [options] <Applet> <command> [arguments...] [\\; <command>...]\n"
    "       px5ctl [options] <Applet> -f <script>    commands from a file, one per line\n"
    "       px5ctl [options] <Applet> -              commands from standard input\n"
    "       px5ctl demo                              a tour of Tavrin\n"
    "       px5ctl --applets                         the installed applets\n"
    "       px5ctl --help [command]                  this text, or one command's\n";

constexpr const char* kOptions =
    "options:\n"
    "  -v, --verbose   show the start-up, the design writes and log lines of each command\n"
    "                  (the simulated board records its journal only then)\n"
    "  --json          info, list, params and get answer one JSON document per command\n"
    "  --board N       the simulated board (default 1)\n"
    "  --flags N       start-up flags of the instance (default 0)\n"
    "Each call is one process with one instance; nothing carries over to the next call.\n"
    "Exit status: 0 every command succeeded, 1 a command failed, 2 a usage error.\n";

void printFullHelp(std::ostream& out) {
    out << kUsage << kOptions << "commands:\n";
    px5ctl::printHelp(out);
}

int usageError(const std::string& what) {
    std::cerr << "px5ctl: " << what << "\n" << kUsage << "(px5ctl --help tells more)\n";
    return px5ctl::kUsage;
}

// The installation px5ctl belongs to: PX5SIM_ROOT when set; else, for an
// installed px5ctl, the folder above its own bin/ when that holds the board's
// libraries and "Hardware Applets"; else the build tree's.
px5sim::host::Installation findInstallation() {
    const char* set = std::getenv("PX5SIM_ROOT");
#ifndef _WIN32  // an installed px5ctl is found through Linux's /proc
    if (!(set && *set)) {
        std::error_code error;
        const fs::path self = fs::read_symlink("/proc/self/exe", error);
        if (!error) {
            const fs::path bin = self.parent_path();
            if (fs::exists(bin / "px5sim.so", error) &&
                fs::is_directory(bin.parent_path() / "Hardware Applets", error))
                ::setenv("PX5SIM_ROOT", bin.parent_path().c_str(), 1);
        }
    }
#else
    (void)set;
#endif
    return px5sim::host::Installation::fromEnvironment();
}

std::set<std::string> installedApplets(const px5sim::host::Installation& installation) {
    std::set<std::string> names;
    std::error_code error;
    const fs::path suffix = fs::path(installation.applet("x")).extension();
    for (const auto& entry : fs::directory_iterator(installation.appletDir(), error)) {
        if (entry.path().extension() == suffix) names.insert(entry.path().stem().string());
    }
    return names;
}

// The command line, read.
struct Call {
    std::string applet;
    std::string script;  // -f FILE, or "-" for standard input
    std::vector<std::vector<std::string>> commands;
    bool verbose = false;
    bool json = false;
    uint32_t board = 1;
    uint32_t flags = 0;
};

std::optional<uint32_t> optionNumber(const std::string& option, const std::string& word) {
    px5ctl::Checked checked = px5ctl::checkInteger(word, 0, 0xFFFFFFFFu);
    if (checked.value) return static_cast<uint32_t>(*checked.value);
    usageError(option + ": " + checked.error);
    return std::nullopt;
}

// Reads options (before the first command word) and the applet; nullopt after
// a usage error was printed.
std::optional<Call> readCall(const std::vector<std::string>& args) {
    Call call;
    std::vector<std::string> words;
    size_t i = 0;
    for (; i < args.size() && words.empty(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--board" || a == "--flags" || a == "-f";
        if (takesValue && i + 1 == args.size()) {
            usageError(a + " needs a value");
            return std::nullopt;
        }
        if (a == "-v" || a == "--verbose") {
            call.verbose = true;
        } else if (a == "--json") {
            call.json = true;
        } else if (a == "--board" || a == "--flags") {
            auto n = optionNumber(a, args[++i]);
            if (!n) return std::nullopt;
            (a == "--board" ? call.board : call.flags) = *n;
        } else if (a == "-f") {
            call.script = args[++i];
        } else if (a == "-" && !call.applet.empty()) {
            call.script = "-";
        } else if (a.size() > 1 && a[0] == '-') {
            usageError("unknown option '" + a + "'");
            return std::nullopt;
        } else if (call.applet.empty()) {
            call.applet = a;
        } else {
            words.push_back(a);
        }
    }
    // The command's own words, ";" between commands.
    for (; i < args.size(); ++i) {
        if (args[i] == ";") {
            call.commands.push_back(std::move(words));
            words.clear();
        } else {
            words.push_back(args[i]);
        }
    }
    call.commands.push_back(std::move(words));
    std::erase_if(call.commands, [](const auto& c) { return c.empty(); });
    if (call.applet.empty()) {
        usageError("no applet named");
        return std::nullopt;
    }
    if (!call.script.empty() && !call.commands.empty()) {
        usageError("a script (-f FILE or -) and commands cannot be given together");
        return std::nullopt;
    }
    return call;
}

// The lines of the script, or nullopt when it cannot be read.
std::optional<std::vector<std::string>> readScript(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != "-") {
        std::error_code error;
        if (fs::is_directory(path, error)) return std::nullopt;
        file.open(path);
        if (!file) return std::nullopt;
        in = &file;
    }
    for (std::string line; std::getline(*in, line);)
        lines.push_back(line);
    if (in->bad()) return std::nullopt;
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usageError("nothing to do");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h" || first == "help") {
        const px5ctl::Command* only = nullptr;
        if (args.size() > 1 && !(only = px5ctl::findCommand(args[1])))
            return usageError("no command '" + args[1] + "'");
        if (only)
            px5ctl::printHelp(std::cout, only);
        else
            printFullHelp(std::cout);
        return 0;
    }
    auto installation = findInstallation();
    if (first == "--applets") {
        for (const std::string& name : installedApplets(installation))
            std::cout << name << "\n";
        return 0;
    }
    auto call = readCall(args);
    if (!call) return px5ctl::kUsage;

    std::vector<std::string> lines;
    if (call->applet == "demo") {
        if (!call->commands.empty() || !call->script.empty())
            return usageError("demo takes no commands");
        call->applet = kDemoApplet;
        lines.assign(std::begin(kDemoScript), std::end(kDemoScript));
    } else if (!call->script.empty()) {
        auto script = readScript(call->script);
        if (!script) {
            std::cerr << "px5ctl: cannot read the script " << call->script << "\n";
            return px5ctl::kFailed;
        }
        lines = std::move(*script);
    } else if (call->commands.empty()) {
        call->commands.push_back({"info"});
    }
    // A single argument with blanks is one command line of its own ("params 0 cat=ROI").
    if (call->commands.size() == 1 && call->commands[0].size() == 1 &&
        call->commands[0][0].find_first_of(" \t") != std::string::npos) {
        lines.push_back(call->commands[0][0]);
        call->commands.clear();
    }

    std::error_code error;
    const std::string file = installation.applet(call->applet);
    if (call->applet.find('/') != std::string::npos || !fs::is_regular_file(file, error)) {
        std::cerr << "px5ctl: no applet '" << call->applet << "' in " << installation.appletDir()
                  << " (px5ctl --applets lists them)\n";
        return px5ctl::kUsage;
    }
    px5ctl::Session session;
    session.out = &std::cout;
    session.err = &std::cerr;
    session.board = call->board;
    session.verbose = call->verbose;
    session.json = call->json;
    session.echo = !call->json && (call->verbose || call->commands.size() + lines.size() > 1);
    try {
        installation.preload();
        session.library = px5sim::host::AppletLibrary::load(file);
    } catch (const std::exception& e) {
        std::cerr << "px5ctl: " << e.what() << "\n";
        return px5ctl::kFailed;
    }
    px5sim::Sim& sim = px5sim::Sim::get();
    sim.reset();
    sim.setJournaling(call->verbose);
    sim.setLogRecording(call->verbose);
    if (call->verbose)
        std::cout << "px5ctl: " << call->applet << " on simulated board " << session.board << " ("
                  << installation.root() << ")\n";
    // The start-up is shown only with -v.
    const bool echo = session.echo;
    session.echo = call->verbose;
    px5ctl::Status status =
        px5ctl::runWords(session, {"start", "flags=" + std::to_string(call->flags)});
    session.echo = echo;
    if (status == px5ctl::kOk) {
        for (auto& words : call->commands)
            status = std::max(status, px5ctl::runWords(session, std::move(words)));
        for (const std::string& line : lines)
            status = std::max(status, px5ctl::runLine(session, line));
    }
    if (session.instance && session.instance->started()) session.instance->free();
    auto live = sim.live();
    if (!live.zero()) {
        std::cerr << "px5ctl: left behind " << live.hapHandles << " HAP handle(s), "
                  << live.innerHandles << " inner handle(s), " << live.strings << " text(s)\n";
        status = std::max(status, px5ctl::kFailed);
    }
    std::cout.flush();
    return status;
}
