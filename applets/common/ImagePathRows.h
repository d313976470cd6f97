// The categories of the image path every family shows alike: the DMA
// buffer's fill level and the image selector, the white balance, the lookup
// table, the processing stage and the output format. Written once; `Run` is
// the family's enumeration run type, which names the runs LutImplementation,
// LutType, OnOff, OutputFormat and BitAlignment.
#pragma once

#include <array>
#include <cstdint>

#include "CatalogueRows.h"

namespace px5::applet {

// "Overflow" and "Image Selector".
consteval std::array<CatalogueRow, 8> bufferRows() {
    // clang-format off
    return {
    category("Overflow"),
        integer("Buffer fill level", "FG_FILLLEVEL", 0, 100, 1, "%", 1, 1),
        integer("Buffer overflow", "FG_OVERFLOW", 0, 1, 1, "", 1, 1),
    end(),
    category("Image Selector"),
        integer("Image select period", "FG_IMG_SELECT_PERIOD", 1, 256, 1, "image", 7, 1),
        integer("Image select", "FG_IMG_SELECT", 0, 255, 1, "image", 7, 1),
    end(),
    };
    // clang-format on
}

// Gains of 0 to 4095/1024 in steps of 1/1024, green first; the RGB applets
// move green after blue.
consteval std::array<CatalogueRow, 5> whiteBalanceRows() {
    constexpr double kGainMax = 4095.0 / 1024.0;
    constexpr double kGainStep = 1.0 / 1024.0;
    // clang-format off
    return {
    category("White Balance"),
        real("Green Gain", "FG_SCALINGFACTOR_GREEN", 0, kGainMax, kGainStep, "", 7, 1),
        real("Red Gain", "FG_SCALINGFACTOR_RED", 0, kGainMax, kGainStep, "", 7, 1),
        real("Blue Gain", "FG_SCALINGFACTOR_BLUE", 0, kGainMax, kGainStep, "", 7, 1),
    end(),
    };
    // clang-format on
}

// ---- "Lookup Table": its properties, then what a gray or a colour table
// offers, then the table files.

// A gray table's switch, and its one table of 4096 16-bit values.
template <typename Run>
consteval CatalogueRow lutSwitchRow() {
    return enumeration("Enabled", "FG_LUT_ENABLE", 7, 1, Run::OnOff);
}
consteval CatalogueRow grayLutValuesRow() {
    return integerArray("LUT Values", "FG_LUT_VALUE", 4096, 0, 65535, 1, "", 7, 1);
}
// A colour table per component of `elements` values up to `max`.
consteval std::array<CatalogueRow, 3> colourLutValuesRows(std::uint32_t elements,
                                                          std::int64_t max) {
    return {integerArray("Red LUT Values", "FG_LUT_VALUE_RED", elements, 0, max, 1, "", 7, 1),
            integerArray("Green LUT Values", "FG_LUT_VALUE_GREEN", elements, 0, max, 1, "", 7, 1),
            integerArray("Blue LUT Values", "FG_LUT_VALUE_BLUE", elements, 0, max, 1, "", 7, 1)};
}

namespace detail {
template <typename Run, std::size_t V>
consteval std::array<CatalogueRow, V + 9> lookupTableRows(
    const std::array<CatalogueRow, V>& values) {
    // clang-format off
    return joinRows(std::array<CatalogueRow, 6>{
    category("Lookup Table"),
        category("Applet Properties"),
            enumeration("LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", 1, 1, Run::LutImplementation),
            integer("LUT In Bits", "FG_LUT_IN_BITS", 0, 0, 0, "bit", 1, 1),
            integer("LUT Out Bits", "FG_LUT_OUT_BITS", 0, 0, 0, "bit", 1, 1),
        end()},
        values,
        std::array<CatalogueRow, 3>{
        text("Load File", "FG_LUT_CUSTOM_FILE", "*.lut", 7, 1),
        text("Save File", "FG_LUT_SAVE_FILE", "*.lut", 7, 1),
    end()});
    // clang-format on
}
template <typename Run>
consteval CatalogueRow lutTypeRow() {
    return enumeration("Type", "FG_LUT_TYPE", 7, 1, Run::LutType);
}
}  // namespace detail

template <typename Run>
consteval std::array<CatalogueRow, 12> grayLookupTableRows() {
    return detail::lookupTableRows<Run>(std::array<CatalogueRow, 3>{
        lutSwitchRow<Run>(), detail::lutTypeRow<Run>(), grayLutValuesRow()});
}
template <typename Run>
consteval std::array<CatalogueRow, 13> colourLookupTableRows(std::uint32_t elements,
                                                             std::int64_t max) {
    return detail::lookupTableRows<Run>(
        joinRows(std::array<CatalogueRow, 1>{detail::lutTypeRow<Run>()},
                 colourLutValuesRows(elements, max)));
}

// "Processing" and "Output Format".
template <typename Run>
consteval std::array<CatalogueRow, 12> processingAndFormatRows() {
    using namespace row_values;
    // clang-format off
    return {
    category("Processing"),
        real("Offset", "FG_PROCESSING_OFFSET", -1, 1, kEpsilon, "", 7, 1),
        real("Gain", "FG_PROCESSING_GAIN", 0, 4096, kEpsilon, "", 7, 1),
        real("Gamma", "FG_PROCESSING_GAMMA", -1000, 1000, kEpsilon, "", 7, 1),
        enumeration("Invert", "FG_PROCESSING_INVERT", 7, 1, Run::OnOff),
    end(),
    category("Output Format"),
        enumeration("Output Format", "FG_FORMAT", 3, 1, Run::OutputFormat),
        enumeration("Alignment", "FG_BITALIGNMENT", 7, 1, Run::BitAlignment),
        integer("Pixel Depth", "FG_PIXELDEPTH", 0, 128, 1, "bit", 1, 1),
        integer("Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", 0, 15, 1, "bit", 7, 2),
    end(),
    };
    // clang-format on
}

}  // namespace px5::applet
