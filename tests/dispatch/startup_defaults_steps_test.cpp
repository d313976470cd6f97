// The defaults step on its own: an engine on an applet's tables whose
// features are test setters that record each call, so that the order, the
// values and the failure handling are seen directly.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "AppletParam.h"
#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "ExpectedDefaults.h"
#include "SingleAreaAppletTables.h"
#include "engine/AppletEngine.h"
#include "port/PortContext.h"

namespace dispatch_test {
namespace {

using px5::applet::DefaultRow;
using px5::applet::HandlerRow;

struct Call {
    std::int32_t port;
    std::string what;
    bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

// FG_WIDTH's setter refuses port A with an int code; FG_HEIGHT's records;
// FG_TIMEOUT's fails with something other than an int code.
void setWidth(px5::applet::PortContext& port, const void* value, std::int32_t type,
              bool throwOnError) {
    std::int32_t width = 0;
    std::memcpy(&width, value, sizeof width);
    calls.push_back({port.port(), "width " + std::to_string(width) + " type " +
                                      std::to_string(type) + (throwOnError ? " throws" : "")});
    if (port.port() == 0) throw -6000;
}
void setHeight(px5::applet::PortContext& port, const void*, std::int32_t, bool) {
    calls.push_back({port.port(), "height"});
}
void setFramesPerSecond(px5::applet::PortContext& port, const void* value, std::int32_t type,
                        bool) {
    double rate = 0;
    std::memcpy(&rate, value, sizeof rate);
    calls.push_back(
        {port.port(), "rate " + std::to_string(rate) + " type " + std::to_string(type)});
}
void setTimeout(px5::applet::PortContext&, const void*, std::int32_t, bool) {
    throw std::bad_alloc();
}

constexpr std::array<HandlerRow, 4> kRows{{
    {100, setWidth, nullptr},
    {200, setHeight, nullptr},
    {90, setFramesPerSecond, nullptr},
    {600, setTimeout, nullptr},
}};
constexpr px5::applet::Feature kRecording{"recording", kRows, {}, nullptr};
constexpr std::array<const px5::applet::Feature*, 1> kFeatures{&kRecording};

struct Engine : px5::applet::AppletEngine {
    using AppletEngine::AppletEngine;
    using AppletEngine::applyDefaultValues;
    void initProcessMetadata() override {}
};

px5::applet::AppletTables withDefaults(std::span<const DefaultRow> defaults) {
    px5::applet::AppletTables tables = px5::dual_area::kTavrin;
    tables.features = kFeatures;
    tables.defaults = defaults;
    return tables;
}

TEST(StartupDefaultsSteps, EveryPortInListOrderPortAFirstWithIntCodesIgnored) {
    // Names the applet lacks or cannot set (FG_PIXELDEPTH) are skipped; a
    // row's own value wins over the record's initial value.
    const std::array<DefaultRow, 5> defaults{{
        {"FG_WIDTH"},
        {"FG_NO_SUCH_PARAMETER"},
        {"FG_PIXELDEPTH"},
        {"FG_HEIGHT"},
        {"FG_TRIGGER_FRAMESPERSECOND", px5::applet::DefaultValue{0, 2.5}},
    }};
    const px5::applet::AppletTables tables = withDefaults(defaults);
    Engine engine(tables);
    calls.clear();
    engine.applyDefaultValues();
    const std::vector<Call> expected = {
        {0, "width 1024 type 2"}, {0, "height"}, {0, "rate 2.500000 type 5"},
        {1, "width 1024 type 2"}, {1, "height"}, {1, "rate 2.500000 type 5"},
    };
    EXPECT_EQ(calls, expected);
}

TEST(StartupDefaultsSteps, AFailureOtherThanAnIntCodeLeavesTheStep) {
    // Std_entry turns it into its start-up failure code (-500 for this one).
    const std::array<DefaultRow, 2> defaults{{{"FG_TIMEOUT"}, {"FG_HEIGHT"}}};
    const px5::applet::AppletTables tables = withDefaults(defaults);
    Engine engine(tables);
    calls.clear();
    EXPECT_THROW(engine.applyDefaultValues(), std::bad_alloc);
    EXPECT_TRUE(calls.empty());
}

// ---- Every setter of an applet, recording its calls

// The parameter of recording slot K (filled for the applet under test).
std::vector<const px5::applet::SdkParameter*> slotRecords;
std::vector<std::string> recorded;  // "<port> <name>=<value>"

template <std::size_t K>
void recordCall(px5::applet::PortContext& port, const void* value, std::int32_t, bool) {
    const px5::applet::SdkParameter& record = *slotRecords.at(K);
    std::string text;
    switch (record.form) {
        case px5::applet::ValueForm::Double:
            text = std::to_string(*static_cast<const double*>(value));
            break;
        case px5::applet::ValueForm::Text:
            text = "'" + std::string(static_cast<const char*>(value)) + "'";
            break;
        case px5::applet::ValueForm::Int64:
            text = std::to_string(*static_cast<const std::int64_t*>(value));
            break;
        default:
            text = std::to_string(*static_cast<const std::int32_t*>(value));
            break;
    }
    recorded.push_back(std::to_string(port.port()) + " " + std::string(record.name) + "=" + text);
}

constexpr std::size_t kSlots = 160;
template <std::size_t... K>
constexpr std::array<px5::applet::SetEntry, kSlots> recorders(std::index_sequence<K...>) {
    return {recordCall<K>...};
}
constexpr auto kRecorders = recorders(std::make_index_sequence<kSlots>());

std::string expectedCall(std::int32_t port, const Default& row) {
    return std::to_string(port) + " " + std::string(row.name) + "=" +
           std::visit(
               [](const auto& value) -> std::string {
                   using T = std::decay_t<decltype(value)>;
                   if constexpr (std::is_same_v<T, std::string_view>) {
                       return "'" + std::string(value) + "'";
                   } else {
                       return std::to_string(value);
                   }
               },
               row.on(port));
}

class DefaultCalls : public ::testing::TestWithParam<const px5::applet::AppletTables*> {};

// Start-up calls the setter of every row of the list, port A's list and then
// port B's (where there is one), each with its value: no row is left out for want of a setter.
TEST_P(DefaultCalls, EveryRowsSetterOncePerPortInListOrder) {
    // The applet's own setters, each replaced by a recording one.
    std::vector<HandlerRow> rows;
    slotRecords.clear();
    for (const px5::applet::Feature* feature : GetParam()->features) {
        for (const HandlerRow& row : feature->handlers) {
            const px5::applet::SdkParameter* record = GetParam()->standardParameter(row.id);
            if (row.set == nullptr || record == nullptr) continue;
            ASSERT_LT(slotRecords.size(), kSlots);
            rows.push_back({row.id, kRecorders[slotRecords.size()], nullptr});
            slotRecords.push_back(record);
        }
    }
    const px5::applet::Feature recording{"recording", rows, {}, nullptr};
    const std::array<const px5::applet::Feature*, 1> features{&recording};
    px5::applet::AppletTables tables = *GetParam();
    tables.features = features;
    Engine engine(tables);
    recorded.clear();
    engine.applyDefaultValues();

    std::vector<std::string> expected;
    for (std::int32_t port = 0; port < GetParam()->portCount(); ++port) {
        for (const Default& row : expectedDefaults(GetParam()))
            expected.push_back(expectedCall(port, row));
    }
    EXPECT_EQ(recorded, expected);
}

PX5_APPLET_TESTS(DualArea, DefaultCalls, ::px5::dual_area::kDualAreaApplets);
PX5_APPLET_TESTS_OF(DualLine, DefaultCalls, &::px5::dual_line::kMorvek, &::px5::dual_line::kQuenlo);
PX5_APPLET_TESTS(SingleArea, DefaultCalls, ::px5::single_area::kSingleAreaApplets);

}  // namespace
}  // namespace dispatch_test
