// A real GenICam consumer reads the XML that each port of each applet exports
// through Fg_getParameterInfoXML, and finds every exported feature of the
// port's Fg_getParameterInfo tree in it: the text formats' consumer check on
// running instances.
#include "genicam_instance_check.h"

#include "DualAreaAppletTest.h"

namespace dual_area_test {
namespace {

class InstanceGenICam : public DualAreaAppletTest {};

TEST_P(InstanceGenICam, EveryPortLoadsWithEveryExportedFeature) {
    setEnv("ORVA_ENABLE_DRA", "yes");  // the register section stays out of the XML
    auto& a = start();
    for (int32_t port : {0, 1}) {
        int32_t rc = -1;
        const std::string xml = a.xml(port, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_NE(xml.find("ModelName=\"" + applet() + "\""), std::string::npos);
        checkInstanceDocument(xml, a.parameterInfo(port),
                              applet() + "_" + std::to_string(port) + ".xml", 100);
    }
}

DUAL_AREA_APPLETS(InstanceGenICam);

}  // namespace
}  // namespace dual_area_test
