// px5ctl: drives an applet plug-in on the simulated board from the command
// line or a script. Each command prints its result, then the design writes
// and the log lines it caused.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "px5sim/host.h"

namespace px5ctl {

// One parsed command line: the words, with "key=value" options split off.
struct Line {
    std::vector<std::string> words;                            // words[0] is the command
    std::vector<std::pair<std::string, std::string>> options;  // dma=1 type=f64 port=0
    std::optional<std::string> option(const std::string& key) const;
};

struct Session {
    std::shared_ptr<px5sim::host::AppletLibrary> library;
    std::unique_ptr<px5sim::host::AppletInstance> instance;
    uint32_t board = 1;
    std::ostream* out = nullptr;
};

// A command of the table: add a row to px5ctl.cpp's table to add a command.
struct Command {
    const char* name;
    const char* arguments;
    const char* help;
    int (*run)(Session& session, const Line& line);  // 0: the command ran
};

const std::vector<Command>& commands();
Line parseLine(const std::string& text);
// Runs one command line (blank lines and '#' comments do nothing).
int runLine(Session& session, const std::string& text);

}  // namespace px5ctl
