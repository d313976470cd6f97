// Fixture of the dual base area applet tests: one test per applet (Tavrin,
// Selvar, Dravos), parametrised over their table sets, on the simulated board.
#pragma once

#include <array>
#include <span>

#include "AppletSimTest.h"
#include "DualAreaAppletTables.h"
#include "px5hap/Dravos.h"
#include "px5hap/Selvar.h"
#include "px5hap/Tavrin.h"

namespace dual_area_test {

using px5::dual_area::kDravos;
using px5::dual_area::kSelvar;
using px5::dual_area::kTavrin;
using DualAreaAppletTest = px5::testing::AppletSimTest;

inline constexpr std::array<px5::testing::NamedImage, 3> kImages{{
    {"Tavrin", px5::hap::Tavrin::image},
    {"Selvar", px5::hap::Selvar::image},
    {"Dravos", px5::hap::Dravos::image},
}};

// The HAP image the applet's plug-in carries.
inline std::span<const std::byte> embeddedImage(const px5::applet::AppletTables& tables) {
    return px5::testing::embeddedImage(tables, kImages);
}

#define DUAL_AREA_APPLETS(suite) \
    PX5_APPLET_TESTS(DualArea, suite, ::px5::dual_area::kDualAreaApplets)
// The same over the applets that have what the suite tests (`&kTavrin`, ...).
#define DUAL_AREA_APPLETS_OF(suite, ...) PX5_APPLET_TESTS_OF(DualArea, suite, __VA_ARGS__)

}  // namespace dual_area_test
