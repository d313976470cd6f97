// The standard SDK parameters of the single line-scan applets in index order:
// the dual line-scan applets' records with the Camera Link chips' pixel
// clocks and the RGB lookup tables and white balance (Ostrel, the family's
// base). Ids and texts come from the table of standard parameters; the
// members' shared differences are edit lists here.
#pragma once

#include <array>

#include "DualLineSdkParameters.h"
#include "parameters/StandardParameters.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::single_line::detail {

using namespace px5::applet::rows;
using namespace px5::applet::table;
using px5::applet::record;

// clang-format off
// Ostrel: the pixel clocks of chips X and Y in place of the one pixel clock.
inline constexpr std::array<SdkParameter, 176> kOstrelSdkParameters = editedRows<176>(
    px5::dual_line::detail::kMorvekSdkParameters,
    replaceRow("FG_CAMERA_LINK_PIXEL_CLOCK", record("FG_CAMERA_LINK_PIXEL_CLOCK_X")),
    insertBefore("FG_DEBUGSOURCE", record("FG_CAMERA_LINK_PIXEL_CLOCK_Y")),
    px5::dual_line::detail::kRgbLookupRecords);

// A full camera: the third chip's pixel clock.
inline constexpr std::array<TableEdit<SdkParameter>, 1> kFullCameraRecords{
    insertBefore("FG_DEBUGSOURCE", record("FG_CAMERA_LINK_PIXEL_CLOCK_Z")),
};

// The gray path: one lookup table, no white balance.
inline constexpr std::array<TableEdit<SdkParameter>, 7> kGrayRecords{
    removeRow("FG_SCALINGFACTOR_RED"),
    removeRow("FG_SCALINGFACTOR_BLUE"),
    removeRow("FG_SCALINGFACTOR_GREEN"),
    insertBefore("FG_LUT_VALUE_RED", record("FG_LUT_VALUE")),
    removeRow("FG_LUT_VALUE_RED"),
    removeRow("FG_LUT_VALUE_GREEN"),
    removeRow("FG_LUT_VALUE_BLUE"),
};
// clang-format on

}  // namespace px5::single_line::detail
