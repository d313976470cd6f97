// The parameter catalogue of the Bayer applet Tavrin, the base from which the
// gray and RGB applets' catalogues are edited by name (Selvar.cpp, Dravos.cpp).
// A row names its standard parameter; the SDK id comes from the parameter's
// record when the applet's table set is built.
// Enumeration rows name runs of DualAreaEnumEntries.h.
#pragma once

#include <array>

#include "CatalogueRows.h"
#include "DualAreaEnumEntries.h"
#include "MiscellaneousRows.h"

namespace px5::dual_area {

namespace catalogue_detail {

using namespace px5::applet;

// Step of doubles whose values are not stepped.
inline constexpr double kEpsilon = 2.220446049250313e-16;
// "\xB5s" in the applet's 8-bit texts.
inline constexpr const char* kMicroseconds =
    "\xB5"
    "s";

}  // namespace catalogue_detail

// clang-format off
// Pulse-form generator N: its category and four descriptors.
struct PulseFormGeneratorRows {
    // Yields the six rows of one generator for a compile-time N: its category, Downscale, Phase,
    // Delay, Signal Width, and the end row that closes the category. Because the group opens and
    // closes its own category, copies of it can stand side by side without unbalancing the table.
    // Being consteval, it runs only while the constant tables are built. numbered<> makes each
    // label and SDK name from its pattern and N, so the generator groups differ only in those
    // strings.
    template <int N>
    consteval std::array<px5::applet::CatalogueRow, 6> operator()() const {
        using namespace catalogue_detail;
        // Both integers step by 1, Downscale over 1 .. 7 and Phase over 0 .. 6. Both reals are in
        // microseconds with a step of 0.008; Delay starts at 0 and Signal Width at 1. Every
        // generator group comes from this one function, so a range edited here changes all of them
        // at once.
        return {category(numbered<"Pulse Form Generator #", N>()),
                integer("Downscale", numbered<"FG_TRIGGER_PULSEFORMGEN#_DOWNSCALE", N>(), 1, 7, 1, "", 7, 2),
                integer("Phase", numbered<"FG_TRIGGER_PULSEFORMGEN#_DOWNSCALE_PHASE", N>(), 0, 6, 1, "", 7, 2),
                real("Delay", numbered<"FG_TRIGGER_PULSEFORMGEN#_DELAY", N>(), 0, 34000000, 0.008, kMicroseconds, 7, 1),
                real("Signal Width", numbered<"FG_TRIGGER_PULSEFORMGEN#_WIDTH", N>(), 1, 68000000, 0.008, kMicroseconds, 7, 1),
                end()};
    }
};

// The source of camera control line N of the port's camera.
struct CcSelectRow {
    // Gives a single enumeration row and no category. The CC Signal Mapping category and its end
    // row are placed around the repeated group where the full table is joined, so any other use of
    // this struct must supply that category and end row itself.
    template <int N>
    consteval std::array<px5::applet::CatalogueRow, 1> operator()() const {
        using namespace catalogue_detail;
        // Like the GPO outputs and Area Trigger Mode in the tail, this row names two entry runs,
        // SignalSourceProcess0 and SignalSourceProcess1, where most enumeration rows name one. The
        // row's label and SDK name both come from N, so each CC line is a separate descriptor.
        return {enumeration(numbered<"CC#", N>(), numbered<"FG_TRIGGERCC_SELECT#", N>(), 7, 1,
                            EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1)};
    }
};

// First part of the table, built by an immediately invoked lambda so that it is a constant. Rows
// stand in creation order, and the nesting is read only from the order of category() and end()
// rows; the indentation just mirrors it. The head runs from Camera Link to the Trigger category's
// Queue child and ends with Trigger still open. As a result, everything joined after it up to the
// tail's end row after Frames/Sec becomes a child of Trigger.
inline constexpr std::array<px5::applet::CatalogueRow, 54> kBayerCatalogueHead = [] {
    using namespace catalogue_detail;
    // The 54 must equal the number of rows listed. One more row does not compile, but one fewer is
    // accepted by aggregate initialization and leaves a value-initialized row at the end, so the
    // size has to be updated by hand with every edit. By category: Camera Link, Tap Geometry and
    // ROI take six rows each, Trigger with its Trigger Input subtree 27, Sequencer three, and
    // Queue six.
    return std::array<CatalogueRow, 54>{
    category("Camera Link"),
        enumeration("Input Format", "FG_CAMERA_LINK_CAMTYPE", 7, 1, EnumRun::CameraLinkFormat),
        enumeration("Use DVAL", "FG_USEDVAL", 7, 1, EnumRun::YesNo),
        integer("Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", 0, 1, 1, "", 7, 1),
        integer("Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", 0, 85, 1, "MHz", 1, 1),
    end(),
    category("Tap Geometry"),
        enumeration("Tap Geometry", "FG_TAPGEOMETRY", 3, 1, EnumRun::TapGeometry),
        integer("Sensor Width", "FG_SENSORWIDTH", 8, 16384, 1, "pixel", 3, 2),
        integer("Sensor Height", "FG_SENSORHEIGHT", 4, 65535, 1, "pixel", 3, 2),
        enumeration("Vantage Point", "FG_VANTAGEPOINT", 3, 1, EnumRun::VantagePoint),
    end(),
    category("ROI"),
        integer("Width", "FG_WIDTH", 8, 16384, 4, "pixel", 3, 2),
        integer("Height", "FG_HEIGHT", 4, 65535, 1, "pixel", 3, 2),
        integer("XOffset", "FG_XOFFSET", 0, 16376, 4, "pixel", 3, 2),
        integer("YOffset", "FG_YOFFSET", 0, 65531, 1, "pixel", 3, 2),
    end(),
    category("Trigger"),
        category("Trigger Input"),
            category("External"),
                real("Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 0.048, 1.512, 0.024, kMicroseconds, 7, 1),
                integer("Digital Input at GPI", "FG_GPI", 0, 255, 1, "", 1, 1),
                integer("Digital Input at Front GPI", "FG_FRONT_GPI", 0, 15, 1, "", 1, 1),
                enumeration("Source", "FG_TRIGGERIN_SRC", 7, 1, EnumRun::TriggerInputSource),
                enumeration("Polarity", "FG_TRIGGERIN_POLARITY", 7, 1, EnumRun::Polarity),
                integer("Input Downscale", "FG_TRIGGERIN_DOWNSCALE", 1, 2147483647, 1, "", 7, 2),
                integer("Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", 0, 0xFFFFFFFE, 1, "", 7, 2),
            end(),
            category("Software Trigger"),
                integer("Send Pulses", "FG_SENDSOFTWARETRIGGER", 1, 1, 1, "pulses", 7, 2),
                enumeration("Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", 1, 1, EnumRun::SoftwareTriggerBusy),
                integer("Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 0, 2040, 1, "pulses", 1, 2),
            end(),
            category("Statistics"),
                enumeration("Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", 7, 1, EnumRun::TriggerInputSource),
                enumeration("Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", 7, 1, EnumRun::Polarity),
                integer("Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", 0, 65535, 1, "pulses", 1, 1),
                enumeration("Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 7, 1, EnumRun::Apply),
                real("Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", 0, 125000000, kEpsilon, "Hz", 1, 1),
                real("Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", 0, 125000000, kEpsilon, "Hz", 1, 1),
                real("Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", 0, 125000000, kEpsilon, "Hz", 1, 1),
                enumeration("Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 7, 1, EnumRun::Apply),
            end(),
        end(),
        category("Sequencer"),
            integer("Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", 1, 65535, 1, "", 7, 1),
        end(),
        category("Queue"),
            enumeration("Queue Mode", "FG_TRIGGERQUEUE_MODE", 7, 1, EnumRun::OnOff),
            integer("Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", 0, 2040, 1, "pulses", 1, 1),
            integer("Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 2, 2047, 1, "pulses", 7, 1),
            integer("Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 2, 2047, 1, "pulses", 7, 1),
        end(),
    };
}();

// Second part, which starts inside the still-open Trigger category with Digital Output and Output
// Event. Then come Trigger's own three descriptors (Area Trigger Mode, Trigger State, Frames/Sec)
// and the end row that closes Trigger. The categories from Overflow to Camera Simulator stand at
// top level.
inline constexpr std::array<px5::applet::CatalogueRow, 86> kBayerCatalogueTail = [] {
    using namespace catalogue_detail;
    // The 86 follows the same rule as the head: 28 rows up to and including Trigger's end row,
    // then Overflow 4, Image Selector 4, White Balance 5, Bayer Filter 3, Lookup Table 13,
    // Processing 6, Output Format 6 and Camera Simulator 17. Labels such as Statistics, Source,
    // Width and Height recur under different categories; the SDK names differ, and the tree places
    // each row by its position.
    return std::array<CatalogueRow, 86>{
        category("Digital Output"),
            category("Statistics"),
                enumeration("Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 1, 1, EnumRun::YesNo),
                enumeration("Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 7, 1, EnumRun::Apply),
                enumeration("Source", "FG_TRIGGEROUT_STATS_SOURCE", 7, 1, EnumRun::PulseGenerator),
                integer("Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", 0, 65535, 1, "pulses", 1, 1),
                enumeration("Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 7, 1, EnumRun::Apply),
                enumeration("Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", 1, 1, EnumRun::YesNo),
                enumeration("Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 7, 1, EnumRun::Apply),
            end(),
            enumeration("Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output GPO 4 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_4", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output GPO 5 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_5", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output GPO 6 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_6", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output GPO 7 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_7", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
            enumeration("Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 7, 1, EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1),
        end(),
        category("Output Event"),
            enumeration("Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", 7, 1, EnumRun::PulseGenerator),
        end(),
        enumeration("Area Trigger Mode", "FG_AREATRIGGERMODE", 7, 1, EnumRun::AreaTriggerModeProcess0, EnumRun::AreaTriggerModeProcess1),
        enumeration("Trigger State", "FG_TRIGGERSTATE", 7, 1, EnumRun::TriggerState),
        real("Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", 0.0291038304567337, 12500000, kEpsilon, "Hz", 7, 2),
    end(),
    category("Overflow"),
        integer("Buffer fill level", "FG_FILLLEVEL", 0, 100, 1, "%", 1, 1),
        integer("Buffer overflow", "FG_OVERFLOW", 0, 1, 1, "", 1, 1),
    end(),
    category("Image Selector"),
        integer("Image select period", "FG_IMG_SELECT_PERIOD", 1, 256, 1, "image", 7, 1),
        integer("Image select", "FG_IMG_SELECT", 0, 255, 1, "image", 7, 1),
    end(),
    category("White Balance"),
        real("Green Gain", "FG_SCALINGFACTOR_GREEN", 0, 3.9990234375, 0.0009765625, "", 7, 1),
        real("Red Gain", "FG_SCALINGFACTOR_RED", 0, 3.9990234375, 0.0009765625, "", 7, 1),
        real("Blue Gain", "FG_SCALINGFACTOR_BLUE", 0, 3.9990234375, 0.0009765625, "", 7, 1),
    end(),
    category("Bayer Filter"),
        enumeration("Bayer Init Value", "FG_BAYERINIT", 3, 1, EnumRun::BayerPattern),
    end(),
    category("Lookup Table"),
        category("Applet Properties"),
            enumeration("LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", 1, 1, EnumRun::LutImplementation),
            integer("LUT In Bits", "FG_LUT_IN_BITS", 0, 0, 0, "bit", 1, 1),
            integer("LUT Out Bits", "FG_LUT_OUT_BITS", 0, 0, 0, "bit", 1, 1),
        end(),
        enumeration("Type", "FG_LUT_TYPE", 7, 1, EnumRun::LutType),
        integerArray("Red LUT Values", "FG_LUT_VALUE_RED", 4096, 0, 4095, 1, "", 7, 1),
        integerArray("Green LUT Values", "FG_LUT_VALUE_GREEN", 4096, 0, 4095, 1, "", 7, 1),
        integerArray("Blue LUT Values", "FG_LUT_VALUE_BLUE", 4096, 0, 4095, 1, "", 7, 1),
        text("Load File", "FG_LUT_CUSTOM_FILE", "*.lut", 7, 1),
        text("Save File", "FG_LUT_SAVE_FILE", "*.lut", 7, 1),
    end(),
    category("Processing"),
        real("Offset", "FG_PROCESSING_OFFSET", -1, 1, kEpsilon, "", 7, 1),
        real("Gain", "FG_PROCESSING_GAIN", 0, 4096, kEpsilon, "", 7, 1),
        real("Gamma", "FG_PROCESSING_GAMMA", -1000, 1000, kEpsilon, "", 7, 1),
        enumeration("Invert", "FG_PROCESSING_INVERT", 7, 1, EnumRun::OnOff),
    end(),
    category("Output Format"),
        enumeration("Output Format", "FG_FORMAT", 3, 1, EnumRun::OutputFormat),
        enumeration("Alignment", "FG_BITALIGNMENT", 7, 1, EnumRun::BitAlignment),
        integer("Pixel Depth", "FG_PIXELDEPTH", 0, 128, 1, "bit", 1, 1),
        integer("Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", 0, 15, 1, "bit", 7, 2),
    end(),
    category("Camera Simulator"),
        enumeration("Image Source", "FG_CAMERASIMULATOR_ENABLE", 7, 1, EnumRun::SimulatorSource),
        integer("Width", "FG_CAMERASIMULATOR_WIDTH", 1, 65536, 1, "pixel", 7, 2),
        integer("Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", 0, 65536, 1, "pixel", 7, 2),
        integer("Height", "FG_CAMERASIMULATOR_HEIGHT", 1, 65536, 1, "pixel", 7, 2),
        integer("Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", 0, 65536, 1, "pixel", 7, 2),
        enumeration("Pattern", "FG_CAMERASIMULATOR_PATTERN", 7, 1, EnumRun::SimulatorPattern),
        integer("Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", 0, 255, 1, "pixel value", 7, 2),
        enumeration("Roll", "FG_CAMERASIMULATOR_ROLL", 7, 1, EnumRun::OnOff),
        enumeration("Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", 7, 1, EnumRun::SimulatorSelectMode),
        real("Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0, 4000, kEpsilon, "MHz", 7, 2),
        real("Line Rate", "FG_CAMERASIMULATOR_LINERATE", 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        real("Framerate", "FG_CAMERASIMULATOR_FRAMERATE", 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        enumeration("Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", 7, 1, EnumRun::SimulatorTriggerMode),
        integer("Active Parts", "FG_CAMERASIMULATOR_ACTIVE", 4, 2000, 1, "pixel", 1, 1),
        integer("Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", 4, 2000, 1, "pixel", 1, 1),
    end(),
    };
}();

// The full Bayer table, in this order: the head, four pulse-form generator groups of six rows, the
// CC Signal Mapping category, four CC rows, its end row, the tail, and the miscellaneous rows. The
// explicit pieces come to 170 rows (54 + 24 + 1 + 4 + 1 + 86), which leaves 44 of the declared 214
// for miscellaneousRows<EnumRun>(); this size must be kept in step with any piece. The head leaves
// Trigger open, so the generator groups and CC Signal Mapping nest under it. The tail closes every
// category, so the miscellaneous rows start at top level.
inline constexpr std::array<px5::applet::CatalogueRow, 214> kBayerCatalogue = px5::applet::joinRows(
    kBayerCatalogueHead, px5::applet::repeatedGroup<4, PulseFormGeneratorRows{}>(),
    std::array{px5::applet::category("CC Signal Mapping")},
    px5::applet::repeatedGroup<4, CcSelectRow{}>(), std::array{px5::applet::end()},
    kBayerCatalogueTail, px5::applet::miscellaneousRows<EnumRun>());
// clang-format on

// Ranges of the gray and RGB applets, whose sensors need no even height.
inline constexpr std::array<px5::applet::RowEdit, 6> kPlainSensorRanges{
    px5::applet::setMinimum("FG_SENSORHEIGHT", 1),
    px5::applet::setMinimum("FG_HEIGHT", 1),
    px5::applet::setMaximum("FG_YOFFSET", 65534),
    px5::applet::setMinimum("FG_CAMERASIMULATOR_ACTIVE", 1),
    px5::applet::setMinimum("FG_CAMERASIMULATOR_PASSIVE", 1),
    px5::applet::setMinimum("FG_DEBUGOUTYPOS", 1),
};

}  // namespace px5::dual_area
