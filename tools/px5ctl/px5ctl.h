// px5ctl: drives an applet plug-in on the simulated board from the command
// line or a script. Each command prints its answer on standard output (with
// --json one JSON document per command, an error's too) and its errors and
// diagnostics on standard error; with `verbose` also the design writes and the
// log lines it caused.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ScriptLine.h"
#include "px5sim/host.h"

namespace px5ctl {

// The outcome of a command; a run's exit status is the worst of its commands.
enum Status : int { kOk = 0, kFailed = 1, kUsage = 2 };

struct Session {
    std::shared_ptr<px5sim::host::AppletLibrary> library;
    std::unique_ptr<px5sim::host::AppletInstance> instance;
    uint32_t board = 1;
    bool verbose = false;  // show the start-up, design writes and log lines
    bool echo = false;     // "> command" before each command's answer
    bool json = false;     // one JSON document per command on standard output
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;

    // The command running now: its name, where it was read ("session.px5:3",
    // empty for a command of the command line), whether it has printed its
    // JSON answer, and its error (and what px5ctl found behind it) for the
    // JSON answer of a failure.
    std::string command;
    std::string where;
    bool answered = false;
    std::string error;
    std::optional<int32_t> code;
    std::string reason;  // what px5ctl found itself behind a failure

    // Clears what the last command left and names the one that runs now.
    void beginCommand(std::string name) {
        command = std::move(name);
        answered = false;
        error.clear();
        code.reset();
        reason.clear();
    }
};

// A command of the table: add a row to px5ctl.cpp's table to add a command.
// A command line's key=value options that its row does not list are refused
// before the command runs.
struct Command {
    const char* name;
    const char* arguments;  // its words: "<name|id> <value>"
    const char* help;
    Status (*run)(Session& session, const Line& line);
    std::vector<std::string_view> options = {};  // the keys of the options it takes
};

const std::vector<Command>& commands();
const Command* findCommand(const std::string& name);
// The command's usage: its name, words and options,
// "set <name|id> <value> [dma=N] [type=u32|i32|u64|i64|f64|text] [index=N]".
std::string synopsis(const Command& command);
// The help of one command, or of all of them (as a JSON array with `json`).
void printHelp(std::ostream& out, const Command* only = nullptr, bool json = false);

// Runs one command line (blank lines and '#' comments do nothing); `where`
// names the script and line it comes from.
Status runLine(Session& session, const std::string& text, const std::string& where = {});
// Runs one command given as words (no quoting to undo).
Status runWords(Session& session, std::vector<std::string> words);

}  // namespace px5ctl
