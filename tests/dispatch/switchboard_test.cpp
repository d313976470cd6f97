// The set and get switchboards of the dual applets through their plug-ins:
// every id of both ports reaches its setter or is refused with its code and
// warning, the value-form rules, and the routes of the get side.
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
                a.get(row.id, &value, dma, PX5_TYPE_UINT64);
                return a.set(row.id, &value, dma, PX5_TYPE_UINT64);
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
                return a.set(row.id, entry, dma, PX5_TYPE_ARRAY_ELEMENT);
            }
        }
        return 0;
    }
};

TEST_P(Switchboard, TheTestListsHoldThePortTablesOfTheApplet) {
    // Writable ids per port: Tavrin 104, Selvar 99, Dravos 101 with 56 read-only;
    // Morvek 117, Quenlo 119 with 55 read-only.
    const PortIds& ids = portIdsOf(GetParam());
    const std::vector<WritableId> writable = writableIds(GetParam());
    ASSERT_EQ(writable.size(), ids.writable);
    ASSERT_EQ(ids.readOnly.size(), ids.base.data() == kTavrinWritable ? 56u : 55u);
    // The records say the same: a writable id is settable, a read-only one is
    // not (the description query has no record).
    for (const WritableId& row : writable) {
        const px5::applet::SdkParameter* record = tables().standardParameter(row.id);
        ASSERT_NE(record, nullptr) << row.id;
        EXPECT_NE(record->flags & px5::applet::kSettable, 0) << record->name;
    }
    for (const ReadOnlyId& row : ids.readOnly) {
        const px5::applet::SdkParameter* record = tables().standardParameter(row.id);
        if (row.id == 24114) {
            EXPECT_EQ(record, nullptr);
            continue;
        }
        ASSERT_NE(record, nullptr) << row.name;
        EXPECT_EQ(record->name, row.name);
        EXPECT_EQ(record->flags & px5::applet::kSettable, 0) << record->name;
    }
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
        const bool isReadOnly = std::any_of(ids.readOnly.begin(), ids.readOnly.end(),
                                            [&](const ReadOnlyId& row) { return row.id == id; });
        EXPECT_TRUE(isWritable != isReadOnly) << a.parameterName(index);
    }
    EXPECT_EQ(standard + 1, ids.writable + ids.readOnly.size());
}

TEST_P(Switchboard, EveryWritableIdOfBothPortsReachesItsSetter) {
    auto& a = start(1);
    for (const WritableId& row : writableIds(GetParam())) {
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
    for (const ReadOnlyId& row : portIdsOf(GetParam()).readOnly) {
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
    // Ids the family base has and this applet lacks are unknown here, not read-only.
    for (const std::int32_t id : portIdsOf(GetParam()).lacks)
        cases.push_back({id, 1, kInvalid, unknown(id, 1)});
    // Ids above 1,000,000 are no registers while direct register access is off.
    for (const auto& [id, dma] : std::vector<std::pair<std::int32_t, std::uint32_t>>{
             {12345, 1}, {12345, 0}, {-7, 0}, {0, 1}, {1000005, 0}, {1500000, 0}}) {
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
    constexpr std::int32_t kWidth = 100, kHapFile = 24108, kDebugFile = 900000,
                           kWritePixel = 900010, kDescription = 24114, kProcesses = 3070;
    const std::int32_t rate = cachedDouble().id, table = lookupTable().id;
    struct Case {
        const char* what;
        bool set;
        std::int32_t id;
        std::int32_t type;
        std::int32_t code;
    };
    const Case cases[] = {
        {"4-byte type for a double (get)", false, rate, PX5_TYPE_INT, kInvalid},
        {"4-byte type for a double (set)", true, rate, PX5_TYPE_UINT, kInvalid},
        {"4-byte type for a 64-bit integer", false, kWritePixel, PX5_TYPE_UINT, kInvalid},
        // A table's single entry is an 8-byte {value, index} record.
        {"4-byte type for a table entry (set)", true, table, PX5_TYPE_INT, kInvalid},
        {"4-byte type for a table entry (get)", false, table, PX5_TYPE_UINT, kInvalid},
        {"number type for a text (get)", false, kHapFile, PX5_TYPE_UINT64, kWrongStringType},
        {"number type for a text (get, 4 bytes)", false, kHapFile, PX5_TYPE_INT, kWrongStringType},
        {"number type for a text (set)", true, kDebugFile, PX5_TYPE_UINT, kWrongStringType},
        {"type 22 for an integer (get)", false, kWidth, PX5_TYPE_CHAR_PTR_PTR, kWrongStringType},
        {"type 22 for an integer (set)", true, kWidth, PX5_TYPE_CHAR_PTR_PTR, kWrongStringType},
        {"type 22 for a double", false, rate, PX5_TYPE_CHAR_PTR_PTR, kWrongStringType},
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
            if (!c.set && (c.type == PX5_TYPE_INT64 || c.type == PX5_TYPE_UINT64))
                std::memset(before, 0, sizeof(std::uint64_t));
            const std::int32_t result =
                c.set ? a.set(c.id, cell, dma, c.type) : a.get(c.id, cell, dma, c.type);
            EXPECT_EQ(result, c.code) << c.what << " dma " << dma;
            EXPECT_EQ(std::memcmp(cell, before, sizeof cell), 0) << c.what << " dma " << dma;
        }
    }
    // Nothing was written: the refused sets left the cached values alone.
    EXPECT_DOUBLE_EQ(a.getDouble(rate, 0), cachedDouble().initial.real);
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
    ASSERT_EQ(a.set(100, &wide, 1, PX5_TYPE_INT64), 0);
    EXPECT_EQ(a.getInt(100, 1, PX5_TYPE_UINT), 512);
    // A 64-bit parameter receives all eight bytes.
    const std::int64_t pixel = 0x0000000100000002;
    ASSERT_EQ(a.set(900010, &pixel, 0, PX5_TYPE_UINT64), 0);
    std::int64_t back = 0;
    ASSERT_EQ(a.get(900010, &back, 0, PX5_TYPE_INT64), 0);
    EXPECT_EQ(back, pixel);
    // A text with type 22 is an owned copy, a new one at every get, until
    // released; with type 6 it fills the buffer.
    char* first = nullptr;
    char* second = nullptr;
    ASSERT_EQ(a.get(24108, &first, 1, PX5_TYPE_CHAR_PTR_PTR), 0);
    ASSERT_EQ(a.get(24108, &second, 1, PX5_TYPE_CHAR_PTR_PTR), 0);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(std::string(first), applet() + ".hap");
    EXPECT_EQ(std::string(second), applet() + ".hap");
    EXPECT_EQ(a.freeString(24108, first, 1), 0);
    EXPECT_EQ(a.freeString(24108, second, 1), 0);
    EXPECT_EQ(sim().live().strings, 0u);
    char text[64] = {};
    ASSERT_EQ(a.get(24108, text, 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(std::string(text), applet() + ".hap");
    // A table entry under 0x1002 and the 8-byte codes is the {value, index}
    // record: each lands at the caller's index.
    const std::int32_t table = lookupTable().id;
    const std::int32_t types[] = {PX5_TYPE_ARRAY_ELEMENT, PX5_TYPE_UINT64, PX5_TYPE_INT64,
                                  PX5_TYPE_DOUBLE};
    for (std::uint32_t k = 0; k < std::size(types); ++k) {
        const std::uint32_t entry[2] = {20 + k, 3 + k};  // value, index
        EXPECT_EQ(a.set(table, entry, 1, types[k]), 0) << types[k];
    }
    for (std::uint32_t k = 0; k < std::size(types); ++k) {
        std::uint32_t entry[2] = {0, 3 + k};
        ASSERT_EQ(a.get(table, entry, 1, PX5_TYPE_ARRAY_ELEMENT), 0) << types[k];
        EXPECT_EQ(entry[0], 20 + k) << types[k];
    }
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
    EXPECT_EQ(std::string(buffer), tables().standardParameter("FG_WIDTH")->description);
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
