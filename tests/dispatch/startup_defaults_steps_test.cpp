// The defaults step on its own: an engine on Tavrin's tables whose features
// are test setters that record each call, so that the order, the values and
// the failure handling are seen directly.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "DualAreaAppletTables.h"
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

}  // namespace
}  // namespace dispatch_test
