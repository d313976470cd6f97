// Dravos: dual Camera Link base area scan, RGB. Tavrin's tables without bit
// alignment, custom shift and Bayer stage, with 8-bit lookup tables and the
// white-balance gains in the order red, blue, green.
#include "DualAreaTableSet.h"

namespace px5::dual_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kCatalogue = withRecordIds(editedRows<209>(kBayerCatalogue,
    removeCategory("Bayer Filter"),
    moveAfter("FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"),
    removeRow("FG_BITALIGNMENT"),
    removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    setStep("FG_WIDTH", 1),
    setStep("FG_XOFFSET", 1),
    setElements("FG_LUT_VALUE_RED", 256), setMaximum("FG_LUT_VALUE_RED", 255),
    setElements("FG_LUT_VALUE_GREEN", 256), setMaximum("FG_LUT_VALUE_GREEN", 255),
    setElements("FG_LUT_VALUE_BLUE", 256), setMaximum("FG_LUT_VALUE_BLUE", 255),
    setMaximum("FG_PROCESSING_GAIN", 256),
    kPlainSensorRanges), detail::kDravosSdkParameters);
// clang-format on

// One memory bank per port; a sorter of four resort selects whose width is
// not rounded up to a multiple of 4.
constexpr CameraProfile kCamera{1, {false, 4}, 12};

}  // namespace

constexpr px5::applet::AppletTables kDravos = detail::dualAreaTables(
    DualAreaVariant::Dravos, detail::kDravosGwParameters, detail::kDravosSdkParameters,
    detail::kDravosEnumTable, detail::kDravosSymbols, kCatalogue, detail::kDravosIcon, &kCamera);

}  // namespace px5::dual_area
