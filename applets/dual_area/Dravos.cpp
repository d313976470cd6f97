// Dravos: dual Camera Link base area scan, RGB. Tavrin's tables without bit
// alignment, custom shift and Bayer stage, with 8-bit lookup tables and the
// white-balance gains in the order red, blue, green.
#include "DualAreaTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::dual_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kIdentity = detail::dualAreaIdentity(
    "Dravos", "Dravos.hap",
    "Advanced Kestrum with 8Bit image processing per component and lookup table for two Camera Link BASE configuration RGB area scan cameras and high resolution sensor.",
    "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl",
    "9c4f1e83-6a2d-4b7c-8e5f-3b1d0a9c7e24", "14b8e6d3-2c9f-4e1a-9d7b-6f3a5c8e0b91", 3138, 8, 1);
// clang-format on
// The icon: red, green and blue bands.
constexpr auto kIcon = px5::applet::makeIcon<kIdentity.iconSize>(
    kIdentity.fixedName, [](std::uint32_t, std::uint32_t y) -> px5::applet::Rgb {
        const unsigned band = y / 8;
        return {band == 0 ? 220U : 30U, band == 1 ? 200U : 30U, band == 2 ? 220U : 30U};
    });

// Standard-parameter records: no bit alignment, no custom shift, no Bayer start
// pattern; the white-balance gains in the order red, blue, green, described as
// RGB gains; the camera starts as an RGB one.
// clang-format off
constexpr std::array<SdkParameter, 156> kStandard = editedRows<156>(
    px5::applet::kAreaScanSdkParameters,
    removeRow("FG_BITALIGNMENT"),
    removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    removeRow("FG_BAYERINIT"),
    moveAfter("FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"),
    kRgbWhiteBalanceTexts,
    setStartValue("FG_CAMERA_LINK_CAMTYPE", 500));
// clang-format on

// Enumeration runs: one Camera Link format, one output format, no bit
// alignments and no Bayer patterns; a few runs stand elsewhere in the record
// order.
// clang-format off
constexpr std::array<detail::RunPart, 24> kRuns = editedRows<24>(
    detail::kTavrinRuns,
    removeRow(EnumRun::BitAlignment),
    removeRow(EnumRun::BayerPattern),
    replaceRow(EnumRun::CameraLinkFormat, detail::part(EnumRun::CameraLinkFormat, entries::kRgbCameraLinkFormats)),
    replaceRow(EnumRun::OutputFormat, detail::part(EnumRun::OutputFormat, std::span<const EnumEntry>(entries::kColourFormats).first(1))),
    moveAfter(EnumRun::CameraLinkFormat, EnumRun::OnOff),
    moveAfter(EnumRun::Apply, EnumRun::PoclState),
    moveAfter(EnumRun::SimulatorPattern, EnumRun::SimulatorSource));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<187, 130, kEnumRunCount>(kRuns);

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
    kPlainSensorRanges), kStandard);
// clang-format on

// One memory bank per port; a sorter of four resort selects whose width is
// not rounded up to a multiple of 4.
constexpr CameraProfile kCamera{1, {false, 4}, 12};

// The records and the handlers' id list agree.
static_assert(px5::applet::recordsAgreeWithIds(kStandard));

// The configuration file's keys: the family's list without bit alignment,
// custom shift and Bayer start pattern, the white-balance gains in the order
// red, blue, green; resolved against the records.
constexpr auto kConfigKeys =
    resolvedKeys(editedRows<88>(detail::kTavrinConfigRows, removeRow("FG_BITALIGNMENT"),
                                removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"), removeRow("FG_BAYERINIT"),
                                moveAfter("FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE")),
                 kStandard);
static_assert(countOfKind(kConfigKeys, ConfigValueKind::Integer) == 67 &&
              countOfKind(kConfigKeys, ConfigValueKind::Double) == 19 &&
              countOfKind(kConfigKeys, ConfigValueKind::Text) == 2);

// Start-up defaults: no bit alignment, custom shift or Bayer stage; the gains
// in the order red, blue, green.
constexpr auto kDefaults = editedRows<72>(
    detail::kTavrinDefaults, removeRow("FG_BITALIGNMENT"), removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    removeRow("FG_BAYERINIT"), moveAfter("FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"));

// The design lists no output-format inputs; the RGB simulator's slower clock.
constexpr DesignMetadataProfile kMetadata{false, false, kRgbSimulatorPixelClock,
                                          kRgbSimulatorPixelFrequencyMax};

}  // namespace

constexpr px5::applet::AppletTables kDravos =
    detail::dualAreaTables(kIdentity, detail::kDravosGwParameters, kStandard, kEnumerations,
                           kCatalogue, kIcon, kMetadata, kConfigKeys, kDefaults, &kCamera);

}  // namespace px5::dual_area
