// A real GenICam consumer reads the XML that each port of each applet exports
// through Fg_getParameterInfoXML and finds every exported feature of the
// port's tree in it; xmllint checks that the document is well formed.
#include "GenicamInstanceCheck.h"

#include "DualLineAppletTest.h"

namespace dual_line_test {
namespace {

class InstanceGenICam : public DualLineAppletTest {};

TEST_P(InstanceGenICam, EveryPortLoadsWithEveryExportedFeature) {
    checkInstancePorts(start(), applet(), tables().portCount(), 150);
}

DUAL_LINE_APPLETS(InstanceGenICam);

}  // namespace
}  // namespace dual_line_test
