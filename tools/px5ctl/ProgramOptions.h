// px5ctl's own options (-v, --json, --board N, ...). They go before the
// command; a command's word that is one of them was given in the wrong place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace px5ctl {

struct ProgramOption {
    std::string_view name;
    bool takesValue;  // the next word is its value
};
// The option `word` names, or null.
const ProgramOption* programOption(std::string_view word);

// When a command's words hold one of px5ctl's options, why they may not,
// with the call that gives it before the applet:
// "'--json' is an option of px5ctl: options go before the command (px5ctl --json Tavrin info)".
std::optional<std::string> misplacedOption(const std::vector<std::string>& words,
                                           const std::string& applet);

}  // namespace px5ctl
