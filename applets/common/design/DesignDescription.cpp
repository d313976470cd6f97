#include "DesignDescription.h"

#include <cstring>
#include <string>

#include "ErrorCodes.h"
#include "FgGwWrapper.h"

namespace px5::applet {
namespace {

constexpr OutputFormatCode kOutputFormatCodes[] = {
    {"FG_GRAY", 3, 8},      {"FG_GRAY10", 21, 10},  {"FG_GRAY12", 22, 12},  {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16},   {"FG_COL24", 2, 8},     {"FG_COL30", 5, 10},    {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},    {"FG_COL48", 6, 16},    {"FG_RGBX32", 408, 8},  {"FG_RGBX40", 410, 10},
    {"FG_RGBX48", 412, 12}, {"FG_RGBX56", 414, 14}, {"FG_RGBX64", 416, 16},
};

// Raised inside the reading to end it.
struct DescriptionEnded {};

using Text = std::array<char, kDesignTextSize>;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the metadata texts of one port ("Device1_Process<port>_" + suffix).
class MetadataReader {
public:
    MetadataReader(DesignTextSource& host, int32_t port)
        : host(host),
          dma(static_cast<uint32_t>(port)),
          prefix("Device1_Process" + std::to_string(port) + "_") {}

    // Reads `suffix` (with `index` appended as one digit when given) into
    // `text`, cut to its size; false when the parameter is unknown or the
    // read fails.
    bool read(const char* suffix, int index, Text& text) {
        name.assign(prefix).append(suffix);
        if (index >= 0) name.push_back(static_cast<char>('0' + index));
        text[0] = '\0';
        const int32_t id = host.lookupGwParameterId(name.c_str());
        if (id < 1) return false;
        if (host.readDesignText(id, dma, text) != 0) return false;
        text[kDesignTextSize - 1] = '\0';
        return true;
    }

    // As read(), for a step that cannot go on without the text.
    void require(const char* suffix, int index, Text& text) {
        if (!read(suffix, index, text)) throw DescriptionEnded{};
    }

    // A count of table entries given as one decimal digit: 0 when the text
    // does not start with a digit or the count exceeds `limit`. A failed read
    // ends the reading.
    int32_t readCount(const char* suffix, size_t limit) {
        Text text;
        require(suffix, -1, text);
        if (!isDigit(text[0])) return 0;
        const int32_t count = text[0] - '0';
        return static_cast<size_t>(count) <= limit ? count : 0;
    }

    // A number of one or two leading decimal digits; 0 when the text does not
    // start with a digit. A failed read ends the reading.
    int32_t readSmallNumber(const char* suffix) {
        Text text;
        require(suffix, -1, text);
        if (!isDigit(text[0])) return 0;
        int32_t value = text[0] - '0';
        if (isDigit(text[1])) value = value * 10 + (text[1] - '0');
        return value;
    }

    // The design-parameter id of a name built like the texts' names.
    int32_t lookupId(const char* head, int index, const char* tail) {
        name.assign(prefix).append(head);
        name.push_back(static_cast<char>('0' + index));
        name.append(tail);
        return host.lookupGwParameterId(name.c_str());
    }

private:
    DesignTextSource& host;
    const uint32_t dma;
    const std::string prefix;
    std::string name;
};

void readDebugEntries(MetadataReader& reader, DebugValues& debug) {
    debug.moduleCount = reader.readCount("Debug_Entries", kMaxDebugModules);
    Text text;
    for (int32_t i = 0; i < debug.moduleCount; ++i) {
        DebugModule& module = debug.modules[static_cast<size_t>(i)];
        reader.require("Debug_Name", i, module.name);
        reader.require("Debug_Type", i, text);
        if (std::strcmp(text.data(), "Inject") == 0) {
            module.kind = kInjectingModule;
        } else if (std::strcmp(text.data(), "InjectMonitor") == 0) {
            module.kind = kMonitoringModule;
        } else {
            throw DescriptionEnded{};
        }
        reader.require("Debug_Path", i, module.path);
    }
}

void readOutputFormatInputs(MetadataReader& reader, OutputFormatStage& stage) {
    stage.inputCount = static_cast<uint32_t>(
        reader.readCount("OutputFormat_FG_FORMAT_NoOfInputs", OutputFormatStage::kMaxInputs));
    stage.maxBits = reader.readSmallNumber("OutputFormat_FG_FORMAT_MaxBits");
    Text text;
    for (uint32_t j = 0; j < stage.inputCount; ++j) {
        const int index = static_cast<int>(j);
        camera::OutputFormatInput& input = stage.inputs[j];
        reader.require("OutputFormat_FG_FORMAT_Input", index, text);
        const OutputFormatCode* code = findOutputFormatCode(text.data());
        if (code == nullptr) throw DescriptionEnded{};
        input.formatCode = code->formatCode;
        input.bitsPerComponent = static_cast<uint32_t>(code->bitsPerComponent);
        reader.require("OutputFormat_FG_FORMAT_InputFlag", index, text);
        input.hasTrashSwitch = text[0] == '1';
        input.trashSwitchId =
            input.hasTrashSwitch
                ? reader.lookupId("OutputFormat_Convert", index, "_VirtualTrash_EnableTrash_Value")
                : 0;
    }
}

}  // namespace

const OutputFormatCode* findOutputFormatCode(const char* text) {
    if (text == nullptr) return nullptr;
    for (const OutputFormatCode& code : kOutputFormatCodes) {
        if (std::strcmp(code.text, text) == 0) return &code;
    }
    return nullptr;
}

std::int32_t readWrapperDesignText(const FgGwWrapper& wrapper, std::int32_t id, std::uint32_t dma,
                                   std::span<char> buffer) {
    if (buffer.empty()) return px5::error::kNoMemory;
    char* text = nullptr;
    const std::int32_t result =
        wrapper.getSdkParameterWithType(id, &text, dma, PX5_TYPE_CHAR_PTR_PTR);
    if (result != 0) return result;
    if (text == nullptr) return px5::error::kSdkUnavailable;
    const std::size_t length = strnlen(text, buffer.size() - 1);
    std::memcpy(buffer.data(), text, length);
    buffer[length] = '\0';
    wrapper.freeSdkParameterStringWithType(id, text, dma, PX5_TYPE_CHAR_PTR_PTR);
    return 0;
}

bool readDesignDescription(DesignTextSource& source, std::int32_t port, bool outputFormat,
                           PortValues& values) {
    MetadataReader reader(source, port);
    try {
        readDebugEntries(reader, values.debug);
        if (outputFormat) readOutputFormatInputs(reader, values.colour.outputFormat);
    } catch (const DescriptionEnded&) {
        return false;
    }
    return true;
}

}  // namespace px5::applet
