// What px5ctl checks before it calls the applet with a value: the value type
// fits the parameter, and the value fits the type, the described range, the
// step and the enumeration's entries. Every refusal says what was expected.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ScriptLine.h"
#include "boardapi/types.h"

namespace px5ctl {

// A value type by the name type= gives it, with the range it can carry.
struct ValueType {
    const char* name;
    int32_t code;
    __int128 min;
    __int128 max;
};
inline constexpr const char* kValueTypeNames = "u32 i32 u64 i64 f64 text";
const ValueType* valueTypeNamed(std::string_view name);
// The parameter's own value type; u32 when the applet does not describe it.
const ValueType& valueTypeOf(const ParameterInfoNode* node);
// Why `type` cannot carry the values of the parameter `node` describes, if it cannot.
std::optional<std::string> typeMisfit(const ParameterInfoNode* node, const ValueType& type);

// An integer word for the parameter: an enumeration entry's name or value,
// or a number within the type, the described range and on the described
// step. A read-only parameter is checked against its type only (the applet
// says that it is read-only).
Checked checkIntegerValue(const ParameterInfoNode* node, const ValueType& type,
                          const std::string& word);

struct CheckedReal {
    std::optional<double> value;
    std::string error;
};
// A floating-point word for the parameter: finite, within the described
// range and on the described step (a step of the double's own resolution or
// finer allows every value).
CheckedReal checkRealValue(const ParameterInfoNode* node, const std::string& word);

}  // namespace px5ctl
