// The set and get switchboards of the dual base area applets through their
// plug-ins: every id of both ports reaches its setter or is refused with its
// code and warning, the value-form rules, and the routes of the get side.
#include <cstring>

#include "DispatchTest.h"

namespace dispatch_test {
namespace {

constexpr std::int32_t kNotSettable = -12, kInvalid = -2070, kWrongStringType = -2078;

class Switchboard : public DispatchTest {
protected:
    // Sets `row` on `dma` to the value its getter answers (a single-entry
    // block for a table, a scratch path for a text): what a setter refuses
    // then is its own matter, not the switchboard's.
    std::int32_t setToCurrent(px5sim::host::AppletInstance& a, const WritableId& row,
                              std::uint32_t dma) {
        switch (row.form) {
            case Form::I32: {
                std::int32_t value = 0;
                a.get(row.id, &value, dma, PX5_TYPE_UINT);
                return a.set(row.id, &value, dma, PX5_TYPE_UINT);
            }
            case Form::I64: {
                std::int64_t value = 0;
                a.get(row.id, &value, dma, PX5_TYPE_INT64);
                return a.set(row.id, &value, dma, PX5_TYPE_INT64);
            }
            case Form::F64: {
                double value = 0.0;
                a.get(row.id, &value, dma, PX5_TYPE_DOUBLE);
                return a.set(row.id, &value, dma, PX5_TYPE_DOUBLE);
            }
            case Form::Text:
                return a.setText(row.id, scratchPath("switchboard.txt"), dma);
            case Form::Lut: {
                const std::uint32_t entry[2] = {0, 0};  // value, index
                return a.set(row.id, entry, dma, PX5_TYPE_INT);
            }
        }
        return 0;
    }
};

TEST_P(Switchboard, TheTestListsHoldThePortTablesOfTheApplet) {
    // Writable ids per port: Tavrin 104, Selvar 99, Dravos 101; 56 read-only in each.
    const std::size_t expected = applet() == "Selvar" ? 99 : applet() == "Dravos" ? 101 : 104;
    const std::vector<WritableId> writable = writableIds(applet());
    ASSERT_EQ(writable.size(), expected);
    ASSERT_EQ(std::size(kReadOnly), 56u);
    // Every standard id of the registry is in one of the lists (the
    // description query is reached by its id only).
    auto& a = start(1);
    std::size_t standard = 0;
    for (std::int32_t index = 0; index < a.parameterCount(); ++index) {
        const std::int32_t id = a.parameterId(index);
        if (id >= 1000000) continue;
        ++standard;
        const bool isWritable = std::any_of(writable.begin(), writable.end(),
                                            [&](const WritableId& row) { return row.id == id; });
        const bool isReadOnly = std::any_of(std::begin(kReadOnly), std::end(kReadOnly),
                                            [&](const ReadOnlyId& row) { return row.id == id; });
        EXPECT_TRUE(isWritable != isReadOnly) << a.parameterName(index);
    }
    EXPECT_EQ(standard + 1, expected + 56);
}

TEST_P(Switchboard, EveryWritableIdOfBothPortsReachesItsSetter) {
    auto& a = start(1);
    for (const WritableId& row : writableIds(applet())) {
        for (const std::uint32_t dma : {0u, 1u}) {
            const std::size_t from = warningCount();
            const std::int32_t result = setToCurrent(a, row, dma);
            EXPECT_NE(result, kNotSettable) << row.id << " dma " << dma;
            for (const std::string& line : warningsSince(from)) {
                EXPECT_EQ(line.find("SDK parameter '"), std::string::npos)
                    << row.id << " dma " << dma << ": " << line;
            }
        }
    }
}

TEST_P(Switchboard, RefusedIdsAnswerTheirCodeAndWarning) {
    struct Case {
        std::int32_t id;
        std::uint32_t dma;
        std::int32_t code;
        std::string warning;  // empty: nothing logged
    };
    std::vector<Case> cases;
    for (const ReadOnlyId& row : kReadOnly) {
        for (const std::uint32_t dma : {0u, 1u}) {
            cases.push_back({row.id, dma, kNotSettable,
                             "trying to set read-only SDK parameter '" + std::string(row.name) +
                                 "' on process " + std::to_string(dma) + "!"});
        }
    }
    const auto unknown = [](std::int32_t id, std::uint32_t dma) {
        return "trying to set unknown SDK parameter '" + std::to_string(id) + "' on process " +
               std::to_string(dma) + "!";
    };
    // Ids Tavrin has and this applet lacks are unknown here, not read-only.
    for (const std::int32_t id : writableSetOf(applet()).lacks)
        cases.push_back({id, 1, kInvalid, unknown(id, 1)});
    for (const auto& [id, dma] : std::vector<std::pair<std::int32_t, std::uint32_t>>{
             {12345, 1}, {12345, 0}, {-7, 0}, {0, 1}, {1500000, 0}}) {
        cases.push_back({id, dma, kInvalid, unknown(id, dma)});
    }
    // A DMA index without a port: -2070 whatever the id, and no warning.
    for (const std::int32_t id : {100, 4000, 12345}) {
        for (const std::uint32_t dma : {2u, 0xFFFFFFFFu})
            cases.push_back({id, dma, kInvalid, ""});
    }

    auto& a = start(1);
    for (const Case& c : cases) {
        const std::size_t from = warningCount();
        std::int64_t value = 0;
        EXPECT_EQ(a.set(c.id, &value, c.dma, PX5_TYPE_UINT), c.code) << c.id << " dma " << c.dma;
        EXPECT_EQ(a.lastError(), c.code);
        const std::vector<std::string> expected =
            c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning};
        EXPECT_EQ(warningsSince(from), expected) << c.id << " dma " << c.dma;
    }
}

TEST_P(Switchboard, NothingIsLoggedBelowTheLoggersLevel) {
    sim().log().setLevel("orva.wrapper." + applet(), 5);
    auto& a = start(1);
    std::int32_t value = 8;
    const std::size_t from = warningCount();
    EXPECT_EQ(a.set(4000, &value, 0, PX5_TYPE_UINT), kNotSettable);
    EXPECT_EQ(a.set(12345, &value, 1, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(a.get(12345, &value, 1, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(warningCount(), from);
}

// A caller's type code that names smaller storage than the parameter's form,
// or the wrong kind of storage, is refused before anything is read or written.
TEST_P(Switchboard, TypeCodesThatCannotHoldTheFormAreRefused) {
    constexpr std::int32_t kFramesPerSecond = 90, kWidth = 100, kHapFile = 24108,
                           kDebugFile = 900000, kWritePixel = 900010, kDescription = 24114,
                           kProcesses = 3070;
    struct Case {
        const char* what;
        bool set;
        std::int32_t id;
        std::int32_t type;
        std::int32_t code;
    };
    const Case cases[] = {
        {"4-byte type for a double (get)", false, kFramesPerSecond, PX5_TYPE_INT, kInvalid},
        {"4-byte type for a double (set)", true, kFramesPerSecond, PX5_TYPE_UINT, kInvalid},
        {"4-byte type for a 64-bit integer", false, kWritePixel, PX5_TYPE_UINT, kInvalid},
        {"number type for a text (get)", false, kHapFile, PX5_TYPE_INT64, kWrongStringType},
        {"number type for a text (get, 4 bytes)", false, kHapFile, PX5_TYPE_INT, kWrongStringType},
        {"number type for a text (set)", true, kDebugFile, PX5_TYPE_UINT, kWrongStringType},
        {"type 22 for an integer (get)", false, kWidth, PX5_TYPE_CHAR_PTR_PTR, kWrongStringType},
        {"type 22 for an integer (set)", true, kWidth, PX5_TYPE_CHAR_PTR_PTR, kWrongStringType},
        {"type 22 for a double", false, kFramesPerSecond, PX5_TYPE_CHAR_PTR_PTR, kWrongStringType},
        {"number type for the description query", false, kDescription, PX5_TYPE_UINT,
         kWrongStringType},
        {"type 22 for the number of processes", false, kProcesses, PX5_TYPE_CHAR_PTR_PTR,
         kWrongStringType},
    };
    auto& a = start(1);
    for (const Case& c : cases) {
        for (const std::uint32_t dma : {0u, 1u}) {
            // A cell of sentinel bytes: nothing of it may change.
            unsigned char cell[16];
            std::memset(cell, 0xA5, sizeof cell);
            std::strcpy(reinterpret_cast<char*>(cell), "FG_WIDTH");
            unsigned char before[16];
            std::memcpy(before, cell, sizeof cell);
            // The get export starts a 64-bit cell from zero before any route.
            if (!c.set && (c.type == PX5_TYPE_UINT64 || c.type == PX5_TYPE_INT64))
                std::memset(before, 0, sizeof(std::uint64_t));
            const std::int32_t result =
                c.set ? a.set(c.id, cell, dma, c.type) : a.get(c.id, cell, dma, c.type);
            EXPECT_EQ(result, c.code) << c.what << " dma " << dma;
            EXPECT_EQ(std::memcmp(cell, before, sizeof cell), 0) << c.what << " dma " << dma;
        }
    }
    // Nothing was written: the refused sets left the cached values alone.
    EXPECT_DOUBLE_EQ(a.getDouble(kFramesPerSecond, 0), 8.0);
    EXPECT_EQ(a.getInt(kWidth, 1, PX5_TYPE_UINT), 1024);
    EXPECT_TRUE(sim().live().strings == 0);
}

TEST_P(Switchboard, AParameterIsReadAndWrittenInItsOwnForm) {
    auto& a = start(1);
    // A 32-bit integer into an 8-byte cell: only its four bytes change.
    std::uint64_t cell = ~std::uint64_t{0};
    ASSERT_EQ(a.get(100, &cell, 1, PX5_TYPE_DOUBLE), 0);
    EXPECT_EQ(cell, 0xFFFFFFFF00000000u | 1024u);
    // An 8-byte type code for a 32-bit parameter: its first four bytes are taken.
    const std::uint64_t wide = 0x7777777700000200u;
    ASSERT_EQ(a.set(100, &wide, 1, PX5_TYPE_UINT64), 0);
    EXPECT_EQ(a.getInt(100, 1, PX5_TYPE_UINT), 512);
    // A 64-bit parameter receives all eight bytes.
    const std::int64_t pixel = 0x0000000100000002;
    ASSERT_EQ(a.set(900010, &pixel, 0, PX5_TYPE_INT64), 0);
    std::int64_t back = 0;
    ASSERT_EQ(a.get(900010, &back, 0, PX5_TYPE_UINT64), 0);
    EXPECT_EQ(back, pixel);
    // A text with type 22 is an owned copy; with type 6 it fills the buffer.
    EXPECT_EQ(a.getText(24108, 1), applet() + ".hap");
    char text[64] = {};
    ASSERT_EQ(a.get(24108, text, 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(std::string(text), applet() + ".hap");
}

TEST_P(Switchboard, GetRoutesBesideTheGetters) {
    auto& a = start(1);
    // The number of processes for any DMA index.
    std::int32_t count = 0;
    EXPECT_EQ(a.get(3070, &count, 7, PX5_TYPE_UINT), 0);
    EXPECT_EQ(count, 2);
    // A release of it never reaches the SDK library.
    char* none = nullptr;
    a.freeString(3070, none, 0);
    px5sim::JournalFilter releases;
    releases.call = "Fg_freeParameterStringWithType";
    releases.id = 3070;
    EXPECT_TRUE(sim().journal(releases).empty());
    // The SDK library answers its own ids with the caller's DMA index and type.
    std::int32_t dmas = 0;
    EXPECT_EQ(a.get(3050, &dmas, 1, PX5_TYPE_INT), 0);
    px5sim::JournalFilter sdk;
    sdk.call = "Fg_getParameterWithType";
    sdk.id = 3050;
    const auto asked = sim().journal(sdk);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].dma, 1u);
    EXPECT_EQ(asked[0].type, PX5_TYPE_INT);
    // The description query on each port, "-" for a name the port does not describe.
    char buffer[256] = "FG_WIDTH";
    ASSERT_EQ(a.get(24114, buffer, 1, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(std::string(buffer), "Image width of the acquisition ROI.");
    std::strcpy(buffer, "fg_width");
    ASSERT_EQ(a.get(24114, buffer, 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(std::string(buffer), "-");
    // Unknown ids and DMA indices without a port.
    const std::size_t from = warningCount();
    std::int32_t value = 0;
    EXPECT_EQ(a.get(100, &value, 2, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(a.get(12345, &value, 1, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(
        warningsSince(from),
        std::vector<std::string>{"trying to get unknown SDK parameter '12345' on process 1!"});
}

DISPATCH_APPLETS(Switchboard);

}  // namespace
}  // namespace dispatch_test
