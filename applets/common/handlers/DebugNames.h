// Debug modules of a port's image path: the names of their design parameters,
// built from the selected module's path at every access, the module count the
// design reports, and the operation-mode word that holds a module's input and
// output switches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace px5::image_path {

// What a debug access reads or writes of the selected module; each is a
// suffix of the design parameter's name.
enum class DebugItem : uint8_t {
    OperationMode,      // input switch (bit 0) and output switch (bit 1)
    DebugFile,          // text
    Insert,             // write 1 to insert the image
    WritePixel,         // 64-bit pixel data
    WriteFlag,          // end of line (0) or end of frame (1)
    ReadyForInjection,  // 1 when the module takes data
    XPosition,          // monitoring modules: output position
    YPosition,
    PixelValue,  // monitoring modules: output pixel value
};

// The name's suffix ("_OperationMode", ...).
std::string_view debugSuffix(DebugItem item);

// "Device1_Process<camera process>_" + path + suffix.
std::string debugParameterName(int32_t process, std::string_view path, DebugItem item);

// "Device1_Process<camera process>_Debug_Entries": the text whose first character is
// the number of debug modules of the port.
std::string debugEntriesName(int32_t process);

// The module count of that text: its first character as a decimal digit; 0
// for an empty text or a first character that is not a digit.
int32_t debugEntryCountOf(std::string_view text);

// The operation-mode word: bit 0 the input switch, bit 1 the output switch.
constexpr uint32_t debugOperationMode(uint32_t inputOn, uint32_t outputOn) {
    return (inputOn & 1u) | ((outputOn & 1u) << 1);
}

// Largest value of FG_DEBUGWRITEPIXEL: 57 bits.
inline constexpr uint64_t kDebugMaxWritePixel = 0x01FFFFFFFFFFFFFFull;

}  // namespace px5::image_path
