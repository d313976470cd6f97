// Quenlo: dual Camera Link base line scan, RGB. Morvek's tables with a
// lookup table per colour and white balance in place of the gray lookup
// table, LUT switch and bit alignment; its enumeration runs carry the RGB
// camera and output formats and the tap geometries without 3X.
#include "DualLineTableSet.h"
#include "design/SorterEdits.h"
#include "parameters/StandardIds.h"

namespace px5::dual_line {
namespace {

using namespace px5::applet;

// clang-format off
// Standard-parameter records: without the bit alignment and bit shift; the RGB
// lookup tables and white balance in place of the gray LUT and its switch; the
// RGB camera and output format at start, with 8-bit pixels; the trigger side
// as Morvek's.
constexpr std::array<SdkParameter, 173> kRecords = editedRows<173>(
    detail::kMorvekSdkParameters,
    detail::kMorvekImagePathRecords,
    detail::kDualLineTriggerRecords,
    detail::kDualLineBoardRecords,
    removeRow("FG_BITALIGNMENT"),
    removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    detail::kRgbLookupRecords,
    detail::kRgbLookupStatedRecords,
    stated("FG_CAMERA_LINK_CAMTYPE", ValueForm::Int32, {500}, detail::kSetGet),
    stated("FG_FORMAT", ValueForm::Int32, {2}, detail::kSetGet),
    stated("FG_PIXELDEPTH", ValueForm::Int32, {8}, kGettable));
// clang-format on

// Configuration-file keys: Morvek's without the bit alignment and shift, the
// white-balance gains in place of the LUT switch; the records take their file
// flags from them.
// clang-format off
constexpr auto kConfigKeys = resolvedKeys(editedRows<121>(detail::kMorvekConfigRows,
    removeRow("FG_BITALIGNMENT"),
    removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    insertBefore("FG_LUT_ENABLE", key("FG_SCALINGFACTOR_RED")),
    insertBefore("FG_LUT_ENABLE", key("FG_SCALINGFACTOR_BLUE")),
    insertBefore("FG_LUT_ENABLE", key("FG_SCALINGFACTOR_GREEN")),
    removeRow("FG_LUT_ENABLE")), kRecords);
// clang-format on
constexpr auto kStandard = withFileFlags(kRecords, kConfigKeys);
static_assert(countOfKind(kConfigKeys, ConfigValueKind::Integer) == 98 &&
              countOfKind(kConfigKeys, ConfigValueKind::Double) == 20);

// Start-up defaults: Morvek's list with the same edits.
// clang-format off
constexpr auto kDefaults = editedRows<94>(detail::kMorvekDefaults,
    removeRow("FG_BITALIGNMENT"),
    removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    insertBefore("FG_LUT_ENABLE", DefaultRow{"FG_SCALINGFACTOR_RED"}),
    insertBefore("FG_LUT_ENABLE", DefaultRow{"FG_SCALINGFACTOR_BLUE"}),
    insertBefore("FG_LUT_ENABLE", DefaultRow{"FG_SCALINGFACTOR_GREEN"}),
    removeRow("FG_LUT_ENABLE"));
// clang-format on

// Design parameters. What Quenlo lacks on each port ('#' is the port's camera
// process): the dummy taps, resort selects 4 to 15, the dynamic shift, the
// gray lookup table and its switch, base mode and output-format select.
// clang-format off
struct PortRemovals {
    template <int N>
    consteval std::array<KeyEdit<std::string_view>, 18> operator()() const {
        return joinRows(removeResortSelects4To15<N>(), std::array<KeyEdit<std::string_view>, 6>{
            removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_DummyTaps", N>()),
            removeRow(numbered<"Device1_Process#_OutputFormat_DynamicShift_Shift_Value", N>()),
            removeRow(numbered<"Device1_Process#_LookupTable_LookupTable_LUTcontent", N>()),
            removeRow(numbered<"Device1_Process#_Camera_BaseMode", N>()),
            removeRow(numbered<"Device1_Process#_OutputFormat_FG_FORMAT_SelectSource", N>()),
            removeRow(numbered<"Device1_Process#_LookupTable_EnableLUT_Value", N>()),
        });
    }
};
// With a lookup table per colour and the white-balance coefficients.
constexpr std::array<GwParameter, 232> kDesign = editedRows<232>(
    detail::kMorvekGwParameters,
    repeatedGroup<2, PortRemovals{}>(),
    insertBefore("Device1_Process0_Trigger_Trigger_YOffset", detail::W("Device1_Process0_LookupTable_R_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process0_Trigger_Trigger_YOffset", detail::W("Device1_Process0_LookupTable_G_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process0_Trigger_Trigger_YOffset", detail::W("Device1_Process0_LookupTable_B_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process1_Trigger_Trigger_YOffset", detail::W("Device1_Process1_LookupTable_R_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process1_Trigger_Trigger_YOffset", detail::W("Device1_Process1_LookupTable_G_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process1_Trigger_Trigger_YOffset", detail::W("Device1_Process1_LookupTable_B_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", detail::W("Device1_Process0_WhiteBalance_White_RedCoefficient", GwType::Double)),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", detail::W("Device1_Process1_WhiteBalance_White_RedCoefficient", GwType::Double)),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", detail::W("Device1_Process0_WhiteBalance_White_BlueCoefficient", GwType::Double)),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", detail::W("Device1_Process1_WhiteBalance_White_BlueCoefficient", GwType::Double)),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", detail::W("Device1_Process0_WhiteBalance_White_GreenCoefficient", GwType::Double)),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", detail::W("Device1_Process1_WhiteBalance_White_GreenCoefficient", GwType::Double)));
// clang-format on

// Enumeration runs: the RGB camera format, tap geometries and output format;
// no bit alignments.
// clang-format off
constexpr std::array<detail::RunPart, 27> kRuns = editedRows<27>(
    detail::kMorvekRuns,
    replaceRow(LineRun::CameraLinkFormat, detail::part(LineRun::CameraLinkFormat, entries::kRgbCameraLinkFormats)),
    replaceRow(LineRun::TapGeometry, detail::part(LineRun::TapGeometry, entries::kRgbLineTapGeometries)),
    replaceRow(LineRun::OutputFormat, detail::part(LineRun::OutputFormat, std::span<const EnumEntry>(entries::kColourFormats).first(1))),
    removeRow(LineRun::BitAlignment));
// clang-format on
constexpr auto kEnumerations = buildEnumTable<181, 143, kLineRunCount>(kRuns);

// clang-format off
constexpr auto kCatalogue = withRecordIds(editedRows<228>(kMorvekCatalogue,
    setMaximum("FG_SENSORWIDTH", 32768),
    setMaximum("FG_WIDTH", 32768),
    setStep("FG_WIDTH", 1),
    setMaximum("FG_XOFFSET", 32760),
    setStep("FG_XOFFSET", 1),
    rgbLookupRows(256, 255),
    setMaximum("FG_PROCESSING_GAIN", 256),
    removeRow("FG_BITALIGNMENT"),
    removeRow("FG_CUSTOM_BIT_SHIFT_RIGHT"),
    setMaximum("FG_DEBUGOUTXPOS", 32768)
), kStandard);
// clang-format on

// The records and the handlers' id list agree.
static_assert(px5::applet::recordsAgreeWithIds(kStandard));

// The sorter: Morvek's geometries without 3X, the tap width not rounded, four
// fixed resort selects.
constexpr CameraProfile kCamera{.cameraFormatUpdaters = kLineCameraFormatUpdaters,
                                .lineSorter = {.geometries = px5::camera::kLineGeometriesWithout3X,
                                               .widthMultiple = 1,
                                               .selects = px5::camera::ResortSelects::FixedFour}};

}  // namespace

constexpr px5::applet::AppletTables kQuenlo = detail::dualLineTables(
    kCamera, kConfigKeys, kDefaults, detail::kQuenloIdentity, kDesign, kStandard, kEnumerations,
    kCatalogue, detail::kQuenloMetadata, detail::kQuenloIcon, detail::kQuenloStamp);

}  // namespace px5::dual_line
