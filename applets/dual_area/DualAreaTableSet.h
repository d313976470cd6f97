// What the three dual base area table sets share: the port layout, the
// events, the feature list; each applet file names only its own tables.
#pragma once

#include "DualAreaAppletTables.h"
#include "DualAreaCatalogueRows.h"
#include "DualAreaConfigKeys.h"
#include "DualAreaDefaults.h"
#include "DualAreaDesignMetadata.h"
#include "DualAreaEvents.h"
#include "DualAreaGwParameters.h"
#include "DualAreaIdentity.h"
#include "catalogue/EnumSymbols.h"
#include "handlers/CameraProfile.h"
#include "handlers/Features.h"
#include "info/AppletIcon.h"
#include "parameters/AreaScanSdkParameters.h"

namespace px5::dual_area::detail {

// Builds one applet's full table set from its own tables, filling the parts every family member
// shares: the two-camera port layout, the dual events, the area-scan feature list, the build stamp
// and the two-camera info constants. The enumerations argument supplies three fields (entries,
// slices and symbols). The camera profile defaults to null, as Tavrin leaves it, while Selvar
// passes its own.
template <typename Design, typename Standard, typename Enumerations, typename Catalogue,
          typename Icon, typename ConfigKeys>
constexpr px5::applet::AppletTables dualAreaTables(
    const px5::applet::AppletIdentityRow& identity, const Design& design, const Standard& standard,
    const Enumerations& enumerations, const Catalogue& catalogue, const Icon& icon,
    const px5::applet::DesignMetadataProfile& metadata, const ConfigKeys& configKeys,
    std::span<const px5::applet::DefaultRow> defaults,
    const px5::applet::CameraProfile* camera = nullptr) {
    // The brace list follows the order of AppletTables' fields, so new values must keep that
    // sequence.
    return {identity,
            px5::applet::kTwoCameraLayout,
            design,
            standard,
            kDualEvents,
            enumerations.entries,
            enumerations.slices,
            catalogue,
            metadata,
            px5::applet::kAreaScanFeatures,
            enumerations.symbols,
            icon,
            {kBuildStamp.data(), kStampSize},
            px5::applet::kTwoCameraAreaInfoConstants,
            camera,
            configKeys,
            defaults};
}

}  // namespace px5::dual_area::detail
