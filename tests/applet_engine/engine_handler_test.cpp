// Handlers reached through the engine on a started applet: the worked example
// FG_USEDVAL on both ports of each dual applet, checked against the simulated
// board's journal, and the routes of the typed set and get to handlers.
#include <string>

#include "StartedWrapper.h"
#include "port/SetterConvention.h"

namespace dual_area_test {
namespace {

constexpr int32_t kUseDval = 5025;

class EngineHandler : public DualAreaAppletTest {
protected:
    // The design writes on board 1 since `seq`.
    std::vector<px5sim::JournalEntry> writesSince(uint64_t seq) {
        std::vector<px5sim::JournalEntry> found;
        for (const px5sim::JournalEntry& entry : designWrites()) {
            if (entry.seq > seq) found.push_back(entry);
        }
        return found;
    }
    // The number of the newest journal entry, or 0 on an empty journal; it is taken before a call
    // so writesSince shows only that call's writes.
    uint64_t lastSeq() {
        const auto all = sim().journal();
        return all.empty() ? 0 : all.back().seq;
    }
};

// Setting 0 writes one UINT value to this port's Camera_DvalMode, on the DMA of the same number.
// The other port keeps its start value of 1 until its own turn; when port 1 is set, port 0 already
// holds 0.
TEST_P(EngineHandler, UseDvalIsCachedAndWrittenOnItsOwnPort) {
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        const std::string design = "Device1_Process" + std::to_string(port) + "_Camera_DvalMode";
        const uint64_t before = lastSeq();
        EXPECT_EQ(thrown([&] { w->setHandler(port, kUseDval, 0, true); }), 0);
        const auto writes = writesSince(before);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].name, design);
        EXPECT_EQ(writes[0].dma, static_cast<uint32_t>(port));
        EXPECT_EQ(writes[0].type, PX5_TYPE_UINT);
        EXPECT_EQ(sim().design(1).integer(design), 0);

        int32_t value = -1;
        w->getHandler(port, kUseDval, value);
        EXPECT_EQ(value, 0);
        // The other port keeps its own value.
        w->getHandler(1 - port, kUseDval, value);
        EXPECT_EQ(value, port == 0 ? 1 : 0);
    }
}

// With throwOnError a refused value throws -6000, and without it the call returns quietly; either
// way nothing is written and the cached 1 stays.
TEST_P(EngineHandler, RefusedValuesChangeNothing) {
    StartedWrapper w(tables());
    const uint64_t before = lastSeq();
    for (int32_t refused : {2, -1, 108}) {
        EXPECT_EQ(thrown([&] { w->setHandler(1, kUseDval, refused, true); }), -6000);
        EXPECT_EQ(thrown([&] { w->setHandler(1, kUseDval, refused, false); }), 0);
    }
    EXPECT_TRUE(writesSince(before).empty());
    int32_t value = -1;
    w->getHandler(1, kUseDval, value);
    EXPECT_EQ(value, 1);
}

// The rule fails both set calls with -7; the first rethrows it, the second swallows it, and each
// puts the cached 1 back.
TEST_P(EngineHandler, AFailedDesignWriteRestoresTheCachedValue) {
    StartedWrapper w(tables());
    px5sim::FaultRule rule;
    rule.function = "Fg_setParameterWithType";
    rule.name = "Device1_Process1_Camera_DvalMode";
    rule.times = 2;
    rule.result = -7;
    sim().failCall(rule);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kUseDval, 0, true); }), -7);
    EXPECT_EQ(thrown([&] { w->setHandler(1, kUseDval, 0, false); }), 0);
    int32_t value = -1;
    w->getHandler(1, kUseDval, value);
    EXPECT_EQ(value, 1);
}

// Set and get go through the typed entry points to the same handler; a refused value gives -6000,
// and both a null output pointer and an id with no handler give -2070.
TEST_P(EngineHandler, TypedSetAndGetReachRegisteredHandlers) {
    StartedWrapper w(tables());
    const int32_t no = 0;
    EXPECT_EQ(w->setParameterWithType(kUseDval, &no, 1, PX5_TYPE_UINT), 0);
    int32_t value = -1;
    EXPECT_EQ(w->getParameterWithType(kUseDval, &value, 1, PX5_TYPE_UINT), 0);
    EXPECT_EQ(value, 0);
    const int32_t refused = 3;
    EXPECT_EQ(w->setParameterWithType(kUseDval, &refused, 0, PX5_TYPE_UINT), -6000);
    // A null output pointer: the getter convention's -2070.
    EXPECT_EQ(w->getParameterWithType(kUseDval, nullptr, 0, PX5_TYPE_UINT), -2070);
    // An id without a handler keeps answering -2070.
    EXPECT_EQ(w->setParameterWithType(5024, &no, 0, PX5_TYPE_UINT), -2070);
}

TEST_P(EngineHandler, UpdatersNeverFail) {
    StartedWrapper w(tables());
    auto& port = w->portContext(0);
    // Static because `+` turns these captureless lambdas into plain function pointers, which
    // cannot capture a local; it is reset first so each run starts at 0.
    static int ran = 0;
    ran = 0;
    px5::applet::runUpdaters(
        port, +[](px5::applet::PortContext&) { throw -2031; },
        +[](px5::applet::PortContext&) { throw std::runtime_error("any"); },
        +[](px5::applet::PortContext&) { ++ran; });
    // Neither an int nor a std::exception thrown by an updater stops the ones after it.
    EXPECT_EQ(ran, 1);
}

// Instantiates these tests once for each dual applet's table set.
DUAL_AREA_APPLETS(EngineHandler);

}  // namespace
}  // namespace dual_area_test
