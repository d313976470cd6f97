// The cached values of the lookup tables and the image selector of one port
// (handlers/LookupTables.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace px5::applet {

// The most channels a lookup-table set has (red, green, blue).
inline constexpr std::size_t kMaxLutChannels = 3;

// Cached values of one port (fields named after the parameter they hold).
struct LookupTableValues {
    // One table per channel of the applet's set (FG_LUT_VALUE_RED, _GREEN,
    // _BLUE, or the one FG_LUT_VALUE of the gray applets), sized to the
    // applet's table when the port is set up.
    std::array<std::vector<std::uint32_t>, kMaxLutChannels> tables;
    std::int32_t enable = 0;              // FG_LUT_ENABLE (gray applets): 1 on, 0 bypassed
    std::int32_t type = 3;                // FG_LUT_TYPE: 3 processing, 0 custom file
    std::string customFile;               // FG_LUT_CUSTOM_FILE
    std::string saveFile;                 // FG_LUT_SAVE_FILE
    double processingOffset = 0.0;        // FG_PROCESSING_OFFSET
    double processingGain = 1.0;          // FG_PROCESSING_GAIN
    double processingGamma = 1.0;         // FG_PROCESSING_GAMMA
    std::int32_t processingInvert = 0;    // FG_PROCESSING_INVERT
    std::uint32_t imageSelectPeriod = 1;  // FG_IMG_SELECT_PERIOD
    std::uint32_t imageSelect = 0;        // FG_IMG_SELECT
};

}  // namespace px5::applet
