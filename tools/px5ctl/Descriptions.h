// The applet's parameter descriptions as px5ctl reads and shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "boardapi/types.h"

namespace px5ctl {

// The description of parameter `id` in a port's tree, or null.
const ParameterInfoNode* findNode(const ParameterInfoNode* node, int32_t id);
// The integer range a description gives, where it gives one that can be checked.
std::optional<std::pair<__int128, __int128>> describedRange(const ParameterInfoNode* n);
// The entry value of an enumeration symbol or label, if `word` names one.
std::optional<int32_t> enumerationValue(const ParameterInfoNode* n, const std::string& word);
// "FG_WIDTH (100) uint 8..16384 step 4 rw pixel", as UTF-8.
std::string descriptorLine(const ParameterInfoNode& n);
// The same as a JSON object, with the path of categories that holds it.
std::string descriptorJson(const ParameterInfoNode& n, const std::string& category);
// A number as the descriptions print it (15 significant digits).
std::string numberText(double value);

}  // namespace px5ctl
