// The parameter catalogue of the gray dual line-scan applet Morvek, the base
// from which Quenlo's catalogue is edited by name (Quenlo.cpp). Enumeration
// rows name runs of DualLineEnumEntries.h; the categories every family shows
// alike come from the row blocks of StandardCatalogueRows.h, edited here where
// a line sensor's image sizes differ.
#pragma once

#include <array>
#include <cstdint>

#include "DualLineEnumEntries.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/StandardCatalogueRows.h"

namespace px5::dual_line {

namespace catalogue_detail {

using namespace px5::applet;
using namespace px5::applet::row_values;

}  // namespace catalogue_detail

// clang-format off
// Signal N's source and polarity: labels and names with '#' for N + First.
template <px5::applet::NumberedText SourceLabel, px5::applet::NumberedText SourceName,
          px5::applet::NumberedText PolarityLabel, px5::applet::NumberedText PolarityName,
          LineRun Sources = LineRun::OutputSource, int First = 0>
struct SourceAndPolarityRows {
    // N counts from zero and every label and name gets N + First, so for CcSignalRows (First = 1)
    // N = 0 yields "CC 1" with FG_CC1_SOURCE and FG_CC1_POLARITY, and N = 3 yields "CC 4"; the
    // other aliases keep First = 0, so GPO 0 is FG_TRIGGEROUT_GPO_0_SOURCE, as in the
    // configuration keys.
    template <int N>
    consteval std::array<px5::applet::CatalogueRow, 2> operator()() const {
        using namespace catalogue_detail;
        // The source row takes its entries from the Sources run, so signal events and analyzers
        // list the 32 analyzer sources with each camera's transfer starts and ends, while GPOs and
        // CC lines list the 24 output sources; the polarity row uses OutputPolarity (Low Active 0,
        // High Active 1) whatever run the source uses, and the pair always comes source first.
        return std::array{enumeration(numbered<SourceLabel, N + First>(), numbered<SourceName, N + First>(), 7, 1, Sources),
                enumeration(numbered<PolarityLabel, N + First>(), numbered<PolarityName, N + First>(), 7, 1, LineRun::OutputPolarity)};
    }
};
using GpoRows = SourceAndPolarityRows<"GPO # Source", "FG_TRIGGEROUT_GPO_#_SOURCE",
                                      "GPO # Polarity", "FG_TRIGGEROUT_GPO_#_POLARITY">;
using FrontGpoRows = SourceAndPolarityRows<"Front GPO # Source", "FG_TRIGGEROUT_FRONT_GPO_#_SOURCE",
                                           "Front GPO # Polarity", "FG_TRIGGEROUT_FRONT_GPO_#_POLARITY">;
using SignalEventRows = SourceAndPolarityRows<"Custom Signal Event # Source", "FG_CUSTOM_SIGNAL_EVENT_#_SOURCE",
                                              "Custom Signal Event # Polarity", "FG_CUSTOM_SIGNAL_EVENT_#_POLARITY",
                                              LineRun::AnalyzerSource>;
// CC 1 to 4.
using CcSignalRows = SourceAndPolarityRows<"CC #", "FG_CC#_SOURCE", "CC # Polarity", "FG_CC#_POLARITY",
                                           LineRun::OutputSource, 1>;

// Signal analyzer N: what it watches, its periods and its pulse count.
using AnalyzedSignalRows = SourceAndPolarityRows<"Signal Analyzer # Source", "FG_SIGNAL_ANALYZER_#_SOURCE",
                                                 "Signal Analyzer # Polarity", "FG_SIGNAL_ANALYZER_#_POLARITY",
                                                 LineRun::AnalyzerSource>;
// Six rows per analyzer: the source and polarity pair of AnalyzedSignalRows, followed by four
// readings carrying the same number N.
struct SignalAnalyzerRows {
    // The period rows run from 0.008 to 34359738.36 in steps of 0.008, which is 4294967295 steps,
    // the same span as the pulse count's 0 to 0xFFFFFFFF.
    template <int N>
    consteval std::array<px5::applet::CatalogueRow, 6> operator()() const {
        using namespace catalogue_detail;
        // joinRows puts the four readings after the pair, giving 2 + 4 = 6 rows to match the
        // declared size; analyzer 1 thus yields FG_SIGNAL_ANALYZER_1_SOURCE through
        // FG_SIGNAL_ANALYZER_1_PULSE_COUNT in that order.
        return joinRows(AnalyzedSignalRows{}.template operator()<N>(), std::array{
            real(numbered<"Signal Analyzer # Current Period", N>(), numbered<"FG_SIGNAL_ANALYZER_#_PERIOD_CURRENT", N>(), 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
            real(numbered<"Signal Analyzer # Max Period", N>(), numbered<"FG_SIGNAL_ANALYZER_#_PERIOD_MAX", N>(), 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
            real(numbered<"Signal Analyzer # Min Period", N>(), numbered<"FG_SIGNAL_ANALYZER_#_PERIOD_MIN", N>(), 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
            integer(numbered<"Signal Analyzer # Pulse Count", N>(), numbered<"FG_SIGNAL_ANALYZER_#_PULSE_COUNT", N>(), 0, 0xFFFFFFFF, 1, "pulses", 1, 1)});
    }
};

// The line trigger and the image trigger.
inline constexpr std::array<px5::applet::CatalogueRow, 48> kLineAndImageTrigger = [] {
    using namespace catalogue_detail;
    // Each category() opens a group that the next unmatched end() closes. Line Trigger / ExSync
    // holds Line Trigger Input (with Downscale nested in it), Shaft Encoder A/B Filter and ExSync
    // Output, then its mode and enable rows, and Image Trigger / Flash is built the same way. The
    // 48 rows must match the declared size exactly, because a std::array of another length is
    // another type and does not convert, so adding or removing a row means changing the count.
    return std::array{
    category("Line Trigger / ExSync"),
        category("Line Trigger Input"),
            category("Downscale"),
                integer("Downscale", "FG_LINE_DOWNSCALE", 1, 255, 1, "pulses", 3, 1),
                integer("Phase", "FG_LINE_DOWNSCALEINIT", 1, 255, 1, "pulses", 3, 1),
            end(),
            enumeration("Source A", "FG_LINETRIGGERINSRC", 7, 1, LineRun::TriggerInputSource),
            enumeration("Input Polarity", "FG_LINETRIGGERINPOLARITY", 7, 1, LineRun::InputPolarity),
            real("Debouncing Time", "FG_LINETRIGGERDEBOUNCING", 0.008, 30, 0.008, kMicroseconds, 7, 1),
        end(),
        category("Shaft Encoder A/B Filter"),
            enumeration("Enable", "FG_SHAFTENCODERON", 7, 1, LineRun::OnOff),
            enumeration("Shaft Encoder Mode", "FG_SHAFTENCODERMODE", 7, 1, LineRun::ShaftEncoderMode),
            enumeration("Source B", "FG_SHAFTENCODERINSRC", 7, 1, LineRun::TriggerInputSource),
            enumeration("Leading Signal", "FG_SHAFTENCODERLEADING", 7, 1, LineRun::ShaftEncoderLeading),
            enumeration("Compensation Enable", "FG_SHAFTENCODER_COMPENSATION_ENABLE", 7, 1, LineRun::OnOff),
            integer("Compensation Count", "FG_SHAFTENCODER_COMPENSATION_COUNT", 0, 1048575, 1, "pulses", 7, 1),
        end(),
        category("ExSync Output"),
            real("Period", "FG_LINEPERIODE", 0.512, 2097.144, 0.008, kMicroseconds, 7, 1),
            real("Exposure Time", "FG_LINEEXPOSURE", 0.512, 1048, 0.008, kMicroseconds, 7, 2),
            enumeration("Polarity", "FG_EXSYNCPOLARITY", 7, 1, LineRun::OutputPolarity),
            real("Delay->Exsync", "FG_LINETRIGGERDELAY", 0, 1048.568, 0.008, kMicroseconds, 7, 2),
        end(),
        enumeration("Line Trigger Mode", "FG_LINETRIGGERMODE", 3, 1, LineRun::LineTriggerMode),
        enumeration("Exsync Enable", "FG_EXSYNCON", 7, 1, LineRun::OnOff),
    end(),
    category("Image Trigger / Flash"),
        category("Image Trigger Input"),
            category("Flash"),
                enumeration("Flash Polarity", "FG_FLASH_POLARITY", 7, 1, LineRun::OutputPolarity),
            end(),
            category("Software Trigger"),
                enumeration("Software Trigger Pulse", "FG_SENDSOFTWARETRIGGER", 7, 1, LineRun::Apply),
                enumeration("Software Trigger State", "FG_SETSOFTWARETRIGGER", 7, 1, LineRun::OutputPolarity),
            end(),
            enumeration("Source", "FG_IMGTRIGGERINSRC", 7, 1, LineRun::ImageTriggerSource),
            enumeration("Polarity", "FG_IMGTRIGGERINPOLARITY", 7, 1, LineRun::InputPolarity),
            integer("Gate Delay", "FG_IMGTRIGGERGATEDELAY", 0, 65535, 1, "lines", 3, 1),
            real("Debouncing Time", "FG_IMGTRIGGERDEBOUNCING", 0.008, 30, 0.008, kMicroseconds, 7, 1),
            integer("Flash Delay->Image Trigger", "FG_STROBEPULSEDELAY", 0, 65535, 1, "lines", 3, 1),
        end(),
        enumeration("Mode", "FG_IMGTRIGGERMODE", 3, 1, LineRun::ImageTriggerMode),
        enumeration("Image Trigger Enable", "FG_IMGTRIGGERON", 7, 1, LineRun::OnOff),
        enumeration("Flash Enable", "FG_FLASHON", 7, 1, LineRun::OnOff),
        integer("Async Image Trigger Height", "FG_IMGTRIGGER_ASYNC_HEIGHT", 1, 16777216, 1, "lines", 3, 1),
        enumeration("Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", 1, 1, LineRun::TriggerBusy),
    end(),
    };
}();

// The digital I/O, the line and image triggers and the signal analyzer.
inline constexpr std::array<px5::applet::CatalogueRow, 108> kTriggerRows = [] {
    using namespace catalogue_detail;
    // The pieces are joined in order: 2 + 16 (eight GPOs) + 4 (two front GPOs) + 6 + 4 (two
    // events) + 3 + 8 (four CC lines) + 1 + 48 + 1 + 12 (two analyzers) + 3 = 108. The end() after
    // the legacy digital output closes GPO, and the two end() calls after the events close Event
    // Source and then Digital I/O, so CC Signal Mapping, both trigger groups and Signal Analyzer
    // sit beside Digital I/O, not inside it.
    return joinRows(
        std::array{category("Digital I/O"), category("GPO")},
        repeatedGroup<8, GpoRows{}>(), repeatedGroup<2, FrontGpoRows{}>(),
        std::array{
            signedInteger("Legacy Digital Output", "FG_DIGIO_OUTPUT", -1, 3, 1, "", 7, 1),
        end(),
        category("GPI"),
            integer("Digital Input", "FG_DIGIO_INPUT", 0, 4095, 1, "", 1, 1),
        end(),
        category("Event Source")},
        repeatedGroup<2, SignalEventRows{}>(),
        std::array{end(), end(), category("CC Signal Mapping")},
        repeatedGroup<4, CcSignalRows{}>(),
        std::array{end()},
        kLineAndImageTrigger,
        std::array{category("Signal Analyzer")},
        repeatedGroup<2, SignalAnalyzerRows{}>(),
        std::array{
            signedInteger64("Signal Analyzer Pulse Count Difference", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", -4294967296, 4294967295, 1, "pulses", 1, 1),
            enumeration("Signal Analyzer Clear", "FG_SIGNAL_ANALYZER_CLEAR", 7, 1, LineRun::Apply),
        end()});
}();

// The legacy camera-control mapping.
inline constexpr std::array<px5::applet::CatalogueRow, 6> kLegacyRows = [] {
    using namespace catalogue_detail;
    // Four selectors, labelled CC 1 to CC 4 but named FG_CCSEL0 to FG_CCSEL3, each offering the 33
    // LegacyCcSelect entries; the configuration keys apply them before the CC source and polarity
    // rows of kTriggerRows.
    return std::array{
    category("Legacy Parameter"),
        enumeration("CC 1", "FG_CCSEL0", 7, 1, LineRun::LegacyCcSelect),
        enumeration("CC 2", "FG_CCSEL1", 7, 1, LineRun::LegacyCcSelect),
        enumeration("CC 3", "FG_CCSEL2", 7, 1, LineRun::LegacyCcSelect),
        enumeration("CC 4", "FG_CCSEL3", 7, 1, LineRun::LegacyCcSelect),
    end(),
    };
}();
// clang-format on

// The image sizes of a line sensor: no sensor height, images of up to 2^24
// lines, and the debug output position follows them; the camera simulator's
// parts start at 1.
inline constexpr auto kLineImageRanges = px5::applet::joinRows(
    std::array<px5::applet::RowEdit, 10>{
        px5::applet::removeRow("FG_SENSORHEIGHT"),
        px5::applet::setMaximum("FG_SENSORWIDTH", 49140),
        px5::applet::setMaximum("FG_WIDTH", 49140),
        px5::applet::setMinimum("FG_HEIGHT", 1),
        px5::applet::setMaximum("FG_HEIGHT", 16777216),
        px5::applet::setMaximum("FG_XOFFSET", 49132),
        px5::applet::setMaximum("FG_YOFFSET", 16777215),
        px5::applet::setMaximum("FG_DEBUGOUTXPOS", 49140),
        px5::applet::setMinimum("FG_DEBUGOUTYPOS", 1),
        px5::applet::setMaximum("FG_DEBUGOUTYPOS", 16777216),
    },
    px5::applet::kSimulatorPartsFromOne);

// An RGB applet's white balance (red, blue, green) and a lookup table per
// colour of `elements` values up to `max`, in place of the gray lookup table
// and its switch.
consteval std::array<px5::applet::RowEdit, 11> rgbLookupRows(std::uint32_t elements,
                                                             std::int64_t max) {
    using namespace catalogue_detail;
    // The white balance rows go in ahead of the Lookup Table category, green is moved after blue,
    // and the gray switch FG_LUT_ENABLE is dropped. The per-colour value rows are anchored on
    // FG_LUT_VALUE, so that row is removed only after they are inserted. The three fixed edits
    // leave 8 of the 11 slots for the two inserted blocks together.
    return joinRows(
        insertRowsBeforeCategory("Lookup Table", whiteBalanceRows()),
        std::array<RowEdit, 2>{moveAfter("FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"),
                               removeRow("FG_LUT_ENABLE")},
        insertRowsBefore("FG_LUT_VALUE", colourLutValuesRows(elements, max)),
        std::array<RowEdit, 1>{removeRow("FG_LUT_VALUE")});
}

// Morvek's full catalogue: the shared camera, buffer, gray lookup table, processing, simulator and
// miscellaneous blocks, each instantiated over LineRun so its enumeration rows name this family's
// runs, with the line-scan trigger rows after the camera rows and the legacy rows last.
inline constexpr std::array<px5::applet::CatalogueRow, 224> kMorvekCatalogue = [] {
    using namespace catalogue_detail;
    // The edits of kLineImageRanges act on the joined rows, so they reach rows of the shared
    // blocks such as FG_SENSORHEIGHT, and the explicit 224 passed to editedRows has to agree with
    // the declared array size.
    return editedRows<224>(
        joinRows(cameraRows<LineRun>(), kTriggerRows, bufferRows(), grayLookupTableRows<LineRun>(),
                 processingAndFormatRows<LineRun>(), cameraSimulatorRows<LineRun>(),
                 miscellaneousRows<LineRun>(), kLegacyRows),
        kLineImageRanges);
}();

}  // namespace px5::dual_line
