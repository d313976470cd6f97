// Selvar: dual Camera Link base area scan, gray. Tavrin's tables with the
// gray lookup table and LUT switch in place of the colour tables, and without
// the Bayer stage and white balance.
#include "DualAreaTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::dual_area {
namespace {

using namespace px5::applet;

// clang-format off
constexpr auto kIdentity = detail::dualAreaIdentity(
    "Selvar", "Selvar.hap",
    "Advanced Kestrum with 16Bit image processing and lookup table for two Camera Link BASE configuration monochrome area scan cameras and high resolution sensor.",
    "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl",
    "5a9d3e72-1b6f-4c08-a4e3-7d2b8c1f9a46", "e27c4b19-8f3d-4a5e-b6c1-0d9a3f7e2b58", 3096, 9, 0);
// clang-format on
// The icon: a gray ramp.
constexpr auto kIcon = px5::applet::makeIcon<kIdentity.iconSize>(
    kIdentity.fixedName, [](std::uint32_t x, std::uint32_t y) -> px5::applet::Rgb {
        const unsigned v = 40 + (x + y) * 4;
        return {v, v, v};
    });

// Standard-parameter records: one LUT table and a LUT switch in place of the
// colour tables; no Bayer stage and no white balance; the output format starts
// at 8-bit gray.
// clang-format off
constexpr std::array<SdkParameter, 154> kStandard = editedRows<154>(
    px5::applet::kAreaScanSdkParameters,
    insertBefore("FG_LUT_TYPE", record("FG_LUT_ENABLE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded)),
    removeRow("FG_LUT_VALUE_RED"),
    removeRow("FG_LUT_VALUE_GREEN"),
    removeRow("FG_LUT_VALUE_BLUE"),
    insertBefore("FG_LUT_CUSTOM_FILE", record("FG_LUT_VALUE", ValueForm::Array, {}, kSettable | kGettable)),
    removeRow("FG_BAYERINIT"),
    removeRow("FG_SCALINGFACTOR_GREEN"),
    removeRow("FG_SCALINGFACTOR_RED"),
    removeRow("FG_SCALINGFACTOR_BLUE"),
    setStartValue("FG_FORMAT", 3));
// clang-format on

// Enumeration runs: the gray output formats in place of the colour ones, no
// Bayer patterns.
// clang-format off
constexpr std::array<detail::RunPart, 25> kRuns = editedRows<25>(
    detail::kTavrinRuns,
    replaceRow(EnumRun::OutputFormat, detail::part(EnumRun::OutputFormat, entries::kGrayFormats)),
    removeRow(EnumRun::BayerPattern));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<201, 144, kEnumRunCount>(kRuns);

// clang-format off
constexpr auto kCatalogue = withRecordIds(editedRows<205>(kBayerCatalogue,
    removeCategory("White Balance"),
    removeCategory("Bayer Filter"),
    removeRow("FG_LUT_VALUE_RED"),
    removeRow("FG_LUT_VALUE_GREEN"),
    removeRow("FG_LUT_VALUE_BLUE"),
    insertBefore("FG_LUT_TYPE", lutSwitchRow<EnumRun>()),
    insertBefore("FG_LUT_CUSTOM_FILE", grayLutValuesRow()),
    kPlainSensorRanges), kStandard);
// clang-format on

// Right alignment keeps all 16 bits of the gray formats.
constexpr CameraProfile kCamera{2, {}, 16};

// The records and the handlers' id list agree.
static_assert(px5::applet::recordsAgreeWithIds(kStandard));

// The configuration file's keys: the family's list without the Bayer stage and
// the white balance, the LUT switch before the LUT type; resolved against the
// records.
constexpr auto kConfigKeys = resolvedKeys(
    editedRows<88>(detail::kTavrinConfigRows, removeRow("FG_BAYERINIT"),
                   removeRow("FG_SCALINGFACTOR_GREEN"), removeRow("FG_SCALINGFACTOR_RED"),
                   removeRow("FG_SCALINGFACTOR_BLUE"),
                   insertBefore("FG_LUT_TYPE", key("FG_LUT_ENABLE", ConfigValueKind::Integer))),
    kStandard);
static_assert(countOfKind(kConfigKeys, ConfigValueKind::Integer) == 70 &&
              countOfKind(kConfigKeys, ConfigValueKind::Double) == 16 &&
              countOfKind(kConfigKeys, ConfigValueKind::Text) == 2);

// Start-up defaults: the LUT switch (off) before the LUT type; no Bayer stage
// and no white balance.
constexpr auto kDefaults = editedRows<72>(
    detail::kTavrinDefaults, insertBefore("FG_LUT_TYPE", DefaultRow{"FG_LUT_ENABLE"}),
    removeRow("FG_BAYERINIT"), removeRow("FG_SCALINGFACTOR_GREEN"),
    removeRow("FG_SCALINGFACTOR_RED"), removeRow("FG_SCALINGFACTOR_BLUE"));

// The design describes its output-format inputs; no Bayer stage.
constexpr DesignMetadataProfile kMetadata{true, false, kSimulatorPixelClock,
                                          kSimulatorPixelFrequencyMax};

}  // namespace

constexpr px5::applet::AppletTables kSelvar =
    detail::dualAreaTables(kIdentity, detail::kSelvarGwParameters, kStandard, kEnumerations,
                           kCatalogue, kIcon, kMetadata, kConfigKeys, kDefaults, &kCamera);

}  // namespace px5::dual_area
