// Quenlo: dual Camera Link base line scan, RGB. Morvek's tables with a
// lookup table per colour and white balance in place of the gray lookup
// table, LUT switch and bit alignment; its enumeration runs carry the RGB
// camera and output formats and the tap geometries without 3X.
#include "DualLineTableSet.h"

namespace px5::dual_line {
namespace {

using namespace px5::applet;

// Enumeration runs: the RGB camera format, tap geometries and output format;
// no bit alignments.
// clang-format off
constexpr std::array<detail::RunPart, 27> kRuns = editedRows<27>(
    detail::kMorvekRuns,
    replaceRow(LineRun::CameraLinkFormat, detail::part(LineRun::CameraLinkFormat, detail::kCameraLinkFormatRgb)),
    replaceRow(LineRun::TapGeometry, detail::part(LineRun::TapGeometry, detail::kTapGeometryRgb)),
    replaceRow(LineRun::Format, detail::part(LineRun::Format, detail::kFormatRgb)),
    removeRow(LineRun::Bitalignment));
// clang-format on
constexpr auto kEnumerations = detail::buildEnumTable<181>(kRuns);
constexpr auto kSymbols = symbolsOfRuns<143>(kEnumerations.entries, kEnumerations.slices);

// White-balance gains: 0 to 4095/1024 in steps of 1/1024.
constexpr double kGainMax = 4095.0 / 1024.0;
constexpr double kGainStep = 1.0 / 1024.0;

// clang-format off
constexpr auto kCatalogue = withRecordIds(editedRows<228>(kMorvekCatalogue,
    setMaximum("FG_SENSORWIDTH", 32768),
    setMaximum("FG_WIDTH", 32768),
    setStep("FG_WIDTH", 1),
    setMaximum("FG_XOFFSET", 32760),
    setStep("FG_XOFFSET", 1),
    insertBeforeCategory("Lookup Table", category("White Balance")),
    insertBeforeCategory("Lookup Table", real("Red Gain", "FG_SCALINGFACTOR_RED", 0, kGainMax, kGainStep, "", 7, 1)),
    insertBeforeCategory("Lookup Table", real("Blue Gain", "FG_SCALINGFACTOR_BLUE", 0, kGainMax, kGainStep, "", 7, 1)),
    insertBeforeCategory("Lookup Table", real("Green Gain", "FG_SCALINGFACTOR_GREEN", 0, kGainMax, kGainStep, "", 7, 1)),
    insertBeforeCategory("Lookup Table", end()),
    removeRow("FG_LUT_ENABLE"),
    insertBefore("FG_LUT_VALUE", integerArray("Red LUT Values", "FG_LUT_VALUE_RED", 256, 0, 255, 1, "", 7, 1)),
    insertBefore("FG_LUT_VALUE", integerArray("Green LUT Values", "FG_LUT_VALUE_GREEN", 256, 0, 255, 1, "", 7, 1)),
    insertBefore("FG_LUT_VALUE", integerArray("Blue LUT Values", "FG_LUT_VALUE_BLUE", 256, 0, 255, 1, "", 7, 1)),
    removeRow("FG_LUT_VALUE"),
    setMaximum("FG_PROCESSING_GAIN", 256),
    removeRow("FG_BITALIGNMENT"),
    removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    setMaximum("FG_DEBUGOUTXPOS", 32768)
), detail::kQuenloSdkParameters);
// clang-format on

}  // namespace

constexpr px5::applet::AppletTables kQuenlo = detail::dualLineTables(
    detail::kQuenloIdentity, detail::kQuenloGwParameters, detail::kQuenloSdkParameters,
    kEnumerations, kSymbols, kCatalogue, detail::kQuenloMetadata,
    detail::kQuenloIcon, detail::kQuenloStamp);

}  // namespace px5::dual_line
