// The parameter catalogue of the gray dual line-scan applet Morvek, the base
// from which Quenlo's catalogue is edited by name (Quenlo.cpp). Enumeration
// rows name runs of DualLineEnumEntries.h.
#pragma once

#include <array>

#include "CatalogueRows.h"
#include "DualLineEnumEntries.h"
#include "MiscellaneousRows.h"

namespace px5::dual_line {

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
inline constexpr std::array<px5::applet::CatalogueRow, 174> kMorvekCatalogueHead = [] {
    using namespace catalogue_detail;
    return std::array<CatalogueRow, 174>{
    category("Camera Link"),
        enumeration("Input Format", "FG_CAMERA_LINK_CAMTYPE", 7, 1, LineRun::CameraLinkFormat),
        enumeration("Use DVAL", "FG_USEDVAL", 7, 1, LineRun::YesNo),
        integer("Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", 0, 1, 1, "", 7, 1),
        integer("Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", 0, 85, 1, "MHz", 1, 1),
    end(),
    category("Tap Geometry"),
        enumeration("Tap Geometry", "FG_TAPGEOMETRY", 3, 1, LineRun::TapGeometry),
        integer("Sensor Width", "FG_SENSORWIDTH", 8, 49140, 1, "pixel", 3, 2),
        enumeration("Vantage Point", "FG_VANTAGEPOINT", 3, 1, LineRun::Vantagepoint),
    end(),
    category("ROI"),
        integer("Width", "FG_WIDTH", 8, 49140, 4, "pixel", 3, 2),
        integer("Height", "FG_HEIGHT", 1, 16777216, 1, "pixel", 3, 2),
        integer("XOffset", "FG_XOFFSET", 0, 49132, 4, "pixel", 3, 2),
        integer("YOffset", "FG_YOFFSET", 0, 16777215, 1, "pixel", 3, 2),
    end(),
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
            enumeration("Shaft Encoder Mode", "FG_SHAFTENCODERMODE", 7, 1, LineRun::Shaftencodermode),
            enumeration("Source B", "FG_SHAFTENCODERINSRC", 7, 1, LineRun::TriggerInputSource),
            enumeration("Leading Signal", "FG_SHAFTENCODERLEADING", 7, 1, LineRun::Shaftencoderleading),
            enumeration("Compensation Enable", "FG_SHAFTENCODER_COMPENSATION_ENABLE", 7, 1, LineRun::OnOff),
            integer("Compensation Count", "FG_SHAFTENCODER_COMPENSATION_COUNT", 0, 1048575, 1, "pulses", 7, 1),
        end(),
        category("ExSync Output"),
            real("Period", "FG_LINEPERIODE", 0.512, 2097.144, 0.008, kMicroseconds, 7, 1),
            real("Exposure Time", "FG_LINEEXPOSURE", 0.512, 1048, 0.008, kMicroseconds, 7, 2),
            enumeration("Polarity", "FG_EXSYNCPOLARITY", 7, 1, LineRun::OutputPolarity),
            real("Delay->Exsync", "FG_LINETRIGGERDELAY", 0, 1048.568, 0.008, kMicroseconds, 7, 2),
        end(),
        enumeration("Line Trigger Mode", "FG_LINETRIGGERMODE", 3, 1, LineRun::Linetriggermode),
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
        enumeration("Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", 1, 1, LineRun::ImgtriggerIsBusy),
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
    category("Overflow"),
        integer("Buffer fill level", "FG_FILLLEVEL", 0, 100, 1, "%", 1, 1),
        integer("Buffer overflow", "FG_OVERFLOW", 0, 1, 1, "", 1, 1),
    end(),
    category("Image Selector"),
        integer("Image select period", "FG_IMG_SELECT_PERIOD", 1, 256, 1, "image", 7, 1),
        integer("Image select", "FG_IMG_SELECT", 0, 255, 1, "image", 7, 1),
    end(),
    category("Lookup Table"),
        category("Applet Properties"),
            enumeration("LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", 1, 1, LineRun::LutImplementationType),
            integer("LUT In Bits", "FG_LUT_IN_BITS", 0, 0, 0, "bit", 1, 1),
            integer("LUT Out Bits", "FG_LUT_OUT_BITS", 0, 0, 0, "bit", 1, 1),
        end(),
        enumeration("Enabled", "FG_LUT_ENABLE", 7, 1, LineRun::OnOff),
        enumeration("Type", "FG_LUT_TYPE", 7, 1, LineRun::LutType),
        integerArray("LUT Values", "FG_LUT_VALUE", 4096, 0, 65535, 1, "", 7, 1),
        text("Load File", "FG_LUT_CUSTOM_FILE", "*.lut", 7, 1),
        text("Save File", "FG_LUT_SAVE_FILE", "*.lut", 7, 1),
    end(),
    category("Processing"),
        real("Offset", "FG_PROCESSING_OFFSET", -1, 1, kEpsilon, "", 7, 1),
        real("Gain", "FG_PROCESSING_GAIN", 0, 4096, kEpsilon, "", 7, 1),
        real("Gamma", "FG_PROCESSING_GAMMA", -1000, 1000, kEpsilon, "", 7, 1),
        enumeration("Invert", "FG_PROCESSING_INVERT", 7, 1, LineRun::OnOff),
    end(),
    category("Output Format"),
        enumeration("Output Format", "FG_FORMAT", 3, 1, LineRun::Format),
        enumeration("Alignment", "FG_BITALIGNMENT", 7, 1, LineRun::Bitalignment),
        integer("Pixel Depth", "FG_PIXELDEPTH", 0, 128, 1, "bit", 1, 1),
        integer("Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", 0, 15, 1, "bit", 7, 2),
    end(),
    category("Camera Simulator"),
        enumeration("Image Source", "FG_CAMERASIMULATOR_ENABLE", 7, 1, LineRun::CamerasimulatorEnable),
        integer("Width", "FG_CAMERASIMULATOR_WIDTH", 1, 65536, 1, "pixel", 7, 2),
        integer("Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", 0, 65536, 1, "pixel", 7, 2),
        integer("Height", "FG_CAMERASIMULATOR_HEIGHT", 1, 65536, 1, "pixel", 7, 2),
        integer("Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", 0, 65536, 1, "pixel", 7, 2),
        enumeration("Pattern", "FG_CAMERASIMULATOR_PATTERN", 7, 1, LineRun::CamerasimulatorPattern),
        integer("Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", 0, 255, 1, "pixel value", 7, 2),
        enumeration("Roll", "FG_CAMERASIMULATOR_ROLL", 7, 1, LineRun::OnOff),
        enumeration("Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", 7, 1, LineRun::CamerasimulatorSelectMode),
        real("Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0, 4000, kEpsilon, "MHz", 7, 2),
        real("Line Rate", "FG_CAMERASIMULATOR_LINERATE", 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        real("Framerate", "FG_CAMERASIMULATOR_FRAMERATE", 0.1, 10000000, kEpsilon, "Hz", 7, 2),
        enumeration("Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", 7, 1, LineRun::CamerasimulatorTriggerMode),
        integer("Active Parts", "FG_CAMERASIMULATOR_ACTIVE", 1, 2000, 1, "pixel", 1, 1),
        integer("Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", 1, 2000, 1, "pixel", 1, 1),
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

// The debug output position follows the line-scan image size.
inline constexpr std::array<px5::applet::CatalogueRow, 224> kMorvekCatalogue =
    px5::applet::editedRows<224>(
        px5::applet::joinRows(kMorvekCatalogueHead, px5::applet::miscellaneousRows<LineRun>(),
                              kLegacyRows),
        px5::applet::setMaximum("FG_DEBUGOUTXPOS", 49140),
        px5::applet::setMinimum("FG_DEBUGOUTYPOS", 1),
        px5::applet::setMaximum("FG_DEBUGOUTYPOS", 16777216));

}  // namespace px5::dual_line
