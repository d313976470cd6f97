// The catalogue categories every family shows alike, written once as row
// blocks; a family's catalogue joins them (joinRows) with its own categories
// and edits them by name where it differs. `Run` is the family's enumeration
// run type; it names the runs a block uses (CameraLinkFormat, YesNo,
// TapGeometry, VantagePoint; TriggerInputSource, InputPolarity, TriggerBusy,
// PulseGenerator, SignalSourceProcess0/1, AreaTriggerModeProcess0/1,
// TriggerState; BayerPattern; LutImplementation, LutType, OnOff, OutputFormat,
// BitAlignment; SimulatorSource, SimulatorPattern, SimulatorSelectMode,
// SimulatorTriggerMode; Apply, DebugWriteFlag, PoclState).
//
// Ranges that follow the image size (sensor, ROI, debug output position) and
// the simulator's even part sizes are the area applets'; families with other
// sizes (line scan) edit them by name.
#pragma once

#include <array>
#include <cstdint>

#include "CatalogueRows.h"

namespace px5::applet {

// ---- "Camera Link", "Tap Geometry" and "ROI": the camera and the part of
// its image an applet takes.

template <typename Run>
consteval std::array<CatalogueRow, 18> cameraRows() {
    // clang-format off
    return std::array{
    category("Camera Link"),
        enumeration("Input Format", "FG_CAMERA_LINK_CAMTYPE", 7, 1, Run::CameraLinkFormat),
        enumeration("Use DVAL", "FG_USEDVAL", 7, 1, Run::YesNo),
        integer("Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", 0, 1, 1, "", 7, 1),
        integer("Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", 0, 85, 1, "MHz", 1, 1),
    end(),
    category("Tap Geometry"),
        enumeration("Tap Geometry", "FG_TAPGEOMETRY", 3, 1, Run::TapGeometry),
        integer("Sensor Width", "FG_SENSORWIDTH", 8, 16384, 1, "pixel", 3, 2),
        integer("Sensor Height", "FG_SENSORHEIGHT", 4, 65535, 1, "pixel", 3, 2),
        enumeration("Vantage Point", "FG_VANTAGEPOINT", 3, 1, Run::VantagePoint),
    end(),
    category("ROI"),
        integer("Width", "FG_WIDTH", 8, 16384, 4, "pixel", 3, 2),
        integer("Height", "FG_HEIGHT", 4, 65535, 1, "pixel", 3, 2),
        integer("XOffset", "FG_XOFFSET", 0, 16376, 4, "pixel", 3, 2),
        integer("YOffset", "FG_YOFFSET", 0, 65531, 1, "pixel", 3, 2),
    end(),
    };
    // clang-format on
}

// The pixel clocks of the Camera Link chips X, Y and Z of a medium or full
// camera (in place of the one pixel clock of a base camera).
consteval std::array<CatalogueRow, 3> chipPixelClockRows() {
    // clang-format off
    return std::array{
        integer("Pixel Clock X", "FG_CAMERA_LINK_PIXEL_CLOCK_X", 0, 85, 1, "MHz", 1, 1),
        integer("Pixel Clock Y", "FG_CAMERA_LINK_PIXEL_CLOCK_Y", 0, 85, 1, "MHz", 1, 1),
        integer("Pixel Clock Z", "FG_CAMERA_LINK_PIXEL_CLOCK_Z", 0, 85, 1, "MHz", 1, 1),
    };
    // clang-format on
}

// ---- "Trigger": the area trigger of a camera port, from its inputs through
// the sequencer, queue and pulse-form generators to the camera-control lines
// and the outputs, then its mode, state and rate. The outputs and the
// camera-control lines name the signal run of port A and of the other ports,
// and so does the mode (SignalSourceProcess0/1, AreaTriggerModeProcess0/1).

namespace detail {
// Pulse-form generator N: its category and four descriptors.
struct PulseFormGeneratorRows {
    template <int N>
    consteval std::array<CatalogueRow, 6> operator()() const {
        using namespace row_values;
        // clang-format off
        return std::array{category(numbered<"Pulse Form Generator #", N>()),
                integer("Downscale", numbered<"FG_TRIGGER_PULSEFORMGEN#_DOWNSCALE", N>(), 1, 7, 1, "", 7, 2),
                integer("Phase", numbered<"FG_TRIGGER_PULSEFORMGEN#_DOWNSCALE_PHASE", N>(), 0, 6, 1, "", 7, 2),
                real("Delay", numbered<"FG_TRIGGER_PULSEFORMGEN#_DELAY", N>(), 0, 34000000, 0.008, kMicroseconds, 7, 1),
                real("Signal Width", numbered<"FG_TRIGGER_PULSEFORMGEN#_WIDTH", N>(), 1, 68000000, 0.008, kMicroseconds, 7, 1),
                end()};
        // clang-format on
    }
};

// The source of camera-control line N of the port's camera.
template <typename Run>
struct CcSelectRow {
    template <int N>
    consteval std::array<CatalogueRow, 1> operator()() const {
        return std::array{enumeration(numbered<"CC#", N>(), numbered<"FG_TRIGGERCC_SELECT#", N>(),
                                      7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1)};
    }
};

// Output N of the ten board outputs (GPO 0 to 7, front GPO 0 and 1).
template <typename Run>
consteval CatalogueRow outputSelectRow(const char* label, const char* name) {
    return enumeration(label, name, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1);
}
}  // namespace detail

template <typename Run>
consteval std::array<CatalogueRow, 94> areaTriggerRows() {
    using namespace row_values;
    using detail::outputSelectRow;
    // clang-format off
    constexpr std::array<CatalogueRow, 36> head{
    category("Trigger"),
        category("Trigger Input"),
            category("External"),
                real("Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 0.048, 1.512, 0.024, kMicroseconds, 7, 1),
                integer("Digital Input at GPI", "FG_GPI", 0, 255, 1, "", 1, 1),
                integer("Digital Input at Front GPI", "FG_FRONT_GPI", 0, 15, 1, "", 1, 1),
                enumeration("Source", "FG_TRIGGERIN_SRC", 7, 1, Run::TriggerInputSource),
                enumeration("Polarity", "FG_TRIGGERIN_POLARITY", 7, 1, Run::InputPolarity),
                integer("Input Downscale", "FG_TRIGGERIN_DOWNSCALE", 1, 2147483647, 1, "", 7, 2),
                integer("Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", 0, 0xFFFFFFFE, 1, "", 7, 2),
            end(),
            category("Software Trigger"),
                integer("Send Pulses", "FG_SENDSOFTWARETRIGGER", 1, 1, 1, "pulses", 7, 2),
                enumeration("Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", 1, 1, Run::TriggerBusy),
                integer("Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 0, 2040, 1, "pulses", 1, 2),
            end(),
            category("Statistics"),
                enumeration("Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", 7, 1, Run::TriggerInputSource),
                enumeration("Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", 7, 1, Run::InputPolarity),
                integer("Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", 0, 65535, 1, "pulses", 1, 1),
                enumeration("Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 7, 1, Run::Apply),
                real("Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", 0, 125000000, kEpsilon, "Hz", 1, 1),
                real("Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", 0, 125000000, kEpsilon, "Hz", 1, 1),
                real("Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", 0, 125000000, kEpsilon, "Hz", 1, 1),
                enumeration("Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 7, 1, Run::Apply),
            end(),
        end(),
        category("Sequencer"),
            integer("Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", 1, 65535, 1, "", 7, 1),
        end(),
        category("Queue"),
            enumeration("Queue Mode", "FG_TRIGGERQUEUE_MODE", 7, 1, Run::OnOff),
            integer("Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", 0, 2040, 1, "pulses", 1, 1),
            integer("Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 2, 2047, 1, "pulses", 7, 1),
            integer("Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 2, 2047, 1, "pulses", 7, 1),
        end(),
    };
    constexpr std::array<CatalogueRow, 28> tail{
        category("Digital Output"),
            category("Statistics"),
                enumeration("Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 1, 1, Run::YesNo),
                enumeration("Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 7, 1, Run::Apply),
                enumeration("Source", "FG_TRIGGEROUT_STATS_SOURCE", 7, 1, Run::PulseGenerator),
                integer("Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", 0, 65535, 1, "pulses", 1, 1),
                enumeration("Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 7, 1, Run::Apply),
                enumeration("Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", 1, 1, Run::YesNo),
                enumeration("Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 7, 1, Run::Apply),
            end(),
            outputSelectRow<Run>("Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0"),
            outputSelectRow<Run>("Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1"),
            outputSelectRow<Run>("Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2"),
            outputSelectRow<Run>("Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3"),
            outputSelectRow<Run>("Output GPO 4 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_4"),
            outputSelectRow<Run>("Output GPO 5 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_5"),
            outputSelectRow<Run>("Output GPO 6 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_6"),
            outputSelectRow<Run>("Output GPO 7 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_7"),
            outputSelectRow<Run>("Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0"),
            outputSelectRow<Run>("Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1"),
        end(),
        category("Output Event"),
            enumeration("Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", 7, 1, Run::PulseGenerator),
        end(),
        enumeration("Area Trigger Mode", "FG_AREATRIGGERMODE", 7, 1, Run::AreaTriggerModeProcess0, Run::AreaTriggerModeProcess1),
        enumeration("Trigger State", "FG_TRIGGERSTATE", 7, 1, Run::TriggerState),
        real("Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", 0.0291038304567337, 12500000, kEpsilon, "Hz", 7, 2),
    end(),
    };
    // clang-format on
    return joinRows(head, repeatedGroup<4, detail::PulseFormGeneratorRows{}>(),
                    std::array{category("CC Signal Mapping")},
                    repeatedGroup<4, detail::CcSelectRow<Run>{}>(), std::array{end()}, tail);
}

// ---- The image path: the DMA buffer's fill level and the image selector,
// the white balance, the lookup table, the processing stage and the output
// format.

// "Overflow" and "Image Selector".
consteval std::array<CatalogueRow, 8> bufferRows() {
    // clang-format off
    return std::array{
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
    return std::array{
    category("White Balance"),
        real("Green Gain", "FG_SCALINGFACTOR_GREEN", 0, kGainMax, kGainStep, "", 7, 1),
        real("Red Gain", "FG_SCALINGFACTOR_RED", 0, kGainMax, kGainStep, "", 7, 1),
        real("Blue Gain", "FG_SCALINGFACTOR_BLUE", 0, kGainMax, kGainStep, "", 7, 1),
    end(),
    };
    // clang-format on
}

// "Bayer Filter": the start pattern of a Bayer camera's filter.
template <typename Run>
consteval std::array<CatalogueRow, 3> bayerFilterRows() {
    return std::array{category("Bayer Filter"),
                      enumeration("Bayer Init Value", "FG_BAYERINIT", 3, 1, Run::BayerPattern),
                      end()};
}

// ---- "Lookup Table": its properties, then what a gray or a colour table
// offers, then the table files.

// A gray table's switch, and its one table of 4096 16-bit values.
template <typename Run>
consteval CatalogueRow lutSwitchRow() {
    return enumeration("Enabled", "FG_LUT_ENABLE", 7, 1, Run::OnOff);
}
consteval CatalogueRow grayLutValuesRow(std::uint32_t elements = 4096, std::int64_t max = 65535) {
    return integerArray("LUT Values", "FG_LUT_VALUE", elements, 0, max, 1, "", 7, 1);
}
// A colour table per component of `elements` values up to `max`.
consteval std::array<CatalogueRow, 3> colourLutValuesRows(std::uint32_t elements,
                                                          std::int64_t max) {
    return std::array{
        integerArray("Red LUT Values", "FG_LUT_VALUE_RED", elements, 0, max, 1, "", 7, 1),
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
    return std::array{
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

// ---- "Camera Simulator": the image source switch and the pattern generator
// that stands in for a camera.

template <typename Run>
consteval std::array<CatalogueRow, 17> cameraSimulatorRows() {
    using namespace row_values;
    // clang-format off
    return std::array{
    category("Camera Simulator"),
        enumeration("Image Source", "FG_CAMERASIMULATOR_ENABLE", 7, 1, Run::SimulatorSource),
        integer("Width", "FG_CAMERASIMULATOR_WIDTH", 1, 65536, 1, "pixel", 7, 2),
        integer("Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", 0, 65536, 1, "pixel", 7, 2),
        integer("Height", "FG_CAMERASIMULATOR_HEIGHT", 1, 65536, 1, "pixel", 7, 2),
        integer("Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", 0, 65536, 1, "pixel", 7, 2),
        enumeration("Pattern", "FG_CAMERASIMULATOR_PATTERN", 7, 1, Run::SimulatorPattern),
        integer("Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", 0, 255, 1, "pixel value", 7, 2),
        enumeration("Roll", "FG_CAMERASIMULATOR_ROLL", 7, 1, Run::OnOff),
        enumeration("Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", 7, 1, Run::SimulatorSelectMode),
        real("Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0, 4000, kEpsilon, "MHz", 7, 2),
        real("Line Rate", "FG_CAMERASIMULATOR_LINERATE", 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        real("Framerate", "FG_CAMERASIMULATOR_FRAMERATE", 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        enumeration("Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", 7, 1, Run::SimulatorTriggerMode),
        integer("Active Parts", "FG_CAMERASIMULATOR_ACTIVE", 4, 2000, 1, "pixel", 1, 1),
        integer("Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", 4, 2000, 1, "pixel", 1, 1),
    end(),
    };
    // clang-format on
}

// The simulator of applets whose images need no even sizes.
inline constexpr std::array<RowEdit, 2> kSimulatorPartsFromOne{
    setMinimum("FG_CAMERASIMULATOR_ACTIVE", 1),
    setMinimum("FG_CAMERASIMULATOR_PASSIVE", 1),
};

// ---- "Miscellaneous": the debug interface, the image timeout, the applet's
// identity, camera and DMA status and the system monitor.

template <typename Run>
consteval std::array<CatalogueRow, 44> miscellaneousRows() {
    // clang-format off
    return std::array{
    category("Miscellaneous"),
        category("Debug"),
            category("Input"),
                enumeration("Debug Input Mode", "FG_DEBUGINENABLE", 7, 1, Run::OnOff),
                text("Debug File", "FG_DEBUGFILE", "", 7, 1),
                enumeration("Debug Insert Image", "FG_DEBUGINSERT", 7, 1, Run::Apply),
                integer64("Debug Write Pixel", "FG_DEBUGWRITEPIXEL", 0, 0x01FFFFFFFFFFFFFF, 1, "", 7, 2),
                enumeration("Debug Write Flag", "FG_DEBUGWRITEFLAG", 7, 1, Run::DebugWriteFlag),
                enumeration("Debug Write Ready", "FG_DEBUGREADY", 1, 1, Run::YesNo),
            end(),
            category("Output"),
                enumeration("Debug Output Mode", "FG_DEBUGOUTENABLE", 7, 1, Run::OnOff),
                integer("Debug Output XPosition", "FG_DEBUGOUTXPOS", 8, 16384, 1, "pixel", 1, 1),
                integer("Debug Output YPosition", "FG_DEBUGOUTYPOS", 4, 65535, 1, "pixel", 1, 1),
                integer("Debug Output Pixel", "FG_DEBUGOUTPIXEL", 0, 0xFFFFFFFF, 1, "pixel", 1, 2),
            end(),
            integer("Debug Source", "FG_DEBUGSOURCE", 0, 10, 1, "", 7, 2),
            text("Debug Source Name", "FG_DEBUGSOURCENAME", "", 1, 1),
            text("Debug Save Config", "FG_DEBUGSAVECONFIG", "*.mcf", 7, 1),
        end(),
        integer("Timeout", "FG_TIMEOUT", 2, 2147483646, 1, "seconds", 7, 1),
        integer("Applet version", "FG_APPLET_VERSION", 0, 0, 0, "", 1, 1),
        integer("Applet revision", "FG_APPLET_REVISION", 0, 0, 0, "", 1, 1),
        text("Applet Id", "FG_APPLET_ID", "", 1, 1),
        text("Build Time", "FG_APPLET_BUILD_TIME", "", 1, 1),
        text("HAP file", "FG_HAP_FILE", "*.hap", 1, 1),
        integer("DMA Status", "FG_DMASTATUS", 0, 0, 0, "", 1, 1),
        integer("Camera Status", "FG_CAMSTATUS", 0, 1, 1, "", 1, 1),
        integer("Camera Status Extended", "FG_CAMSTATUS_EXTENDED", 0, 255, 1, "", 1, 1),
        real("FGPA Temperature", "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 0, 1000, 0, "Celsius", 1, 1),
        real("FGPA Vcc Int", "FG_SYSTEMMONITOR_FPGA_VCC_INT", -1000, 1000, 0, "V", 1, 1),
        real("FGPA Vcc Aux", "FG_SYSTEMMONITOR_FPGA_VCC_AUX", -1000, 1000, 0, "V", 1, 1),
        real("FGPA Vcc BRAM", "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", -1000, 1000, 0, "V", 1, 1),
        integer("Current Link Width", "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 0, 15, 0, "lanes", 1, 1),
        real("Current Link Speed", "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 0, 1000, 0, "GB/s", 1, 1),
        enumeration("PCIe Link Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 1, 1, Run::YesNo),
        enumeration("PCIe Link Partner Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 1, 1, Run::YesNo),
        integer("PCIe Trained Payload Size", "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 0, 15, 0, "byte", 1, 1),
        enumeration("Extension Connector Present", "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 1, 1, Run::YesNo),
        enumeration("Alternative Board Detection", "FG_ALTERNATIVE_BOARD_DETECTION", 1, 1, Run::OnOff),
        enumeration("PoCL State Port A", "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 1, 1, Run::PoclState),
        enumeration("PoCL State Port B", "FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 1, 1, Run::PoclState),
        integer64("FPGA DNA", "FG_SYSTEMMONITOR_FPGA_DNA", 0, 0x01FFFFFFFFFFFFFF, 0, "", 1, 1),
    end(),
    };
    // clang-format on
}

}  // namespace px5::applet
