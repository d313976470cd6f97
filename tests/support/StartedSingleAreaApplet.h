// A single-camera area-scan applet started in the test's process on the
// simulated board with the HAP image its plug-in carries. A program that
// includes this links the six applets' images (px5hap_<applet>) and their
// tables (px5_single_area_tables).
#pragma once

#include <array>
#include <cstdint>

#include "AppletSimTest.h"
#include "SingleAreaAppletTables.h"
#include "StartedEngine.h"
#include "px5hap/Ganvey.h"
#include "px5hap/Jermot.h"
#include "px5hap/Krestal.h"
#include "px5hap/Nuvart.h"
#include "px5hap/Vosket.h"
#include "px5hap/Wendor.h"

namespace px5::testing {

inline constexpr std::array<NamedImage, 6> kSingleAreaImages{{
    {"Krestal", px5::hap::Krestal::image},
    {"Ganvey", px5::hap::Ganvey::image},
    {"Vosket", px5::hap::Vosket::image},
    {"Jermot", px5::hap::Jermot::image},
    {"Nuvart", px5::hap::Nuvart::image},
    {"Wendor", px5::hap::Wendor::image},
}};

// `flags` bit 0 set (the default here) skips the start-up defaults.
struct StartedSingleAreaApplet : StartedEngine {
    explicit StartedSingleAreaApplet(const px5::applet::AppletTables& tables, uint32_t board = 1,
                                     uint32_t flags = 1)
        : StartedEngine(tables, embeddedImage(tables, kSingleAreaImages), board, flags) {}
};

}  // namespace px5::testing
