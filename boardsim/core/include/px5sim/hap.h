// The simulated board's HAP image: a versioned text format, its in-memory model,
// the strict parser and the writer. Build-time tools (the HAP generator) and the
// simulated cfgrun share this one definition.
//
// Format, version 1 (one item per line, '#' starts a comment, tokens are
// separated by blanks, quoted texts know the escapes \" \\ and \xHH):
//
//   PX5HAP 1
//   design Tavrin
//   dmas 2
//   cams 2
//   appletid 40001
//   param <id> <name> <type> <ro|rw|wo> <initial> [attr=value ...]
//   event <index> <name> <kind> [process=<n>]
//   register <id> <name> <width> <ro|rw> <initial>
//   end
//
// Types: u32 i32 u64 i64 f64 str u32[N] i32[N] (N from 1 to kMaxArrayLength,
// and at most kMaxImageElements in all arrays of an image).
// An array's initial value is a fill value or a list "[a,b,...]" of exactly N
// values. Doubles are finite: NaN and infinities are refused everywhere. Attributes: min max inc
// unit label cat enum=Label:value:SYMBOL|... flags export maxlen.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace px5sim::hap {

inline constexpr int kFormatVersion = 1;
inline constexpr uint32_t kDefaultMaxLen = 127;
inline constexpr uint32_t kMaxRegisterId = 1000000;
inline constexpr uint32_t kMaxArrayLength = 1000000;
inline constexpr uint64_t kMaxImageElements = uint64_t{1} << 24;  // of all arrays of an image

enum class Type { U32, I32, U64, I64, F64, Str, U32Array, I32Array };
enum class Access { RO, RW, WO };

// A syntax or consistency error; line() is 0 for errors found in a model built
// in memory (Image::validate).
class ParseError : public std::runtime_error {
public:
    ParseError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// A value in the domain of one parameter type: integers are kept as their
// 64-bit pattern (signed types sign-extended), doubles in `real`, texts in
// `text`, arrays element by element (32-bit patterns).
struct Value {
    uint64_t bits = 0;
    double real = 0;
    std::string text;
    std::vector<uint32_t> elements;
    bool operator==(const Value&) const = default;
};

// A bound (min, max or inc) as written; absent unless `present`.
struct Bound {
    bool present = false;
    Value value;
    bool operator==(const Bound&) const = default;
};

struct EnumEntry {
    std::string label;
    int32_t value = 0;
    std::string symbol;  // may be empty
    bool operator==(const EnumEntry&) const = default;
};

struct Param {
    int32_t id = 0;
    std::string name;
    Type type = Type::U32;
    uint32_t length = 0;  // arrays only
    Access access = Access::RW;
    Value initial;
    Bound min, max, inc;
    std::optional<std::string> unit, label, cat;
    std::vector<EnumEntry> enumEntries;
    int32_t flags = 0;
    int32_t exported = 1;
    uint32_t maxLen = kDefaultMaxLen;

    bool isArray() const { return type == Type::U32Array || type == Type::I32Array; }
    bool isSigned() const {
        return type == Type::I32 || type == Type::I64 || type == Type::I32Array;
    }
    bool readable() const { return access != Access::WO; }
    bool writable() const { return access != Access::RO; }
    bool operator==(const Param&) const = default;
};

struct Event {
    uint32_t index = 0;
    std::string name;
    int32_t kind = 2;
    uint32_t process = 0;
    bool operator==(const Event&) const = default;
};

struct Register {
    uint32_t id = 0;
    std::string name;
    uint32_t width = 32;
    bool writable = true;
    uint64_t initial = 0;
    bool operator==(const Register&) const = default;
};

struct Image {
    std::string design;
    uint32_t dmas = 1;
    uint32_t cams = 1;
    int32_t appletId = 0;
    std::vector<Param> params;
    std::vector<Event> events;
    std::vector<Register> registers;

    const Param* findParam(std::string_view name) const;
    Param* findParam(std::string_view name);
    const Param* findParam(int32_t id) const;
    const Register* findRegister(uint32_t id) const;
    const Register* findRegister(std::string_view name) const;

    // Checks everything the parser checks (names, ids, types, values, ranges,
    // event order, registers); throws ParseError with line 0.
    void validate() const;
    bool operator==(const Image&) const = default;
};

// Parses exactly `text` (no terminating NUL needed). Throws ParseError.
Image parse(std::string_view text);

// Parses one "param", "event" or "register" line into `image`, with the same
// checks as in a whole image (used by test patches and generators).
void parseItem(Image& image, std::string_view line);

// Writes the canonical text of a valid image; parse(write(x)) == x.
// Throws ParseError when the image does not validate.
std::string write(const Image& image);

// Text forms shared by the writer, the simulated SDK and the tools.
std::string_view typeName(Type type);  // "u32", ... ("u32[]" for arrays)
std::string_view accessName(Access access);
// A scalar value as written in the image (texts quoted and escaped).
std::string formatValue(const Param& param, const Value& value);
// A scalar value as plain text: integers decimal, doubles %.17g, texts raw.
std::string valueText(Type type, const Value& value);
// Parses one scalar value token of `type` (texts without quotes); nullopt if
// the token is not a number of the type's domain.
std::optional<Value> parseScalar(Type type, std::string_view token);
// Parses a value of `param` as the image writes it, texts unquoted: a scalar,
// or for arrays a fill value or "[a,b,...]" of exactly the array's length.
std::optional<Value> parseValue(const Param& param, std::string_view text);
// Replaces one attribute of `param` ("max=4095", "enum=A:0|B:1", ...).
// Throws ParseError.
void setAttribute(Param& param, std::string_view keyValue);
std::string quote(std::string_view text);

}  // namespace px5sim::hap
