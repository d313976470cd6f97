// The standard SDK parameters of the single line-scan applets in index order:
// the dual line-scan applets' records with the Camera Link chips' pixel
// clocks and the RGB lookup tables and white balance (Ostrel, the family's
// base). Ids and texts come from the table of standard parameters; the
// members' shared differences are edit lists here.
#pragma once

#include <array>
#include <string_view>

#include "DualLineSdkParameters.h"
#include "parameters/StandardParameters.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::single_line::detail {

using namespace px5::applet::rows;
using namespace px5::applet::table;
using px5::applet::record;
using px5::applet::stated;
using px5::dual_line::detail::kSetGet;

// clang-format off
// Ostrel: Morvek's records with what the line-scan handlers state of theirs;
// the pixel clocks of chips X and Y in place of the one pixel clock; the RGB
// lookup tables and white balance; the medium RGB camera, its output format
// and 12-bit pixels at start, and one camera's outputs: GPO 4 to 6 on Vcc, as
// GPO 3 and 7.
inline constexpr std::array<SdkParameter, 176> kOstrelSdkParameters = editedRows<176>(
    px5::dual_line::detail::kMorvekSdkParameters,
    px5::dual_line::detail::kMorvekImagePathRecords,
    px5::dual_line::detail::kDualLineTriggerRecords,
    px5::dual_line::detail::kDualLineBoardRecords,
    replaceRow("FG_CAMERA_LINK_PIXEL_CLOCK", record("FG_CAMERA_LINK_PIXEL_CLOCK_X", ValueForm::Int32, {}, kGettable)),
    insertBefore("FG_DEBUGSOURCE", record("FG_CAMERA_LINK_PIXEL_CLOCK_Y", ValueForm::Int32, {}, kGettable)),
    px5::dual_line::detail::kRgbLookupRecords,
    px5::dual_line::detail::kRgbLookupStatedRecords,
    stated("FG_CAMERA_LINK_CAMTYPE", ValueForm::Int32, {216}, kSetGet),
    stated("FG_FORMAT", ValueForm::Int32, {2}, kSetGet),
    stated("FG_PIXELDEPTH", ValueForm::Int32, {12}, kGettable),
    stated("FG_TRIGGEROUT_GPO_4_SOURCE", ValueForm::Int32, {5}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_5_SOURCE", ValueForm::Int32, {5}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_6_SOURCE", ValueForm::Int32, {5}, kSetGet));

// A full camera: the third chip's pixel clock; 10-bit pixels.
inline constexpr std::array<TableEdit<SdkParameter>, 2> kFullCameraRecords{
    insertBefore("FG_DEBUGSOURCE", record("FG_CAMERA_LINK_PIXEL_CLOCK_Z", ValueForm::Int32, {}, kGettable)),
    stated("FG_PIXELDEPTH", ValueForm::Int32, {10}, kGettable),
};

// What the gray members lack: the white balance, in their records, file keys
// and start-up defaults alike.
inline constexpr std::array<KeyEdit<std::string_view>, 3> kWithoutWhiteBalance{
    removeRow("FG_SCALINGFACTOR_RED"),
    removeRow("FG_SCALINGFACTOR_BLUE"),
    removeRow("FG_SCALINGFACTOR_GREEN"),
};

// The gray path (with kWithoutWhiteBalance): one lookup table, gray output at
// start.
inline constexpr std::array<TableEdit<SdkParameter>, 5> kGrayRecords{
    insertBefore("FG_LUT_VALUE_RED", record("FG_LUT_VALUE", ValueForm::Array, {}, kSetGet)),
    removeRow("FG_LUT_VALUE_RED"),
    removeRow("FG_LUT_VALUE_GREEN"),
    removeRow("FG_LUT_VALUE_BLUE"),
    stated("FG_FORMAT", ValueForm::Int32, {3}, kSetGet),
};
// clang-format on

}  // namespace px5::single_line::detail
