/*
 * Validates and copies lookup-table traffic against a table's shape. The set checks test a run or
 * single entry for position, element type and value before the caller caches anything; the get
 * checks test only position, type and buffer. Each check returns an error code, kOk when accepted,
 * and leaves throwing to the caller. The file helpers bound a parsed file table to the cached
 * table and wrap a cached table as a record for the file writer.
 */
#include "LutChannel.h"

#include <algorithm>

#include "ErrorCodes.h"

namespace px5::image_path {

namespace {

// first + count lies within the table (no run passes entry entries - 1).
bool runFits(const LutShape& shape, uint32_t first, uint32_t count) {
    const uint32_t entries = shape.entries();
    // Written so nothing overflows: with 4096 entries, first 4000 and count 100 fail since 4000 >
    // 4096 - 100; count <= entries keeps that subtraction from wrapping.
    return first < entries && count <= entries && first <= entries - count;
}

bool carries32BitEntries(int32_t elementType) {
    return elementType == kRunSigned32 || elementType == kRunUnsigned32;
}

}  // namespace

int32_t checkRunSet(const LutShape& shape, const ParameterArrayAccess* run) {
    using namespace px5::error;
    if (run == nullptr || !runFits(shape, run->start, run->count)) return kValueNotAccepted;
    if (!carries32BitEntries(run->elementType)) return kInvalidParameter;
    // An empty run passes without its buffer being read, so its values may be null.
    if (run->count == 0) return kOk;
    if (run->values == nullptr) return kInvalidParameter;
    const auto* values = static_cast<const uint32_t*>(run->values);
    // Values are read as unsigned even for kRunSigned32, so a negative entry fails the range.
    const bool inRange = std::all_of(values, values + run->count,
                                     [&](uint32_t value) { return value <= shape.maxValue(); });
    return inRange ? kOk : kValueNotAccepted;
}

int32_t checkRunGet(const LutShape& shape, const ParameterArrayAccess* run) {
    using namespace px5::error;
    if (run == nullptr || !runFits(shape, run->start, run->count)) return kInvalidParameter;
    if (!carries32BitEntries(run->elementType)) return kInvalidParameter;
    if (run->count > 0 && run->values == nullptr) return kInvalidParameter;
    return kOk;
}

int32_t checkElementSet(const LutShape& shape, const ParameterArrayElement* element) {
    using namespace px5::error;
    if (element == nullptr || element->index >= shape.entries() ||
        element->value > shape.maxValue()) {
        return kValueNotAccepted;
    }
    return kOk;
}

int32_t checkElementGet(const LutShape& shape, const ParameterArrayElement* element) {
    using namespace px5::error;
    if (element == nullptr || element->index >= shape.entries()) return kInvalidParameter;
    return kOk;
}

bool lutFileValuesInRange(const LutShape& shape, const LutTable& fileTable) {
    // A negative parser count counts as zero; only entries up to the table's size are checked, the
    // same bound copyLutFileEntries copies.
    const auto count = static_cast<uint32_t>(std::max(fileTable.nrOfElements, 0));
    const uint32_t copied = std::min(count, shape.entries());
    if (copied > 0 && fileTable.values == nullptr) return false;
    return std::all_of(fileTable.values, fileTable.values + copied, [&](int32_t value) {
        return value >= 0 && static_cast<uint32_t>(value) <= shape.maxValue();
    });
}

void copyLutFileEntries(const LutTable& fileTable, std::span<uint32_t> table) {
    const auto count = static_cast<size_t>(std::max(fileTable.nrOfElements, 0));
    const size_t copied = std::min(count, table.size());
    if (fileTable.values == nullptr) return;
    std::copy_n(fileTable.values, copied, table.begin());
}

LutTable lutFileRecord(int32_t channel, std::span<const uint32_t> table) {
    LutTable record;
    // The writer takes non-const values but only reads them.
    record.values = reinterpret_cast<int32_t*>(const_cast<uint32_t*>(table.data()));
    record.id = channel;
    record.nrOfElements = static_cast<int32_t>(table.size());
    return record;
}

}  // namespace px5::image_path
