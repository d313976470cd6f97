// Lookup tables of an image path: the shape of one table (entries, value
// bits), the checks of the array value forms that write and read a table's
// entries, and the checks and copy of a table taken from a LUT file.
//
// One shape serves every applet: colour applets keep three channels of one
// shape (red, green, blue), gray applets one; the table sizes are 4096 entries
// of 12 bits, 1024 of 10 bits or 256 of 8 bits.
#pragma once

#include <cstdint>
#include <span>

#include "LutFileParser.h"
#include "boardapi/types.h"

namespace px5::image_path {

struct LutShape {
    uint32_t inBits;   // 2^inBits entries
    uint32_t outBits;  // entries from 0 to 2^outBits - 1

    constexpr uint32_t entries() const { return 1u << inBits; }
    constexpr uint32_t maxValue() const { return (1u << outBits) - 1u; }
};

inline constexpr LutShape kLut12Bit{12, 12};
inline constexpr LutShape kLut10Bit{10, 10};
inline constexpr LutShape kLut8Bit{8, 8};

// The element types of a run that carry 32-bit entries.
inline constexpr int32_t kRunSigned32 = 1;
inline constexpr int32_t kRunUnsigned32 = 2;

// Checks of a run set (ParameterArrayAccess): 0 when the run may be copied
// into a table of `shape`; else the error code, checked in this order:
//   -6000 no block; a first index, count or run outside the table;
//   -2070 an element type other than 1 and 2, or no values for a count
//         above 0. The element form 0x1002 is refused too, although the
//         design would take it: its values are not 32-bit entries, so the
//         cached table could not take them, and passing the run on would
//         leave the cache and the design with different tables;
//   -6000 a value (read as unsigned 32-bit) above the largest value.
// A count of 0 passes.
int32_t checkRunSet(const LutShape& shape, const ParameterArrayAccess* run);
// Checks of a run get: -2070 for no block, a run outside the table, an element
// type other than 1 and 2, or no values for a count above 0; else 0.
int32_t checkRunGet(const LutShape& shape, const ParameterArrayAccess* run);
// Checks of a single-entry set: -6000 for no record, an index outside the
// table or a value above the largest; else 0.
int32_t checkElementSet(const LutShape& shape, const ParameterArrayElement* element);
// Checks of a single-entry get: -2070 for no record or an index outside the
// table; else 0.
int32_t checkElementGet(const LutShape& shape, const ParameterArrayElement* element);

// A table from a LUT file replaces the first min(its entry count, the table's)
// entries; the rest keep theirs. True when every value that would be copied
// lies between 0 and the shape's largest value.
bool lutFileValuesInRange(const LutShape& shape, const LutTable& fileTable);
// Copies those entries into `table` (of shape.entries() entries), unchecked.
void copyLutFileEntries(const LutTable& fileTable, std::span<uint32_t> table);

// The LUT file record of a table for writing: id = the channel's number in
// the file, nrOfElements = the table's entries, format and number 0, values
// pointing at the table (the writer only reads them; a 32-bit entry is the
// same word signed or unsigned).
LutTable lutFileRecord(int32_t channel, std::span<const uint32_t> table);

}  // namespace px5::image_path
