// The design-metadata start-up step and the generator operations.
#include <cstring>
#include <string>

#include "DualAreaDesignMetadata.h"
#include "ErrorCodes.h"

namespace px5::dual_area {
namespace {

constexpr OutputFormatCode kOutputFormatCodes[] = {
    {"FG_GRAY", 3, 8},      {"FG_GRAY10", 21, 10},  {"FG_GRAY12", 22, 12},  {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16},   {"FG_COL24", 2, 8},     {"FG_COL30", 5, 10},    {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},    {"FG_COL48", 6, 16},    {"FG_RGBX32", 408, 8},  {"FG_RGBX40", 410, 10},
    {"FG_RGBX48", 412, 12}, {"FG_RGBX56", 414, 14}, {"FG_RGBX64", 416, 16},
};

// Raised inside the step to end it.
struct StepEnded {};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void write(DesignHost& host, TriggerControl control, int32_t port, uint32_t value) {
    const int32_t result = host.writeDesignValue(host.triggerControlId(control, port),
                                                 static_cast<uint32_t>(port), value);
    if (result != 0) throw result;
}

void runTriggerGenerator(DesignHost& host, int32_t port, bool fromQueue) {
    write(host, TriggerControl::GeneratorsClearQueuePulseMode, port, 1);
    write(host, TriggerControl::GeneratorsEnableQueueSelect, port, fromQueue ? 1 : 0);
    host.reapplyTriggerFrameRate(port);
    write(host, TriggerControl::PulseFormGeneratorsEnableSelect, port, 1);
    write(host, TriggerControl::GeneratorsClearQueuePulseMode, port, 0);
}

// Reads the metadata texts of one port ("Device1_Process<port>_" + suffix).
class MetadataReader {
public:
    MetadataReader(DesignHost& host, int32_t port)
        : host(host),
          dma(static_cast<uint32_t>(port)),
          prefix("Device1_Process" + std::to_string(port) + "_") {}

    // Reads `suffix` (with `index` appended as one digit when given) into
    // `text`; false when the parameter is unknown, the read fails or the text
    // does not fit.
    bool read(const char* suffix, int index, char (&text)[kDesignTextSize]) {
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
    void require(const char* suffix, int index, char (&text)[kDesignTextSize]) {
        if (!read(suffix, index, text)) throw StepEnded{};
    }

    // A count of table entries given as one decimal digit: 0 when the read
    // fails, the text does not start with a digit or the count exceeds `limit`.
    int32_t readCount(const char* suffix, size_t limit) {
        char text[kDesignTextSize];
        if (!read(suffix, -1, text) || !isDigit(text[0])) return 0;
        const int32_t count = text[0] - '0';
        return static_cast<size_t>(count) <= limit ? count : 0;
    }

    // A number of one or two leading decimal digits; 0 when the read fails or
    // the text does not start with a digit.
    int32_t readSmallNumber(const char* suffix) {
        char text[kDesignTextSize];
        if (!read(suffix, -1, text) || !isDigit(text[0])) return 0;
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
    DesignHost& host;
    const uint32_t dma;
    const std::string prefix;
    std::string name;
};

void readDebugEntries(MetadataReader& reader, PortDesignState& state) {
    state.debugEntryCount = reader.readCount("Debug_Entries", kMaxDebugEntries);
    char text[kDesignTextSize];
    for (int32_t i = 0; i < state.debugEntryCount; ++i) {
        DebugEntry& entry = state.debugEntries[static_cast<size_t>(i)];
        reader.require("Debug_Name", i, entry.name);
        reader.require("Debug_Type", i, text);
        if (std::strcmp(text, "Inject") == 0) {
            entry.kind = DebugKind::Inject;
        } else if (std::strcmp(text, "InjectMonitor") == 0) {
            entry.kind = DebugKind::InjectMonitor;
        } else {
            throw StepEnded{};
        }
        reader.require("Debug_Path", i, entry.path);
    }
}

void readOutputFormatInputs(MetadataReader& reader, PortDesignState& state) {
    state.outputFormatInputCount =
        reader.readCount("OutputFormat_FG_FORMAT_NoOfInputs", kMaxOutputFormatInputs);
    state.outputFormatMaxBits = reader.readSmallNumber("OutputFormat_FG_FORMAT_MaxBits");
    char text[kDesignTextSize];
    for (int32_t j = 0; j < state.outputFormatInputCount; ++j) {
        OutputFormatInput& input = state.outputFormatInputs[static_cast<size_t>(j)];
        reader.require("OutputFormat_FG_FORMAT_Input", j, text);
        const OutputFormatCode* code = findOutputFormatCode(text);
        if (code == nullptr) throw StepEnded{};
        input.formatCode = code->formatCode;
        input.bitsPerComponent = code->bitsPerComponent;
        reader.require("OutputFormat_FG_FORMAT_InputFlag", j, text);
        input.hasTrash = text[0] == '1';
        input.trashEnableId = input.hasTrash ? reader.lookupId("OutputFormat_Convert", j,
                                                               "_VirtualTrash_EnableTrash_Value")
                                             : 0;
    }
}

void initPort(DesignHost& host, DualAreaVariant variant, int32_t port, PortDesignState& state) {
    const DesignMetadataProfile& profile = designMetadataProfile(variant);
    MetadataReader reader(host, port);
    readDebugEntries(reader, state);
    if (profile.readsOutputFormat) readOutputFormatInputs(reader, state);

    state.simulatorEffectiveWidth = 1024;
    state.simulatorEffectiveLineGap = 0;
    state.simulatorEffectiveHeight = 1024;
    state.simulatorEffectiveFrameGap = 0;
    state.simulatorPixelClock = profile.simulatorPixelClock;
    ParameterInfoNode* pixelFrequency = host.findNode(port, kSimulatorPixelFrequencyId);
    if (pixelFrequency != nullptr && pixelFrequency->kind == PX5_KIND_DOUBLE) {
        pixelFrequency->u.real.max = profile.pixelFrequencyMax;
    }
    state.simulatorFrameRate = 10.0;
    if (profile.hasBayerStage) state.appliedBayerPattern = 2;

    setPulseFormGeneratorsRunning(host, port, false);
    setTriggerGeneratorRunning(host, port, false);
    setPulseFormGeneratorsRunning(host, port, true);
}

}  // namespace

const OutputFormatCode* findOutputFormatCode(const char* text) {
    if (text == nullptr) return nullptr;
    for (const OutputFormatCode& code : kOutputFormatCodes) {
        if (std::strcmp(code.text, text) == 0) return &code;
    }
    return nullptr;
}

const char* triggerControlName(TriggerControl control, int32_t port) {
    if (port < 0 || static_cast<size_t>(port) >= kTriggerPortCount) return nullptr;
    return kTriggerControlNames[static_cast<size_t>(port)][static_cast<size_t>(control)].data();
}

void setPulseFormGeneratorsRunning(DesignHost& host, int32_t port, bool run) {
    write(host, TriggerControl::PulseFormGeneratorsClearMode, port, run ? 0 : 1);
}

void setTriggerGeneratorRunning(DesignHost& host, int32_t port, bool run) {
    if (run) {
        runTriggerGenerator(host, port, false);
    } else {
        write(host, TriggerControl::GeneratorsClearQueuePulseMode, port, 1);
    }
}

void startTriggerGeneratorWithQueue(DesignHost& host, int32_t port) {
    runTriggerGenerator(host, port, true);
}

void initProcessMetadata(DesignHost& host, DualAreaVariant variant,
                         std::span<PortDesignState> ports,
                         TriggerOutputSelects& triggerOutputSelects) {
    try {
        if (!ports.empty()) initPort(host, variant, 0, ports[0]);
        triggerOutputSelects.values = TriggerOutputSelects::kStartValues;
        if (ports.size() > 1) initPort(host, variant, 1, ports[1]);
    } catch (const StepEnded&) {
    } catch (int32_t) {
    }
}

}  // namespace px5::dual_area
