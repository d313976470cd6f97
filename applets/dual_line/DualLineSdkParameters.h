// The standard SDK parameters of the dual line-scan applets in index order,
// by name: ids and description texts come from the table of standard
// parameters (StandardParameters.h); the software trigger's text is the
// line-scan applets' own. Quenlo's records are Morvek's edited by name
// (Quenlo.cpp).
#pragma once

#include <array>
#include <string_view>

#include "parameters/StandardParameters.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::dual_line::detail {

using namespace px5::applet::rows;
using namespace px5::applet::table;

// clang-format off
inline constexpr std::array<std::string_view, 171> kMorvekParameterNames{
    "FG_TIMEOUT",  // 0
    "FG_APPLET_VERSION",  // 1
    "FG_APPLET_REVISION",  // 2
    "FG_APPLET_ID",  // 3
    "FG_APPLET_BUILD_TIME",  // 4
    "FG_HAP_FILE",  // 5
    "FG_DMASTATUS",  // 6
    "FG_CAMSTATUS",  // 7
    "FG_CAMSTATUS_EXTENDED",  // 8
    "FG_SYSTEMMONITOR_FPGA_TEMPERATURE",  // 9
    "FG_SYSTEMMONITOR_FPGA_VCC_INT",  // 10
    "FG_SYSTEMMONITOR_FPGA_VCC_AUX",  // 11
    "FG_SYSTEMMONITOR_FPGA_VCC_BRAM",  // 12
    "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH",  // 13
    "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED",  // 14
    "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE",  // 15
    "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE",  // 16
    "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE",  // 17
    "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT",  // 18
    "FG_ALTERNATIVE_BOARD_DETECTION",  // 19
    "FG_SYSTEMMONITOR_POCL_STATE_PORT_A",  // 20
    "FG_SYSTEMMONITOR_POCL_STATE_PORT_B",  // 21
    "FG_SYSTEMMONITOR_FPGA_DNA",  // 22
    "FG_TRANSFER_LEN",  // 23
    "FG_NR_OF_PROCESSES",  // 24
    "FG_NR_OF_DMAS",  // 25
    "FG_NR_OF_CAMS",  // 26
    "FG_DMA_PORT",  // 27
    "FG_CAM_PORT",  // 28
    "FG_APC_STOP_TIMEOUT",  // 29
    "FG_CAMERA_LINK_CAMTYPE",  // 30
    "FG_USEDVAL",  // 31
    "FG_CAMERA_LINK_CORE_RESET",  // 32
    "FG_CAMERA_LINK_PIXEL_CLOCK",  // 33
    "FG_DEBUGSOURCE",  // 34
    "FG_DEBUGSOURCENAME",  // 35
    "FG_DEBUGINENABLE",  // 36
    "FG_DEBUGFILE",  // 37
    "FG_DEBUGINSERT",  // 38
    "FG_DEBUGWRITEPIXEL",  // 39
    "FG_DEBUGWRITEFLAG",  // 40
    "FG_DEBUGOUTENABLE",  // 41
    "FG_DEBUGOUTXPOS",  // 42
    "FG_DEBUGOUTYPOS",  // 43
    "FG_DEBUGOUTPIXEL",  // 44
    "FG_DEBUGREADY",  // 45
    "FG_DEBUGSAVECONFIG",  // 46
    "FG_TAPGEOMETRY",  // 47
    "FG_SENSORWIDTH",  // 48
    "FG_VANTAGEPOINT",  // 49
    "FG_WIDTH",  // 50
    "FG_HEIGHT",  // 51
    "FG_XOFFSET",  // 52
    "FG_YOFFSET",  // 53
    "FG_FILLLEVEL",  // 54
    "FG_OVERFLOW",  // 55
    "FG_FORMAT",  // 56
    "FG_BITALIGNMENT",  // 57
    "FG_PIXELDEPTH",  // 58
    "FG_CUSTOM_BIT_SHIFT_RIGHT",  // 59
    "FG_CAMERASIMULATOR_ENABLE",  // 60
    "FG_CAMERASIMULATOR_WIDTH",  // 61
    "FG_CAMERASIMULATOR_LINE_GAP",  // 62
    "FG_CAMERASIMULATOR_HEIGHT",  // 63
    "FG_CAMERASIMULATOR_FRAME_GAP",  // 64
    "FG_CAMERASIMULATOR_PATTERN",  // 65
    "FG_CAMERASIMULATOR_PATTERN_OFFSET",  // 66
    "FG_CAMERASIMULATOR_ROLL",  // 67
    "FG_CAMERASIMULATOR_SELECT_MODE",  // 68
    "FG_CAMERASIMULATOR_PIXEL_FREQUENCY",  // 69
    "FG_CAMERASIMULATOR_LINERATE",  // 70
    "FG_CAMERASIMULATOR_FRAMERATE",  // 71
    "FG_CAMERASIMULATOR_TRIGGER_MODE",  // 72
    "FG_CAMERASIMULATOR_ACTIVE",  // 73
    "FG_CAMERASIMULATOR_PASSIVE",  // 74
    "FG_IMG_SELECT_PERIOD",  // 75
    "FG_IMG_SELECT",  // 76
    "FG_LUT_ENABLE",  // 77
    "FG_LUT_TYPE",  // 78
    "FG_LUT_IMPLEMENTATION_TYPE",  // 79
    "FG_LUT_IN_BITS",  // 80
    "FG_LUT_OUT_BITS",  // 81
    "FG_LUT_VALUE",  // 82
    "FG_LUT_CUSTOM_FILE",  // 83
    "FG_LUT_SAVE_FILE",  // 84
    "FG_PROCESSING_OFFSET",  // 85
    "FG_PROCESSING_GAIN",  // 86
    "FG_PROCESSING_GAMMA",  // 87
    "FG_PROCESSING_INVERT",  // 88
    "FG_LINETRIGGERMODE",  // 89
    "FG_EXSYNCON",  // 90
    "FG_LINETRIGGERINSRC",  // 91
    "FG_LINETRIGGERINPOLARITY",  // 92
    "FG_LINETRIGGERDEBOUNCING",  // 93
    "FG_LINE_DOWNSCALE",  // 94
    "FG_LINE_DOWNSCALEINIT",  // 95
    "FG_SHAFTENCODERON",  // 96
    "FG_SHAFTENCODERMODE",  // 97
    "FG_SHAFTENCODERINSRC",  // 98
    "FG_SHAFTENCODERLEADING",  // 99
    "FG_SHAFTENCODER_COMPENSATION_ENABLE",  // 100
    "FG_SHAFTENCODER_COMPENSATION_COUNT",  // 101
    "FG_LINEPERIODE",  // 102
    "FG_LINEEXPOSURE",  // 103
    "FG_EXSYNCPOLARITY",  // 104
    "FG_LINETRIGGERDELAY",  // 105
    "FG_IMGTRIGGERMODE",  // 106
    "FG_IMGTRIGGERON",  // 107
    "FG_FLASHON",  // 108
    "FG_IMGTRIGGER_ASYNC_HEIGHT",  // 109
    "FG_IMGTRIGGER_IS_BUSY",  // 110
    "FG_IMGTRIGGERINSRC",  // 111
    "FG_IMGTRIGGERINPOLARITY",  // 112
    "FG_IMGTRIGGERGATEDELAY",  // 113
    "FG_IMGTRIGGERDEBOUNCING",  // 114
    "FG_FLASH_POLARITY",  // 115
    "FG_STROBEPULSEDELAY",  // 116
    "FG_SENDSOFTWARETRIGGER",  // 117
    "FG_SETSOFTWARETRIGGER",  // 118
    "FG_CC1_SOURCE",  // 119
    "FG_CC1_POLARITY",  // 120
    "FG_CC2_SOURCE",  // 121
    "FG_CC2_POLARITY",  // 122
    "FG_CC3_SOURCE",  // 123
    "FG_CC3_POLARITY",  // 124
    "FG_CC4_SOURCE",  // 125
    "FG_CC4_POLARITY",  // 126
    "FG_TRIGGEROUT_GPO_0_SOURCE",  // 127
    "FG_TRIGGEROUT_GPO_0_POLARITY",  // 128
    "FG_TRIGGEROUT_GPO_1_SOURCE",  // 129
    "FG_TRIGGEROUT_GPO_1_POLARITY",  // 130
    "FG_TRIGGEROUT_GPO_2_SOURCE",  // 131
    "FG_TRIGGEROUT_GPO_2_POLARITY",  // 132
    "FG_TRIGGEROUT_GPO_3_SOURCE",  // 133
    "FG_TRIGGEROUT_GPO_3_POLARITY",  // 134
    "FG_TRIGGEROUT_GPO_4_SOURCE",  // 135
    "FG_TRIGGEROUT_GPO_4_POLARITY",  // 136
    "FG_TRIGGEROUT_GPO_5_SOURCE",  // 137
    "FG_TRIGGEROUT_GPO_5_POLARITY",  // 138
    "FG_TRIGGEROUT_GPO_6_SOURCE",  // 139
    "FG_TRIGGEROUT_GPO_6_POLARITY",  // 140
    "FG_TRIGGEROUT_GPO_7_SOURCE",  // 141
    "FG_TRIGGEROUT_GPO_7_POLARITY",  // 142
    "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE",  // 143
    "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY",  // 144
    "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE",  // 145
    "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY",  // 146
    "FG_DIGIO_OUTPUT",  // 147
    "FG_DIGIO_INPUT",  // 148
    "FG_SIGNAL_ANALYZER_0_SOURCE",  // 149
    "FG_SIGNAL_ANALYZER_0_POLARITY",  // 150
    "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT",  // 151
    "FG_SIGNAL_ANALYZER_0_PERIOD_MAX",  // 152
    "FG_SIGNAL_ANALYZER_0_PERIOD_MIN",  // 153
    "FG_SIGNAL_ANALYZER_0_PULSE_COUNT",  // 154
    "FG_SIGNAL_ANALYZER_1_SOURCE",  // 155
    "FG_SIGNAL_ANALYZER_1_POLARITY",  // 156
    "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT",  // 157
    "FG_SIGNAL_ANALYZER_1_PERIOD_MAX",  // 158
    "FG_SIGNAL_ANALYZER_1_PERIOD_MIN",  // 159
    "FG_SIGNAL_ANALYZER_1_PULSE_COUNT",  // 160
    "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE",  // 161
    "FG_SIGNAL_ANALYZER_CLEAR",  // 162
    "FG_CCSEL0",  // 163
    "FG_CCSEL1",  // 164
    "FG_CCSEL2",  // 165
    "FG_CCSEL3",  // 166
    "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE",  // 167
    "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY",  // 168
    "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE",  // 169
    "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY",  // 170
};

// recordsNamed turns each name into its standard record in list order, so a parameter's index is
// its position in kMorvekParameterNames; FG_SENDSOFTWARETRIGGER, for example, is 117.
// setDescription then replaces only that record's text, found by name, so the row count stays at
// 171, the size editedRows is asked for. Quenlo's records are this result edited by name, so
// renaming or reordering here changes both applets.
inline constexpr std::array<SdkParameter, 171> kMorvekSdkParameters = editedRows<171>(
    px5::applet::recordsNamed(kMorvekParameterNames),
    px5::applet::setDescription("FG_SENDSOFTWARETRIGGER", "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."));

// What an RGB line-scan applet carries in place of the gray lookup table and
// its switch: the white-balance gains and a lookup table per colour.
inline constexpr std::array<TableEdit<SdkParameter>, 11> kRgbLookupRecords = joinRows(
    std::array<TableEdit<SdkParameter>, 8>{
        removeRow("FG_LUT_ENABLE"),
        insertBefore("FG_LUT_TYPE", px5::applet::record("FG_SCALINGFACTOR_RED")),
        insertBefore("FG_LUT_TYPE", px5::applet::record("FG_SCALINGFACTOR_BLUE")),
        insertBefore("FG_LUT_TYPE", px5::applet::record("FG_SCALINGFACTOR_GREEN")),
        insertBefore("FG_LUT_VALUE", px5::applet::record("FG_LUT_VALUE_RED")),
        insertBefore("FG_LUT_VALUE", px5::applet::record("FG_LUT_VALUE_GREEN")),
        insertBefore("FG_LUT_VALUE", px5::applet::record("FG_LUT_VALUE_BLUE")),
        removeRow("FG_LUT_VALUE"),
    },
    px5::applet::kRgbWhiteBalanceTexts);

// What the RGB line-scan applets' handlers serve in place of the gray lookup
// table: the white-balance gains (1.0 at start) and a lookup table per colour.
using px5::applet::stated;
// The set and get bits OR'd together. Records stated with kSetGet reach a handler on both
// dispatches. Read-only ones such as FG_PIXELDEPTH or FG_LUT_IN_BITS are stated with kGettable
// alone, so a set of them reaches no handler.
inline constexpr std::uint8_t kSetGet = kSettable | kGettable;
// These six name exactly the records that kRgbLookupRecords inserts, in the same order: red, blue
// and green for the gains, but red, green and blue for the tables. They give Quenlo's handlers a
// value form, start value and access for each new record. The three gains are doubles starting at
// 1.0, written in the same {0, value} shape as every other Double record here. The three
// per-colour lookup tables are arrays with no start value. A colour record added to one of the two
// tables needs its counterpart in the other.
inline constexpr std::array<TableEdit<SdkParameter>, 6> kRgbLookupStatedRecords{
    stated("FG_SCALINGFACTOR_RED", ValueForm::Double, {0, 1.0}, kSetGet),
    stated("FG_SCALINGFACTOR_BLUE", ValueForm::Double, {0, 1.0}, kSetGet),
    stated("FG_SCALINGFACTOR_GREEN", ValueForm::Double, {0, 1.0}, kSetGet),
    stated("FG_LUT_VALUE_RED", ValueForm::Array, {}, kSetGet),
    stated("FG_LUT_VALUE_GREEN", ValueForm::Array, {}, kSetGet),
    stated("FG_LUT_VALUE_BLUE", ValueForm::Array, {}, kSetGet),
};

// What the dual line-scan applets' handlers serve of the image path: camera
// format, geometry, output format, camera simulator, image selector and
// lookup table; value form and start value of each, and whether the set and
// get dispatch reach a handler (Morvek's values; each applet file applies
// them).
inline constexpr std::array<TableEdit<SdkParameter>, 44> kMorvekImagePathRecords{
    stated("FG_CAMERA_LINK_CAMTYPE", ValueForm::Int32, {108}, kSetGet),
    stated("FG_TAPGEOMETRY", ValueForm::Int32, {0x1100000}, kSetGet),
    stated("FG_SENSORWIDTH", ValueForm::Int32, {1024}, kSetGet),
    stated("FG_VANTAGEPOINT", ValueForm::Int32, {0}, kSetGet),
    stated("FG_WIDTH", ValueForm::Int32, {1024}, kSetGet),
    stated("FG_HEIGHT", ValueForm::Int32, {1024}, kSetGet),
    stated("FG_XOFFSET", ValueForm::Int32, {0}, kSetGet),
    stated("FG_YOFFSET", ValueForm::Int32, {0}, kSetGet),
    stated("FG_FORMAT", ValueForm::Int32, {3}, kSetGet),
    stated("FG_BITALIGNMENT", ValueForm::Int32, {1}, kSetGet),
    stated("FG_PIXELDEPTH", ValueForm::Int32, {16}, kGettable),
    stated("FG_CUSTOM_BIT_SHIFT_RIGHT", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CAMERASIMULATOR_ENABLE", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CAMERASIMULATOR_WIDTH", ValueForm::Int32, {1024}, kSetGet),
    stated("FG_CAMERASIMULATOR_LINE_GAP", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CAMERASIMULATOR_HEIGHT", ValueForm::Int32, {1024}, kSetGet),
    stated("FG_CAMERASIMULATOR_FRAME_GAP", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CAMERASIMULATOR_PATTERN", ValueForm::Int32, {3}, kSetGet),
    stated("FG_CAMERASIMULATOR_PATTERN_OFFSET", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CAMERASIMULATOR_ROLL", ValueForm::Int32, {1}, kSetGet),
    stated("FG_CAMERASIMULATOR_SELECT_MODE", ValueForm::Int32, {1}, kSetGet),
    stated("FG_CAMERASIMULATOR_PIXEL_FREQUENCY", ValueForm::Double, {0, 40.0}, kSetGet),
    stated("FG_CAMERASIMULATOR_LINERATE", ValueForm::Double, {0, 10240.0}, kSetGet),
    stated("FG_CAMERASIMULATOR_FRAMERATE", ValueForm::Double, {0, 10.0}, kSetGet),
    stated("FG_CAMERASIMULATOR_TRIGGER_MODE", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CAMERASIMULATOR_ACTIVE", ValueForm::Int32, {0}, kGettable),
    stated("FG_CAMERASIMULATOR_PASSIVE", ValueForm::Int32, {0}, kGettable),
    stated("FG_IMG_SELECT_PERIOD", ValueForm::Int32, {1}, kSetGet),
    stated("FG_IMG_SELECT", ValueForm::Int32, {0}, kSetGet),
    stated("FG_LUT_ENABLE", ValueForm::Int32, {0}, kSetGet),
    stated("FG_LUT_TYPE", ValueForm::Int32, {3}, kSetGet),
    stated("FG_LUT_IMPLEMENTATION_TYPE", ValueForm::Int32, {0}, kGettable),
    stated("FG_LUT_IN_BITS", ValueForm::Int32, {}, kGettable),
    stated("FG_LUT_OUT_BITS", ValueForm::Int32, {}, kGettable),
    stated("FG_LUT_VALUE", ValueForm::Array, {}, kSetGet),
    stated("FG_LUT_CUSTOM_FILE", ValueForm::Text, {}, kSetGet),
    stated("FG_LUT_SAVE_FILE", ValueForm::Text, {}, kSetGet),
    stated("FG_PROCESSING_OFFSET", ValueForm::Double, {0, 0.0}, kSetGet),
    stated("FG_PROCESSING_GAIN", ValueForm::Double, {0, 1.0}, kSetGet),
    stated("FG_PROCESSING_GAMMA", ValueForm::Double, {0, 1.0}, kSetGet),
    stated("FG_PROCESSING_INVERT", ValueForm::Int32, {0}, kSetGet),
    stated("FG_USEDVAL", ValueForm::Int32, {1}, kSetGet),
    stated("FG_CAMERA_LINK_CORE_RESET", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CAMERA_LINK_PIXEL_CLOCK", ValueForm::Int32, {}, kGettable),
};

// What the dual line-scan applets' handlers serve of the trigger side: line
// trigger and ExSync, shaft encoder, image trigger, flash and software
// trigger, CC lines and their legacy codes, outputs, custom signal events,
// signal analyzers and digital I/O; value form and start value of each (times
// in µs; a CC line's camera signal names the port's own camera), and whether
// the set and get dispatch reach a handler.
inline constexpr std::array<TableEdit<SdkParameter>, 82> kDualLineTriggerRecords{
    stated("FG_LINETRIGGERMODE", ValueForm::Int32, {1}, kSetGet),
    stated("FG_EXSYNCON", ValueForm::Int32, {1}, kSetGet),
    stated("FG_LINETRIGGERINSRC", ValueForm::Int32, {1}, kSetGet),
    stated("FG_LINETRIGGERINPOLARITY", ValueForm::Int32, {0}, kSetGet),
    stated("FG_LINETRIGGERDEBOUNCING", ValueForm::Double, {0, 0.112}, kSetGet),
    stated("FG_LINE_DOWNSCALE", ValueForm::Int32, {1}, kSetGet),
    stated("FG_LINE_DOWNSCALEINIT", ValueForm::Int32, {1}, kSetGet),
    stated("FG_SHAFTENCODERON", ValueForm::Int32, {0}, kSetGet),
    stated("FG_SHAFTENCODERMODE", ValueForm::Int32, {1}, kSetGet),
    stated("FG_SHAFTENCODERINSRC", ValueForm::Int32, {2}, kSetGet),
    stated("FG_SHAFTENCODERLEADING", ValueForm::Int32, {0}, kSetGet),
    stated("FG_SHAFTENCODER_COMPENSATION_ENABLE", ValueForm::Int32, {1}, kSetGet),
    stated("FG_SHAFTENCODER_COMPENSATION_COUNT", ValueForm::Int32, {0}, kSetGet),
    stated("FG_LINEPERIODE", ValueForm::Double, {0, 200.0}, kSetGet),
    stated("FG_LINEEXPOSURE", ValueForm::Double, {0, 19.0}, kSetGet),
    stated("FG_EXSYNCPOLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_LINETRIGGERDELAY", ValueForm::Double, {0, 0.0}, kSetGet),
    stated("FG_IMGTRIGGERMODE", ValueForm::Int32, {0}, kSetGet),
    stated("FG_IMGTRIGGERON", ValueForm::Int32, {1}, kSetGet),
    stated("FG_FLASHON", ValueForm::Int32, {1}, kSetGet),
    stated("FG_IMGTRIGGER_ASYNC_HEIGHT", ValueForm::Int32, {1024}, kSetGet),
    stated("FG_IMGTRIGGER_IS_BUSY", ValueForm::Int32, {}, kGettable),
    stated("FG_IMGTRIGGERINSRC", ValueForm::Int32, {0}, kSetGet),
    stated("FG_IMGTRIGGERINPOLARITY", ValueForm::Int32, {0}, kSetGet),
    stated("FG_IMGTRIGGERGATEDELAY", ValueForm::Int32, {0}, kSetGet),
    stated("FG_IMGTRIGGERDEBOUNCING", ValueForm::Double, {0, 0.112}, kSetGet),
    stated("FG_FLASH_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_STROBEPULSEDELAY", ValueForm::Int32, {0}, kSetGet),
    stated("FG_SENDSOFTWARETRIGGER", ValueForm::Int32, {1}, kSetGet),
    stated("FG_SETSOFTWARETRIGGER", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CC1_SOURCE", ValueForm::Int32, {2000}, kSetGet),
    stated("FG_CC1_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_CC2_SOURCE", ValueForm::Int32, {5}, kSetGet),
    stated("FG_CC2_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_CC3_SOURCE", ValueForm::Int32, {5}, kSetGet),
    stated("FG_CC3_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_CC4_SOURCE", ValueForm::Int32, {5}, kSetGet),
    stated("FG_CC4_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_0_SOURCE", ValueForm::Int32, {2002}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_0_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_1_SOURCE", ValueForm::Int32, {2001}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_1_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_2_SOURCE", ValueForm::Int32, {2000}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_2_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_3_SOURCE", ValueForm::Int32, {5}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_3_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_4_SOURCE", ValueForm::Int32, {2012}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_4_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_5_SOURCE", ValueForm::Int32, {2011}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_5_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_6_SOURCE", ValueForm::Int32, {2010}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_6_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_7_SOURCE", ValueForm::Int32, {5}, kSetGet),
    stated("FG_TRIGGEROUT_GPO_7_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", ValueForm::Int32, {2002}, kSetGet),
    stated("FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", ValueForm::Int32, {2001}, kSetGet),
    stated("FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_DIGIO_OUTPUT", ValueForm::Int32, {3}, kSetGet),
    stated("FG_DIGIO_INPUT", ValueForm::Int32, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_0_SOURCE", ValueForm::Int32, {2000}, kSetGet),
    stated("FG_SIGNAL_ANALYZER_0_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", ValueForm::Double, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_0_PERIOD_MAX", ValueForm::Double, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_0_PERIOD_MIN", ValueForm::Double, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_0_PULSE_COUNT", ValueForm::Int32, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_1_SOURCE", ValueForm::Int32, {2100}, kSetGet),
    stated("FG_SIGNAL_ANALYZER_1_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", ValueForm::Double, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_1_PERIOD_MAX", ValueForm::Double, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_1_PERIOD_MIN", ValueForm::Double, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_1_PULSE_COUNT", ValueForm::Int32, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", ValueForm::Int64, {}, kGettable),
    stated("FG_SIGNAL_ANALYZER_CLEAR", ValueForm::Int32, {1}, kSetGet),
    stated("FG_CCSEL0", ValueForm::Int32, {0}, kSetGet),
    stated("FG_CCSEL1", ValueForm::Int32, {5}, kSetGet),
    stated("FG_CCSEL2", ValueForm::Int32, {5}, kSetGet),
    stated("FG_CCSEL3", ValueForm::Int32, {5}, kSetGet),
    stated("FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", ValueForm::Int32, {2000}, kSetGet),
    stated("FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", ValueForm::Int32, {1}, kSetGet),
    stated("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", ValueForm::Int32, {2002}, kSetGet),
    stated("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", ValueForm::Int32, {1}, kSetGet),
};

// What the board-status and debug handlers serve: image timeout, applet
// identity, DMA and camera status, system monitor, buffer fill level and
// overflow, and the debug modules; value form and start value of each, and
// whether the set and get dispatch reach a handler.
inline constexpr std::array<TableEdit<SdkParameter>, 38> kDualLineBoardRecords{
    stated("FG_TIMEOUT", ValueForm::Int32, {1000000}, kSetGet),
    stated("FG_APPLET_VERSION", ValueForm::Int32, {2}, kGettable),
    stated("FG_APPLET_REVISION", ValueForm::Int32, {1}, kGettable),
    stated("FG_APPLET_ID", ValueForm::Text, {}, kGettable),
    stated("FG_APPLET_BUILD_TIME", ValueForm::Text, {}, kGettable),
    stated("FG_HAP_FILE", ValueForm::Text, {}, kGettable),
    stated("FG_DMASTATUS", ValueForm::Int32, {}, kGettable),
    stated("FG_CAMSTATUS", ValueForm::Int32, {}, kGettable),
    stated("FG_CAMSTATUS_EXTENDED", ValueForm::Int32, {}, kGettable),
    stated("FG_SYSTEMMONITOR_FPGA_TEMPERATURE", ValueForm::Double, {}, kGettable),
    stated("FG_SYSTEMMONITOR_FPGA_VCC_INT", ValueForm::Double, {}, kGettable),
    stated("FG_SYSTEMMONITOR_FPGA_VCC_AUX", ValueForm::Double, {}, kGettable),
    stated("FG_SYSTEMMONITOR_FPGA_VCC_BRAM", ValueForm::Double, {}, kGettable),
    stated("FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", ValueForm::Int32, {}, kGettable),
    stated("FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", ValueForm::Double, {}, kGettable),
    stated("FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", ValueForm::Int32, {}, kGettable),
    stated("FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", ValueForm::Int32, {}, kGettable),
    stated("FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", ValueForm::Int32, {}, kGettable),
    stated("FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", ValueForm::Int32, {}, kGettable),
    stated("FG_ALTERNATIVE_BOARD_DETECTION", ValueForm::Int32, {}, kGettable),
    stated("FG_SYSTEMMONITOR_POCL_STATE_PORT_A", ValueForm::Int32, {}, kGettable),
    stated("FG_SYSTEMMONITOR_POCL_STATE_PORT_B", ValueForm::Int32, {}, kGettable),
    stated("FG_SYSTEMMONITOR_FPGA_DNA", ValueForm::Int64, {}, kGettable),
    stated("FG_FILLLEVEL", ValueForm::Int32, {}, kGettable),
    stated("FG_OVERFLOW", ValueForm::Int32, {}, kGettable),
    stated("FG_DEBUGSOURCE", ValueForm::Int32, {0}, kSetGet),
    stated("FG_DEBUGSOURCENAME", ValueForm::Text, {}, kGettable),
    stated("FG_DEBUGINENABLE", ValueForm::Int32, {0}, kSetGet),
    stated("FG_DEBUGFILE", ValueForm::Text, {}, kSetGet),
    stated("FG_DEBUGINSERT", ValueForm::Int32, {1}, kSetGet),
    stated("FG_DEBUGWRITEPIXEL", ValueForm::Int64, {0}, kSetGet),
    stated("FG_DEBUGWRITEFLAG", ValueForm::Int32, {0}, kSetGet),
    stated("FG_DEBUGOUTENABLE", ValueForm::Int32, {0}, kSetGet),
    stated("FG_DEBUGOUTXPOS", ValueForm::Int32, {0}, kGettable),
    stated("FG_DEBUGOUTYPOS", ValueForm::Int32, {0}, kGettable),
    stated("FG_DEBUGOUTPIXEL", ValueForm::Int32, {0}, kGettable),
    stated("FG_DEBUGREADY", ValueForm::Int32, {0}, kGettable),
    stated("FG_DEBUGSAVECONFIG", ValueForm::Text, {}, kSetGet),
};
// clang-format on

}  // namespace px5::dual_line::detail
