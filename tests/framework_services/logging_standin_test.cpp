// The logging service against the simulated board's logging dispatcher: the
// services made here load the stand-in library by path, and the process-wide
// service finds it through the installation folder, since this program lies in
// the simulated installation's bin folder.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logging.h"
#include "platform.h"
#include "px5sim/sim.h"

namespace {

using orva::tools::logging::Logger;
using orva::tools::logging::Logging;

const std::string kDispatcherFile = orva::templates::platform::libraryFileName("logvantir");
const std::string kDispatcher = PX5SIM_TEST_BIN_DIR "/" + kDispatcherFile;
const std::string kDispatcherWithoutTable =
    PX5SIM_TEST_ROOT "/variants/nodesc/bin/" + kDispatcherFile;
constexpr const char* kWrapperLogger = "orva.wrapper.Tavrin";

std::string prefix() {
    return "thread-id=" + std::to_string(orva::templates::platform::currentThreadId()) + "|";
}

class StandInDispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        sim().setLogRecording(true);
        sim().reset();
    }
    static px5sim::Sim& sim() { return px5sim::Sim::get(); }
    static px5sim::LogControl& log() { return px5sim::Sim::get().log(); }
};

TEST_F(StandInDispatcher, WithoutDispatcherNothingIsLogged) {
    for (const std::string& path :
         {kDispatcherWithoutTable, std::string("/no/such/logvantir.so")}) {
        const std::size_t clientsBefore = log().clientCount();
        Logging service(path.c_str());
        EXPECT_FALSE(service.hasDispatcher()) << path;
        Logger* logger = service.loggerFor(kWrapperLogger);
        EXPECT_EQ(logger, service.rootLogger()) << path;
        for (uint32_t level : {4u, 5u, 6u})
            EXPECT_FALSE(logger->isEnabled(level)) << path;
        ORVA_LOG(logger, 7, "not delivered");
        EXPECT_TRUE(log().lines().empty()) << path;
        EXPECT_EQ(log().clientCount(), clientsBefore) << path;
    }
}

TEST_F(StandInDispatcher, RegisteredDispatcherGetsExactPrefixedLines) {
    log().setLevel(kWrapperLogger, 4);
    Logging service(kDispatcher.c_str());
    ASSERT_TRUE(service.hasDispatcher());
    Logger* logger = service.loggerFor(kWrapperLogger);
    ASSERT_NE(logger, service.rootLogger());

    const std::string hapName = "Tavrin.hap";
    ORVA_LOG(logger, 4, "trying to set read-only SDK parameter 'FG_PIXELDEPTH' on process 0!");
    ORVA_LOG(logger, 5, "error calling 'Fg_InitHandleSlaveAware' (hapName = '" << hapName << "')");
    ORVA_LOG(logger, 3, "below the level");

    const std::vector<px5sim::LogLine> lines = log().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              prefix() + "trying to set read-only SDK parameter 'FG_PIXELDEPTH' on process 0!");
    EXPECT_EQ(lines[0].level, 4u);
    EXPECT_EQ(lines[1].text,
              prefix() + "error calling 'Fg_InitHandleSlaveAware' (hapName = 'Tavrin.hap')");
    EXPECT_EQ(lines[1].level, 5u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.id, log().idOf(kWrapperLogger));
        EXPECT_EQ(line.id, logger->dispatcherId());
        EXPECT_EQ(line.name, kWrapperLogger);
        EXPECT_EQ(line.a, 0);
        EXPECT_EQ(line.b, 0);
    }
}

TEST_F(StandInDispatcher, LevelChangeDisablesALevel) {
    log().setLevel(kWrapperLogger, 4);
    Logging service(kDispatcher.c_str());
    Logger* logger = service.loggerFor(kWrapperLogger);
    ORVA_LOG(logger, 5, "before");
    log().setLevel(kWrapperLogger, 6);
    EXPECT_FALSE(logger->isEnabled(5));
    ORVA_LOG(logger, 5, "after");
    ORVA_LOG(logger, 6, "still on");
    EXPECT_EQ(log().texts(),
              (std::vector<std::string>{prefix() + "before", prefix() + "still on"}));
}

TEST_F(StandInDispatcher, NothingIsSentAfterTheDispatcherIsLost) {
    log().setLevel(kWrapperLogger, 4);
    Logging service(kDispatcher.c_str());
    Logger* logger = service.loggerFor(kWrapperLogger);
    log().dispatcherGone();
    EXPECT_FALSE(service.hasDispatcher());
    EXPECT_TRUE(logger->isEnabled(5));
    ORVA_LOG(logger, 5, "lost");
    EXPECT_TRUE(log().lines().empty());
    EXPECT_EQ(service.loggerFor("orva.wrapper.Other"), service.rootLogger());
}

TEST_F(StandInDispatcher, LevelChangeDuringRegistrationDoesNotDeadlock) {
    log().setId(kWrapperLogger, 21);
    log().changeLevelDuringRegister(21, 6);
    Logging service(kDispatcher.c_str());  // returns: the callback did not block
    EXPECT_TRUE(service.hasDispatcher());
    EXPECT_EQ(service.loggerFor(kWrapperLogger)->dispatcherId(), 21u);
}

// The process-wide service: installation folder, dispatcher from its bin
// folder, a level change while it registers, and the report of a lock misuse
// from a destructor.
TEST_F(StandInDispatcher, ProcessWideServiceUsesTheInstallation) {
    ASSERT_NE(orva::templates::platform::getInstallDirectory(), nullptr);
    EXPECT_STREQ(orva::templates::platform::getInstallDirectory(), PX5SIM_TEST_ROOT);

    log().setId(kWrapperLogger, 33);
    log().changeLevelDuringRegister(33, 5);
    log().setLevel("orva.framework", 4);
    Logger* logger = Logging::getLogger(kWrapperLogger);
    ASSERT_NE(logger, Logging::instance()->rootLogger());
    EXPECT_EQ(logger->dispatcherId(), 33u);
    EXPECT_EQ(Logging::getLogger(kWrapperLogger), logger);
    ORVA_LOG(logger, 5, "through the installation");

    {
        orva::templates::platform::CriticalSection section;
        section.enter();
    }  // destroyed while held: reported, not thrown

    EXPECT_EQ(log().texts(), (std::vector<std::string>{
                                 prefix() + "through the installation",
                                 prefix() + "GenericLock object destroyed with lock still held"}));
}

}  // namespace
