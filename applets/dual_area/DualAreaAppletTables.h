// The table sets of the dual base area applets Tavrin (Bayer), Selvar (gray)
// and Dravos (RGB) as the applet engine reads them.
#pragma once

#include <array>

#include "AppletTables.h"
#include "CameraProfile.h"
#include "DualAreaDesignMetadata.h"
#include "DualAreaEnumEntries.h"
#include "DualAreaEvents.h"
#include "DualAreaGwParameters.h"
#include "DualAreaIdentity.h"
#include "DualAreaSdkParameters.h"
#include "Features.h"

namespace px5::dual_area {

namespace detail {

// Two Camera Link base cameras: ports A and B are design processes 0 and 1,
// cameras 0 and 1 of the shared trigger process 2, DMA channels 0 and 1.
inline constexpr std::array<px5::applet::PortRow, 2> kDualPorts{{{0, 0}, {1, 1}}};
inline constexpr std::array<px5::applet::DmaRoute, 2> kDualDmaMap{{{0, 0}, {1, 1}}};
inline constexpr px5::applet::PortLayoutRows kDualLayout{kDualPorts, 2, kDualDmaMap};

// Camera-side differences: Selvar's right alignment keeps 16 bits; Dravos has
// one memory bank per port and a sorter of four resort selects without the
// rounding of the tap width.
inline constexpr std::array<px5::applet::CameraProfile, 3> kCameraProfiles{{
    px5::applet::kBaseCameraProfile,
    {2, {}, 16},
    {1, {false, 4}, 12},
}};

constexpr px5::applet::AppletTables tablesOf(DualAreaVariant variant) {
    return {identity(variant),
            kDualLayout,
            gwParameters(variant),
            sdkParameters(variant),
            sdkEvents(variant),
            enumEntries(variant),
            designMetadataProfile(variant),
            px5::applet::kAreaScanFeatures,
            &kCameraProfiles[static_cast<std::size_t>(variant)]};
}

}  // namespace detail

inline constexpr px5::applet::AppletTables kTavrin = detail::tablesOf(DualAreaVariant::Tavrin);
inline constexpr px5::applet::AppletTables kSelvar = detail::tablesOf(DualAreaVariant::Selvar);
inline constexpr px5::applet::AppletTables kDravos = detail::tablesOf(DualAreaVariant::Dravos);

constexpr const px5::applet::AppletTables& appletTables(DualAreaVariant variant) {
    switch (variant) {
        case DualAreaVariant::Selvar:
            return kSelvar;
        case DualAreaVariant::Dravos:
            return kDravos;
        case DualAreaVariant::Tavrin:
            break;
    }
    return kTavrin;
}

}  // namespace px5::dual_area
