// A real GenICam consumer reads the XML that each port of each applet exports
// through Fg_getParameterInfoXML, and finds every exported feature of the
// port's Fg_getParameterInfo tree in it: the text formats' consumer check on
// running instances.
#include "GenicamInstanceCheck.h"

#include "DualAreaAppletTest.h"

namespace dual_area_test {
namespace {

class InstanceGenICam : public DualAreaAppletTest {};

TEST_P(InstanceGenICam, EveryPortLoadsWithEveryExportedFeature) {
    setEnv("ORVA_ENABLE_DRA", "yes");  // the register section stays out of the XML
    checkInstancePorts(start(), applet(), tables().portCount(), 100);
}

DUAL_AREA_APPLETS(InstanceGenICam);

}  // namespace
}  // namespace dual_area_test
