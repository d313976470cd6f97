// The shared tables applet records and design tables are built from. Most of
// their checks run when the program is built; these cover what a wrong row
// could still get past them.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "design/DesignParameterBlocks.h"
#include "parameters/StandardIds.h"
#include "parameters/StandardParameters.h"
#include "rows/TableRows.h"

namespace {

using namespace px5::applet;
using namespace px5::applet::design_rows;

// A record takes id and text from the table by name; value form, start value
// and flags are the family's.
TEST(StandardParameters, RecordTakesIdAndTextByName) {
    constexpr SdkParameter used = record("FG_USEDVAL", ValueForm::Int32, {1}, kSettable);
    static_assert(used.id == 5025);
    static_assert(used.description == "Use the Camera Link DVAL signal or ignore it.");
    static_assert(used.form == ValueForm::Int32 && used.initial.integer == 1 &&
                  used.flags == kSettable);
    // The parameters the SDK library answers itself have no text.
    static_assert(record("FG_TRANSFER_LEN").description.empty());
    static_assert(standardId("FG_TRIGGERIN_SRC") == 8110);

    constexpr auto named = recordsNamed<2>({"FG_WIDTH", "FG_HEIGHT"});
    static_assert(named[0].id == 100 && named[1].id == 200);
    static_assert(named[1].form == ValueForm::Unset && named[1].flags == 0);
}

// The lookup by name finds every row, the first and the last included, and
// nothing for names before, between or after the table's names.
consteval bool everyRowFoundAtItsIndex() {
    for (std::size_t i = 0; i < kStandardParameters.size(); ++i) {
        if (standardIndex(kStandardParameters[i].name) != i) return false;
    }
    return true;
}
TEST(StandardParameters, LookupByNameFindsEveryRowAndNoOther) {
    static_assert(everyRowFoundAtItsIndex());
    constexpr std::size_t missing = kStandardParameters.size();
    static_assert(standardIndex("") == missing);
    static_assert(standardIndex("A") == missing);
    static_assert(standardIndex("FG_WIDTH_") == missing);
    static_assert(standardIndex("FG_USEDVA") == missing);
    static_assert(standardIndex("ZZ") == missing);
}

// The check every applet's records pass: a record must name a parameter of
// the table and carry its id.
TEST(StandardParameters, RecordsAgreeWithIdsRejectsWrongIdAndUnknownName) {
    static_assert(recordsAgreeWithIds(std::array{record("FG_WIDTH"), record("FG_GPI")}));
    static_assert(!recordsAgreeWithIds(std::array{SdkParameter{"FG_WIDTH", 101, ""}}));
    static_assert(!recordsAgreeWithIds(std::array{SdkParameter{"FG_NOT_A_PARAMETER", 1, ""}}));
}

// Two names share an id only where the line-scan applets name the same
// parameter differently; any other shared id is a mistyped id.
TEST(StandardParameters, IdsAreUniqueButForKnownAliases) {
    const std::array<std::array<std::string_view, 2>, 11> aliases{{
        {"FG_TRIGGERIN_POLARITY", "FG_IMGTRIGGERINPOLARITY"},
        {"FG_TRIGGEROUT_SELECT_GPO_0", "FG_TRIGGEROUT_GPO_0_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_GPO_1", "FG_TRIGGEROUT_GPO_1_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_GPO_2", "FG_TRIGGEROUT_GPO_2_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_GPO_3", "FG_TRIGGEROUT_GPO_3_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_GPO_4", "FG_TRIGGEROUT_GPO_4_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_GPO_5", "FG_TRIGGEROUT_GPO_5_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_GPO_6", "FG_TRIGGEROUT_GPO_6_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_GPO_7", "FG_TRIGGEROUT_GPO_7_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE"},
        {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE"},
    }};
    auto isAlias = [&](std::string_view a, std::string_view b) {
        for (const auto& pair : aliases) {
            if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a)) return true;
        }
        return false;
    };
    std::size_t aliasPairs = 0;
    for (std::size_t i = 0; i < kStandardParameters.size(); ++i) {
        for (std::size_t j = i + 1; j < kStandardParameters.size(); ++j) {
            const StandardParameter& a = kStandardParameters[i];
            const StandardParameter& b = kStandardParameters[j];
            if (a.id != b.id) continue;
            EXPECT_TRUE(isAlias(a.name, b.name))
                << a.name << " and " << b.name << " share " << a.id;
            ++aliasPairs;
        }
    }
    EXPECT_EQ(aliasPairs, aliases.size());
}

// The port blocks are written once with '#' for the camera process: port B's
// rows are port A's with process 1 in place of process 0, row for row.
template <std::size_t N>
void expectTwins(const std::array<GwParameter, N>& portA, const std::array<GwParameter, N>& portB) {
    for (std::size_t i = 0; i < N; ++i) {
        std::string expected(portA[i].name);
        const std::size_t at = expected.find("Process0");
        ASSERT_NE(at, std::string::npos) << expected;
        expected.replace(at, 8, "Process1");
        EXPECT_EQ(portB[i].name, expected);
        EXPECT_EQ(portB[i].access, portA[i].access) << expected;
        EXPECT_EQ(portB[i].type, portA[i].type) << expected;
    }
}

TEST(DesignParameterBlocks, PortBlocksAreTwins) {
    expectTwins(sorterInputRows<0>(), sorterInputRows<1>());
    expectTwins(resortShiftAndSimulatorRows<0>(), resortShiftAndSimulatorRows<1>());
}

// The blocks of both camera processes carry every process-0 row's twin with
// the same access and type.
TEST(DesignParameterBlocks, DualBlocksCarryBothProcesses) {
    auto check = [](const auto& rows) {
        std::size_t process0 = 0;
        for (const GwParameter& row : rows) {
            std::string name(row.name);
            const std::size_t at = name.find("Process0");
            if (at == std::string::npos) continue;
            ++process0;
            name.replace(at, 8, "Process1");
            bool found = false;
            for (const GwParameter& other : rows) {
                found = found || (other.name == name && other.access == row.access &&
                                  other.type == row.type);
            }
            EXPECT_TRUE(found) << row.name;
        }
        EXPECT_EQ(process0 * 2, rows.size());
    };
    check(dualCameraInterfaceRows());
    check(dualSimulatorAndSelectorRows());
}

}  // namespace
