// The base part of the instance on its own: the event fallbacks that ask the
// HAP runtime, the shading answers, the last-error holder and what the binding
// releases when the wrapper goes.
#include <memory>

#include "BareWrapper.h"
#include "boardapi/cfgrun.h"
#include "px5sim/testing.h"

namespace {

using px5::testing::BareWrapper;

// One DMA and two events, with masks 1 and 2.
const char kHap[] = R"(PX5HAP 1
design Bare
dmas 1
event 0 FIRST_EVENT 1
event 1 SECOND_EVENT 2
end
)";

class BaseWrapperTest : public px5sim::testing::SimTest {
protected:
    // The length leaves out the terminating NUL; a result of 0 means the image could not be
    // opened.
    uint32_t openHap() { return cfgrun_open_memory(kHap, sizeof(kHap) - 1, CFGRUN_MODE); }

    size_t closes() {
        px5sim::JournalFilter filter;
        filter.call = "cfgrun_close";
        // Counts only cfgrun_close entries, so the test can see how many images were closed.
        return sim().journal(filter).size();
    }
};

TEST_F(BaseWrapperTest, EventFallbacksAskTheHapRuntime) {
    BareWrapper wrapper;
    const uint32_t hap = openHap();
    ASSERT_NE(hap, 0u);
    wrapper.setHandles(1, hap);

    EXPECT_EQ(wrapper.getEventMask("FIRST_EVENT"), 1u);
    EXPECT_EQ(wrapper.getEventMask("SECOND_EVENT"), 2u);
    // The lookup is case-sensitive: the lower-case name finds no mask.
    EXPECT_EQ(wrapper.getEventMask("second_event"), 0u);
    EXPECT_EQ(wrapper.getEventMask(nullptr), 0u);
    EXPECT_STREQ(wrapper.getEventName(2), "SECOND_EVENT");
    EXPECT_EQ(wrapper.getEventName(0), nullptr);
    EXPECT_EQ(wrapper.getEventName(3), nullptr);
    // A mask above 32 bits has no name.
    EXPECT_EQ(wrapper.getEventName(uint64_t{1} << 40), nullptr);
    EXPECT_EQ(wrapper.getLastError(), 0);  // the fallbacks record nothing
}

TEST_F(BaseWrapperTest, ShadingIsAnsweredWithoutLookingAtTheArguments) {
    BareWrapper wrapper;
    // The shading calls answer constants whatever their arguments are: a null allocation and -2130
    // for every other call.
    EXPECT_EQ(wrapper.allocShading(1, 2), nullptr);
    int dummy = 0;
    EXPECT_EQ(wrapper.freeShading(&dummy), -2130);
    EXPECT_EQ(wrapper.shadSetSubValueLine(nullptr, 1, 2, 0.5f), -2130);
    EXPECT_EQ(wrapper.shadSetMultValueLine(nullptr, 1, 2, 0.5f), -2130);
    EXPECT_EQ(wrapper.shadSetFixedPatternNoiseLine(nullptr, 1, 2, 3), -2130);
    EXPECT_EQ(wrapper.shadGetMaxLine(nullptr), -2130);
    EXPECT_EQ(wrapper.shadGetAccess(nullptr), -2130);
    EXPECT_EQ(wrapper.shadFreeAccess(nullptr), -2130);
    EXPECT_EQ(wrapper.shadWriteActLine(nullptr, 4), -2130);
}

TEST_F(BaseWrapperTest, WithoutALoadedLibraryEveryForwarderAnswersMinus12) {
    BareWrapper wrapper;
    EXPECT_EQ(wrapper.getLastError(), 0);
    // setLastError returns the value it stores, so a caller can record a code and answer it in one
    // step.
    EXPECT_EQ(wrapper.setLastError(-2070), -2070);
    EXPECT_EQ(wrapper.getLastError(), -2070);
    uint32_t value = 0;
    // No handles were set, so every SDK forwarder answers -12 and, as the empty journal below
    // shows, none of them reaches the simulator.
    EXPECT_EQ(wrapper.lookupGwParameterId("Device1_Process0_Width"), -12);
    EXPECT_EQ(wrapper.getSdkParameterWithType(1, &value, 0, 1), -12);
    EXPECT_EQ(wrapper.setSdkParameterWithType(1, &value, 0, 1), -12);
    EXPECT_EQ(wrapper.freeSdkParameterStringWithType(1, nullptr, 0, 22), -12);
    EXPECT_EQ(wrapper.getSdkParameterInfo(), nullptr);
    EXPECT_EQ(wrapper.getLastSdkError(), -12);
    EXPECT_TRUE(sim().journal().empty());
}

TEST_F(BaseWrapperTest, TheWrapperClosesItsHapImageExactlyOnce) {
    { BareWrapper withoutImage; }
    EXPECT_EQ(closes(), 0u);

    auto wrapper = std::make_unique<BareWrapper>();
    wrapper->setHandles(1, openHap());
    // Destroying the wrapper closes the image it was given exactly once.
    wrapper.reset();
    EXPECT_EQ(closes(), 1u);
}

}  // namespace
