// What the two dual line-scan table sets share: the port layout, the events
// and the Info constants; each applet file names only its own tables.
#pragma once

#include <array>
#include <span>

#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "DualLineCatalogueRows.h"
#include "DualLineEnumEntries.h"
#include "DualLineEvents.h"
#include "DualLineGwParameters.h"
#include "DualLineIdentity.h"
#include "DualLineSdkParameters.h"

namespace px5::dual_line::detail {

// Two Camera Link base line cameras laid out like the dual area applets:
// ports A and B are design processes 0 and 1, cameras 0 and 1 of the shared
// trigger process 2, DMA channels 0 and 1.
using px5::dual_area::detail::kDualLayout;

template <typename Design, typename Standard, typename Enumerations, typename Catalogue,
          typename Icon>
constexpr px5::applet::AppletTables dualLineTables(
    const px5::applet::AppletIdentityRow& identity, const Design& design, const Standard& standard,
    const Enumerations& enumerations, const Catalogue& catalogue,
    const px5::applet::DesignMetadataProfile& metadata, const Icon& icon, std::string_view stamp) {
    return {identity,
            kDualLayout,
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
            px5::dual_area::kInfoConstants};
}

}  // namespace px5::dual_line::detail
