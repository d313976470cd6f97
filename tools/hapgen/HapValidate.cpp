/*
 * Checks one family applet's design and output-format metadata, and reports every problem at once.
 * validate builds a Checker over the applet. Its run walks the header, parameters, events,
 * registers, each camera process's debug metadata and the board-status values, in that order.
 * Every check appends to one shared problem text instead of stopping, so a single HapError at the
 * end lists them all, one per line. The free helpers read names and numbers into long double, so
 * every value kind is compared against its range in one type.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "HapSource.h"

namespace px5::hapgen {
namespace {

// The simulated board's limit: an image with a longer array does not open.
constexpr std::uint32_t kMaxArrayLength = 1000000;

// True for ASCII letters, digits and '_'; used for design names, the rest of parameter and event
// names, and register names.
bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// "Device1_Process<n>_<rest>" with n a design process of the applet; the process or
// nothing.
std::optional<std::uint32_t> designProcess(std::string_view name) {
    static constexpr std::string_view kPrefix = "Device1_Process";
    if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    std::uint32_t process = 0;
    const char* begin = name.data() + kPrefix.size();
    const char* end = name.data() + name.size();
    // from_chars reads the decimal process number after the prefix. The tests below need at least
    // one digit, then '_', then at least one more character, so "Device1_Process3_X" gives 3 while
    // "Device1_Process3" and "Device1_Process3_" give nothing.
    const auto [ptr, ec] = std::from_chars(begin, end, process);
    if (ec != std::errc() || ptr == begin || ptr == end || *ptr != '_' || ptr + 1 == end) {
        return std::nullopt;
    }
    // The loop starts at the '_' itself, which isNameChar accepts, and rejects the name on any
    // other character such as '-' or a blank.
    for (const char* c = ptr; c != end; ++c) {
        if (!isNameChar(*c)) return std::nullopt;
    }
    return process;
}

// An integer in decimal or 0x hexadecimal, with an optional minus sign.
std::optional<long double> parseInteger(std::string_view text) {
    // The sign is taken off first because the unsigned from_chars below rejects '-'; "-0x10"
    // becomes negative, base 16, digits "10", and yields -16.
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    int base = 10;
    // The size > 2 test keeps a bare "0x" in base 10, where from_chars stops after the 0 and the
    // end check fails.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Empty digits, digits beyond the uint64 range and trailing characters all give nullopt.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return negative ? -static_cast<long double>(value) : static_cast<long double>(value);
}

std::optional<long double> parseNumber(std::string_view text, ValueKind kind) {
    // Every kind but F64, Str included, is read as an integer.
    if (kind != ValueKind::F64) return parseInteger(text);
    // The board's reading of a double: no sign '+', no hexadecimal, no locale.
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // isfinite rejects the "inf" and "nan" spellings that from_chars accepts.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// An inclusive pair of bounds; infinite ends mean unbounded.
struct Range {
    long double min;
    long double max;
};

// The values an integer kind can hold; F64 and Str get -inf..inf, so only a declared min or max
// limits them.
Range typeRange(ValueKind kind) {
    switch (kind) {
        case ValueKind::U32:
            return {0, std::numeric_limits<std::uint32_t>::max()};
        case ValueKind::I32:
            return {std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max()};
        case ValueKind::U64:
            return {0, std::numeric_limits<std::uint64_t>::max()};
        case ValueKind::I64:
            return {static_cast<long double>(std::numeric_limits<std::int64_t>::min()),
                    static_cast<long double>(std::numeric_limits<std::int64_t>::max())};
        case ValueKind::F64:
        case ValueKind::Str:
            break;
    }
    return {-std::numeric_limits<long double>::infinity(),
            std::numeric_limits<long double>::infinity()};
}

// Collects every problem of one applet; it holds references to the applet, so it must not outlive
// it.
class Checker {
public:
    explicit Checker(const FamilyApplet& applet) : applet_(applet), design_(applet.design) {}

    // No check stops early; the throw comes only after all of them, so the HapError carries each
    // problem found.
    void run() {
        checkHeader();
        checkParams();
        checkEvents();
        checkRegisters();
        // Debug metadata is checked for processes 0 to cams-1.
        for (std::uint32_t p = 0; p < design_.cams; ++p)
            checkCameraMetadata(p);
        checkBoardStatus();
        if (!problems_.empty()) throw HapError(problems_);
    }

private:
    // Appends one line "<applet>: <origin>: <message>", separated from the previous one by a
    // newline.
    void problem(const std::string& origin, const std::string& message) {
        problems_ +=
            (problems_.empty() ? "" : "\n") + design_.name + ": " + origin + ": " + message;
    }

    void checkHeader() {
        // The range 'A'..'z' also admits the characters between 'Z' and 'a'. The loop below
        // rejects all of them but '_', so the name must start with a letter or '_'.
        if (design_.name.empty() || !(design_.name[0] >= 'A' && design_.name[0] <= 'z')) {
            problem("applet", "bad design name");
        }
        for (char c : design_.name) {
            // Reported once per bad character, so a name with two blanks yields two identical
            // lines.
            if (!isNameChar(c)) problem("applet", "bad design name");
        }
        // Example: dmas 2, cams 2 passes; dmas 1, cams 2 fails.
        if (design_.dmas == 0 || design_.cams == 0 || design_.cams > design_.dmas) {
            problem("applet", "needs dmas >= cams >= 1");
        }
    }

    // Runs three independent tests on one parsed value, each reporting its own problem: the type's
    // range, the declared min..max if any, and a zero start for W parameters. Example: a u32 "-1"
    // parses to -1 and fails the type range; a W f64 "0.5" fails only the zero start.
    void checkValue(const Param& param, std::string_view text, std::optional<Range> declared) {
        const std::optional<long double> value = parseNumber(text, param.kind);
        if (!value) {
            problem(param.origin, param.name + ": '" + std::string(text) + "' is not a " +
                                      typeText(param) + " value");
            return;
        }
        const Range type = typeRange(param.kind);
        if (*value < type.min || *value > type.max) {
            problem(param.origin, param.name + ": value out of the type's range");
        }
        if (declared && (*value < declared->min || *value > declared->max)) {
            problem(param.origin, param.name + ": value outside min..max");
        }
        if (param.mark == Mark::W && *value != 0) {
            problem(param.origin, param.name + ": a parameter the applet only writes starts at 0");
        }
    }

    // Returns the min and max declared by attributes, starting from the type's range so that a
    // lone bound keeps the other end. A u32 with min=10 gives 10..4294967295. Returns nullopt when
    // there is no usable min or max; unknown keys and unparsable bounds are reported and skipped.
    std::optional<Range> declaredRange(const Param& param) {
        std::optional<Range> range;
        for (const Attribute& attribute : param.attributes) {
            static const std::set<std::string, std::less<>> kKeys{
                "min", "max", "inc", "unit", "label", "cat", "enum", "flags", "export", "maxlen"};
            if (!kKeys.contains(attribute.key)) {
                problem(param.origin, param.name + ": unknown attribute " + attribute.key);
                continue;
            }
            if (attribute.key != "min" && attribute.key != "max") continue;
            // On a text, a min or max is reported rather than parsed.
            if (param.kind == ValueKind::Str) {
                problem(param.origin, param.name + ": a text has no range");
                continue;
            }
            // The bound is parsed with the parameter's own kind, so an integer kind rejects "1.5".
            const std::optional<long double> bound = parseNumber(attribute.value, param.kind);
            if (!bound) {
                problem(param.origin, param.name + ": bad " + attribute.key);
                continue;
            }
            if (!range) range = typeRange(param.kind);
            (attribute.key == "min" ? range->min : range->max) = *bound;
        }
        // Checked once after all attributes, so the order of min and max does not matter.
        if (range && range->min > range->max) problem(param.origin, param.name + ": min > max");
        return range;
    }

    // Each parameter gets the name checks, the attribute checks, then value checks by shape:
    // texts, scalars, and arrays given either as one fill value or as a bracketed list.
    void checkParams() {
        std::set<std::string, std::less<>> names;
        for (const Param& param : design_.params) {
            if (!names.insert(param.name).second)
                problem(param.origin, "duplicate name " + param.name);
            const std::optional<std::uint32_t> process = designProcess(param.name);
            // The process number may run from 0 up to cams. A higher one, or a name not of the
            // Device1_Process<n>_<rest> form, is reported.
            if (!process || *process > design_.cams) {
                problem(param.origin, "bad design-parameter name " + param.name);
            }
            // Called for every kind, so texts also get unknown-attribute reports.
            const std::optional<Range> range = declaredRange(param);
            if (param.kind == ValueKind::Str) {
                // Texts may hold up to 127 characters.
                if (param.initial.size() > 127)
                    problem(param.origin, param.name + ": text too long");
                if (param.mark == Mark::W && !param.initial.empty()) {
                    problem(param.origin,
                            param.name + ": a parameter the applet only writes starts empty");
                }
                continue;
            }
            if (!param.isArray()) {
                checkValue(param, param.initial, range);
                continue;
            }
            // The length must be 1..kMaxArrayLength; the value checks below still run when it is
            // not.
            if (param.arrayLength == 0 || param.arrayLength > kMaxArrayLength) {
                problem(param.origin, param.name + ": bad array length");
            }
            std::string_view list = param.initial;
            // A value not starting with '[' is one value for every element. The empty value takes
            // this path too and fails checkValue.
            if (list.empty() || list.front() != '[') {
                checkValue(param, list, range);  // one fill value
                continue;
            }
            if (list.back() != ']') {
                problem(param.origin, param.name + ": array value must be [a,b,...]");
                continue;
            }
            // Strips the brackets and splits on commas; each piece, an empty one included, counts
            // as an entry. "[0,1,2,3]" yields 4 entries and "[]" one empty entry. "[0, 1]" fails
            // on " 1", because from_chars takes no leading blank.
            list = list.substr(1, list.size() - 2);
            std::uint32_t count = 0;
            while (true) {
                const std::size_t comma = list.find(',');
                checkValue(param, list.substr(0, comma), range);
                ++count;
                if (comma == std::string_view::npos) break;
                list.remove_prefix(comma + 1);
            }
            // The count is compared even when entries failed, so a u32[4] given "[0,1]" reports 2
            // entries against 4.
            if (count != param.arrayLength) {
                problem(param.origin, param.name + ": array value has " + std::to_string(count) +
                                          " entries, the array " +
                                          std::to_string(param.arrayLength));
            }
        }
    }

    // Event names follow the same Device1_Process<n>_<rest> rule as parameters. They are kept in
    // their own name set, so an event may share a parameter's name.
    void checkEvents() {
        std::set<std::string, std::less<>> names;
        for (const Event& event : design_.events) {
            if (!names.insert(event.name).second)
                problem(event.origin, "duplicate event " + event.name);
            const std::optional<std::uint32_t> process = designProcess(event.name);
            if (!process || *process > design_.cams)
                problem(event.origin, "bad event name " + event.name);
            if (event.kind != 1 && event.kind != 2)
                problem(event.origin, "event kind must be 1 or 2");
        }
    }

    // Names and ids must each be unique among registers; an empty name passes the character loop.
    void checkRegisters() {
        std::set<std::string, std::less<>> names;
        std::set<std::uint32_t> ids;
        for (const Register& reg : design_.registers) {
            if (!names.insert(reg.name).second)
                problem(reg.origin, "duplicate register " + reg.name);
            if (!ids.insert(reg.id).second) problem(reg.origin, "duplicate register id");
            if (reg.id < 1 || reg.id > 1000000)
                problem(reg.origin, "register id outside 1..1000000");
            if (reg.width < 1 || reg.width > 64)
                problem(reg.origin, "register width outside 1..64");
            for (char c : reg.name) {
                if (!isNameChar(c)) problem(reg.origin, "bad register name " + reg.name);
            }
            const std::optional<long double> value = parseInteger(reg.initial);
            // The initial value must be a non-negative integer below 2^width: width 8 allows
            // 0..255 and rejects 256. For width 64 only parseInteger's own uint64 limit applies.
            if (!value || *value < 0 || (reg.width < 64 && *value >= std::ldexp(1.0L, reg.width))) {
                problem(reg.origin, reg.name + ": initial value does not fit the width");
            }
        }
    }

    // Looks up Device1_Process<process>_<suffix> and returns it only when it is a non-array
    // read-only text, so callers may use its initial value. A missing or misdeclared entry is
    // reported and gives nullptr.
    const Param* requireText(std::uint32_t process, const std::string& suffix) {
        const std::string name = "Device1_Process" + std::to_string(process) + "_" + suffix;
        const Param* param = design_.findParam(name);
        if (param == nullptr) {
            problem("metadata", "camera process " + std::to_string(process) + " lacks " + name);
        } else if (param->kind != ValueKind::Str || param->isArray() || param->mark != Mark::R) {
            problem(param->origin, name + ": metadata must be a read-only text");
            return nullptr;
        }
        return param;
    }

    // Like requireText, but for any kind and mark; it only reports and returns nothing.
    void requireParam(const std::string& name, ValueKind kind, Mark mark) {
        const Param* param = design_.findParam(name);
        if (param == nullptr) {
            problem("debug module", "lacks " + name);
        } else if (param->kind != kind || param->isArray() || param->mark != mark) {
            problem(param->origin, name + ": wrong type or access for the debug module");
        }
    }

    void checkCameraMetadata(std::uint32_t p) {
        const std::string prefix = "Device1_Process" + std::to_string(p) + "_";
        // Debug_Entries holds a single digit n, so a process has at most 9 debug modules. For each
        // i < n, the Name, Type and Path texts with suffix i must exist.
        if (const Param* entries = requireText(p, "Debug_Entries")) {
            const std::string& text = entries->initial;
            if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
                problem(entries->origin, "Debug_Entries must be one digit");
            } else {
                for (int i = 0; i < text[0] - '0'; ++i) {
                    const std::string index = std::to_string(i);
                    requireText(p, "Debug_Name" + index);
                    const Param* type = requireText(p, "Debug_Type" + index);
                    const Param* path = requireText(p, "Debug_Path" + index);
                    if (type && type->initial != "Inject" && type->initial != "InjectMonitor") {
                        problem(type->origin, "debug type must be Inject or InjectMonitor");
                    }
                    if (path == nullptr) continue;
                    // The path's text names the module. With p 0 and Debug_Path0 "Mod", the six
                    // required parameters begin with Device1_Process0_Mod_. All of them are RW
                    // except the R ready flag.
                    const std::string module = prefix + path->initial;
                    requireParam(module + "_OperationMode", ValueKind::U32, Mark::RW);
                    requireParam(module + "_DebugFile", ValueKind::Str, Mark::RW);
                    requireParam(module + "_Insert", ValueKind::U32, Mark::RW);
                    requireParam(module + "_Inject_WritePixel", ValueKind::U64, Mark::RW);
                    requireParam(module + "_Inject_WriteFlag", ValueKind::U32, Mark::RW);
                    requireParam(module + "_Inject_ReadyForInjection", ValueKind::U32, Mark::R);
                }
            }
        }
        // The formats belong to the applet, not to process p, so these checks repeat for each
        // camera process and a fault is reported once per process.
        const OutputFormats& formats = applet_.outputFormats;
        static const std::set<std::string, std::less<>> kFormats{
            "FG_GRAY",   "FG_GRAY10", "FG_GRAY12", "FG_GRAY14", "FG_GRAY16",
            "FG_COL24",  "FG_COL30",  "FG_COL36",  "FG_COL42",  "FG_COL48",
            "FG_RGBX32", "FG_RGBX40", "FG_RGBX48", "FG_RGBX56", "FG_RGBX64"};
        if (formats.formats.empty() || formats.formats.size() > 9) {
            problem("formats",
                    "camera process " + std::to_string(p) + " needs 1 to 9 output formats");
        }
        // maxBits must be exactly two decimal digits, such as "16".
        if (formats.maxBits.size() != 2 ||
            formats.maxBits.find_first_not_of("0123456789") != std::string::npos) {
            problem("formats", "maximum bits must be two digits");
        }
        for (const std::string& format : formats.formats) {
            if (!kFormats.contains(format)) problem("formats", "unknown output format " + format);
        }
    }

    // Status values the applets accept.
    void checkBoardStatus() {
        for (const Param& param : design_.params) {
            const std::string_view name = param.name;
            auto endsWith = [&](std::string_view suffix) {
                return name.size() >= suffix.size() &&
                       name.substr(name.size() - suffix.size()) == suffix;
            };
            // Only numeric scalars are checked; the suffix tests match any prefix before the
            // suffix.
            if (param.kind == ValueKind::Str || param.isArray()) continue;
            const std::optional<long double> parsed = parseNumber(param.initial, param.kind);
            if (!parsed) continue;  // reported by checkParams
            const long double value = *parsed;
            if (endsWith("_BoardStatus_AlternativeBoardDetection") && value != 0 && value != 1) {
                problem(param.origin, param.name + " must be 0 or 1");
            }
            if (endsWith("_RamAddressWidth") && (value < 8 || value > 40)) {
                problem(param.origin, param.name + " must lie in 8..40");
            }
            // fmod keeps the multiple-of-8 test in long double: 24 passes, 12 fails, and 1032
            // fails on the upper bound.
            if (endsWith("_RamDataWidth") &&
                (value < 8 || value > 1024 || std::fmod(value, 8.0L) != 0)) {
                problem(param.origin, param.name + " must be a multiple of 8 in 8..1024");
            }
        }
    }

    // References to the caller's applet; design_ is that applet's design.
    const FamilyApplet& applet_;
    const Design& design_;
    // Every problem line so far, newline-separated; empty means no problem has been found.
    std::string problems_;
};

}  // namespace

// Runs a temporary Checker; it returns normally only when no problem was found.
void validate(const FamilyApplet& applet) {
    Checker(applet).run();
}

}  // namespace px5::hapgen
