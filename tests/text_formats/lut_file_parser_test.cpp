/*
 * Exercises LutFileParser on lookup-table text files. Tables are written in colour and gray
 * layouts and compared with golden files, then read back and written again byte for byte. parseLut
 * is fed section text directly, and malformed text must leave the caller's table untouched. Colour
 * files are read all or nothing, and the file-system failure cases are checked. Each write in
 * these tests is followed by closeFile before the file is read or compared, and closeFile reports
 * a failure of its own.
 */
#include "LutFileParser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "GoldenUtil.h"

namespace {

using px5::testing::golden;
using px5::testing::readFile;
using px5::testing::ScratchDir;

// Owns the values that table.values points at, so the table is valid only while this object lives.
// Entry i is (i*seed+id)%count: for id 1, seed 5 and 256 entries, entry 3 is 16.
struct OwnedTable {
    OwnedTable(int32_t id, int32_t count, int32_t seed) : entries(static_cast<size_t>(count)) {
        for (int32_t i = 0; i < count; ++i)
            entries[static_cast<size_t>(i)] = (i * seed + id) % count;
        table.values = entries.data();
        table.id = id;
        table.nrOfElements = count;
    }
    std::vector<int32_t> entries;
    LutTable table;
};

std::vector<int32_t> valuesOf(const LutTable& t) {
    // Copies nrOfElements values starting at values, so the table must point at that many.
    return std::vector<int32_t>(t.values, t.values + t.nrOfElements);
}

TEST(LutFileParser, WritesTheGoldenFiles) {
    ScratchDir dir("lut_golden");
    // Different seeds and ids make each of the four tables differ, so a swapped section would not
    // match the golden file.
    OwnedTable red(0, 256, 7), green(1, 256, 5), blue(2, 256, 3), gray(3, 256, 11);
    LutFileParser parser;
    ASSERT_EQ(parser.writeRgbLut(dir.file("rgb.lut").c_str(), red.table, green.table, blue.table),
              0);
    EXPECT_EQ(parser.closeFile(), 0);
    ASSERT_EQ(parser.writeGrayLut(dir.file("gray.lut").c_str(), gray.table), 0);
    EXPECT_EQ(parser.closeFile(), 0);
    EXPECT_EQ(readFile(dir.file("rgb.lut")), readFile(golden("rgb256.lut")));
    EXPECT_EQ(readFile(dir.file("gray.lut")), readFile(golden("gray256.lut")));
}

// Written, read and written again: the same bytes, for every table size the
// applets use. The first files have names as long as the file system allows
// (255 characters; not on Windows, whose paths stop at 260 characters).
TEST(LutFileParser, RoundTripsByteForByte) {
    ScratchDir dir("lut_round");
#ifdef _WIN32
    const std::string rgbName = "rgb.lut", grayName = "gray.lut";
#else
    // 251 characters plus .lut give 255.
    const std::string rgbName = std::string(251, 'r') + ".lut";
    const std::string grayName = std::string(251, 'g') + ".lut";
#endif
    // The same names are reused in every pass, so each size overwrites the previous files.
    for (int32_t count : {4096, 1024, 256}) {
        OwnedTable red(0, count, 7), green(1, count, 5), blue(2, count, 3), gray(3, count, 11);
        const std::string rgbPath = dir.file(rgbName.c_str());
        const std::string grayPath = dir.file(grayName.c_str());
        const std::string rgbAgain = dir.file("rgb2.lut"), grayAgain = dir.file("gray2.lut");
        LutFileParser parser;
        ASSERT_EQ(parser.writeRgbLut(rgbPath.c_str(), red.table, green.table, blue.table), 0);
        ASSERT_EQ(parser.closeFile(), 0);
        ASSERT_EQ(parser.writeGrayLut(grayPath.c_str(), gray.table), 0);
        ASSERT_EQ(parser.closeFile(), 0);

        LutTable r, g, b, y;
        ASSERT_EQ(parser.readRgbLut(rgbPath.c_str(), r, g, b, count), 0) << count;
        // The gray file is read through readLut with its section marker and the expected count.
        ASSERT_EQ(parser.readLut(grayPath.c_str(), y, "[gray]", count), 0) << count;
        EXPECT_EQ(parser.closeFile(), 0);
        EXPECT_EQ(valuesOf(r), red.entries);
        EXPECT_EQ(valuesOf(g), green.entries);
        EXPECT_EQ(valuesOf(b), blue.entries);
        EXPECT_EQ(valuesOf(y), gray.entries);
        EXPECT_EQ(g.id, 1);  // each table's keys come from its own section
        EXPECT_EQ(b.id, 2);
        EXPECT_EQ(y.id, 3);

        // Writing the tables that were read gives identical bytes only if reading kept every key
        // and value the writer put in.
        ASSERT_EQ(parser.writeRgbLut(rgbAgain.c_str(), r, g, b), 0);
        ASSERT_EQ(parser.closeFile(), 0);
        ASSERT_EQ(parser.writeGrayLut(grayAgain.c_str(), y), 0);
        ASSERT_EQ(parser.closeFile(), 0);
        EXPECT_EQ(readFile(rgbAgain), readFile(rgbPath)) << count;
        EXPECT_EQ(readFile(grayAgain), readFile(grayPath)) << count;
    }
}

// A section as the writer makes it, with LF line ends for readability; the
// reader takes CR LF and LF alike.
const std::string kGood =
    "# Lut data file v1.1\n\n[gray]\n\nid=3;\nnrOfElements=3;\nformat=9;\nnumber=258;\n"
    "0,10;\n1,-11;\n2,12;\n";

// Replaces the first occurrence only; the text must contain from, which every case below ensures.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(LutFileParser, ReadsKeysAndValuesOfItsSection) {
    LutTable t;
    // number=258 comes back as 2, since 258 is 256 plus 2.
    ASSERT_EQ(LutFileParser::parseLut(kGood, t, "[gray]", 3), 0);
    EXPECT_EQ(t.id, 3);
    EXPECT_EQ(t.nrOfElements, 3);
    EXPECT_EQ(t.format, 9);
    EXPECT_EQ(t.number, 2);  // low 8 bits
    EXPECT_EQ(valuesOf(t), (std::vector<int32_t>{10, -11, 12}));
    std::string crlf;
    for (char c : kGood)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    LutTable u;
    // kAnyCount accepts whatever count the section declares.
    ASSERT_EQ(LutFileParser::parseLut(crlf, u, "[gray]", LutFileParser::kAnyCount), 0);
    EXPECT_EQ(valuesOf(u), valuesOf(t));
    LutTable empty;
    // A section declaring zero elements and no value lines is a complete table.
    EXPECT_EQ(LutFileParser::parseLut("[gray]\nid=0;\nnrOfElements=0;\nformat=0;\nnumber=0;\n",
                                      empty, "[gray]", 0),
              0);
    EXPECT_EQ(empty.nrOfElements, 0);
}

// Content that is not a complete table of the expected size is refused, and
// the caller's table stays as it was.
TEST(LutFileParser, RefusesIncompleteOrMalformedTables) {
    // Each case gives the text, the marker to look for and the count expected; kAnyCount cases
    // test limits the count check alone would not reach.
    const struct {
        const char* what;
        std::string text;
        const char* marker;
        int32_t expected;
    } cases[] = {
        {"other marker", kGood, "[red]", 3},
        {"count not the expected one", kGood, "[gray]", 4},
        {"missing key", replaced(kGood, "format=9;\n", ""), "[gray]", 3},
        {"duplicate key", replaced(kGood, "format=9;\n", "format=9;\nformat=9;\n"), "[gray]", 3},
        {"unknown key", replaced(kGood, "format=9;\n", "format=9;\nshape=1;\n"), "[gray]", 3},
        {"missing value line", replaced(kGood, "1,-11;\n", ""), "[gray]", 3},
        {"index out of order", replaced(kGood, "1,-11;\n2,12;\n", "2,12;\n1,-11;\n"), "[gray]", 3},
        {"index 12 is not index 2", replaced(kGood, "2,12;\n", "12,12;\n"), "[gray]", 3},
        {"extra value line", kGood + "3,13;\n", "[gray]", LutFileParser::kAnyCount},
        {"text after the values", kGood + "junk\n", "[gray]", 3},
        {"key after the values", kGood + "id=1;\n", "[gray]", 3},
        {"missing semicolon", replaced(kGood, "1,-11;", "1,-11"), "[gray]", 3},
        {"value beyond 32 bits", replaced(kGood, "1,-11;", "1,4294967296;"), "[gray]", 3},
        {"blank inside a number", replaced(kGood, "1,-11;", "1, -11;"), "[gray]", 3},
        {"values cut by the next section", replaced(kGood, "2,12;\n", "[blue]\n2,12;\n"), "[gray]",
         3},
        {"negative count", replaced(kGood, "nrOfElements=3;", "nrOfElements=-3;"), "[gray]",
         LutFileParser::kAnyCount},
        {"count beyond the limit", replaced(kGood, "nrOfElements=3;", "nrOfElements=99999999;"),
         "[gray]", LutFileParser::kAnyCount},
        {"keys without values", replaced(kGood, "0,10;\n1,-11;\n2,12;\n", ""), "[gray]", 3},
        {"marker only inside a line", replaced(kGood, "[gray]", "x [gray]"), "[gray]", 3},
        {"empty marker", kGood, "", 3},
    };
    // The table is preset with the test's own array and id 42, so a refused parse can be seen to
    // change neither.
    for (const auto& c : cases) {
        LutTable t;
        std::vector<int32_t> mine = {1, 2, 3};
        t.values = mine.data();
        t.nrOfElements = 3;
        t.id = 42;
        EXPECT_NE(LutFileParser::parseLut(c.text, t, c.marker, c.expected), 0) << c.what;
        EXPECT_EQ(t.values, mine.data()) << c.what;
        EXPECT_EQ(t.id, 42) << c.what;
    }
}

TEST(LutFileParser, ColourTablesAreReadAllOrNothing) {
    ScratchDir dir("lut_partial");
    OwnedTable red(0, 4, 1), green(1, 4, 1), blue(2, 4, 1);
    const std::string path = dir.file("rgb.lut");
    LutFileParser parser;
    ASSERT_EQ(parser.writeRgbLut(path.c_str(), red.table, green.table, blue.table), 0);
    ASSERT_EQ(parser.closeFile(), 0);
    std::string text = readFile(path);
    // With four entries the last line of the last section starts with "3,", and erase cuts from
    // there to the end.
    text.erase(text.rfind("3,"));  // the blue table loses its last line
    px5::testing::writeFile(path, text);
    LutTable r, g, b;
    // Red and green were complete, yet neither is filled: values stay null until all three
    // sections have been read.
    EXPECT_EQ(parser.readRgbLut(path.c_str(), r, g, b, 4), px5::error::kFileNotWritable);
    EXPECT_EQ(r.values, nullptr);
    EXPECT_EQ(g.values, nullptr);
    // The green section alone is still read from the damaged file.
    EXPECT_EQ(parser.readLut(path.c_str(), r, "[green]", 4), 0);
    EXPECT_EQ(r.id, 1);
}

TEST(LutFileParser, FileErrors) {
    ScratchDir dir("lut_errors");
    OwnedTable gray(3, 4, 1);
    LutFileParser parser;
    LutTable t;
    EXPECT_FALSE(LutFileParser::checkFileExist(dir.file("none.lut").c_str()));
    // A missing file and a null path both give -1.
    EXPECT_EQ(parser.readLut(dir.file("none.lut").c_str(), t, "[gray]", 4), -1);
    EXPECT_EQ(parser.readLut(nullptr, t, "[gray]", 4), -1);
    EXPECT_EQ(parser.writeGrayLut(dir.file("no/such/dir.lut").c_str(), gray.table), -1);
    // closeFile with nothing open succeeds.
    EXPECT_EQ(parser.closeFile(), 0);  // nothing open
    LutTable noValues;
    noValues.nrOfElements = 4;
    // A table with a count but no values is refused, and no file is created.
    EXPECT_EQ(parser.writeGrayLut(dir.file("x.lut").c_str(), noValues),
              px5::error::kInvalidParameter);
    EXPECT_FALSE(LutFileParser::checkFileExist(dir.file("x.lut").c_str()));
#ifndef _WIN32
    // Linux only: a file size limit and a FIFO.
    {
        // A file that may not grow: the write fails and is reported; the file
        // written before stays as it was, and nothing is left beside it.
        const std::string full = dir.file("full.lut");
        OwnedTable earlier(3, 4, 3);
        // This first write, before the limit, gives the content that must survive the refused
        // write.
        ASSERT_EQ(parser.writeGrayLut(full.c_str(), earlier.table), 0);
        const std::string before = readFile(full);
        px5::testing::FileSizeLimit noGrowth(0);
        EXPECT_EQ(parser.writeGrayLut(full.c_str(), gray.table), px5::error::kFileNotWritable);
        // The refused write leaves something open, and closing it reports a failure too.
        EXPECT_NE(parser.closeFile(), 0);
        EXPECT_EQ(readFile(full), before);
        // The directory holds one entry, full.lut: none of the earlier refused paths created a
        // file, and the failed write left no second file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
    }
    // A FIFO (nobody at its other end) or a folder is refused at once instead
    // of waiting for a reader; the FIFO stays a FIFO.
    const std::string fifo = dir.file("fifo.lut");
    // Mode 0600; the FIFO must survive the refused read and write.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path / "folder.lut");
    // Both the FIFO and the folder are refused with -1 for writing and for reading.
    for (const std::string& path : {fifo, dir.file("folder.lut")}) {
        EXPECT_EQ(parser.writeGrayLut(path.c_str(), gray.table), -1) << path;
        EXPECT_EQ(parser.readLut(path.c_str(), t, "[gray]", 4), -1) << path;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
#endif
}

}  // namespace
