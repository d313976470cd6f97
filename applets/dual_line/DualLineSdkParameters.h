// The standard SDK parameters of the dual line-scan applets in index order,
// with their SDK ids and description texts. A parameter that the dual area
// applets have as well carries their text (sharedText); the line-scan
// parameters carry their own. Quenlo's records are Morvek's edited by name (Quenlo.cpp).
#pragma once

#include <array>
#include <string_view>

#include "DualAreaSdkParameters.h"
#include "TableEdits.h"
#include "TableRows.h"

namespace px5::dual_line::detail {

using px5::applet::SdkParameter;
using namespace px5::applet::table;

// The description of `name` in the dual area applets' table; a name it lacks
// stops the build.
consteval std::string_view sharedText(std::string_view name) {
    for (const SdkParameter& row : px5::dual_area::detail::kTavrinSdkParameters) {
        if (row.name == name) return row.description;
    }
    tableError("no shared description for this name");
    return {};
}

// clang-format off
inline constexpr std::array<SdkParameter, 171> kMorvekSdkParameters{{
    {"FG_TIMEOUT", 600, sharedText("FG_TIMEOUT")},  // 0
    {"FG_APPLET_VERSION", 24020, sharedText("FG_APPLET_VERSION")},  // 1
    {"FG_APPLET_REVISION", 24030, sharedText("FG_APPLET_REVISION")},  // 2
    {"FG_APPLET_ID", 24010, sharedText("FG_APPLET_ID")},  // 3
    {"FG_APPLET_BUILD_TIME", 24011, sharedText("FG_APPLET_BUILD_TIME")},  // 4
    {"FG_HAP_FILE", 24108, sharedText("FG_HAP_FILE")},  // 5
    {"FG_DMASTATUS", 24092, sharedText("FG_DMASTATUS")},  // 6
    {"FG_CAMSTATUS", 2000, sharedText("FG_CAMSTATUS")},  // 7
    {"FG_CAMSTATUS_EXTENDED", 2050, sharedText("FG_CAMSTATUS_EXTENDED")},  // 8
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, sharedText("FG_SYSTEMMONITOR_FPGA_TEMPERATURE")},  // 9
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, sharedText("FG_SYSTEMMONITOR_FPGA_VCC_INT")},  // 10
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, sharedText("FG_SYSTEMMONITOR_FPGA_VCC_AUX")},  // 11
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, sharedText("FG_SYSTEMMONITOR_FPGA_VCC_BRAM")},  // 12
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, sharedText("FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH")},  // 13
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, sharedText("FG_SYSTEMMONITOR_CURRENT_LINK_SPEED")},  // 14
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, sharedText("FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE")},  // 15
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, sharedText("FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE")},  // 16
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, sharedText("FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE")},  // 17
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378, sharedText("FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT")},  // 18
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381, sharedText("FG_ALTERNATIVE_BOARD_DETECTION")},  // 19
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379, sharedText("FG_SYSTEMMONITOR_POCL_STATE_PORT_A")},  // 20
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380, sharedText("FG_SYSTEMMONITOR_POCL_STATE_PORT_B")},  // 21
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, sharedText("FG_SYSTEMMONITOR_FPGA_DNA")},  // 22
    {"FG_TRANSFER_LEN", 5210, ""},  // 23
    {"FG_NR_OF_PROCESSES", 3070, ""},  // 24
    {"FG_NR_OF_DMAS", 3050, ""},  // 25
    {"FG_NR_OF_CAMS", 3060, ""},  // 26
    {"FG_DMA_PORT", 3080, ""},  // 27
    {"FG_CAM_PORT", 3090, ""},  // 28
    {"FG_APC_STOP_TIMEOUT", 601, ""},  // 29
    {"FG_CAMERA_LINK_CAMTYPE", 11011, sharedText("FG_CAMERA_LINK_CAMTYPE")},  // 30
    {"FG_USEDVAL", 5025, sharedText("FG_USEDVAL")},  // 31
    {"FG_CAMERA_LINK_CORE_RESET", 11012, sharedText("FG_CAMERA_LINK_CORE_RESET")},  // 32
    {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013, sharedText("FG_CAMERA_LINK_PIXEL_CLOCK")},  // 33
    {"FG_DEBUGSOURCE", 900001, sharedText("FG_DEBUGSOURCE")},  // 34
    {"FG_DEBUGSOURCENAME", 900006, sharedText("FG_DEBUGSOURCENAME")},  // 35
    {"FG_DEBUGINENABLE", 900002, sharedText("FG_DEBUGINENABLE")},  // 36
    {"FG_DEBUGFILE", 900000, sharedText("FG_DEBUGFILE")},  // 37
    {"FG_DEBUGINSERT", 900003, sharedText("FG_DEBUGINSERT")},  // 38
    {"FG_DEBUGWRITEPIXEL", 900010, sharedText("FG_DEBUGWRITEPIXEL")},  // 39
    {"FG_DEBUGWRITEFLAG", 900011, sharedText("FG_DEBUGWRITEFLAG")},  // 40
    {"FG_DEBUGOUTENABLE", 900004, sharedText("FG_DEBUGOUTENABLE")},  // 41
    {"FG_DEBUGOUTXPOS", 900007, sharedText("FG_DEBUGOUTXPOS")},  // 42
    {"FG_DEBUGOUTYPOS", 900008, sharedText("FG_DEBUGOUTYPOS")},  // 43
    {"FG_DEBUGOUTPIXEL", 900009, sharedText("FG_DEBUGOUTPIXEL")},  // 44
    {"FG_DEBUGREADY", 900012, sharedText("FG_DEBUGREADY")},  // 45
    {"FG_DEBUGSAVECONFIG", 900013, sharedText("FG_DEBUGSAVECONFIG")},  // 46
    {"FG_TAPGEOMETRY", 300111, sharedText("FG_TAPGEOMETRY")},  // 47
    {"FG_SENSORWIDTH", 200220, sharedText("FG_SENSORWIDTH")},  // 48
    {"FG_VANTAGEPOINT", 300112, sharedText("FG_VANTAGEPOINT")},  // 49
    {"FG_WIDTH", 100, sharedText("FG_WIDTH")},  // 50
    {"FG_HEIGHT", 200, sharedText("FG_HEIGHT")},  // 51
    {"FG_XOFFSET", 300, sharedText("FG_XOFFSET")},  // 52
    {"FG_YOFFSET", 400, sharedText("FG_YOFFSET")},  // 53
    {"FG_FILLLEVEL", 110086, sharedText("FG_FILLLEVEL")},  // 54
    {"FG_OVERFLOW", 110087, sharedText("FG_OVERFLOW")},  // 55
    {"FG_FORMAT", 700, sharedText("FG_FORMAT")},  // 56
    {"FG_BITALIGNMENT", 4010, sharedText("FG_BITALIGNMENT")},  // 57
    {"FG_PIXELDEPTH", 4000, sharedText("FG_PIXELDEPTH")},  // 58
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, sharedText("FG_CUSTOM_BIT_SHIFT_RIGHT")},  // 59
    {"FG_CAMERASIMULATOR_ENABLE", 30099, sharedText("FG_CAMERASIMULATOR_ENABLE")},  // 60
    {"FG_CAMERASIMULATOR_WIDTH", 30102, sharedText("FG_CAMERASIMULATOR_WIDTH")},  // 61
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, sharedText("FG_CAMERASIMULATOR_LINE_GAP")},  // 62
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, sharedText("FG_CAMERASIMULATOR_HEIGHT")},  // 63
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, sharedText("FG_CAMERASIMULATOR_FRAME_GAP")},  // 64
    {"FG_CAMERASIMULATOR_PATTERN", 200326, sharedText("FG_CAMERASIMULATOR_PATTERN")},  // 65
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, sharedText("FG_CAMERASIMULATOR_PATTERN_OFFSET")},  // 66
    {"FG_CAMERASIMULATOR_ROLL", 200327, sharedText("FG_CAMERASIMULATOR_ROLL")},  // 67
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, sharedText("FG_CAMERASIMULATOR_SELECT_MODE")},  // 68
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, sharedText("FG_CAMERASIMULATOR_PIXEL_FREQUENCY")},  // 69
    {"FG_CAMERASIMULATOR_LINERATE", 200329, sharedText("FG_CAMERASIMULATOR_LINERATE")},  // 70
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, sharedText("FG_CAMERASIMULATOR_FRAMERATE")},  // 71
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, sharedText("FG_CAMERASIMULATOR_TRIGGER_MODE")},  // 72
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, sharedText("FG_CAMERASIMULATOR_ACTIVE")},  // 73
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, sharedText("FG_CAMERASIMULATOR_PASSIVE")},  // 74
    {"FG_IMG_SELECT_PERIOD", 25110, sharedText("FG_IMG_SELECT_PERIOD")},  // 75
    {"FG_IMG_SELECT", 25111, sharedText("FG_IMG_SELECT")},  // 76
    {"FG_LUT_ENABLE", 12030, "Switch the LUT and processing functionality on or off."},  // 77
    {"FG_LUT_TYPE", 110017, sharedText("FG_LUT_TYPE")},  // 78
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, sharedText("FG_LUT_IMPLEMENTATION_TYPE")},  // 79
    {"FG_LUT_IN_BITS", 300007, sharedText("FG_LUT_IN_BITS")},  // 80
    {"FG_LUT_OUT_BITS", 300008, sharedText("FG_LUT_OUT_BITS")},  // 81
    {"FG_LUT_VALUE", 300001, "Field with LUT Values."},  // 82
    {"FG_LUT_CUSTOM_FILE", 300000, sharedText("FG_LUT_CUSTOM_FILE")},  // 83
    {"FG_LUT_SAVE_FILE", 110021, sharedText("FG_LUT_SAVE_FILE")},  // 84
    {"FG_PROCESSING_OFFSET", 300004, sharedText("FG_PROCESSING_OFFSET")},  // 85
    {"FG_PROCESSING_GAIN", 300002, sharedText("FG_PROCESSING_GAIN")},  // 86
    {"FG_PROCESSING_GAMMA", 300003, sharedText("FG_PROCESSING_GAMMA")},  // 87
    {"FG_PROCESSING_INVERT", 300005, sharedText("FG_PROCESSING_INVERT")},  // 88
    {"FG_LINETRIGGERMODE", 8102, "This parameter selects the operation mode for the Exsync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only."},  // 89
    {"FG_EXSYNCON", 8300, "Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this signal and interprets it in the expected way. The polarity of this signal is relevant for proper functionality."},  // 90
    {"FG_LINETRIGGERINSRC", 8112, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},  // 91
    {"FG_LINETRIGGERINPOLARITY", 8115, "The parameter defines the polarity of the external input trigger signal encoder source A and source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger."},  // 92
    {"FG_LINETRIGGERDEBOUNCING", 110063, "This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},  // 93
    {"FG_LINE_DOWNSCALE", 24040, "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode."},  // 94
    {"FG_LINE_DOWNSCALEINIT", 24050, "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated."},  // 95
    {"FG_SHAFTENCODERON", 9110, "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the Exsync generation, or the signals A and B (on)."},  // 96
    {"FG_SHAFTENCODERMODE", 110065, "Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."},  // 97
    {"FG_SHAFTENCODERINSRC", 9100, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},  // 98
    {"FG_SHAFTENCODERLEADING", 9120, "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A."},  // 99
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals."},  // 100
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps."},  // 101
    {"FG_LINEPERIODE", 96, "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay."},  // 102
    {"FG_LINEEXPOSURE", 10030, "Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing."},  // 103
    {"FG_EXSYNCPOLARITY", 8420, "Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive."},  // 104
    {"FG_LINETRIGGERDELAY", 8900, "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used."},  // 105
    {"FG_IMGTRIGGERMODE", 8104, "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."},  // 106
    {"FG_IMGTRIGGERON", 8106, "Enable or disable the image trigger module. The off state corresponds to FreeRun."},  // 107
    {"FG_FLASHON", 8600, "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's."},  // 108
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used."},  // 109
    {"FG_IMGTRIGGER_IS_BUSY", 110066, "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored."},  // 110
    {"FG_IMGTRIGGERINSRC", 8113, "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."},  // 111
    {"FG_IMGTRIGGERINPOLARITY", 8116, "Polarity of the image trigger input."},  // 112
    {"FG_IMGTRIGGERGATEDELAY", 8118, "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines."},  // 113
    {"FG_IMGTRIGGERDEBOUNCING", 110064, "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},  // 114
    {"FG_FLASH_POLARITY", 24060, "Defines the generated Flash signal polarity."},  // 115
    {"FG_STROBEPULSEDELAY", 8700, "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."},  // 116
    {"FG_SENDSOFTWARETRIGGER", 8800, "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."},  // 117
    {"FG_SETSOFTWARETRIGGER", 8801, "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode."},  // 118
    {"FG_CC1_SOURCE", 14041, "CC 1 signal mapping, in most cameras used for exposure control."},  // 119
    {"FG_CC1_POLARITY", 14031, "CC 1 signal mapping polarity"},  // 120
    {"FG_CC2_SOURCE", 14042, "CC 2 signal mapping"},  // 121
    {"FG_CC2_POLARITY", 14032, "CC 2 signal mapping polarity"},  // 122
    {"FG_CC3_SOURCE", 14043, "CC 3 signal mapping, in most cameras used as direction related input."},  // 123
    {"FG_CC3_POLARITY", 14033, "CC 3 signal mapping polarity"},  // 124
    {"FG_CC4_SOURCE", 14044, "CC 4 signal mapping"},  // 125
    {"FG_CC4_POLARITY", 14034, "CC 4 signal mapping polarity"},  // 126
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384, "Select the signal source for GPO 0 output"},  // 127
    {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410, "GPO 0 signal polarity. Ignored if source is VCC or GND."},  // 128
    {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385, "Select the signal source for GPO 1 output"},  // 129
    {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411, "GPO 1 signal polarity. Ignored if source is VCC or GND."},  // 130
    {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386, "Select the signal source for GPO 2 output"},  // 131
    {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412, "GPO 2 signal polarity. Ignored if source is VCC or GND."},  // 132
    {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387, "Select the signal source for GPO 3 output"},  // 133
    {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413, "GPO 3 signal polarity. Ignored if source is VCC or GND."},  // 134
    {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388, "Select the signal source for GPO 4 output"},  // 135
    {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414, "GPO 4 signal polarity. Ignored if source is VCC or GND."},  // 136
    {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389, "Select the signal source for GPO 5 output"},  // 137
    {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415, "GPO 5 signal polarity. Ignored if source is VCC or GND."},  // 138
    {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390, "Select the signal source for GPO 6 output"},  // 139
    {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416, "GPO 6 signal polarity. Ignored if source is VCC or GND."},  // 140
    {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391, "Select the signal source for GPO 7 output"},  // 141
    {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417, "GPO 7 signal polarity. Ignored if source is VCC or GND."},  // 142
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392, "Select the signal source for front GPO 0 output"},  // 143
    {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418, "Front GPO 0 signal polarity. Ignored if source is VCC or GND."},  // 144
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393, "Select the signal source for front GPO 1 output"},  // 145
    {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419, "Front GPO 1 signal polarity. Ignored if source is VCC or GND."},  // 146
    {"FG_DIGIO_OUTPUT", 14020, "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask."},  // 147
    {"FG_DIGIO_INPUT", 14010, "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11."},  // 148
    {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420, "Select the signal source analyzer module 0"},  // 149
    {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421, "Select the signal analyzer module 0 polarity"},  // 150
    {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 200422, "Will return the last meassured period of the selected souce and polarity."},  // 151
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 200423, "Will return the maximum meassured period of the selected souce and polarity after reset."},  // 152
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 200424, "Will return the minimum meassured period of the selected souce and polarity after reset."},  // 153
    {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 200425, "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},  // 154
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430, "Select the signal source analyzer module 0"},  // 155
    {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431, "Select the signal analyzer module 0 polarity"},  // 156
    {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 200432, "Will return the last meassured period of the selected souce and polarity."},  // 157
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 200433, "Will return the maximum meassured period of the selected souce and polarity after reset."},  // 158
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 200434, "Will return the minimum meassured period of the selected souce and polarity after reset."},  // 159
    {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 200435, "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},  // 160
    {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439, "Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 and 1 for sinle line cameras with no extra delay."},  // 161
    {"FG_SIGNAL_ANALYZER_CLEAR", 200438, "Clear all measurement results. "},  // 162
    {"FG_CCSEL0", 14001, "CC 1 signal mapping, in most cameras used for exposure control. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},  // 163
    {"FG_CCSEL1", 14002, "CC 2 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},  // 164
    {"FG_CCSEL2", 14003, "CC 3 signal mapping, in most cameras used as direction related input. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},  // 165
    {"FG_CCSEL3", 14004, "CC 4 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},  // 166
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, "Select the signal source for the custom signal event 0"},  // 167
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, "Select the signal polarity for the custom signal event 0"},  // 168
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, "Select the signal source for the custom signal event 1"},  // 169
    {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, "Select the signal polarity for the custom signal event 1"},  // 170
}};
// clang-format on

}  // namespace px5::dual_line::detail
