// The design of one applet as hapgen builds it from a family source, and the HAP
// text image written from it.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace px5::hapgen {

// A source or validation error, with its place ("file:line") when there is one.
class HapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the applet uses a parameter: R reads it, W writes it, RW both.
enum class Mark { R, W, RW };

enum class ValueKind { U32, I32, U64, I64, F64, Str };

struct Attribute {
    std::string key;
    std::string value;
    bool quoted = false;
};

struct Param {
    std::string name;
    Mark mark = Mark::W;
    ValueKind kind = ValueKind::U32;
    std::uint32_t arrayLength = 0;  // 0: a scalar
    std::string initial;            // as written: a number, a text, or "[a,b,...]"
    std::vector<Attribute> attributes;
    std::string origin;  // "file:line" of the declaration

    bool isArray() const { return arrayLength != 0; }
};

struct Event {
    std::string name;
    int kind = 2;
    std::string origin;
};

struct Register {
    std::uint32_t id = 0;
    std::string name;
    int width = 32;
    bool writable = true;
    std::string initial;
    std::string origin;
};

// One applet's design: what its HAP image holds. Parameters keep source order; the
// image lists them in id order.
struct Design {
    std::string name;
    std::uint32_t dmas = 0;
    std::uint32_t cams = 0;
    std::uint32_t appletId = 0;
    std::vector<Param> params;
    std::vector<Event> events;
    std::vector<Register> registers;

    const Param* findParam(const std::string& paramName) const;
};

// Ids are given from 100001 in ascending byte order of the names.
std::map<std::string, std::uint32_t> assignIds(const Design& design);

// The HAP text image, format version 1.
std::string writeImage(const Design& design);

// Type text of the image ("u32", "i32[2]", ...).
std::string typeText(const Param& param);

}  // namespace px5::hapgen
