// Start-up defaults of the dual applets: the lists (order and values), and
// what start-up does with them on the simulated board.
#include <deque>
#include <map>
#include <set>
#include <variant>

#include "DispatchTest.h"
#include "ExpectedDefaults.h"

namespace dispatch_test {
namespace {

class StartupDefaults : public DispatchTest {
protected:
    // What the getter of `record` answers on `port`, in the form of a default.
    static Value answer(px5sim::host::AppletInstance& instance,
                        const px5::applet::SdkParameter& record, std::uint32_t port) {
        switch (record.form) {
            case px5::applet::ValueForm::Double:
                return instance.getDouble(record.id, port);
            case px5::applet::ValueForm::Text:
                texts.push_back(instance.getText(record.id, port));
                return std::string_view(texts.back());
            case px5::applet::ValueForm::Int64: {
                std::int64_t value = 0;
                EXPECT_EQ(instance.get(record.id, &value, port, PX5_TYPE_UINT64), 0) << record.name;
                return value;
            }
            default:
                return std::int64_t{instance.getInt(record.id, port, PX5_TYPE_UINT)};
        }
    }
    static inline std::deque<std::string> texts;

    // What a port answers for `row` once its setter took the default: the
    // default, except where the setter answers it in another form (the area
    // applets' camera-neutral codes of GPO 4 and 5 become port B's).
    Value applied(const Default& row, std::int32_t port) const {
        const bool area = std::find(px5::dual_area::kDualAreaApplets.begin(),
                                    px5::dual_area::kDualAreaApplets.end(),
                                    GetParam()) != px5::dual_area::kDualAreaApplets.end();
        if (area && row.name == "FG_TRIGGEROUT_SELECT_GPO_4") return std::int64_t{64};
        if (area && row.name == "FG_TRIGGEROUT_SELECT_GPO_5") return std::int64_t{65};
        return row.on(port);
    }

    // Every default of the list answered on both ports; doubles as the
    // design's time steps (8 ns) give them back.
    void expectAnswers(px5sim::host::AppletInstance& instance, bool defaultsTook) {
        for (const std::int32_t port : {0, 1}) {
            for (const Default& row : expectedDefaults(GetParam())) {
                const px5::applet::SdkParameter& record = *tables().standardParameter(row.name);
                const Value got = answer(instance, record, static_cast<std::uint32_t>(port));
                const Value want = defaultsTook ? applied(row, port) : row.on(port);
                if (const double* real = std::get_if<double>(&want)) {
                    EXPECT_NEAR(std::get<double>(got), *real, 0.01) << row.name << " port " << port;
                } else {
                    EXPECT_EQ(got, want) << row.name << " port " << port;
                }
            }
        }
    }
};

// The list's names, order and values on each port (a row's own value, else
// its record's initial value in the record's form) are the applet's defaults.
TEST_P(StartupDefaults, TheListNamesTheDefaultsInOrderWithTheirValues) {
    const std::vector<Default> expected = expectedDefaults(GetParam());
    ASSERT_EQ(tables().defaults.size(), expected.size());
    const std::map<std::string_view, std::size_t> counts = {
        {"Tavrin", 75}, {"Selvar", 72}, {"Dravos", 72}, {"Morvek", 94}, {"Quenlo", 94}};
    EXPECT_EQ(expected.size(), counts.at(applet()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const px5::applet::DefaultRow& row = tables().defaults[i];
        ASSERT_EQ(row.name, expected[i].name) << "row " << i;
        const px5::applet::SdkParameter* record = tables().standardParameter(row.name);
        ASSERT_NE(record, nullptr) << row.name;
        for (const std::int32_t port : {0, 1}) {
            const px5::applet::DefaultValue value = row.valueOn(port, record->initial);
            std::visit(
                [&](const auto& want) {
                    using T = std::decay_t<decltype(want)>;
                    if constexpr (std::is_same_v<T, std::int64_t>) {
                        EXPECT_EQ(value.integer, want) << row.name << " port " << port;
                    } else if constexpr (std::is_same_v<T, double>) {
                        EXPECT_EQ(record->form, px5::applet::ValueForm::Double) << row.name;
                        EXPECT_DOUBLE_EQ(value.real, want) << row.name << " port " << port;
                    } else {
                        EXPECT_EQ(record->form, px5::applet::ValueForm::Text) << row.name;
                        EXPECT_EQ(value.text, want) << row.name << " port " << port;
                    }
                },
                expected[i].on(port));
        }
    }
}

// With the defaults and without them (bit 0 of the start-up flags) every port
// answers the defaults: the values construction gives are the defaults.
// Without them nothing is written to the design that start-up with them does
// not write first.
TEST_P(StartupDefaults, BothPortsAnswerTheDefaultsPortAFirst) {
    auto& skipped = start(1, 2);
    auto& a = start(0, 1);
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
    expectAnswers(a, true);
    SCOPED_TRACE("defaults skipped");
    expectAnswers(skipped, false);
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

// Start-up succeeds when the design refuses every write; the ports keep the
// values construction gave them, which are the defaults.
TEST_P(StartupDefaults, StartsWhenEveryDesignWriteFails) {
    px5sim::FaultRule rule;
    rule.function = "Fg_setParameterWithType";
    rule.times = px5sim::FaultRule::kAlways;
    rule.result = -77;
    sim().failCall(rule);
    auto& a = start(0);
    ASSERT_TRUE(a.started());
    const std::vector<px5sim::JournalEntry> writes = designWrites();
    ASSERT_FALSE(writes.empty());
    EXPECT_TRUE(std::all_of(writes.begin(), writes.end(), [](const auto& e) { return e.result; }));
    expectAnswers(a, false);
}

DISPATCH_APPLETS(StartupDefaults);

// The line-scan applets' shared trigger block: each port's CC 1 follows its own
// camera's ExSync (select code 1 for camera 0, 6 for camera 1), and the
// analyzers are cleared (1, then 0) once by each port.
class LineStartupDefaults : public StartupDefaults {};

TEST_P(LineStartupDefaults, EachPortsCameraAndOneAnalyzerClearPerPort) {
    start(0);
    std::set<std::pair<std::uint32_t, std::string>> cc1;  // port, select=code
    std::vector<std::pair<std::uint32_t, std::string>> clears;
    for (const px5sim::JournalEntry& entry : designWrites()) {
        if (entry.name.find("_CC1_SelectSignal_Select") != std::string::npos)
            cc1.emplace(entry.dma, entry.name + "=" + entry.value);
        if (entry.name == "Device1_Process2_Trigger_Analyzer_Clear_Value")
            clears.emplace_back(entry.dma, entry.value);
    }
    const std::string prefix = "Device1_Process2_Trigger_OutputMapping_CamTrigger";
    EXPECT_EQ(cc1, (std::set<std::pair<std::uint32_t, std::string>>{
                       {0, prefix + "0_CC1_SelectSignal_Select=1"},
                       {1, prefix + "1_CC1_SelectSignal_Select=6"}}));
    EXPECT_EQ(clears, (std::vector<std::pair<std::uint32_t, std::string>>{
                          {0, "1"}, {0, "0"}, {1, "1"}, {1, "0"}}));
}

PX5_APPLET_TESTS_OF(DualLine, LineStartupDefaults, &::px5::dual_line::kMorvek,
                    &::px5::dual_line::kQuenlo);

}  // namespace
}  // namespace dispatch_test
