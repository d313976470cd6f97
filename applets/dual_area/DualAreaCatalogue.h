// The parameter catalogue of the dual base area applets: each applet's rows
// are part of its table set (kTavrin, kSelvar, kDravos in
// DualAreaAppletTables.h); the engine's builder (CatalogueBuilder.h) turns
// them into each port's description tree.
#pragma once

#include "catalogue/CatalogueRows.h"
#include "tree/CatalogueBuilder.h"

namespace px5::dual_area {

using px5::applet::buildCatalogue;
using px5::applet::buildParameterTrees;
using px5::applet::CatalogueCounts;
using px5::applet::catalogueCounts;
using px5::applet::CatalogueRow;
using px5::applet::OptionalSections;
using px5::applet::RowKind;

}  // namespace px5::dual_area
