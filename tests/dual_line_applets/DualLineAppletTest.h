// Fixture of the dual line-scan applet tests: one test per applet (Morvek,
// Quenlo) on the simulated board, started through its plug-in.
#pragma once

#include <string>
#include <vector>

#include "DualLineAppletTables.h"
#include "px5sim/testing.h"

namespace dual_line_test {

class DualLineAppletTest : public px5sim::testing::SimTest,
                           public ::testing::WithParamInterface<std::string> {
protected:
    const std::string& applet() const { return GetParam(); }
    bool gray() const { return applet() == "Morvek"; }
    const px5::applet::AppletTables& tables() const {
        return gray() ? px5::dual_line::kMorvek : px5::dual_line::kQuenlo;
    }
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

#define DUAL_LINE_APPLETS(suite)                                \
    INSTANTIATE_TEST_SUITE_P(                                   \
        DualLine, suite, ::testing::Values("Morvek", "Quenlo"), \
        [](const ::testing::TestParamInfo<std::string>& info) { return info.param; })

}  // namespace dual_line_test
