// Compile-time construction of an applet's tables, one idiom for every row
// type: a member's table is its family base edited by name, and groups that
// repeat with a number are written once.
//
//   constexpr auto kStandard = editedRows<154>(kBaseStandard,
//       removeRow("FG_LUT_VALUE_RED"),
//       insertBefore("FG_LUT_TYPE", record("FG_LUT_ENABLE")),
//       setStartValue("FG_FORMAT", 3));
//
// A row type takes part by an `editKey(const Row&)` found next to it (the
// name a by-name edit finds it by; an enumeration run number for run lists).
// Row types with nested blocks (the catalogue's categories) add
// `blockKey(const Row&)` (the block's label, empty for other rows) and
// `closesBlock(const Row&)`. Everything runs in constant evaluation: an edit
// that names no row or more than one, or a result of another size than the
// declared one, stops the build.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace px5::applet::table {

// Reached only in constant evaluation: a call makes the expression
// non-constant and so turns a malformed table or edit into a compile error.
inline void tableError(const char*) {}

enum class EditOp : std::uint8_t {
    Remove,             // the row `target`
    RemoveBlock,        // the block labelled `target` with all it holds
    InsertBefore,       // `row` before the row `target`
    InsertBeforeBlock,  // `row` before the block labelled `target`
    MoveAfter,          // the row `target` after the row `other`
    Replace,            // the row `target` becomes `row`
    Patch,              // `patch(row target, row)` changes some fields of `target`
};

// An edit that carries no row and so serves every row type with that key.
template <typename Key>
struct KeyEdit {
    EditOp op;
    Key target;
    Key other{};
};

template <typename Row>
using EditKey = decltype(editKey(std::declval<const Row&>()));

template <typename Row>
struct TableEdit {
    using Key = EditKey<Row>;
    EditOp op = EditOp::Remove;
    Key target{};
    Key other{};
    Row row{};
    void (*patch)(Row&, const Row&) = nullptr;

    constexpr TableEdit() = default;
    constexpr TableEdit(EditOp op_, Key target_, Row row_,
                        void (*patch_)(Row&, const Row&) = nullptr)
        : op(op_), target(target_), row(row_), patch(patch_) {}
    template <typename K>
    constexpr TableEdit(const KeyEdit<K>& edit)  // NOLINT: every key edit is a table edit
        : op(edit.op), target(edit.target), other(edit.other) {}
};

// ---- Edits

consteval KeyEdit<std::string_view> removeRow(std::string_view name) {
    return {EditOp::Remove, name};
}
template <typename Key>
requires std::is_enum_v<Key>
consteval KeyEdit<Key> removeRow(Key key) {
    return {EditOp::Remove, key};
}
consteval KeyEdit<std::string_view> removeBlock(std::string_view label) {
    return {EditOp::RemoveBlock, label};
}
consteval KeyEdit<std::string_view> moveAfter(std::string_view name, std::string_view other) {
    return {EditOp::MoveAfter, name, other};
}
template <typename Key>
requires std::is_enum_v<Key>
consteval KeyEdit<Key> moveAfter(Key key, Key other) {
    return {EditOp::MoveAfter, key, other};
}
template <typename Row>
consteval TableEdit<Row> insertBefore(typename TableEdit<Row>::Key key, Row row) {
    return {EditOp::InsertBefore, key, row};
}
template <typename Row>
consteval TableEdit<Row> insertBeforeBlock(std::string_view label, Row row) {
    return {EditOp::InsertBeforeBlock, label, row};
}
template <typename Row>
consteval TableEdit<Row> replaceRow(typename TableEdit<Row>::Key key, Row row) {
    return {EditOp::Replace, key, row};
}
// `patch(target row, with)` changes the fields the edit is about.
template <typename Row>
consteval TableEdit<Row> patchRow(typename TableEdit<Row>::Key key, Row with,
                                  void (*patch)(Row&, const Row&)) {
    return {EditOp::Patch, key, with, patch};
}

// `rows` inserted, in their order, before the row `key` (or, with
// EditOp::InsertBeforeBlock, before the block labelled `key`): a row block
// written once joins a table.
template <typename Row, std::size_t K>
consteval std::array<TableEdit<Row>, K> insertRows(EditOp op, typename TableEdit<Row>::Key key,
                                                   const std::array<Row, K>& rows) {
    std::array<TableEdit<Row>, K> edits{};
    for (std::size_t i = 0; i < K; ++i)
        edits[i] = TableEdit<Row>(op, key, rows[i]);
    return edits;
}
template <typename Row, std::size_t K>
consteval std::array<TableEdit<Row>, K> insertRowsBefore(typename TableEdit<Row>::Key key,
                                                         const std::array<Row, K>& rows) {
    return insertRows(EditOp::InsertBefore, key, rows);
}

namespace edit_detail {

template <typename T>
struct EditList {
    static constexpr std::size_t count = 1;
};
template <typename T, std::size_t K>
struct EditList<std::array<T, K>> {
    static constexpr std::size_t count = K;
};

template <typename Row, std::size_t E, typename Edit>
consteval void append(std::array<TableEdit<Row>, E>& list, std::size_t& next, const Edit& edit) {
    if constexpr (EditList<Edit>::count != 1 || requires { edit.size(); }) {
        for (const auto& one : edit)
            list[next++] = TableEdit<Row>(one);
    } else {
        list[next++] = TableEdit<Row>(edit);
    }
}

template <typename Row>
constexpr bool hasBlocks = requires(const Row& row) {
    blockKey(row);
    closesBlock(row);
};

// The one row whose key (or, for a block, label) is `target`.
template <typename Row, std::size_t C, typename Key>
consteval std::size_t findRow(const std::array<Row, C>& rows, std::size_t count, const Key& target,
                              bool block) {
    std::size_t found = count;
    for (std::size_t i = 0; i < count; ++i) {
        bool hit = false;
        if (block) {
            if constexpr (hasBlocks<Row>) hit = blockKey(rows[i]) == target;
        } else {
            hit = editKey(rows[i]) == target;
        }
        if (!hit) continue;
        if (found != count) tableError("edit names more than one row");
        found = i;
    }
    if (found == count) tableError("edit names no row");
    return found;
}

template <typename Row, std::size_t C>
consteval void eraseRows(std::array<Row, C>& rows, std::size_t& count, std::size_t first,
                         std::size_t n) {
    for (std::size_t i = first; i + n < count; ++i)
        rows[i] = rows[i + n];
    count -= n;
}

template <typename Row, std::size_t C>
consteval void insertRow(std::array<Row, C>& rows, std::size_t& count, std::size_t at,
                         const Row& row) {
    if (count == C) tableError("edits overflow");
    for (std::size_t i = count; i > at; --i)
        rows[i] = rows[i - 1];
    rows[at] = row;
    ++count;
}

// The index one past the end row that closes the block opening at `first`.
template <typename Row, std::size_t C>
consteval std::size_t blockEnd(const std::array<Row, C>& rows, std::size_t count,
                               std::size_t first) {
    if constexpr (hasBlocks<Row>) {
        int depth = 0;
        for (std::size_t last = first; last < count; ++last) {
            if (!blockKey(rows[last]).empty()) ++depth;
            if (closesBlock(rows[last]) && --depth == 0) return last + 1;
        }
    }
    tableError("block without end");
    return count;
}

}  // namespace edit_detail

// `base` with the edits applied in order. An edit is a KeyEdit, a TableEdit
// or a std::array of them (an edit list several members share). M is the
// resulting row count and must match.
template <std::size_t M, typename Row, std::size_t N, typename... Edits>
consteval std::array<Row, M> editedRows(const std::array<Row, N>& base, const Edits&... edits) {
    constexpr std::size_t E = (edit_detail::EditList<Edits>::count + ... + 0);
    std::array<TableEdit<Row>, E> list{};
    std::size_t listed = 0;
    (edit_detail::append<Row>(list, listed, edits), ...);

    std::array<Row, N + E> rows{};
    std::size_t count = N;
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = base[i];
    for (const TableEdit<Row>& edit : list) {
        switch (edit.op) {
            case EditOp::Remove:
                edit_detail::eraseRows(rows, count,
                                       edit_detail::findRow(rows, count, edit.target, false), 1);
                break;
            case EditOp::RemoveBlock: {
                const std::size_t first = edit_detail::findRow(rows, count, edit.target, true);
                edit_detail::eraseRows(rows, count, first,
                                       edit_detail::blockEnd(rows, count, first) - first);
                break;
            }
            case EditOp::InsertBefore:
                edit_detail::insertRow(
                    rows, count, edit_detail::findRow(rows, count, edit.target, false), edit.row);
                break;
            case EditOp::InsertBeforeBlock:
                edit_detail::insertRow(
                    rows, count, edit_detail::findRow(rows, count, edit.target, true), edit.row);
                break;
            case EditOp::MoveAfter: {
                const std::size_t from = edit_detail::findRow(rows, count, edit.target, false);
                const Row moved = rows[from];
                edit_detail::eraseRows(rows, count, from, 1);
                edit_detail::insertRow(
                    rows, count, edit_detail::findRow(rows, count, edit.other, false) + 1, moved);
                break;
            }
            case EditOp::Replace:
                rows[edit_detail::findRow(rows, count, edit.target, false)] = edit.row;
                break;
            case EditOp::Patch:
                edit.patch(rows[edit_detail::findRow(rows, count, edit.target, false)], edit.row);
                break;
        }
    }
    if (count != M) tableError("edits do not give the declared size");
    std::array<Row, M> out{};
    for (std::size_t i = 0; i < M; ++i)
        out[i] = rows[i];
    return out;
}

// The one row of `rows` whose key is `key`: a row a member takes back from a
// block or another table. A key that names no row stops the build.
template <typename Row, std::size_t N>
consteval Row rowOf(const std::array<Row, N>& rows, typename TableEdit<Row>::Key key) {
    return rows[edit_detail::findRow(rows, N, key, false)];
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

namespace edit_detail {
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
}  // namespace edit_detail

// The pattern with its '#' replaced by N, NUL-terminated in constant data:
// numbered<"FG_TRIGGER_PULSEFORMGEN#_DELAY", 2>() is "FG_TRIGGER_PULSEFORMGEN2_DELAY".
template <NumberedText Pattern, int N>
consteval const char* numbered() {
    return edit_detail::NumberedStorage<Pattern, N>::text.data();
}

// Row lists one after the other.
template <typename Row, std::size_t... Ns>
consteval std::array<Row, (Ns + ...)> joinRows(const std::array<Row, Ns>&... parts) {
    std::array<Row, (Ns + ...)> out{};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + next), next += Ns), ...);
    return out;
}

// `group<0>() ... group<Count - 1>()` one after the other: the numbered
// groups (pulse-form generators 0 to 3) and the per-port twins (port N).
template <int Count, auto Group>
consteval auto repeatedGroup() {
    return [&]<int... Ns>(std::integer_sequence<int, Ns...>) {
        return joinRows(Group.template operator()<Ns>()...);
    }
    (std::make_integer_sequence<int, Count>{});
}

}  // namespace px5::applet::table

namespace px5::applet {
using namespace px5::applet::table;
}  // namespace px5::applet
