// A one-camera table derived from its two-camera family's: the rows of the
// second camera are left out (names in its camera process 1 or of its camera
// 1 in the shared trigger process), and the shared trigger process 2 of a
// two-camera design becomes process 1, where a one-camera design has it.
//
//   constexpr auto& kRows = OneCameraRows<kTwoCameraRows, &GwParameter::name>::rows;
//
// The renamed names are NUL-terminated texts in constant data of their own,
// made when the program is built.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace px5::single_line::detail {

inline constexpr std::string_view kSecondCameraProcess = "Device1_Process1_";
inline constexpr std::string_view kSecondTriggerCamera = "_CamTrigger1_";
inline constexpr std::string_view kTwoCameraTriggerProcess = "Device1_Process2_";
// The digit that names the trigger process in a one-camera design.
inline constexpr char kOneCameraTriggerDigit = '1';

// Whether a design name belongs to the second camera of a two-camera design.
// (Searched by comparison: string_view::find compares a pointer with null,
// which a sanitizer build cannot evaluate while compiling.)
constexpr bool ofSecondCamera(std::string_view name) {
    if (name.starts_with(kSecondCameraProcess)) return true;
    for (std::size_t i = 0; i + kSecondTriggerCamera.size() <= name.size(); ++i) {
        if (name.substr(i, kSecondTriggerCamera.size()) == kSecondTriggerCamera) return true;
    }
    return false;
}

// `Name` is the row's name field (a std::string_view member).
template <const auto& TwoCameraRows, auto Name>
struct OneCameraRows {
    using Row = typename std::remove_cvref_t<decltype(TwoCameraRows)>::value_type;

    static constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const Row& row : TwoCameraRows)
            n += ofSecondCamera(row.*Name) ? 0 : 1;
        return n;
    }();
    static constexpr std::size_t characters = [] {
        std::size_t n = 0;
        for (const Row& row : TwoCameraRows) {
            if (!ofSecondCamera(row.*Name)) n += (row.*Name).size() + 1;
        }
        return n;
    }();
    // The kept rows' names one after the other, each NUL-terminated, with the
    // trigger process renumbered (the name keeps its length).
    static constexpr std::array<char, characters> names = [] {
        std::array<char, characters> out{};
        std::size_t at = 0;
        for (const Row& row : TwoCameraRows) {
            const std::string_view name = row.*Name;
            if (ofSecondCamera(name)) continue;
            for (std::size_t i = 0; i < name.size(); ++i)
                out[at + i] = name[i];
            if (name.starts_with(kTwoCameraTriggerProcess)) {
                out[at + kTwoCameraTriggerProcess.size() - 2] = kOneCameraTriggerDigit;
            }
            at += name.size() + 1;
        }
        return out;
    }();
    static constexpr std::array<Row, count> rows = [] {
        std::array<Row, count> out{};
        std::size_t next = 0;
        std::size_t at = 0;
        for (const Row& row : TwoCameraRows) {
            const std::string_view name = row.*Name;
            if (ofSecondCamera(name)) continue;
            out[next] = row;
            out[next].*Name = std::string_view(names.data() + at, name.size());
            at += name.size() + 1;
            ++next;
        }
        return out;
    }();
};

}  // namespace px5::single_line::detail
