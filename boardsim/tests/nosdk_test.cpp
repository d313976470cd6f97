// A process in which grablib5 cannot be loaded: it is not preloaded, and
// neither the program's run path nor the plug-in's leads to it.
#include <filesystem>

#include "px5sim/native_library.h"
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

// Every plug-in of the installation loads without grablib5 (nothing links
// it), carries no "lib" prefix, and its start-up ends with -2031.
TEST_F(NoSdk, EveryPluginLoadsWithoutTheSdkLibrary) {
    size_t plugins = 0;
    for (const auto& entry : std::filesystem::directory_iterator(installation().appletDir())) {
        if (entry.path().extension() != native::kLibrarySuffix) continue;
        ++plugins;
        std::string stem = entry.path().stem().string();
        EXPECT_NE(stem.rfind("lib", 0), 0u) << stem;
        host::AppletInstance& applet = startAppletFile(entry.path().string());
        EXPECT_FALSE(applet.started()) << stem;
        EXPECT_EQ(applet.startError(), -2031) << stem;
    }
    EXPECT_GE(plugins, 1u);
    EXPECT_TRUE(sim().journal().empty());
}

TEST_F(NoSdk, NullErrorWordIsNotWritten) {
    host::AppletInstance demo(library(installation().applet("SimDemo")), 1, 0, false);
    EXPECT_FALSE(demo.started());
}

}  // namespace
}  // namespace px5sim::selftest
