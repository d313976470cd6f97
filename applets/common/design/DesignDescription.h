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
    // `buffer`, NUL-terminated. 0 on success; px5::error::kNoMemory when the
    // text does not fit the buffer; else the SDK library's error code.
    virtual std::int32_t readDesignText(std::int32_t id, std::uint32_t dma,
                                        std::span<char> buffer) = 0;
};

// readDesignText over an instance's SDK binding: the text is taken as an
// SDK-allocated string (type 22), copied with a bound and given back, so a
// design text of any length is read safely.
std::int32_t readWrapperDesignText(const FgGwWrapper& wrapper, std::int32_t id, std::uint32_t dma,
                                   std::span<char> buffer);

// Reads port `port`'s debug modules into `values.debug` and, with
// `outputFormat`, its output-format inputs into `values.colour.outputFormat`.
// A count that cannot be read, is no digit or exceeds its table gives 0
// entries; a count is stored before its entries are read. False when a text
// that a counted entry needs is missing or malformed; what was read before
// stays.
bool readDesignDescription(DesignTextSource& source, std::int32_t port, bool outputFormat,
                           PortValues& values);

}  // namespace px5::applet
