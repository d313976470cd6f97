// The row types of an applet's constant tables: design parameters, standard
// parameters, events, enumeration entries, identity and design-metadata
// profile. Families write their tables in these rows; the engine reads them
// through AppletTables (AppletTables.h).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TableEdits.h"

namespace px5::applet {

// The row types live in an inline namespace so that a family's namespace takes
// them all in one line: `using namespace px5::applet::rows;`.
inline namespace rows {

// ---- Design parameters

// Which raw accessors exist for a slot: Read a reader, Write a writer, ReadWrite both.
enum class GwAccess : std::uint8_t { Read = 1, Write = 2, ReadWrite = 3 };

// The value form the applet passes for a design parameter.
enum class GwType : std::uint8_t {
    Uint32,        // type code 2, unsigned 32-bit integer (most design values)
    Int32,         // type code 1, signed 32-bit integer
    Int64,         // type code 4
    Double,        // type code 5
    Text,          // type code 6
    Run,           // type code 0x1000, ParameterArrayAccess
    RunOrElement,  // type codes 0x1000 and 0x1002 (ParameterArrayElement)
};

// One design parameter the applet uses; its position in the table is its slot.
struct GwParameter {
    std::string_view name;  // NUL-terminated literal
    GwAccess access = GwAccess::Write;
    GwType type = GwType::Uint32;
};

// The type code of a run or of a scalar value.
constexpr std::int32_t typeCode(GwType type) {
    switch (type) {
        case GwType::Uint32:
            return 2;  // unsigned 32-bit
        case GwType::Int32:
            return 1;  // signed 32-bit
        case GwType::Int64:
            return 4;
        case GwType::Double:
            return 5;
        case GwType::Text:
            return 6;
        case GwType::Run:
        case GwType::RunOrElement:
            return 0x1000;
    }
    return 0;
}
constexpr bool hasElementForm(GwType type) {
    return type == GwType::RunOrElement;
}
constexpr bool isReadable(GwAccess access) {
    return (static_cast<unsigned>(access) & 1U) != 0;
}
constexpr bool isWritable(GwAccess access) {
    return (static_cast<unsigned>(access) & 2U) != 0;
}

// The rows of a design table (and the row blocks of DesignParameterBlocks.h):
// R a parameter the applet reads, W one it writes, RW one it does both with.
// A family's design file takes them with `using namespace design_rows`.
namespace design_rows {
consteval GwParameter R(std::string_view name, GwType type = GwType::Uint32) {
    return {name, GwAccess::Read, type};
}
consteval GwParameter W(std::string_view name, GwType type = GwType::Uint32) {
    return {name, GwAccess::Write, type};
}
consteval GwParameter RW(std::string_view name, GwType type = GwType::Uint32) {
    return {name, GwAccess::ReadWrite, type};
}
}  // namespace design_rows

// How many slots of `table` have a writer (writers) or a reader (!writers).
template <typename Table>
consteval std::size_t countAccessors(const Table& table, bool writers) {
    std::size_t n = 0;
    for (const GwParameter& row : table) {
        n += (writers ? isWritable(row.access) : isReadable(row.access)) ? 1 : 0;
    }
    return n;
}

// ---- Standard parameters

// The type a standard parameter's handlers take and give.
enum class ValueForm : std::uint8_t {
    Unset,   // not stated yet (answered by the SDK library, or no handler so far)
    Int32,   // enumerations and 32-bit integers
    Int64,   // 64-bit integers
    Double,  // floating point
    Text,    // NUL-terminated text
    Array,   // lookup-table runs and elements
};

// What the configuration and dispatch do with a standard parameter (bits).
enum ParameterFlag : std::uint8_t {
    kSettable = 1,  // the set dispatch calls its setter
    kGettable = 2,  // the get dispatch calls its getter
    kSaved = 4,     // written to a configuration file
    kLoaded = 8,    // read from a configuration file
};

// The construction value of a standard parameter's cached field.
struct DefaultValue {
    std::int64_t integer = 0;
    double real = 0.0;
    std::string_view text{};
};

// One standard parameter: the only place its name, id and description are
// written. The position in the applet's table is the parameter index.
struct SdkParameter {
    std::string_view name;  // NUL-terminated literal
    std::int32_t id = 0;
    std::string_view description;  // empty for the parameters the SDK library answers itself
    ValueForm form = ValueForm::Unset;
    DefaultValue initial{};
    std::uint8_t flags = 0;  // ParameterFlag bits
};

// ---- Events and enumeration entries

// One SDK event and the design event it stands for.
struct SdkEvent {
    std::string_view sdkName;
    std::string_view designName;
};

// Every text is a NUL-terminated literal, so data() may be used as a C string.
struct EnumEntry {
    std::string_view label;
    std::int32_t value = 0;
    std::string_view symbol;
};

// A run of enumeration entries: records [first, first + count) of the
// applet's entry table.
struct EnumSlice {
    std::uint16_t first = 0;
    std::uint16_t count = 0;
};

// A symbolic enumeration name and its value (Info's lookup by name).
struct SymbolValue {
    std::string_view symbol;
    std::int32_t value = 0;
};

// ---- Identity

// The applet's identity texts and what the Info export answers without an instance.
struct AppletIdentityRow {
    std::string_view fixedName;    // type name, Info 0x1050, design name
    std::string_view hapFileName;  // fixed name + ".hap"
    std::string_view vendorName;   // getVendorName
    std::string_view version;      // getVersion (not the Info version)
    std::int32_t loadAppletId;     // getLoadAppletId
    std::int32_t processCount;     // camera processes; Info 0x1200
    // Info texts and constants.
    std::string_view description;  // 0x1000
    std::string_view category;     // 0x1010
    std::string_view tags;         // 0x1020
    std::string_view infoVersion;  // 0x1060: four numbers joined by points
    std::string_view guid1;        // 0x413
    std::string_view guid2;        // 0x414
    std::size_t iconSize;          // 0x411, the size of the applet's icon
    std::int32_t perPortValue;     // 0x1260 for each port
    std::int32_t type0x350Answer;  // 0x350
};

// An Info type whose answer is a constant of the applet and that writes nothing.
struct InfoConstant {
    std::int32_t type;
    std::int32_t result;
};

// What the design-metadata step does differently from applet to applet.
struct DesignMetadataProfile {
    bool readsOutputFormat;      // the design describes its output-format inputs
    bool hasBayerStage;          // the step sets the applied Bayer pattern
    double simulatorPixelClock;  // pixels per second
    double pixelFrequencyMax;    // MHz, the pixel-frequency descriptor's maximum
};

// The profile of an applet whose simulator puts out `pixelsPerClock` pixels
// per tick of its 125 MHz clock: its pixel rate and the descriptor's maximum
// are the largest doubles below that many pixels per second and MHz.
consteval DesignMetadataProfile simulatorProfile(bool readsOutputFormat, bool hasBayerStage,
                                                 int pixelsPerClock) {
    const auto below = [](double x) {
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) - 1);
    };
    const double megahertz = 125.0 * pixelsPerClock;
    return {readsOutputFormat, hasBayerStage, below(megahertz * 1e6), below(megahertz)};
}

// ---- By-name edits of these rows (TableEdits.h)

constexpr std::string_view editKey(const GwParameter& row) {
    return row.name;
}
constexpr std::string_view editKey(const SdkParameter& row) {
    return row.name;
}
constexpr std::string_view editKey(const SdkEvent& row) {
    return row.sdkName;
}

// A member's description text of a standard parameter.
consteval table::TableEdit<SdkParameter> setDescription(std::string_view name,
                                                        std::string_view description) {
    SdkParameter with;
    with.description = description;
    return table::patchRow<SdkParameter>(name, with, [](SdkParameter& row, const SdkParameter& w) {
        row.description = w.description;
    });
}
// A member's start value (integer) of a standard parameter.
consteval table::TableEdit<SdkParameter> setStartValue(std::string_view name, std::int64_t value) {
    SdkParameter with;
    with.initial.integer = value;
    return table::patchRow<SdkParameter>(name, with, [](SdkParameter& row, const SdkParameter& w) {
        row.initial.integer = w.initial.integer;
    });
}

}  // namespace rows

}  // namespace px5::applet
