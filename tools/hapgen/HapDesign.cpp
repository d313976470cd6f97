/*
 * Turns a Design into the HAP text image, format version 1. assignIds sorts the parameter names
 * byte by byte and numbers them from kFirstId. Both writers walk that map, so parameters come out
 * in ascending id order, followed by events in source order with their index and then registers.
 * With PX5_HAPGEN_CORE_WRITER defined, the design is converted to the simulated board's image
 * model and written by its writer, and that writer's ParseError is rethrown as HapError. Otherwise
 * the text is assembled here line by line and ends with "end".
 */
#include "HapDesign.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#if defined(PX5_HAPGEN_CORE_WRITER)
#include "px5sim/hap.h"
#endif

namespace px5::hapgen {
namespace {

constexpr std::uint32_t kFirstId = 100001;

// The design process a name belongs to ("Device1_Process<n>_..."); 0 for others.
std::uint32_t processOf(const std::string& name) {
    static constexpr std::string_view kPrefix = "Device1_Process";
    // rfind with position 0 can only match at the start, so this is a prefix test; names without
    // the prefix yield 0.
    if (name.rfind(kPrefix, 0) != 0) return 0;
    // strtoul stops at the first non-digit, so "Device1_Process3_Gain" yields 3, and a prefix with
    // no digits yields 0, the same as a name outside any process.
    return static_cast<std::uint32_t>(std::strtoul(name.c_str() + kPrefix.size(), nullptr, 10));
}

#if !defined(PX5_HAPGEN_CORE_WRITER)
// A quoted text of the image: \" \\ and \xHH for every byte outside printable ASCII.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only the quote and the backslash get a backslash escape; every other printable byte is
        // copied as is.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            // Five bytes hold the four characters of "\xHH" plus the terminator; for example, byte
            // 0x0A is written as \x0A, which tokenize in the source reader turns back into one
            // byte.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Keys unit, label and enum are always quoted. An empty value is quoted so that it still appears
// as a token. Values with a blank, tab, quote, '#' or backslash are quoted because written bare
// they would not survive as one token.
bool needsQuotes(const Attribute& attribute) {
    return attribute.key == "unit" || attribute.key == "label" || attribute.key == "enum" ||
           attribute.value.empty() ||
           attribute.value.find_first_of(" \t\"#\\") != std::string::npos;
}

// A register's initial value as the simulated board writes it: "0x" and lower-case hex.
std::string registerValue(const std::string& text) {
    std::uint64_t value = 0;
    // The hex form needs more than two characters, so "0x" alone is read as decimal: from_chars
    // takes the "0" and stops at 'x', giving 0x0. Likewise "255" gives "0xff" and "0X1F" gives
    // "0x1f".
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = std::string_view(text).substr(hex ? 2 : 0);
    // On a parse failure from_chars leaves value untouched, so text that is not a number is
    // written as 0x0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // 24 bytes exceed the 16 hex digits of the largest 64-bit value.
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    return "0x" + std::string(buffer, end);
}

// A double as the simulated board writes it: 17 significant digits, shortest form.
std::string doubleValue(const std::string& text) {
    char buffer[64];
    // Precision 17 in general format behaves like %.17g, so "0.1" is written as
    // 0.10000000000000001. Text strtod cannot read becomes 0.
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::strtod(text.c_str(), nullptr),
                      std::chars_format::general, 17);
    return std::string(buffer, end);
}
#endif

}  // namespace

const Param* Design::findParam(const std::string& paramName) const {
    // Linear search over params in source order; returns null when no parameter has that name.
    for (const Param& param : params) {
        if (param.name == paramName) return &param;
    }
    return nullptr;
}

std::map<std::string, std::uint32_t> assignIds(const Design& design) {
    // Example: names "b", "a", "B" sort as "B" (0x42) < "a" < "b" and receive 100001, 100002 and
    // 100003. Ids therefore depend only on the set of names, not on source order.
    std::vector<std::string> names;
    names.reserve(design.params.size());
    for (const Param& param : design.params)
        names.push_back(param.name);
    std::sort(names.begin(), names.end());  // byte order
    std::map<std::string, std::uint32_t> ids;
    std::uint32_t next = kFirstId;
    // If a name occurred twice, emplace would keep its first id while next still advanced, leaving
    // a gap; readCommand rejects duplicate declarations before this point.
    for (const std::string& name : names)
        ids.emplace(name, next++);
    return ids;
}

std::string typeText(const Param& param) {
    // Indexed by the ValueKind value, so this order must stay U32, I32, U64, I64, F64, Str, as in
    // the enum.
    static constexpr const char* kNames[] = {"u32", "i32", "u64", "i64", "f64", "str"};
    std::string text = kNames[static_cast<int>(param.kind)];
    // An array appends its length, so an I32 parameter of length 2 gives "i32[2]".
    if (param.isArray()) text += "[" + std::to_string(param.arrayLength) + "]";
    return text;
}

#if defined(PX5_HAPGEN_CORE_WRITER)

namespace {

namespace core = px5sim::hap;

core::Type coreType(const Param& param) {
    // Only U32 and I32 have array forms, which matches parseType accepting brackets only for those
    // two kinds.
    switch (param.kind) {
        case ValueKind::U32:
            return param.isArray() ? core::Type::U32Array : core::Type::U32;
        case ValueKind::I32:
            return param.isArray() ? core::Type::I32Array : core::Type::I32;
        case ValueKind::U64:
            return core::Type::U64;
        case ValueKind::I64:
            return core::Type::I64;
        case ValueKind::F64:
            return core::Type::F64;
        case ValueKind::Str:
            break;
    }
    return core::Type::Str;
}

// The design in the simulated board's image model, parameters in id order.
core::Image toImage(const Design& design) {
    core::Image image;
    image.design = design.name;
    image.dmas = design.dmas;
    image.cams = design.cams;
    image.appletId = static_cast<std::int32_t>(design.appletId);
    for (const auto& [name, id] : assignIds(design)) {
        // Every name in the id map came from design.params, so the lookup finds a parameter.
        const Param& param = *design.findParam(name);
        core::Param out;
        out.id = static_cast<std::int32_t>(id);
        out.name = name;
        out.type = coreType(param);
        out.length = param.arrayLength;
        out.access = param.mark == Mark::R ? core::Access::RO : core::Access::RW;
        // The writer's parser checks the source text of the initial value against type and length;
        // rejection becomes a HapError carrying the declaration's origin.
        const std::optional<core::Value> initial = core::parseValue(out, param.initial);
        if (!initial) throw HapError(param.origin + ": " + name + ": initial value not accepted");
        out.initial = *initial;
        for (const Attribute& attribute : param.attributes) {
            // Each attribute is handed over as "key=value" text; the quoted flag from the source
            // is not passed on.
            core::setAttribute(out, attribute.key + "=" + attribute.value);
        }
        image.params.push_back(std::move(out));
    }
    for (std::size_t index = 0; index < design.events.size(); ++index) {
        const Event& event = design.events[index];
        core::Event out;
        out.index = static_cast<std::uint32_t>(index);
        out.name = event.name;
        out.kind = event.kind;
        // Unlike the text writer, which omits process 0, this field is always set, to 0 for names
        // outside a process.
        out.process = processOf(event.name);
        image.events.push_back(std::move(out));
    }
    for (const Register& reg : design.registers) {
        // Every register value is parsed as U64 whatever its width, and only its bits are kept.
        const std::optional<core::Value> initial = core::parseScalar(core::Type::U64, reg.initial);
        if (!initial) throw HapError(reg.origin + ": " + reg.name + ": initial value not accepted");
        image.registers.push_back(
            {reg.id, reg.name, static_cast<std::uint32_t>(reg.width), reg.writable, initial->bits});
    }
    return image;
}

}  // namespace

// Written by the simulated board's own writer, which validates the image as its
// parser would.
std::string writeImage(const Design& design) {
    try {
        // A ParseError from the writer's validation gets the design name as prefix; a HapError
        // thrown by toImage passes through unchanged.
        return core::write(toImage(design));
    } catch (const core::ParseError& e) {
        throw HapError(design.name + ": " + e.what());
    }
}

#else

// Without the simulated board (a product-only build), the same text form written here.
std::string writeImage(const Design& design) {
    std::string out;
    // The first line names the format and its version.
    out += "PX5HAP 1\n";
    out += "design " + design.name + "\n";
    out += "dmas " + std::to_string(design.dmas) + "\n";
    out += "cams " + std::to_string(design.cams) + "\n";
    out += "appletid " + std::to_string(design.appletId) + "\n";
    // The same id map as the core path, so both builds give each parameter the same id.
    const std::map<std::string, std::uint32_t> ids = assignIds(design);
    for (const auto& [name, id] : ids) {  // ascending names, so ascending ids
        const Param& param = *design.findParam(name);
        out += "param " + std::to_string(id) + " " + name + " " + typeText(param) + " ";
        out += param.mark == Mark::R ? "ro " : "rw ";
        // Str values are quoted and escaped, and F64 values are rewritten through doubleValue. All
        // other kinds, array texts like "[1,2]" included, are copied exactly as written in the
        // source.
        out += param.kind == ValueKind::Str   ? quoted(param.initial)
               : param.kind == ValueKind::F64 ? doubleValue(param.initial)
                                              : param.initial;
        // Attributes keep their source order; a repeated key in the source has already replaced
        // the earlier one in place.
        for (const Attribute& attribute : param.attributes) {
            out += " " + attribute.key + "=";
            out += needsQuotes(attribute) ? quoted(attribute.value) : attribute.value;
        }
        out += "\n";
    }
    for (std::size_t index = 0; index < design.events.size(); ++index) {
        const Event& event = design.events[index];
        out +=
            "event " + std::to_string(index) + " " + event.name + " " + std::to_string(event.kind);
        // Process 0 is never written: "Device1_Process0_Start" gets no process field, just like a
        // name outside any process.
        if (const std::uint32_t process = processOf(event.name); process != 0) {
            out += " process=" + std::to_string(process);
        }
        out += "\n";
    }
    for (const Register& reg : design.registers) {
        // Each register line is written as id, name, width, ro or rw, and the initial value
        // normalised to lower-case hex.
        out += "register " + std::to_string(reg.id) + " " + reg.name + " " +
               std::to_string(reg.width) + (reg.writable ? " rw " : " ro ") +
               registerValue(reg.initial) + "\n";
    }
    // Closing line of the image.
    out += "end\n";
    return out;
}

#endif

}  // namespace px5::hapgen
