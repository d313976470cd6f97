// The switchboard rows of every table set against its parameter records: the
// records' settable and gettable flags agree with the handler rows, the SDK
// library's own parameters keep its route, and every id is found by the index.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "SingleAreaAppletTables.h"
#include "SingleLineAppletTables.h"
#include "engine/AppletEngine.h"

namespace dispatch_test {
namespace {

using px5::applet::AppletTables;
using px5::applet::GetRoute;
using px5::applet::SdkParameter;

// The engine alone (no board): its switchboard is built at construction.
struct Engine : px5::applet::AppletEngine {
    using AppletEngine::AppletEngine;
    // Empty override, so building this engine sets up no process metadata; the tests read only the
    // switchboard the base constructor builds from the tables.
    void initProcessMetadata() override {}
};

// Each test receives one applet's table set as a pointer and builds its own engine from it.
class SwitchboardRows : public ::testing::TestWithParam<const AppletTables*> {};

TEST_P(SwitchboardRows, AgreeWithTheParameterRecords) {
    const AppletTables& tables = *GetParam();
    const Engine engine(tables);
    const px5::applet::Switchboard& board = engine.switchboard();
    for (const SdkParameter& record : tables.standardParameters) {
        // Every standard parameter record must have a row under its own id with the same name.
        const px5::applet::SwitchRow* row = board.find(record.id);
        ASSERT_NE(row, nullptr) << record.name;
        EXPECT_EQ(row->name, record.name);
        // A record with an empty description counts as the SDK library's own parameter: its row
        // gets through the SDK library and has no setter, and the flag checks below are skipped
        // for it.
        if (record.description.empty()) {
            EXPECT_EQ(row->getRoute, GetRoute::SdkLibrary) << record.name;
            EXPECT_EQ(row->set, nullptr) << record.name;
            continue;
        }
        // A record whose form is not stated yet has no flags to compare.
        if (record.form == px5::applet::ValueForm::Unset) continue;
        // The settable flag matches exactly the rows that have a setter, and the gettable flag
        // matches exactly the rows routed to a handler; rows routed to the SDK library or the
        // description query count as not gettable.
        EXPECT_EQ(row->set != nullptr, (record.flags & px5::applet::kSettable) != 0) << record.name;
        EXPECT_EQ(row->getRoute == GetRoute::Handler, (record.flags & px5::applet::kGettable) != 0)
            << record.name;
    }
    // Id 24114 is the description query, which has no parameter record but still gets its own row
    // with the Description route.
    const px5::applet::SwitchRow* description = board.find(24114);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getRoute, GetRoute::Description);
    // One row per record plus the description row; for example, a set with 160 records gives 161
    // rows.
    EXPECT_EQ(board.rows().size(), tables.standardParameters.size() + 1);
    for (const std::int32_t unknown : {0, -1, 5, 12345, 1000001, 2000001, 900014})
        EXPECT_EQ(board.find(unknown), nullptr) << unknown;
}

// The single applets' rows, writable and read-only (the SDK library's own
// values, getters without a setter and the description query among the
// read-only ones).
class SingleAppletRows : public SwitchboardRows {};

TEST_P(SingleAppletRows, WritableAndReadOnly) {
    // Expected totals per applet, matched by the applet's fixed name. Every row is counted,
    // read-only ones included.
    struct Counts {
        std::string_view applet;
        std::size_t rows, writable;
    };
    const Counts counts[] = {{"Krestal", 161, 103}, {"Ganvey", 161, 104}, {"Vosket", 160, 103},
                             {"Jermot", 155, 98},   {"Nuvart", 160, 102}, {"Wendor", 155, 97},
                             {"Ostrel", 177, 121},  {"Pelmar", 178, 121}, {"Rilkan", 172, 116},
                             {"Halvin", 173, 116}};
    const AppletTables& tables = *GetParam();
    const Engine engine(tables);
    // A row counts as writable exactly when it has a setter, the same test the settable-flag check
    // above relies on.
    std::size_t writable = 0;
    for (const px5::applet::SwitchRow& row : engine.switchboard().rows())
        writable += row.set != nullptr ? 1 : 0;
    // An applet missing from the counts makes the assertion below fail, so a new single applet
    // cannot pass without its totals being added here.
    const auto c = std::find_if(std::begin(counts), std::end(counts), [&](const Counts& row) {
        return row.applet == tables.identity.fixedName;
    });
    ASSERT_NE(c, std::end(counts));
    EXPECT_EQ(engine.switchboard().rows().size(), c->rows);
    EXPECT_EQ(writable, c->writable);
}

// The name generator turns each instance into its applet's fixed name, so these names must be
// unique and valid test names within each suite.
INSTANTIATE_TEST_SUITE_P(DualArea, SwitchboardRows,
                         ::testing::ValuesIn(px5::dual_area::kDualAreaApplets.begin(),
                                             px5::dual_area::kDualAreaApplets.end()),
                         [](const auto& info) {
                             return std::string(info.param->identity.fixedName);
                         });
INSTANTIATE_TEST_SUITE_P(SingleArea, SwitchboardRows,
                         ::testing::ValuesIn(px5::single_area::kSingleAreaApplets.begin(),
                                             px5::single_area::kSingleAreaApplets.end()),
                         [](const auto& info) {
                             return std::string(info.param->identity.fixedName);
                         });
// SingleAppletRows is instantiated only for the single applets, because the counts table holds no
// dual applets and would fail the lookup for them.
INSTANTIATE_TEST_SUITE_P(SingleArea, SingleAppletRows,
                         ::testing::ValuesIn(px5::single_area::kSingleAreaApplets.begin(),
                                             px5::single_area::kSingleAreaApplets.end()),
                         [](const auto& info) {
                             return std::string(info.param->identity.fixedName);
                         });
INSTANTIATE_TEST_SUITE_P(SingleLine, SwitchboardRows,
                         ::testing::ValuesIn(px5::single_line::kSingleLineApplets.begin(),
                                             px5::single_line::kSingleLineApplets.end()),
                         [](const auto& info) {
                             return std::string(info.param->identity.fixedName);
                         });
INSTANTIATE_TEST_SUITE_P(SingleLine, SingleAppletRows,
                         ::testing::ValuesIn(px5::single_line::kSingleLineApplets.begin(),
                                             px5::single_line::kSingleLineApplets.end()),
                         [](const auto& info) {
                             return std::string(info.param->identity.fixedName);
                         });
// The dual line applets are listed one by one rather than taken from a list.
INSTANTIATE_TEST_SUITE_P(DualLine, SwitchboardRows,
                         ::testing::Values(&px5::dual_line::kMorvek, &px5::dual_line::kQuenlo),
                         [](const auto& info) {
                             return std::string(info.param->identity.fixedName);
                         });

}  // namespace
}  // namespace dispatch_test
