// What the two dual line-scan table sets share: the events, and the port
// layout and Info constants of every two-camera applet; each applet file
// names only its own tables.
#pragma once

#include <array>
#include <span>

#include "DualLineAppletTables.h"
#include "DualLineCatalogueRows.h"
#include "DualLineEnumEntries.h"
#include "DualLineEvents.h"
#include "DualLineGwParameters.h"
#include "DualLineIdentity.h"
#include "DualLineSdkParameters.h"
#include "tables/TwoCameraApplets.h"

namespace px5::dual_line::detail {

template <typename Design, typename Standard, typename Enumerations, typename Catalogue,
          typename Icon>
constexpr px5::applet::AppletTables dualLineTables(
    const px5::applet::AppletIdentityRow& identity, const Design& design, const Standard& standard,
    const Enumerations& enumerations, const Catalogue& catalogue,
    const px5::applet::DesignMetadataProfile& metadata, const Icon& icon, std::string_view stamp) {
    return {identity,
            px5::applet::kTwoCameraLayout,
            design,
            standard,
            kDualLineEvents,
            enumerations.entries,
            enumerations.slices,
            catalogue,
            metadata,
            {},  // the handlers come with their own features
            enumerations.symbols,
            icon,
            stamp,
            px5::applet::kTwoCameraInfoConstants};
}

}  // namespace px5::dual_line::detail
