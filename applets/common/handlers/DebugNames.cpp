/*
 * Builds the design-parameter names of a port's debug modules from the camera process, the module
 * path and a per-item suffix, and reads the module count from the design's entries text.
 */
#include "DebugNames.h"

#include <array>

namespace px5::image_path {

namespace {

// Indexed by DebugItem's value, so this order must follow the enum's.
constexpr std::array<std::string_view, 9> kSuffixes{
    "_OperationMode",     "_DebugFile",        "_Insert",
    "_Inject_WritePixel", "_Inject_WriteFlag", "_Inject_ReadyForInjection",
    "_XPosition",         "_YPosition",        "_PixelValue",
};

std::string processPrefix(int32_t process) {
    return "Device1_Process" + std::to_string(process) + "_";
}

}  // namespace

std::string_view debugSuffix(DebugItem item) {
    return kSuffixes[static_cast<size_t>(item)];
}

std::string debugParameterName(int32_t process, std::string_view path, DebugItem item) {
    std::string name = processPrefix(process);
    name.append(path);
    name.append(debugSuffix(item));
    return name;
}

std::string debugEntriesName(int32_t process) {
    return processPrefix(process) + "Debug_Entries";
}

int32_t debugEntryCountOf(std::string_view text) {
    // Only the first character counts: "12" gives 1, and "x3" gives 0.
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    return text.front() - '0';
}

}  // namespace px5::image_path
