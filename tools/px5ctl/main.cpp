// px5ctl: the command-line host of the simulated board.
//
//   px5ctl demo                               Tavrin on the simulated board
//   px5ctl <Applet> [options] <command...>    one command, e.g. px5ctl Tavrin get FG_WIDTH
//   px5ctl <Applet> [options] "<cmd>" "<cmd>" several commands, one per argument
//   px5ctl <Applet> [options] -f <script>     commands from a file, one per line
//   px5ctl <Applet> [options] <script>        the same, when the one argument is a file
//   options: --board N (default 1), --flags N (start-up flags, default 0)
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "px5ctl.h"
#include "px5sim/sim.h"

namespace {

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

int usage() {
    std::cerr << "usage: px5ctl demo\n"
                 "       px5ctl <Applet> [--board N] [--flags N] <command> [args...]\n"
                 "       px5ctl <Applet> [--board N] [--flags N] \"<command>\" \"<command>\"...\n"
                 "       px5ctl <Applet> [--board N] [--flags N] [-f] <script>\n"
                 "commands:\n";
    for (const auto& c : px5ctl::commands())
        std::cerr << "  " << c.name << " " << c.arguments << "\n      " << c.help << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string applet = argv[1];
    std::vector<std::string> lines;
    px5ctl::Session session;
    session.out = &std::cout;
    uint32_t flags = 0;
    std::string script;
    std::vector<std::string> args;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--board" || a == "--flags" || a == "-f") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "--board")
                session.board = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 0));
            if (a == "--flags") flags = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 0));
            if (a == "-f") script = v;
        } else {
            args.push_back(a);
        }
    }
    if (script.empty() && args.size() == 1 && std::filesystem::is_regular_file(args[0]))
        script = args[0];
    if (applet == "demo") {
        applet = kDemoApplet;
        lines.assign(std::begin(kDemoScript), std::end(kDemoScript));
    } else if (!script.empty()) {
        std::ifstream file(script);
        if (!file) {
            std::cerr << "px5ctl: cannot read " << script << "\n";
            return 1;
        }
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
    } else {
        bool eachOwnLine = false;
        for (const auto& a : args)
            eachOwnLine = eachOwnLine || a.find(' ') != std::string::npos;
        if (eachOwnLine) {
            lines = args;
        } else if (!args.empty()) {
            std::string joined;
            for (const auto& a : args)
                joined += (joined.empty() ? "" : " ") + a;
            lines.push_back(joined);
        } else {
            lines.push_back("info");
        }
    }

    auto installation = px5sim::host::Installation::fromEnvironment();
    try {
        installation.preload();
        session.library = px5sim::host::AppletLibrary::load(installation.applet(applet));
    } catch (const std::exception& e) {
        std::cerr << "px5ctl: " << e.what() << "\n";
        return 1;
    }
    px5sim::Sim::get().setJournaling(true);
    px5sim::Sim::get().setLogRecording(true);
    px5sim::Sim::get().reset();
    std::cout << "px5ctl: " << applet << " on simulated board " << session.board << " ("
              << installation.root() << ")\n";
    px5ctl::runLine(session, "start flags=" + std::to_string(flags));
    int failures = 0;
    for (const std::string& line : lines)
        failures += px5ctl::runLine(session, line) != 0;
    if (session.instance && session.instance->started()) session.instance->free();
    auto live = px5sim::Sim::get().live();
    if (!live.zero()) {
        std::cout << "px5ctl: left behind " << live.hapHandles << " HAP handle(s), "
                  << live.innerHandles << " inner handle(s), " << live.strings << " text(s)\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
