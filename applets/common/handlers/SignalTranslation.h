// The signal routing of the line-scan applets names a board signal by a signal
// identifier and a polarity; the design's selectors take a select code and an
// invert flag; older clients name a camera-control mapping by one legacy CC
// code. This file holds the tables between these forms and one lookup each:
//   - selectSignal: identifier and polarity to select code and invert flag,
//     through the applet's table (AppletTables::signalSelects): the two-camera
//     table of the dual applets (mapTriggerOutputSource) or the one-camera
//     table of the single applets (mapSignalToSelectIndex), which lacks the
//     second camera's signals;
//   - decodeCcSelect / encodeCcSelect: legacy code to (identifier, polarity)
//     and back, on the port's own camera.
// The setters check a value against their value list first; the lookups'
// -2031 is reached only by a caller that does not.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "rows/TableEdits.h"
#include "values/SignalRoutingValues.h"

namespace px5::applet {

inline constexpr std::int32_t kSignalGnd = 4;
inline constexpr std::int32_t kSignalVcc = 5;
inline constexpr std::int32_t kPolarityLow = 0;
inline constexpr std::int32_t kPolarityHigh = 1;

// Camera c's ExSync, ExSync2 and flash are 2000 + 10·c + 0, 1, 2, its LVAL and
// FVAL + 7 and + 8.
inline constexpr std::int32_t kCameraSignalStep = 10;
constexpr bool firstCameraSignal(std::int32_t signal) {
    return signal >= 2000 && signal < 2000 + kCameraSignalStep;
}
// Camera 0's signal `signal` as camera `camera`'s; any other identifier unchanged.
constexpr std::int32_t onCamera(std::int32_t signal, std::int32_t camera) {
    return firstCameraSignal(signal) ? signal + camera * kCameraSignalStep : signal;
}

// What the design's selector receives.
struct SignalSelect {
    std::int32_t select = 0;
    std::int32_t invert = 0;
    bool operator==(const SignalSelect&) const = default;
};

// How a row's invert flag is formed: from the polarity (FG_LOW inverts), or
// fixed whatever the polarity (the two constant levels).
enum class SignalInvert : std::uint8_t { ByPolarity, Never, Always };

struct SignalSelectRow {
    std::int32_t signal;
    std::int32_t select;
    SignalInvert invert = SignalInvert::ByPolarity;
};

// One applet's translation table.
struct SignalSelectTable {
    std::span<const SignalSelectRow> rows;
};

// clang-format off
// Every signal of a two-camera board: the constants, each camera's ExSync,
// ExSync2, flash, LVAL and FVAL, the card inputs GPI 0..7 and the front
// inputs 0..3, then each camera's line and frame transfer starts and ends.
inline constexpr std::array<SignalSelectRow, 32> kTwoCameraSignalRows{{
    {kSignalGnd, 0, SignalInvert::Never},
    {kSignalVcc, 0, SignalInvert::Always},
    {2000, 1}, {2001, 2}, {2002, 3}, {2007, 4}, {2008, 5},
    {2010, 6}, {2011, 7}, {2012, 8}, {2017, 9}, {2018, 10},
    {1001, 21}, {1011, 22}, {1021, 23}, {1031, 24}, {1041, 25}, {1051, 26}, {1061, 27}, {1071, 28},
    {1081, 29}, {1091, 30}, {1101, 31}, {1111, 32},
    {2100, 33}, {2101, 34}, {2102, 35}, {2103, 36},
    {2110, 37}, {2111, 38}, {2112, 39}, {2113, 40},
}};
// clang-format on

// Whether `signal` is one of the second camera's (its ExSync, ExSync2, flash,
// LVAL, FVAL and transfer signals).
constexpr bool secondCameraSignal(std::int32_t signal) {
    return (signal >= 2010 && signal <= 2018) || (signal >= 2110 && signal <= 2113);
}
// The one-camera board: the same less the second camera's nine signals.
inline constexpr std::array<SignalSelectRow, 23> kOneCameraSignalRows = [] {
    std::array<SignalSelectRow, 23> rows{};
    std::size_t next = 0;
    for (const SignalSelectRow& row : kTwoCameraSignalRows) {
        if (secondCameraSignal(row.signal)) continue;
        if (next == rows.size()) table::tableError("one-camera signal table too small");
        rows[next++] = row;
    }
    if (next != rows.size()) table::tableError("one-camera signal table too large");
    return rows;
}();

// mapTriggerOutputSource: the dual line-scan applets' translation.
inline constexpr SignalSelectTable kTwoCameraSignalSelects{kTwoCameraSignalRows};
// mapSignalToSelectIndex: the single line-scan applets' translation.
inline constexpr SignalSelectTable kOneCameraSignalSelects{kOneCameraSignalRows};

// The select code and invert flag of `signal` at `polarity`: the polarity
// FG_LOW (0) inverts, any other value does not; the constants ignore it (GND
// drives low, VCC high). A signal the table lacks throws -2031.
SignalSelect selectSignal(const SignalSelectTable& table, std::int32_t signal,
                          std::int32_t polarity);

// The (identifier, polarity) a legacy CC code stands for on the port whose
// camera is `camera`; nothing for FG_OTHER (-1), which leaves a mapping as it
// is; -2031 for a code outside the 33 legacy codes.
std::optional<SignalPair> decodeCcSelect(std::int32_t code, std::int32_t camera);

// The legacy code of a mapping on the port whose camera is `camera`, or
// FG_OTHER (-1) when no legacy code names it (another camera's signals,
// LVAL, FVAL, the transfer signals, unknown identifiers). A polarity other
// than FG_HIGH counts as FG_LOW; the constants ignore it.
std::int32_t encodeCcSelect(const SignalPair& mapping, std::int32_t camera);

inline constexpr std::int32_t kCcSelectOther = -1;

}  // namespace px5::applet
