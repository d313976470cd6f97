// What a design tells about each camera path at start-up: its debug modules
// and the inputs of its output-format stage, read from the design's text
// parameters ("Device1_Process<port>_Debug_Entries", ..._Debug_Name<i>, ...,
// ..._OutputFormat_FG_FORMAT_NoOfInputs, ..._Input<j>, ..._InputFlag<j>).
// Every applet family's design-metadata step reads them the same way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class FgGwWrapper;

namespace px5::applet {

inline constexpr std::size_t kMaxDebugEntries = 16;
inline constexpr std::size_t kMaxOutputFormatInputs = 16;
// Texts read from the design, terminator included.
inline constexpr std::size_t kDesignTextSize = 128;

enum class DebugKind : std::int32_t { Inject = 0, InjectMonitor = 1 };

struct DebugEntry {
    DebugKind kind = DebugKind::Inject;
    char name[kDesignTextSize] = {};  // answered by FG_DEBUGSOURCENAME
    char path[kDesignTextSize] = {};  // path of the module's design parameters
};

struct OutputFormatInput {
    std::int32_t formatCode = 0;  // FG_FORMAT value this input delivers
    std::int32_t bitsPerComponent = 0;
    bool hasTrash = false;           // discards its data while not selected
    std::int32_t trashEnableId = 0;  // design-parameter id of that switch; 0 without one
};

// One camera path's description; empty until read.
struct PortDesignDescription {
    std::int32_t debugEntryCount = 0;
    std::array<DebugEntry, kMaxDebugEntries> debugEntries{};
    std::int32_t outputFormatInputCount = 0;
    std::int32_t outputFormatMaxBits = 0;
    std::array<OutputFormatInput, kMaxOutputFormatInputs> outputFormatInputs{};
};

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

// The texts of an applet instance.
class WrapperDesignTexts : public DesignTextSource {
public:
    explicit WrapperDesignTexts(const FgGwWrapper& wrapper) : wrapper(wrapper) {}
    std::int32_t lookupGwParameterId(const char* name) override;
    std::int32_t readDesignText(std::int32_t id, std::uint32_t dma,
                                std::span<char> buffer) override {
        return readWrapperDesignText(wrapper, id, dma, buffer);
    }

private:
    const FgGwWrapper& wrapper;
};

// Reads port `port`'s debug modules and, with `outputFormat`, its output-format
// inputs into `description`. A count that cannot be read, is no digit or
// exceeds its table gives 0 entries. False when a text that a counted entry
// needs is missing or malformed; what was read before stays.
bool readDesignDescription(DesignTextSource& source, std::int32_t port, bool outputFormat,
                           PortDesignDescription& description);

}  // namespace px5::applet
