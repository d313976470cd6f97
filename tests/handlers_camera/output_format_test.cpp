/*
 * Checks the output-format helpers. It covers the bits per component of each known format code,
 * the choice of the input that delivers a requested format, the trash value of an input, and the
 * dynamic shift for each bit alignment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "px5/camera/OutputFormat.h"

namespace px5::camera {
namespace {

TEST(OutputFormat, BitsPerComponentOfEveryKnownCode) {
    struct Case {
        std::int32_t code;
        std::uint32_t bits;
    };
    const Case cases[] = {{2, 8},  {3, 8},   {50, 8}, {5, 10}, {21, 10}, {7, 12},  {22, 12},
                          {9, 14}, {23, 14}, {1, 16}, {6, 16}, {4, 32},  {20, 32}, {8, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(outputFormatBits(c.code), c.bits) << c.code;
    // Codes outside the table, negative ones included, give an empty result instead of a bit
    // count.
    for (std::int32_t code : {0, 10, 408, -1})
        EXPECT_FALSE(outputFormatBits(code)) << code;
}

TEST(OutputFormat, TheLaterInputOfTwoDeliveringTheFormatIsChosen) {
    const std::vector<OutputFormatInput> inputs{
        {2, 8, true}, {5, 10, true}, {2, 8, false}, {6, 16, true}};
    // Format 2 comes from inputs 0 and 2, and the later one, index 2, wins whatever its third
    // field holds.
    const auto col24 = chooseOutputFormatInput(inputs, 2);
    ASSERT_TRUE(col24);
    EXPECT_EQ(col24->inputIndex, 2u);
    EXPECT_EQ(col24->bitsPerComponent, 8u);
    EXPECT_EQ(chooseOutputFormatInput(inputs, 6)->inputIndex, 3u);
    // A format that no input delivers gives nothing, and so does an empty input list.
    EXPECT_FALSE(chooseOutputFormatInput(inputs, 7));
    EXPECT_FALSE(chooseOutputFormatInput({}, 2));
    // Input 0 delivers format 2 and gets 0, while input 1 delivers format 5 and gets 1.
    EXPECT_EQ(trashValue(inputs[0], 2), 0u);
    EXPECT_EQ(trashValue(inputs[1], 2), 1u);
}

TEST(OutputFormat, DynamicShiftPerAlignment) {
    constexpr std::int32_t kBase = 16;
    struct Case {
        std::int32_t alignment, custom, bits, cap;
        DynamicShift expected;
    };
    // Rejected cases give -6000 for a custom shift outside 0 to base - 1 or one needing more bits
    // than the output has, and -2031 for an alignment code that is not known.
    const Case cases[] = {
        {kLeftAligned, 0, 16, 12, {0, 0}},   // 48-bit colour: base - 16
        {kRightAligned, 0, 16, 12, {0, 4}},  // right alignment stops at the cap: base - 12
        {kRightAligned, 0, 10, 12, {0, 6}},  // below the cap: base - bits
        {kRightAligned, 0, 16, 16, {0, 0}},  // a cap of 16
        {kLeftAligned, 0, 8, 12, {0, 8}},
        {kCustomBitShift, 7, 8, 12, {0, 15}},  // base - 1 is the last shift that fits
        {kCustomBitShift, 8, 8, 12, {-6000, 0}},
        {kCustomBitShift, 0, 8, 12, {0, 8}},
        {kCustomBitShift, 12, 8, 12, {-6000, 0}},  // a 12-bit shift kept while going to 8 bits
        {kCustomBitShift, -9, 8, 12, {-6000, 0}},
        {3, 0, 8, 12, {-2031, 0}},
        {-1, 0, 8, 12, {-2031, 0}},
    };
    for (const Case& c : cases) {
        const DynamicShift got = dynamicShift(c.alignment, c.custom, kBase, c.bits, c.cap);
        EXPECT_EQ(got.error, c.expected.error) << c.alignment << " " << c.custom << " " << c.bits;
        // The shift is compared only when no error is reported.
        if (got.error == 0) {
            EXPECT_EQ(got.shift, c.expected.shift);
        }
    }
}

}  // namespace
}  // namespace px5::camera
