// The cached values of the debug features of one port (handlers/Debug.h), with the debug modules
// the design lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace px5::applet {

// A debug module of a port's image path, as the design's metadata lists it.
struct DebugModule {
    static constexpr std::size_t kTextSize = 128;  // terminator included
    std::int32_t kind = 0;               // 0 injects ("Inject"), 1 also monitors ("InjectMonitor")
    std::array<char, kTextSize> name{};  // answered by FG_DEBUGSOURCENAME
    std::array<char, kTextSize> path{};  // middle part of its design parameters' names
};
inline constexpr std::size_t kMaxDebugModules = 16;
inline constexpr std::int32_t kInjectingModule = 0;
inline constexpr std::int32_t kMonitoringModule = 1;

// Cached values of one port (fields named after the parameter they hold),
// and the port's debug modules, which the start-up step fills from the
// design's metadata (records past the count stay empty).
struct DebugValues {
    std::int32_t source = 0;      // FG_DEBUGSOURCE: index of the selected module
    std::int32_t inEnable = 0;    // FG_DEBUGINENABLE
    std::string file;             // FG_DEBUGFILE
    std::int32_t insert = 1;      // FG_DEBUGINSERT
    std::int64_t writePixel = 0;  // FG_DEBUGWRITEPIXEL (57 bits)
    std::int32_t writeFlag = 0;   // FG_DEBUGWRITEFLAG
    std::int32_t outEnable = 0;   // FG_DEBUGOUTENABLE
    std::string saveConfig;       // FG_DEBUGSAVECONFIG

    std::int32_t moduleCount = 0;
    std::array<DebugModule, kMaxDebugModules> modules{};
};

}  // namespace px5::applet
