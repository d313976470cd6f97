// A dual base area applet instance started in the test's process on the
// simulated board, with the HAP image its plug-in carries.
#pragma once

#include <cstdint>

#include "DualAreaAppletTest.h"
#include "StartedEngine.h"

namespace dual_area_test {

using px5::testing::thrown;

// `flags` bit 0 set (the default here) skips the start-up defaults.
struct StartedWrapper : px5::testing::StartedEngine {
    explicit StartedWrapper(const px5::applet::AppletTables& tables, uint32_t board = 1,
                            uint32_t flags = 1)
        : StartedEngine(tables, embeddedImage(tables), board, flags) {}
};

}  // namespace dual_area_test
