// The cached fields of the configuration keys, by parameter name.
#include "ConfigurationCells.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

// Pairs a parameter name with the function that finds that parameter's field in a port's cached
// values. The function holds no port of its own, so one row serves every port.
struct CellRow {
    std::string_view name;
    // This is a plain function pointer, so each row names a template instantiation rather than a
    // lambda with captures. The field's pointer type converts to the matching CachedCell
    // alternative: int32_t*, uint32_t*, double* or std::string*.
    CachedCell (*cell)(PortValues& values);
};

// The cell of a cached field, of element I of a cached array, and of field
// `Field` of pulse-form generator I.
template <auto Field>
CachedCell cellOf(PortValues& v) {
    // Takes the address of the field that fieldOf reaches in `v` for member pointer Field. The
    // field's own type picks which CachedCell alternative the result holds.
    return &fieldOf<Field>(v);
}
template <auto Array, std::size_t I>
CachedCell elementOf(PortValues& v) {
    // Indexes the cached array at compile-time position I. For example,
    // FG_TRIGGEROUT_SELECT_FRONT_GPO_0 uses element 8 of outputSelect, the slot right after the
    // eight GPO entries 0 to 7.
    return &fieldOf<Array>(v)[I];
}
template <std::size_t I, auto Field>
CachedCell pulseForm(PortValues& v) {
    return &(fieldOf<&AreaTriggerValues::pulseForms>(v)[I].*Field);
}
// One half of the (source, polarity) pair I of a cached array of pairs.
template <auto Pairs, std::size_t I, auto Half>
CachedCell pairHalf(PortValues& v) {
    // Works like pulseForm but on an array of SignalPair. Half selects either the source or the
    // polarity member of pair I.
    return &(fieldOf<Pairs>(v)[I].*Half);
}
// These variable templates let each table row name its accessor briefly. The keys count from one
// and the indices from zero, so FG_CC1_SOURCE is ccSource<0> and FG_CC4_POLARITY is ccPolarity<3>.
template <std::size_t I>
constexpr auto ccSource = pairHalf<&SignalRoutingValues::cc, I, &SignalPair::source>;
template <std::size_t I>
constexpr auto ccPolarity = pairHalf<&SignalRoutingValues::cc, I, &SignalPair::polarity>;
// Several kinds of board signal share the one boardSignals array. GPO 0 to 7 use indices 0 to 7
// directly. The front GPOs, the analyzers and the custom events start at kFirstFrontGpoSignal,
// kFirstAnalyzerSignal and kFirstEventSignal. For example, FG_SIGNAL_ANALYZER_1_SOURCE reads
// boardSignals[kFirstAnalyzerSignal + 1].
template <std::size_t I>
constexpr auto boardSource = pairHalf<&SignalRoutingValues::boardSignals, I, &SignalPair::source>;
template <std::size_t I>
constexpr auto boardPolarity =
    pairHalf<&SignalRoutingValues::boardSignals, I, &SignalPair::polarity>;

// clang-format off
constexpr CellRow kCells[] = {
    {"FG_TIMEOUT", cellOf<&BoardStatusValues::timeout>},
    {"FG_CAMERA_LINK_CAMTYPE", cellOf<&CameraLinkValues::cameraType>},
    {"FG_USEDVAL", cellOf<&CameraLinkValues::useDval>},
    {"FG_DEBUGSOURCE", cellOf<&DebugValues::source>},
    {"FG_DEBUGINENABLE", cellOf<&DebugValues::inEnable>},
    {"FG_DEBUGFILE", cellOf<&DebugValues::file>},
    {"FG_DEBUGOUTENABLE", cellOf<&DebugValues::outEnable>},
    {"FG_TAPGEOMETRY", cellOf<&GeometryValues::tapGeometry>},
    {"FG_SENSORWIDTH", cellOf<&GeometryValues::sensorWidth>},
    {"FG_SENSORHEIGHT", cellOf<&GeometryValues::sensorHeight>},
    {"FG_VANTAGEPOINT", cellOf<&GeometryValues::vantagePoint>},
    {"FG_WIDTH", cellOf<&GeometryValues::width>},
    {"FG_HEIGHT", cellOf<&GeometryValues::height>},
    {"FG_XOFFSET", cellOf<&GeometryValues::xOffset>},
    {"FG_YOFFSET", cellOf<&GeometryValues::yOffset>},
    {"FG_FORMAT", cellOf<&ColourFormatValues::format>},
    {"FG_BITALIGNMENT", cellOf<&ColourFormatValues::bitAlignment>},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", cellOf<&ColourFormatValues::customBitShift>},
    {"FG_CAMERASIMULATOR_ENABLE", cellOf<&SimulatorValues::enable>},
    {"FG_CAMERASIMULATOR_WIDTH", cellOf<&SimulatorValues::width>},
    {"FG_CAMERASIMULATOR_LINE_GAP", cellOf<&SimulatorValues::lineGap>},
    {"FG_CAMERASIMULATOR_HEIGHT", cellOf<&SimulatorValues::height>},
    {"FG_CAMERASIMULATOR_FRAME_GAP", cellOf<&SimulatorValues::frameGap>},
    {"FG_CAMERASIMULATOR_PATTERN", cellOf<&SimulatorValues::pattern>},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", cellOf<&SimulatorValues::patternOffset>},
    {"FG_CAMERASIMULATOR_ROLL", cellOf<&SimulatorValues::roll>},
    {"FG_CAMERASIMULATOR_SELECT_MODE", cellOf<&SimulatorValues::selectMode>},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", cellOf<&SimulatorValues::pixelFrequency>},
    {"FG_CAMERASIMULATOR_LINERATE", cellOf<&SimulatorValues::lineRate>},
    {"FG_CAMERASIMULATOR_FRAMERATE", cellOf<&SimulatorValues::frameRate>},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", cellOf<&SimulatorValues::triggerMode>},
    {"FG_IMG_SELECT_PERIOD", cellOf<&LookupTableValues::imageSelectPeriod>},
    {"FG_IMG_SELECT", cellOf<&LookupTableValues::imageSelect>},
    {"FG_LUT_ENABLE", cellOf<&LookupTableValues::enable>},
    {"FG_LUT_TYPE", cellOf<&LookupTableValues::type>},
    {"FG_LUT_CUSTOM_FILE", cellOf<&LookupTableValues::customFile>},
    {"FG_PROCESSING_OFFSET", cellOf<&LookupTableValues::processingOffset>},
    {"FG_PROCESSING_GAIN", cellOf<&LookupTableValues::processingGain>},
    {"FG_PROCESSING_GAMMA", cellOf<&LookupTableValues::processingGamma>},
    {"FG_PROCESSING_INVERT", cellOf<&LookupTableValues::processingInvert>},
    {"FG_BAYERINIT", cellOf<&ColourFormatValues::bayerInit>},
    {"FG_SCALINGFACTOR_GREEN", cellOf<&ColourFormatValues::scalingFactorGreen>},
    {"FG_SCALINGFACTOR_RED", cellOf<&ColourFormatValues::scalingFactorRed>},
    {"FG_SCALINGFACTOR_BLUE", cellOf<&ColourFormatValues::scalingFactorBlue>},
    {"FG_TRIGGER_FRAMESPERSECOND", cellOf<&AreaTriggerValues::framesPerSecond>},
    {"FG_TRIGGERIN_DEBOUNCE", cellOf<&AreaTriggerValues::inputDebounce>},
    {"FG_TRIGGERIN_SRC", cellOf<&AreaTriggerValues::inputSource>},
    {"FG_TRIGGERIN_POLARITY", cellOf<&AreaTriggerValues::inputPolarity>},
    {"FG_TRIGGERIN_DOWNSCALE", cellOf<&AreaTriggerValues::inputDownscale>},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", cellOf<&AreaTriggerValues::inputDownscalePhase>},
    {"FG_TRIGGERIN_STATS_SOURCE", cellOf<&AreaTriggerValues::statisticsSource>},
    {"FG_TRIGGERIN_STATS_POLARITY", cellOf<&AreaTriggerValues::statisticsPolarity>},
    {"FG_TRIGGER_MULTIPLY_PULSES", cellOf<&AreaTriggerValues::multiplyPulses>},
    {"FG_TRIGGERQUEUE_MODE", cellOf<&AreaTriggerValues::queueMode>},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", cellOf<&AreaTriggerValues::queueOnThreshold>},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", cellOf<&AreaTriggerValues::queueOffThreshold>},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", pulseForm<0, &PulseFormValues::downscale>},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", pulseForm<0, &PulseFormValues::phase>},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", pulseForm<0, &PulseFormValues::delay>},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", pulseForm<0, &PulseFormValues::width>},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", pulseForm<1, &PulseFormValues::downscale>},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", pulseForm<1, &PulseFormValues::phase>},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", pulseForm<1, &PulseFormValues::delay>},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", pulseForm<1, &PulseFormValues::width>},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", pulseForm<2, &PulseFormValues::downscale>},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", pulseForm<2, &PulseFormValues::phase>},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", pulseForm<2, &PulseFormValues::delay>},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", pulseForm<2, &PulseFormValues::width>},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", pulseForm<3, &PulseFormValues::downscale>},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", pulseForm<3, &PulseFormValues::phase>},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", pulseForm<3, &PulseFormValues::delay>},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", pulseForm<3, &PulseFormValues::width>},
    {"FG_TRIGGERCC_SELECT0", elementOf<&OutputValues::ccSelect, 0>},
    {"FG_TRIGGERCC_SELECT1", elementOf<&OutputValues::ccSelect, 1>},
    {"FG_TRIGGERCC_SELECT2", elementOf<&OutputValues::ccSelect, 2>},
    {"FG_TRIGGERCC_SELECT3", elementOf<&OutputValues::ccSelect, 3>},
    // The board-wide output selections as given through this port: the load
    // stores a file's value here, the setter then selects it for the board.
    {"FG_TRIGGEROUT_SELECT_GPO_0", elementOf<&OutputValues::outputSelect, 0>},
    {"FG_TRIGGEROUT_SELECT_GPO_1", elementOf<&OutputValues::outputSelect, 1>},
    {"FG_TRIGGEROUT_SELECT_GPO_2", elementOf<&OutputValues::outputSelect, 2>},
    {"FG_TRIGGEROUT_SELECT_GPO_3", elementOf<&OutputValues::outputSelect, 3>},
    {"FG_TRIGGEROUT_SELECT_GPO_4", elementOf<&OutputValues::outputSelect, 4>},
    {"FG_TRIGGEROUT_SELECT_GPO_5", elementOf<&OutputValues::outputSelect, 5>},
    {"FG_TRIGGEROUT_SELECT_GPO_6", elementOf<&OutputValues::outputSelect, 6>},
    {"FG_TRIGGEROUT_SELECT_GPO_7", elementOf<&OutputValues::outputSelect, 7>},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", elementOf<&OutputValues::outputSelect, 8>},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", elementOf<&OutputValues::outputSelect, 9>},
    {"FG_TRIGGEROUT_STATS_SOURCE", cellOf<&OutputValues::statisticsSource>},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", cellOf<&OutputValues::outputEventSelect>},
    {"FG_LINETRIGGERMODE", cellOf<&LineTriggerValues::lineTriggerMode>},
    {"FG_EXSYNCON", cellOf<&LineTriggerValues::exsyncOn>},
    {"FG_LINETRIGGERINSRC", cellOf<&LineTriggerValues::lineTriggerInSrc>},
    {"FG_LINETRIGGERINPOLARITY", cellOf<&LineTriggerValues::lineTriggerInPolarity>},
    {"FG_LINETRIGGERDEBOUNCING", cellOf<&LineTriggerValues::lineTriggerDebouncing>},
    {"FG_LINE_DOWNSCALE", cellOf<&LineTriggerValues::lineDownscale>},
    {"FG_LINE_DOWNSCALEINIT", cellOf<&LineTriggerValues::lineDownscaleInit>},
    {"FG_SHAFTENCODERON", cellOf<&LineTriggerValues::shaftEncoderOn>},
    {"FG_SHAFTENCODERMODE", cellOf<&LineTriggerValues::shaftEncoderMode>},
    {"FG_SHAFTENCODERINSRC", cellOf<&LineTriggerValues::shaftEncoderInSrc>},
    {"FG_SHAFTENCODERLEADING", cellOf<&LineTriggerValues::shaftEncoderLeading>},
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", cellOf<&LineTriggerValues::shaftEncoderCompensationEnable>},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", cellOf<&LineTriggerValues::shaftEncoderCompensationCount>},
    {"FG_LINEPERIODE", cellOf<&LineTriggerValues::linePeriode>},
    {"FG_LINEEXPOSURE", cellOf<&LineTriggerValues::lineExposure>},
    {"FG_EXSYNCPOLARITY", cellOf<&LineTriggerValues::exsyncPolarity>},
    {"FG_LINETRIGGERDELAY", cellOf<&LineTriggerValues::lineTriggerDelay>},
    {"FG_IMGTRIGGERMODE", cellOf<&LineTriggerValues::imgTriggerMode>},
    {"FG_IMGTRIGGERON", cellOf<&LineTriggerValues::imgTriggerOn>},
    {"FG_FLASHON", cellOf<&LineTriggerValues::flashOn>},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", cellOf<&LineTriggerValues::imgTriggerAsyncHeight>},
    {"FG_IMGTRIGGERINSRC", cellOf<&LineTriggerValues::imgTriggerInSrc>},
    {"FG_IMGTRIGGERINPOLARITY", cellOf<&LineTriggerValues::imgTriggerInPolarity>},
    {"FG_IMGTRIGGERGATEDELAY", cellOf<&LineTriggerValues::imgTriggerGateDelay>},
    {"FG_IMGTRIGGERDEBOUNCING", cellOf<&LineTriggerValues::imgTriggerDebouncing>},
    {"FG_FLASH_POLARITY", cellOf<&LineTriggerValues::flashPolarity>},
    {"FG_STROBEPULSEDELAY", cellOf<&LineTriggerValues::strobePulseDelay>},
    {"FG_SETSOFTWARETRIGGER", cellOf<&LineTriggerValues::setSoftwareTrigger>},
    {"FG_CC1_SOURCE", ccSource<0>},
    {"FG_CC1_POLARITY", ccPolarity<0>},
    {"FG_CC2_SOURCE", ccSource<1>},
    {"FG_CC2_POLARITY", ccPolarity<1>},
    {"FG_CC3_SOURCE", ccSource<2>},
    {"FG_CC3_POLARITY", ccPolarity<2>},
    {"FG_CC4_SOURCE", ccSource<3>},
    {"FG_CC4_POLARITY", ccPolarity<3>},
    // The board-wide signal selections as given through this port (as the
    // area applets' output selections above).
    {"FG_TRIGGEROUT_GPO_0_SOURCE", boardSource<0>},
    {"FG_TRIGGEROUT_GPO_0_POLARITY", boardPolarity<0>},
    {"FG_TRIGGEROUT_GPO_1_SOURCE", boardSource<1>},
    {"FG_TRIGGEROUT_GPO_1_POLARITY", boardPolarity<1>},
    {"FG_TRIGGEROUT_GPO_2_SOURCE", boardSource<2>},
    {"FG_TRIGGEROUT_GPO_2_POLARITY", boardPolarity<2>},
    {"FG_TRIGGEROUT_GPO_3_SOURCE", boardSource<3>},
    {"FG_TRIGGEROUT_GPO_3_POLARITY", boardPolarity<3>},
    {"FG_TRIGGEROUT_GPO_4_SOURCE", boardSource<4>},
    {"FG_TRIGGEROUT_GPO_4_POLARITY", boardPolarity<4>},
    {"FG_TRIGGEROUT_GPO_5_SOURCE", boardSource<5>},
    {"FG_TRIGGEROUT_GPO_5_POLARITY", boardPolarity<5>},
    {"FG_TRIGGEROUT_GPO_6_SOURCE", boardSource<6>},
    {"FG_TRIGGEROUT_GPO_6_POLARITY", boardPolarity<6>},
    {"FG_TRIGGEROUT_GPO_7_SOURCE", boardSource<7>},
    {"FG_TRIGGEROUT_GPO_7_POLARITY", boardPolarity<7>},
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", boardSource<kFirstFrontGpoSignal + 0>},
    {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", boardPolarity<kFirstFrontGpoSignal + 0>},
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", boardSource<kFirstFrontGpoSignal + 1>},
    {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", boardPolarity<kFirstFrontGpoSignal + 1>},
    {"FG_DIGIO_OUTPUT", cellOf<&SignalRoutingValues::digioOutput>},
    {"FG_SIGNAL_ANALYZER_0_SOURCE", boardSource<kFirstAnalyzerSignal + 0>},
    {"FG_SIGNAL_ANALYZER_0_POLARITY", boardPolarity<kFirstAnalyzerSignal + 0>},
    {"FG_SIGNAL_ANALYZER_1_SOURCE", boardSource<kFirstAnalyzerSignal + 1>},
    {"FG_SIGNAL_ANALYZER_1_POLARITY", boardPolarity<kFirstAnalyzerSignal + 1>},
    {"FG_SIGNAL_ANALYZER_CLEAR", cellOf<&SignalRoutingValues::signalAnalyzerClear>},
    {"FG_CCSEL0", elementOf<&SignalRoutingValues::ccSelect, 0>},
    {"FG_CCSEL1", elementOf<&SignalRoutingValues::ccSelect, 1>},
    {"FG_CCSEL2", elementOf<&SignalRoutingValues::ccSelect, 2>},
    {"FG_CCSEL3", elementOf<&SignalRoutingValues::ccSelect, 3>},
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", boardSource<kFirstEventSignal + 0>},
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", boardPolarity<kFirstEventSignal + 0>},
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", boardSource<kFirstEventSignal + 1>},
    {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", boardPolarity<kFirstEventSignal + 1>},
};
// clang-format on

}  // namespace

// Builds a sorted index over kCells on the first call, then binary-searches it by exact name. An
// unknown name gives nullptr. The index is a function-local static, so the language initialises it
// once, even when the first calls come from several threads. The returned pointer never depends on
// a port, so callers can keep it and apply it to any port's values.
CellAccessor cellAccessor(std::string_view name) {
    // The rows by name (of two rows of one name the first), sorted once.
    static const std::vector<const CellRow*> byName = [] {
        // These pointers point into kCells, which has static storage, so they stay valid for the
        // whole process.
        std::vector<const CellRow*> rows;
        for (const CellRow& row : kCells)
            rows.push_back(&row);
        // The comparison is std::string_view ordering, which is lexicographic by character. The
        // sort is stable, so rows with the same name keep their table order. lower_bound then
        // lands on the earliest of them, which makes the first row in kCells win for a repeated
        // name.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const CellRow* a, const CellRow* b) { return a->name < b->name; });
        return rows;
    }();
    // lower_bound's comparator takes the element first and the searched key second. It returns the
    // first row whose name is not less than `name`.
    const auto found =
        std::lower_bound(byName.begin(), byName.end(), name,
                         [](const CellRow* row, std::string_view key) { return row->name < key; });
    // Both tests are needed. End means `name` sorts after every row. Otherwise the row found may
    // be only the next greater name: for example, "FG_A" lands on "FG_BAYERINIT", the names
    // differ, and the result is nullptr.
    return found == byName.end() || (*found)->name != name ? nullptr : (*found)->cell;
}

// Looks the name up and applies the accessor to this port's values, so the pointer it returns
// points into port.values(). Callers that handle many ports or loads can call cellAccessor once
// and reuse the accessor instead.
CachedCell cachedCell(PortContext& port, std::string_view name) {
    const CellAccessor accessor = cellAccessor(name);
    // A default-constructed CachedCell holds its first alternative, std::monostate. Callers test
    // for that to tell that no field exists.
    return accessor != nullptr ? accessor(port.values()) : CachedCell{};
}

// Reads the field through the cell's pointer. A monostate cell reads as int32 0, so the value
// alone cannot separate a missing field from a field holding 0. This function never yields the
// int64 alternative of ConfigValue.
ConfigValue cellValue(const CachedCell& cell) {
    struct Read {
        ConfigValue operator()(std::monostate) const { return std::int32_t{0}; }
        ConfigValue operator()(std::int32_t* field) const { return *field; }
        ConfigValue operator()(std::uint32_t* field) const {
            // A word above INT32_MAX comes back negative: for example, 4294967295 reads as -1.
            // storeInCell's opposite cast turns -1 back into 4294967295, so reading a cell and
            // storing the result back restores the same word.
            return static_cast<std::int32_t>(*field);
        }
        ConfigValue operator()(double* field) const { return *field; }
        ConfigValue operator()(std::string* field) const { return *field; }
    };
    // std::visit calls the Read overload that matches the alternative the cell holds. Read has one
    // overload for each of the five alternatives.
    return std::visit(Read{}, cell);
}

// Dispatches on the value's kind first, then on the cell's kind. Any mismatch stores nothing and
// reports nothing. An int32 value does not go into a double cell, a double does not go into an
// integer cell, an int64 value matches no branch at all, and a monostate cell never changes.
void storeInCell(const CachedCell& cell, const ConfigValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        // A variant holds one alternative at a time, so at most one of these two get_if calls
        // finds a field.
        if (auto* const* field = std::get_if<std::int32_t*>(&cell)) **field = *integer;
        if (auto* const* field = std::get_if<std::uint32_t*>(&cell))
            **field = static_cast<std::uint32_t>(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        // Only an exact double value reaches a double field. No conversion from integer takes
        // place here.
        if (auto* const* field = std::get_if<double*>(&cell)) **field = *real;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        if (auto* const* field = std::get_if<std::string*>(&cell)) **field = *text;
    }
}

}  // namespace px5::applet
