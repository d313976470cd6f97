// Start-up defaults of the dual base area applets: the lists (order and
// values), and what start-up does with them on the simulated board.
#include <map>
#include <variant>

#include "DispatchTest.h"

namespace dispatch_test {
namespace {

using Value = std::variant<std::int64_t, double, std::string_view>;

struct Default {
    std::string_view name;
    Value value;
};

// Tavrin's defaults in order, the same on both ports.
// clang-format off
const std::vector<Default> kTavrinDefaults = {
    {"FG_TIMEOUT", std::int64_t{1000000}}, {"FG_CAMERA_LINK_CAMTYPE", std::int64_t{108}},
    {"FG_USEDVAL", std::int64_t{1}}, {"FG_DEBUGFILE", std::string_view{}},
    {"FG_TAPGEOMETRY", std::int64_t{0x01100110}}, {"FG_SENSORWIDTH", std::int64_t{1024}},
    {"FG_SENSORHEIGHT", std::int64_t{1024}}, {"FG_VANTAGEPOINT", std::int64_t{0}},
    {"FG_WIDTH", std::int64_t{1024}}, {"FG_HEIGHT", std::int64_t{1024}},
    {"FG_XOFFSET", std::int64_t{0}}, {"FG_YOFFSET", std::int64_t{0}},
    {"FG_FORMAT", std::int64_t{2}}, {"FG_BITALIGNMENT", std::int64_t{1}},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", std::int64_t{0}}, {"FG_CAMERASIMULATOR_ENABLE", std::int64_t{0}},
    {"FG_CAMERASIMULATOR_PATTERN", std::int64_t{3}}, {"FG_CAMERASIMULATOR_PATTERN_OFFSET", std::int64_t{0}},
    {"FG_CAMERASIMULATOR_ROLL", std::int64_t{1}}, {"FG_CAMERASIMULATOR_SELECT_MODE", std::int64_t{2}},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", std::int64_t{0}}, {"FG_IMG_SELECT_PERIOD", std::int64_t{1}},
    {"FG_IMG_SELECT", std::int64_t{0}}, {"FG_LUT_TYPE", std::int64_t{3}},
    {"FG_BAYERINIT", std::int64_t{2}}, {"FG_SCALINGFACTOR_GREEN", 1.0},
    {"FG_SCALINGFACTOR_RED", 1.0}, {"FG_SCALINGFACTOR_BLUE", 1.0},
    {"FG_AREATRIGGERMODE", std::int64_t{1}}, {"FG_TRIGGERSTATE", std::int64_t{2}},
    {"FG_TRIGGER_FRAMESPERSECOND", 8.0}, {"FG_TRIGGERIN_DEBOUNCE", 1.0},
    {"FG_TRIGGERIN_SRC", std::int64_t{0}}, {"FG_TRIGGERIN_POLARITY", std::int64_t{0}},
    {"FG_TRIGGERIN_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGERIN_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGERIN_STATS_SOURCE", std::int64_t{0}}, {"FG_TRIGGERIN_STATS_POLARITY", std::int64_t{0}},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", std::int64_t{1}}, {"FG_TRIGGER_MULTIPLY_PULSES", std::int64_t{1}},
    {"FG_TRIGGERQUEUE_MODE", std::int64_t{0}}, {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", std::int64_t{2047}},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", std::int64_t{2}},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 0.0}, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 4.0},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 0.0}, {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 4.0},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 0.0}, {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 4.0},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 0.0}, {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 4.0},
    {"FG_TRIGGERCC_SELECT0", std::int64_t{6}}, {"FG_TRIGGERCC_SELECT1", std::int64_t{5}},
    {"FG_TRIGGERCC_SELECT2", std::int64_t{5}}, {"FG_TRIGGERCC_SELECT3", std::int64_t{5}},
    {"FG_TRIGGEROUT_SELECT_GPO_0", std::int64_t{60}}, {"FG_TRIGGEROUT_SELECT_GPO_1", std::int64_t{61}},
    {"FG_TRIGGEROUT_SELECT_GPO_2", std::int64_t{5}}, {"FG_TRIGGEROUT_SELECT_GPO_3", std::int64_t{5}},
    {"FG_TRIGGEROUT_SELECT_GPO_4", std::int64_t{6}}, {"FG_TRIGGEROUT_SELECT_GPO_5", std::int64_t{7}},
    {"FG_TRIGGEROUT_SELECT_GPO_6", std::int64_t{5}}, {"FG_TRIGGEROUT_SELECT_GPO_7", std::int64_t{5}},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", std::int64_t{60}}, {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", std::int64_t{64}},
    {"FG_TRIGGEROUT_STATS_SOURCE", std::int64_t{0}}, {"FG_TRIGGER_OUTPUT_EVENT_SELECT", std::int64_t{0}},
};
// clang-format on

// The applet's expected list: Tavrin's with its differences.
std::vector<Default> expectedDefaults(std::string_view applet) {
    std::vector<Default> list;
    for (const Default& row : kTavrinDefaults) {
        const std::string_view name = row.name;
        if (applet == "Selvar") {
            if (name == "FG_BAYERINIT" || name.starts_with("FG_SCALINGFACTOR_")) continue;
            if (name == "FG_FORMAT") {
                list.push_back({name, std::int64_t{3}});
                continue;
            }
            if (name == "FG_LUT_TYPE") list.push_back({"FG_LUT_ENABLE", std::int64_t{0}});
        }
        if (applet == "Dravos") {
            if (name == "FG_BITALIGNMENT" || name == "FG_CUSTOM_BIT_SHIFT_RIGHT" ||
                name == "FG_BAYERINIT" || name.starts_with("FG_SCALINGFACTOR_")) {
                continue;
            }
            if (name == "FG_CAMERA_LINK_CAMTYPE") {
                list.push_back({name, std::int64_t{500}});
                continue;
            }
            if (name == "FG_LUT_TYPE") {
                list.push_back(row);
                for (const char* gain :
                     {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"})
                    list.push_back({gain, 1.0});
                continue;
            }
        }
        list.push_back(row);
    }
    return list;
}

class StartupDefaults : public DispatchTest {};

// The list's names, order and values (a row's own value, else its record's
// initial value in the record's form) are the applet's defaults.
TEST_P(StartupDefaults, TheListNamesTheDefaultsInOrderWithTheirValues) {
    const AppletTables& tables = *GetParam();
    const std::vector<Default> expected = expectedDefaults(applet());
    ASSERT_EQ(tables.defaults.size(), expected.size());
    EXPECT_EQ(expected.size(), applet() == "Tavrin" ? 75u : 72u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const px5::applet::DefaultRow& row = tables.defaults[i];
        ASSERT_EQ(row.name, expected[i].name) << "row " << i;
        const px5::applet::SdkParameter* record = tables.standardParameter(row.name);
        ASSERT_NE(record, nullptr) << row.name;
        const px5::applet::DefaultValue value = row.value.value_or(record->initial);
        std::visit(
            [&](const auto& want) {
                using T = std::decay_t<decltype(want)>;
                if constexpr (std::is_same_v<T, std::int64_t>) {
                    EXPECT_EQ(value.integer, want) << row.name;
                } else if constexpr (std::is_same_v<T, double>) {
                    EXPECT_EQ(record->form, px5::applet::ValueForm::Double) << row.name;
                    EXPECT_DOUBLE_EQ(value.real, want) << row.name;
                } else {
                    EXPECT_EQ(record->form, px5::applet::ValueForm::Text) << row.name;
                    EXPECT_EQ(value.text, want) << row.name;
                }
            },
            expected[i].value);
    }
}

TEST_P(StartupDefaults, BothPortsAnswerTheDefaultsPortAFirst) {
    auto& skipped = start(1, 2);
    auto& a = start(0, 1);
    // Start-up without defaults writes a prefix of what start-up with them writes.
    const std::vector<std::string> without = designWriteTexts(2);
    const std::vector<px5sim::JournalEntry> with = designWrites(1);
    ASSERT_GT(with.size(), without.size() + 100);
    const std::vector<std::string> texts = designWriteTexts(1);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + without.size()), without);
    // Port A's whole list is written before port B's.
    std::uint32_t dma = 0;
    for (std::size_t i = without.size(); i < with.size(); ++i) {
        EXPECT_GE(with[i].dma, dma) << with[i].text();
        EXPECT_EQ(with[i].result, 0) << with[i].text();
        dma = with[i].dma;
    }
    EXPECT_EQ(dma, 1u);
    const std::int64_t format = applet() == "Selvar" ? 3 : 2;
    for (auto* instance : {&a, &skipped}) {
        for (const std::uint32_t port : {0u, 1u}) {
            EXPECT_EQ(instance->getInt(100, port, PX5_TYPE_UINT), 1024);
            EXPECT_EQ(instance->getInt(200, port, PX5_TYPE_UINT), 1024);
            EXPECT_EQ(instance->getInt(600, port, PX5_TYPE_UINT), 1000000);
            EXPECT_EQ(instance->getInt(700, port, PX5_TYPE_UINT), format);
            EXPECT_EQ(instance->getInt(300201, port, PX5_TYPE_UINT), 2);
            EXPECT_DOUBLE_EQ(instance->getDouble(90, port), 8.0);
        }
    }
}

TEST_P(StartupDefaults, AFailingDesignWriteSkipsOnlyItsOwnDefault) {
    px5sim::FaultRule rule;
    rule.function = "Fg_setParameterWithType";
    rule.name = "Device1_Process0_Camera_DvalMode";
    rule.times = px5sim::FaultRule::kAlways;
    rule.result = -77;
    sim().failCall(rule);
    auto& a = start(0);
    const std::vector<px5sim::JournalEntry> writes = designWrites();
    const auto failed = std::find_if(writes.begin(), writes.end(),
                                     [](const auto& entry) { return entry.result != 0; });
    ASSERT_NE(failed, writes.end());
    EXPECT_EQ(failed->name, rule.name);
    // Port A's later defaults are still written, and port B's whole list.
    EXPECT_TRUE(std::any_of(failed + 1, writes.end(), [](const auto& entry) {
        return entry.dma == 0 && entry.name.find("_Process0_Buffer_") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(failed + 1, writes.end(), [](const auto& entry) {
        return entry.name == "Device1_Process1_Camera_DvalMode" && entry.result == 0;
    }));
    EXPECT_EQ(std::count_if(writes.begin(), writes.end(), [](const auto& e) { return e.result; }),
              1);
    EXPECT_EQ(a.getInt(5025, 0, PX5_TYPE_UINT), 1);
    EXPECT_EQ(a.getInt(100, 1, PX5_TYPE_UINT), 1024);
}

DISPATCH_APPLETS(StartupDefaults);

}  // namespace
}  // namespace dispatch_test
