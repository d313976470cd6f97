// A real GenICam consumer reads the XML that the one port of each applet
// exports through Fg_getParameterInfoXML and finds every exported feature of
// the port's tree in it; xmllint checks that the document is well formed.
#include "GenicamInstanceCheck.h"

#include "SingleAreaAppletTest.h"

namespace single_area_test {
namespace {

class InstanceGenICam : public SingleAreaAppletTest {};

TEST_P(InstanceGenICam, ThePortLoadsWithEveryExportedFeature) {
    checkInstancePorts(start(), applet(), tables().portCount(), 140);
}

SINGLE_AREA_APPLETS(InstanceGenICam);

}  // namespace
}  // namespace single_area_test
