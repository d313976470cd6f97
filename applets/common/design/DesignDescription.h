// What a design tells about each camera path at start-up: its debug modules
// and the inputs of its output-format stage, read from the design's text
// parameters ("Device1_Process<port>_Debug_Entries", ..._Debug_Name<i>, ...,
// ..._OutputFormat_FG_FORMAT_NoOfInputs, ..._Input<j>, ..._InputFlag<j>)
// straight into the port's cached-value block, where the debug and
// output-format handlers find them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "values/PortValues.h"

class FgGwWrapper;

namespace px5::applet {

// Texts read from the design, terminator included.
inline constexpr std::size_t kDesignTextSize = DebugModule::kTextSize;

// Output-format value texts of the design and what they give; null when the
// text is not one of them.
struct OutputFormatCode {
    const char* text;
    std::int32_t formatCode;
    std::int32_t bitsPerComponent;
};
const OutputFormatCode* findOutputFormatCode(const char* text);

// Where the texts come from: an applet instance, or a test double.
class DesignTextSource {
public:
    virtual ~DesignTextSource() = default;
    // Design-parameter id of `name` from the SDK library; below 1 when the
    // design has no such parameter.
    virtual std::int32_t lookupGwParameterId(const char* name) = 0;
    // Reads the text of design parameter `id` for DMA index `dma` into
    // `buffer`, NUL-terminated and cut to the buffer (a longer text keeps its
    // first size - 1 characters). 0 on success, else the SDK library's error
    // code; an empty buffer answers px5::error::kNoMemory.
    virtual std::int32_t readDesignText(std::int32_t id, std::uint32_t dma,
                                        std::span<char> buffer) = 0;
};

// readDesignText over an instance's SDK binding: the text is taken as an
// SDK-allocated string (type 22), copied with a bound (cut to the buffer) and
// given back, so a design text of any length is read safely.
std::int32_t readWrapperDesignText(const FgGwWrapper& wrapper, std::int32_t id, std::uint32_t dma,
                                   std::span<char> buffer);

// Reads port `port`'s debug modules into `values.debug` and, with
// `outputFormat`, its output-format inputs into `values.colour.outputFormat`.
// Every text is checked before it is used: a count that is no digit or
// exceeds its table gives 0 entries, and a count is stored before its entries
// are read; texts longer than their fields (127 characters) are cut. False
// when a text cannot be read (a count or maximum among them) or an entry's
// text is malformed; what was read before stays.
bool readDesignDescription(DesignTextSource& source, std::int32_t port, bool outputFormat,
                           PortValues& values);

}  // namespace px5::applet
