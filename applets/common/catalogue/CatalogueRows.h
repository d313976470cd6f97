// The parameter catalogue as constant rows, and the by-name edits that make
// one applet's catalogue from another's.
//
// A catalogue lists every category followed by its children in creation
// order and closed by an end row; a sub-category stands at its place among
// its parent's children. Enumeration rows name a run of the applet's
// enumeration entries (AppletTables::enumRuns), one for port 0 and one for
// every other port.
//
//   constexpr auto kGrayCatalogue = editedRows<150>(kBayerCatalogue,
//       removeCategory("Bayer Filter"),
//       insertBefore("FG_LUT_TYPE", enumeration("Enabled", "FG_LUT_ENABLE", 12030, 7, 1, run)),
//       setMinimum("FG_HEIGHT", 1));
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::applet {

enum class RowKind : std::uint8_t {
    Category,
    End,  // closes the innermost open category
    Integer,
    Enumeration,
    String,
    Double,
    IntegerArray,
    Integer64,
    SignedInteger,   // signed 32-bit range
    SignedInteger64  // signed 64-bit range
};

// One row. Integer, integer-array and 64-bit rows keep their bounds in
// imin/imax/istep (32-bit rows as the 32-bit word's value, signed or
// unsigned); double rows in dmin/dmax/dstep.
struct CatalogueRow {
    RowKind kind = RowKind::End;
    const char* label = nullptr;
    const char* name = nullptr;  // SDK name; null for categories
    std::int32_t id = 0;
    std::int64_t imin = 0, imax = 0, istep = 0;
    double dmin = 0, dmax = 0, dstep = 0;
    const char* unit = nullptr;
    std::int32_t access = 0;
    std::int32_t flags = 0;
    std::uint8_t run = 0;              // enumerations: entries on port 0
    std::uint8_t runPort1 = 0;         // enumerations: entries on the other ports
    std::uint32_t elementCount = 0;    // integer arrays
    const char* fileFilter = nullptr;  // strings
};

namespace detail {
consteval std::int64_t word32(std::int64_t value) {
    if (value < INT32_MIN || value > static_cast<std::int64_t>(UINT32_MAX)) {
        table::tableError("value does not fit a 32-bit word");
    }
    return value;
}
template <typename Run>
consteval std::uint8_t runNumber(Run run) {
    return static_cast<std::uint8_t>(run);
}
}  // namespace detail

// Values rows of every family share.
namespace row_values {
// Step of doubles whose values are not stepped.
inline constexpr double kEpsilon = 2.220446049250313e-16;
// "\xB5s" in the applets' 8-bit texts.
inline constexpr const char* kMicroseconds =
    "\xB5"
    "s";
}  // namespace row_values

// ---- Rows. Columns: label, SDK name, [element count,] minimum, maximum,
// step, unit, access, flags, [enumeration run(s) | file filter]. The SDK id is
// the standard-parameter record's (withRecordIds).

consteval CatalogueRow category(const char* label) {
    CatalogueRow row;
    row.kind = RowKind::Category;
    row.label = label;
    return row;
}

consteval CatalogueRow end() {
    return CatalogueRow{};
}

consteval CatalogueRow descriptor(RowKind kind, const char* label, const char* name,
                                  const char* unit, std::int32_t access, std::int32_t flags) {
    CatalogueRow row;
    row.kind = kind;
    row.label = label;
    row.name = name;
    row.unit = unit;
    row.access = access;
    row.flags = flags;
    return row;
}

// An integer row of `kind` with its bounds as given.
consteval CatalogueRow integerOfKind(RowKind kind, const char* label, const char* name,
                                     std::int64_t min, std::int64_t max, std::int64_t step,
                                     const char* unit, std::int32_t access, std::int32_t flags) {
    CatalogueRow row = descriptor(kind, label, name, unit, access, flags);
    row.imin = min;
    row.imax = max;
    row.istep = step;
    return row;
}

consteval CatalogueRow integer(const char* label, const char* name, std::int64_t min,
                               std::int64_t max, std::int64_t step, const char* unit,
                               std::int32_t access, std::int32_t flags) {
    return integerOfKind(RowKind::Integer, label, name, detail::word32(min), detail::word32(max),
                         detail::word32(step), unit, access, flags);
}

consteval CatalogueRow integer64(const char* label, const char* name, std::int64_t min,
                                 std::int64_t max, std::int64_t step, const char* unit,
                                 std::int32_t access, std::int32_t flags) {
    return integerOfKind(RowKind::Integer64, label, name, min, max, step, unit, access, flags);
}

consteval CatalogueRow signedInteger(const char* label, const char* name, std::int32_t min,
                                     std::int32_t max, std::int32_t step, const char* unit,
                                     std::int32_t access, std::int32_t flags) {
    return integerOfKind(RowKind::SignedInteger, label, name, min, max, step, unit, access, flags);
}

consteval CatalogueRow signedInteger64(const char* label, const char* name, std::int64_t min,
                                       std::int64_t max, std::int64_t step, const char* unit,
                                       std::int32_t access, std::int32_t flags) {
    return integerOfKind(RowKind::SignedInteger64, label, name, min, max, step, unit, access,
                         flags);
}

consteval CatalogueRow integerArray(const char* label, const char* name, std::uint32_t elements,
                                    std::int64_t min, std::int64_t max, std::int64_t step,
                                    const char* unit, std::int32_t access, std::int32_t flags) {
    CatalogueRow row = integer(label, name, min, max, step, unit, access, flags);
    row.kind = RowKind::IntegerArray;
    row.elementCount = elements;
    return row;
}

consteval CatalogueRow real(const char* label, const char* name, double min, double max,
                            double step, const char* unit, std::int32_t access,
                            std::int32_t flags) {
    CatalogueRow row = descriptor(RowKind::Double, label, name, unit, access, flags);
    row.dmin = min;
    row.dmax = max;
    row.dstep = step;
    return row;
}

// Strings and enumerations carry the empty unit text.
consteval CatalogueRow text(const char* label, const char* name, const char* fileFilter,
                            std::int32_t access, std::int32_t flags) {
    CatalogueRow row = descriptor(RowKind::String, label, name, "", access, flags);
    row.fileFilter = fileFilter;
    return row;
}

// The other ports take their entries from `runPort1`.
template <typename Run>
consteval CatalogueRow enumeration(const char* label, const char* name, std::int32_t access,
                                   std::int32_t flags, Run run, Run runPort1) {
    CatalogueRow row = descriptor(RowKind::Enumeration, label, name, "", access, flags);
    row.run = detail::runNumber(run);
    row.runPort1 = detail::runNumber(runPort1);
    return row;
}
template <typename Run>
consteval CatalogueRow enumeration(const char* label, const char* name, std::int32_t access,
                                   std::int32_t flags, Run run) {
    return enumeration(label, name, access, flags, run, run);
}

// ---- By-name edits (TableEdits.h): descriptors are found by SDK name,
// categories by label.

constexpr std::string_view editKey(const CatalogueRow& row) {
    // Categories and ends carry no name; nothing is compared with null (which
    // a sanitizing build cannot evaluate in constant evaluation).
    return row.kind == RowKind::Category || row.kind == RowKind::End ? std::string_view{}
                                                                     : std::string_view(row.name);
}
constexpr std::string_view blockKey(const CatalogueRow& row) {
    return row.kind == RowKind::Category ? std::string_view(row.label) : std::string_view{};
}
constexpr bool closesBlock(const CatalogueRow& row) {
    return row.kind == RowKind::End;
}

using RowEdit = table::TableEdit<CatalogueRow>;

consteval table::KeyEdit<std::string_view> removeCategory(std::string_view label) {
    return table::removeBlock(label);
}
consteval RowEdit insertBeforeCategory(std::string_view label, CatalogueRow row) {
    return table::insertBeforeBlock(label, row);
}

// `rows` inserted, in their order, before the category labelled `label`
// (before a row: insertRowsBefore, TableEdits.h).
template <std::size_t K>
consteval std::array<RowEdit, K> insertRowsBeforeCategory(std::string_view label,
                                                          const std::array<CatalogueRow, K>& rows) {
    return table::insertRows(table::EditOp::InsertBeforeBlock, label, rows);
}

// Range edits: the value lands in the double column of double rows and in
// the integer one of the others.
template <double CatalogueRow::*Real, std::int64_t CatalogueRow::*Integer>
consteval RowEdit setBound(std::string_view name, double value) {
    CatalogueRow with;
    with.*Real = value;
    return table::patchRow<CatalogueRow>(name, with, [](CatalogueRow& row, const CatalogueRow& w) {
        if (row.kind == RowKind::Double) {
            row.*Real = w.*Real;
        } else {
            row.*Integer = static_cast<std::int64_t>(w.*Real);
        }
    });
}
consteval RowEdit setMinimum(std::string_view name, double value) {
    return setBound<&CatalogueRow::dmin, &CatalogueRow::imin>(name, value);
}
consteval RowEdit setMaximum(std::string_view name, double value) {
    return setBound<&CatalogueRow::dmax, &CatalogueRow::imax>(name, value);
}
consteval RowEdit setStep(std::string_view name, double value) {
    return setBound<&CatalogueRow::dstep, &CatalogueRow::istep>(name, value);
}
consteval RowEdit setElements(std::string_view name, std::uint32_t count) {
    CatalogueRow with;
    with.elementCount = count;
    return table::patchRow<CatalogueRow>(name, with, [](CatalogueRow& row, const CatalogueRow& w) {
        row.elementCount = w.elementCount;
    });
}

// ---- Ids from the records

// `rows` with every descriptor's SDK id taken from the standard-parameter
// record of its name: the record is the one place a parameter's id is
// written. A descriptor without a record stops the build.
template <std::size_t N, typename Records>
consteval std::array<CatalogueRow, N> withRecordIds(std::array<CatalogueRow, N> rows,
                                                    const Records& records) {
    for (CatalogueRow& row : rows) {
        const std::string_view name = editKey(row);
        if (name.empty()) continue;
        const auto record = std::find_if(std::begin(records), std::end(records),
                                         [&](const SdkParameter& r) { return r.name == name; });
        if (record == std::end(records)) table::tableError("catalogue row without a record");
        row.id = record->id;
    }
    return rows;
}

}  // namespace px5::applet
