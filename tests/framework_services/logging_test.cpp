/*
 * Runs the Logging service against TestDispatcher, a dispatcher built into the test that the
 * service reaches through a descriptor holding a register and an unregister function. On
 * registration the service passes itself with a gone and a level-changed callback, and gets back a
 * getLogger entry and a log entry written into two cells. loggerFor then asks getLogger for a
 * name's id and level and keeps one Logger per id, whose messages go out through the log entry.
 * The dispatcher is one static object shared by all tests, so each test resets it before use.
 */
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ThreadGates.h"
#include "logging.h"

namespace {

using orva::tools::logging::Logger;
using orva::tools::logging::Logging;

// One recorded call to log; a and b are the two trailing arguments, which the service is expected
// to send as zero.
struct Message {
    uint32_t id;
    uint32_t level;
    std::string text;
    int32_t a;
    int32_t b;
};

// A dispatcher inside the test: answers configured ids and levels by name and
// records what it is sent.
struct TestDispatcher {
    // Serialises getLogger, log, reset and sent, which the threaded tests call from several
    // threads at once.
    std::mutex mutex;
    // A name missing from this map makes getLogger return without writing its out-parameters.
    std::map<std::string, std::pair<uint32_t, uint32_t>> loggers;  // name -> id, level
    std::vector<Message> messages;
    // The pointer handed to registerClient; the tests compare it with the service's address, and
    // unregisterClient checks it is given back.
    void* client = nullptr;
    LvGoneCallback gone = nullptr;
    LvLevelChangedCallback levelChanged = nullptr;
    int unregistered = 0;
    // When false, registerClient leaves both cells unwritten, acting as a dispatcher that provides
    // no entries.
    bool fillEntries = true;
    // Called from within registerClient, before it returns.
    void (*duringRegistration)() = nullptr;

    // A function-local static, because the plain function pointers in the descriptor get no
    // context and must reach the state through get().
    static TestDispatcher& get() {
        static TestDispatcher dispatcher;
        return dispatcher;
    }
    // Restores every field to its default, since the static object outlives each test.
    void reset() {
        std::lock_guard lock(mutex);
        loggers.clear();
        messages.clear();
        client = nullptr;
        gone = nullptr;
        levelChanged = nullptr;
        unregistered = 0;
        fillEntries = true;
        duringRegistration = nullptr;
    }
    // Returns a copy taken under the lock, so a test can inspect it while other threads keep
    // logging.
    std::vector<Message> sent() {
        std::lock_guard lock(mutex);
        return messages;
    }

    // For an unknown name nothing is written, so the zero id and threshold the tests see for such
    // a name come from the service's own starting values.
    static void getLogger(const char* name, uint32_t* id, uint32_t* level) {
        auto& self = get();
        std::lock_guard lock(self.mutex);
        auto entry = self.loggers.find(name);
        if (entry == self.loggers.end()) return;
        *id = entry->second.first;
        *level = entry->second.second;
    }
    // The text is copied into a std::string, so the caller's pointer need not outlive the call.
    static void log(uint32_t id, uint32_t level, const char* text, int32_t a, int32_t b) {
        auto& self = get();
        std::lock_guard lock(self.mutex);
        self.messages.push_back({id, level, text, a, b});
    }
    // Stores the client and callbacks, fills the cells, then runs the duringRegistration hook
    // before returning 0, which lets a test fire gone or levelChanged while the service's
    // constructor is still inside registration.
    static int32_t registerClient(void* client, LvGoneCallback gone, LvLevelChangedCallback level,
                                  LvGetLogger* getLoggerCell, LvLog* logCell) {
        auto& self = get();
        self.client = client;
        self.gone = gone;
        self.levelChanged = level;
        if (self.fillEntries) {
            *getLoggerCell = &TestDispatcher::getLogger;
            *logCell = &TestDispatcher::log;
        }
        if (self.duringRegistration != nullptr) self.duringRegistration();
        return 0;
    }
    static int32_t unregisterClient(void* client) {
        auto& self = get();
        EXPECT_EQ(client, self.client);
        ++self.unregistered;
        return 0;
    }
};

const LoggingDispatcherDescriptor kTestDescriptor = {&TestDispatcher::registerClient,
                                                     &TestDispatcher::unregisterClient};

class LoggingWithDispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        dispatcher().reset();
        // Tavrin gets id 12 with threshold 4; Other gets id 13 with threshold 0, so every level
        // passes for it.
        dispatcher().loggers["orva.wrapper.Tavrin"] = {12, 4};
        dispatcher().loggers["orva.wrapper.Other"] = {13, 0};
    }
    static TestDispatcher& dispatcher() { return TestDispatcher::get(); }
};

// A null descriptor and a dispatcher that fills in nothing must both leave every name on the root
// logger, and neither path may deliver anything.
TEST(LoggingWithoutDispatcher, RootLoggerPassesOnlyLevelSeven) {
    for (const LoggingDispatcherDescriptor* descriptor :
         {static_cast<const LoggingDispatcherDescriptor*>(nullptr),
          static_cast<const LoggingDispatcherDescriptor*>(&kTestDescriptor)}) {
        TestDispatcher::get().reset();
        // Set after reset, because reset puts this back to true.
        TestDispatcher::get().fillEntries = false;  // a dispatcher that fills in nothing
        Logging service(descriptor);
        Logger* logger = service.loggerFor("orva.wrapper.Tavrin");
        ASSERT_EQ(logger, service.rootLogger());
        for (uint32_t level : {4u, 5u, 6u})
            EXPECT_FALSE(logger->isEnabled(level));
        EXPECT_TRUE(logger->isEnabled(7));
        // Level 7 passes the root logger's check, but without a log entry the message still never
        // reaches the dispatcher.
        orva::tools::logging::logMessage(logger, 7, "dropped");
        logger->log(6, "dropped", 0, 0);
        EXPECT_TRUE(TestDispatcher::get().sent().empty());
    }
}

TEST(LoggingWithoutDispatcher, LibraryThatDoesNotLoad) {
    Logging service("/no/such/folder/logvantir.so");
    EXPECT_FALSE(service.hasDispatcher());
    EXPECT_EQ(service.loggerFor("orva.wrapper.Tavrin"), service.rootLogger());
}

TEST_F(LoggingWithDispatcher, LoggerTakesIdAndLevelAndIsCached) {
    Logging service(&kTestDescriptor);
    EXPECT_EQ(dispatcher().client, &service);
    Logger* logger = service.loggerFor("orva.wrapper.Tavrin");
    ASSERT_NE(logger, service.rootLogger());
    EXPECT_EQ(logger->dispatcherId(), 12u);
    EXPECT_EQ(logger->threshold(), 4u);
    EXPECT_TRUE(logger->isEnabled(4));
    EXPECT_FALSE(logger->isEnabled(3));

    // The table changes after the logger is cached; loggerFor returns the cached object and does
    // not read the new level.
    dispatcher().loggers["orva.wrapper.Tavrin"] = {12, 6};
    EXPECT_EQ(service.loggerFor("orva.wrapper.Tavrin"), logger);
    EXPECT_EQ(logger->threshold(), 4u) << "a cached logger keeps its level";

    // A second name with the same id 12 gets the same Logger, so its level 1 is never applied.
    dispatcher().loggers["orva.alias"] = {12, 1};
    EXPECT_EQ(service.loggerFor("orva.alias"), logger) << "one id, one logger";
    // An unknown name still gets its own logger with id 0 and threshold 0, not the root logger.
    Logger* unknown = service.loggerFor("orva.unknown");  // the dispatcher writes nothing
    EXPECT_EQ(unknown->dispatcherId(), 0u);
    EXPECT_EQ(unknown->threshold(), 0u);
    EXPECT_NE(unknown, service.rootLogger());
}

TEST_F(LoggingWithDispatcher, MessagesCarryThePrefixAndZeroArguments) {
    Logging service(&kTestDescriptor);
    Logger* logger = service.loggerFor("orva.wrapper.Tavrin");
    const std::string name = "FG_PIXELDEPTH";
    ORVA_LOG(logger, 4, "trying to set read-only SDK parameter '" << name << "' on process 0!");
    // Level 3 is below threshold 4, so only two messages are sent.
    ORVA_LOG(logger, 3, "below the threshold " << name);
    // This thread's prefix carries its own id, so the text is checked by its start and end and
    // must differ from the test thread's version.
    std::thread([&] { orva::tools::logging::logMessage(logger, 6, "from another thread"); }).join();

    const auto sent = dispatcher().sent();
    ASSERT_EQ(sent.size(), 2u);
    const std::string prefix =
        "thread-id=" + std::to_string(orva::templates::platform::currentThreadId()) + "|";
    EXPECT_EQ(sent[0].text,
              prefix + "trying to set read-only SDK parameter 'FG_PIXELDEPTH' on process 0!");
    EXPECT_EQ(sent[0].id, 12u);
    EXPECT_EQ(sent[0].level, 4u);
    EXPECT_EQ(sent[0].a, 0);
    EXPECT_EQ(sent[0].b, 0);
    EXPECT_TRUE(sent[1].text.starts_with("thread-id="));
    EXPECT_TRUE(sent[1].text.ends_with("|from another thread"));
    EXPECT_NE(sent[1].text, prefix + "from another thread");
}

TEST_F(LoggingWithDispatcher, LevelChangeReachesOnlyCachedLoggers) {
    Logging service(&kTestDescriptor);
    Logger* logger = service.loggerFor("orva.wrapper.Tavrin");
    // Only the cached logger with id 12 moves to threshold 6; ids 99 and 0 match no cached logger,
    // and the root logger stays at 7.
    dispatcher().levelChanged(12, 6);
    EXPECT_FALSE(logger->isEnabled(5));
    EXPECT_TRUE(logger->isEnabled(6));
    dispatcher().levelChanged(99, 0);
    dispatcher().levelChanged(0, 0);
    EXPECT_FALSE(logger->isEnabled(5));
    EXPECT_EQ(service.rootLogger()->threshold(), 7u);
}

TEST_F(LoggingWithDispatcher, NothingIsSentAfterTheDispatcherIsGone) {
    Logger* logger = nullptr;
    {
        Logging service(&kTestDescriptor);
        logger = service.loggerFor("orva.wrapper.Other");
        // After gone the service drops the dispatcher; Other keeps threshold 0, so level 5 still
        // looks enabled, but nothing is sent.
        dispatcher().gone();
        EXPECT_FALSE(service.hasDispatcher());
        EXPECT_EQ(service.loggerFor("orva.wrapper.Tavrin"), service.rootLogger());
        EXPECT_TRUE(logger->isEnabled(5)) << "a cached logger keeps its threshold";
        orva::tools::logging::logMessage(logger, 5, "lost");
        EXPECT_TRUE(dispatcher().sent().empty());
    }
    // A service whose dispatcher has announced itself gone does not call unregisterClient when
    // destroyed.
    EXPECT_EQ(dispatcher().unregistered, 0) << "a gone dispatcher is not unregistered";
}

// A "gone" notice that arrives while registerClient still runs, on the
// registering thread or on another one, leaves the service without dispatcher.
TEST_F(LoggingWithDispatcher, GoneDuringRegistrationWins) {
    // The hook calls gone either on the registering thread or on a second thread that the hook
    // joins before registration returns.
    const struct {
        const char* what;
        void (*duringRegistration)();
    } cases[] = {
        {"same thread", [] { TestDispatcher::get().gone(); }},
        {"other thread", [] { std::thread([] { TestDispatcher::get().gone(); }).join(); }},
    };
    for (const auto& c : cases) {
        dispatcher().reset();
        dispatcher().loggers["orva.wrapper.Tavrin"] = {12, 4};
        dispatcher().duringRegistration = c.duringRegistration;
        {
            Logging service(&kTestDescriptor);
            EXPECT_FALSE(service.hasDispatcher()) << c.what;
            EXPECT_EQ(service.loggerFor("orva.wrapper.Tavrin"), service.rootLogger()) << c.what;
            // Even a direct log call with a known id sends nothing once gone has arrived.
            service.log(12, 6, "lost", 0, 0);
            EXPECT_TRUE(dispatcher().sent().empty()) << c.what;
        }
        EXPECT_EQ(dispatcher().unregistered, 0) << c.what;
    }
}

TEST_F(LoggingWithDispatcher, ServiceUnregistersWhenDestroyed) {
    { Logging service(&kTestDescriptor); }
    // A service whose registration succeeded calls unregisterClient exactly once on destruction.
    EXPECT_EQ(dispatcher().unregistered, 1);
}

TEST_F(LoggingWithDispatcher, LevelChangeDuringRegistrationDoesNotDeadlock) {
    // Same thread, then another thread that registerClient waits for.
    dispatcher().duringRegistration = [] { TestDispatcher::get().levelChanged(12, 5); };
    {
        Logging service(&kTestDescriptor);
        EXPECT_TRUE(service.hasDispatcher());
    }
    dispatcher().duringRegistration = [] {
        // registerClient waits for this thread, so if the level callback blocked on the
        // registering service the join would never return.
        std::thread([] { TestDispatcher::get().levelChanged(12, 5); }).join();
    };
    Logging service(&kTestDescriptor);
    EXPECT_TRUE(service.hasDispatcher());
    EXPECT_EQ(service.loggerFor("orva.wrapper.Tavrin")->threshold(), 4u);
}

TEST_F(LoggingWithDispatcher, ThreadsAskingForOneNameShareOneLogger) {
    Logging service(&kTestDescriptor);
    // Eight threads start together, look up one name and flip id 12 between thresholds 4 and 5 (i
    // = 0 gives 4, i = 1 gives 5) while logging at 5; all must receive the same pointer.
    constexpr int kThreads = 8;
    px5::test::Countdown start(kThreads);
    std::vector<Logger*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arriveAndWait();
            seen[t] = service.loggerFor("orva.wrapper.Tavrin");
            for (int i = 0; i < 50; ++i) {
                dispatcher().levelChanged(12, static_cast<uint32_t>(4 + i % 2));
                ORVA_LOG(seen[t], 5, "message " << i);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (Logger* logger : seen)
        EXPECT_EQ(logger, seen[0]);
}

TEST(Logger, MutedThreads) {
    Logger logger(3, 0);
    // setEnabledForCurrentThread returns the thread's previous state: muting an enabled thread
    // returns true, muting again returns false, unmuting returns false, and unmuting again returns
    // true.
    EXPECT_TRUE(logger.setEnabledForCurrentThread(false));
    for (uint32_t level : {0u, 4u, 7u})
        EXPECT_FALSE(logger.isEnabled(level));
    bool otherThread = false;
    // Muting affects only the calling thread, so another thread still sees level 4 enabled.
    std::thread([&] { otherThread = logger.isEnabled(4); }).join();
    EXPECT_TRUE(otherThread);
    EXPECT_FALSE(logger.setEnabledForCurrentThread(false));
    EXPECT_FALSE(logger.setEnabledForCurrentThread(true));
    EXPECT_TRUE(logger.isEnabled(4));
    EXPECT_TRUE(logger.setEnabledForCurrentThread(true));
}

}  // namespace
