// The HAP text format: strict parsing, the writer, test patches.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "px5sim/hap.h"
#include "px5sim/sim.h"
#include "px5sim/testing.h"

namespace px5sim::hap {
namespace {

std::string image(const std::string& items) {
    return "PX5HAP 1\ndesign D\ndmas 2\n" + items + "end\n";
}

// `count` arrays of the largest length.
std::string largeArrays(int count) {
    std::string items;
    for (int i = 1; i <= count; ++i)
        items += "param " + std::to_string(100000 + i) + " A_B" + std::to_string(i) +
                 " u32[1000000] rw 0\n";
    return image(items);
}

// No cams line is given, and the design name comes from the argument.
TEST(HapParse, ReadsEveryItemKind) {
    Image img = parse(testing::smallHap("Tavrin"));
    EXPECT_EQ(img.design, "Tavrin");
    EXPECT_EQ(img.dmas, 1u);
    EXPECT_EQ(img.cams, 1u);  // defaults to dmas
    EXPECT_EQ(img.appletId, 7);
    ASSERT_EQ(img.params.size(), 9u);
    const Param* lut = img.findParam("Device1_Process0_Lut_Content");
    ASSERT_TRUE(lut);
    EXPECT_EQ(lut->type, Type::U32Array);
    EXPECT_EQ(lut->initial.elements, (std::vector<uint32_t>{1, 2, 3, 4}));
    // A scalar initial for an array fills every element, and -1 as i32 is stored as its
    // two's-complement bits 0xFFFFFFFF.
    EXPECT_EQ(img.findParam("Device1_Process0_Lut_Step")->initial.elements,
              (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFFFFFF}));
    EXPECT_EQ(img.findParam("Device1_Process0_Status_Dna")->initial.bits, 0x123456789ABCDEFull);
    // Signed values live in the 64-bit bits field sign-extended, so -4 compares as the uint64 cast
    // of -4.
    EXPECT_EQ(img.findParam("Device1_Process0_Camera_Offset")->initial.bits,
              static_cast<uint64_t>(-4));
    EXPECT_EQ(*img.findParam("Device1_Process0_Status_Temperature")->unit, "Celsius");
    ASSERT_EQ(img.registers.size(), 5u);
    // Registers keep file order, and index 4 is the read-only Reg64.
    EXPECT_EQ(img.registers[4].initial, 0x50583501u);
    EXPECT_FALSE(img.registers[4].writable);
    ASSERT_EQ(img.events.size(), 1u);
    EXPECT_EQ(img.events[0].kind, 2);
}

TEST(HapParse, QuotedTextsAndEscapes) {
    Image img = parse(image(
        "param 100001 A_Process0_X_T str ro \"a \\\"b\\\" \\\\ \\xB5s # no comment\"  # comment\n"
        "param 100002 A_Process0_X_E u32 rw 1 enum=\"Off:0:FG_OFF|On mode:1\" label=\"On or off\"\n"
        "event 0 Ev 1 process=1\n"));
    EXPECT_EQ(img.params[0].initial.text, "a \"b\" \\ \xB5s # no comment");
    ASSERT_EQ(img.params[1].enumEntries.size(), 2u);
    EXPECT_EQ(img.params[1].enumEntries[1].label, "On mode");
    EXPECT_EQ(img.params[1].enumEntries[0].symbol, "FG_OFF");
    EXPECT_EQ(*img.params[1].label, "On or off");
    EXPECT_EQ(img.events[0].process, 1u);
}

TEST(HapParse, WindowsLineEndsAndExactSize) {
    std::string text = image("param 100001 A_B u32 rw 5\n");
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The same image with CRLF line ends gives the same value.
    EXPECT_EQ(parse(crlf).params[0].initial.bits, 5u);
    // Parsing stops at the given size; a truncated image lacks its end.
    EXPECT_THROW(parse(std::string_view(text).substr(0, text.size() - 4)), ParseError);
}

// line is the line the ParseError must report, and 0 for the empty input.
struct BadImage {
    const char* what;
    std::string text;
    int line;
};

class HapParseErrors : public ::testing::TestWithParam<BadImage> {};

// FAIL returns from the body, so an accepted image records one failure. A rejected one checks only
// the reported line.
TEST_P(HapParseErrors, AreRejectedWithTheirLine) {
    try {
        parse(GetParam().text);
        FAIL() << "accepted: " << GetParam().what;
    } catch (const ParseError& e) {
        EXPECT_EQ(e.line(), GetParam().line) << e.what();
    }
}

// Each row gives a test name derived from its description by the lambda below.
INSTANTIATE_TEST_SUITE_P(
    Table, HapParseErrors,
    ::testing::Values(
        BadImage{"empty", "", 0}, BadImage{"no magic", "design D\nend\n", 1},
        BadImage{"version 2", "PX5HAP 2\ndesign D\nend\n", 1},
        BadImage{"missing end", "PX5HAP 1\ndesign D\n", 2},
        BadImage{"after end", "PX5HAP 1\ndesign D\nend\nend\n", 4},
        BadImage{"no design", "PX5HAP 1\ndmas 1\nend\n", 3},
        BadImage{"duplicate header", "PX5HAP 1\ndesign D\ndesign E\nend\n", 3},
        BadImage{"unknown keyword", image("frobnicate 1\n"), 4},
        BadImage{"unknown type", image("param 100001 A_B u16 rw 0\n"), 4},
        BadImage{"unknown access", image("param 100001 A_B u32 rx 0\n"), 4},
        BadImage{"unknown attribute", image("param 100001 A_B u32 rw 0 colour=red\n"), 4},
        BadImage{"duplicate attribute", image("param 100001 A_B u32 rw 0 max=1 max=2\n"), 4},
        BadImage{"duplicate name", image("param 100001 A_B u32 rw 0\nparam 100002 A_B u32 rw 0\n"),
                 5},
        BadImage{"duplicate id", image("param 100001 A_B u32 rw 0\nparam 100001 A_C u32 rw 0\n"),
                 5},
        BadImage{"SDK-level id", image("param 3050 A_B u32 rw 0\n"), 4},
        BadImage{"u32 overflow", image("param 100001 A_B u32 rw 4294967296\n"), 4},
        BadImage{"negative u32", image("param 100001 A_B u32 rw -1\n"), 4},
        BadImage{"i32 underflow", image("param 100001 A_B i32 rw -2147483649\n"), 4},
        BadImage{"bad double", image("param 100001 A_B f64 rw 1,5\n"), 4},
        BadImage{"unquoted text", image("param 100001 A_B str rw abc\n"), 4},
        BadImage{"text over maxlen", image("param 100001 A_B str rw \"abcdef\" maxlen=3\n"), 4},
        BadImage{"initial above max", image("param 100001 A_B u32 rw 9 max=8\n"), 4},
        BadImage{"min above max", image("param 100001 A_B u32 rw 5 min=6 max=4\n"), 4},
        BadImage{"short array", image("param 100001 A_B u32[3] rw [1,2]\n"), 4},
        BadImage{"zero-length array", image("param 100001 A_B u32[0] rw 0\n"), 4},
        // Lengths are refused where the type is read, before any value is built.
        BadImage{"array of 2^32-1", image("param 100001 A_B u32[4294967295] rw 0\n"), 4},
        BadImage{"array of 900000000", image("param 100001 A_B i32[900000000] rw 7\n"), 4},
        BadImage{"array one too long", image("param 100001 A_B u32[1000001] rw 0\n"), 4},
        BadImage{"arrays too large in all", largeArrays(17), 20},
        BadImage{"NaN value", image("param 100001 A_B f64 rw nan\n"), 4},
        BadImage{"infinite value", image("param 100001 A_B f64 rw -inf\n"), 4},
        BadImage{"NaN bound", image("param 100001 A_B f64 rw 1 max=NAN\n"), 4},
        BadImage{"infinite bound", image("param 100001 A_B f64 rw 1 min=-infinity\n"), 4},
        BadImage{"infinite step", image("param 100001 A_B f64 rw 1 inc=inf\n"), 4},
        BadImage{"double overflow", image("param 100001 A_B f64 rw 1e309\n"), 4},
        BadImage{"enum on a text", image("param 100001 A_B str rw \"\" enum=A:1\n"), 4},
        BadImage{"unterminated quote", image("param 100001 A_B str rw \"abc\n"), 4},
        BadImage{"bad escape", image("param 100001 A_B str rw \"\\q\"\n"), 4},
        BadImage{"event gap", image("event 1 E 2\n"), 4},
        BadImage{"duplicate event", image("event 0 E 2\nevent 1 E 2\n"), 5},
        BadImage{"register id 0", image("register 0 R 32 rw 0\n"), 4},
        BadImage{"register id too large", image("register 1000001 R 32 rw 0\n"), 4},
        BadImage{"register width 65", image("register 1 R 65 rw 0\n"), 4},
        BadImage{"register value wider", image("register 1 R 8 rw 0x100\n"), 4},
        BadImage{"register access", image("register 1 R 8 wo 0\n"), 4},
        BadImage{"NUL byte", std::string("PX5HAP 1\ndesign D\0\nend\n", 22), 2}),
    [](const ::testing::TestParamInfo<BadImage>& info) {
        // gtest names allow only letters, digits and '_', so "version 2" becomes "version_2" and
        // "array of 2^32-1" becomes "array_of_2_32_1". Descriptions must stay distinct after this
        // mapping.
        std::string name;
        for (char c : std::string(info.param.what))
            name += std::isalnum(c) ? c : '_';
        return name;
    });

// parseItem adds single items to a parsed image, bringing in every attribute, the largest u64 and
// a negative f64 bound. Comparing the reparsed image checks the model. Writing it again checks
// that the text comes out byte for byte the same.
TEST(HapWriter, RoundTripsEveryFeature) {
    Image img = parse(testing::smallHap());
    parseItem(img,
              "param 100010 Device1_Process1_X_E i32 rw -3 min=-5 max=5 inc=2 "
              "enum=\"Minus three:-3:SYM|Five:5\" flags=2 export=0 label=\"L \\xB5\" cat=Misc");
    parseItem(img, "param 100011 Device1_Process1_X_Big u64 rw 18446744073709551615");
    parseItem(img, "param 100012 Device1_Process1_X_Real f64 rw 0.1 min=-1e300");
    std::string text = write(img);
    EXPECT_EQ(parse(text), img) << text;
    EXPECT_EQ(write(parse(text)), text);
}

// write validates the model before producing text and throws ParseError like the parser.
TEST(HapWriter, RefusesAnInvalidModel) {
    Image img = parse(testing::smallHap());
    img.params.push_back(img.params.front());  // duplicate name and id
    EXPECT_THROW(write(img), ParseError);
    img = parse(testing::smallHap());
    // With one event, index 3 breaks the numbering from 0 that the parser enforces ("event gap").
    img.events[0].index = 3;
    EXPECT_THROW(write(img), ParseError);
    // Non-finite doubles and overlong arrays built in memory.
    for (auto change : std::vector<std::function<void(Param&)>>{
             [](Param& p) { p.initial.real = std::nan(""); },
             [](Param& p) {
                 p.max.present = true;
                 p.max.value.real = std::numeric_limits<double>::infinity();
             },
             [](Param& p) {
                 p.inc.present = true;
                 p.inc.value.real = std::nan("");
             }}) {
        // A fresh image for each change, so each bad value is tested alone.
        img = parse(testing::smallHap());
        change(*img.findParam("Device1_Process0_Status_Temperature"));
        EXPECT_THROW(img.validate(), ParseError);
    }
    img = parse(testing::smallHap());
    Param& lut = *img.findParam("Device1_Process0_Lut_Content");
    // parseValue reports a bad length by returning false rather than throwing, while validate
    // throws.
    lut.length = kMaxArrayLength + 1;
    EXPECT_FALSE(parseValue(lut, "0"));
    EXPECT_THROW(img.validate(), ParseError);
}

// The patch calls chain and are applied together. Removing event 0 and adding a new event 0 keeps
// the numbering from 0. Reg8's removal leaves 4 registers, and max=4096 stays above the new
// initial 2048.
TEST(HapPatch, EditsEveryOpenedImage) {
    Image img = parse(testing::smallHap());
    HapPatch patch;
    patch.remove("Device1_Process0_Overflow_Overflow")
        .remove("Reg8")
        .add("event 0 Extra 1")
        .setInitial("Device1_Process0_Camera_Width", "2048")
        .setInitial("Device1_Process0_Lut_Content", "[9,8,7,6]")
        .setInitial("Reg16", "0xBEEF")
        .setAttribute("Device1_Process0_Camera_Width", "max=4096")
        .setHeader("appletid", "99");
    patch.apply(img);
    EXPECT_EQ(img.events.size(), 1u);
    EXPECT_EQ(img.events[0].name, "Extra");
    EXPECT_EQ(img.registers.size(), 4u);
    EXPECT_EQ(img.findParam("Device1_Process0_Camera_Width")->initial.bits, 2048u);
    EXPECT_EQ(img.findParam("Device1_Process0_Camera_Width")->max.value.bits, 4096u);
    EXPECT_EQ(img.findParam("Device1_Process0_Lut_Content")->initial.elements[0], 9u);
    EXPECT_EQ(img.findRegister("Reg16")->initial, 0xBEEFu);
    EXPECT_EQ(img.appletId, 99);

    HapPatch bad;
    bad.setAttribute("Device1_Process0_Camera_Width", "max=10");  // initial 1024 out of range
    Image again = parse(testing::smallHap());
    EXPECT_THROW(bad.apply(again), ParseError);
    // Removing a name the image lacks throws std::out_of_range, not ParseError.
    EXPECT_THROW(HapPatch().remove("Nothing").apply(again), std::out_of_range);
}

// The images the build generates for the applets are valid in this format
// and survive a round trip through the writer.
TEST(HapImages, GeneratedImagesParse) {
    // PX5SIM_GENERATED_HAP_DIR is a macro the build supplies.
    std::filesystem::path dir = PX5SIM_GENERATED_HAP_DIR;
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no generated images";
    size_t images = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".hap") continue;
        ++images;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        try {
            Image img = parse(text.str());
            // Each file must be named after its own design.
            EXPECT_EQ(img.design + ".hap", entry.path().filename().string());
            EXPECT_EQ(parse(write(img)), img) << entry.path();
        } catch (const ParseError& e) {
            ADD_FAILURE() << entry.path() << ": " << e.what();
        }
    }
    // Also skips when the directory exists but holds no .hap file.
    if (images == 0) GTEST_SKIP() << "no generated images";
}

}  // namespace
}  // namespace px5sim::hap
