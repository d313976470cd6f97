// A real GenICam consumer reads the XML that each port of each applet exports
// through Fg_getParameterInfoXML and finds every exported feature of the
// port's tree in it; xmllint checks that the document is well formed.
#include "genicam_instance_check.h"

#include "DualLineAppletTest.h"

namespace dual_line_test {
namespace {

class InstanceGenICam : public DualLineAppletTest {};

TEST_P(InstanceGenICam, EveryPortLoadsWithEveryExportedFeature) {
    auto& a = start();
    for (int32_t port : {0, 1}) {
        int32_t rc = -1;
        const std::string xml = a.xml(port, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_NE(xml.find("ModelName=\"" + applet() + "\""), std::string::npos);
        checkInstanceDocument(xml, a.parameterInfo(port),
                              applet() + "_" + std::to_string(port) + ".xml", 150);
    }
}

DUAL_LINE_APPLETS(InstanceGenICam);

}  // namespace
}  // namespace dual_line_test
