// The parameter catalogue of the Bayer applet Tavrin, the base from which the
// gray and RGB applets' catalogues are edited by name (Selvar.cpp, Dravos.cpp).
// A row names its standard parameter; the SDK id comes from the parameter's
// record when the applet's table set is built.
// Enumeration rows name runs of DualAreaEnumEntries.h; the categories every
// family shows alike come from the row blocks of StandardCatalogueRows.h.
#pragma once

#include <array>

#include "DualAreaEnumEntries.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/StandardCatalogueRows.h"

namespace px5::dual_area {

namespace catalogue_detail {

using namespace px5::applet;
using namespace px5::applet::row_values;

}  // namespace catalogue_detail

// clang-format off
// Pulse-form generator N: its category and four descriptors.
struct PulseFormGeneratorRows {
    template <int N>
    consteval std::array<px5::applet::CatalogueRow, 6> operator()() const {
        using namespace catalogue_detail;
        return std::array{category(numbered<"Pulse Form Generator #", N>()),
                integer("Downscale", numbered<"FG_TRIGGER_PULSEFORMGEN#_DOWNSCALE", N>(), 1, 7, 1, "", 7, 2),
                integer("Phase", numbered<"FG_TRIGGER_PULSEFORMGEN#_DOWNSCALE_PHASE", N>(), 0, 6, 1, "", 7, 2),
                real("Delay", numbered<"FG_TRIGGER_PULSEFORMGEN#_DELAY", N>(), 0, 34000000, 0.008, kMicroseconds, 7, 1),
                real("Signal Width", numbered<"FG_TRIGGER_PULSEFORMGEN#_WIDTH", N>(), 1, 68000000, 0.008, kMicroseconds, 7, 1),
                end()};
    }
};

// The source of camera control line N of the port's camera.
struct CcSelectRow {
    template <int N>
    consteval std::array<px5::applet::CatalogueRow, 1> operator()() const {
        using namespace catalogue_detail;
        return std::array{enumeration(numbered<"CC#", N>(), numbered<"FG_TRIGGERCC_SELECT#", N>(), 7, 1,
                            EnumRun::SignalSourceProcess0, EnumRun::SignalSourceProcess1)};
    }
};

// The trigger up to its pulse-form generators.
inline constexpr std::array<px5::applet::CatalogueRow, 36> kTriggerHead = [] {
    using namespace catalogue_detail;
    return std::array{
    category("Trigger"),
        category("Trigger Input"),
            category("External"),
                real("Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 0.048, 1.512, 0.024, kMicroseconds, 7, 1),
                integer("Digital Input at GPI", "FG_GPI", 0, 255, 1, "", 1, 1),
                integer("Digital Input at Front GPI", "FG_FRONT_GPI", 0, 15, 1, "", 1, 1),
                enumeration("Source", "FG_TRIGGERIN_SRC", 7, 1, EnumRun::TriggerInputSource),
                enumeration("Polarity", "FG_TRIGGERIN_POLARITY", 7, 1, EnumRun::InputPolarity),
                integer("Input Downscale", "FG_TRIGGERIN_DOWNSCALE", 1, 2147483647, 1, "", 7, 2),
                integer("Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", 0, 0xFFFFFFFE, 1, "", 7, 2),
            end(),
            category("Software Trigger"),
                integer("Send Pulses", "FG_SENDSOFTWARETRIGGER", 1, 1, 1, "pulses", 7, 2),
                enumeration("Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", 1, 1, EnumRun::TriggerBusy),
                integer("Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 0, 2040, 1, "pulses", 1, 2),
            end(),
            category("Statistics"),
                enumeration("Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", 7, 1, EnumRun::TriggerInputSource),
                enumeration("Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", 7, 1, EnumRun::InputPolarity),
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

// The trigger from its digital outputs on.
inline constexpr std::array<px5::applet::CatalogueRow, 28> kTriggerTail = [] {
    using namespace catalogue_detail;
    return std::array{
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
    };
}();

inline constexpr std::array<px5::applet::CatalogueRow, 3> kBayerFilter = std::array{
    px5::applet::category("Bayer Filter"),
        px5::applet::enumeration("Bayer Init Value", "FG_BAYERINIT", 3, 1, EnumRun::BayerPattern),
    px5::applet::end(),
};
// clang-format on

inline constexpr std::array<px5::applet::CatalogueRow, 214> kBayerCatalogue = [] {
    using namespace catalogue_detail;
    return joinRows(cameraRows<EnumRun>(), kTriggerHead,
                    repeatedGroup<4, PulseFormGeneratorRows{}>(),
                    std::array{category("CC Signal Mapping")}, repeatedGroup<4, CcSelectRow{}>(),
                    std::array{end()}, kTriggerTail, bufferRows(), whiteBalanceRows(), kBayerFilter,
                    colourLookupTableRows<EnumRun>(4096, 4095), processingAndFormatRows<EnumRun>(),
                    cameraSimulatorRows<EnumRun>(), miscellaneousRows<EnumRun>());
}();

// Ranges of the gray and RGB applets, whose sensors need no even height.
inline constexpr auto kPlainSensorRanges = px5::applet::joinRows(
    std::array<px5::applet::RowEdit, 4>{
        px5::applet::setMinimum("FG_SENSORHEIGHT", 1),
        px5::applet::setMinimum("FG_HEIGHT", 1),
        px5::applet::setMaximum("FG_YOFFSET", 65534),
        px5::applet::setMinimum("FG_DEBUGOUTYPOS", 1),
    },
    px5::applet::kSimulatorPartsFromOne);

}  // namespace px5::dual_area
