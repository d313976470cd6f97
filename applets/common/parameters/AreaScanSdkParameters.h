// The standard SDK parameters of the area-scan applets in index order, with
// the value form, start value and flags each has there: the records of the
// dual base area Bayer applet (Tavrin), from which every area-scan member's
// records are edited by name (the dual area members Selvar and Dravos, the
// single area-scan family's base Krestal). Ids and description texts come
// from the table of standard parameters (StandardParameters.h).
#pragma once

#include <array>

#include "StandardParameters.h"
#include "rows/TableRows.h"

namespace px5::applet {

namespace detail {

// clang-format off
// The four pulse-form generators of a trigger camera, '#' the generator.
struct PulseFormGeneratorRecords {
    // N is the generator number that numbered<> puts in place of '#' in each name. The records
    // come in the order downscale, phase, delay, width, and that is the order they take in the
    // joined table. Their start values are 1, 0, 0.0 and 4.0. Read as microseconds, as the
    // pulse-form bounds in TriggerTiming.h state, the width of 4.0 lies within 1.0 to 68,000,000,
    // and the delay of 0.0 becomes one tick in pulseFormDelayTicks.
    template <int N>
    consteval std::array<SdkParameter, 4> operator()() const {
        // The outer braces belong to std::array, the inner ones to the C array it wraps.
        return {{
            record(numbered<"FG_TRIGGER_PULSEFORMGEN#_DOWNSCALE", N>(), ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded),
            record(numbered<"FG_TRIGGER_PULSEFORMGEN#_DOWNSCALE_PHASE", N>(), ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),
            record(numbered<"FG_TRIGGER_PULSEFORMGEN#_DELAY", N>(), ValueForm::Double, {0, 0.0}, kSettable | kGettable | kSaved | kLoaded),
            record(numbered<"FG_TRIGGER_PULSEFORMGEN#_WIDTH", N>(), ValueForm::Double, {0, 4.0}, kSettable | kGettable | kSaved | kLoaded),
        }};
    }
};

}  // namespace detail

inline constexpr std::array<SdkParameter, 159> kAreaScanSdkParameters = joinRows(
    std::array{
        record("FG_TIMEOUT", ValueForm::Int32, {1000000}, kSettable | kGettable | kSaved | kLoaded),  // 0
        record("FG_APPLET_VERSION", ValueForm::Int32, {2}, kGettable),  // 1
        record("FG_APPLET_REVISION", ValueForm::Int32, {1}, kGettable),  // 2
        record("FG_APPLET_ID", ValueForm::Text, {}, kGettable),  // 3
        record("FG_APPLET_BUILD_TIME", ValueForm::Text, {}, kGettable),  // 4
        record("FG_HAP_FILE", ValueForm::Text, {}, kGettable),  // 5
        record("FG_DMASTATUS", ValueForm::Int32, {}, kGettable),  // 6
        record("FG_CAMSTATUS", ValueForm::Int32, {}, kGettable),  // 7
        record("FG_CAMSTATUS_EXTENDED", ValueForm::Int32, {}, kGettable),  // 8
        record("FG_SYSTEMMONITOR_FPGA_TEMPERATURE", ValueForm::Double, {}, kGettable),  // 9
        record("FG_SYSTEMMONITOR_FPGA_VCC_INT", ValueForm::Double, {}, kGettable),  // 10
        record("FG_SYSTEMMONITOR_FPGA_VCC_AUX", ValueForm::Double, {}, kGettable),  // 11
        record("FG_SYSTEMMONITOR_FPGA_VCC_BRAM", ValueForm::Double, {}, kGettable),  // 12
        record("FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", ValueForm::Int32, {}, kGettable),  // 13
        record("FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", ValueForm::Double, {}, kGettable),  // 14
        record("FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", ValueForm::Int32, {}, kGettable),  // 15
        record("FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", ValueForm::Int32, {}, kGettable),  // 16
        record("FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", ValueForm::Int32, {}, kGettable),  // 17
        record("FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", ValueForm::Int32, {}, kGettable),  // 18
        record("FG_ALTERNATIVE_BOARD_DETECTION", ValueForm::Int32, {}, kGettable),  // 19
        record("FG_SYSTEMMONITOR_POCL_STATE_PORT_A", ValueForm::Int32, {}, kGettable),  // 20
        record("FG_SYSTEMMONITOR_POCL_STATE_PORT_B", ValueForm::Int32, {}, kGettable),  // 21
        record("FG_SYSTEMMONITOR_FPGA_DNA", ValueForm::Int64, {}, kGettable),  // 22
        record("FG_TRANSFER_LEN"),  // 23
        record("FG_NR_OF_PROCESSES"),  // 24
        record("FG_NR_OF_DMAS"),  // 25
        record("FG_NR_OF_CAMS"),  // 26
        record("FG_DMA_PORT"),  // 27
        record("FG_CAM_PORT"),  // 28
        record("FG_APC_STOP_TIMEOUT"),  // 29
        record("FG_CAMERA_LINK_CAMTYPE", ValueForm::Int32, {108}, kSettable | kGettable | kSaved | kLoaded),  // 30
        record("FG_USEDVAL", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded),  // 31
        record("FG_CAMERA_LINK_CORE_RESET", ValueForm::Int32, {0}, kSettable | kGettable),  // 32
        record("FG_CAMERA_LINK_PIXEL_CLOCK", ValueForm::Int32, {}, kGettable),  // 33
        record("FG_DEBUGSOURCE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved),  // 34
        record("FG_DEBUGSOURCENAME", ValueForm::Text, {}, kGettable),  // 35
        record("FG_DEBUGINENABLE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved),  // 36
        record("FG_DEBUGFILE", ValueForm::Text, {}, kSettable | kGettable | kSaved | kLoaded),  // 37
        record("FG_DEBUGINSERT", ValueForm::Int32, {1}, kSettable | kGettable),  // 38
        record("FG_DEBUGWRITEPIXEL", ValueForm::Int64, {0}, kSettable | kGettable),  // 39
        record("FG_DEBUGWRITEFLAG", ValueForm::Int32, {0}, kSettable | kGettable),  // 40
        record("FG_DEBUGOUTENABLE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved),  // 41
        record("FG_DEBUGOUTXPOS", ValueForm::Int32, {0}, kGettable),  // 42
        record("FG_DEBUGOUTYPOS", ValueForm::Int32, {0}, kGettable),  // 43
        record("FG_DEBUGOUTPIXEL", ValueForm::Int32, {0}, kGettable),  // 44
        record("FG_DEBUGREADY", ValueForm::Int32, {0}, kGettable),  // 45
        record("FG_DEBUGSAVECONFIG", ValueForm::Text, {}, kSettable | kGettable),  // 46
        record("FG_TAPGEOMETRY", ValueForm::Int32, {0x01100110}, kSettable | kGettable | kSaved | kLoaded),  // 47
        record("FG_SENSORWIDTH", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded),  // 48
        record("FG_SENSORHEIGHT", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded),  // 49
        record("FG_VANTAGEPOINT", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 50
        record("FG_WIDTH", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded),  // 51
        record("FG_HEIGHT", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded),  // 52
        record("FG_XOFFSET", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 53
        record("FG_YOFFSET", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 54
        record("FG_FILLLEVEL", ValueForm::Int32, {}, kGettable),  // 55
        record("FG_OVERFLOW", ValueForm::Int32, {}, kGettable),  // 56
        record("FG_FORMAT", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded),  // 57
        record("FG_BITALIGNMENT", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded),  // 58
        record("FG_PIXELDEPTH", ValueForm::Int32, {12}, kGettable),  // 59
        record("FG_CUSTOM_BIT_SHIFT_RIGHT", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 60
        record("FG_CAMERASIMULATOR_ENABLE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 61
        record("FG_CAMERASIMULATOR_WIDTH", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded),  // 62
        record("FG_CAMERASIMULATOR_LINE_GAP", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 63
        record("FG_CAMERASIMULATOR_HEIGHT", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded),  // 64
        record("FG_CAMERASIMULATOR_FRAME_GAP", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 65
        record("FG_CAMERASIMULATOR_PATTERN", ValueForm::Int32, {3}, kSettable | kGettable | kSaved | kLoaded),  // 66
        record("FG_CAMERASIMULATOR_PATTERN_OFFSET", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 67
        record("FG_CAMERASIMULATOR_ROLL", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded),  // 68
        record("FG_CAMERASIMULATOR_SELECT_MODE", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded),  // 69
        record("FG_CAMERASIMULATOR_PIXEL_FREQUENCY", ValueForm::Double, {0, 40.0}, kSettable | kGettable | kSaved | kLoaded),  // 70
        record("FG_CAMERASIMULATOR_LINERATE", ValueForm::Double, {0, 10240.0}, kSettable | kGettable | kSaved | kLoaded),  // 71
        record("FG_CAMERASIMULATOR_FRAMERATE", ValueForm::Double, {0, 10.0}, kSettable | kGettable | kSaved | kLoaded),  // 72
        record("FG_CAMERASIMULATOR_TRIGGER_MODE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 73
        record("FG_CAMERASIMULATOR_ACTIVE", ValueForm::Int32, {0}, kGettable | kSaved),  // 74
        record("FG_CAMERASIMULATOR_PASSIVE", ValueForm::Int32, {0}, kGettable | kSaved),  // 75
        record("FG_IMG_SELECT_PERIOD", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded),  // 76
        record("FG_IMG_SELECT", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 77
        record("FG_LUT_TYPE", ValueForm::Int32, {3}, kSettable | kGettable | kSaved | kLoaded),  // 78
        record("FG_LUT_IMPLEMENTATION_TYPE", ValueForm::Int32, {0}, kGettable),  // 79
        record("FG_LUT_IN_BITS", ValueForm::Int32, {}, kGettable),  // 80
        record("FG_LUT_OUT_BITS", ValueForm::Int32, {}, kGettable),  // 81
        record("FG_LUT_VALUE_RED", ValueForm::Array, {}, kSettable | kGettable),  // 82
        record("FG_LUT_VALUE_GREEN", ValueForm::Array, {}, kSettable | kGettable),  // 83
        record("FG_LUT_VALUE_BLUE", ValueForm::Array, {}, kSettable | kGettable),  // 84
        record("FG_LUT_CUSTOM_FILE", ValueForm::Text, {}, kSettable | kGettable | kSaved | kLoaded),  // 85
        record("FG_LUT_SAVE_FILE", ValueForm::Text, {}, kSettable | kGettable),  // 86
        record("FG_PROCESSING_OFFSET", ValueForm::Double, {0, 0.0}, kSettable | kGettable | kSaved | kLoaded),  // 87
        record("FG_PROCESSING_GAIN", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded),  // 88
        record("FG_PROCESSING_GAMMA", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded),  // 89
        record("FG_PROCESSING_INVERT", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 90
        record("FG_BAYERINIT", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded),  // 91
        record("FG_SCALINGFACTOR_GREEN", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded),  // 92
        record("FG_SCALINGFACTOR_RED", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded),  // 93
        record("FG_SCALINGFACTOR_BLUE", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded),  // 94
        record("FG_AREATRIGGERMODE", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded),  // 95
        record("FG_TRIGGERSTATE", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded),  // 96
        record("FG_TRIGGER_FRAMESPERSECOND", ValueForm::Double, {0, 8.0}, kSettable | kGettable | kSaved | kLoaded),  // 97
        record("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", ValueForm::Int32, {}, kGettable),  // 98
        record("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", ValueForm::Int32, {1}, kSettable | kGettable),  // 99
        record("FG_TRIGGERIN_DEBOUNCE", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded),  // 100
        record("FG_GPI", ValueForm::Int32, {}, kGettable),  // 101
        record("FG_FRONT_GPI", ValueForm::Int32, {}, kGettable),  // 102
        record("FG_TRIGGERIN_SRC", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 103
        record("FG_TRIGGERIN_POLARITY", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 104
        record("FG_TRIGGERIN_DOWNSCALE", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded),  // 105
        record("FG_TRIGGERIN_DOWNSCALE_PHASE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 106
        record("FG_SENDSOFTWARETRIGGER", ValueForm::Int32, {1}, kSettable | kGettable),  // 107
        record("FG_SOFTWARETRIGGER_IS_BUSY", ValueForm::Int32, {}, kGettable),  // 108
        record("FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", ValueForm::Int32, {}, kGettable),  // 109
        record("FG_TRIGGERIN_STATS_SOURCE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 110
        record("FG_TRIGGERIN_STATS_POLARITY", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 111
        record("FG_TRIGGERIN_STATS_PULSECOUNT", ValueForm::Int32, {}, kGettable),  // 112
        record("FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", ValueForm::Int32, {1}, kSettable | kGettable),  // 113
        record("FG_TRIGGERIN_STATS_FREQUENCY", ValueForm::Double, {}, kGettable),  // 114
        record("FG_TRIGGERIN_STATS_MINFREQUENCY", ValueForm::Double, {}, kGettable),  // 115
        record("FG_TRIGGERIN_STATS_MAXFREQUENCY", ValueForm::Double, {}, kGettable),  // 116
        record("FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", ValueForm::Int32, {1}, kSettable | kGettable),  // 117
        record("FG_TRIGGER_MULTIPLY_PULSES", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded),  // 118
        record("FG_TRIGGERQUEUE_MODE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 119
        record("FG_TRIGGERQUEUE_FILLLEVEL", ValueForm::Int32, {}, kGettable),  // 120
        record("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", ValueForm::Int32, {2047}, kSettable | kGettable | kSaved | kLoaded),  // 121
        record("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded),  // 122
    },
    repeatedGroup<4, detail::PulseFormGeneratorRecords{}>(),  // 123 to 138
    std::array{
        record("FG_TRIGGERCC_SELECT0", ValueForm::Int32, {6}, kSettable | kGettable | kSaved | kLoaded),  // 139
        record("FG_TRIGGERCC_SELECT1", ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded),  // 140
        record("FG_TRIGGERCC_SELECT2", ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded),  // 141
        record("FG_TRIGGERCC_SELECT3", ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded),  // 142
        record("FG_TRIGGEROUT_SELECT_GPO_0", ValueForm::Int32, {60}, kSettable | kGettable | kSaved | kLoaded),  // 143
        record("FG_TRIGGEROUT_SELECT_GPO_1", ValueForm::Int32, {61}, kSettable | kGettable | kSaved | kLoaded),  // 144
        record("FG_TRIGGEROUT_SELECT_GPO_2", ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded),  // 145
        record("FG_TRIGGEROUT_SELECT_GPO_3", ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded),  // 146
        record("FG_TRIGGEROUT_SELECT_GPO_4", ValueForm::Int32, {6}, kSettable | kGettable | kSaved | kLoaded),  // 147
        record("FG_TRIGGEROUT_SELECT_GPO_5", ValueForm::Int32, {7}, kSettable | kGettable | kSaved | kLoaded),  // 148
        record("FG_TRIGGEROUT_SELECT_GPO_6", ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded),  // 149
        record("FG_TRIGGEROUT_SELECT_GPO_7", ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded),  // 150
        record("FG_TRIGGEROUT_SELECT_FRONT_GPO_0", ValueForm::Int32, {60}, kSettable | kGettable | kSaved | kLoaded),  // 151
        record("FG_TRIGGEROUT_SELECT_FRONT_GPO_1", ValueForm::Int32, {64}, kSettable | kGettable | kSaved | kLoaded),  // 152
        record("FG_TRIGGEROUT_STATS_SOURCE", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 153
        record("FG_TRIGGEROUT_STATS_PULSECOUNT", ValueForm::Int32, {}, kGettable),  // 154
        record("FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", ValueForm::Int32, {1}, kSettable | kGettable),  // 155
        record("FG_MISSING_CAMERA_FRAME_RESPONSE", ValueForm::Int32, {}, kGettable),  // 156
        record("FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", ValueForm::Int32, {1}, kSettable | kGettable),  // 157
        record("FG_TRIGGER_OUTPUT_EVENT_SELECT", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded),  // 158
    });
// clang-format on

}  // namespace px5::applet
