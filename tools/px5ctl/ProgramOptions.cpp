/*
 * A fixed table of px5ctl's own options is searched by exact name. For the first such option found
 * among a command's words, the corrected call is built with that option moved before the applet
 * name.
 */
#include "ProgramOptions.h"

namespace px5ctl {

namespace {

constexpr ProgramOption kOptions[] = {
    {"-v", false},        {"--verbose", false}, {"--json", false}, {"--board", true},
    {"--flags", true},    {"-f", true},         {"-h", false},     {"--help", false},
    {"--version", false}, {"--applets", false},
};

}  // namespace

const ProgramOption* programOption(std::string_view word) {
    for (const ProgramOption& option : kOptions) {
        if (option.name == word) return &option;
    }
    return nullptr;
}

std::optional<std::string> misplacedOption(const std::vector<std::string>& words,
                                           const std::string& applet) {
    for (size_t i = 0; i < words.size(); ++i) {
        const ProgramOption* option = programOption(words[i]);
        if (!option) continue;
        // An option that takes a value carries the next word with it when there is one. For words
        // "info --board 2", --board at 1 gives end 3 and the call "px5ctl --board 2 Tavrin info".
        const size_t end = option->takesValue && i + 1 < words.size() ? i + 2 : i + 1;
        std::string call = "px5ctl";
        for (size_t j = i; j < end; ++j)
            call += " " + words[j];
        call += " " + applet;
        for (size_t j = 0; j < words.size(); ++j) {
            // The words that are not moved keep their order after the applet.
            if (j < i || j >= end) call += " " + words[j];
        }
        return "'" + words[i] + "' is an option of px5ctl: options go before the command (" + call +
               ")";
    }
    return std::nullopt;
}

}  // namespace px5ctl
