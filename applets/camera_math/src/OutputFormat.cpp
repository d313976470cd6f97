/*
 * Maps format codes to their bits per component, picks the input whose format code matches a
 * requested one, and works out the shift that places a value `bits` wide in a word `baseBits` wide
 * for each alignment mode. The functions share no state. Each one answers from its arguments, and
 * the bit lookup also reads a fixed table.
 */
#include "px5/camera/OutputFormat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace px5::camera {

// Linear scan of the table; a code not in it gives nothing.
std::optional<std::uint32_t> outputFormatBits(std::int32_t formatCode) {
    // clang-format off
    static constexpr std::array<std::pair<std::int32_t, std::uint32_t>, 14> kBits{{
        {2, 8}, {3, 8}, {50, 8},
        {5, 10}, {21, 10},
        {7, 12}, {22, 12},
        {9, 14}, {23, 14},
        {1, 16}, {6, 16},
        {4, 32}, {20, 32},
        {8, 1},
    }};
    // clang-format on
    for (const auto& [code, bits] : kBits)
        if (code == formatCode) return bits;
    return std::nullopt;
}

// Every input is scanned and a later match overwrites an earlier one, so with duplicate codes the
// highest index wins. An empty span or no match gives nothing.
std::optional<OutputFormatChoice> chooseOutputFormatInput(std::span<const OutputFormatInput> inputs,
                                                          std::int32_t formatCode) {
    std::optional<OutputFormatChoice> choice;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].formatCode == formatCode)
            choice = OutputFormatChoice{static_cast<std::uint32_t>(i), inputs[i].bitsPerComponent};
    }
    return choice;
}

// Right alignment shifts by baseBits minus bits capped at rightAlignCap (base 16, bits 12, cap 10
// gives 6). Left alignment shifts by baseBits minus bits (16 and 12 give 4).
DynamicShift dynamicShift(std::int32_t alignment, std::int32_t customShift, std::int32_t baseBits,
                          std::int32_t bits, std::int32_t rightAlignCap) {
    // 64-bit so that no cached value can overflow the sums.
    const std::int64_t base = baseBits;
    switch (alignment) {
        case kRightAligned:
            return {0,
                    static_cast<std::int32_t>(base - std::min<std::int64_t>(bits, rightAlignCap))};
        case kLeftAligned:
            return {0, static_cast<std::int32_t>(base - bits)};
        case kCustomBitShift: {
            const std::int64_t shift = std::int64_t{customShift} + base - bits;
            // The custom shift must lie in 0..baseBits-1: custom 2 with base 16 and bits 12 gives
            // 6, while -5 gives -1 and is refused.
            if (shift < 0 || shift > base - 1) return {-6000, 0};
            return {0, static_cast<std::int32_t>(shift)};
        }
        default:
            return {-2031, 0};
    }
}

}  // namespace px5::camera
