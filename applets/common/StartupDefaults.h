// The start-up defaults of an applet: an ordered list of standard parameters
// whose setters start-up calls on every port (port A first), so that the
// cached values and the design begin from one known configuration. A row
// names its parameter; its value is the parameter record's initial value
// unless the row states its own. The order matters: setters test a value
// against the port's other cached values (camera format before geometry,
// geometry before the region, trigger rate before the pulse generators).
//
// A family writes one base list; an applet's list is the base with by-name
// edits, checked when the program is built:
//
//   constexpr auto kGrayDefaults = editedDefaults<72>(kBaseDefaults, std::array{
//       removeDefault("FG_BAYERINIT"),
//       insertDefaultAfter("FG_IMG_SELECT", {"FG_LUT_ENABLE"}),
//   });
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "TableRows.h"

namespace px5::applet {

class AppletEngine;

struct DefaultRow {
    std::string_view name;
    // The value when it is not the record's initial value (in the record's form).
    std::optional<DefaultValue> value{};
};

// ---- By-name edits of a defaults list

struct DefaultEdit {
    enum class Op : std::uint8_t { Remove, InsertAfter, MoveAfter, SetValue };
    Op op = Op::Remove;
    std::string_view target;
    std::string_view other{};  // MoveAfter: the row it follows
    DefaultRow row{};          // InsertAfter: the new row; SetValue: its value
};

consteval DefaultEdit removeDefault(std::string_view name) {
    return {DefaultEdit::Op::Remove, name};
}
consteval DefaultEdit insertDefaultAfter(std::string_view name, DefaultRow row) {
    return {DefaultEdit::Op::InsertAfter, name, {}, row};
}
consteval DefaultEdit moveDefaultAfter(std::string_view name, std::string_view other) {
    return {DefaultEdit::Op::MoveAfter, name, other};
}
consteval DefaultEdit setDefault(std::string_view name, DefaultValue value) {
    return {DefaultEdit::Op::SetValue, name, {}, {name, value}};
}

namespace detail {

// Reached only in constant evaluation: an edit that does not fit stops the build.
inline void defaultsError(const char*) {}

template <std::size_t C>
consteval std::size_t findDefault(const std::array<DefaultRow, C>& rows, std::size_t count,
                                  std::string_view name) {
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].name == name) return i;
    }
    defaultsError("an edit names no row of the defaults list");
    return count;
}

template <std::size_t C>
consteval void insertDefault(std::array<DefaultRow, C>& rows, std::size_t& count, std::size_t at,
                             DefaultRow row) {
    if (count == C) defaultsError("the defaults list overflows");
    for (std::size_t i = count; i > at; --i)
        rows[i] = rows[i - 1];
    rows[at] = row;
    ++count;
}

template <std::size_t C>
consteval DefaultRow eraseDefault(std::array<DefaultRow, C>& rows, std::size_t& count,
                                  std::size_t at) {
    const DefaultRow erased = rows[at];
    for (std::size_t i = at; i + 1 < count; ++i)
        rows[i] = rows[i + 1];
    --count;
    return erased;
}

}  // namespace detail

// `base` with `edits` applied in order; M is the resulting length.
template <std::size_t M, std::size_t N, std::size_t E>
consteval std::array<DefaultRow, M> editedDefaults(const std::array<DefaultRow, N>& base,
                                                   const std::array<DefaultEdit, E>& edits) {
    std::array<DefaultRow, N + E> rows{};
    std::size_t count = N;
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = base[i];
    for (const DefaultEdit& edit : edits) {
        const std::size_t at = detail::findDefault(rows, count, edit.target);
        switch (edit.op) {
            case DefaultEdit::Op::Remove:
                detail::eraseDefault(rows, count, at);
                break;
            case DefaultEdit::Op::InsertAfter:
                detail::insertDefault(rows, count, at + 1, edit.row);
                break;
            case DefaultEdit::Op::MoveAfter: {
                const DefaultRow moved = detail::eraseDefault(rows, count, at);
                detail::insertDefault(rows, count, detail::findDefault(rows, count, edit.other) + 1,
                                      moved);
                break;
            }
            case DefaultEdit::Op::SetValue:
                rows[at].value = edit.row.value;
                break;
        }
    }
    if (count != M) detail::defaultsError("the edits do not give the declared length");
    std::array<DefaultRow, M> out{};
    for (std::size_t i = 0; i < M; ++i)
        out[i] = rows[i];
    return out;
}

// Calls the setter of every row on every port, port A first, in list order,
// with throwOnError false; a setter's integer code is ignored and the next row
// follows. A row whose parameter the applet lacks or cannot set is skipped.
// Other failures (an allocation failure) leave as they are: start-up fails.
void applyStartupDefaults(AppletEngine& engine, std::span<const DefaultRow> rows);

}  // namespace px5::applet
