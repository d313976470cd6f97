// The parameter catalogue of the single-camera area-scan applets: Krestal's
// rows are the categories every area applet shows (StandardCatalogueRows.h)
// with the full camera's three pixel clocks, no sensor height, and the full
// configuration's ranges (widths in steps of 8 from 16, a processing gain up
// to 1024, tables of 1024 entries); the edit lists here are the differences
// several members share, and each member's table file applies its own. A row
// names its standard parameter; the SDK id comes from the parameter's record
// when the applet's table set is built.
#pragma once

#include <array>
#include <cstdint>

#include "SingleAreaEnumEntries.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/StandardCatalogueRows.h"

namespace px5::single_area::detail {

using namespace px5::applet;

// clang-format off
inline constexpr std::array<CatalogueRow, 215> kKrestalCatalogue = editedRows<215>(
    joinRows(cameraRows<EnumRun>(), areaTriggerRows<EnumRun>(), bufferRows(), whiteBalanceRows(),
             bayerFilterRows<EnumRun>(), colourLookupTableRows<EnumRun>(1024, 1023),
             processingAndFormatRows<EnumRun>(), cameraSimulatorRows<EnumRun>(),
             miscellaneousRows<EnumRun>()),
    insertRowsBefore("FG_CAMERA_LINK_PIXEL_CLOCK", chipPixelClockRows()),
    removeRow("FG_CAMERA_LINK_PIXEL_CLOCK"),
    removeRow("FG_SENSORHEIGHT"),
    setMinimum("FG_SENSORWIDTH", 16),
    setMinimum("FG_WIDTH", 16),
    setStep("FG_WIDTH", 8),
    setMaximum("FG_XOFFSET", 16368),
    setStep("FG_XOFFSET", 8),
    setMaximum("FG_PROCESSING_GAIN", 1024),
    setMinimum("FG_DEBUGOUTXPOS", 16));

// Every member but Krestal: sensors, images and debug positions from 8 pixels
// wide.
inline constexpr std::array<RowEdit, 4> kWidthsFrom8{
    setMinimum("FG_SENSORWIDTH", 8),
    setMinimum("FG_WIDTH", 8),
    setMaximum("FG_XOFFSET", 16376),
    setMinimum("FG_DEBUGOUTXPOS", 8),
};
// Widths and x offsets in steps of 4 (every member but Krestal and Wendor).
inline constexpr std::array<RowEdit, 2> kWidthStep4{
    setStep("FG_WIDTH", 4),
    setStep("FG_XOFFSET", 4),
};
// The medium members: two pixel clocks, a sensor height after the width.
inline constexpr std::array<RowEdit, 2> kMediumSensor{
    removeRow("FG_CAMERA_LINK_PIXEL_CLOCK_Z"),
    insertBefore("FG_VANTAGEPOINT", rowOf(cameraRows<EnumRun>(), "FG_SENSORHEIGHT")),
};
// Images from one line high and simulators from one pixel (every member but
// Krestal and Ganvey, whose Bayer images need even sizes).
inline constexpr auto kImagesFromOneLine = joinRows(
    std::array<RowEdit, 3>{
        setMinimum("FG_HEIGHT", 1),
        setMaximum("FG_YOFFSET", 65534),
        setMinimum("FG_DEBUGOUTYPOS", 1),
    },
    kSimulatorPartsFromOne);
// The medium members' colour tables of 4096 entries, and their gain.
inline constexpr std::array<RowEdit, 7> kColourTablesOf4096{
    setElements("FG_LUT_VALUE_RED", 4096),
    setMaximum("FG_LUT_VALUE_RED", 4095),
    setElements("FG_LUT_VALUE_GREEN", 4096),
    setMaximum("FG_LUT_VALUE_GREEN", 4095),
    setElements("FG_LUT_VALUE_BLUE", 4096),
    setMaximum("FG_LUT_VALUE_BLUE", 4095),
    setMaximum("FG_PROCESSING_GAIN", 4096),
};
// The RGB members: no Bayer filter; the white-balance gains red, blue, green.
inline constexpr std::array<RowEdit, 2> kRgbWhiteBalance{
    removeCategory("Bayer Filter"),
    moveAfter("FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"),
};
// clang-format on
// The gray members: no white balance and no Bayer filter; one table of
// `elements` values up to `max` in place of the colour tables.
consteval std::array<RowEdit, 6> grayTableEdits(std::uint32_t elements, std::int64_t max) {
    return {
        removeCategory("White Balance"),
        removeCategory("Bayer Filter"),
        insertBefore("FG_LUT_VALUE_RED", grayLutValuesRow(elements, max)),
        removeRow("FG_LUT_VALUE_RED"),
        removeRow("FG_LUT_VALUE_GREEN"),
        removeRow("FG_LUT_VALUE_BLUE"),
    };
}

}  // namespace px5::single_area::detail
