// After the start-up defaults and after a configuration load, every port of
// every dual and single applet still exports XML that a real GenICam consumer
// loads with every exported feature.
#include "ConfigurationTest.h"
#include "GenicamInstanceCheck.h"

namespace configuration_test {
namespace {

class LoadedGenICam : public ConfigurationTest {
protected:
    void expectEveryPortLoads(px5sim::host::AppletInstance& instance, const std::string& what) {
        for (const uint32_t port : ports()) {
            int32_t rc = -1;
            const std::string xml = instance.xml(static_cast<int32_t>(port), &rc);
            ASSERT_EQ(rc, 0);
            checkInstanceDocument(xml, instance.parameterInfo(static_cast<int32_t>(port)),
                                  applet() + "_" + what + "_" + std::to_string(port) + ".xml", 100);
        }
    }
};

TEST_P(LoadedGenICam, EveryPortLoadsAfterALoad) {
    auto& source = start(1);
    const int32_t width = tables().standardParameter("FG_WIDTH")->id;
    ASSERT_EQ(source.setInt(width, 512, ports().back(), PX5_TYPE_UINT), 0);
    ASSERT_EQ(source.save(path("xml")), 0);
    auto& target = start(2);
    ASSERT_EQ(target.load(path("xml")), 0);
    expectEveryPortLoads(target, "loaded");
}

TEST_P(LoadedGenICam, EveryPortLoadsAfterTheDefaults) {
    auto& instance = startApplet(applet(), 1, 0);
    ASSERT_TRUE(instance.started());
    expectEveryPortLoads(instance, "defaults");
}

CONFIGURATION_APPLETS(LoadedGenICam);
SINGLE_AREA_CONFIGURATION_APPLETS(LoadedGenICam);
SINGLE_LINE_CONFIGURATION_APPLETS(LoadedGenICam);

}  // namespace
}  // namespace configuration_test
