// Selvar: dual Camera Link base area scan, gray. Tavrin's tables with the
// gray lookup table and LUT switch in place of the colour tables, and without
// the Bayer stage and white balance.
#include "DualAreaTableSet.h"

namespace px5::dual_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kCatalogue = withRecordIds(editedRows<205>(kBayerCatalogue,
    removeCategory("White Balance"),
    removeCategory("Bayer Filter"),
    removeRow("FG_LUT_VALUE_RED"),
    removeRow("FG_LUT_VALUE_GREEN"),
    removeRow("FG_LUT_VALUE_BLUE"),
    insertBefore("FG_LUT_TYPE", enumeration("Enabled", "FG_LUT_ENABLE", 7, 1, EnumRun::OnOff)),
    insertBefore("FG_LUT_CUSTOM_FILE", integerArray("LUT Values", "FG_LUT_VALUE", 4096, 0, 65535, 1, "", 7, 1)),
    kPlainSensorRanges), detail::kSelvarSdkParameters);
// clang-format on

// Right alignment keeps all 16 bits of the gray formats.
constexpr CameraProfile kCamera{2, {}, 16};

}  // namespace

constexpr px5::applet::AppletTables kSelvar = detail::dualAreaTables(
    DualAreaVariant::Selvar, detail::kSelvarGwParameters, detail::kSelvarSdkParameters,
    detail::kSelvarEnumTable, detail::kSelvarSymbols, kCatalogue, detail::kSelvarIcon, &kCamera);

}  // namespace px5::dual_area
