// Fixture of the single area-scan applet tests: one test per applet
// (Krestal, Ganvey, Vosket, Jermot, Nuvart, Wendor), parametrised over their
// table sets, on the simulated board, started through its plug-in; and the
// expected rows of the data files beside the tests.
#pragma once

#include <string>
#include <vector>

#include "AppletSimTest.h"
#include "CatalogueFile.h"
#include "SingleAreaAppletTables.h"

namespace single_area_test {

using px5::single_area::kGanvey;
using px5::single_area::kJermot;
using px5::single_area::kKrestal;
using px5::single_area::kNuvart;
using px5::single_area::kVosket;
using px5::single_area::kWendor;
using SingleAreaAppletTest = px5::testing::AppletSimTest;

#define SINGLE_AREA_APPLETS(suite) \
    PX5_APPLET_TESTS(SingleArea, suite, ::px5::single_area::kSingleAreaApplets)

// The rows of the data file `name` beside the tests; with `applet`, only the
// rows whose first field names it, without that field.
inline std::vector<std::vector<std::string>> dataRows(const std::string& name,
                                                      const std::string& applet = "") {
    return px5::testing::dataFileRows(std::string(PX5_SINGLE_AREA_TEST_DATA) + "/" + name, applet);
}

}  // namespace single_area_test
