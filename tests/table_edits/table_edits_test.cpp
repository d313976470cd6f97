// The edit engine the applet tables are built with. Everything runs in
// constant evaluation; a malformed edit does not compile, so these tests
// check what well-formed edits give.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/CatalogueRows.h"
#include "catalogue/EnumRuns.h"
#include "rows/TableRows.h"

namespace {

using namespace px5::applet;

constexpr std::array<SdkParameter, 4> kBase{{
    {"A", 1, "a"},
    {"B", 2, "b"},
    {"C", 3, "c"},
    {"D", 4, "d"},
}};

template <std::size_t N>
constexpr bool namesAre(const std::array<SdkParameter, N>& rows,
                        const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].name != names[i]) return false;
    }
    return true;
}

// Each edit on its own and in sequence, each later edit seeing the earlier ones.
TEST(TableEdits, EditsApplyInOrderByName) {
    static_assert(namesAre(editedRows<3>(kBase, removeRow("B")), {"A", "C", "D"}));
    static_assert(namesAre(editedRows<5>(kBase, insertBefore("A", SdkParameter{"X", 9, "x"})),
                           {"X", "A", "B", "C", "D"}));
    static_assert(namesAre(editedRows<4>(kBase, moveAfter("A", "D")), {"B", "C", "D", "A"}));
    static_assert(namesAre(editedRows<4>(kBase, replaceRow("C", SdkParameter{"Y", 8, "y"})),
                           {"A", "B", "Y", "D"}));
    // Two inserts before one row keep their order; an edit list (std::array)
    // joins single edits.
    constexpr std::array kShared{removeRow("A"), removeRow("D")};
    constexpr auto rows = editedRows<4>(kBase, insertBefore("C", SdkParameter{"P", 5, "p"}),
                                        insertBefore("C", SdkParameter{"Q", 6, "q"}), kShared,
                                        setDescription("Q", "changed"), setStartValue("B", 42));
    static_assert(namesAre(rows, {"B", "P", "Q", "C"}));
    EXPECT_EQ(rows[2].description, "changed");
    EXPECT_EQ(rows[2].id, 6);
    EXPECT_EQ(rows[0].initial.integer, 42);
    EXPECT_EQ(rows[0].description, "b");
}

// Catalogue rows: a category goes with everything it holds, nested ones
// included; range edits land in the integer or the double column.
TEST(TableEdits, CatalogueBlocksAndRanges) {
    constexpr std::array<CatalogueRow, 9> kCatalogue{
        category("Outer"),
        integer("One", "FG_ONE", 0, 10, 1, "", 7, 1),
        category("Inner"),
        real("Two", "FG_TWO", 0, 1, 0.5, "", 7, 1),
        end(),
        end(),
        category("Other"),
        integer("Three", "FG_THREE", 0, 10, 1, "", 7, 1),
        end(),
    };
    constexpr auto rows = editedRows<4>(kCatalogue, removeCategory("Outer"),
                                        insertBeforeCategory("Other", category("First")),
                                        setMaximum("FG_THREE", 20), setStep("FG_THREE", 2));
    static_assert(rows[0].kind == RowKind::Category);
    EXPECT_EQ(std::string_view(rows[0].label), "First");
    EXPECT_EQ(std::string_view(rows[1].label), "Other");
    EXPECT_EQ(rows[2].imax, 20);
    EXPECT_EQ(rows[2].istep, 2);
    constexpr auto doubles = editedRows<9>(kCatalogue, setMinimum("FG_TWO", 0.25));
    EXPECT_EQ(doubles[3].dmin, 0.25);
    EXPECT_EQ(doubles[3].imin, 0);

    // Ids come from the records of the same name.
    constexpr std::array<SdkParameter, 3> kRecords{
        {{"FG_ONE", 101, ""}, {"FG_TWO", 102, ""}, {"FG_THREE", 103, ""}}};
    constexpr auto withIds = withRecordIds(kCatalogue, kRecords);
    EXPECT_EQ(withIds[1].id, 101);
    EXPECT_EQ(withIds[3].id, 102);
    EXPECT_EQ(withIds[7].id, 103);
    EXPECT_EQ(withIds[0].id, 0);
}

// A row block written once joins a catalogue in its own order, before a row
// or before a category; enumeration entries are edited by symbolic name.
TEST(TableEdits, BlocksInsertInOrderAndEntriesEditBySymbol) {
    constexpr std::array<CatalogueRow, 3> kCatalogue{
        category("Other"),
        integer("Three", "FG_THREE", 0, 10, 1, "", 7, 1),
        end(),
    };
    constexpr std::array<CatalogueRow, 3> kBlock{
        category("Block"),
        integer("One", "FG_ONE", 0, 10, 1, "", 7, 1),
        end(),
    };
    constexpr auto beforeCategory =
        editedRows<6>(kCatalogue, insertRowsBeforeCategory("Other", kBlock));
    EXPECT_EQ(std::string_view(beforeCategory[0].label), "Block");
    EXPECT_EQ(std::string_view(beforeCategory[1].name), "FG_ONE");
    EXPECT_EQ(beforeCategory[2].kind, RowKind::End);
    EXPECT_EQ(std::string_view(beforeCategory[3].label), "Other");
    constexpr auto beforeRow = editedRows<6>(kCatalogue, insertRowsBefore("FG_THREE", kBlock));
    EXPECT_EQ(std::string_view(beforeRow[1].label), "Block");
    EXPECT_EQ(std::string_view(beforeRow[2].name), "FG_ONE");
    EXPECT_EQ(std::string_view(beforeRow[4].name), "FG_THREE");

    constexpr std::array<EnumEntry, 3> kEntries{
        {{"A", 1, "SYM_A"}, {"B", 2, "SYM_B"}, {"C", 3, "SYM_C"}}};
    constexpr auto edited = editedRows<3>(kEntries, removeRow("SYM_B"),
                                          insertBefore("SYM_A", EnumEntry{"Z", 0, "SYM_Z"}));
    EXPECT_EQ(edited[0].symbol, "SYM_Z");
    EXPECT_EQ(edited[1].symbol, "SYM_A");
    EXPECT_EQ(edited[2].symbol, "SYM_C");
}

// A group written once with '#' for its number, laid out Count times.
struct Pair {
    template <int N>
    consteval std::array<SdkEvent, 2> operator()() const {
        return {{{numbered<"EV#_ON", N>(), numbered<"Design_Cam#_On", N>()},
                 {"SHARED", "Design_Shared"}}};
    }
};

TEST(TableEdits, RepeatedGroupsAreNumbered) {
    constexpr auto rows = repeatedGroup<3, Pair{}>();
    static_assert(rows.size() == 6);
    EXPECT_EQ(rows[0].sdkName, "EV0_ON");
    EXPECT_EQ(rows[2].designName, "Design_Cam1_On");
    EXPECT_EQ(rows[4].sdkName, "EV2_ON");
    EXPECT_EQ(rows[5].sdkName, "SHARED");
    // The numbered text is NUL-terminated constant data.
    EXPECT_EQ(rows[4].sdkName.data()[rows[4].sdkName.size()], '\0');
}

}  // namespace
