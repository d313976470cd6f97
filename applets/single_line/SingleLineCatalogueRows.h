// The parameter catalogue of the single line-scan applets: the dual line-scan
// applets' catalogue (DualLineCatalogueRows.h) edited by name. Ostrel's is the
// family's base; the edits that more than one member makes are here.
#pragma once

#include <array>
#include <cstdint>

#include "DualLineCatalogueRows.h"
#include "SingleLineEnumEntries.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/StandardCatalogueRows.h"

namespace px5::single_line::detail {

using namespace px5::applet;

// The widest line a camera delivers: the sensor, the image width and the
// debug output position go up to it, the x offset to 8 pixels less.
consteval std::array<RowEdit, 4> lineWidthRanges(std::int64_t width) {
    return {setMaximum("FG_SENSORWIDTH", static_cast<double>(width)),
            setMaximum("FG_WIDTH", static_cast<double>(width)),
            setMaximum("FG_XOFFSET", static_cast<double>(width - 8)),
            setMaximum("FG_DEBUGOUTXPOS", static_cast<double>(width))};
}

// clang-format off
// Ostrel: the pixel clocks of chips X and Y, lines of up to 32768 pixels, the
// RGB lookup tables of 4096 values and the white balance.
inline constexpr std::array<CatalogueRow, 231> kOstrelCatalogue = editedRows<231>(
    px5::dual_line::kMorvekCatalogue,
    insertBefore("FG_CAMERA_LINK_PIXEL_CLOCK", chipPixelClockRows()[0]),
    insertBefore("FG_CAMERA_LINK_PIXEL_CLOCK", chipPixelClockRows()[1]),
    removeRow("FG_CAMERA_LINK_PIXEL_CLOCK"),
    lineWidthRanges(32768),
    px5::dual_line::rgbLookupRows(4096, 4095));

// A full camera: the third chip's pixel clock after the others; a processing
// gain of up to 1024.
inline constexpr std::array<RowEdit, 3> kFullCameraCatalogue{
    insertBefore("FG_CAMERA_LINK_PIXEL_CLOCK_Y", chipPixelClockRows()[2]),
    moveAfter("FG_CAMERA_LINK_PIXEL_CLOCK_Z", "FG_CAMERA_LINK_PIXEL_CLOCK_Y"),
    setMaximum("FG_PROCESSING_GAIN", 1024),
};

// Cameras of 8 taps and more: widths and offsets in steps of 8 pixels.
inline constexpr std::array<RowEdit, 2> kEightPixelSteps{
    setStep("FG_WIDTH", 8),
    setStep("FG_XOFFSET", 8),
};

// The gray path: no white balance; one lookup table of `elements` values up
// to `max` in place of the three.
consteval std::array<RowEdit, 7> grayLookupRows(std::uint32_t elements, std::int64_t max) {
    return {removeCategory("White Balance"),
            insertBefore("FG_LUT_VALUE_RED", grayLutValuesRow()),
            setElements("FG_LUT_VALUE", elements),
            setMaximum("FG_LUT_VALUE", static_cast<double>(max)),
            removeRow("FG_LUT_VALUE_RED"),
            removeRow("FG_LUT_VALUE_GREEN"),
            removeRow("FG_LUT_VALUE_BLUE")};
}
// clang-format on

}  // namespace px5::single_line::detail
