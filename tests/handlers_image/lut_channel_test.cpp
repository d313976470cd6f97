/*
 * Tests the lookup-table access checks that a handler runs before touching a table, all taken
 * against a `LutShape`. The checks cover runs and single entries for set and get, and a LUT file's
 * values before they are copied into a table. Each check returns 0 to accept. A set refuses with
 * −6000 for a missing or out-of-range request and −2070 for an unusable element type or a missing
 * buffer, and a get refuses everything with −2070. For sets the range is checked before the
 * element type. The file helpers copy a `LutTable` record into a table and build such a record
 * from a table.
 */
#include "handlers/LutChannel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

using namespace px5::image_path;

TEST(LutChannel, ShapesOfTheApplets) {
    // Entries are 2^bits and the largest value is one less than the entry count.
    EXPECT_EQ(kLut12Bit.entries(), 4096u);
    EXPECT_EQ(kLut12Bit.maxValue(), 4095u);
    EXPECT_EQ(kLut10Bit.entries(), 1024u);
    EXPECT_EQ(kLut10Bit.maxValue(), 1023u);
    EXPECT_EQ(kLut8Bit.entries(), 256u);
    EXPECT_EQ(kLut8Bit.maxValue(), 255u);
}

TEST(LutChannel, RunSetChecksInOrder) {
    // 4097 values, so the "count above the table" run has enough backing data to be read.
    std::vector<uint32_t> values(4097, 7);
    struct Case {
        const char* what;
        int32_t elementType;
        uint32_t start, count;
        bool withValues;
        uint32_t lastValue;
        int32_t expected;
    };
    // The cases show that element types 1 and 2 are the only ones accepted. A 0xFFFFFFFF last
    // value is refused even with signed elements. A count of 0 passes without values, but 16 does
    // not. A start of 5000 with doubles yields −6000 instead of −2070, because the range is
    // checked first.
    const Case cases[] = {
        {"end of the table", 2, 4000, 96, true, 7, 0},
        {"signed entries", 1, 0, 16, true, 4095, 0},
        {"past the end", 2, 4000, 97, true, 7, -6000},
        {"first index outside, count 0", 2, 4096, 0, true, 7, -6000},
        {"count above the table", 2, 0, 4097, true, 7, -6000},
        {"empty run", 2, 0, 0, true, 7, 0},
        {"empty run without values", 2, 0, 0, false, 7, 0},
        {"last value too large", 2, 0, 16, true, 4096, -6000},
        {"negative value", 1, 0, 16, true, 0xFFFFFFFFu, -6000},
        {"double elements", 5, 0, 16, true, 7, -2070},
        {"range before type", 5, 5000, 16, true, 7, -6000},
        {"element form as run", 0x1002, 0, 16, true, 7, -2070},
        {"64-bit elements", 3, 0, 16, true, 7, -2070},
        {"no values", 2, 0, 16, false, 7, -2070},
    };
    for (const Case& c : cases) {
        values.assign(4097, 7);
        // Only the run's last value differs, so a refusal shows the value check reaches the end of
        // the run. For a count of 0, slot 0 is changed but never read.
        values[c.count == 0 ? 0 : c.count - 1] = c.lastValue;
        const ParameterArrayAccess run{c.elementType, c.start, c.count,
                                       c.withValues ? values.data() : nullptr};
        EXPECT_EQ(checkRunSet(kLut12Bit, &run), c.expected) << c.what;
    }
    // A missing run is refused with the set code −6000.
    EXPECT_EQ(checkRunSet(kLut12Bit, nullptr), -6000);
}

// At 8 bits a 256-entry run fits only from index 0. A value of 256 at index 3, not only at the
// end, is also refused.
TEST(LutChannel, RunSetOfSmallerTables) {
    std::vector<uint32_t> values(256, 255);
    const ParameterArrayAccess whole{2, 0, 256, values.data()};
    EXPECT_EQ(checkRunSet(kLut8Bit, &whole), 0);
    const ParameterArrayAccess beyond{2, 1, 256, values.data()};
    EXPECT_EQ(checkRunSet(kLut8Bit, &beyond), -6000);
    values[3] = 256;
    EXPECT_EQ(checkRunSet(kLut8Bit, &whole), -6000);
}

// Gets accept only element types 1 and 2 and any run ending at or before 4096: 4080 + 16 fits and
// 4081 + 16 does not. An empty run needs no buffer. Every refusal here, range included, is −2070.
TEST(LutChannel, RunGetChecks) {
    uint32_t out[16] = {};
    struct Case {
        int32_t elementType;
        uint32_t start, count;
        bool withValues;
        int32_t expected;
    };
    const Case cases[] = {
        {2, 4080, 16, true, 0},    {1, 0, 16, true, 0},         {2, 4081, 16, true, -2070},
        {2, 4096, 0, true, -2070}, {3, 0, 16, true, -2070},     {4, 0, 16, true, -2070},
        {5, 0, 16, true, -2070},   {0x1002, 0, 1, true, -2070}, {0, 0, 1, true, -2070},
        {2, 0, 16, false, -2070},  {2, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        ParameterArrayAccess run{c.elementType, c.start, c.count, c.withValues ? out : nullptr};
        EXPECT_EQ(checkRunGet(kLut12Bit, &run), c.expected)
            << c.elementType << " " << c.start << "+" << c.count;
    }
    EXPECT_EQ(checkRunGet(kLut12Bit, nullptr), -2070);
}

TEST(LutChannel, SingleEntryChecks) {
    // The element is {value, index}: value 4095 at index 4095, the last entry of a 12-bit table.
    const ParameterArrayElement last{4095, 4095};
    const ParameterArrayElement valueTooLarge{4096, 0};
    const ParameterArrayElement indexOutside{0, 4096};
    EXPECT_EQ(checkElementSet(kLut12Bit, &last), 0);
    EXPECT_EQ(checkElementSet(kLut12Bit, &valueTooLarge), -6000);
    EXPECT_EQ(checkElementSet(kLut12Bit, &indexOutside), -6000);
    EXPECT_EQ(checkElementSet(kLut12Bit, nullptr), -6000);
    EXPECT_EQ(checkElementGet(kLut12Bit, &last), 0);
    // The index is still checked on a get, while the value is not.
    EXPECT_EQ(checkElementGet(kLut12Bit, &valueTooLarge), 0);  // a get ignores the value
    EXPECT_EQ(checkElementGet(kLut12Bit, &indexOutside), -2070);
    EXPECT_EQ(checkElementGet(kLut12Bit, nullptr), -2070);
}

TEST(LutChannel, FileTableRangeAndCopy) {
    std::vector<int32_t> fileValues(100);
    // File values 1000..1099, all within 0..4095.
    std::iota(fileValues.begin(), fileValues.end(), 1000);
    LutTable fromFile;
    fromFile.values = fileValues.data();
    fromFile.nrOfElements = 100;
    EXPECT_TRUE(lutFileValuesInRange(kLut12Bit, fromFile));

    // A short file replaces its entries and leaves the rest.
    std::vector<uint32_t> table(4096, 5);
    // Only `nrOfElements` entries are copied, from the front of the table.
    copyLutFileEntries(fromFile, table);
    EXPECT_EQ(table[0], 1000u);
    EXPECT_EQ(table[99], 1099u);
    EXPECT_EQ(table[100], 5u);

    // One above the 12-bit maximum and −1 are both outside 0..4095.
    for (int32_t bad : {4096, -1}) {
        fileValues[50] = bad;
        EXPECT_FALSE(lutFileValuesInRange(kLut12Bit, fromFile)) << bad;
    }
    // Only the entries that would be copied count.
    fileValues[50] = 300;
    // 300 exceeds the 8-bit maximum of 255. With `nrOfElements` 0 no value is examined, so the
    // same data passes.
    EXPECT_FALSE(lutFileValuesInRange(kLut8Bit, fromFile));
    fromFile.nrOfElements = 0;
    EXPECT_TRUE(lutFileValuesInRange(kLut8Bit, fromFile));
}

TEST(LutChannel, FileRecordOfATable) {
    std::vector<uint32_t> table(1024);
    std::iota(table.begin(), table.end(), 0u);
    // The record takes its id from the argument and its element count from the table size. Format
    // and number are zero, and its values mirror the table.
    const LutTable record = lutFileRecord(2, table);
    EXPECT_EQ(record.id, 2);
    EXPECT_EQ(record.nrOfElements, 1024);
    EXPECT_EQ(record.format, 0);
    EXPECT_EQ(record.number, 0);
    EXPECT_EQ(record.values[1023], 1023);
}

}  // namespace
