// Output format and bit alignment: which converter input delivers a format, which
// trash switch each converter gets, and the dynamic shift that places the camera's
// bits within the output word.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace px5::camera {

inline constexpr std::int32_t kRightAligned = 0;
inline constexpr std::int32_t kLeftAligned = 1;
inline constexpr std::int32_t kCustomBitShift = 2;

// Bits per component of an output-format code (FG_GRAY 8, FG_COL30 10, ...), or
// nothing for a code outside the table (-2031).
std::optional<std::uint32_t> outputFormatBits(std::int32_t formatCode);

// One converter input of a port's output-format stage, as the design's metadata
// describes it.
struct OutputFormatInput {
    std::int32_t formatCode = 0;
    std::uint32_t bitsPerComponent = 0;
    bool hasTrashSwitch = false;     // a converter that discards its data while not chosen
    std::int32_t trashSwitchId = 0;  // that switch's design-parameter id
};

struct OutputFormatChoice {
    std::uint32_t inputIndex = 0;  // the input the source selector picks
    std::uint32_t bitsPerComponent = 0;
};

// The input that delivers `formatCode` (the later one when two do), or nothing when
// no input delivers it. Its converter's trash switch is opened (0), every other
// converter's switch closed (1): see trashValue.
std::optional<OutputFormatChoice> chooseOutputFormatInput(std::span<const OutputFormatInput> inputs,
                                                          std::int32_t formatCode);

constexpr std::uint32_t trashValue(const OutputFormatInput& input, std::int32_t formatCode) {
    return input.formatCode == formatCode ? 0u : 1u;
}

struct DynamicShift {
    std::int32_t error = 0;  // 0, -6000 (custom shift out of range) or -2031 (unknown alignment)
    std::int32_t shift = 0;
};

// The dynamic shift for an alignment: right alignment moves the top bit to
// `rightAlignCap` at most (12 in most applets), left alignment to the top of the
// `baseBits` wide word, and the custom mode adds `customShift` to the left-aligned
// position, which must stay within 0 .. baseBits - 1.
DynamicShift dynamicShift(std::int32_t alignment, std::int32_t customShift, std::int32_t baseBits,
                          std::int32_t bits, std::int32_t rightAlignCap);

}  // namespace px5::camera
