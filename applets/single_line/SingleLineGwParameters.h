// The design parameters that the single line-scan applets drive, in slot
// order: the dual line-scan design's table with one camera (OneCameraRows.h),
// then the base Ostrel's own camera interface, lookup tables and white
// balance. The members' differences that more than one member shares are edit
// lists here: the full camera's (Pelmar, Halvin) and the gray path's (Rilkan,
// Halvin).
#pragma once

#include <array>
#include <string_view>

#include "DualLineGwParameters.h"
#include "OneCameraRows.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::single_line::detail {

using namespace px5::applet::rows;
using namespace px5::applet::table;
using namespace px5::applet::design_rows;

inline constexpr const auto& kOneLineCameraDesign =
    OneCameraRows<px5::dual_line::detail::kMorvekGwParameters, &GwParameter::name>::rows;

// clang-format off
// Ostrel (medium RGB): the medium camera mode and the pixel clocks of its two
// Camera Link chips, a lookup table per colour and the white balance; no dummy
// taps, no LUT switch.
inline constexpr std::array<GwParameter, 160> kOstrelGwParameters = editedRows<160>(
    kOneLineCameraDesign,
    removeRow("Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps"),
    insertBefore("Device1_Process0_Trigger_Trigger_YOffset", W("Device1_Process0_LookupTable_R_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process0_Trigger_Trigger_YOffset", W("Device1_Process0_LookupTable_G_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process0_Trigger_Trigger_YOffset", W("Device1_Process0_LookupTable_B_LUTcontent", GwType::RunOrElement)),
    removeRow("Device1_Process0_LookupTable_LookupTable_LUTcontent"),
    replaceRow("Device1_Process0_Camera_BaseMode", W("Device1_Process0_Camera_MediumMode")),
    replaceRow("Device1_Process0_Camera_PixelClock", R("Device1_Process0_Camera_PixelClockX")),
    insertBefore("Device1_Process0_Buffer_0_DRAM_A_0_XLength", R("Device1_Process0_Camera_PixelClockY")),
    removeRow("Device1_Process0_LookupTable_EnableLUT_Value"),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", W("Device1_Process0_WhiteBalance_White_RedCoefficient", GwType::Double)),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", W("Device1_Process0_WhiteBalance_White_BlueCoefficient", GwType::Double)),
    insertBefore("Device1_Process0_Trigger_Trigger_LineTriggerMode", W("Device1_Process0_WhiteBalance_White_GreenCoefficient", GwType::Double)));

// A full camera: the full camera mode and the third chip's pixel clock.
inline constexpr std::array<TableEdit<GwParameter>, 2> kFullCameraDesign{
    replaceRow("Device1_Process0_Camera_MediumMode", W("Device1_Process0_Camera_FullMode")),
    insertBefore("Device1_Process0_Buffer_0_DRAM_A_0_XLength", R("Device1_Process0_Camera_PixelClockZ")),
};

// The gray path: the sorter's dummy taps, one lookup table, no white balance.
inline constexpr std::array<TableEdit<GwParameter>, 8> kGrayDesign{
    insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", W("Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps")),
    insertBefore("Device1_Process0_LookupTable_R_LUTcontent", W("Device1_Process0_LookupTable_LookupTable_LUTcontent", GwType::RunOrElement)),
    removeRow("Device1_Process0_LookupTable_R_LUTcontent"),
    removeRow("Device1_Process0_LookupTable_G_LUTcontent"),
    removeRow("Device1_Process0_LookupTable_B_LUTcontent"),
    removeRow("Device1_Process0_WhiteBalance_White_RedCoefficient"),
    removeRow("Device1_Process0_WhiteBalance_White_BlueCoefficient"),
    removeRow("Device1_Process0_WhiteBalance_White_GreenCoefficient"),
};
// clang-format on

}  // namespace px5::single_line::detail
