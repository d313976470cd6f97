// Parser, checks and writer of the HAP text image.
#include "px5sim/hap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <unordered_set>
#include <utility>

namespace px5sim::hap {

ParseError::ParseError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message),
      line_(line) {}

namespace {

[[noreturn]] void fail(const std::string& message) {
    throw ParseError(0, message);
}

struct Token {
    std::string text;
    // The text holds the decoded content without quotes. Only a token whose first character is a
    // quote counts as quoted: `label="a b"` is one unquoted token.
    bool quoted = false;  // the token began with a quote
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits one line into tokens; a '#' outside quotes ends the line.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token token;
        token.quoted = c == '"';
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            if (line[i] != '"') {
                // A '#' stuck to a token is an error, not the start of a comment. Inside quotes it
                // is kept as text.
                if (line[i] == '#') fail("'#' inside a token");
                token.text += line[i++];
                continue;
            }
            ++i;  // opening quote
            for (;;) {
                if (i >= line.size()) fail("unterminated quoted text");
                char q = line[i++];
                if (q == '"') break;
                if (q != '\\') {
                    token.text += q;
                    continue;
                }
                if (i >= line.size()) fail("unterminated quoted text");
                char e = line[i++];
                if (e == '"' || e == '\\') {
                    token.text += e;
                } else if (e == 'x' && i + 1 < line.size() && hexDigit(line[i]) >= 0 &&
                           hexDigit(line[i + 1]) >= 0) {
                    token.text += static_cast<char>(hexDigit(line[i]) * 16 + hexDigit(line[i + 1]));
                    i += 2;
                } else {
                    fail("bad escape in quoted text");
                }
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// A valid name is non-empty and uses only ASCII letters, digits and underscores; it may start with
// a digit.
bool validName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

template <typename T>
std::optional<T> parseInteger(std::string_view token) {
    if (token.empty()) return std::nullopt;
    bool negative = token.front() == '-';
    std::string_view digits = negative ? token.substr(1) : token;
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (!negative) {
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(magnitude);
    }
    if constexpr (std::is_unsigned_v<T>) {
        // The only negative value an unsigned type takes is "-0".
        return magnitude == 0 ? std::optional<T>(0) : std::nullopt;
    } else {
        // The magnitude may reach max + 1, so "-2147483648" fits int32_t but "-2147483649" does
        // not. Subtracting before negating keeps 2^63 from overflowing int64_t.
        uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1;
        if (magnitude > limit) return std::nullopt;
        return static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
    }
}

std::optional<double> parseDouble(std::string_view token) {
    double value = 0;
    // from_chars takes no leading '+' and no 0x prefix. The whole token must be used, and an empty
    // token fails.
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size() || token.empty())
        return std::nullopt;
    // NaN passes no range check and neither it nor an infinity round-trips.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Arrays map to their element type, and every other type maps to itself.
Type elementType(Type type) {
    if (type == Type::U32Array) return Type::U32;
    if (type == Type::I32Array) return Type::I32;
    return type;
}

// Compares two scalar values of one numeric type: <0, 0, >0.
int compare(Type type, const Value& a, const Value& b) {
    switch (elementType(type)) {
        case Type::I32:
        case Type::I64: {
            auto x = static_cast<int64_t>(a.bits), y = static_cast<int64_t>(b.bits);
            return x < y ? -1 : x > y;
        }
        case Type::F64:
            return a.real < b.real ? -1 : a.real > b.real;
        default:
            return a.bits < b.bits ? -1 : a.bits > b.bits;
    }
}

// Sign-extends I32Array elements, so -1 stored as 0xFFFFFFFF compares below 0.
Value elementValue(Type type, uint32_t element) {
    Value v;
    v.bits = type == Type::I32Array
                 ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(element)))
                 : element;
    return v;
}

bool inRange(const Param& p, const Value& v) {
    if (p.min.present && compare(p.type, v, p.min.value) < 0) return false;
    if (p.max.present && compare(p.type, v, p.max.value) > 0) return false;
    return true;
}

// The names and ids an image has taken so far, for the duplicate checks.
struct Taken {
    std::unordered_set<std::string> paramNames, eventNames, registerNames;
    std::unordered_set<int32_t> paramIds;
    std::unordered_set<uint32_t> registerIds;
    size_t events = 0;
    // A running total across all arrays, held against kMaxImageElements.
    uint64_t elements = 0;  // of all arrays

    Taken() = default;
    explicit Taken(const Image& image) : events(image.events.size()) {
        for (const Param& p : image.params) {
            paramNames.insert(p.name);
            paramIds.insert(p.id);
            elements += p.isArray() ? p.length : 0;
        }
        for (const Event& e : image.events)
            eventNames.insert(e.name);
        for (const Register& r : image.registers) {
            registerNames.insert(r.name);
            registerIds.insert(r.id);
        }
    }
};

void checkElements(const Taken& taken, uint32_t length) {
    // The sum is taken in 64 bits, so a huge length cannot wrap past the limit.
    if (taken.elements + length > kMaxImageElements)
        fail("the image's arrays hold more than " + std::to_string(kMaxImageElements) +
             " elements in all");
}

bool finite(const Bound& b) {
    // An absent bound counts as finite. It is only called for double parameters, where `real` is
    // the meaningful member.
    return !b.present || std::isfinite(b.value.real);
}

// The checks of one parameter against itself and the items taken before it;
// takes its name and id.
void checkParam(Taken& taken, const Param& p) {
    if (!validName(p.name)) fail("invalid parameter name '" + p.name + "'");
    if (p.id <= 0) fail("parameter id must be positive: " + p.name);
    // Any id in this list is refused, and the message calls it an SDK-level id.
    for (int32_t sdk : {600, 601, 2050, 3050, 3060, 3070, 3080, 3090, 5210, 24092}) {
        if (p.id == sdk) fail("parameter id " + std::to_string(p.id) + " is an SDK-level id");
    }
    if (p.type == Type::F64 &&
        (!std::isfinite(p.initial.real) || !finite(p.min) || !finite(p.max) || !finite(p.inc)))
        fail("value or bound that is not a finite number: " + p.name);
    if (p.isArray()) {
        // parseType already caps the length, but validate also runs this check on images built in
        // code.
        if (p.length == 0 || p.length > kMaxArrayLength) fail("bad array length of " + p.name);
        checkElements(taken, p.length);
        // An array's initial value must have exactly `length` elements, and each must be within
        // the bounds.
        if (p.initial.elements.size() != p.length) fail("array initial value of wrong length");
        for (uint32_t e : p.initial.elements) {
            if (!inRange(p, elementValue(p.type, e))) fail("initial value out of range: " + p.name);
        }
    } else if (p.type == Type::Str) {
        if (p.min.present || p.max.present || p.inc.present) fail("range on a text: " + p.name);
        // The limit counts bytes of the decoded text.
        if (p.initial.text.size() > p.maxLen) fail("initial text longer than maxlen: " + p.name);
    } else if (!inRange(p, p.initial)) {
        fail("initial value out of range: " + p.name);
    }
    // min above max is checked separately, because an absent initial range check does not catch
    // it.
    if (p.min.present && p.max.present && compare(p.type, p.min.value, p.max.value) > 0)
        fail("min above max: " + p.name);
    // Enumerations are allowed only on 32-bit integers. Labels and symbols may not contain ':' or
    // '|', because write joins entries with '|' and fields with ':', and parseAttribute splits on
    // the same two characters.
    if (!p.enumEntries.empty() && p.type != Type::U32 && p.type != Type::I32)
        fail("enumeration on a parameter that is not a 32-bit integer: " + p.name);
    for (const EnumEntry& e : p.enumEntries) {
        if (e.label.empty() || e.label.find_first_of(":|") != std::string::npos ||
            e.symbol.find_first_of(":|") != std::string::npos)
            fail("bad enumeration entry of " + p.name);
    }
    // Checked for every type, not only texts.
    if (p.maxLen == 0) fail("maxlen must be positive: " + p.name);
    if (!taken.paramNames.insert(p.name).second) fail("duplicate parameter name '" + p.name + "'");
    // The element total is added only after the length and duplicate-name checks have passed.
    if (p.isArray()) taken.elements += p.length;
    if (!taken.paramIds.insert(p.id).second) fail("duplicate parameter id " + std::to_string(p.id));
}

void checkEvent(Taken& taken, const Event& e) {
    if (!validName(e.name)) fail("invalid event name '" + e.name + "'");
    // Events must be numbered 0, 1, 2 and so on, in order. For an image that already has 2 events,
    // the next one must have index 2.
    if (e.index != taken.events) fail("event index " + std::to_string(e.index) + " out of order");
    if (!taken.eventNames.insert(e.name).second) fail("duplicate event name '" + e.name + "'");
    ++taken.events;
}

void checkRegister(Taken& taken, const Register& r) {
    if (!validName(r.name)) fail("invalid register name '" + r.name + "'");
    if (r.id < 1 || r.id > kMaxRegisterId) fail("register id out of range: " + r.name);
    // Widths run from 1 to 64 bits.
    if (r.width < 1 || r.width > 64) fail("register width out of range: " + r.name);
    // The width-64 case is skipped because shifting a 64-bit value by 64 is undefined. For
    // example, width 8 with initial 0x100 gives 1 after the shift and fails.
    if (r.width < 64 && (r.initial >> r.width) != 0)
        fail("register initial value wider than the register: " + r.name);
    if (!taken.registerNames.insert(r.name).second)
        fail("duplicate register name '" + r.name + "'");
    if (!taken.registerIds.insert(r.id).second)
        fail("duplicate register id " + std::to_string(r.id));
}

void checkHeader(const Image& image) {
    if (!validName(image.design)) fail("missing or invalid design name");
    if (image.dmas < 1 || image.dmas > 64) fail("dmas out of range");
    // cams may be 0; dmas must be 1 to 64.
    if (image.cams > 64) fail("cams out of range");
}

// Scalars match by exact name. Arrays are written as "u32[N]" or "i32[N]" with N at least 1 and no
// leading zero, so "u32[16]" gives length 16 while "u32[0]" and "u32[010]" fail. The length stays
// 0 for scalars and for any failure.
std::optional<Type> parseType(std::string_view token, uint32_t& length) {
    static constexpr std::pair<std::string_view, Type> kScalars[] = {
        {"u32", Type::U32}, {"i32", Type::I32}, {"u64", Type::U64},
        {"i64", Type::I64}, {"f64", Type::F64}, {"str", Type::Str}};
    length = 0;
    for (auto [name, type] : kScalars) {
        if (token == name) return type;
    }
    // The shortest possible array token is "u32[1]", which is 6 characters, so `token[3]` is
    // always in range here.
    if (token.size() >= 6 && token.back() == ']' && token[3] == '[') {
        std::string_view base = token.substr(0, 3);
        auto n = parseInteger<uint32_t>(token.substr(4, token.size() - 5));
        if (!n || token[4] == '0') return std::nullopt;
        // Checked here, before any value of that length is built.
        if (*n > kMaxArrayLength)
            fail("array length " + std::to_string(*n) + " above " +
                 std::to_string(kMaxArrayLength));
        length = *n;
        if (base == "u32") return Type::U32Array;
        if (base == "i32") return Type::I32Array;
    }
    return std::nullopt;
}

// Always returns at least one part. An empty text gives one empty part, and "a|" gives "a" and "".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t pos = text.find(separator, start);
        parts.push_back(text.substr(start, pos - start));
        if (pos == std::string_view::npos) return parts;
        start = pos + 1;
    }
}

Value parseBound(const Param& p, std::string_view key, std::string_view text) {
    // Bounds of an array are parsed as its element type, so i32[4] takes signed bounds.
    auto v = parseScalar(elementType(p.type), text);
    if (!v) fail("bad value of " + std::string(key) + ": '" + std::string(text) + "'");
    return *v;
}

// Handles one key=value attribute. min, max and inc read `p.type`, so the type must be set before
// this is called. `seen` rejects a second use of a key on the same line.
void parseAttribute(Param& p, const Token& token, std::set<std::string>& seen) {
    size_t eq = token.text.find('=');
    if (eq == std::string::npos || token.quoted) fail("bad attribute '" + token.text + "'");
    std::string key = token.text.substr(0, eq);
    std::string_view value = std::string_view(token.text).substr(eq + 1);
    if (!seen.insert(key).second) fail("duplicate attribute '" + key + "'");
    if (key == "min") {
        p.min = {true, parseBound(p, key, value)};
    } else if (key == "max") {
        p.max = {true, parseBound(p, key, value)};
    } else if (key == "inc") {
        p.inc = {true, parseBound(p, key, value)};
    } else if (key == "unit") {
        p.unit = std::string(value);
    } else if (key == "label") {
        p.label = std::string(value);
    } else if (key == "cat") {
        if (!validName(value)) fail("bad category '" + std::string(value) + "'");
        p.cat = std::string(value);
    } else if (key == "enum") {
        // Entries have the form label:value or label:value:symbol, separated by '|'. For example,
        // "Off:0|On:1:ON" gives two entries. Empty labels are rejected later, by checkParam.
        for (std::string_view entry : split(value, '|')) {
            auto fields = split(entry, ':');
            if (fields.size() < 2 || fields.size() > 3) fail("bad enumeration entry");
            auto v = parseInteger<int32_t>(fields[1]);
            if (!v) fail("bad enumeration value");
            p.enumEntries.push_back(
                {std::string(fields[0]), *v, fields.size() == 3 ? std::string(fields[2]) : ""});
        }
    } else if (key == "flags" || key == "export") {
        auto v = parseInteger<int32_t>(value);
        if (!v) fail("bad value of " + key);
        (key == "flags" ? p.flags : p.exported) = *v;
    } else if (key == "maxlen") {
        auto v = parseInteger<uint32_t>(value);
        // maxlen is accepted only on a text parameter.
        if (!v || p.type != Type::Str) fail("bad maxlen");
        p.maxLen = *v;
    } else {
        fail("unknown attribute '" + key + "'");
    }
}

Value parseInitial(const Param& p, const Token& token) {
    // A text's initial value must be quoted, so "" gives an empty text. A number must not be
    // quoted.
    if (p.type == Type::Str && !token.quoted) fail("a text's initial value must be quoted");
    if (p.type != Type::Str && token.quoted) fail("quoted initial value of a number");
    auto v = parseValue(p, token.text);
    if (!v) fail("bad initial value '" + token.text + "'");
    return *v;
}

template <typename T>
T need(std::optional<T> value, const char* what) {
    // Unwraps the value, or fails with "bad " plus `what`.
    if (!value) fail(std::string("bad ") + what);
    return *value;
}

void parseItemTokens(Image& image, Taken& taken, const std::vector<Token>& t) {
    const std::string& keyword = t[0].text;
    if (keyword == "param") {
        // The line layout is: param, id, name, type, access, initial value, then any key=value
        // attributes. For example: "param 10 Width u32 rw 640 min=1 max=4096".
        if (t.size() < 6) fail("param needs id, name, type, access and initial value");
        Param p;
        p.id = need(parseInteger<int32_t>(t[1].text), "parameter id");
        p.name = t[2].text;
        auto type = parseType(t[3].text, p.length);
        if (!type) fail("unknown type '" + t[3].text + "'");
        p.type = *type;
        // The element total is checked before parseInitial builds the array value, so an image
        // that is too large fails before it allocates.
        checkElements(taken, p.length);
        if (t[4].text == "ro") {
            p.access = Access::RO;
        } else if (t[4].text == "rw") {
            p.access = Access::RW;
        } else if (t[4].text == "wo") {
            p.access = Access::WO;
        } else {
            fail("bad access '" + t[4].text + "'");
        }
        std::set<std::string> seen;
        // The attributes come first, so bounds and maxlen are set before checkParam tests the
        // initial value against them.
        for (size_t i = 6; i < t.size(); ++i)
            parseAttribute(p, t[i], seen);
        p.initial = parseInitial(p, t[5]);
        checkParam(taken, p);
        image.params.push_back(std::move(p));
    } else if (keyword == "event") {
        // The layout is: event, index, name, kind, and optionally process=N.
        if (t.size() < 4 || t.size() > 5) fail("event needs index, name and kind");
        Event e;
        e.index = need(parseInteger<uint32_t>(t[1].text), "event index");
        e.name = t[2].text;
        e.kind = need(parseInteger<int32_t>(t[3].text), "event kind");
        if (t.size() == 5) {
            // The prefix test; `rfind` from 0 matches only at the start.
            if (t[4].text.rfind("process=", 0) != 0) fail("unknown event attribute");
            e.process = need(parseInteger<uint32_t>(t[4].text.substr(8)), "process");
        }
        checkEvent(taken, e);
        image.events.push_back(std::move(e));
    } else if (keyword == "register") {
        // The layout is: register, id, name, width, ro or rw, initial value. Registers have no
        // write-only access, and the initial value may be hex, such as 0xFF.
        if (t.size() != 6) fail("register needs id, name, width, access and initial value");
        Register r;
        r.id = need(parseInteger<uint32_t>(t[1].text), "register id");
        r.name = t[2].text;
        r.width = need(parseInteger<uint32_t>(t[3].text), "register width");
        if (t[4].text != "ro" && t[4].text != "rw") fail("bad register access");
        r.writable = t[4].text == "rw";
        r.initial = need(parseInteger<uint64_t>(t[5].text), "register initial value");
        checkRegister(taken, r);
        image.registers.push_back(std::move(r));
    } else {
        fail("unknown keyword '" + keyword + "'");
    }
}

void appendBound(std::string& out, const Param& p, const char* key, const Bound& b) {
    // Writes " key=value" in the element type's text form, and nothing when the bound is absent.
    if (!b.present) return;
    out += ' ';
    out += key;
    out += '=';
    out += valueText(elementType(p.type), b.value);
}

}  // namespace

std::string quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    // Quotes and backslashes are escaped. Bytes below 0x20, and from 0x7f up, become \xHH in upper
    // case; a newline becomes \x0A. tokenize decodes every form this produces.
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u >= 0x7f) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::optional<Value> parseScalar(Type type, std::string_view token) {
    Value v;
    // Arrays parse as their element type. Texts (the default case) take the token as it is and
    // never fail. Signed values are stored sign-extended in `bits`.
    switch (elementType(type)) {
        case Type::U32: {
            auto x = parseInteger<uint32_t>(token);
            if (!x) return std::nullopt;
            v.bits = *x;
            break;
        }
        case Type::I32: {
            auto x = parseInteger<int32_t>(token);
            if (!x) return std::nullopt;
            v.bits = static_cast<uint64_t>(static_cast<int64_t>(*x));
            break;
        }
        case Type::U64: {
            auto x = parseInteger<uint64_t>(token);
            if (!x) return std::nullopt;
            v.bits = *x;
            break;
        }
        case Type::I64: {
            auto x = parseInteger<int64_t>(token);
            if (!x) return std::nullopt;
            v.bits = static_cast<uint64_t>(*x);
            break;
        }
        case Type::F64: {
            auto x = parseDouble(token);
            if (!x) return std::nullopt;
            v.real = *x;
            break;
        }
        default:
            v.text = std::string(token);
            break;
    }
    return v;
}

std::optional<Value> parseValue(const Param& p, std::string_view text) {
    // An array takes either one scalar that fills every element, such as "0" for u32[4], or a
    // bracketed list with exactly `length` items, such as "[1,2,3,4]". "[]" splits into one empty
    // item, which fails.
    if (!p.isArray()) return parseScalar(p.type, text);
    // The length is checked again here, since the Param may come from outside parseType.
    if (p.length > kMaxArrayLength) return std::nullopt;
    Value v;
    if (text.empty() || text.front() != '[') {
        auto fill = parseScalar(elementType(p.type), text);
        if (!fill) return std::nullopt;
        v.elements.assign(p.length, static_cast<uint32_t>(fill->bits));
        return v;
    }
    if (text.size() < 2 || text.back() != ']') return std::nullopt;
    for (std::string_view item : split(text.substr(1, text.size() - 2), ',')) {
        auto e = parseScalar(elementType(p.type), item);
        if (!e) return std::nullopt;
        v.elements.push_back(static_cast<uint32_t>(e->bits));
    }
    if (v.elements.size() != p.length) return std::nullopt;
    return v;
}

void setAttribute(Param& p, std::string_view keyValue) {
    // Changes one attribute on an existing parameter. Bounds and the enumeration are cleared
    // first: parseAttribute appends enum entries, and a removed bound must not survive. A fresh
    // `seen` set avoids a duplicate-key error.
    std::string_view key = keyValue.substr(0, keyValue.find('='));
    if (key == "min") p.min = {};
    if (key == "max") p.max = {};
    if (key == "inc") p.inc = {};
    if (key == "enum") p.enumEntries.clear();
    std::set<std::string> seen;
    parseAttribute(p, Token{std::string(keyValue), false}, seen);
}

std::string valueText(Type type, const Value& value) {
    char buffer[64];
    switch (elementType(type)) {
        case Type::I32:
        case Type::I64:
            return std::to_string(static_cast<int64_t>(value.bits));
        case Type::F64: {
            // 17 significant digits in general format, enough to read back the same double. If
            // to_chars fails, the result is empty.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.real,
                                           std::chars_format::general, 17);
            return std::string(buffer, ec == std::errc() ? end : buffer);
        }
        case Type::Str:
            // Texts come back raw. Callers that need them quoted use quote or formatValue.
            return value.text;
        default:
            return std::to_string(value.bits);
    }
}

// Texts are quoted. An array whose elements are all equal is written as one value, for example
// [5,5,5] as "5", which parseValue reads back as a fill. Other arrays are written as "[1,2]". An
// empty array gives "[]".
std::string formatValue(const Param& param, const Value& value) {
    if (param.type == Type::Str) return quote(value.text);
    if (!param.isArray()) return valueText(param.type, value);
    bool uniform = std::all_of(value.elements.begin(), value.elements.end(),
                               [&](uint32_t e) { return e == value.elements.front(); });
    if (uniform && !value.elements.empty())
        return valueText(elementType(param.type), elementValue(param.type, value.elements[0]));
    std::string out = "[";
    for (size_t i = 0; i < value.elements.size(); ++i) {
        if (i) out += ',';
        out += valueText(elementType(param.type), elementValue(param.type, value.elements[i]));
    }
    return out + "]";
}

// Array names carry no length. write keeps the first three characters and adds "[length]".
std::string_view typeName(Type type) {
    switch (type) {
        case Type::U32:
            return "u32";
        case Type::I32:
            return "i32";
        case Type::U64:
            return "u64";
        case Type::I64:
            return "i64";
        case Type::F64:
            return "f64";
        case Type::Str:
            return "str";
        case Type::U32Array:
            return "u32[]";
        case Type::I32Array:
            return "i32[]";
    }
    return "?";
}

std::string_view accessName(Access access) {
    return access == Access::RO ? "ro" : access == Access::RW ? "rw" : "wo";
}

// A linear search that returns the first match, or null.
const Param* Image::findParam(std::string_view name) const {
    for (const Param& p : params) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// The non-const overload reuses the const search.
Param* Image::findParam(std::string_view name) {
    return const_cast<Param*>(std::as_const(*this).findParam(name));
}

const Param* Image::findParam(int32_t id) const {
    for (const Param& p : params) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

const Register* Image::findRegister(uint32_t id) const {
    for (const Register& r : registers) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

const Register* Image::findRegister(std::string_view name) const {
    for (const Register& r : registers) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

// Reruns every check from an empty Taken, in this order: header, params, events, registers. Errors
// carry no line number.
void Image::validate() const {
    checkHeader(*this);
    Taken taken;
    for (const Param& p : params)
        checkParam(taken, p);
    for (const Event& e : events)
        checkEvent(taken, e);
    for (const Register& r : registers)
        checkRegister(taken, r);
}

// Parses one line and appends its item to an existing image. The new item is checked against the
// names and ids the image already holds. Errors carry no line number.
void parseItem(Image& image, std::string_view line) {
    auto tokens = tokenize(line);
    if (tokens.empty()) fail("empty item");
    Taken taken(image);
    parseItemTokens(image, taken, tokens);
}

// Works line by line. A trailing '\r' is stripped, and blank or comment-only lines are skipped.
// The first other line must be "PX5HAP <version>". Header keys may appear only once, but in any
// place before 'end'. Every error is rethrown with its line number.
Image parse(std::string_view text) {
    Image image;
    Taken taken;
    bool sawHeader = false, sawEnd = false;
    std::set<std::string> headerKeys;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        // A final line with no newline runs to the end of the text.
        std::string_view line = text.substr(pos, eol == std::string_view::npos ? eol : eol - pos);
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            if (line.find('\0') != std::string_view::npos) fail("NUL byte in the image");
            auto t = tokenize(line);
            // Blank lines are skipped before the 'end' test, so trailing blank or comment lines
            // are allowed.
            if (t.empty()) continue;
            if (sawEnd) fail("content after 'end'");
            const std::string& keyword = t[0].text;
            if (!sawHeader) {
                if (keyword != "PX5HAP" || t.size() != 2) fail("not a HAP image (no PX5HAP line)");
                if (t[1].text != std::to_string(kFormatVersion))
                    fail("unsupported HAP format version '" + t[1].text + "'");
                sawHeader = true;
            } else if (keyword == "end") {
                if (t.size() != 1) fail("'end' takes nothing");
                sawEnd = true;
            } else if (keyword == "design" || keyword == "dmas" || keyword == "cams" ||
                       keyword == "appletid") {
                if (t.size() != 2) fail("'" + keyword + "' takes one value");
                if (!headerKeys.insert(keyword).second) fail("duplicate '" + keyword + "'");
                if (keyword == "design") {
                    if (!validName(t[1].text)) fail("invalid design name");
                    image.design = t[1].text;
                } else if (keyword == "dmas") {
                    image.dmas = need(parseInteger<uint32_t>(t[1].text), "dmas");
                } else if (keyword == "cams") {
                    image.cams = need(parseInteger<uint32_t>(t[1].text), "cams");
                } else {
                    image.appletId = need(parseInteger<int32_t>(t[1].text), "appletid");
                }
            } else {
                parseItemTokens(image, taken, t);
            }
        } catch (const ParseError& e) {
            throw ParseError(lineNumber, e.what());
        }
    }
    if (!sawHeader) throw ParseError(0, "empty image");
    if (!sawEnd) throw ParseError(lineNumber, "missing 'end' (truncated image)");
    // An image that gives no cams value gets cams equal to dmas.
    if (!headerKeys.count("cams")) image.cams = image.dmas;
    try {
        checkHeader(image);
    } catch (const ParseError& e) {
        throw ParseError(lineNumber, e.what());
    }
    return image;
}

std::string write(const Image& image) {
    // Validation comes first, so an invalid image throws instead of producing text that parse
    // would reject.
    image.validate();
    std::string out = "PX5HAP " + std::to_string(kFormatVersion) + "\n";
    out += "design " + image.design + "\n";
    out += "dmas " + std::to_string(image.dmas) + "\n";
    out += "cams " + std::to_string(image.cams) + "\n";
    out += "appletid " + std::to_string(image.appletId) + "\n";
    for (const Param& p : image.params) {
        out += "param " + std::to_string(p.id) + ' ' + p.name + ' ';
        if (p.isArray()) {
            out +=
                std::string(typeName(p.type).substr(0, 3)) + '[' + std::to_string(p.length) + ']';
        } else {
            out += typeName(p.type);
        }
        out += ' ';
        out += accessName(p.access);
        out += ' ' + formatValue(p, p.initial);
        appendBound(out, p, "min", p.min);
        appendBound(out, p, "max", p.max);
        appendBound(out, p, "inc", p.inc);
        if (p.unit) out += " unit=" + quote(*p.unit);
        if (p.label) out += " label=" + quote(*p.label);
        if (p.cat) out += " cat=" + *p.cat;
        if (!p.enumEntries.empty()) {
            std::string entries;
            for (const EnumEntry& e : p.enumEntries) {
                if (!entries.empty()) entries += '|';
                entries += e.label + ':' + std::to_string(e.value);
                if (!e.symbol.empty()) entries += ':' + e.symbol;
            }
            // The whole enumeration is quoted, since labels may contain spaces or other characters
            // that need escapes.
            out += " enum=" + quote(entries);
        }
        // Optional attributes are written only when they differ from their defaults. maxlen
        // appears only for texts.
        if (p.flags != 0) out += " flags=" + std::to_string(p.flags);
        if (p.exported != 1) out += " export=" + std::to_string(p.exported);
        if (p.type == Type::Str && p.maxLen != kDefaultMaxLen)
            out += " maxlen=" + std::to_string(p.maxLen);
        out += '\n';
    }
    for (const Event& e : image.events) {
        out += "event " + std::to_string(e.index) + ' ' + e.name + ' ' + std::to_string(e.kind);
        if (e.process != 0) out += " process=" + std::to_string(e.process);
        out += '\n';
    }
    for (const Register& r : image.registers) {
        char hex[32];
        // to_chars in base 16 writes lower-case digits with no prefix, hence the added "0x". A
        // 64-bit value needs at most 16 of the 32 characters.
        auto [end, ec] = std::to_chars(hex, hex + sizeof hex, r.initial, 16);
        out += "register " + std::to_string(r.id) + ' ' + r.name + ' ' + std::to_string(r.width) +
               (r.writable ? " rw 0x" : " ro 0x") + std::string(hex, end) + '\n';
    }
    out += "end\n";
    return out;
}

}  // namespace px5sim::hap
