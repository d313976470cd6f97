// The catalogue table of the dual base area applets and where each
// enumeration run lies in each applet's entry table.
#include <cstdint>
#include <stdexcept>

#include "DualAreaCatalogue.h"

namespace px5::dual_area {
namespace {

using Run = EnumRun;

// Step of doubles whose values are not stepped.
constexpr double kEpsilon = 2.220446049250313e-16;
// "µs" in the applet's 8-bit texts.
constexpr const char* kMicroseconds =
    "\xB5"
    "s";

// A 32-bit descriptor word may be given as a signed or an unsigned value.
consteval int64_t word32(int64_t value) {
    // Accepts the union of the signed and unsigned 32-bit ranges, so a descriptor word can be
    // written either way. For example, -1 passes as a signed word, and 0xFFFFFFFE (4294967294)
    // passes because it does not exceed UINT32_MAX (4294967295). The function is consteval, so
    // reaching the throw makes the constant evaluation fail. A table row whose integer range does
    // not fit therefore stops the build rather than raising an exception at run time. A value that
    // passes is returned unchanged as int64_t, with no narrowing or reinterpretation.
    if (value < INT32_MIN || value > static_cast<int64_t>(UINT32_MAX)) {
        throw std::logic_error("value does not fit a 32-bit word");
    }
    return value;
}

// Builds the row that opens a group. Each row after it, up to the matching end(), is its child,
// and groups nest: "Trigger" holds "Trigger Input", which holds "External". The mask given here is
// stored only on the category row, and children keep their own masks rather than inheriting it.
// For example, "Red Gain" under the kInTavrin | kInDravos "White Balance" category carries
// kAllApplets. Name, unit and file filter are null, and every numeric slot and both runs are
// empty.
consteval CatalogueRow category(const char* label, VariantMask variants = kAllApplets) {
    // Positional aggregate initialisation. The slots run: kind, label, name, id; three 64-bit
    // integer range values; three double range values; unit, access, flags; two enumeration runs;
    // element count; file filter; applet mask. Every builder in this file fills the slots in this
    // same order.
    return CatalogueRow{
        RowKind::Category, label, nullptr, 0,         0,         0, 0,       0,       0, 0,
        nullptr,           0,     0,       EnumRun{}, EnumRun{}, 0, nullptr, variants};
}

// Closes the innermost open category, so nested groups must be closed inner first. For example,
// "External" is closed before "Software Trigger" opens inside "Trigger Input", and "Trigger Input"
// is closed before "Sequencer". This builder takes no mask parameter and sets kAllApplets, so the
// opening category row is the only part of a group that can vary by applet.
consteval CatalogueRow end() {
    return CatalogueRow{
        RowKind::End, nullptr, nullptr, 0,         0,         0, 0,       0,          0, 0,
        nullptr,      0,       0,       EnumRun{}, EnumRun{}, 0, nullptr, kAllApplets};
}

// Builds a 32-bit integer parameter. Minimum, maximum and step each go through word32. This is why
// "Downscale Phase" (maximum 0xFFFFFFFE) and "Debug Output Pixel" (maximum 0xFFFFFFFF) compile,
// while a bound beyond the 32-bit ranges has to use integer64. The three values are not compared
// with one another. Read-only status rows such as "Applet version" and "DMA Status" therefore
// carry 0, 0, 0, and "Send Pulses" carries 1, 1, 1.
consteval CatalogueRow integer(const char* label, const char* name, int32_t id, int64_t min,
                               int64_t max, int64_t step, const char* unit, int32_t access,
                               int32_t flags, VariantMask variants = kAllApplets) {
    // The checked bounds fill the three integer range slots, and the double range slots stay 0.
    // The element count stays 0 and the file filter stays null, which separates these rows from
    // integerArray and text rows that share the same layout.
    return CatalogueRow{RowKind::Integer,
                        label,
                        name,
                        id,
                        word32(min),
                        word32(max),
                        word32(step),
                        0,
                        0,
                        0,
                        unit,
                        access,
                        flags,
                        EnumRun{},
                        EnumRun{},
                        0,
                        nullptr,
                        variants};
}

// Same layout as integer(), but with RowKind::Integer64 and without word32. Bounds here may use
// the full int64_t range. "Debug Write Pixel" and "FPGA DNA" need this because their maximum,
// 0x01FFFFFFFFFFFFFF, exceeds UINT32_MAX and would fail word32 at compile time.
consteval CatalogueRow integer64(const char* label, const char* name, int32_t id, int64_t min,
                                 int64_t max, int64_t step, const char* unit, int32_t access,
                                 int32_t flags, VariantMask variants = kAllApplets) {
    // Minimum, maximum and step are stored as given in the integer range slots. No value is
    // checked, since the slots already hold int64_t.
    return CatalogueRow{RowKind::Integer64,
                        label,
                        name,
                        id,
                        min,
                        max,
                        step,
                        0,
                        0,
                        0,
                        unit,
                        access,
                        flags,
                        EnumRun{},
                        EnumRun{},
                        0,
                        nullptr,
                        variants};
}

// Builds an array parameter. The elements argument is the entry count, and minimum, maximum and
// step bound each entry; all three go through word32 as in integer(). The colour LUT rows use 4096
// entries in 0..4095, and the kInSelvar "LUT Values" row uses 4096 entries in 0..65535. For
// kInDravos, kRangeDeltas lists 256 entries with a maximum of 255 for each colour table.
consteval CatalogueRow integerArray(const char* label, const char* name, int32_t id,
                                    uint32_t elements, int64_t min, int64_t max, int64_t step,
                                    const char* unit, int32_t access, int32_t flags,
                                    VariantMask variants = kAllApplets) {
    // The entry count goes into the slot after the two enumeration runs. This is the only builder
    // in this file that puts a nonzero value there; all the others write 0.
    return CatalogueRow{RowKind::IntegerArray,
                        label,
                        name,
                        id,
                        word32(min),
                        word32(max),
                        word32(step),
                        0,
                        0,
                        0,
                        unit,
                        access,
                        flags,
                        EnumRun{},
                        EnumRun{},
                        elements,
                        nullptr,
                        variants};
}

consteval CatalogueRow real(const char* label, const char* name, int32_t id, double min, double max,
                            double step, const char* unit, int32_t access, int32_t flags,
                            VariantMask variants = kAllApplets) {
    // The unit is stored as passed. Several rows pass kMicroseconds here instead of a literal, so
    // that text reaches the row unchanged.
    return CatalogueRow{
        RowKind::Double, label, name,      id,        0, 0,       0,       min, max, step, unit,
        access,          flags, EnumRun{}, EnumRun{}, 0, nullptr, variants};
}

// Strings and enumerations carry the empty unit text.
consteval CatalogueRow text(const char* label, const char* name, int32_t id, const char* fileFilter,
                            int32_t access, int32_t flags, VariantMask variants = kAllApplets) {
    // The file filter goes into the slot before the applet mask and is stored exactly as given.
    // Rows that name no file pass "", as "Applet Id" and "Debug File" do, while "Load File" and
    // "Save File" both use "*.lut". All numeric slots stay 0, the element count is 0, and both
    // runs are empty.
    return CatalogueRow{
        RowKind::String, label, name,      id,        0, 0,          0,       0, 0, 0, "",
        access,          flags, EnumRun{}, EnumRun{}, 0, fileFilter, variants};
}

// Port B takes its entries from `runPort1`.
consteval CatalogueRow enumeration(const char* label, const char* name, int32_t id, int32_t access,
                                   int32_t flags, EnumRun run, EnumRun runPort1,
                                   VariantMask variants = kAllApplets) {
    // Enumeration rows leave every numeric slot at 0 and the file filter null. Their allowed
    // entries come only from the two run slots: run fills the first and runPort1 the second. Rows
    // such as "CC0" or "Output GPO 0" pass SignalSourceProcess0 and SignalSourceProcess1, and
    // "Area Trigger Mode" passes AreaTriggerModeProcess0 and AreaTriggerModeProcess1, so each port
    // has its own entry run.
    return CatalogueRow{RowKind::Enumeration,
                        label,
                        name,
                        id,
                        0,
                        0,
                        0,
                        0,
                        0,
                        0,
                        "",
                        access,
                        flags,
                        run,
                        runPort1,
                        0,
                        nullptr,
                        variants};
}

// Single-run form. It forwards run into both run slots, so both ports read the same entries. For
// example, "Use DVAL" lists Run::YesNo for each port, and "Enabled" lists Run::OnOff with
// kInSelvar as its mask.
consteval CatalogueRow enumeration(const char* label, const char* name, int32_t id, int32_t access,
                                   int32_t flags, EnumRun run, VariantMask variants = kAllApplets) {
    return enumeration(label, name, id, access, flags, run, run, variants);
}

// Columns: label, SDK name, SDK id, [element count,] minimum, maximum, step,
// unit, access, flags, [enumeration run(s) | file filter], applets (all when
// not given). A category's children follow it in creation order until its
// end().
// clang-format off
constexpr CatalogueRow kRows[] = {
    category("Camera Link"),
        enumeration("Input Format", "FG_CAMERA_LINK_CAMTYPE", 11011, 7, 1, Run::CameraLinkFormat),
        enumeration("Use DVAL", "FG_USEDVAL", 5025, 7, 1, Run::YesNo),
        integer("Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", 11012, 0, 1, 1, "", 7, 1),
        integer("Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", 11013, 0, 85, 1, "MHz", 1, 1),
    end(),
    category("Tap Geometry"),
        enumeration("Tap Geometry", "FG_TAPGEOMETRY", 300111, 3, 1, Run::TapGeometry),
        integer("Sensor Width", "FG_SENSORWIDTH", 200220, 8, 16384, 1, "pixel", 3, 2),
        integer("Sensor Height", "FG_SENSORHEIGHT", 200221, 4, 65535, 1, "pixel", 3, 2),
        enumeration("Vantage Point", "FG_VANTAGEPOINT", 300112, 3, 1, Run::VantagePoint),
    end(),
    category("ROI"),
        integer("Width", "FG_WIDTH", 100, 8, 16384, 4, "pixel", 3, 2),
        integer("Height", "FG_HEIGHT", 200, 4, 65535, 1, "pixel", 3, 2),
        integer("XOffset", "FG_XOFFSET", 300, 0, 16376, 4, "pixel", 3, 2),
        integer("YOffset", "FG_YOFFSET", 400, 0, 65531, 1, "pixel", 3, 2),
    end(),
    category("Trigger"),
        category("Trigger Input"),
            category("External"),
                real("Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 300204, 0.048, 1.512, 0.024, kMicroseconds, 7, 1),
                integer("Digital Input at GPI", "FG_GPI", 140100, 0, 255, 1, "", 1, 1),
                integer("Digital Input at Front GPI", "FG_FRONT_GPI", 200382, 0, 15, 1, "", 1, 1),
                enumeration("Source", "FG_TRIGGERIN_SRC", 8110, 7, 1, Run::TriggerInputSource),
                enumeration("Polarity", "FG_TRIGGERIN_POLARITY", 8116, 7, 1, Run::Polarity),
                integer("Input Downscale", "FG_TRIGGERIN_DOWNSCALE", 300205, 1, 2147483647, 1, "", 7, 2),
                integer("Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, 0, 0xFFFFFFFE, 1, "", 7, 2),
            end(),
            category("Software Trigger"),
                integer("Send Pulses", "FG_SENDSOFTWARETRIGGER", 8800, 1, 1, 1, "pulses", 7, 2),
                enumeration("Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", 110075, 1, 1, Run::SoftwareTriggerBusy),
                integer("Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, 0, 2040, 1, "pulses", 1, 2),
            end(),
            category("Statistics"),
                enumeration("Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", 200398, 7, 1, Run::TriggerInputSource),
                enumeration("Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", 200399, 7, 1, Run::Polarity),
                integer("Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", 300207, 0, 65535, 1, "pulses", 1, 1),
                enumeration("Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, 7, 1, Run::Apply),
                real("Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", 300209, 0, 125000000, kEpsilon, "Hz", 1, 1),
                real("Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, 0, 125000000, kEpsilon, "Hz", 1, 1),
                real("Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, 0, 125000000, kEpsilon, "Hz", 1, 1),
                enumeration("Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, 7, 1, Run::Apply),
            end(),
        end(),
        category("Sequencer"),
            integer("Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", 300213, 1, 65535, 1, "", 7, 1),
        end(),
        category("Queue"),
            enumeration("Queue Mode", "FG_TRIGGERQUEUE_MODE", 300214, 7, 1, Run::OnOff),
            integer("Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", 300215, 0, 2040, 1, "pulses", 1, 1),
            integer("Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, 2, 2047, 1, "pulses", 7, 1),
            integer("Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, 2, 2047, 1, "pulses", 7, 1),
        end(),
        category("Pulse Form Generator 0"),
            integer("Downscale", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, 1, 7, 1, "", 7, 2),
            integer("Phase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, 0, 6, 1, "", 7, 2),
            real("Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, 0, 34000000, 0.008, kMicroseconds, 7, 1),
            real("Signal Width", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, 1, 68000000, 0.008, kMicroseconds, 7, 1),
        end(),
        category("Pulse Form Generator 1"),
            integer("Downscale", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, 1, 7, 1, "", 7, 2),
            integer("Phase", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, 0, 6, 1, "", 7, 2),
            real("Delay", "FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, 0, 34000000, 0.008, kMicroseconds, 7, 1),
            real("Signal Width", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, 1, 68000000, 0.008, kMicroseconds, 7, 1),
        end(),
        category("Pulse Form Generator 2"),
            integer("Downscale", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, 1, 7, 1, "", 7, 2),
            integer("Phase", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, 0, 6, 1, "", 7, 2),
            real("Delay", "FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, 0, 34000000, 0.008, kMicroseconds, 7, 1),
            real("Signal Width", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, 1, 68000000, 0.008, kMicroseconds, 7, 1),
        end(),
        category("Pulse Form Generator 3"),
            integer("Downscale", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, 1, 7, 1, "", 7, 2),
            integer("Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, 0, 6, 1, "", 7, 2),
            real("Delay", "FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, 0, 34000000, 0.008, kMicroseconds, 7, 1),
            real("Signal Width", "FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, 1, 68000000, 0.008, kMicroseconds, 7, 1),
        end(),
        category("CC Signal Mapping"),
            enumeration("CC0", "FG_TRIGGERCC_SELECT0", 300250, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("CC1", "FG_TRIGGERCC_SELECT1", 300251, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("CC2", "FG_TRIGGERCC_SELECT2", 300252, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("CC3", "FG_TRIGGERCC_SELECT3", 300253, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
        end(),
        category("Digital Output"),
            category("Statistics"),
                enumeration("Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202, 1, 1, Run::YesNo),
                enumeration("Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, 7, 1, Run::Apply),
                enumeration("Source", "FG_TRIGGEROUT_STATS_SOURCE", 300236, 7, 1, Run::PulseGenerator),
                integer("Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, 0, 65535, 1, "pulses", 1, 1),
                enumeration("Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, 7, 1, Run::Apply),
                enumeration("Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, 1, 1, Run::YesNo),
                enumeration("Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, 7, 1, Run::Apply),
            end(),
            enumeration("Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0", 200384, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1", 200385, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2", 200386, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3", 200387, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output GPO 4 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_4", 200388, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output GPO 5 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_5", 200389, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output GPO 6 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_6", 200390, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output GPO 7 (not available on Brevlane)", "FG_TRIGGEROUT_SELECT_GPO_7", 200391, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
            enumeration("Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, 7, 1, Run::SignalSourceProcess0, Run::SignalSourceProcess1),
        end(),
        category("Output Event"),
            enumeration("Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, 7, 1, Run::PulseGenerator),
        end(),
        enumeration("Area Trigger Mode", "FG_AREATRIGGERMODE", 300200, 7, 1, Run::AreaTriggerModeProcess0, Run::AreaTriggerModeProcess1),
        enumeration("Trigger State", "FG_TRIGGERSTATE", 300201, 7, 1, Run::TriggerState),
        real("Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", 90, 0.0291038304567337, 12500000, kEpsilon, "Hz", 7, 2),
    end(),
    category("Overflow"),
        integer("Buffer fill level", "FG_FILLLEVEL", 110086, 0, 100, 1, "%", 1, 1),
        integer("Buffer overflow", "FG_OVERFLOW", 110087, 0, 1, 1, "", 1, 1),
    end(),
    category("Image Selector"),
        integer("Image select period", "FG_IMG_SELECT_PERIOD", 25110, 1, 256, 1, "image", 7, 1),
        integer("Image select", "FG_IMG_SELECT", 25111, 0, 255, 1, "image", 7, 1),
    end(),
    category("White Balance", kInTavrin | kInDravos),
        real("Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, 0, 3.9990234375, 0.0009765625, "", 7, 1, kInTavrin),
        real("Red Gain", "FG_SCALINGFACTOR_RED", 13000, 0, 3.9990234375, 0.0009765625, "", 7, 1),
        real("Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, 0, 3.9990234375, 0.0009765625, "", 7, 1),
        real("Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, 0, 3.9990234375, 0.0009765625, "", 7, 1, kInDravos),
    end(),
    category("Bayer Filter", kInTavrin),
        enumeration("Bayer Init Value", "FG_BAYERINIT", 13020, 3, 1, Run::BayerPattern),
    end(),
    category("Lookup Table"),
        category("Applet Properties"),
            enumeration("LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", 300006, 1, 1, Run::LutImplementation),
            integer("LUT In Bits", "FG_LUT_IN_BITS", 300007, 0, 0, 0, "bit", 1, 1),
            integer("LUT Out Bits", "FG_LUT_OUT_BITS", 300008, 0, 0, 0, "bit", 1, 1),
        end(),
        enumeration("Enabled", "FG_LUT_ENABLE", 12030, 7, 1, Run::OnOff, kInSelvar),
        enumeration("Type", "FG_LUT_TYPE", 110017, 7, 1, Run::LutType),
        integerArray("Red LUT Values", "FG_LUT_VALUE_RED", 300009, 4096, 0, 4095, 1, "", 7, 1, kInTavrin | kInDravos),
        integerArray("Green LUT Values", "FG_LUT_VALUE_GREEN", 300010, 4096, 0, 4095, 1, "", 7, 1, kInTavrin | kInDravos),
        integerArray("Blue LUT Values", "FG_LUT_VALUE_BLUE", 300011, 4096, 0, 4095, 1, "", 7, 1, kInTavrin | kInDravos),
        integerArray("LUT Values", "FG_LUT_VALUE", 300001, 4096, 0, 65535, 1, "", 7, 1, kInSelvar),
        text("Load File", "FG_LUT_CUSTOM_FILE", 300000, "*.lut", 7, 1),
        text("Save File", "FG_LUT_SAVE_FILE", 110021, "*.lut", 7, 1),
    end(),
    category("Processing"),
        real("Offset", "FG_PROCESSING_OFFSET", 300004, -1, 1, kEpsilon, "", 7, 1),
        real("Gain", "FG_PROCESSING_GAIN", 300002, 0, 4096, kEpsilon, "", 7, 1),
        real("Gamma", "FG_PROCESSING_GAMMA", 300003, -1000, 1000, kEpsilon, "", 7, 1),
        enumeration("Invert", "FG_PROCESSING_INVERT", 300005, 7, 1, Run::OnOff),
    end(),
    category("Output Format"),
        enumeration("Output Format", "FG_FORMAT", 700, 3, 1, Run::OutputFormat),
        enumeration("Alignment", "FG_BITALIGNMENT", 4010, 7, 1, Run::BitAlignment, kInTavrin | kInSelvar),
        integer("Pixel Depth", "FG_PIXELDEPTH", 4000, 0, 128, 1, "bit", 1, 1),
        integer("Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, 0, 15, 1, "bit", 7, 2, kInTavrin | kInSelvar),
    end(),
    category("Camera Simulator"),
        enumeration("Image Source", "FG_CAMERASIMULATOR_ENABLE", 30099, 7, 1, Run::SimulatorSource),
        integer("Width", "FG_CAMERASIMULATOR_WIDTH", 30102, 1, 65536, 1, "pixel", 7, 2),
        integer("Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", 30105, 0, 65536, 1, "pixel", 7, 2),
        integer("Height", "FG_CAMERASIMULATOR_HEIGHT", 200322, 1, 65536, 1, "pixel", 7, 2),
        integer("Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", 200325, 0, 65536, 1, "pixel", 7, 2),
        enumeration("Pattern", "FG_CAMERASIMULATOR_PATTERN", 200326, 7, 1, Run::SimulatorPattern),
        integer("Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, 0, 255, 1, "pixel value", 7, 2),
        enumeration("Roll", "FG_CAMERASIMULATOR_ROLL", 200327, 7, 1, Run::OnOff),
        enumeration("Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", 200328, 7, 1, Run::SimulatorSelectMode),
        real("Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, 0, 4000, kEpsilon, "MHz", 7, 2),
        real("Line Rate", "FG_CAMERASIMULATOR_LINERATE", 200329, 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        real("Framerate", "FG_CAMERASIMULATOR_FRAMERATE", 200352, 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        enumeration("Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, 7, 1, Run::SimulatorTriggerMode),
        integer("Active Parts", "FG_CAMERASIMULATOR_ACTIVE", 30101, 4, 2000, 1, "pixel", 1, 1),
        integer("Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", 30100, 4, 2000, 1, "pixel", 1, 1),
    end(),
    category("Miscellaneous"),
        category("Debug"),
            category("Input"),
                enumeration("Debug Input Mode", "FG_DEBUGINENABLE", 900002, 7, 1, Run::OnOff),
                text("Debug File", "FG_DEBUGFILE", 900000, "", 7, 1),
                enumeration("Debug Insert Image", "FG_DEBUGINSERT", 900003, 7, 1, Run::Apply),
                integer64("Debug Write Pixel", "FG_DEBUGWRITEPIXEL", 900010, 0, 0x01FFFFFFFFFFFFFF, 1, "", 7, 2),
                enumeration("Debug Write Flag", "FG_DEBUGWRITEFLAG", 900011, 7, 1, Run::DebugWriteFlag),
                enumeration("Debug Write Ready", "FG_DEBUGREADY", 900012, 1, 1, Run::YesNo),
            end(),
            category("Output"),
                enumeration("Debug Output Mode", "FG_DEBUGOUTENABLE", 900004, 7, 1, Run::OnOff),
                integer("Debug Output XPosition", "FG_DEBUGOUTXPOS", 900007, 8, 16384, 1, "pixel", 1, 1),
                integer("Debug Output YPosition", "FG_DEBUGOUTYPOS", 900008, 4, 65535, 1, "pixel", 1, 1),
                integer("Debug Output Pixel", "FG_DEBUGOUTPIXEL", 900009, 0, 0xFFFFFFFF, 1, "pixel", 1, 2),
            end(),
            integer("Debug Source", "FG_DEBUGSOURCE", 900001, 0, 10, 1, "", 7, 2),
            text("Debug Source Name", "FG_DEBUGSOURCENAME", 900006, "", 1, 1),
            text("Debug Save Config", "FG_DEBUGSAVECONFIG", 900013, "*.mcf", 7, 1),
        end(),
        integer("Timeout", "FG_TIMEOUT", 600, 2, 2147483646, 1, "seconds", 7, 1),
        integer("Applet version", "FG_APPLET_VERSION", 24020, 0, 0, 0, "", 1, 1),
        integer("Applet revision", "FG_APPLET_REVISION", 24030, 0, 0, 0, "", 1, 1),
        text("Applet Id", "FG_APPLET_ID", 24010, "", 1, 1),
        text("Build Time", "FG_APPLET_BUILD_TIME", 24011, "", 1, 1),
        text("HAP file", "FG_HAP_FILE", 24108, "*.hap", 1, 1),
        integer("DMA Status", "FG_DMASTATUS", 24092, 0, 0, 0, "", 1, 1),
        integer("Camera Status", "FG_CAMSTATUS", 2000, 0, 1, 1, "", 1, 1),
        integer("Camera Status Extended", "FG_CAMSTATUS_EXTENDED", 2050, 0, 255, 1, "", 1, 1),
        real("FGPA Temperature", "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, 0, 1000, 0, "Celsius", 1, 1),
        real("FGPA Vcc Int", "FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, -1000, 1000, 0, "V", 1, 1),
        real("FGPA Vcc Aux", "FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, -1000, 1000, 0, "V", 1, 1),
        real("FGPA Vcc BRAM", "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, -1000, 1000, 0, "V", 1, 1),
        integer("Current Link Width", "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, 0, 15, 0, "lanes", 1, 1),
        real("Current Link Speed", "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, 0, 1000, 0, "GB/s", 1, 1),
        enumeration("PCIe Link Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, 1, 1, Run::YesNo),
        enumeration("PCIe Link Partner Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, 1, 1, Run::YesNo),
        integer("PCIe Trained Payload Size", "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, 0, 15, 0, "byte", 1, 1),
        enumeration("Extension Connector Present", "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378, 1, 1, Run::YesNo),
        enumeration("Alternative Board Detection", "FG_ALTERNATIVE_BOARD_DETECTION", 200381, 1, 1, Run::OnOff),
        enumeration("PoCL State Port A", "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379, 1, 1, Run::PoclState),
        enumeration("PoCL State Port B", "FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380, 1, 1, Run::PoclState),
        integer64("FPGA DNA", "FG_SYSTEMMONITOR_FPGA_DNA", 200349, 0, 0x01FFFFFFFFFFFFFF, 0, "", 1, 1),
    end(),

};
// clang-format on

}  // namespace

namespace {

// Range values that differ from the rows above.
// clang-format off
constexpr RangeDelta kRangeDeltas[] = {
    {kInSelvar | kInDravos, 200221, RangeField::Min, 1},      // FG_SENSORHEIGHT
    {kInSelvar | kInDravos, 200, RangeField::Min, 1},         // FG_HEIGHT
    {kInSelvar | kInDravos, 400, RangeField::Max, 65534},     // FG_YOFFSET
    {kInSelvar | kInDravos, 30101, RangeField::Min, 1},       // FG_CAMERASIMULATOR_ACTIVE
    {kInSelvar | kInDravos, 30100, RangeField::Min, 1},       // FG_CAMERASIMULATOR_PASSIVE
    {kInSelvar | kInDravos, 900008, RangeField::Min, 1},      // FG_DEBUGOUTYPOS
    {kInDravos, 100, RangeField::Step, 1},                  // FG_WIDTH
    {kInDravos, 300, RangeField::Step, 1},                  // FG_XOFFSET
    {kInDravos, 300009, RangeField::ElementCount, 256},     // FG_LUT_VALUE_RED
    {kInDravos, 300009, RangeField::Max, 255},
    {kInDravos, 300010, RangeField::ElementCount, 256},     // FG_LUT_VALUE_GREEN
    {kInDravos, 300010, RangeField::Max, 255},
    {kInDravos, 300011, RangeField::ElementCount, 256},     // FG_LUT_VALUE_BLUE
    {kInDravos, 300011, RangeField::Max, 255},
    {kInDravos, 300002, RangeField::Max, 256},              // FG_PROCESSING_GAIN
};

// clang-format on

}  // namespace

// Returns a view over the static table, in declaration order and including every Category and End
// row. The array has static storage, so the span stays valid for the whole program. No filtering
// happens here: rows for every applet are returned. One SDK id may occur in more than one row. For
// example, FG_SCALINGFACTOR_GREEN (13030) appears first in "White Balance" with kInTavrin and last
// with kInDravos, so its position among the gains depends on the mask.
std::span<const CatalogueRow> catalogueRows() {
    // Converts the whole array, with its length taken from the array type. Adding or removing rows
    // needs no separate count, but each category must still have its matching end().
    return kRows;
}

// Returns the list of per-applet range overrides. Each entry gives an applet mask, an SDK id, the
// field to replace and the new value. Entries name rows by id, not by position, and one id can
// appear once per field: 300009 has both ElementCount 256 and Max 255. Worked example: FG_HEIGHT
// (200) has minimum 4 in kRows and is listed with minimum 1 for kInSelvar | kInDravos. FG_WIDTH's
// step of 4 is listed as 1 for kInDravos only.
std::span<const RangeDelta> rangeDeltas() {
    // Converts the static array to a span, so the view stays valid for the program's lifetime, as
    // with catalogueRows().
    return kRangeDeltas;
}

}  // namespace px5::dual_area
