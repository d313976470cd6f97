/*
 * Tests `buildProcessingTable`, which fills a lookup table for a `LutShape` from a
 * `ProcessingValues` of offset, gain, gamma and invert. The `build` helper pre-fills the table and
 * returns it after one call. Tests cover identity and inversion at all three shapes, and chosen
 * entries at 12 bits for single-parameter changes. They also cover settings that make the whole
 * table one value, and a not-a-number offset.
 */
#include "handlers/GammaLut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace px5::image_path;

std::vector<uint32_t> build(double offset, double gain, double gamma, int32_t invert,
                            const LutShape& shape = kLut12Bit) {
    // Pre-filled with 0xDEAD, so an entry the builder skipped would differ from every expected
    // value.
    std::vector<uint32_t> table(shape.entries(), 0xDEAD);
    buildProcessingTable(shape, ProcessingValues{offset, gain, gamma, invert}, table);
    return table;
}

// With offset 0, gain 1 and gamma 1, entry i is i, and invert 1 gives maxValue − i: 4095, 1023 or
// 255 minus i.
TEST(GammaLut, IdentityAndInverted) {
    for (const LutShape& shape : {kLut12Bit, kLut10Bit, kLut8Bit}) {
        const std::vector<uint32_t> identity = build(0, 1, 1, 0, shape);
        const std::vector<uint32_t> inverted = build(0, 1, 1, 1, shape);
        for (uint32_t i = 0; i < shape.entries(); ++i) {
            ASSERT_EQ(identity[i], i);
            ASSERT_EQ(inverted[i], shape.maxValue() - i);
        }
    }
    // Only an invert of exactly 1 inverts.
    EXPECT_EQ(build(0, 1, 1, 2)[10], 10u);
}

TEST(GammaLut, ChosenEntries) {
    struct Case {
        const char* what;
        double offset, gain, gamma;
        std::vector<std::pair<uint32_t, uint32_t>> entries;
    };
    // The expected entries agree with maxValue × (ratio)^(1/gamma), rounded and clamped to
    // 0..4095. Gamma 2 at entry 1024 gives √(1024 × 4095) ≈ 2047.75 → 2048. Offset 0.25 adds 0.25
    // × 4095 ≈ 1023.75 → 1024 at entry 0. Gain 2 clamps from entry 2048 on. Gamma 0 gives 0 except
    // the last entry.
    const Case cases[] = {
        {"gamma 2", 0, 1, 2, {{1, 64}, {2, 90}, {1024, 2048}, {2048, 2896}, {4095, 4095}}},
        {"gamma 0.5", 0, 1, 0.5, {{1, 0}, {64, 1}, {1024, 256}, {2048, 1024}, {4094, 4093}}},
        {"offset 0.25", 0.25, 1, 1, {{0, 1024}, {3070, 4094}, {3071, 4095}, {4095, 4095}}},
        {"gain 2", 0, 2, 1, {{1, 2}, {2047, 4094}, {2048, 4095}, {4095, 4095}}},
        {"gain 4096, gamma 0.5", 0, 4096, 0.5, {{0, 0}, {1, 4095}, {4095, 4095}}},
        {"gamma 0", 0, 1, 0, {{0, 0}, {4094, 0}, {4095, 4095}}},
        {"gamma 0, gain 2", 0, 2, 0, {{2047, 0}, {2048, 4095}}},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> table = build(c.offset, c.gain, c.gamma, 0);
        for (const auto& [index, value] : c.entries) {
            EXPECT_EQ(table[index], value) << c.what << ", entry " << index;
        }
    }
}

TEST(GammaLut, WholeTableExtremes) {
    struct Case {
        const char* what;
        double offset, gain, gamma;
        int32_t invert;
        uint32_t every;
    };
    // Offset −1 and gain 0 push every ratio to 0 or below, so every entry is 0. Gamma −1 raises
    // every ratio to −1, which is infinite at entry 0 and at least 1 elsewhere, so the whole table
    // clamps to 4095. Inverted, it is all 0.
    const Case cases[] = {
        {"offset -1", -1, 1, 1, 0, 0},
        {"gamma -1", 0, 1, -1, 0, 4095},  // entry 0: an infinite power
        {"gamma -1 inverted", 0, 1, -1, 1, 0},
        {"gain 0", 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> table = build(c.offset, c.gain, c.gamma, c.invert);
        for (uint32_t i = 0; i < table.size(); ++i) {
            ASSERT_EQ(table[i], c.every) << c.what << ", entry " << i;
        }
    }
}

// A NaN offset yields 0 at both ends, and inversion does not turn that 0 into the maximum.
TEST(GammaLut, NotANumberGivesZeroInvertedOrNot) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int32_t invert : {0, 1}) {
        const std::vector<uint32_t> table = build(nan, 1, 1, invert);
        EXPECT_EQ(table[0], 0u);
        EXPECT_EQ(table[4095], 0u);
    }
}

}  // namespace
