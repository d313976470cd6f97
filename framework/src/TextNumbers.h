// Number texts of the framework's text files, independent of the host's
// locale: a decimal point always, never the process's C locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace px5::text {

// Room for every text formatDouble12 writes, terminator included.
inline constexpr size_t kDoubleTextSize = 32;

// The double in general notation with 12 significant digits: no trailing
// zeros, no decimal point for whole numbers, exponent form when the decimal
// exponent is below -4 or at least 12, the exponent with its sign and at least
// three digits ("1e-006", "1.23456789012e+012"). Writes a NUL-terminated text
// into `buffer` (kDoubleTextSize bytes) and returns its length.
size_t formatDouble12(double value, char* buffer);

// The leading decimal integer of a text: leading white space, an optional sign
// and digits; 0 when there is none. Values beyond the type's range are
// clamped to its limits.
int32_t leadingInt32(std::string_view text);
int64_t leadingInt64(std::string_view text);

// The leading decimal floating-point number of a text (white space, sign,
// digits with an optional point and exponent, or "inf"/"nan"); 0 when there is
// none. A value beyond the range of double gives an infinity, one below the
// smallest representable magnitude a zero of its sign.
double leadingDouble(std::string_view text);

// A whole text that is exactly one decimal integer ("-12"; no blanks, no "+"),
// within the range of int32. False for anything else.
bool parseExactInt32(std::string_view text, int32_t& value);

}  // namespace px5::text
