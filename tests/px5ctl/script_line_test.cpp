// The command-line reader: words and quoting, options, strict numbers, UTF-8.
#include <gtest/gtest.h>

#include <limits>

#include "ScriptLine.h"

namespace px5ctl {
namespace {

// A case's words are compared only when error is false, so an error case leaves them empty.
struct WordsCase {
    const char* name;
    const char* line;
    std::vector<std::string> words;
    bool error;
};

void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitWords : public testing::TestWithParam<WordsCase> {};

TEST_P(SplitWords, GivesTheWordsOrTheQuoteError) {
    const WordsCase& c = GetParam();
    Words words = splitWords(c.line);
    // The flag is derived from a non-empty error text, and that text is streamed so a mismatch
    // shows the message.
    EXPECT_EQ(!words.error.empty(), c.error) << words.error;
    if (!c.error) {
        EXPECT_EQ(words.words, c.words);
    }
}

// Each case's name becomes its test-name suffix, so names must stay unique. Inside double quotes a
// backslash escapes a quote or a backslash but leaves \n as two characters, so in EscapedCloseOnly
// the last quote is escaped and the word never closes. Inside single quotes the backslash stays
// literal. Quoted and bare pieces with no blank between them join into one word.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWords,
    testing::Values(
        WordsCase{"Blanks", "  get\tFG_WIDTH   dma=1 ", {"get", "FG_WIDTH", "dma=1"}, false},
        WordsCase{"Empty", "", {}, false}, WordsCase{"Comment", "# all comment", {}, false},
        WordsCase{"TrailingComment", "list 0 # first", {"list", "0"}, false},
        WordsCase{"HashInsideWord", "set X a#b", {"set", "X", "a#b"}, false},
        WordsCase{"DoubleQuotes",
                  "params 0 \"cat=Direct Register Access\"",
                  {"params", "0", "cat=Direct Register Access"},
                  false},
        WordsCase{"SingleQuotesLiteral", "set X 'a \\\" b'", {"set", "X", "a \\\" b"}, false},
        WordsCase{"Escapes",
                  "set X \"say \\\"hi\\\" \\\\ \\n\"",
                  {"set", "X", "say \"hi\" \\ \\n"},
                  false},
        WordsCase{"QuotesJoinWord", "set X ab\"c d\"'e'", {"set", "X", "abc de"}, false},
        WordsCase{"EmptyQuotedWord", "set X \"\"", {"set", "X", ""}, false},
        WordsCase{"QuotedHash", "set X \"#1\"", {"set", "X", "#1"}, false},
        WordsCase{"UnterminatedDouble", "set X \"abc", {}, true},
        WordsCase{"UnterminatedSingle", "set X 'abc", {}, true},
        WordsCase{"EscapedCloseOnly", "set X \"abc\\\"", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// dma, index, cat and type leave the words while key=value stays. An option never given reads as
// nullopt, and the first word stays a word even in the form dma=1.
TEST(ToLine, SplitsOnlyTheKnownOptionsAfterTheCommand) {
    Line line = toLine({"set", "FG_X", "key=value", "dma=1", "cat=A B", "type=f64", "index=7"});
    EXPECT_EQ(line.words, (std::vector<std::string>{"set", "FG_X", "key=value"}));
    EXPECT_EQ(line.option("dma"), "1");
    EXPECT_EQ(line.option("index"), "7");
    EXPECT_EQ(line.option("cat"), "A B");
    EXPECT_EQ(line.option("type"), "f64");
    EXPECT_EQ(line.option("flags"), std::nullopt);
    EXPECT_EQ(toLine({"dma=1"}).words, std::vector<std::string>{"dma=1"});
}

// The value is __int128 so one case type holds both the largest uint64_t and negative numbers;
// nullopt marks a word that must be refused as a whole.
struct NumberCase {
    const char* name;
    const char* word;
    std::optional<__int128> value;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseInteger : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseInteger, TakesTheWholeWordOrNothing) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(parseInteger(c.word), c.value);
}

// The largest accepted magnitude; the BeyondU64 case shows that one more, 18446744073709551616, is
// refused.
constexpr __int128 kU64Max = std::numeric_limits<uint64_t>::max();

// A minus may only lead the whole word, so -0x10 gives -16 while 0x-1, +1, --1, a lone minus and a
// bare 0x are refused; 0XfF giving 255 shows the prefix and digits in either case.
INSTANTIATE_TEST_SUITE_P(
    Words, ParseInteger,
    testing::Values(
        NumberCase{"Decimal", "4096", 4096}, NumberCase{"Zero", "0", 0},
        NumberCase{"Hex", "0x12345", 0x12345}, NumberCase{"HexUpper", "0XfF", 255},
        NumberCase{"Negative", "-5", -5}, NumberCase{"NegativeHex", "-0x10", -16},
        NumberCase{"U64Max", "18446744073709551615", kU64Max},
        NumberCase{"BeyondU64", "18446744073709551616", std::nullopt},
        NumberCase{"Letters", "abc", std::nullopt},
        NumberCase{"TrailingText", "12abc", std::nullopt}, NumberCase{"Blank", " 1", std::nullopt},
        NumberCase{"Empty", "", std::nullopt}, NumberCase{"Plus", "+1", std::nullopt},
        NumberCase{"DoubleMinus", "--1", std::nullopt}, NumberCase{"MinusOnly", "-", std::nullopt},
        NumberCase{"BareHexPrefix", "0x", std::nullopt},
        NumberCase{"HexSign", "0x-1", std::nullopt}, NumberCase{"Real", "1.5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Out-of-range errors quote the word and both bounds: 0x12345 is 74565, above 65535.
TEST(CheckInteger, NamesTheRangeItRefuses) {
    EXPECT_EQ(checkInteger("65535", 0, 65535).value, 65535);
    EXPECT_EQ(checkInteger("0x12345", 0, 65535).error, "'0x12345' is out of range 0..65535");
    EXPECT_EQ(checkInteger("-1", 0, 65535).error, "'-1' is out of range 0..65535");
    EXPECT_EQ(checkInteger("abc", 0, 1).error, "'abc' is not an integer (decimal, 0x hexadecimal)");
    // An integer beyond 64 bits is out of range, not "not an integer".
    EXPECT_EQ(checkInteger("99999999999999999999", 0, 65535).error,
              "'99999999999999999999' is out of range 0..65535");
    // Its magnitude 2^64 is beyond what parseInteger accepts, yet it is still reported against the
    // range, whose negative low bound prints as -5.
    EXPECT_EQ(checkInteger("-0x10000000000000000", -5, 5).error,
              "'-0x10000000000000000' is out of range -5..5");
    // toText writes __int128 values, for which standard streams have no operator<<; here it writes
    // minus the largest uint64_t.
    EXPECT_EQ(toText(-static_cast<__int128>(kU64Max)), "-18446744073709551615");
}

// parseReal also refuses a leading plus, trailing text, inf, nan and 1e999, which overflows a
// double.
TEST(ParseReal, AcceptsOnlyFiniteWholeWords) {
    EXPECT_EQ(parseReal("1.5"), 1.5);
    EXPECT_EQ(parseReal("-2e3"), -2000.0);
    for (const char* bad : {"", "abc", "1.5x", "inf", "nan", "1e999", "+1"})
        EXPECT_EQ(parseReal(bad), std::nullopt) << bad;
    // Of those, only numbers no double holds are beyond a double.
    for (const char* beyond : {"1e999", "-1e999", "1e-999"})
        EXPECT_TRUE(beyondDouble(beyond)) << beyond;
    // beyondDouble is false for malformed words such as 1e999x or +1e999, for values a double
    // holds, and for the word inf.
    for (const char* other : {"", "abc", "1.5", "inf", "1e999x", "+1e999"})
        EXPECT_FALSE(beyondDouble(other)) << other;
}

// Other bytes become the UTF-8 form of the same Latin-1 code point, so 0xB5 gives C2 B5 and 0xC0
// gives C3 80; an overlong form, a surrogate or a cut sequence is converted byte by byte.
TEST(ToUtf8, KeepsUtf8AndReadsOtherBytesAsLatin1) {
    EXPECT_EQ(toUtf8("plain"), "plain");
    EXPECT_EQ(toUtf8("\xB5s"), "\xC2\xB5s");                        // the applets' micro sign
    EXPECT_EQ(toUtf8("\xC2\xB5s"), "\xC2\xB5s");                    // already UTF-8
    EXPECT_EQ(toUtf8("\xC0\x80"), "\xC3\x80\xC2\x80");              // overlong form: not UTF-8
    EXPECT_EQ(toUtf8("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xC2\x80");  // surrogate
    EXPECT_EQ(toUtf8("a\xE2\x82"), "a\xC3\xA2\xC2\x82");            // cut sequence
}

TEST(JsonString, EscapesQuotesControlsAndTranscodes) {
    EXPECT_EQ(jsonString("a\"b\\c\n\x01\xB5"), "\"a\\\"b\\\\c\\n\\u0001\xC2\xB5\"");
}

}  // namespace
}  // namespace px5ctl
