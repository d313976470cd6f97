// A two-camera applet (dual area or dual line scan) started in the test's
// process on the simulated board with the HAP image its plug-in carries, for
// the handler tests that run over both families. A program that includes this
// links the five applets' images (px5hap_<applet>) and both families' tables.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "AppletSimTest.h"
#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "StartedEngine.h"
#include "px5hap/Dravos.h"
#include "px5hap/Morvek.h"
#include "px5hap/Quenlo.h"
#include "px5hap/Selvar.h"
#include "px5hap/Tavrin.h"

namespace px5::testing {

inline constexpr std::array<NamedImage, 5> kTwoCameraImages{{
    {"Tavrin", px5::hap::Tavrin::image},
    {"Selvar", px5::hap::Selvar::image},
    {"Dravos", px5::hap::Dravos::image},
    {"Morvek", px5::hap::Morvek::image},
    {"Quenlo", px5::hap::Quenlo::image},
}};

// `flags` bit 0 set (the default here) skips the start-up defaults.
struct StartedTwoCameraApplet : StartedEngine {
    explicit StartedTwoCameraApplet(const px5::applet::AppletTables& tables, uint32_t board = 1,
                                    uint32_t flags = 1)
        : StartedEngine(tables, embeddedImage(tables, kTwoCameraImages), board, flags) {}
};

// Every two-camera applet, and the dual line-scan ones.
inline const std::array<const px5::applet::AppletTables*, 5> kTwoCameraApplets{
    &px5::dual_area::kTavrin, &px5::dual_area::kSelvar, &px5::dual_area::kDravos,
    &px5::dual_line::kMorvek, &px5::dual_line::kQuenlo};

}  // namespace px5::testing
