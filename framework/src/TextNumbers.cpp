/*
 * Reads and writes decimal numbers without the C locale. Doubles are formatted with std::to_chars
 * and read with std::from_chars, while the leading integers come from a hand-written digit loop
 * that clamps instead of overflowing. The leading-text readers share skipBlanksAndSign, which
 * strips white space and one sign and leaves each reader to apply the sign itself. parseExactInt32
 * hands the whole text to from_chars and rejects anything left over.
 */
#include "TextNumbers.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace px5::text {

namespace {

bool isBlank(char c) {
    // These are the six characters isspace accepts in the C locale, tested directly so the host
    // locale has no say.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips leading white space and one sign; true when the sign was a minus.
bool skipBlanksAndSign(std::string_view& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    // Only one sign is taken: in "+-5" the "-" stays in the text, where the integer loop stops at
    // it and leadingDouble answers 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    text.remove_prefix(i);
    return negative;
}

template <typename T>
T leadingInteger(std::string_view text) {
    const bool negative = skipBlanksAndSign(text);
    // Accumulate towards the sign's side so that the most negative value fits.
    T value = 0;
    for (char c : text) {
        if (!isDigit(c)) break;
        const T digit = static_cast<T>(c - '0');
        if (negative) {
            // Truncating division keeps this test exact: for int32, value -214748364 with digit 8
            // gives (min + 8) / 10 = -214748364, which is not below, so it reaches -2147483648;
            // digit 9 gives -214748363, so it clamps.
            if (value < (std::numeric_limits<T>::min() + digit) / 10) {
                return std::numeric_limits<T>::min();
            }
            value = static_cast<T>(value * 10 - digit);
        } else {
            if (value > (std::numeric_limits<T>::max() - digit) / 10) {
                return std::numeric_limits<T>::max();
            }
            value = static_cast<T>(value * 10 + digit);
        }
    }
    return value;
}

}  // namespace

size_t formatDouble12(double value, char* buffer) {
    char digits[kDoubleTextSize];
    auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits - 1, value, std::chars_format::general, 12);
    if (ec != std::errc()) end = digits;  // cannot happen: 12 digits always fit
    size_t length = static_cast<size_t>(end - digits);
    const char* e = static_cast<const char*>(std::memchr(digits, 'e', length));
    size_t out = 0;
    if (e == nullptr) {
        std::memcpy(buffer, digits, length);
        out = length;
    } else {
        // Mantissa and exponent sign unchanged, exponent widened to three digits.
        const size_t head = static_cast<size_t>(e - digits) + 2;
        std::memcpy(buffer, digits, head);
        out = head;
        const size_t expDigits = length - head;
        for (size_t i = expDigits; i < 3; ++i)
            buffer[out++] = '0';
        std::memcpy(buffer + out, digits + head, expDigits);
        out += expDigits;
    }
    buffer[out] = '\0';
    return out;
}

int32_t leadingInt32(std::string_view text) {
    return leadingInteger<int32_t>(text);
}

int64_t leadingInt64(std::string_view text) {
    return leadingInteger<int64_t>(text);
}

double leadingDouble(std::string_view text) {
    const bool negative = skipBlanksAndSign(text);
    // A second sign is refused because from_chars would take a "-" itself and the negation would
    // then apply twice.
    if (text.empty() || text.front() == '+' || text.front() == '-') return 0.0;
    double value = 0.0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::invalid_argument) return 0.0;
    // On this error from_chars leaves value as it was. "1e400" has no "-" after the exponent mark
    // and becomes infinity, "1e-400" becomes 0, and with a leading "-" these become -infinity and
    // -0.0.
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small in magnitude: tell them apart by the exponent's
        // sign, or, without one, by whether the integral part has a nonzero digit.
        const std::string_view number(text.data(), static_cast<size_t>(end - text.data()));
        const size_t exp = number.find_first_of("eE");
        bool tiny = false;
        if (exp != std::string_view::npos) {
            tiny = exp + 1 < number.size() && number[exp + 1] == '-';
        } else {
            const std::string_view integral = number.substr(0, number.find('.'));
            tiny = integral.find_first_not_of('0') == std::string_view::npos;
        }
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

bool parseExactInt32(std::string_view text, int32_t& value) {
    if (text.empty() || text.front() == '+') return false;
    int32_t parsed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, 10);
    // from_chars refuses leading blanks and gives result_out_of_range beyond int32; the end check
    // refuses trailing characters such as "12a". On any failure value is unchanged.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace px5::text
