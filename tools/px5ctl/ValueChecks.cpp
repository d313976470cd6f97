/*
 * Decides whether a value word given for a board parameter may be sent, using the parameter's
 * description node when there is one. kTypes maps each type= name to its type code and integer
 * range. valueTypeOf picks the default type from the node's kind, and typeMisfit refuses a type
 * that the kind's row in kKindTypes does not list. checkIntegerValue tries enumeration entries
 * first, then narrows the type's range by the described range and checks the step; checkRealValue
 * does the same for doubles. Described limits apply only to writable parameters.
 */
#include "ValueChecks.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Descriptions.h"

namespace px5ctl {

namespace {

// min and max are __int128, so the full u64 and i64 ranges fit in the same pair of fields.
constexpr ValueType kTypes[] = {
    {"u32", PX5_TYPE_UINT, 0, std::numeric_limits<uint32_t>::max()},
    {"i32", PX5_TYPE_INT, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {"u64", PX5_TYPE_UINT64, 0, std::numeric_limits<uint64_t>::max()},
    {"i64", PX5_TYPE_INT64, std::numeric_limits<int64_t>::min(),
     std::numeric_limits<int64_t>::max()},
    {"f64", PX5_TYPE_DOUBLE, 0, 0},
    {"text", PX5_TYPE_CHAR_PTR, 0, 0},
};

const ValueType& typeWithCode(int32_t code) {
    for (const ValueType& t : kTypes) {
        if (t.code == code) return t;
    }
    // An unknown code falls back to the first row, u32; every code valueTypeOf asks for is in the
    // table.
    return kTypes[0];
}

// What a parameter of a description kind holds, and the types that carry it.
struct KindTypes {
    int32_t kind;
    const char* holds;
    const char* types;
};
// A kind with no row here lets typeMisfit accept any type.
constexpr KindTypes kKindTypes[] = {
    {PX5_KIND_INTEGER, "an unsigned 32-bit integer", "u32 i32 u64 i64"},
    {PX5_KIND_SIGNED_INTEGER, "a signed 32-bit integer", "u32 i32 u64 i64"},
    {PX5_KIND_ENUMERATION, "an enumeration", "u32 i32 u64 i64"},
    {PX5_KIND_INTEGER64, "an unsigned 64-bit integer", "u64 i64"},
    {PX5_KIND_INTEGER64_MIRRORED, "a signed 64-bit integer", "u64 i64"},
    {PX5_KIND_DOUBLE, "a floating-point number", "f64"},
    {PX5_KIND_STRING, "a text", "text"},
    {PX5_KIND_INTEGER_ARRAY, "an array of unsigned 32-bit entries", "u32"},
    {PX5_KIND_INTEGER_ARRAY_2, "an array of unsigned 32-bit entries", "u32"},
};

// Names are split on single blanks and compared whole, so "u3" does not match "u32".
bool listed(std::string_view names, std::string_view name) {
    while (!names.empty()) {
        const size_t blank = names.find(' ');
        if (names.substr(0, blank) == name) return true;
        names = blank == std::string_view::npos ? "" : names.substr(blank + 1);
    }
    return false;
}

// A neighbour of a refused value, rounded to 15 digits ("0.072", not 0.07200000000000001).
std::string roundedText(double value) {
    char text[64];
    // The general format with 15 significant digits turns 0.07200000000000001 into "0.072".
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, written.ptr);
}

std::string offStep(const std::string& word, const std::string& step, const std::string& base,
                    const std::string& lower, const std::optional<std::string>& upper) {
    return "'" + toUtf8(word) + "' is not on the step " + step + " from " + base + " (nearest " +
           lower + (upper ? " or " + *upper : "") + ")";
}

}  // namespace

const ValueType* valueTypeNamed(std::string_view name) {
    for (const ValueType& t : kTypes) {
        if (name == t.name) return &t;
    }
    return nullptr;
}

// The type that holds what the description kind says (an undescribed
// parameter as an unsigned 32-bit integer): its signedness decides the range
// a value is checked against and how an answer is printed.
const ValueType& valueTypeOf(const ParameterInfoNode* node) {
    if (!node) return typeWithCode(PX5_TYPE_UINT);
    switch (node->kind) {
        case PX5_KIND_SIGNED_INTEGER:
            return typeWithCode(PX5_TYPE_INT);
        case PX5_KIND_STRING:
            return typeWithCode(PX5_TYPE_CHAR_PTR);
        case PX5_KIND_DOUBLE:
            return typeWithCode(PX5_TYPE_DOUBLE);
        case PX5_KIND_INTEGER64:
            return typeWithCode(PX5_TYPE_UINT64);
        case PX5_KIND_INTEGER64_MIRRORED:
            return typeWithCode(PX5_TYPE_INT64);
        default:
            return typeWithCode(PX5_TYPE_UINT);
    }
}

std::optional<std::string> typeMisfit(const ParameterInfoNode* node, const ValueType& type) {
    if (!node) return std::nullopt;
    for (const KindTypes& k : kKindTypes) {
        // The first row of the node's kind whose list lacks the type gives the refusal: a
        // PX5_KIND_DOUBLE parameter with type=u32 is told that it holds a floating-point number
        // and that f64 fits.
        if (k.kind != node->kind || listed(k.types, type.name)) continue;
        return std::string("type=") + type.name + " does not fit " +
               toUtf8(node->name ? node->name : "the parameter") + ", " + k.holds +
               " (types that fit: " + k.types + ")";
    }
    return std::nullopt;
}

Checked checkIntegerValue(const ParameterInfoNode* node, const ValueType& type,
                          const std::string& word) {
    const bool checked = writable(node);
    if (node && node->kind == PX5_KIND_ENUMERATION) {
        // An entry by its name, or by its number as the entries list it
        // (FG_OTHER=-1 by -1); the same 32 bits as an unsigned number name it
        // too where the type carries them (4294967295 for -1 in u32).
        if (auto entry = enumerationValue(node, word)) return {*entry, ""};
        if (const std::optional<__int128> number = parseInteger(word)) {
            // inType says whether the number fits the chosen type: 4294967295 fits u32 but not
            // i32.
            const bool inType = *number >= type.min && *number <= type.max;
            if (auto entry = entryNumbered(node, *number, inType)) return {*entry, ""};
        }
        // A read-only enumeration falls through to the plain type check below instead of being
        // refused.
        if (checked)
            return {std::nullopt, "'" + toUtf8(word) + "' is none of the entries " +
                                      entryList(*node) + " (a name or its number)"};
    }
    __int128 min = type.min;
    __int128 max = type.max;
    std::optional<__int128> step;
    __int128 base = 0;  // where the step counts from: the described minimum
    if (checked) {
        if (auto range = describedRange(node)) {
            base = range->min;
            // The described range can only narrow the type's range: u32 with a described 10..500
            // is checked against 10..500.
            min = std::max(min, range->min);
            max = std::min(max, range->max);
            // A step of 0 or 1 imposes nothing.
            if (range->step > 1) step = range->step;
        }
    }
    Checked value = checkInteger(word, min, max);
    if (!value.value || !step) return value;
    // value >= min >= base, so past is never negative. With a minimum of 10, a step of 4 and the
    // value 21, past = 11 % 4 = 3, so lower is 18 and upper is 22. upper is left out of the
    // message when it exceeds max.
    const __int128 past = (*value.value - base) % *step;
    if (past == 0) return value;
    const __int128 lower = *value.value - past;
    const __int128 upper = lower + *step;
    value.error = offStep(word, toText(*step), toText(base), toText(lower),
                          upper <= max ? std::optional(toText(upper)) : std::nullopt);
    value.value.reset();
    return value;
}

CheckedReal checkRealValue(const ParameterInfoNode* node, const std::string& word) {
    CheckedReal checked{parseReal(word), ""};
    if (!checked.value) {
        checked.error = "'" + toUtf8(word) +
                        (beyondDouble(word) ? "' is out of range of a 64-bit floating-point "
                                              "number"
                                            : "' is not a number");
        return checked;
    }
    // Range and step apply only to a writable node of kind DOUBLE; otherwise any finite double
    // passes.
    if (!writable(node) || node->kind != PX5_KIND_DOUBLE) return checked;
    const double value = *checked.value;
    const ParameterInfoDoubleArea& d = node->u.real;
    if (value < d.min || value > d.max) {
        checked.error = "'" + toUtf8(word) + "' is out of range " + numberText(d.min) + ".." +
                        numberText(d.max);
    } else if (d.inc > std::numeric_limits<double>::epsilon()) {
        // The tolerance is in units of steps. With min 0, inc 0.024 and the value 0.05, steps ≈
        // 2.083, so lower = 0.048 and upper = 0.072, both rounded to 15 digits.
        const double steps = (value - d.min) / d.inc;
        if (std::fabs(steps - std::round(steps)) > 1e-6) {
            const double lower = d.min + std::floor(steps) * d.inc;
            const double upper = lower + d.inc;
            checked.error =
                offStep(word, numberText(d.inc), numberText(d.min), roundedText(lower),
                        upper <= d.max ? std::optional(roundedText(upper)) : std::nullopt);
        }
    }
    // Clearing the value on refusal means callers see either a value or an error, never both.
    if (!checked.error.empty()) checked.value.reset();
    return checked;
}

}  // namespace px5ctl
