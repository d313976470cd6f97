// Copies between the array value forms of typed set and get (a run of
// entries, ParameterArrayAccess, or one entry, ParameterArrayElement) and a
// table of 32-bit entries kept by the applet, such as a cached lookup table.
//
// Every routine is given the table and checks the record against it: an
// index or a run outside the table, a run whose values are missing, and a run
// whose element type does not name 32-bit entries (1 or 2) copy nothing and
// throw the int -2070 (px5::error::kInvalidParameter), which the typed set and
// get turn into their result. A null record copies nothing and is no error.
#pragma once

#include <cstdint>
#include <span>

#include "boardapi/types.h"

void copyElementToArray(std::span<uint32_t> table, const ParameterArrayElement* element);
void copyElementFromArray(std::span<const uint32_t> table, ParameterArrayElement* element);
void copyRangeToArray(std::span<uint32_t> table, const ParameterArrayAccess* run);
void copyRangeFromArray(std::span<const uint32_t> table, ParameterArrayAccess* run);
