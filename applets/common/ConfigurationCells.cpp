// The cached fields of the configuration keys, by parameter name.
#include "ConfigurationCells.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "PortContext.h"

namespace px5::applet {
namespace {

// One table row: a parameter name and a function that finds that parameter's field inside a given
// PortValues, so one constant table serves every port's values.
struct CellRow {
    std::string_view name;
    // The accessor takes the PortValues each time rather than storing a pointer, because kCells is
    // constexpr and holds no port's storage; the returned pointer refers into whichever `values`
    // is passed.
    CachedCell (*cell)(PortValues& values);
};

// One function per index, so each pulse-form generator's field has a plain function pointer that
// fits a CellRow in the constexpr table; generator 2's width row uses pulseWidth<2>.
template <std::size_t I>
CachedCell pulseDownscale(PortValues& v) {
    return &v.areaTrigger.pulseForms[I].downscale;
}
template <std::size_t I>
CachedCell pulsePhase(PortValues& v) {
    return &v.areaTrigger.pulseForms[I].phase;
}
template <std::size_t I>
CachedCell pulseDelay(PortValues& v) {
    return &v.areaTrigger.pulseForms[I].delay;
}
template <std::size_t I>
CachedCell pulseWidth(PortValues& v) {
    return &v.areaTrigger.pulseForms[I].width;
}
template <std::size_t I>
CachedCell ccSelect(PortValues& v) {
    return &v.outputs.ccSelect[I];
}
// The board-wide output selections as given through this port: the load
// stores a file's value here, the setter then selects it for the board.
template <std::size_t I>
CachedCell outputSelect(PortValues& v) {
    // The table maps the eight rear outputs to slots 0 to 7 and the two front outputs to slots 8
    // and 9.
    return &v.outputs.outputSelect[I];
}

// The lambda captures nothing, so it converts to the plain function pointer CellRow::cell needs;
// `field` is a member path pasted after `v.`, so `board.timeout` yields `&v.board.timeout`.
#define PX5_CELL(name, field)                                      \
    CellRow {                                                      \
        name, [](PortValues& v) -> CachedCell { return &v.field; } \
    }

// clang-format off
constexpr CellRow kCells[] = {
    PX5_CELL("FG_TIMEOUT", board.timeout),
    PX5_CELL("FG_CAMERA_LINK_CAMTYPE", cameraLink.cameraType),
    PX5_CELL("FG_USEDVAL", cameraLink.useDval),
    PX5_CELL("FG_DEBUGSOURCE", debug.source),
    PX5_CELL("FG_DEBUGINENABLE", debug.inEnable),
    PX5_CELL("FG_DEBUGFILE", debug.file),
    PX5_CELL("FG_DEBUGOUTENABLE", debug.outEnable),
    PX5_CELL("FG_TAPGEOMETRY", geometry.tapGeometry),
    PX5_CELL("FG_SENSORWIDTH", geometry.sensorWidth),
    PX5_CELL("FG_SENSORHEIGHT", geometry.sensorHeight),
    PX5_CELL("FG_VANTAGEPOINT", geometry.vantagePoint),
    PX5_CELL("FG_WIDTH", geometry.width),
    PX5_CELL("FG_HEIGHT", geometry.height),
    PX5_CELL("FG_XOFFSET", geometry.xOffset),
    PX5_CELL("FG_YOFFSET", geometry.yOffset),
    PX5_CELL("FG_FORMAT", colour.format),
    PX5_CELL("FG_BITALIGNMENT", colour.bitAlignment),
    PX5_CELL("FG_CUSTOM_BIT_SHIFT_RIGHT", colour.customBitShift),
    PX5_CELL("FG_CAMERASIMULATOR_ENABLE", simulator.enable),
    PX5_CELL("FG_CAMERASIMULATOR_WIDTH", simulator.width),
    PX5_CELL("FG_CAMERASIMULATOR_LINE_GAP", simulator.lineGap),
    PX5_CELL("FG_CAMERASIMULATOR_HEIGHT", simulator.height),
    PX5_CELL("FG_CAMERASIMULATOR_FRAME_GAP", simulator.frameGap),
    PX5_CELL("FG_CAMERASIMULATOR_PATTERN", simulator.pattern),
    PX5_CELL("FG_CAMERASIMULATOR_PATTERN_OFFSET", simulator.patternOffset),
    PX5_CELL("FG_CAMERASIMULATOR_ROLL", simulator.roll),
    PX5_CELL("FG_CAMERASIMULATOR_SELECT_MODE", simulator.selectMode),
    PX5_CELL("FG_CAMERASIMULATOR_PIXEL_FREQUENCY", simulator.pixelFrequency),
    PX5_CELL("FG_CAMERASIMULATOR_LINERATE", simulator.lineRate),
    PX5_CELL("FG_CAMERASIMULATOR_FRAMERATE", simulator.frameRate),
    PX5_CELL("FG_CAMERASIMULATOR_TRIGGER_MODE", simulator.triggerMode),
    PX5_CELL("FG_IMG_SELECT_PERIOD", lookupTables.imageSelectPeriod),
    PX5_CELL("FG_IMG_SELECT", lookupTables.imageSelect),
    PX5_CELL("FG_LUT_TYPE", lookupTables.type),
    PX5_CELL("FG_LUT_CUSTOM_FILE", lookupTables.customFile),
    PX5_CELL("FG_PROCESSING_OFFSET", lookupTables.processingOffset),
    PX5_CELL("FG_PROCESSING_GAIN", lookupTables.processingGain),
    PX5_CELL("FG_PROCESSING_GAMMA", lookupTables.processingGamma),
    PX5_CELL("FG_PROCESSING_INVERT", lookupTables.processingInvert),
    PX5_CELL("FG_BAYERINIT", colour.bayerInit),
    PX5_CELL("FG_SCALINGFACTOR_GREEN", colour.scalingFactorGreen),
    PX5_CELL("FG_SCALINGFACTOR_RED", colour.scalingFactorRed),
    PX5_CELL("FG_SCALINGFACTOR_BLUE", colour.scalingFactorBlue),
    PX5_CELL("FG_TRIGGER_FRAMESPERSECOND", areaTrigger.framesPerSecond),
    PX5_CELL("FG_TRIGGERIN_DEBOUNCE", areaTrigger.inputDebounce),
    PX5_CELL("FG_TRIGGERIN_SRC", areaTrigger.inputSource),
    PX5_CELL("FG_TRIGGERIN_POLARITY", areaTrigger.inputPolarity),
    PX5_CELL("FG_TRIGGERIN_DOWNSCALE", areaTrigger.inputDownscale),
    PX5_CELL("FG_TRIGGERIN_DOWNSCALE_PHASE", areaTrigger.inputDownscalePhase),
    PX5_CELL("FG_TRIGGERIN_STATS_SOURCE", areaTrigger.statisticsSource),
    PX5_CELL("FG_TRIGGERIN_STATS_POLARITY", areaTrigger.statisticsPolarity),
    PX5_CELL("FG_TRIGGER_MULTIPLY_PULSES", areaTrigger.multiplyPulses),
    PX5_CELL("FG_TRIGGERQUEUE_MODE", areaTrigger.queueMode),
    PX5_CELL("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", areaTrigger.queueOnThreshold),
    PX5_CELL("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", areaTrigger.queueOffThreshold),
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", pulseDownscale<0>},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", pulsePhase<0>},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", pulseDelay<0>},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", pulseWidth<0>},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", pulseDownscale<1>},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", pulsePhase<1>},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", pulseDelay<1>},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", pulseWidth<1>},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", pulseDownscale<2>},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", pulsePhase<2>},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", pulseDelay<2>},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", pulseWidth<2>},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", pulseDownscale<3>},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", pulsePhase<3>},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", pulseDelay<3>},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", pulseWidth<3>},
    {"FG_TRIGGERCC_SELECT0", ccSelect<0>},
    {"FG_TRIGGERCC_SELECT1", ccSelect<1>},
    {"FG_TRIGGERCC_SELECT2", ccSelect<2>},
    {"FG_TRIGGERCC_SELECT3", ccSelect<3>},
    {"FG_TRIGGEROUT_SELECT_GPO_0", outputSelect<0>},
    {"FG_TRIGGEROUT_SELECT_GPO_1", outputSelect<1>},
    {"FG_TRIGGEROUT_SELECT_GPO_2", outputSelect<2>},
    {"FG_TRIGGEROUT_SELECT_GPO_3", outputSelect<3>},
    {"FG_TRIGGEROUT_SELECT_GPO_4", outputSelect<4>},
    {"FG_TRIGGEROUT_SELECT_GPO_5", outputSelect<5>},
    {"FG_TRIGGEROUT_SELECT_GPO_6", outputSelect<6>},
    {"FG_TRIGGEROUT_SELECT_GPO_7", outputSelect<7>},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", outputSelect<8>},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", outputSelect<9>},
    PX5_CELL("FG_TRIGGEROUT_STATS_SOURCE", outputs.statisticsSource),
    PX5_CELL("FG_TRIGGER_OUTPUT_EVENT_SELECT", outputs.outputEventSelect),
};
// clang-format on
#undef PX5_CELL

}  // namespace

// Finds the field cached for `name` in this port's values; the pointer stays valid only as long as
// the PortValues returned by port.values().
CachedCell cachedCell(PortContext& port, std::string_view name) {
    // Linear search over the whole table in table order; if a name appeared twice, the first row
    // would win.
    const auto* row = std::find_if(std::begin(kCells), std::end(kCells),
                                   [name](const CellRow& r) { return r.name == name; });
    // An unknown name gives a default-constructed CachedCell; cellValue and storeInCell both
    // accept it.
    return row == std::end(kCells) ? CachedCell{} : row->cell(port.values());
}

// Reads the field a cell points to as a ConfigValue, choosing the alternative by the field's type.
ConfigValue cellValue(const CachedCell& cell) {
    struct Read {
        // A cell that points nowhere reads as integer 0, so an unknown name cannot be told from a
        // stored 0 here.
        ConfigValue operator()(std::monostate) const { return std::int32_t{0}; }
        ConfigValue operator()(std::int32_t* field) const { return *field; }
        ConfigValue operator()(std::uint32_t* field) const {
            // Unsigned fields come back as int32_t; 4294967295 reads as -1, and values up to
            // 2147483647 read unchanged.
            return static_cast<std::int32_t>(*field);
        }
        ConfigValue operator()(double* field) const { return *field; }
        ConfigValue operator()(std::string* field) const { return *field; }
    };
    return std::visit(Read{}, cell);
}

// Writes `value` into the field only when the value's kind fits the field's type; any other
// pairing, or an empty cell, leaves everything unchanged and reports nothing.
void storeInCell(const CachedCell& cell, const ConfigValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        // At most one of these two tests can match, since the cell holds a single alternative.
        if (auto* const* field = std::get_if<std::int32_t*>(&cell)) **field = *integer;
        if (auto* const* field = std::get_if<std::uint32_t*>(&cell))
            **field = static_cast<std::uint32_t>(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        // Only a double field takes a real; a real sent to an integer field, or an integer sent to
        // a double field, is dropped.
        if (auto* const* field = std::get_if<double*>(&cell)) **field = *real;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // The string is copied into the cached field; a text sent to a numeric field is dropped.
        if (auto* const* field = std::get_if<std::string*>(&cell)) **field = *text;
    }
}

}  // namespace px5::applet
