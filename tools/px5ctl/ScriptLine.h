// Reading px5ctl command lines: words with shell-like quoting, "key=value"
// options, strict numbers and text output as UTF-8. Nothing here touches the
// board, so the fuzz target and the tests use it alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace px5ctl {

// The words of one line. Blanks separate words; "..." groups, with a backslash
// escaping a double quote or a backslash inside; '...' groups literally; a '#' that starts a word
// outside quotes begins a comment. `error` is set (and `words` incomplete) for an unterminated
// quote.
struct Words {
    std::vector<std::string> words;
    std::string error;
};
Words splitWords(std::string_view line);

// The keys of the "key=value" options a command line may carry; each command
// takes some of them (px5ctl's command table says which).
inline constexpr std::string_view kOptionKeys[] = {"dma", "type", "cat", "flags", "index"};

// One command: the words, with the "key=value" options of the known keys split off.
struct Line {
    std::vector<std::string> words;                            // words[0] is the command
    std::vector<std::pair<std::string, std::string>> options;  // dma=1 type=f64 cat=ROI
    std::optional<std::string> option(std::string_view key) const;
};
// Splits the options (the keys of kOptionKeys) off the words after the command.
Line toLine(std::vector<std::string> words);

// An integer as written: decimal or 0x hexadecimal, '-' for negative. The
// value of the whole word, never a prefix; empty when the word is not one.
std::optional<__int128> parseInteger(std::string_view word);
// A finite decimal floating-point number (the whole word).
std::optional<double> parseReal(std::string_view word);
// Whether the word is a decimal number whose magnitude no double holds
// ("1e999", "1e-999"), which parseReal refuses.
bool beyondDouble(std::string_view word);

// A checked integer or the reason it was refused ("'abc' is not an integer
// ...", "'70000' is out of range 0..65535", an integer beyond 64 bits too).
struct Checked {
    std::optional<__int128> value;
    std::string error;
};
Checked checkInteger(std::string_view word, __int128 min, __int128 max);
std::string toText(__int128 value);

// `text` as UTF-8: kept when it already is valid UTF-8, else read as Latin-1
// (the applets' 8-bit texts, such as 0xB5 for the micro sign).
std::string toUtf8(std::string_view text);
// A JSON string literal of `text` (as UTF-8).
std::string jsonString(std::string_view text);

}  // namespace px5ctl
