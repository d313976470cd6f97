// Fixture of the dual base area applet tests: one test per applet (Tavrin,
// Selvar, Dravos) on the simulated board, started through its plug-in.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "DualAreaAppletTables.h"
#include "DualAreaVariant.h"
#include "px5hap/Dravos.h"
#include "px5hap/Selvar.h"
#include "px5hap/Tavrin.h"
#include "px5sim/testing.h"

namespace dual_area_test {

using px5::dual_area::DualAreaVariant;

class DualAreaAppletTest : public px5sim::testing::SimTest,
                           public ::testing::WithParamInterface<DualAreaVariant> {
protected:
    DualAreaVariant variant() const { return GetParam(); }
    const px5::applet::AppletTables& tables() const {
        return px5::dual_area::appletTables(GetParam());
    }
    std::string applet() const { return std::string(px5::dual_area::appletName(GetParam())); }
    px5sim::host::AppletInstance& start(uint32_t flags = 0) {
        auto& instance = startApplet(applet(), 1, flags);
        EXPECT_TRUE(instance.started()) << applet() << " start error " << instance.startError();
        return instance;
    }
    // The log lines of level 4 and above that contain `part`.
    std::vector<std::string> linesWith(const std::string& part) {
        std::vector<std::string> found;
        for (const std::string& line : logLines(4)) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }
};

// The HAP image the applet's plug-in carries.
inline std::span<const std::byte> embeddedImage(DualAreaVariant variant) {
    switch (variant) {
        case DualAreaVariant::Selvar:
            return px5::hap::Selvar::image();
        case DualAreaVariant::Dravos:
            return px5::hap::Dravos::image();
        case DualAreaVariant::Tavrin:
            break;
    }
    return px5::hap::Tavrin::image();
}

inline std::string variantName(const ::testing::TestParamInfo<DualAreaVariant>& info) {
    return std::string(px5::dual_area::appletName(info.param));
}

#define DUAL_AREA_APPLETS(suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(DualArea, suite,                                                    \
                             ::testing::Values(DualAreaVariant::Tavrin, DualAreaVariant::Selvar, \
                                               DualAreaVariant::Dravos),                         \
                             ::dual_area_test::variantName)

}  // namespace dual_area_test

namespace px5::dual_area {
// Test names and messages show the applet's name, not the enum's bytes.
inline void PrintTo(DualAreaVariant variant, std::ostream* out) {
    *out << appletName(variant);
}
}  // namespace px5::dual_area
