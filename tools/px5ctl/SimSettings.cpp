/*
 * Compares the simulator settings in the environment with what the simulated board uses, and
 * returns one warning for each setting that was not taken as written. An unset or empty variable
 * gives no warning. PX5SIM_BOARDS and PX5SIM_LOG_LEVEL pass only when their text reads as an
 * integer equal to the board's value; PX5SIM_LOG_FILE passes when whyNotWritable finds no reason.
 */
#include "SimSettings.h"

#include <cstdlib>
#include <optional>

#include "ScriptLine.h"
#include "WriteReasons.h"
#include "px5sim/sim.h"

namespace px5ctl {

namespace {

// A setting's value; nothing when it is unset or empty (the board's default).
std::optional<std::string> setting(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    return std::string(text);
}

// Whether the board uses the number the text says.
bool usedAsWritten(const std::string& text, uint32_t used) {
    // Uses the script's integer rules: "0x2" matches a count of 2, while " 2" or "2.0" reads as no
    // number and so warns.
    const std::optional<__int128> number = parseInteger(text);
    return number && *number == used;
}

}  // namespace

std::vector<std::string> unusableSimSettings() {
    std::vector<std::string> warnings;
    const px5sim::Sim& sim = px5sim::Sim::get();
    // The raw environment text goes through toUtf8, so bytes that are not UTF-8 still print in the
    // warning.
    if (const auto boards = setting("PX5SIM_BOARDS")) {
        const uint32_t used = sim.boardCount();
        if (!usedAsWritten(*boards, used))
            warnings.push_back("PX5SIM_BOARDS=" + toUtf8(*boards) +
                               " is no number of boards from 1 to " +
                               std::to_string(px5sim::Sim::kMostBoards) +
                               ": the simulated board has " + std::to_string(used));
    }
    if (const auto level = setting("PX5SIM_LOG_LEVEL")) {
        const uint32_t used = sim.initialLogLevel();
        if (!usedAsWritten(*level, used))
            warnings.push_back("PX5SIM_LOG_LEVEL=" + toUtf8(*level) +
                               " is no log level (a whole number from 0 to 4294967295): the "
                               "loggers start at level " +
                               std::to_string(used));
    }
    if (const auto file = setting("PX5SIM_LOG_FILE")) {
        if (const auto why = whyNotWritable(*file))
            warnings.push_back("PX5SIM_LOG_FILE=" + toUtf8(*file) + " cannot be opened (" + *why +
                               "): no log file is written");
    }
    return warnings;
}

}  // namespace px5ctl
