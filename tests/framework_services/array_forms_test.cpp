/*
 * Free functions copy values between a fixed table of 32-bit entries and a caller's record. A run
 * record holds an element type, start, count and value pointer; an element record holds one value
 * and an index. Accepted requests copy in the asked direction. A run outside the table, an
 * unsupported element type or a missing value pointer throws the int px5::error::kInvalidParameter
 * and leaves both sides unchanged. Null record pointers are ignored. thrownCode turns a thrown int
 * into a return value so the tests can compare it.
 */
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "ErrorCodes.h"
#include "ParameterArrayForms.h"

namespace {

constexpr std::size_t kTableSize = 8;
using Table = std::array<uint32_t, kTableSize>;

// sequence(100) gives 100, 101, up to 107, so every entry reveals its own index.
Table sequence(uint32_t first) {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = first + static_cast<uint32_t>(i);
    return table;
}

// Only int throws are caught, and other exceptions pass through. 0 means the call returned
// normally.
int thrownCode(auto&& call) {
    try {
        call();
    } catch (int code) {
        return code;
    }
    return 0;
}

TEST(ArrayForms, RunCopiesBothWays) {
    struct Case {
        uint32_t start;
        uint32_t count;
    };
    // Inside, empty, ending exactly at the last entry, the whole table.
    for (const Case c : {Case{2, 3}, Case{5, 0}, Case{5, 3}, Case{0, 8}, Case{8, 0}}) {
        Table table = sequence(100);
        std::array<uint32_t, kTableSize> values = sequence(500);
        ParameterArrayAccess run{PX5_TYPE_INT, c.start, c.count, values.data()};
        copyRangeToArray(table, &run);
        for (uint32_t i = 0; i < kTableSize; ++i) {
            const bool inRun = i >= c.start && i < c.start + c.count;
            EXPECT_EQ(table[i], inRun ? 500 + i - c.start : 100 + i) << c.start << "+" << c.count;
        }

        std::array<uint32_t, kTableSize> out{};
        ParameterArrayAccess read{PX5_TYPE_UINT, c.start, c.count, out.data()};
        // Reading writes count values to the front of out, taken from table positions start
        // onward. The rest of out keeps its zeros.
        copyRangeFromArray(sequence(100), &read);
        for (uint32_t i = 0; i < kTableSize; ++i) {
            EXPECT_EQ(out[i], i < c.count ? 100 + c.start + i : 0u) << c.start << "+" << c.count;
        }
    }
}

TEST(ArrayForms, RejectedRunsCopyNothing) {
    struct Case {
        const char* name;
        int32_t elementType;
        uint32_t start;
        uint32_t count;
        bool withValues;
    };
    // With start 1, count 0xFFFFFFFF makes start + count wrap to 0 in 32-bit arithmetic, so the
    // range check cannot rest on that sum alone. Of the element types tried, only PX5_TYPE_INT and
    // PX5_TYPE_UINT are accepted.
    const Case cases[] = {
        {"start past the end", PX5_TYPE_INT, 9, 0, true},
        {"run past the end", PX5_TYPE_INT, 6, 3, true},
        {"count wraps around", PX5_TYPE_INT, 1, 0xFFFFFFFFu, true},
        {"64-bit entries", PX5_TYPE_INT64, 0, 2, true},
        {"signed 64-bit entries", PX5_TYPE_UINT64, 0, 2, true},
        {"double entries", PX5_TYPE_DOUBLE, 0, 2, true},
        {"array element code", PX5_TYPE_ARRAY_ELEMENT, 0, 2, true},
        {"type 0", 0, 0, 2, true},
        {"values missing", PX5_TYPE_INT, 0, 2, false},
    };
    for (const auto& c : cases) {
        Table table = sequence(100);
        std::array<uint32_t, kTableSize> values = sequence(500);
        ParameterArrayAccess run{c.elementType, c.start, c.count,
                                 c.withValues ? values.data() : nullptr};
        EXPECT_EQ(thrownCode([&] { copyRangeToArray(table, &run); }), px5::error::kInvalidParameter)
            << c.name;
        // A rejected write leaves the table as it was. The check below does the same for values
        // after a rejected read.
        EXPECT_EQ(table, sequence(100)) << c.name;
        EXPECT_EQ(thrownCode([&] { copyRangeFromArray(table, &run); }),
                  px5::error::kInvalidParameter)
            << c.name;
        EXPECT_EQ(values, sequence(500)) << c.name;
    }
}

TEST(ArrayForms, ElementCopies) {
    Table table = sequence(100);
    // Index 7, the last entry, is accepted.
    ParameterArrayElement last{77, kTableSize - 1};
    copyElementToArray(table, &last);
    EXPECT_EQ(table[kTableSize - 1], 77u);

    ParameterArrayElement read{0, 3};
    copyElementFromArray(table, &read);
    EXPECT_EQ(read.value, 103u);

    // Index 8 equals the table size and is rejected in both directions. The failed read leaves
    // value at 5.
    ParameterArrayElement outside{5, kTableSize};
    EXPECT_EQ(thrownCode([&] { copyElementToArray(table, &outside); }),
              px5::error::kInvalidParameter);
    EXPECT_EQ(thrownCode([&] { copyElementFromArray(table, &outside); }),
              px5::error::kInvalidParameter);
    EXPECT_EQ(outside.value, 5u);
}

TEST(ArrayForms, NullRecordsAreIgnored) {
    Table table = sequence(100);
    EXPECT_NO_THROW(copyElementToArray(table, nullptr));
    EXPECT_NO_THROW(copyElementFromArray(table, nullptr));
    EXPECT_NO_THROW(copyRangeToArray(table, nullptr));
    EXPECT_NO_THROW(copyRangeFromArray(table, nullptr));
    // None of the four null calls touched the table.
    EXPECT_EQ(table, sequence(100));
}

}  // namespace
