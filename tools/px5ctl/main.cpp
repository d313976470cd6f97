// px5ctl: the command-line host of the simulated board. Each call is one
// process with one applet instance: state does not carry from one call to the
// next, so a session of several commands is a script (-f FILE, or - for
// standard input) or commands separated by a lone ";" argument.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Installation.h"
#include "ProgramOptions.h"
#include "Report.h"
#include "SimSettings.h"
#include "StandardOutput.h"
#include "px5ctl.h"
#include "px5sim/sim.h"

#ifndef PX5CTL_VERSION
#error "PX5CTL_VERSION must give the project's version"
#endif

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
    "usage: px5ctl [options] [--] <Applet> <command> [arguments...] [\\; <command>...]\n"
    "       px5ctl [options] [--] <Applet> -f <script>  commands from a file, one per line\n"
    "       px5ctl [options] [--] <Applet> -            commands from standard input\n"
    "       px5ctl demo                                 a tour of Tavrin\n"
    "       px5ctl [--json] --applets                   the installed applets\n"
    "       px5ctl --help [command]                     this text, or one command's\n"
    "       px5ctl --version                            px5ctl's version\n";

constexpr const char* kOptions =
    "options:\n"
    "  -v, --verbose   show the start-up, the design writes and log lines of each command on\n"
    "                  standard error (the simulated board records its journal only then)\n"
    "  --json          every command answers one JSON document on standard output, a\n"
    "                  failed command its error\n"
    "  --board N       the simulated board (default 1)\n"
    "  --flags N       start-up flags of the instance (default 0)\n"
    "  --              ends the options: the next word is the applet\n"
    "Each call is one process with one instance; nothing carries over to the next call.\n"
    "Answers go to standard output; errors, warnings and -v's diagnostics to standard error.\n"
    "Exit status: 0 every command succeeded, 1 a command failed, 2 a usage error.\n";

int usageError(const std::string& what) {
    std::cerr << "px5ctl: " << what << "\n" << kUsage << "(px5ctl --help tells more)\n";
    return px5ctl::kUsage;
}

// The command line, read.
struct Call {
    enum class Mode { Run, Help, Version, Applets };
    Mode mode = Mode::Run;
    std::string modeWord;  // the word that chose a mode other than Run ("--version")
    std::string applet;    // in Help mode the command asked about, if any
    std::string script;    // -f FILE, or "-" for standard input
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

// Reads the options (before the first command word, until "--") and the
// applet; nullopt after a usage error was printed.
std::optional<Call> readCall(const std::vector<std::string>& args) {
    Call call;
    bool optionsEnded = false;
    size_t i = 0;
    // Options and the applet, up to the first word of the commands.
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool option = !optionsEnded && a.size() > 1 && a[0] == '-';
        const px5ctl::ProgramOption* known = px5ctl::programOption(a);
        const bool takesValue = known && known->takesValue;
        if (option && takesValue && i + 1 == args.size()) {
            usageError(a + " needs a value");
            return std::nullopt;
        }
        if (!option) {
            if (a == "-" && !call.applet.empty())
                call.script = "-";
            else if (call.applet.empty())
                call.applet = a;
            else
                break;
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-v" || a == "--verbose") {
            call.verbose = true;
        } else if (a == "--json") {
            call.json = true;
        } else if (a == "-h" || a == "--help" || a == "--version" || a == "--applets") {
            call.mode = a == "--version"   ? Call::Mode::Version
                        : a == "--applets" ? Call::Mode::Applets
                                           : Call::Mode::Help;
            call.modeWord = a;
        } else if (a == "--board" || a == "--flags") {
            auto n = optionNumber(a, args[++i]);
            if (!n) return std::nullopt;
            (a == "--board" ? call.board : call.flags) = *n;
        } else if (a == "-f") {
            call.script = args[++i];
        } else {
            usageError("unknown option '" + a + "'");
            return std::nullopt;
        }
    }
    // The commands' words, ";" between commands; an empty command (";" first,
    // last or twice) is no command, wherever it stands.
    std::vector<std::string> words;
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
    // "px5ctl help [command]" is "px5ctl --help [command]".
    if (call.mode == Call::Mode::Run && call.applet == "help" && !optionsEnded) {
        call.mode = Call::Mode::Help;
        call.modeWord = "help";
        call.applet.clear();
        if (!call.commands.empty()) {
            call.applet = call.commands[0][0];
            call.commands[0].erase(call.commands[0].begin());
            if (call.commands[0].empty()) call.commands.erase(call.commands.begin());
        }
    }
    if (call.mode != Call::Mode::Run) {
        // Help takes a command's name at most, --version and --applets nothing.
        std::vector<std::string> extra;
        if (call.mode != Call::Mode::Help && !call.applet.empty()) extra.push_back(call.applet);
        for (const auto& command : call.commands)
            extra.insert(extra.end(), command.begin(), command.end());
        if (!call.script.empty()) extra.push_back(call.script == "-" ? "-" : "-f");
        if (extra.empty()) return call;
        usageError(call.modeWord +
                   (call.mode == Call::Mode::Help ? " takes one command name at most"
                                                  : " takes no arguments") +
                   ": '" + extra[0] + "' is one too many");
        return std::nullopt;
    }
    if (call.applet.empty()) {
        usageError(args.empty() ? "nothing to do" : "no applet named");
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
    // A UTF-8 byte-order mark some editors put first is not part of the first command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!lines.empty() && lines[0].starts_with(kByteOrderMark))
        lines[0].erase(0, kByteOrderMark.size());
    return lines;
}

int help(const Call& call) {
    const px5ctl::Command* only = nullptr;
    if (!call.applet.empty() && !(only = px5ctl::findCommand(call.applet)))
        return usageError("no command '" + call.applet + "'");
    if (!only && !call.json) std::cout << kUsage << kOptions << "commands:\n";
    px5ctl::printHelp(std::cout, only, call.json);
    return px5ctl::kOk;
}

int version(const Call& call) {
    if (call.json)
        std::cout << px5ctl::JsonObject()
                         .text("command", "version")
                         .number("status", static_cast<int>(px5ctl::kOk))
                         .text("version", PX5CTL_VERSION)
                         .str()
                  << "\n";
    else
        std::cout << "px5ctl " << PX5CTL_VERSION << "\n";
    return px5ctl::kOk;
}

int listApplets(const Call& call, const px5ctl::FoundInstallation& found) {
    std::vector<std::string> unloadable;
    const auto plugins = px5ctl::installedPlugins(found.installation, unloadable);
    std::vector<std::string> json;
    for (const px5ctl::InstalledPlugin& p : plugins) {
        if (call.json) {
            px5ctl::JsonObject item;
            item.text("name", p.name);
            if (p.demo)
                item.raw("demo", "true");
            else
                item.text("version", p.version);
            json.push_back(item.str());
        } else {
            std::cout << p.name
                      << (p.demo ? " (the simulated board's demo design, not an applet)" : "")
                      << "\n";
        }
    }
    if (call.json) {
        std::cout << "[";
        for (size_t i = 0; i < json.size(); ++i)
            std::cout << (i ? "," : "") << json[i];
        std::cout << "]\n";
    }
    for (const std::string& reason : unloadable)
        std::cerr << "px5ctl: " << reason << "\n";
    return unloadable.empty() ? px5ctl::kOk : px5ctl::kFailed;
}

// Runs the call; its exit status.
int run(const std::vector<std::string>& args) {
    auto call = readCall(args);
    if (!call) return px5ctl::kUsage;
    if (call->mode == Call::Mode::Help) return help(*call);
    if (call->mode == Call::Mode::Version) return version(*call);

    const px5ctl::FoundInstallation found = px5ctl::findInstallation();
    if (auto problem = px5ctl::installationProblem(found)) {
        std::cerr << "px5ctl: " << *problem << "\n";
        return px5ctl::kUsage;
    }
    const px5sim::host::Installation& installation = found.installation;
    if (call->mode == Call::Mode::Applets) return listApplets(*call, found);

    std::vector<std::string> lines;
    std::string script = call->script == "-" ? "<stdin>" : call->script;
    if (call->applet == "demo") {
        if (!call->commands.empty() || !call->script.empty())
            return usageError("demo takes no commands");
        call->applet = kDemoApplet;
        lines.assign(std::begin(kDemoScript), std::end(kDemoScript));
        script.clear();
    } else if (!call->script.empty()) {
        auto read = readScript(call->script);
        if (!read) {
            std::cerr << "px5ctl: cannot read the script " << call->script << "\n";
            return px5ctl::kFailed;
        }
        lines = std::move(*read);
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
    try {
        session.library = px5sim::host::AppletLibrary::load(file);
    } catch (const std::exception& e) {
        std::cerr << "px5ctl: " << e.what() << "\n";
        return px5ctl::kFailed;
    }
    px5sim::Sim& sim = px5sim::Sim::get();
    for (const std::string& warning : px5ctl::unusableSimSettings())
        std::cerr << "px5ctl: warning: " << warning << "\n";
    sim.reset();
    sim.setJournaling(call->verbose);
    // The log is read for the warnings of a load, with or without -v.
    sim.setLogRecording(true);
    // The start-up is not a command of the user's: it answers nothing, and
    // only -v shows it, on standard error.
    const std::string start = "flags=" + std::to_string(call->flags);
    if (call->verbose)
        std::cerr << "px5ctl: " << call->applet << " on simulated board " << session.board << " ("
                  << installation.root() << ")\n> start " << start << "\n";
    px5ctl::Status status = px5ctl::runWords(session, {"start", start});
    session.json = call->json;
    session.echo = !call->json && (call->verbose || call->commands.size() + lines.size() > 1);
    if (status == px5ctl::kOk) {
        for (auto& words : call->commands)
            status = std::max(status, px5ctl::runWords(session, std::move(words)));
        for (size_t n = 0; n < lines.size(); ++n) {
            const std::string where = script.empty() ? "" : script + ":" + std::to_string(n + 1);
            status = std::max(status, px5ctl::runLine(session, lines[n], where));
        }
    }
    if (session.instance && session.instance->started()) session.instance->free();
    auto live = sim.live();
    if (!live.zero()) {
        std::cerr << "px5ctl: left behind " << live.hapHandles << " HAP handle(s), "
                  << live.innerHandles << " inner handle(s), " << live.strings << " text(s)\n";
        status = std::max(status, px5ctl::kFailed);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A write beyond the file-size limit (ulimit -f) fails with EFBIG instead
    // of killing px5ctl: the command fails with the system's reason and the
    // file written in part is removed. The plug-ins leave signals alone.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Every answer goes to standard output through the check: a write that
    // fails (a full disk, a closed pipe) fails the run.
    px5ctl::StandardOutput output;
    int status = run(std::vector<std::string>(argv + 1, argv + argc));
    if (auto error = output.close()) {
        std::cerr << "px5ctl: cannot write standard output: " << *error << "\n";
        status = std::max(status, static_cast<int>(px5ctl::kFailed));
    }
    return status;
}
