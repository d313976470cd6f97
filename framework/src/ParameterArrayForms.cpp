/*
 * Copies 32-bit values between a caller's parameter table and requests for a single element or for
 * a run, in either direction. Each request is bounds-checked first, and a bad one throws
 * px5::error::kInvalidParameter. A null request is ignored.
 */
#include "ParameterArrayForms.h"

#include <algorithm>

#include "ErrorCodes.h"

namespace {

void checkIndex(std::size_t tableSize, uint32_t index) {
    if (index >= tableSize) throw px5::error::kInvalidParameter;
}

// Checks a run against the table; only 32-bit entries fit a table of 32-bit
// entries.
void checkRun(std::size_t tableSize, const ParameterArrayAccess& run) {
    if (run.elementType != PX5_TYPE_INT && run.elementType != PX5_TYPE_UINT) {
        throw px5::error::kInvalidParameter;
    }
    // The check is written so that no addition can wrap. With a table of 8, start 6 and count 3
    // fail because 3 > 8 - 6.
    if (run.start > tableSize || run.count > tableSize - run.start) {
        throw px5::error::kInvalidParameter;
    }
    // An empty run may come without a buffer; std::copy_n then copies nothing.
    if (run.count != 0 && run.values == nullptr) throw px5::error::kInvalidParameter;
}

}  // namespace

void copyElementToArray(std::span<uint32_t> table, const ParameterArrayElement* element) {
    if (element == nullptr) return;
    checkIndex(table.size(), element->index);
    table[element->index] = element->value;
}

void copyElementFromArray(std::span<const uint32_t> table, ParameterArrayElement* element) {
    if (element == nullptr) return;
    checkIndex(table.size(), element->index);
    element->value = table[element->index];
}

void copyRangeToArray(std::span<uint32_t> table, const ParameterArrayAccess* run) {
    if (run == nullptr) return;
    checkRun(table.size(), *run);
    const auto* values = static_cast<const uint32_t*>(run->values);
    std::copy_n(values, run->count, table.begin() + run->start);
}

void copyRangeFromArray(std::span<const uint32_t> table, ParameterArrayAccess* run) {
    if (run == nullptr) return;
    checkRun(table.size(), *run);
    std::copy_n(table.begin() + run->start, run->count, static_cast<uint32_t*>(run->values));
}
