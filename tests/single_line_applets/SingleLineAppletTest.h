// Fixture of the single line-scan applet tests: one test per applet (Ostrel,
// Pelmar, Rilkan, Halvin), parametrised over their table sets, on the
// simulated board, started through its plug-in; and the expected rows of the
// data files beside the tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "AppletSimTest.h"
#include "CatalogueFile.h"
#include "SingleLineAppletTables.h"

namespace single_line_test {

using px5::single_line::kHalvin;
using px5::single_line::kOstrel;
using px5::single_line::kPelmar;
using px5::single_line::kRilkan;
using SingleLineAppletTest = px5::testing::AppletSimTest;

using px5::single_line::kSingleLineApplets;

#define SINGLE_LINE_APPLETS(suite) \
    PX5_APPLET_TESTS(SingleLine, suite, ::px5::single_line::kSingleLineApplets)

// The rows of the data file `name` beside the tests; with `applet`, only the
// rows whose first field names it, without that field.
inline std::vector<std::vector<std::string>> dataRows(const std::string& name,
                                                      const std::string& applet = "") {
    return px5::testing::dataFileRows(std::string(PX5_SINGLE_LINE_TEST_DATA) + "/" + name, applet);
}

}  // namespace single_line_test
