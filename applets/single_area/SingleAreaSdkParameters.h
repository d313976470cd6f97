// The standard SDK parameters of the single-camera area-scan applets in index
// order: Krestal's records are the area-scan records (AreaScanSdkParameters.h)
// with the full camera's three pixel clocks, without a sensor height, and
// with the start values of a full Bayer camera; the edit lists here are the
// differences several members share, and each member's table file applies
// its own.
#pragma once

#include <array>
#include <string_view>

#include "parameters/AreaScanSdkParameters.h"
#include "parameters/StandardParameters.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::single_area::detail {

using namespace px5::applet::rows;
using namespace px5::applet::table;
using px5::applet::kAreaScanSdkParameters;
using px5::applet::record;
using SdkEdit = TableEdit<SdkParameter>;

// clang-format off
inline constexpr std::array<SdkParameter, 160> kKrestalSdkParameters = editedRows<160>(
    kAreaScanSdkParameters,
    insertBefore("FG_CAMERA_LINK_PIXEL_CLOCK", record("FG_CAMERA_LINK_PIXEL_CLOCK_X", ValueForm::Int32, {}, kGettable)),
    insertBefore("FG_CAMERA_LINK_PIXEL_CLOCK", record("FG_CAMERA_LINK_PIXEL_CLOCK_Y", ValueForm::Int32, {}, kGettable)),
    insertBefore("FG_CAMERA_LINK_PIXEL_CLOCK", record("FG_CAMERA_LINK_PIXEL_CLOCK_Z", ValueForm::Int32, {}, kGettable)),
    removeRow("FG_CAMERA_LINK_PIXEL_CLOCK"),
    removeRow("FG_SENSORHEIGHT"),
    setStartValue("FG_CAMERA_LINK_CAMTYPE", 308),      // FG_CL_FULL_8_TAP_8_BIT
    setStartValue("FG_TAPGEOMETRY", 0x01800000),       // FG_GEOMETRY_1X8
    setStartValue("FG_PIXELDEPTH", 10),
    setStartValue("FG_TRIGGEROUT_SELECT_GPO_4", 5),    // VCC
    setStartValue("FG_TRIGGEROUT_SELECT_GPO_5", 5),
    setStartValue("FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 61));  // CAM_A_NOT_PULSEGEN1

// The medium members (Ganvey, Vosket, Jermot): two pixel clocks, a sensor
// height after the sensor width, the medium gray camera and the 1X-1Y
// geometry to start with, 12-bit processing.
inline constexpr std::array<SdkEdit, 5> kMediumRecordEdits{
    removeRow("FG_CAMERA_LINK_PIXEL_CLOCK_Z"),
    insertBefore("FG_VANTAGEPOINT", rowOf(kAreaScanSdkParameters, "FG_SENSORHEIGHT")),
    setStartValue("FG_CAMERA_LINK_CAMTYPE", 208),  // FG_CL_MEDIUM_4_TAP_8_BIT
    setStartValue("FG_TAPGEOMETRY", 0x01100110),   // FG_GEOMETRY_1X_1Y
    setStartValue("FG_PIXELDEPTH", 12),
};

// What the RGB members (Vosket, Nuvart) and the gray members (Jermot, Wendor)
// lack or order otherwise, in every table that lists these parameters
// (records, configuration keys, start-up defaults): no Bayer stage; the RGB
// members' white-balance gains red, blue, green; no white balance in gray.
inline constexpr std::array<KeyEdit<std::string_view>, 2> kRgbMemberEdits{
    removeRow("FG_BAYERINIT"),
    moveAfter("FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"),
};
inline constexpr std::array<KeyEdit<std::string_view>, 4> kGrayMemberEdits{
    removeRow("FG_BAYERINIT"),
    removeRow("FG_SCALINGFACTOR_GREEN"),
    removeRow("FG_SCALINGFACTOR_RED"),
    removeRow("FG_SCALINGFACTOR_BLUE"),
};

// The RGB members' records: their parameters, the white balance with the
// RGB texts.
inline constexpr auto kRgbRecordEdits =
    joinRows(std::array<SdkEdit, 2>{kRgbMemberEdits[0], kRgbMemberEdits[1]},
             px5::applet::kRgbWhiteBalanceTexts);

// The gray members' records: one lookup table in place of the colour
// tables, their parameters, 8-bit gray to start with.
inline constexpr auto kGrayRecordEdits = joinRows(
    std::array<SdkEdit, 5>{
        insertBefore("FG_LUT_VALUE_RED", record("FG_LUT_VALUE", ValueForm::Array, {}, kSettable | kGettable)),
        removeRow("FG_LUT_VALUE_RED"),
        removeRow("FG_LUT_VALUE_GREEN"),
        removeRow("FG_LUT_VALUE_BLUE"),
        setStartValue("FG_FORMAT", 3),  // FG_GRAY
    },
    std::array<SdkEdit, 4>{kGrayMemberEdits[0], kGrayMemberEdits[1], kGrayMemberEdits[2], kGrayMemberEdits[3]});
// clang-format on

}  // namespace px5::single_area::detail
