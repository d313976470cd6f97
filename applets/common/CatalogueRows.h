// The parameter catalogue as constant rows, and the by-name edits that make
// one applet's catalogue from another's.
//
// A catalogue lists every category followed by its children in creation
// order and closed by an end row; a sub-category stands at its place among
// its parent's children. Enumeration rows name a run of the applet's
// enumeration entries (AppletTables::enumRuns), one for port 0 and one for
// every other port.
//
//   constexpr auto kGrayCatalogue = editedRows<150>(kBayerCatalogue, std::array{
//       removeCategory("Bayer Filter"),
//       insertBefore("FG_LUT_TYPE", enumeration("Enabled", "FG_LUT_ENABLE", 12030, 7, 1, run)),
//       setMinimum("FG_HEIGHT", 1),
//   });
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace px5::applet {

enum class RowKind : std::uint8_t {
    Category,
    End,  // closes the innermost open category
    Integer,
    Enumeration,
    String,
    Double,
    IntegerArray,
    Integer64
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
// Reached only in constant evaluation: a call makes the expression
// non-constant and so turns a malformed table or edit into a compile error.
inline void catalogueError(const char*) {}

consteval std::int64_t word32(std::int64_t value) {
    if (value < INT32_MIN || value > static_cast<std::int64_t>(UINT32_MAX)) {
        catalogueError("value does not fit a 32-bit word");
    }
    return value;
}
template <typename Run>
consteval std::uint8_t runNumber(Run run) {
    return static_cast<std::uint8_t>(run);
}
}  // namespace detail

// ---- Rows. Columns: label, SDK name, SDK id, [element count,] minimum,
// maximum, step, unit, access, flags, [enumeration run(s) | file filter].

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
                                  std::int32_t id, const char* unit, std::int32_t access,
                                  std::int32_t flags) {
    CatalogueRow row;
    row.kind = kind;
    row.label = label;
    row.name = name;
    row.id = id;
    row.unit = unit;
    row.access = access;
    row.flags = flags;
    return row;
}

consteval CatalogueRow integer(const char* label, const char* name, std::int32_t id,
                               std::int64_t min, std::int64_t max, std::int64_t step,
                               const char* unit, std::int32_t access, std::int32_t flags) {
    CatalogueRow row = descriptor(RowKind::Integer, label, name, id, unit, access, flags);
    row.imin = detail::word32(min);
    row.imax = detail::word32(max);
    row.istep = detail::word32(step);
    return row;
}

consteval CatalogueRow integer64(const char* label, const char* name, std::int32_t id,
                                 std::int64_t min, std::int64_t max, std::int64_t step,
                                 const char* unit, std::int32_t access, std::int32_t flags) {
    CatalogueRow row = descriptor(RowKind::Integer64, label, name, id, unit, access, flags);
    row.imin = min;
    row.imax = max;
    row.istep = step;
    return row;
}

consteval CatalogueRow integerArray(const char* label, const char* name, std::int32_t id,
                                    std::uint32_t elements, std::int64_t min, std::int64_t max,
                                    std::int64_t step, const char* unit, std::int32_t access,
                                    std::int32_t flags) {
    CatalogueRow row = integer(label, name, id, min, max, step, unit, access, flags);
    row.kind = RowKind::IntegerArray;
    row.elementCount = elements;
    return row;
}

consteval CatalogueRow real(const char* label, const char* name, std::int32_t id, double min,
                            double max, double step, const char* unit, std::int32_t access,
                            std::int32_t flags) {
    CatalogueRow row = descriptor(RowKind::Double, label, name, id, unit, access, flags);
    row.dmin = min;
    row.dmax = max;
    row.dstep = step;
    return row;
}

// Strings and enumerations carry the empty unit text.
consteval CatalogueRow text(const char* label, const char* name, std::int32_t id,
                            const char* fileFilter, std::int32_t access, std::int32_t flags) {
    CatalogueRow row = descriptor(RowKind::String, label, name, id, "", access, flags);
    row.fileFilter = fileFilter;
    return row;
}

// The other ports take their entries from `runPort1`.
template <typename Run>
consteval CatalogueRow enumeration(const char* label, const char* name, std::int32_t id,
                                   std::int32_t access, std::int32_t flags, Run run, Run runPort1) {
    CatalogueRow row = descriptor(RowKind::Enumeration, label, name, id, "", access, flags);
    row.run = detail::runNumber(run);
    row.runPort1 = detail::runNumber(runPort1);
    return row;
}
template <typename Run>
consteval CatalogueRow enumeration(const char* label, const char* name, std::int32_t id,
                                   std::int32_t access, std::int32_t flags, Run run) {
    return enumeration(label, name, id, access, flags, run, run);
}

// ---- Repeated groups

// A text written once with '#' where a group's number goes (a digit).
template <std::size_t L>
struct NumberedText {
    char chars[L];
    consteval NumberedText(const char (&text)[L]) {
        for (std::size_t i = 0; i < L; ++i)
            chars[i] = text[i];
    }
};

namespace detail {
template <NumberedText Pattern, int N>
struct NumberedStorage {
    static_assert(N >= 0 && N <= 9, "a group number is one digit");
    static constexpr auto text = [] {
        std::array<char, sizeof(Pattern.chars)> out{};
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = Pattern.chars[i] == '#' ? static_cast<char>('0' + N) : Pattern.chars[i];
        }
        return out;
    }();
};
}  // namespace detail

// The pattern with its '#' replaced by N, NUL-terminated in constant data:
// numbered<"FG_TRIGGER_PULSEFORMGEN#_DELAY", 2>() is "FG_TRIGGER_PULSEFORMGEN2_DELAY".
template <NumberedText Pattern, int N>
consteval const char* numbered() {
    return detail::NumberedStorage<Pattern, N>::text.data();
}

// Row lists one after the other.
template <std::size_t... Ns>
consteval std::array<CatalogueRow, (Ns + ...)> joinRows(
    const std::array<CatalogueRow, Ns>&... parts) {
    std::array<CatalogueRow, (Ns + ...)> out{};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + next), next += Ns), ...);
    return out;
}

// `group<0>() ... group<Count - 1>()` one after the other.
template <int Count, auto Group>
consteval auto repeatedGroup() {
    return [&]<int... Ns>(std::integer_sequence<int, Ns...>) {
        return joinRows(Group.template operator()<Ns>()...);
    }
    (std::make_integer_sequence<int, Count>{});
}

// ---- By-name edits

struct RowEdit {
    enum class Op : std::uint8_t {
        Remove,          // the row named `target`
        RemoveCategory,  // the category labelled `target` with all it holds
        InsertBefore,    // `row` before the row named `target`
        MoveAfter,       // the row named `target` after the row named `other`
        Minimum,
        Maximum,
        Step,
        Elements,
    };
    Op op;
    std::string_view target;
    std::string_view other{};
    CatalogueRow row{};
    double value = 0;
};

consteval RowEdit removeRow(std::string_view name) {
    return {RowEdit::Op::Remove, name};
}
consteval RowEdit removeCategory(std::string_view label) {
    return {RowEdit::Op::RemoveCategory, label};
}
consteval RowEdit insertBefore(std::string_view name, CatalogueRow row) {
    return {RowEdit::Op::InsertBefore, name, {}, row};
}
consteval RowEdit moveAfter(std::string_view name, std::string_view other) {
    return {RowEdit::Op::MoveAfter, name, other};
}
consteval RowEdit setMinimum(std::string_view name, double value) {
    return {RowEdit::Op::Minimum, name, {}, {}, value};
}
consteval RowEdit setMaximum(std::string_view name, double value) {
    return {RowEdit::Op::Maximum, name, {}, {}, value};
}
consteval RowEdit setStep(std::string_view name, double value) {
    return {RowEdit::Op::Step, name, {}, {}, value};
}
consteval RowEdit setElements(std::string_view name, double value) {
    return {RowEdit::Op::Elements, name, {}, {}, value};
}

namespace detail {

// The one row named `name` (descriptors by SDK name, categories by label).
template <std::size_t C>
consteval std::size_t findRow(const std::array<CatalogueRow, C>& rows, std::size_t count,
                              std::string_view name, bool categoryLabel) {
    std::size_t found = count;
    for (std::size_t i = 0; i < count; ++i) {
        // Categories always have a label and descriptors a name; nothing is
        // compared with null (which a sanitizing build cannot evaluate here).
        const RowKind kind = rows[i].kind;
        const bool hit = categoryLabel
                             ? kind == RowKind::Category && std::string_view(rows[i].label) == name
                             : kind != RowKind::Category && kind != RowKind::End &&
                                   std::string_view(rows[i].name) == name;
        if (!hit) continue;
        if (found != count) catalogueError("edit names more than one row");
        found = i;
    }
    if (found == count) catalogueError("edit names no row");
    return found;
}

template <std::size_t C>
consteval void eraseRows(std::array<CatalogueRow, C>& rows, std::size_t& count, std::size_t first,
                         std::size_t n) {
    for (std::size_t i = first; i + n < count; ++i)
        rows[i] = rows[i + n];
    count -= n;
}

template <std::size_t C>
consteval void insertRow(std::array<CatalogueRow, C>& rows, std::size_t& count, std::size_t at,
                         const CatalogueRow& row) {
    if (count == C) catalogueError("edits overflow");
    for (std::size_t i = count; i > at; --i)
        rows[i] = rows[i - 1];
    rows[at] = row;
    ++count;
}

consteval void setField(CatalogueRow& row, RowEdit::Op op, double value) {
    const bool isDouble = row.kind == RowKind::Double;
    auto assign = [&](double& real, std::int64_t& integer) {
        if (isDouble) {
            real = value;
        } else {
            integer = static_cast<std::int64_t>(value);
        }
    };
    switch (op) {
        case RowEdit::Op::Minimum:
            assign(row.dmin, row.imin);
            break;
        case RowEdit::Op::Maximum:
            assign(row.dmax, row.imax);
            break;
        case RowEdit::Op::Step:
            assign(row.dstep, row.istep);
            break;
        case RowEdit::Op::Elements:
            row.elementCount = static_cast<std::uint32_t>(value);
            break;
        default:
            break;
    }
}

}  // namespace detail

// Two edit lists as one, `first` applied first.
template <std::size_t A, std::size_t B>
consteval std::array<RowEdit, A + B> joinEdits(const std::array<RowEdit, A>& first,
                                               const std::array<RowEdit, B>& second) {
    std::array<RowEdit, A + B> out{};
    for (std::size_t i = 0; i < A; ++i)
        out[i] = first[i];
    for (std::size_t i = 0; i < B; ++i)
        out[A + i] = second[i];
    return out;
}

// `base` with `edits` applied in order; M is the resulting row count and
// must match.
template <std::size_t M, std::size_t N, std::size_t E>
consteval std::array<CatalogueRow, M> editedRows(const std::array<CatalogueRow, N>& base,
                                                 const std::array<RowEdit, E>& edits) {
    std::array<CatalogueRow, N + E> rows{};
    std::size_t count = N;
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = base[i];
    for (const RowEdit& edit : edits) {
        using Op = RowEdit::Op;
        switch (edit.op) {
            case Op::Remove:
                detail::eraseRows(rows, count, detail::findRow(rows, count, edit.target, false), 1);
                break;
            case Op::RemoveCategory: {
                const std::size_t first = detail::findRow(rows, count, edit.target, true);
                std::size_t last = first;
                for (int depth = 0;; ++last) {
                    if (last == count) detail::catalogueError("category without end");
                    if (rows[last].kind == RowKind::Category) ++depth;
                    if (rows[last].kind == RowKind::End && --depth == 0) break;
                }
                detail::eraseRows(rows, count, first, last - first + 1);
                break;
            }
            case Op::InsertBefore:
                detail::insertRow(rows, count, detail::findRow(rows, count, edit.target, false),
                                  edit.row);
                break;
            case Op::MoveAfter: {
                const std::size_t from = detail::findRow(rows, count, edit.target, false);
                const CatalogueRow moved = rows[from];
                detail::eraseRows(rows, count, from, 1);
                detail::insertRow(rows, count, detail::findRow(rows, count, edit.other, false) + 1,
                                  moved);
                break;
            }
            default:
                detail::setField(rows[detail::findRow(rows, count, edit.target, false)], edit.op,
                                 edit.value);
                break;
        }
    }
    if (count != M) detail::catalogueError("edits do not give the declared size");
    std::array<CatalogueRow, M> out{};
    for (std::size_t i = 0; i < M; ++i)
        out[i] = rows[i];
    return out;
}

}  // namespace px5::applet
