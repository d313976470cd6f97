// The parameter catalogue of the gray dual line-scan applet Morvek, the base
// from which Quenlo's catalogue is edited by name (Quenlo.cpp). Enumeration
// rows name runs of DualLineEnumEntries.h; the categories every family shows
// alike come from the row blocks in applets/common, edited here where a line
// sensor's image sizes differ.
#pragma once

#include <array>

#include "CameraRows.h"
#include "CameraSimulatorRows.h"
#include "CatalogueRows.h"
#include "DualLineEnumEntries.h"
#include "ImagePathRows.h"
#include "MiscellaneousRows.h"

namespace px5::dual_line {

namespace catalogue_detail {

using namespace px5::applet;
using namespace px5::applet::row_values;

}  // namespace catalogue_detail

// clang-format off
// The digital I/O, the line and image triggers and the signal analyzer.
inline constexpr std::array<px5::applet::CatalogueRow, 108> kTriggerRows = [] {
    using namespace catalogue_detail;
    return std::array<CatalogueRow, 108>{
    category("Digital I/O"),
        category("GPO"),
            enumeration("GPO 0 Source", "FG_TRIGGEROUT_GPO_0_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("GPO 0 Polarity", "FG_TRIGGEROUT_GPO_0_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("GPO 1 Source", "FG_TRIGGEROUT_GPO_1_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("GPO 1 Polarity", "FG_TRIGGEROUT_GPO_1_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("GPO 2 Source", "FG_TRIGGEROUT_GPO_2_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("GPO 2 Polarity", "FG_TRIGGEROUT_GPO_2_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("GPO 3 Source", "FG_TRIGGEROUT_GPO_3_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("GPO 3 Polarity", "FG_TRIGGEROUT_GPO_3_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("GPO 4 Source", "FG_TRIGGEROUT_GPO_4_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("GPO 4 Polarity", "FG_TRIGGEROUT_GPO_4_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("GPO 5 Source", "FG_TRIGGEROUT_GPO_5_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("GPO 5 Polarity", "FG_TRIGGEROUT_GPO_5_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("GPO 6 Source", "FG_TRIGGEROUT_GPO_6_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("GPO 6 Polarity", "FG_TRIGGEROUT_GPO_6_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("GPO 7 Source", "FG_TRIGGEROUT_GPO_7_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("GPO 7 Polarity", "FG_TRIGGEROUT_GPO_7_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("Front GPO 0 Source", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("Front GPO 0 Polarity", "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("Front GPO 1 Source", "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 7, 1, LineRun::OutputSource),
            enumeration("Front GPO 1 Polarity", "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 7, 1, LineRun::OutputPolarity),
            signedInteger("Legacy Digital Output", "FG_DIGIO_OUTPUT", -1, 3, 1, "", 7, 1),
        end(),
        category("GPI"),
            integer("Digital Input", "FG_DIGIO_INPUT", 0, 4095, 1, "", 1, 1),
        end(),
        category("Event Source"),
            enumeration("Custom Signal Event 0 Source", "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 7, 1, LineRun::AnalyzerSource),
            enumeration("Custom Signal Event 0 Polarity", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 7, 1, LineRun::OutputPolarity),
            enumeration("Custom Signal Event 1 Source", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 7, 1, LineRun::AnalyzerSource),
            enumeration("Custom Signal Event 1 Polarity", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 7, 1, LineRun::OutputPolarity),
        end(),
    end(),
    category("CC Signal Mapping"),
        enumeration("CC 1", "FG_CC1_SOURCE", 7, 1, LineRun::OutputSource),
        enumeration("CC 1 Polarity", "FG_CC1_POLARITY", 7, 1, LineRun::OutputPolarity),
        enumeration("CC 2", "FG_CC2_SOURCE", 7, 1, LineRun::OutputSource),
        enumeration("CC 2 Polarity", "FG_CC2_POLARITY", 7, 1, LineRun::OutputPolarity),
        enumeration("CC 3", "FG_CC3_SOURCE", 7, 1, LineRun::OutputSource),
        enumeration("CC 3 Polarity", "FG_CC3_POLARITY", 7, 1, LineRun::OutputPolarity),
        enumeration("CC 4", "FG_CC4_SOURCE", 7, 1, LineRun::OutputSource),
        enumeration("CC 4 Polarity", "FG_CC4_POLARITY", 7, 1, LineRun::OutputPolarity),
    end(),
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
    category("Signal Analyzer"),
        enumeration("Signal Analyzer 0 Source", "FG_SIGNAL_ANALYZER_0_SOURCE", 7, 1, LineRun::AnalyzerSource),
        enumeration("Signal Analyzer 0 Polarity", "FG_SIGNAL_ANALYZER_0_POLARITY", 7, 1, LineRun::OutputPolarity),
        real("Signal Analyzer 0 Current Period", "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
        real("Signal Analyzer 0 Max Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
        real("Signal Analyzer 0 Min Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
        integer("Signal Analyzer 0 Pulse Count", "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 0, 0xFFFFFFFF, 1, "pulses", 1, 1),
        enumeration("Signal Analyzer 1 Source", "FG_SIGNAL_ANALYZER_1_SOURCE", 7, 1, LineRun::AnalyzerSource),
        enumeration("Signal Analyzer 1 Polarity", "FG_SIGNAL_ANALYZER_1_POLARITY", 7, 1, LineRun::OutputPolarity),
        real("Signal Analyzer 1 Current Period", "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
        real("Signal Analyzer 1 Max Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
        real("Signal Analyzer 1 Min Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 0.008, 34359738.36, 0.008, kMicroseconds, 1, 1),
        integer("Signal Analyzer 1 Pulse Count", "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 0, 0xFFFFFFFF, 1, "pulses", 1, 1),
        signedInteger64("Signal Analyzer Pulse Count Difference", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", -4294967296, 4294967295, 1, "pulses", 1, 1),
        enumeration("Signal Analyzer Clear", "FG_SIGNAL_ANALYZER_CLEAR", 7, 1, LineRun::Apply),
    end(),
    };
}();

// The legacy camera-control mapping.
inline constexpr std::array<px5::applet::CatalogueRow, 6> kLegacyRows = [] {
    using namespace catalogue_detail;
    return std::array<CatalogueRow, 6>{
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

inline constexpr std::array<px5::applet::CatalogueRow, 224> kMorvekCatalogue = [] {
    using namespace catalogue_detail;
    return editedRows<224>(
        joinRows(cameraRows<LineRun>(), kTriggerRows, bufferRows(), grayLookupTableRows<LineRun>(),
                 processingAndFormatRows<LineRun>(), cameraSimulatorRows<LineRun>(),
                 miscellaneousRows<LineRun>(), kLegacyRows),
        kLineImageRanges);
}();

}  // namespace px5::dual_line
