// The simulated logging dispatcher, reached through its descriptor.

#include <cstdio>
#include <fstream>

#include "boardapi/logvantir.h"
#include "px5sim/native_library.h"
#include "px5sim/testing.h"

namespace px5sim::selftest {
namespace {

// Written by the callbacks and shared by all tests, so SetUp zeroes them.
uint32_t levelSeen = 0, idSeen = 0, goneCalls = 0;
void BOARDAPI_CALL onLevel(uint32_t id, uint32_t level) {
    idSeen = id;
    levelSeen = level;
}
void BOARDAPI_CALL onGone() {
    ++goneCalls;
}

// Opens the installation's logvantir library and takes its descriptor before each test. A test
// registers itself as a client only when it calls registerSelf.
class Dispatcher : public testing::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        lib = native::openLibrary(
            (installation().binDir() + "/logvantir" + native::kLibrarySuffix).c_str());
        ASSERT_NE(lib, nullptr);
        descriptor = static_cast<const LoggingDispatcherDescriptor*>(
            native::librarySymbol(lib, LOGVANTIR_DESCRIPTOR_SYMBOL));
        ASSERT_NE(descriptor, nullptr);
        levelSeen = idSeen = goneCalls = 0;
    }
    // Unregisters before the library is closed, then lets SimTest run its checks.
    void TearDown() override {
        if (registered) descriptor->unregisterClient(this);
        native::closeLibrary(lib);
        SimTest::TearDown();
    }
    // Registration fills getLogger and log with the dispatcher's functions, so both are null until
    // it succeeds.
    void registerSelf() {
        ASSERT_EQ(descriptor->registerClient(this, &onGone, &onLevel, &getLogger, &log), 0);
        registered = true;
    }
    void* lib = nullptr;
    const LoggingDispatcherDescriptor* descriptor = nullptr;
    LvGetLogger getLogger = nullptr;
    LvLog log = nullptr;
    bool registered = false;
};

// One id per name: asking again for "a" returns the same id. setId can bind a new name to an
// existing id. A level set before the first request, or PX5SIM_LOG_LEVEL for a new name, replaces
// the default 4.
TEST_F(Dispatcher, IdsPerNameAndLevels) {
    registerSelf();
    ASSERT_NE(getLogger, nullptr);
    ASSERT_NE(log, nullptr);
    uint32_t a = 0, b = 0, again = 0, level = 99;
    getLogger("px5sim.test.a", &a, &level);
    EXPECT_EQ(level, 4u);  // default
    getLogger("px5sim.test.b", &b, &level);
    getLogger("px5sim.test.a", &again, &level);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, again);
    sim().log().setId("px5sim.test.shared", b);
    uint32_t shared = 0;
    getLogger("px5sim.test.shared", &shared, &level);
    EXPECT_EQ(shared, b);
    sim().log().setLevel("px5sim.test.c", 6);
    uint32_t c = 0;
    getLogger("px5sim.test.c", &c, &level);
    EXPECT_EQ(level, 6u);
    setEnv("PX5SIM_LOG_LEVEL", "2");
    getLogger("px5sim.test.d", &c, &level);
    EXPECT_EQ(level, 2u);
}

// Each line keeps its name, text and the two numbers passed to log. texts(4) returns the level-5
// line but not the level-3 one. setLevel calls the client's level callback with that logger's id.
TEST_F(Dispatcher, RecordsMessagesAndCallsBack) {
    registerSelf();
    uint32_t id = 0, level = 0;
    getLogger("px5sim.test.lines", &id, &level);
    log(id, 5, "thread-id=1|first", 0, 0);
    log(id, 3, "second", 1, 2);
    auto lines = sim().log().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, "px5sim.test.lines");
    EXPECT_EQ(lines[0].text, "thread-id=1|first");
    EXPECT_EQ(lines[1].a, 1);
    EXPECT_EQ(lines[1].b, 2);
    EXPECT_EQ(sim().log().texts(4), (std::vector<std::string>{"thread-id=1|first"}));
    sim().log().setLevel("px5sim.test.lines", 6);
    EXPECT_EQ(idSeen, id);
    EXPECT_EQ(levelSeen, 6u);
    sim().reset();  // level override dropped: clients hear the default again
    EXPECT_EQ(levelSeen, 4u);
    EXPECT_TRUE(sim().log().lines().empty());
}

// The log record keeps its newest lines and counts the ones it dropped.
TEST_F(Dispatcher, RecordIsBoundedAndSwitchable) {
    registerSelf();
    uint32_t id = 0, level = 0;
    getLogger("px5sim.test.bounded", &id, &level);
    sim().setRecordLimit(Sim::kMinRecordLimit);
    for (int i = 0; i < 40; ++i)
        log(id, 5, ("line " + std::to_string(i)).c_str(), 0, 0);
    auto lines = sim().log().lines();
    ASSERT_EQ(lines.size(), Sim::kMinRecordLimit);
    EXPECT_EQ(lines.front().text, "line " + std::to_string(40 - Sim::kMinRecordLimit));
    EXPECT_EQ(lines.back().text, "line 39");
    EXPECT_EQ(sim().records().logLinesDropped, 40 - Sim::kMinRecordLimit);
    // Switching recording off keeps the existing lines but adds no more.
    sim().setLogRecording(false);
    log(id, 5, "not recorded", 0, 0);
    EXPECT_EQ(sim().log().lines().back().text, "line 39");
}

// The log file is written whether or not the lines are recorded.
TEST_F(Dispatcher, AppendsToTheLogFile) {
    sim().setLogRecording(false);
    registerSelf();
    std::string path = scratchPath("log.txt");
    // Removes any earlier file so the first line read is this test's line.
    std::remove(path.c_str());
    setEnv("PX5SIM_LOG_FILE", path);
    uint32_t id = 0, level = 0;
    getLogger("px5sim.test.file", &id, &level);
    log(id, 6, "to the file", 0, 0);
    std::ifstream file(path);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line.substr(line.find('\t')), "\t6\tpx5sim.test.file\tto the file");
}

// The queued change fires the level callback with id 12 and level 3 during registerClient itself.
// dispatcherGone calls the gone callback and drops every client. Unregistering afterwards returns
// -1 and adds one anomaly, which is cleared. registered is set to false so TearDown does not
// unregister again.
TEST_F(Dispatcher, LevelChangeDuringRegisterAndGone) {
    sim().log().changeLevelDuringRegister(12, 3);
    registerSelf();
    EXPECT_EQ(idSeen, 12u);
    EXPECT_EQ(levelSeen, 3u);
    EXPECT_EQ(sim().log().clientCount(), 1u);
    sim().log().dispatcherGone();
    EXPECT_EQ(goneCalls, 1u);
    EXPECT_EQ(sim().log().clientCount(), 0u);
    registered = false;
    EXPECT_EQ(descriptor->unregisterClient(this), -1);  // no longer registered
    EXPECT_EQ(sim().anomalies().size(), 1u);
    sim().clearAnomalies();
}

// The variant under variants/nodesc loads but exports no descriptor symbol.
TEST_F(Dispatcher, VariantWithoutDescriptor) {
    void* variant = native::openLibrary(
        (installation().root() + "/variants/nodesc/bin/logvantir" + native::kLibrarySuffix)
            .c_str());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(native::librarySymbol(variant, LOGVANTIR_DESCRIPTOR_SYMBOL), nullptr);
    native::closeLibrary(variant);
}

}  // namespace
}  // namespace px5sim::selftest
