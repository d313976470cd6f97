// Fixture of the dual line-scan applet tests: one test per applet (Morvek,
// Quenlo), parametrised over their table sets, on the simulated board,
// started through its plug-in.
#pragma once

#include <array>

#include "AppletSimTest.h"
#include "DualLineAppletTables.h"

namespace dual_line_test {

using px5::dual_line::kMorvek;
using px5::dual_line::kQuenlo;
using DualLineAppletTest = px5::testing::AppletSimTest;

inline const std::array<const px5::applet::AppletTables*, 2> kDualLineApplets{&kMorvek, &kQuenlo};

#define DUAL_LINE_APPLETS(suite) \
    PX5_APPLET_TESTS(DualLine, suite, ::dual_line_test::kDualLineApplets)

}  // namespace dual_line_test
