// Start-up and tear-down of an instance through Std_entry and Fg_FreeGrabber.
#include <cctype>
#include <cstring>

#include "InstanceFixture.h"

namespace instance_test {
namespace {

std::vector<std::string> callNames(const std::vector<px5sim::JournalEntry>& journal) {
    // Keeps only the call names, in journal order, so whole call sequences can be compared.
    std::vector<std::string> names;
    for (const auto& entry : journal) {
        names.push_back(entry.call);
    }
    return names;
}

using StartupTest = InstanceFixture;

TEST_F(StartupTest, StartsInOrderAndFreesEverythingOnce) {
    startOk();
    const auto journal = sim().journal();
    ASSERT_FALSE(journal.empty());
    // Image open, init, the two width-id lookups, the one design-width read, and one default-width
    // set per port, in that order.
    EXPECT_EQ(callNames(journal),
              (std::vector<std::string>{"cfgrun_open_memory", "Fg_InitHandleSlaveAware",
                                        "Fg_getParameterIdByName", "Fg_getParameterIdByName",
                                        "Fg_getParameterWithType", "Fg_setParameterWithType",
                                        "Fg_setParameterWithType"}));
    // The embedded image is handed over whole, under the applet's HAP name.
    EXPECT_EQ(journal[1].name, kHapName);
    // Entry 1 is the init call, the first one that carries the board and the image handle.
    EXPECT_EQ(journal[1].board, kBoard);
    EXPECT_NE(journal[1].handle, 0u);
    // The defaults reached the design of both ports.
    EXPECT_EQ(sim().design(kBoard).integer("Device1_Process0_Width"), kDefaultWidth);
    EXPECT_EQ(sim().design(kBoard).integer("Device1_Process1_Width"), kDefaultWidth);
    EXPECT_EQ(sim().live().innerHandles, 1u);
    EXPECT_EQ(sim().live().hapHandles, 1u);

    const size_t mark = journalMark();
    // The inner handle is freed before the image is closed, and the record's instance word is
    // cleared.
    EXPECT_EQ(px5->Fg_FreeGrabber(record), 0);
    EXPECT_EQ(record->instance, nullptr);
    EXPECT_EQ(callNames(journalSince(mark)),
              (std::vector<std::string>{"Fg_FreeGrabber", "cfgrun_close"}));
    EXPECT_TRUE(sim().live().zero());
    // The record now has no instance, so a second free answers -2001 and records it as the last
    // error.
    EXPECT_EQ(px5->Fg_FreeGrabber(record), -2001);
    EXPECT_EQ(px5->Fg_getLastErrorNumber(record), -2001);
}

TEST_F(StartupTest, FlagsReachTheSdkLibraryBitExactAndBitZeroSkipsDefaults) {
    const uint32_t flags = 0x80000001u;
    startOk(flags);
    const auto init = calls("Fg_InitHandleSlaveAware");
    ASSERT_EQ(init.size(), 1u);
    // The flags are logged as a decimal number and must match exactly, including the top bit.
    EXPECT_EQ(init[0].value, "flags=" + std::to_string(flags));
    EXPECT_TRUE(calls("Fg_setParameterWithType").empty());
    uint32_t width = 0;
    EXPECT_EQ(px5->Fg_getParameterWithType(record, kWidthId, &width, 0, PX5_TYPE_INT), 0);
    EXPECT_EQ(width, kDefaultWidth);
}

TEST_F(StartupTest, WithoutTheSlaveAwareInitTheOtherInitIsUsed) {
    sim().hideSdkFunction("Fg_InitHandleSlaveAware");
    startOk();
    EXPECT_TRUE(calls("Fg_InitHandleSlaveAware").empty());
    EXPECT_EQ(calls("Fg_InitHandle").size(), 1u);
}

TEST_F(StartupTest, ExternalHapIsOpenedByBareNameWhateverTheVariableHolds) {
    // Even an empty value forces the external image, which is opened by its bare HAP name.
    setEnv("__ORVA_FORCE_EXTERNAL_HAP", "");
    start();  // whether the file exists is the HAP runtime's affair
    const auto open = calls("cfgrun_open_file");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].name, kHapName);
    EXPECT_TRUE(calls("cfgrun_open_memory").empty());
}

struct FailureCase {
    const char* what;
    void (*arrange)();
    int32_t expected;
    size_t closes;  // HAP images closed by the failed start
};

class StartupFailureTest : public InstanceFixture,
                           public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartupFailureTest, FailsWithItsCodeAndLeavesNothing) {
    const FailureCase& c = GetParam();
    c.arrange();
    EXPECT_EQ(start(), c.expected) << c.what;
    EXPECT_EQ(record->instance, nullptr);
    EXPECT_EQ(calls("cfgrun_close").size(), c.closes);
    EXPECT_TRUE(sim().live().zero());
    EXPECT_TRUE(calls("Fg_FreeGrabber").empty());
}

// A failed image open closes nothing. Every later failure happens after the open, so the image is
// closed once and no inner handle is left.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupFailureTest,
    ::testing::Values(
        FailureCase{"HAP image cannot be opened", [] { px5sim::Sim::get().failOpen(); }, -100, 0},
        FailureCase{"no init function",
                    [] {
                        px5sim::Sim::get().hideSdkFunction("Fg_InitHandleSlaveAware");
                        px5sim::Sim::get().hideSdkFunction("Fg_InitHandle");
                    },
                    -2031, 1},
        FailureCase{"init yields no handle", [] { px5sim::Sim::get().failInit(-2101); }, -2101, 1},
        FailureCase{"init yields no handle and no code", [] { px5sim::Sim::get().failInit(0); },
                    -100, 1},
        FailureCase{"init yields no handle, no last-error function",
                    [] {
                        // A code exists, but with no last-error function to read it, -100 is used.
                        px5sim::Sim::get().failInit(-2101);
                        px5sim::Sim::get().hideSdkFunction("Fg_getLastErrorNumber");
                    },
                    -100, 1}),
    [](const auto& info) {
        // "HAP image cannot be opened" -> "HAP_image_cannot_be_opened"
        std::string name;
        // Test names accept only letters, digits and underscores, so every other character becomes
        // '_'.
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(StartupTest, WrapperThatCannotBeCreatedAnswersNoMemory) {
    setEnv(kFailVariable, "create");
    EXPECT_EQ(start(), -500);
    EXPECT_FALSE(instance->started());
    // The wrapper fails before the image is opened, so the journal stays empty.
    EXPECT_TRUE(sim().journal().empty());
}

TEST_F(StartupTest, FailureAfterTheInnerHandleReleasesEverything) {
    setEnv(kFailVariable, "startup");
    EXPECT_EQ(start(), -500);
    EXPECT_FALSE(instance->started());
    // The failure comes after the inner handle exists, so both it and the image are released once
    // each.
    EXPECT_EQ(calls("Fg_FreeGrabber").size(), 1u);
    EXPECT_EQ(calls("cfgrun_close").size(), 1u);
}

TEST_F(StartupTest, FailedInitIsLoggedWithTheHapName) {
    sim().log().setLevel(std::string("orva.wrapper.") + kAppletName, 0);
    sim().failInit(-2101);
    EXPECT_EQ(start(), -2101);
    const auto lines = logLines(5);
    ASSERT_EQ(lines.size(), 1u);
    // The error line names the init function that failed and the HAP image it was given.
    EXPECT_NE(lines[0].find("|error calling 'Fg_InitHandleSlaveAware' (hapName = "
                            "'InstanceTest.hap')"),
              std::string::npos)
        << lines[0];
}

TEST_F(StartupTest, InitFailuresNameTheFunctionsInTheirMessages) {
    sim().log().setLevel(std::string("orva.wrapper.") + kAppletName, 0);
    sim().hideSdkFunction("Fg_InitHandleSlaveAware");
    // With the slave-aware init hidden, start() falls back to Fg_InitHandle, and that init fails.
    sim().failInit(-2101);
    EXPECT_EQ(start(), -2101);
    // With both inits hidden, start() answers -2031 and logs a second line naming both functions.
    sim().hideSdkFunction("Fg_InitHandle");
    EXPECT_EQ(start(), -2031);
    const auto lines = logLines(5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("|error calling 'Fg_InitHandle' (hapName = 'InstanceTest.hap')"))
        << lines[0];
    EXPECT_TRUE(lines[1].ends_with(
        "|cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'"))
        << lines[1];
    EXPECT_EQ(logLines(6).size(), 1u);
}

TEST_F(StartupTest, NullErrorWordIsTolerated) {
    // The image open fails, so the directly built instance does not start.
    sim().failOpen();
    px5sim::host::AppletInstance bare(library(installation().applet(kAppletName)), kBoard, 0,
                                      false);
    EXPECT_FALSE(bare.started());
}

}  // namespace
}  // namespace instance_test
