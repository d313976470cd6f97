// Lookup-table, processing and image-selector handlers on a started applet:
// tables against the design's, entries and runs, the type with its files and
// access flags, LUT files saved and loaded, and refusals that change nothing.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HandlerTest.h"

namespace image_path_test {
namespace {

// Parameter ids passed to `setHandler`, `getHandler` and `findNode`.
constexpr int32_t kLutType = 110017;
constexpr int32_t kEnable = 12030;
constexpr int32_t kGrayValues = 300001;
constexpr int32_t kInBits = 300007;
constexpr int32_t kOutBits = 300008;
constexpr int32_t kRed = 300009;
constexpr int32_t kGreen = 300010;
constexpr int32_t kBlue = 300011;
constexpr int32_t kCustomFile = 300000;
constexpr int32_t kSaveFile = 110021;
constexpr int32_t kOffset = 300004;
constexpr int32_t kGain = 300002;
constexpr int32_t kGamma = 300003;
constexpr int32_t kInvert = 300005;
constexpr int32_t kPeriod = 25110;
constexpr int32_t kSelect = 25111;

// The two values of `kLutType` the handlers accept. Under `kCustom` a stored file loads at once,
// while under `kProcessing` the table is built from gain, gamma, offset and invert.
constexpr int32_t kCustom = 0;
constexpr int32_t kProcessing = 3;

// Each `TEST_P` runs once per applet listed in the instantiations at the end, and the helpers read
// that applet's tables.
class LutHandler : public HandlerTest {
protected:
    // The applet's tables: one gray table, or red, green and blue.
    bool gray() const { return tables().standardParameter(kGrayValues) != nullptr; }
    // The order red, green, blue is also the order in which the handlers write the tables, which
    // `writesSinceMark` comparisons rely on.
    std::vector<int32_t> channels() const {
        return gray() ? std::vector<int32_t>{kGrayValues}
                      : std::vector<int32_t>{kRed, kGreen, kBlue};
    }
    // Finds the catalogue row of the first channel. `entries()` and `largest()` come from that row
    // and are used for every channel.
    const px5::applet::CatalogueRow& valuesRow() const {
        for (const px5::applet::CatalogueRow& row : tables().catalogue) {
            if (row.id == channels()[0]) return row;
        }
        // Throws so that an applet without the row fails the test instead of returning a row of
        // another parameter.
        throw std::logic_error("no lookup-table row");
    }
    uint32_t entries() const { return valuesRow().elementCount; }
    uint32_t largest() const { return static_cast<uint32_t>(valuesRow().imax); }
    // The gray applets switch their table on and off.
    bool hasSwitch() const { return tables().standardParameter(kEnable) != nullptr; }
    std::string table(int32_t port, char colour) {
        return process(port) + "LookupTable_" + colour + "_LUTcontent";
    }
    // Any id other than red, green or blue names the gray table.
    std::string tableOf(int32_t port, int32_t id) {
        switch (id) {
            case kRed:
                return table(port, 'R');
            case kGreen:
                return table(port, 'G');
            case kBlue:
                return table(port, 'B');
            default:
                return process(port) + "LookupTable_LookupTable_LUTcontent";
        }
    }
    std::vector<uint32_t> designTable(int32_t port, char colour) {
        // Reads the table as the simulated design 1 holds it, as opposed to the handler's cached
        // copy.
        return sim().design(1).array(table(port, colour));
    }
    std::vector<uint32_t> designTableOf(int32_t port, int32_t id) {
        return sim().design(1).array(tableOf(port, id));
    }
    std::vector<uint32_t> cachedTable(StartedWrapper& w, int32_t port, int32_t id) {
        // Pre-filled with 0xDEAD, so an entry the get does not fill stands out. The read is a run
        // of element type 2 over the whole table.
        std::vector<uint32_t> values(entries(), 0xDEAD);
        ParameterArrayAccess run{2, 0, entries(), values.data()};
        w->getHandler(port, id, &run, PX5_TYPE_ARRAY_RUN);
        return values;
    }
    // Returns what `thrown` reports, which the tests compare against 0 or a refusal value.
    int32_t setRun(StartedWrapper& w, int32_t port, int32_t id, ParameterArrayAccess run) {
        return thrown([&] { w->setHandler(port, id, &run, PX5_TYPE_ARRAY_RUN, true); });
    }
    int32_t setText(StartedWrapper& w, int32_t port, int32_t id, const std::string& text) {
        return thrown([&] { w->setHandler(port, id, text.c_str(), PX5_TYPE_CHAR_PTR, true); });
    }
    // The table of the construction values: entry i = i × largest / (entries - 1)
    // + 0.5, truncated (the identity where both are the same).
    std::vector<uint32_t> defaultTable() const {
        // The integer formula (2·i·largest + n) / (2n) is i·largest/n + 0.5, truncated. For
        // example, with 1024 entries and a largest value of 4095, entry 1 gives (8190 + 1023) /
        // 2046 = 4.
        const uint64_t n = entries() - 1;
        std::vector<uint32_t> values(entries());
        for (uint64_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<uint32_t>((2 * i * largest() + n) / (2 * n));
        return values;
    }
};

// The applets with colour tables, and the one whose tables have 4096 entries of
// 12 bits; the gray applets.
class ColourLutHandler : public LutHandler {};
// Separate fixture types, so each can be instantiated over its own list of applets.
class TwelveBitColourLutHandler : public LutHandler {};
class GrayLutHandler : public LutHandler {};

// Type 3 builds the table of the construction values and writes every table;
// the descriptions switch to processing (writable where no switch keeps the
// table off).
TEST_P(LutHandler, ProcessingTypeWritesTheDefaultTables) {
    StartedWrapper w(tables());
    // Where a switch exists it starts off, so the processing descriptions stay at access 1 after
    // the type changes.
    const int32_t processingAccess = hasSwitch() ? 1 : 7;
    for (int32_t port : {0, 1}) {
        // Going to custom first makes the later change to processing a real change, so its writes
        // land after `mark()`.
        ASSERT_EQ(thrown([&] { w->setHandler(port, kLutType, kCustom, true); }), 0);
        EXPECT_EQ(w->findNode(port, kCustomFile)->access, 7);
        EXPECT_EQ(w->findNode(port, kGain)->access, 1);
        mark();
        ASSERT_EQ(thrown([&] { w->setHandler(port, kLutType, kProcessing, true); }), 0);
        EXPECT_EQ(w->findNode(port, kCustomFile)->access, 1);
        for (int32_t id : {kGain, kGamma, kOffset, kInvert}) {
            EXPECT_EQ(w->findNode(port, id)->access, processingAccess) << id;
        }
        // One write per channel, each a whole-table run "[0+N]", in `channels()` order.
        const std::string run = "[0+" + std::to_string(entries()) + "]";
        std::vector<std::string> expected;
        for (int32_t id : channels())
            expected.push_back(tableOf(port, id) + "=" + run);
        EXPECT_EQ(writesSinceMark(), expected);
        // Every write goes to the DMA equal to the port and uses the array-run type.
        for (const px5sim::JournalEntry& entry : entriesSinceMark()) {
            EXPECT_EQ(entry.dma, static_cast<uint32_t>(port));
            EXPECT_EQ(entry.type, PX5_TYPE_ARRAY_RUN);
        }
        for (int32_t id : channels()) {
            // Both the design and the cache hold the construction-values table after the switch to
            // processing.
            EXPECT_EQ(designTableOf(port, id), defaultTable()) << id;
            EXPECT_EQ(cachedTable(w, port, id), defaultTable()) << id;
        }
    }
}

TEST_P(TwelveBitColourLutHandler, ProcessingValuesBuildTheTables) {
    StartedWrapper w(tables());
    // The design values checked below match the 12-bit gamma entries of the `GammaLut` tests. All
    // three channels receive the same table.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kProcessing, true); }), 0);
    ASSERT_EQ(thrown([&] { w->setHandler(0, kGamma, 2.0, true); }), 0);
    const std::vector<uint32_t> red = designTable(0, 'R');
    EXPECT_EQ(red[1], 64u);
    EXPECT_EQ(red[2], 90u);
    EXPECT_EQ(red[1024], 2048u);
    EXPECT_EQ(red[2048], 2896u);
    EXPECT_EQ(red[4095], 4095u);
    EXPECT_EQ(designTable(0, 'B'), red);
    EXPECT_EQ(cachedTable(w, 0, kGreen), red);

    // Each parameter is put back before the next one changes, so only one differs from the
    // identity at a time. Invert 1 gives 4095 − i. Offset 0.25 lifts entry 0 to 1024 and clamps
    // from 3071 on. Gain 2 clamps from 2048 on.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kGamma, 1.0, true); }), 0);
    ASSERT_EQ(thrown([&] { w->setHandler(0, kInvert, 1, true); }), 0);
    EXPECT_EQ(designTable(0, 'G')[0], 4095u);
    EXPECT_EQ(designTable(0, 'G')[4095], 0u);
    ASSERT_EQ(thrown([&] { w->setHandler(0, kInvert, 0, true); }), 0);
    ASSERT_EQ(thrown([&] { w->setHandler(0, kOffset, 0.25, true); }), 0);
    EXPECT_EQ(designTable(0, 'R')[0], 1024u);
    EXPECT_EQ(designTable(0, 'R')[3071], 4095u);
    ASSERT_EQ(thrown([&] { w->setHandler(0, kOffset, 0.0, true); }), 0);
    ASSERT_EQ(thrown([&] { w->setHandler(0, kGain, 2.0, true); }), 0);
    EXPECT_EQ(designTable(0, 'R')[2047], 4094u);
    EXPECT_EQ(designTable(0, 'R')[2048], 4095u);
}

TEST_P(LutHandler, RefusedProcessingValuesChangeNothing) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(1, kLutType, kProcessing, true); }), 0);
    mark();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The gain bound is the table's entry count, so a gain of 4096.5 on a 4096-entry applet is
    // refused and 4096 is accepted.
    const double gainLimit = entries();
    struct Case {
        int32_t id;
        double value;
    };
    // Offsets are refused just below −1 and when not finite. Gains are refused above the bound,
    // below 0 and as NaN. Gammas are refused beyond 1000 in size and as NaN. The accepted limits
    // follow at the loop below.
    const Case cases[] = {
        {kOffset, -1.0000001},    {kOffset, nan}, {kOffset, inf},
        {kGain, gainLimit + 0.5}, {kGain, -0.5},  {kGain, nan},
        {kGamma, 1000.5},         {kGamma, -inf}, {kGamma, nan},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(thrown([&] { w->setHandler(1, c.id, c.value, true); }), -6000)
            << c.id << " " << c.value;
    }
    // Invert 2 is refused here, although the table builder itself treats anything but 1 as not
    // inverted.
    EXPECT_EQ(thrown([&] { w->setHandler(1, kInvert, 2, true); }), -6000);
    // None of the refusals reached the design.
    EXPECT_TRUE(writesSinceMark().empty());
    for (const Case& c : {Case{kOffset, -1}, Case{kOffset, 1}, Case{kGain, 0},
                          Case{kGain, gainLimit}, Case{kGamma, -1000}, Case{kGamma, 1000}}) {
        EXPECT_EQ(thrown([&] { w->setHandler(1, c.id, c.value, true); }), 0) << c.id;
    }
    // With the type at 0 a processing value is only stored.
    ASSERT_EQ(thrown([&] { w->setHandler(1, kLutType, kCustom, true); }), 0);
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(1, kGamma, 2.0, true); }), 0);
    EXPECT_TRUE(writesSinceMark().empty());
}

TEST_P(ColourLutHandler, RunsAndEntries) {
    StartedWrapper w(tables());
    // n + 1 values, so the refused 97-entry run has data behind its last index.
    std::vector<uint32_t> values(entries() + 1, 7);
    const uint32_t n = entries();
    struct Case {
        const char* what;
        int32_t elementType;
        uint32_t start, count;
        int32_t result;
    };
    // A start of n + 904 with doubles gives −6000 instead of −2070, which shows the range is
    // checked before the element type.
    const Case cases[] = {
        {"end of the table", 2, n - 96, 96, 0},
        {"past the end", 2, n - 96, 97, -6000},
        {"first index outside", 2, n, 0, -6000},
        {"empty run", 2, 0, 0, 0},
        {"doubles", 5, 0, 16, -2070},
        {"range checked first", 5, n + 904, 16, -6000},
        {"element form as a run", 0x1002, 0, 16, -2070},
    };
    for (const Case& c : cases) {
        mark();
        EXPECT_EQ(setRun(w, 0, kRed, {c.elementType, c.start, c.count, values.data()}), c.result)
            << c.what;
        // An accepted run writes the design exactly once, and a refused one writes nothing.
        EXPECT_EQ(writesSinceMark().size(), c.result == 0 ? 1u : 0u) << c.what;
    }
    // The 7 comes from the "end of the table" case. The later cases are either refused or empty,
    // so they leave it in place.
    EXPECT_EQ(designTable(0, 'R')[n - 1], 7u);
    EXPECT_EQ(cachedTable(w, 0, kRed)[n - 1], 7u);

    // A run whose last value is too large changes nothing.
    values.assign(16, 9);
    values[15] = largest() + 1;
    mark();
    EXPECT_EQ(setRun(w, 0, kRed, {2, 0, 16, values.data()}), -6000);
    EXPECT_TRUE(writesSinceMark().empty());
    // Entry 0 is still 0, not the 9 the refused run carried.
    EXPECT_EQ(cachedTable(w, 0, kRed)[0], 0u);
    // No values for a count above 0.
    EXPECT_EQ(setRun(w, 0, kRed, {2, 0, 16, nullptr}), -2070);

    // Single entries.
    ParameterArrayElement last{largest(), largest()};
    EXPECT_EQ(thrown([&] { w->setHandler(1, kBlue, &last, PX5_TYPE_ARRAY_ELEMENT, true); }), 0);
    EXPECT_EQ(designTable(1, 'B')[largest()], largest());
    ParameterArrayElement tooLarge{largest() + 1, 0};
    ParameterArrayElement outside{0, entries()};
    EXPECT_EQ(thrown([&] { w->setHandler(1, kBlue, &tooLarge, PX5_TYPE_ARRAY_ELEMENT, true); }),
              -6000);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kBlue, &outside, PX5_TYPE_ARRAY_ELEMENT, true); }),
              -6000);
    // The value field is filled by the get, and the index selects the entry.
    ParameterArrayElement read{0, largest()};
    w->getHandler(1, kBlue, &read, PX5_TYPE_ARRAY_ELEMENT);
    EXPECT_EQ(read.value, largest());
    // Reading outside the table gives −2070, where the same element on a set gave −6000.
    EXPECT_EQ(thrown([&] { w->getHandler(1, kBlue, &outside, PX5_TYPE_ARRAY_ELEMENT); }), -2070);

    // Run gets: only 32-bit elements.
    for (int32_t elementType : {3, 4, 5, 7, 0x1002}) {
        uint32_t out[4] = {};
        ParameterArrayAccess run{elementType, 0, 2, out};
        EXPECT_EQ(thrown([&] { w->getHandler(1, kBlue, &run, PX5_TYPE_ARRAY_RUN); }), -2070)
            << elementType;
    }
}

// Every type code but 0x1000 with room for 8 bytes takes the single-entry
// form, whose 8 bytes carry the entry's index: the get reads that entry,
// through the plug-in's export, for every table the applet serves.
TEST_P(LutHandler, AnEntryReadUnderAnyTypeCodeKeepsItsIndex) {
    // `a.set` and `a.get` take the id, the data, the DMA and the type code. Here the type code,
    // not the data's real layout, decides how the 8 bytes are taken.
    auto& a = start(1);
    for (const int32_t id : channels()) {
        for (const uint32_t dma : {0u, 1u}) {
            ParameterArrayElement entry{7, 3};
            ASSERT_EQ(a.set(id, &entry, dma, PX5_TYPE_UINT64), 0) << id;
            for (const int32_t type : {3, 4, 5, 6, 0x1002}) {
                ParameterArrayElement read{0, 3};
                EXPECT_EQ(a.get(id, &read, dma, type), 0) << id << " type " << type;
                EXPECT_EQ(read.value, 7u) << id << " type " << type;
                EXPECT_EQ(read.index, 3u) << id << " type " << type;
                ParameterArrayElement outside{0, 5000};
                // Index 5000 lies beyond even a 4096-entry table, the largest shape.
                EXPECT_EQ(a.get(id, &outside, dma, type), -2070) << id << " type " << type;
            }
            // A 4-byte type code cannot hold the entry's 8 bytes: refused
            // before anything is read or written.
            for (const int32_t type : {PX5_TYPE_INT, PX5_TYPE_UINT}) {
                ParameterArrayElement read{0, 3};
                EXPECT_EQ(a.get(id, &read, dma, type), -2070) << id << " type " << type;
                // The value stays 0, which shows the refused get wrote nothing into it.
                EXPECT_EQ(read.value, 0u) << id << " type " << type;
                ParameterArrayElement written{9, 3};
                EXPECT_EQ(a.set(id, &written, dma, type), -2070) << id << " type " << type;
            }
        }
    }
}

TEST_P(ColourLutHandler, AFailedDesignWriteKeepsTheTable) {
    StartedWrapper w(tables());
    // The next design write of the green table fails.
    failWrite(table(0, 'G'));
    std::vector<uint32_t> values(8, 5);
    // The run set reports −7, and the cached entry 8 keeps its earlier 0.
    EXPECT_EQ(setRun(w, 0, kGreen, {2, 8, 8, values.data()}), -7);
    EXPECT_EQ(cachedTable(w, 0, kGreen)[8], 0u);
    failWrite(table(0, 'G'));
    ParameterArrayElement entry{3, 1};
    // With the last argument false the call returns 0. Even so, the cached entry 1 stays 0 after
    // the failed write.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kGreen, &entry, PX5_TYPE_ARRAY_ELEMENT, false); }), 0);
    EXPECT_EQ(cachedTable(w, 0, kGreen)[1], 0u);
}

TEST_P(LutHandler, BitsFollowTheTable) {
    StartedWrapper w(tables());
    int32_t in = 0, out = 0;
    w->getHandler(0, kInBits, in);
    w->getHandler(1, kOutBits, out);
    // The in-bits equal log2 of the entry count and the out-bits the bit width of the largest
    // value. For example, 4096 entries with 4095 give 12 and 12.
    EXPECT_EQ(in, std::countr_zero(entries()));
    EXPECT_EQ(out, std::bit_width(largest()));
    // Only 256- and 4096-entry tables occur across these applets.
    EXPECT_EQ(in, entries() == 256 ? 8 : 12);
}

// A file saved and loaded again gives the same tables, in the cache and in
// the design.
TEST_P(ColourLutHandler, SavedFileLoadsBackIdentical) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kProcessing, true); }), 0);
    // Red and green get the gamma 0.5 table, while blue gets a flat 3 below. The save must keep
    // channels apart for the reload to match.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kGamma, 0.5, true); }), 0);
    std::vector<uint32_t> blue(entries(), 3);
    ASSERT_EQ(setRun(w, 0, kBlue, {2, 0, entries(), blue.data()}), 0);
    const std::vector<uint32_t> red = cachedTable(w, 0, kRed);
    const std::string path = scratchPath("saved.lut");
    // Saving is a text set of the path, and the file goes to that path.
    ASSERT_EQ(setText(w, 0, kSaveFile, path), 0);

    // Port 1 is at processing from construction, so the path is only stored until the type
    // changes.
    ASSERT_EQ(setText(w, 1, kCustomFile, path), 0);  // type 3: stored only
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(1, kLutType, kCustom, true); }), 0);
    // One write per channel when the switch to custom loads the file.
    EXPECT_EQ(writesSinceMark().size(), 3u);
    EXPECT_EQ(cachedTable(w, 1, kRed), red);
    EXPECT_EQ(cachedTable(w, 1, kBlue), blue);
    EXPECT_EQ(designTable(1, 'R'), red);
    // Green matches red, because processing wrote the same table to both before the save.
    EXPECT_EQ(designTable(1, 'G'), red);
    EXPECT_EQ(designTable(1, 'B'), blue);
    char stored[1100] = {};
    w->getHandler(0, kSaveFile, stored, PX5_TYPE_CHAR_PTR);
    // Reading the save path back returns exactly the text that was set.
    EXPECT_EQ(std::string(stored), path);
}

// A short file replaces its entries only; a file with a value out of range
// changes nothing, in the cache or in the design.
TEST_P(ColourLutHandler, FileContentIsCheckedBeforeAnythingChanges) {
    StartedWrapper w(tables());
    // Writes a CRLF file with a header and sections [red], [green] and [blue] with ids 0..2. Each
    // section holds `count` lines "i,value;" with value 100 + i, except that its last line carries
    // `badValue`.
    auto writeFile = [&](const std::string& name, uint32_t count, uint32_t badValue) {
        const std::string path = scratchPath(name);
        std::ofstream file(path, std::ios::binary);
        file << "# Lut data file v1.1\r\n";
        int id = 0;
        for (const char* section : {"[red]", "[green]", "[blue]"}) {
            file << "\r\n\r\n" << section << "\r\n\r\n";
            file << "id=" << id++ << ";\r\nnrOfElements=" << count
                 << ";\r\nformat=0;\r\nnumber=0;\r\n";
            for (uint32_t i = 0; i < count; ++i) {
                file << i << "," << (i == count - 1 ? badValue : 100 + i) << ";\r\n";
            }
        }
        return path;
    };
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kProcessing, true); }), 0);
    // The type is now custom, so setting the file path below loads it at once instead of only
    // storing it.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kCustom, true); }), 0);
    const std::string shortFile = writeFile("short.lut", 100, 199);
    mark();
    // The load writes all three tables.
    ASSERT_EQ(setText(w, 0, kCustomFile, shortFile), 0);
    EXPECT_EQ(writesSinceMark().size(), 3u);
    const std::vector<uint32_t> red = cachedTable(w, 0, kRed);
    // 199 is also 100 + 99, so the short file is consistent. The following entries keep what the
    // table held before.
    EXPECT_EQ(red[0], 100u);
    EXPECT_EQ(red[99], 199u);
    EXPECT_EQ(red[100], 100u);  // from the identity table
    EXPECT_EQ(designTable(0, 'B'), red);

    // Both one above the largest value and 0xFFFFFFFF are refused with −5001. The writes, the
    // cache and the stored path all stay as they were.
    for (uint32_t bad : {largest() + 1, 0xFFFFFFFFu}) {
        const std::string badFile = writeFile("bad.lut", 100, bad);
        mark();
        EXPECT_EQ(setText(w, 0, kCustomFile, badFile), -5001) << bad;
        EXPECT_TRUE(writesSinceMark().empty());
        EXPECT_EQ(cachedTable(w, 0, kRed), red);
        char stored[1100] = {};
        w->getHandler(0, kCustomFile, stored, PX5_TYPE_CHAR_PTR);
        EXPECT_EQ(std::string(stored), shortFile);
    }
}

TEST_P(LutHandler, MissingFiles) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kProcessing, true); }), 0);
    const std::string missing = scratchPath("missing.lut");
    ASSERT_EQ(setText(w, 0, kCustomFile, missing), 0);  // type 3: stored only
    // The stored path is missing, so the switch to custom is refused with −2076. The type stays at
    // processing and the file's access stays 1.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kLutType, kCustom, true); }), -2076);
    int32_t type = -1;
    w->getHandler(0, kLutType, type);
    EXPECT_EQ(type, kProcessing);
    EXPECT_EQ(w->findNode(0, kCustomFile)->access, 1);
    // Type 1 is refused, and only 0 and 3 are seen accepted.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kLutType, 1, true); }), -6000);
    // An empty save path writes nothing; a folder that does not exist fails.
    EXPECT_EQ(setText(w, 0, kSaveFile, ""), 0);
    // Pre-filled with 'x', so reading back "" shows the get wrote an empty text.
    char stored[1100] = {'x'};
    w->getHandler(0, kSaveFile, stored, PX5_TYPE_CHAR_PTR);
    EXPECT_STREQ(stored, "");
    // A folder that does not exist fails with the same −5001 as bad file content.
    EXPECT_EQ(setText(w, 0, kSaveFile, scratchPath("no/such/folder.lut")), -5001);
}

TEST_P(LutHandler, PathsAreBoundedTexts) {
    StartedWrapper w(tables());
    for (int32_t id : {kCustomFile, kSaveFile}) {
        // 1024 characters exceed the 254-character line bound of the text rules, so the set is
        // refused with −6000.
        EXPECT_EQ(setText(w, 0, id, std::string(1024, 'a')), -6000);
        EXPECT_EQ(setText(w, 0, id, "a\nb.lut"), -6000);
        EXPECT_EQ(setText(w, 0, id, "a\rb.lut"), -6000);
        // A missing text is refused before it reaches the setter.
        EXPECT_EQ(thrown([&] { w->setHandler(0, id, nullptr, PX5_TYPE_CHAR_PTR, true); }), -2070);
    }
}

TEST_P(LutHandler, ImageSelector) {
    StartedWrapper w(tables());
    struct Step {
        int32_t id;
        int32_t value;
        int32_t result;
    };
    // Each step is judged against the other parameter's current value, so the order matters. For
    // example, select 3 then period 4 is accepted, period 2 is refused, select 1 is accepted, and
    // then period 2 is accepted. Negative values are refused. The sequence ends at period 1 and
    // select 0, which is checked after the loop.
    const Step steps[] = {
        {kPeriod, 256, 0},   {kSelect, 255, 0},     {kSelect, 256, -6000}, {kPeriod, 255, -6000},
        {kPeriod, 0, -6000}, {kPeriod, 257, -6000}, {kPeriod, -1, -6000},  {kSelect, -1, -6000},
        {kSelect, 3, 0},     {kPeriod, 4, 0},       {kPeriod, 2, -6000},   {kSelect, 1, 0},
        {kPeriod, 2, 0},     {kSelect, 2, -6000},   {kPeriod, 1, -6000},   {kSelect, 0, 0},
        {kPeriod, 1, 0},
    };
    for (int32_t port : {0, 1}) {
        for (const Step& step : steps) {
            mark();
            EXPECT_EQ(thrown([&] { w->setHandler(port, step.id, step.value, true); }), step.result)
                << step.id << " " << step.value;
            // An accepted period writes PERIOD_Divisor and an accepted select writes PHASE_Number,
            // each with the value set. A refused step writes neither.
            const std::string name = process(port) + "ImageSelector_FG_IMG_SELECT_" +
                                     (step.id == kPeriod ? "PERIOD_Divisor" : "PHASE_Number");
            EXPECT_EQ(writesSinceMark(),
                      step.result == 0
                          ? std::vector<std::string>{name + "=" + std::to_string(step.value)}
                          : std::vector<std::string>{});
        }
        int32_t period = 0, select = -1;
        w->getHandler(port, kPeriod, period);
        w->getHandler(port, kSelect, select);
        EXPECT_EQ(period, 1);
        EXPECT_EQ(select, 0);
    }
}

// The gray table's switch: written to its design parameter; the processing
// descriptions are writable only while it is on and the type is processing.
TEST_P(GrayLutHandler, SwitchAndTypeDecideTheProcessingAccess) {
    StartedWrapper w(tables());
    struct Step {
        int32_t id, value;
        // A `customFile` of 0 skips that check for the step.
        int32_t processing, customFile;  // access after the step
    };
    // From the construction values: type processing, switch off.
    const Step steps[] = {
        {kEnable, 1, 7, 0},
        {kLutType, kCustom, 1, 7},
        {kEnable, 0, 1, 7},
        {kEnable, 1, 1, 7},
        {kLutType, kProcessing, 7, 1},
        {kEnable, 0, 1, 1},
        {kLutType, kProcessing, 1, 1},
        {kEnable, 1, 7, 1},
    };
    // The steps show processing access 7 only while the switch is 1 and the type is processing.
    // The custom file's access is 7 whenever the type is custom and 1 under processing.
    for (int32_t port : {0, 1}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message()
                         << "port " << port << ": " << step.id << " := " << step.value);
            mark();
            ASSERT_EQ(thrown([&] { w->setHandler(port, step.id, step.value, true); }), 0);
            for (int32_t id : {kGain, kGamma, kOffset, kInvert})
                EXPECT_EQ(w->findNode(port, id)->access, step.processing) << id;
            if (step.customFile != 0) {
                EXPECT_EQ(w->findNode(port, kCustomFile)->access, step.customFile);
            }
            // Type changes are not checked for writes here.
            if (step.id == kEnable) {
                // The switch only: the table is not written again.
                EXPECT_EQ(writesSinceMark(),
                          std::vector<std::string>{process(port) + "LookupTable_EnableLUT_Value=" +
                                                   std::to_string(step.value)});
            }
        }
    }
    int32_t enable = -1;
    w->getHandler(0, kEnable, enable);
    EXPECT_EQ(enable, 1);
    mark();
    // Only 0 and 1 are accepted for the switch, and the refused 2 writes nothing.
    EXPECT_EQ(thrown([&] { w->setHandler(0, kEnable, 2, true); }), -6000);
    EXPECT_TRUE(writesSinceMark().empty());
    // A switch that cannot be written keeps the cached value.
    failWrite(process(1) + "LookupTable_EnableLUT_Value");
    // The failed switch write returns −7, and the following get still sees 1.
    EXPECT_EQ(thrown([&] { w->setHandler(1, kEnable, 0, true); }), -7);
    w->getHandler(1, kEnable, enable);
    EXPECT_EQ(enable, 1);
}

// Processing values set while the type is custom are only stored; the type
// builds the table from them. An infinite power gives 0 in a gray table.
TEST_P(GrayLutHandler, ProcessingTablesOfTheStoredValues) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kCustom, true); }), 0);
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(0, kGain, 2.0, true); }), 0);
    EXPECT_TRUE(writesSinceMark().empty());
    // Setting the type to processing builds the table from the gain of 2 stored earlier.
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kProcessing, true); }), 0);
    std::vector<uint32_t> doubled = defaultTable();
    for (uint32_t i = 0; i < entries(); ++i) {
        const uint64_t n = entries() - 1;
        // The construction-values formula with the gain doubled, clamped to the largest value:
        // entries past the middle of the table reach largest.
        doubled[i] = static_cast<uint32_t>(
            std::min<uint64_t>(largest(), (4 * uint64_t{i} * largest() + n) / (2 * n)));
    }
    EXPECT_EQ(designTableOf(0, kGrayValues), doubled);

    struct Case {
        const char* what;
        double offset, gain, gamma;
        int32_t invert;
        uint32_t first, second, last;  // entries 0, 1 and the last
    };
    // The expected entries below are written in terms of m.
    const uint32_t m = largest();
    // Offset −1 flattens to 0, or to m when inverted. Gamma 0 leaves only the last entry at m.
    // Gain 4096 with gamma 0.5 clamps from entry 1 on, and inverted gives m, 0 and 0.
    const Case cases[] = {
        {"offset -1", -1, 1, 1, 0, 0, 0, 0},
        {"offset -1 inverted", -1, 1, 1, 1, m, m, m},
        {"gamma -1", 0, 1, -1, 0, 0, m, m},  // entry 0: an infinite power
        {"gamma -1 inverted", 0, 1, -1, 1, 0, 0, 0},
        {"gamma 0", 0, 1, 0, 0, 0, 0, m},
        {"gain 4096, gamma 0.5", 0, 4096, 0.5, 0, 0, m, m},
        {"gain 4096, gamma 0.5 inverted", 0, 4096, 0.5, 1, m, 0, 0},
    };
    for (const Case& c : cases) {
        for (const auto& [id, value] :
             {std::pair{kOffset, c.offset}, std::pair{kGain, c.gain}, std::pair{kGamma, c.gamma}}) {
            ASSERT_EQ(thrown([&] { w->setHandler(1, id, value, true); }), 0) << c.what;
        }
        ASSERT_EQ(thrown([&] { w->setHandler(1, kInvert, c.invert, true); }), 0);
        // Setting the type to processing again rebuilds port 1's table from the values just
        // stored.
        ASSERT_EQ(thrown([&] { w->setHandler(1, kLutType, kProcessing, true); }), 0);
        const std::vector<uint32_t> table = designTableOf(1, kGrayValues);
        EXPECT_EQ(table[0], c.first) << c.what;
        EXPECT_EQ(table[1], c.second) << c.what;
        EXPECT_EQ(table.back(), c.last) << c.what;
        // For offset −1 the whole table, not just the three sampled entries, must be that one
        // value.
        if (c.offset == -1) {
            EXPECT_EQ(table, std::vector<uint32_t>(entries(), c.first)) << c.what;
        }
    }
}

TEST_P(GrayLutHandler, RunsAndEntries) {
    StartedWrapper w(tables());
    const uint32_t n = entries();
    std::vector<uint32_t> values(n, largest());
    struct Case {
        int32_t elementType;
        uint32_t start, count;
        int32_t result;
    };
    // Element type 3 is refused with −2070, and an empty signed run is accepted with no write.
    const Case cases[] = {
        {2, n - 96, 96, 0}, {2, n - 96, 97, -6000}, {3, 0, 1, -2070},
        {2, n, 0, -6000},   {1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "{" << c.elementType << ", " << c.start << ", " << c.count << "}");
        mark();
        EXPECT_EQ(setRun(w, 1, kGrayValues, {c.elementType, c.start, c.count, values.data()}),
                  c.result);
        EXPECT_EQ(writesSinceMark().size(), c.result == 0 ? 1u : 0u);
    }
    EXPECT_EQ(cachedTable(w, 1, kGrayValues)[n - 1], largest());
    EXPECT_EQ(designTableOf(1, kGrayValues)[n - 1], largest());
    // A run whose last value is one too large changes nothing.
    std::vector<uint32_t> tooLarge(4, 1);
    tooLarge[3] = largest() + 1;
    mark();
    EXPECT_EQ(setRun(w, 1, kGrayValues, {2, 0, 4, tooLarge.data()}), -6000);
    EXPECT_TRUE(writesSinceMark().empty());
    // Entry 0 stays 0, not the 1 the refused run carried.
    EXPECT_EQ(cachedTable(w, 1, kGrayValues)[0], 0u);

    ParameterArrayElement entry{largest(), n - 1};
    mark();
    EXPECT_EQ(thrown([&] { w->setHandler(0, kGrayValues, &entry, PX5_TYPE_ARRAY_ELEMENT, true); }),
              0);
    // A single entry is written as NAME=[index]=value, not as a whole-table run.
    EXPECT_EQ(writesSinceMark(),
              std::vector<std::string>{tableOf(0, kGrayValues) + "=[" + std::to_string(n - 1) +
                                       "]=" + std::to_string(largest())});
    for (ParameterArrayElement refused :
         {ParameterArrayElement{largest() + 1, 0}, ParameterArrayElement{0, n}}) {
        EXPECT_EQ(
            thrown([&] { w->setHandler(0, kGrayValues, &refused, PX5_TYPE_ARRAY_ELEMENT, true); }),
            -6000);
    }
    // Through the typed set and get as well.
    entry = {5, 7};
    // The typed set and get carry the element through the same checks. The 1 sits where `a.set`
    // takes the DMA.
    EXPECT_EQ(w->setParameterWithType(kGrayValues, &entry, 1, PX5_TYPE_ARRAY_ELEMENT), 0);
    ParameterArrayElement read{0, 7};
    EXPECT_EQ(w->getParameterWithType(kGrayValues, &read, 1, PX5_TYPE_ARRAY_ELEMENT), 0);
    EXPECT_EQ(read.value, 5u);
}

// A gray file of 256 entries replaces those and the design gets the whole
// table; a save loads back identical; a missing file keeps path and type.
TEST_P(GrayLutHandler, Files) {
    StartedWrapper w(tables());
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kProcessing, true); }), 0);
    const std::string shortFile = scratchPath("short.lut");
    {
        std::ofstream file(shortFile, std::ios::binary);
        // A single [gray] section with id 3 and 256 entries, fewer than the table holds.
        file << "# Lut data file v1.1\r\n\r\n[gray]\r\n\r\nid=3;\r\nnrOfElements=256;\r\n"
                "format=0;\r\nnumber=0;\r\n";
        for (int i = 0; i < 256; ++i)
            file << i << "," << 1000 + i << ";\r\n";
    }
    ASSERT_EQ(setText(w, 0, kCustomFile, shortFile), 0);  // type 3: stored only
    mark();
    ASSERT_EQ(thrown([&] { w->setHandler(0, kLutType, kCustom, true); }), 0);
    // The switch to custom loads the stored file and writes the whole table once as "[0+N]", not
    // only the 256 entries the file held.
    EXPECT_EQ(writesSinceMark(), std::vector<std::string>{tableOf(0, kGrayValues) + "=[0+" +
                                                          std::to_string(entries()) + "]"});
    // The first 256 entries come from the file and the rest keep the construction values.
    std::vector<uint32_t> expected = defaultTable();
    for (uint32_t i = 0; i < 256; ++i)
        expected[i] = 1000 + i;
    EXPECT_EQ(cachedTable(w, 0, kGrayValues), expected);
    EXPECT_EQ(designTableOf(0, kGrayValues), expected);

    const std::string saved = scratchPath("saved.lut");
    ASSERT_EQ(setText(w, 0, kSaveFile, saved), 0);
    // Port 1 is set to custom first, so setting the saved path loads it at once.
    ASSERT_EQ(thrown([&] { w->setHandler(1, kLutType, kCustom, true); }), 0);
    ASSERT_EQ(setText(w, 1, kCustomFile, saved), 0);
    EXPECT_EQ(cachedTable(w, 1, kGrayValues), expected);
    EXPECT_EQ(designTableOf(1, kGrayValues), expected);
    std::ifstream file(saved, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // The saved file holds the full table with the entry count and starts with entry 0 at 1000.
    EXPECT_NE(text.find("[gray]\r\n\r\nid=3;\r\nnrOfElements=" + std::to_string(entries()) +
                        ";\r\nformat=0;\r\nnumber=0;\r\n0,1000;\r\n"),
              std::string::npos);

    // Type 0: a missing file is refused and the path stays.
    mark();
    // Under type 0 a missing file is refused with −2076, nothing is written and the earlier path
    // stays. Under type 3, below, the same path is only stored.
    EXPECT_EQ(setText(w, 1, kCustomFile, scratchPath("missing.lut")), -2076);
    EXPECT_TRUE(writesSinceMark().empty());
    char stored[1100] = {};
    w->getHandler(1, kCustomFile, stored, PX5_TYPE_CHAR_PTR);
    EXPECT_EQ(std::string(stored), saved);
    // Type 3 with a stored path that is missing: switching to 0 keeps type 3.
    ASSERT_EQ(thrown([&] { w->setHandler(1, kLutType, kProcessing, true); }), 0);
    ASSERT_EQ(setText(w, 1, kCustomFile, scratchPath("missing.lut")), 0);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kLutType, kCustom, true); }), -2076);
    int32_t type = -1;
    w->getHandler(1, kLutType, type);
    EXPECT_EQ(type, kProcessing);
}

// Instantiates each parameterised fixture: `LutHandler` over the macro's applets, and each derived
// fixture over the applets it lists.
TWO_CAMERA_APPLETS(LutHandler);
TWO_CAMERA_APPLETS_OF(ColourLutHandler, &kTavrin, &kDravos, &kQuenlo);
TWO_CAMERA_APPLETS_OF(TwelveBitColourLutHandler, &kTavrin);
TWO_CAMERA_APPLETS_OF(GrayLutHandler, &kSelvar, &kMorvek);

}  // namespace
}  // namespace image_path_test
