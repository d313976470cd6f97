// The applet's parameter descriptions as px5ctl reads and shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "boardapi/types.h"

namespace px5ctl {

// The description of parameter `id` in a port's tree (null when it has none)
// and the path of the categories that hold it ("Trigger/Queue"), as params
// shows it.
struct Located {
    const ParameterInfoNode* node = nullptr;
    std::string category;
};
Located locateNode(const ParameterInfoNode* node, int32_t id);
// The description named `name` in a port's tree, or null.
const ParameterInfoNode* findNodeByName(const ParameterInfoNode* node, const std::string& name);
// The range and step of an integer description, where it gives a range that
// can be checked (a step of 0 or 1 lets every number of the range through).
struct IntegerRange {
    __int128 min;
    __int128 max;
    __int128 step;
};
std::optional<IntegerRange> describedRange(const ParameterInfoNode* n);
// The entry count of an integer array's description; nullopt for any other
// description (the entries' range is describedRange's).
std::optional<uint32_t> arrayEntries(const ParameterInfoNode* n);
// Whether the description lets the parameter be written.
bool writable(const ParameterInfoNode* n);

// The entry value of an enumeration symbol or label, if `word` names one.
std::optional<int32_t> enumerationValue(const ParameterInfoNode* n, const std::string& word);
// The name (symbol, else label) of the enumeration entry holding `value`, if one does.
std::optional<std::string> entryName(const ParameterInfoNode* n, int64_t value);
// The value of the enumeration entry that `number` names: the entry's own
// number, or, when `unsignedForm`, the same 32 bits read as unsigned
// (4294967295 for an entry of -1).
std::optional<int32_t> entryNumbered(const ParameterInfoNode* n, __int128 number,
                                     bool unsignedForm);
// The entries as "FG_GRAY=4|FG_COL24=6".
std::string entryList(const ParameterInfoNode& n);

// "FG_WIDTH (100) uint 8..16384 step 4 rw pixel", as UTF-8.
std::string descriptorLine(const ParameterInfoNode& n);
// The same as a JSON object, with the path of categories that holds it.
std::string descriptorJson(const ParameterInfoNode& n, const std::string& category);

// A double in the shortest form that reads back as the same value: fixed
// notation for everyday magnitudes ("0.001", "16384"), else scientific
// ("2.220446049250313e-16"); "nan", "inf" and "-inf" otherwise.
std::string numberText(double value);
// The same as a JSON value: a number, or a string where JSON has no number.
std::string jsonNumber(double value);

}  // namespace px5ctl
