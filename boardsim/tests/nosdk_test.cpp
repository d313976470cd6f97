// A process in which grablib5 cannot be loaded: it is not preloaded, and
// neither the program's run path nor the plug-in's leads to it.
#include "px5sim/testing.h"

namespace px5sim::selftest {
namespace {

class NoSdk : public testing::SimTest {
protected:
    bool preloadSdk() const override { return false; }
};

TEST_F(NoSdk, PluginCannotLoadTheSdkLibrary) {
    host::AppletInstance& demo = startApplet("SimDemo");
    EXPECT_FALSE(demo.started());
    EXPECT_EQ(demo.startError(), -2031);
    EXPECT_TRUE(sim().journal().empty());
}

TEST_F(NoSdk, NullErrorWordIsNotWritten) {
    host::AppletInstance demo(library(installation().applet("SimDemo")), 1, 0, false);
    EXPECT_FALSE(demo.started());
}

}  // namespace
}  // namespace px5sim::selftest
