/*
 * Turns one px5ctl script line into words and options, and reads those words as numbers or text.
 * splitWords breaks the raw line apart, handling both kinds of quotes and a comment. toLine then
 * moves each later word whose text before '=' is a known option key into the options. readInteger
 * and readReal back the public parsers and also tell a malformed word apart from one too large to
 * hold, which checkInteger and beyondDouble use to choose their message. toUtf8 makes any text
 * printable in messages, and jsonString builds on it for JSON output.
 */
#include "ScriptLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace px5ctl {

namespace {

// The six ASCII whitespace characters, without the locale; bytes of 0x80 and above are never
// blanks, so Latin-1 or UTF-8 bytes stay inside words.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

Words splitWords(std::string_view line) {
    Words result;
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && isBlank(line[i]))
            ++i;
        // A '#' ends the line only when it begins a word: inside a word ("a#b") or inside quotes
        // it is an ordinary character.
        if (i == n || line[i] == '#') break;
        std::string word;
        // Quoted and unquoted parts join into one word until the next unquoted blank: a'b c'"d"
        // gives the single word "ab cd".
        while (i < n && !isBlank(line[i])) {
            const char c = line[i++];
            if (c == '\'') {
                // Inside single quotes nothing is an escape: everything up to the next ' is taken
                // as it stands, backslashes and blanks included.
                const size_t close = line.find('\'', i);
                if (close == std::string_view::npos) {
                    result.error = "unterminated ' quote";
                    // The words finished so far stay in result.words; the unfinished word is
                    // dropped.
                    return result;
                }
                word.append(line.substr(i, close - i));
                i = close + 1;
            } else if (c == '"') {
                bool closed = false;
                while (i < n) {
                    const char q = line[i++];
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    if (q == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
                        word.push_back(line[i++]);
                    } else {
                        word.push_back(q);
                    }
                }
                if (!closed) {
                    result.error = "unterminated \" quote";
                    return result;
                }
            } else {
                word.push_back(c);
            }
        }
        // An empty quoted pair ('' or "") still yields a word, an empty one.
        result.words.push_back(std::move(word));
    }
    return result;
}

// A key given twice stays twice in options, and this returns the value of its first occurrence.
std::optional<std::string> Line::option(std::string_view key) const {
    for (const auto& [k, v] : options) {
        if (k == key) return v;
    }
    return std::nullopt;
}

Line toLine(std::vector<std::string> words) {
    Line line;
    for (std::string& word : words) {
        const size_t eq = word.find('=');
        bool isOption = false;
        // The command word is never split, even when it looks like "type=x". After it, a word is
        // an option only when its text before the first '=' is one of kOptionKeys: "dma=1" becomes
        // ("dma", "1"), while "name=1" stays a word. The value keeps any later '=', so "cat=a=b"
        // gives "a=b".
        if (!line.words.empty() && eq != std::string::npos) {
            for (std::string_view key : kOptionKeys)
                isOption = isOption || std::string_view(word).substr(0, eq) == key;
        }
        if (isOption)
            line.options.emplace_back(word.substr(0, eq), word.substr(eq + 1));
        else
            line.words.push_back(std::move(word));
    }
    return line;
}

namespace {

// An integer word read: its value, or whether it is an integer too large
// for 64 bits.
struct IntegerWord {
    std::optional<__int128> value;
    bool tooLarge = false;
};

// An optional leading '-', then decimal digits, or "0x"/"0X" followed by hex digits: "-0x10" gives
// -16. A bare "0x" is not long enough to count as a prefix, so from_chars stops at the 'x' and the
// word is refused.
IntegerWord readInteger(std::string_view word) {
    const bool negative = !word.empty() && word.front() == '-';
    if (negative) word.remove_prefix(1);
    int base = 10;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        base = 16;
        word.remove_prefix(2);
    }
    // from_chars takes no sign of its own here, so "--1" and "-+1" fail.
    if (word.empty() || word.front() == '-' || word.front() == '+') return {};
    uint64_t magnitude = 0;
    const char* end = word.data() + word.size();
    // The magnitude is read as uint64_t, so "-18446744073709551615" is accepted as a value below
    // the int64 range; __int128 holds it, and only the range in checkInteger bounds it.
    const auto [stop, error] = std::from_chars(word.data(), end, magnitude, base);
    if (stop != end) return {};
    // from_chars points past all the digits even when the value is out of range, so a 20-digit
    // "99999999999999999999" reaches this check and is marked tooLarge, not malformed.
    if (error == std::errc::result_out_of_range) return {std::nullopt, true};
    if (error != std::errc()) return {};
    const __int128 value = magnitude;
    return {negative ? -value : value};
}

}  // namespace

std::optional<__int128> parseInteger(std::string_view word) {
    return readInteger(word).value;
}

namespace {

// A decimal word read as a double: its finite value, or whether it is a
// number whose magnitude no double holds.
struct RealWord {
    std::optional<double> value;
    bool beyond = false;
};

RealWord readReal(std::string_view word) {
    // The empty word holds no number. A leading '+' is refused; from_chars accepts "inf" and
    // "nan", which the isfinite check below refuses.
    if (word.empty() || word.front() == '+') return {};
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (stop != end) return {};
    if (error == std::errc::result_out_of_range) return {std::nullopt, true};
    if (error != std::errc() || !std::isfinite(value)) return {};
    return {value};
}

}  // namespace

std::optional<double> parseReal(std::string_view word) {
    return readReal(word).value;
}

bool beyondDouble(std::string_view word) {
    return readReal(word).beyond;
}

// Digits are prepended from the least significant end, so -305 gives magnitude 305, then "5",
// "05", "305", then "-305". Negating in unsigned 128 bits keeps the most negative __int128 from
// overflowing, and the do-while gives "0" for zero.
std::string toText(__int128 value) {
    const bool negative = value < 0;
    unsigned __int128 magnitude =
        negative ? -static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? "-" + digits : digits;
}

Checked checkInteger(std::string_view word, __int128 min, __int128 max) {
    Checked checked;
    const IntegerWord read = readInteger(word);
    const std::optional<__int128>& value = read.value;
    // There are three outcomes. A word that is no integer at all gets the first message. A word
    // too large for 64 bits gets the same out-of-range message as one outside min..max, so
    // "0x10000" with 0..65535 is out of range. Otherwise the value is kept. The word goes through
    // toUtf8 so that any byte prints in the message.
    if (!value && !read.tooLarge) {
        checked.error = "'" + toUtf8(word) + "' is not an integer (decimal, 0x hexadecimal)";
    } else if (!value || *value < min || *value > max) {
        checked.error =
            "'" + toUtf8(word) + "' is out of range " + toText(min) + ".." + toText(max);
    } else {
        checked.value = value;
    }
    return checked;
}

namespace {

// The length of the valid UTF-8 sequence at `at`, or 0.
size_t utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller must pass at < text.size(). Lead bytes 0xC0, 0xC1 and those above 0xF4 are
    // refused at once.
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by the length: E0 80 80 decodes to 0, below 0x800, so it is refused as
    // overlong.
    if (point < kSmallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

std::string toUtf8(std::string_view text) {
    bool valid = true;
    // The whole text is checked first. If any sequence is invalid, every byte of 0x80 or above is
    // re-read as one Latin-1 character, including bytes that formed valid sequences elsewhere, so
    // 0xB5 becomes C2 B5.
    for (size_t i = 0; valid && i < text.size();) {
        const size_t length = utf8Length(text, i);
        valid = length != 0;
        i += length;
    }
    if (valid) return std::string(text);
    std::string out;
    // Each high byte becomes two, so size/4 is only an estimate of the growth.
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : toUtf8(text)) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out.push_back(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace px5ctl
