// A single line-scan applet started in the test's process on the simulated
// board with the HAP image its plug-in carries, for the handler tests that
// run over the family. A program that includes this links the four applets'
// images (px5hap_<applet>) and the family's tables.
#pragma once

#include <array>
#include <cstdint>

#include "SingleLineAppletTables.h"
#include "StartedEngine.h"
#include "px5hap/Halvin.h"
#include "px5hap/Ostrel.h"
#include "px5hap/Pelmar.h"
#include "px5hap/Rilkan.h"

namespace px5::testing {

inline constexpr std::array<NamedImage, 4> kSingleLineImages{{
    {"Ostrel", px5::hap::Ostrel::image},
    {"Pelmar", px5::hap::Pelmar::image},
    {"Rilkan", px5::hap::Rilkan::image},
    {"Halvin", px5::hap::Halvin::image},
}};

// `flags` bit 0 set (the default here) skips the start-up defaults.
struct StartedSingleLineApplet : StartedEngine {
    explicit StartedSingleLineApplet(const px5::applet::AppletTables& tables, uint32_t board = 1,
                                     uint32_t flags = 1)
        : StartedEngine(tables, embeddedImage(tables, kSingleLineImages), board, flags) {}
};

}  // namespace px5::testing
