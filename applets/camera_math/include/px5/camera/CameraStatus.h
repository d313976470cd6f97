// The words the camera-status and board-status getters compose from what the
// design and the SDK library report.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace px5::camera {

// Frame-buffer fill level (percent) as the two-bit code of the extended camera
// status: below 25 → 0, 25..49 → 1, 50..74 → 2, 75 and above → 3.
constexpr std::uint32_t fillLevelCode(std::uint32_t percent) {
    if (percent < 25) return 0;
    if (percent < 50) return 1;
    if (percent < 75) return 2;
    return 3;
}

// The extended camera status: the SDK library's word with bit 0 forced on while
// the camera simulator feeds the port, bits 6-7 replaced by the fill-level code and
// bit 5 by the overflow flag (bit 0 of `overflow`); every other bit passes through.
constexpr std::uint32_t extendedCameraStatus(std::uint32_t libraryWord, bool simulatorEnabled,
                                             std::uint32_t fillLevelPercent,
                                             std::uint32_t overflow) {
    std::uint32_t word = libraryWord;
    if (simulatorEnabled) word |= 1u;
    word &= ~0xE0u;
    return word | (fillLevelCode(fillLevelPercent) << 6) | ((overflow & 1u) << 5);
}

// The port's fill level: 100 after an overflow, else the fullest of its memory
// banks (folded two at a time).
constexpr std::uint32_t portFillLevel(std::uint32_t bankA, std::uint32_t bankB) {
    return std::max(bankA, bankB);
}

// The design reports "board is the alternative one" inverted: 0 → 1, 1 → 0;
// anything else is undefined (the getter answers -2031).
constexpr std::optional<std::int32_t> alternativeBoardFlag(std::uint32_t designValue) {
    if (designValue == 0) return 1;
    if (designValue == 1) return 0;
    return std::nullopt;
}

}  // namespace px5::camera
