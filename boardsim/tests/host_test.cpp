// The plug-in host with the simulated board's own plug-in, SimDemo.

#include "px5sim/native_library.h"
#include "px5sim/testing.h"

namespace px5sim::selftest {
namespace {

using Host = testing::SimTest;

// Keeps only the call names, so a whole sequence compares as one vector.
std::vector<std::string> calls(const std::vector<JournalEntry>& journal) {
    std::vector<std::string> out;
    for (const JournalEntry& e : journal)
        out.push_back(e.call);
    return out;
}

// The flags 0x80000001 appear in decimal as 2147483649 in the init entry's value.
TEST_F(Host, StartUpShowsInTheJournalInOrder) {
    host::AppletInstance& demo = startApplet("SimDemo", 2, 0x80000001u);
    ASSERT_TRUE(demo.started()) << demo.startError();
    EXPECT_EQ(demo.startError(), 0);
    auto journal = sim().journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].call, "cfgrun_open_memory");
    EXPECT_EQ(journal[1].call, "Fg_InitHandleSlaveAware");
    EXPECT_EQ(journal[1].name, "SimDemo.hap");
    EXPECT_EQ(journal[1].board, 2u);
    EXPECT_EQ(journal[1].value, "flags=2147483649");
    // The init call receives the handle that cfgrun_open_memory returned.
    EXPECT_EQ(journal[1].id, static_cast<int32_t>(journal[0].result));  // the opened HAP

    int32_t width = demo.idOf("Device1_Process0_Camera_Width");
    EXPECT_EQ(width, 100001);
    EXPECT_EQ(demo.setInt(width, 2048), 0);
    // The out-of-range gain is refused with OutOfRange, yet the design-write list below still
    // holds Camera_Gain=17.
    EXPECT_EQ(demo.setDouble(demo.idOf("Device1_Process0_Camera_Gain"), 17.0), err::OutOfRange);
    EXPECT_EQ(demo.lastError(), err::OutOfRange);
    EXPECT_EQ(demo.getInt(width), 2048);
    EXPECT_EQ(demo.getText(demo.idOf("Device1_Process0_Debug_Name0")), "CameraSimulator");
    EXPECT_EQ(designWriteTexts(2), (std::vector<std::string>{"Device1_Process0_Camera_Width=2048",
                                                             "Device1_Process0_Camera_Gain=17"}));
    // free closes in reverse order of opening, Fg_FreeGrabber and then cfgrun_close, and leaves
    // nothing live.
    EXPECT_EQ(demo.free(), 0);
    EXPECT_FALSE(demo.started());
    auto tail = calls(sim().journal());
    ASSERT_GE(tail.size(), 2u);
    EXPECT_EQ(tail[tail.size() - 2], "Fg_FreeGrabber");
    EXPECT_EQ(tail.back(), "cfgrun_close");
    EXPECT_TRUE(sim().live().zero());
}

// Hiding the slave-aware entry makes the plug-in call Fg_InitHandle instead. The journal filter
// takes library and call name. With both hidden, start fails with -2031.
TEST_F(Host, MissingEntryMakesThePluginFallBack) {
    sim().hideSdkFunction("Fg_InitHandleSlaveAware");
    host::AppletInstance& demo = startApplet("SimDemo");
    ASSERT_TRUE(demo.started());
    EXPECT_EQ(sim().journal({"grablib5", "Fg_InitHandleSlaveAware"}).size(), 0u);
    EXPECT_EQ(sim().journal({"grablib5", "Fg_InitHandle"}).size(), 1u);
    sim().hideSdkFunction("Fg_InitHandle");
    host::AppletInstance& second = startApplet("SimDemo", 2);
    EXPECT_FALSE(second.started());
    EXPECT_EQ(second.startError(), -2031);
}

// After a failed init the plug-in fetches the preset error with Fg_getLastErrorNumber and closes
// the HAP. The start error is that preset value. A failed open gives -100.
TEST_F(Host, InitFailureReportsThePresetLastError) {
    sim().failInit(-2101);
    host::AppletInstance& demo = startApplet("SimDemo");
    EXPECT_FALSE(demo.started());
    EXPECT_EQ(demo.startError(), -2101);
    EXPECT_EQ(calls(sim().journal()),
              (std::vector<std::string>{"cfgrun_open_memory", "Fg_InitHandleSlaveAware",
                                        "Fg_getLastErrorNumber", "cfgrun_close"}));
    sim().failOpen();
    EXPECT_EQ(startApplet("SimDemo").startError(), -100);
}

// Overwrites one of the host record's canaries, which the host records as an anomaly.
int32_t BOARDAPI_CALL scribble(AppletBoardRecord* record) {
    reinterpret_cast<host::HostRecord*>(record)->canary[1] = 0;
    return 0;
}

// Throws an int out of the callback.
int32_t BOARDAPI_CALL thrower(AppletBoardRecord*) {
    throw 42;
}

TEST_F(Host, RecordWritesAndExceptionsAreAnomalies) {
    host::AppletInstance& demo = startApplet("SimDemo");
    EXPECT_EQ(demo.call(&scribble, -1), 0);
    // When the callback throws, call returns the fallback value given to it.
    EXPECT_EQ(demo.call(&thrower, -7), -7);
    EXPECT_EQ(sim().anomalies().size(), 2u);
    EXPECT_EQ(demo.call(&scribble, -1), 0);  // the canaries were restored
    // The two expected anomalies are cleared so TearDown does not fail on them.
    sim().clearAnomalies();
}

// Full provides the dispatcher library with its descriptor, NoDescriptor the library without it,
// and None no library. Each copy is loaded separately from the original, so its entry address
// differs.
TEST_F(Host, TemporaryInstallationsAndFreshCopies) {
    for (auto kind :
         {host::Dispatcher::Full, host::Dispatcher::NoDescriptor, host::Dispatcher::None}) {
        host::Installation tmp = host::Installation::temporary(kind);
        std::string copy = tmp.installCopy("SimDemo", "DemoCopy");
        EXPECT_EQ(copy, tmp.appletDir() + "/DemoCopy" + native::kLibrarySuffix);
        std::string dispatcher = tmp.binDir() + "/logvantir" + native::kLibrarySuffix;
        void* d = native::openLibrary(dispatcher.c_str());
        EXPECT_EQ(d != nullptr, kind != host::Dispatcher::None);
        if (d) {
            EXPECT_EQ(native::librarySymbol(d, "logging_dispatcher_descriptor") != nullptr,
                      kind == host::Dispatcher::Full);
            native::closeLibrary(d);
        }
        auto original = library(installation().applet("SimDemo"));
        EXPECT_NE(library(freshCopy("SimDemo"))->exports().Std_entry,
                  original->exports().Std_entry);
        auto fresh = library(copy);
        EXPECT_EQ(fresh->name(), "DemoCopy");
        EXPECT_NE(fresh->exports().Std_entry, original->exports().Std_entry);
        host::AppletInstance& demo = startAppletFile(copy);
        EXPECT_TRUE(demo.started());
        demo.free();
    }
}

}  // namespace
}  // namespace px5sim::selftest
