// Start-up in a process where the SDK library cannot be loaded.
#include "InstanceFixture.h"

#include "boardapi/grablib5.h"

namespace instance_test {
namespace {

class NoSdkTest : public InstanceFixture {
protected:
    // The SDK library is not loaded into the test process, so start() meets a library that cannot
    // be opened.
    bool preloadSdk() const override { return false; }
};

TEST_F(NoSdkTest, StartFailsWithTheLibraryCodeAndLeavesNothing) {
    // Level 0 for the applet's wrapper logger, so its error line is kept.
    sim().log().setLevel(std::string("orva.wrapper.") + kAppletName, 0);
    EXPECT_EQ(start(), -2031);
    EXPECT_FALSE(instance->started());
    // Start-up stops before the HAP image is opened or any SDK function is called.
    EXPECT_TRUE(sim().journal().empty()) << "nothing was opened";
    const auto lines = logLines(6);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::string("|error opening dll '") + GRABLIB5_FILE_NAME + "'"),
              std::string::npos)
        << lines[0];
    // Each log line must begin with its thread id.
    EXPECT_EQ(lines[0].rfind("thread-id=", 0), 0u) << lines[0];
}

TEST_F(NoSdkTest, NullErrorWordIsTolerated) {
    // Built directly with false as the last argument; the test requires only that construction
    // returns and the instance is not started.
    px5sim::host::AppletInstance bare(library(installation().applet(kAppletName)), kBoard, 0,
                                      false);
    EXPECT_FALSE(bare.started());
}

}  // namespace
}  // namespace instance_test
