// The standard SDK parameters of the dual base area applets in index order, with
// their SDK ids and description texts: Tavrin's records, the base the other
// members' records are edited from by name (Selvar.cpp, Dravos.cpp). Texts are the applets'
// interface texts, kept as they are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TableRows.h"

namespace px5::dual_area {

using px5::applet::kGettable;
using px5::applet::kLoaded;
using px5::applet::kSaved;
using px5::applet::kSettable;
using px5::applet::SdkParameter;
using px5::applet::ValueForm;

namespace detail {

using namespace px5::applet::table;

// Texts that several parameters share.
inline constexpr std::string_view kSdkLevel = "";
// Description text of all thirteen debug records, FG_DEBUGSOURCE through FG_DEBUGSAVECONFIG
// (indices 34 to 46). They share this one text but differ in form, default and flags: for example,
// FG_DEBUGFILE is a Text record that is also loaded, FG_DEBUGWRITEPIXEL is an Int64, and
// FG_DEBUGOUTXPOS, FG_DEBUGOUTYPOS, FG_DEBUGOUTPIXEL and FG_DEBUGREADY are only gettable. Changing
// this string changes the interface text of every one of them at once.
inline constexpr std::string_view kDebugInterface = "Debug-Interface, Internal Use ONLY.";
// Shared by five records: FG_TRIGGERIN_DOWNSCALE_PHASE (index 106) and the DOWNSCALE_PHASE record
// of each of the four pulse form generators (indices 124, 128, 132 and 136). All five are Int32
// with default 0 and are settable, gettable, saved and loaded. Each one is paired with the
// downscale record just before it, so the phase text belongs to the same series as that downscale.
inline constexpr std::string_view kDownscalePhase =
    "Select the pulse index for each downscale series.";
// Text of the DOWNSCALE record of pulse form generators 0 to 3 (indices 123, 127, 131 and 135),
// each Int32 with default 1. It is distinct from FG_TRIGGERIN_DOWNSCALE at index 105, which has
// its own text, although that record also defaults to 1 and is followed by a phase record that
// uses kDownscalePhase.
inline constexpr std::string_view kPulseFormDownscale =
    "Downscale factor of the pulse form generator input.";
// Text of the DELAY record of pulse form generators 0 to 3 (indices 125, 129, 133 and 137). Each
// is a Double whose default is written as {0, 0.0}, the same two-part initializer form that every
// Double record with a default uses in this table, and each is settable, gettable, saved and
// loaded.
inline constexpr std::string_view kPulseFormDelay = "Delay between the input and the output.";
// Text of the WIDTH record of pulse form generators 0 to 3 (indices 126, 130, 134 and 138). These
// are Doubles with default {0, 4.0}. Together with the downscale, phase and delay texts above,
// they make up each generator's four records, which repeat in the same order with ids rising by
// one. For example, generator 1 uses 300220 to 300223, and its WIDTH record, 300223, is the last
// of those four.
inline constexpr std::string_view kPulseFormWidth = "Signal Output Width.";
// Text of the four camera control output selectors FG_TRIGGERCC_SELECT0 to FG_TRIGGERCC_SELECT3
// (indices 139 to 142, ids 300250 to 300253). Only SELECT0 defaults to 6, while the other three
// default to 5, so records sharing this text still carry different defaults.
inline constexpr std::string_view kCcSelect = "Select the output source.";
// Text of the eight back GPO selectors FG_TRIGGEROUT_SELECT_GPO_0 to _7 (indices 143 to 150, ids
// 200384 to 200391). Their defaults are 60, 61, 5, 5, 6, 7, 5 and 5 in index order, taken from the
// table as written.
inline constexpr std::string_view kGpoSelect = "Select the output source for this GPO.";
// Text of the two front GPO selectors, FG_TRIGGEROUT_SELECT_FRONT_GPO_0 and _1 (indices 151 and
// 152, ids 200392 and 200393), with defaults 60 and 64. Their ids continue directly after GPO_7's
// 200391. This is the last shared text; the remaining records, from index 153 to 158, each carry
// their own literal description.
inline constexpr std::string_view kFrontGpoSelect = "Select the output source for this Front GPO.";

// clang-format off
inline constexpr std::array<SdkParameter, 159> kTavrinSdkParameters{{
    {"FG_TIMEOUT", 600, "Internal framegrabber image timeout. This is independend of the runtime timeout value.", ValueForm::Int32, {1000000}, kSettable | kGettable | kSaved | kLoaded},  // 0
    {"FG_APPLET_VERSION", 24020, "Returns the applet version.", ValueForm::Int32, {2}, kGettable},  // 1
    {"FG_APPLET_REVISION", 24030, "Returns the applet revision.", ValueForm::Int32, {1}, kGettable},  // 2
    {"FG_APPLET_ID", 24010, "Returns the applet id.", ValueForm::Text, {}, kGettable},  // 3
    {"FG_APPLET_BUILD_TIME", 24011, "Returns the timestamp, the hardware applet file has been generated.", ValueForm::Text, {}, kGettable},  // 4
    {"FG_HAP_FILE", 24108, "The name of the Hardware-Applet (HAP) file on which this Kestrum is based.", ValueForm::Text, {}, kGettable},  // 5
    {"FG_DMASTATUS", 24092, "Returns the status of the DMA transmission.", ValueForm::Int32, {}, kGettable},  // 6
    {"FG_CAMSTATUS", 2000, "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest.", ValueForm::Int32, {}, kGettable},  // 7
    {"FG_CAMSTATUS_EXTENDED", 2050, "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB", ValueForm::Int32, {}, kGettable},  // 8
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, "Returns the current FPGA die temperature.", ValueForm::Double, {}, kGettable},  // 9
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, "Returns the current FPGA internal Vcc.", ValueForm::Double, {}, kGettable},  // 10
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, "Returns the current FPGA auxiliary Vcc.", ValueForm::Double, {}, kGettable},  // 11
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, "Returns the current FPGA BRAM Vcc.", ValueForm::Double, {}, kGettable},  // 12
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, "Returns the current PCIe link width.", ValueForm::Int32, {}, kGettable},  // 13
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, "Returns the current PCIe link speed in Gibibyte (2^30 byte).", ValueForm::Double, {}, kGettable},  // 14
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, "Information if the PCIe link is generation 2 capable.", ValueForm::Int32, {}, kGettable},  // 15
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, "Information if the PCIe link partner is generation 2 capable.", ValueForm::Int32, {}, kGettable},  // 16
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, "Returns the PCIe trained payload size.", ValueForm::Int32, {}, kGettable},  // 17
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378, "Information if the extension connector is present.", ValueForm::Int32, {}, kGettable},  // 18
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381, "Indicates if the grabber is configured for an alternative PCIe board detection algorithm.", ValueForm::Int32, {}, kGettable},  // 19
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379, "Power over Camera Link state for port A.", ValueForm::Int32, {}, kGettable},  // 20
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380, "Power over Camera Link state for port B.", ValueForm::Int32, {}, kGettable},  // 21
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, "Returns the FPGA DNA.", ValueForm::Int64, {}, kGettable},  // 22
    {"FG_TRANSFER_LEN", 5210, kSdkLevel},  // 23
    {"FG_NR_OF_PROCESSES", 3070, kSdkLevel},  // 24
    {"FG_NR_OF_DMAS", 3050, kSdkLevel},  // 25
    {"FG_NR_OF_CAMS", 3060, kSdkLevel},  // 26
    {"FG_DMA_PORT", 3080, kSdkLevel},  // 27
    {"FG_CAM_PORT", 3090, kSdkLevel},  // 28
    {"FG_APC_STOP_TIMEOUT", 601, kSdkLevel},  // 29
    {"FG_CAMERA_LINK_CAMTYPE", 11011, "Select the Camera Link Mode.", ValueForm::Int32, {108}, kSettable | kGettable | kSaved | kLoaded},  // 30
    {"FG_USEDVAL", 5025, "Use the Camera Link DVAL signal or ignore it.", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 31
    {"FG_CAMERA_LINK_CORE_RESET", 11012, "Reset Camera Core.", ValueForm::Int32, {0}, kSettable | kGettable},  // 32
    {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013, "Returns the currently measured pixel clock.", ValueForm::Int32, {}, kGettable},  // 33
    {"FG_DEBUGSOURCE", 900001, kDebugInterface, ValueForm::Int32, {0}, kSettable | kGettable | kSaved},  // 34
    {"FG_DEBUGSOURCENAME", 900006, kDebugInterface, ValueForm::Text, {}, kGettable},  // 35
    {"FG_DEBUGINENABLE", 900002, kDebugInterface, ValueForm::Int32, {0}, kSettable | kGettable | kSaved},  // 36
    {"FG_DEBUGFILE", 900000, kDebugInterface, ValueForm::Text, {}, kSettable | kGettable | kSaved | kLoaded},  // 37
    {"FG_DEBUGINSERT", 900003, kDebugInterface, ValueForm::Int32, {1}, kSettable | kGettable},  // 38
    {"FG_DEBUGWRITEPIXEL", 900010, kDebugInterface, ValueForm::Int64, {0}, kSettable | kGettable},  // 39
    {"FG_DEBUGWRITEFLAG", 900011, kDebugInterface, ValueForm::Int32, {0}, kSettable | kGettable},  // 40
    {"FG_DEBUGOUTENABLE", 900004, kDebugInterface, ValueForm::Int32, {0}, kSettable | kGettable | kSaved},  // 41
    {"FG_DEBUGOUTXPOS", 900007, kDebugInterface, ValueForm::Int32, {0}, kGettable},  // 42
    {"FG_DEBUGOUTYPOS", 900008, kDebugInterface, ValueForm::Int32, {0}, kGettable},  // 43
    {"FG_DEBUGOUTPIXEL", 900009, kDebugInterface, ValueForm::Int32, {0}, kGettable},  // 44
    {"FG_DEBUGREADY", 900012, kDebugInterface, ValueForm::Int32, {0}, kGettable},  // 45
    {"FG_DEBUGSAVECONFIG", 900013, kDebugInterface, ValueForm::Text, {}, kSettable | kGettable},  // 46
    {"FG_TAPGEOMETRY", 300111, "Select the tap geometry according to the GenICam SFNC.", ValueForm::Int32, {0x01100110}, kSettable | kGettable | kSaved | kLoaded},  // 47
    {"FG_SENSORWIDTH", 200220, "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded},  // 48
    {"FG_SENSORHEIGHT", 200221, "Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded},  // 49
    {"FG_VANTAGEPOINT", 300112, "Vantage point. Use for mirroring.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 50
    {"FG_WIDTH", 100, "Image width of the acquisition ROI.", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded},  // 51
    {"FG_HEIGHT", 200, "Image height of the acquisition ROI.", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded},  // 52
    {"FG_XOFFSET", 300, "X-offset of the acquisition ROI.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 53
    {"FG_YOFFSET", 400, "Y-offset of the acquisition ROI.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 54
    {"FG_FILLLEVEL", 110086, "Fill level of the buffers.", ValueForm::Int32, {}, kGettable},  // 55
    {"FG_OVERFLOW", 110087, "Signals if the image buffer is in overflow state.", ValueForm::Int32, {}, kGettable},  // 56
    {"FG_FORMAT", 700, "Pixel format of the output image.", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded},  // 57
    {"FG_BITALIGNMENT", 4010, "Defines if the output data are right aligned or left aligned.", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 58
    {"FG_PIXELDEPTH", 4000, "Internal processing bit depth of the applet.", ValueForm::Int32, {12}, kGettable},  // 59
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 60
    {"FG_CAMERASIMULATOR_ENABLE", 30099, "Use internal frame generator or Camera input.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 61
    {"FG_CAMERASIMULATOR_WIDTH", 30102, "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded},  // 62
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 63
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, "Image height of camera simulator.", ValueForm::Int32, {1024}, kSettable | kGettable | kSaved | kLoaded},  // 64
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, "Line Gap between frames of camera simulator.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 65
    {"FG_CAMERASIMULATOR_PATTERN", 200326, "Camera simulator pattern selector.", ValueForm::Int32, {3}, kSettable | kGettable | kSaved | kLoaded},  // 66
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, "Adds the defined value as an offset to the generated patterns.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 67
    {"FG_CAMERASIMULATOR_ROLL", 200327, "Select rolling or static pattern.", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 68
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, "Select input parameter for speed control.", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded},  // 69
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, "Defines the pixel frequency of the camera simulator.", ValueForm::Double, {0, 40.0}, kSettable | kGettable | kSaved | kLoaded},  // 70
    {"FG_CAMERASIMULATOR_LINERATE", 200329, "Defines the line rate of the camera simulator.", ValueForm::Double, {0, 10240.0}, kSettable | kGettable | kSaved | kLoaded},  // 71
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, "Camera simulator framerate.", ValueForm::Double, {0, 10.0}, kSettable | kGettable | kSaved | kLoaded},  // 72
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, "Select the trigger module to trigger the camera simulator.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 73
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, "Active parts for frequency generation.", ValueForm::Int32, {0}, kGettable | kSaved},  // 74
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, "Passive part for frequency generation.", ValueForm::Int32, {0}, kGettable | kSaved},  // 75
    {"FG_IMG_SELECT_PERIOD", 25110, "Select the length of an image sequence. Only a single image of the sequence is grabbed.", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 76
    {"FG_IMG_SELECT", 25111, "Defines which image in a sequence is grabbed.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 77
    {"FG_LUT_TYPE", 110017, "Enables the LUT to be load with custom values or use the applet's processor.", ValueForm::Int32, {3}, kSettable | kGettable | kSaved | kLoaded},  // 78
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, "Type of LUT implementation.", ValueForm::Int32, {0}, kGettable},  // 79
    {"FG_LUT_IN_BITS", 300007, "Pixel bit depth at LUT input.", ValueForm::Int32, {}, kGettable},  // 80
    {"FG_LUT_OUT_BITS", 300008, "Pixel bit depth at LUT output.", ValueForm::Int32, {}, kGettable},  // 81
    {"FG_LUT_VALUE_RED", 300009, "Field with red LUT Values.", ValueForm::Array, {}, kSettable | kGettable},  // 82
    {"FG_LUT_VALUE_GREEN", 300010, "Field with green LUT Values.", ValueForm::Array, {}, kSettable | kGettable},  // 83
    {"FG_LUT_VALUE_BLUE", 300011, "Field with blue LUT Values.", ValueForm::Array, {}, kSettable | kGettable},  // 84
    {"FG_LUT_CUSTOM_FILE", 300000, "Filename with custom lookup table values.", ValueForm::Text, {}, kSettable | kGettable | kSaved | kLoaded},  // 85
    {"FG_LUT_SAVE_FILE", 110021, "Save current LUT configuration.", ValueForm::Text, {}, kSettable | kGettable},  // 86
    {"FG_PROCESSING_OFFSET", 300004, "Offset correction value. Available when LUT functionality is enabled.", ValueForm::Double, {0, 0.0}, kSettable | kGettable | kSaved | kLoaded},  // 87
    {"FG_PROCESSING_GAIN", 300002, "Gain correction value. Available when LUT functionality is enabled.", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded},  // 88
    {"FG_PROCESSING_GAMMA", 300003, "Gamma correction value. Available when LUT functionality is enabled.", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded},  // 89
    {"FG_PROCESSING_INVERT", 300005, "Invert output. Available when LUT functionality is enabled.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 90
    {"FG_BAYERINIT", 13020, "Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer pattern will stick to the mirroring.", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded},  // 91
    {"FG_SCALINGFACTOR_GREEN", 13030, "Green gain of the Bayer white balancing.", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded},  // 92
    {"FG_SCALINGFACTOR_RED", 13000, "Red gain of the Bayer white balancing.", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded},  // 93
    {"FG_SCALINGFACTOR_BLUE", 13010, "Blue gain of the Bayer white balancing.", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded},  // 94
    {"FG_AREATRIGGERMODE", 300200, "Trigger mode for the area trigger signal generation.", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 95
    {"FG_TRIGGERSTATE", 300201, "State of the trigger system.", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded},  // 96
    {"FG_TRIGGER_FRAMESPERSECOND", 90, "Base frequency (=frame rate) of the trigger output.", ValueForm::Double, {0, 8.0}, kSettable | kGettable | kSaved | kLoaded},  // 97
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202, "The trigger input signal frequency exceeds the allowed output frequency.", ValueForm::Int32, {}, kGettable},  // 98
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, "Clear the exceeded period limits register.", ValueForm::Int32, {1}, kSettable | kGettable},  // 99
    {"FG_TRIGGERIN_DEBOUNCE", 300204, "Set the debounce time for trigger input signals.", ValueForm::Double, {0, 1.0}, kSettable | kGettable | kSaved | kLoaded},  // 100
    {"FG_GPI", 140100, "Current input signal levels of all GPI inputs (Bitmask).", ValueForm::Int32, {}, kGettable},  // 101
    {"FG_FRONT_GPI", 200382, "Current input signal levels of all Front GPI inputs (Bitmask).", ValueForm::Int32, {}, kGettable},  // 102
    {"FG_TRIGGERIN_SRC", 8110, "Select the trigger input source for external trigger mode.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 103
    {"FG_TRIGGERIN_POLARITY", 8116, "Polarity of the trigger input signal.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 104
    {"FG_TRIGGERIN_DOWNSCALE", 300205, "Downscale of the trigger input signals.", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 105
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, kDownscalePhase, ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 106
    {"FG_SENDSOFTWARETRIGGER", 8800, "Add pulses to trigger queue.", ValueForm::Int32, {1}, kSettable | kGettable},  // 107
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075, "Check if the trigger system is still processing software trigger pulses.", ValueForm::Int32, {}, kGettable},  // 108
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, "Number of pulses in queue which have to be processed.", ValueForm::Int32, {}, kGettable},  // 109
    {"FG_TRIGGERIN_STATS_SOURCE", 200398, "Select the trigger input source for statistics.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 110
    {"FG_TRIGGERIN_STATS_POLARITY", 200399, "Polarity of the trigger input signal for statistics.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 111
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207, "Pulse count of input.", ValueForm::Int32, {}, kGettable},  // 112
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, "Clear the input signal pulse counter.", ValueForm::Int32, {1}, kSettable | kGettable},  // 113
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209, "Current Frequency of the input pulses.", ValueForm::Double, {}, kGettable},  // 114
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, "The detected minimum input frequency.", ValueForm::Double, {}, kGettable},  // 115
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, "The detected maximum input frequency.", ValueForm::Double, {}, kGettable},  // 116
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, "Clear minimum and maximum frequency measurement.", ValueForm::Int32, {1}, kSettable | kGettable},  // 117
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213, "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC.", ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 118
    {"FG_TRIGGERQUEUE_MODE", 300214, "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 119
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215, "Filllevel of trigger queue.", ValueForm::Int32, {}, kGettable},  // 120
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, "Set the threshold for generating a queue fill level ON event.", ValueForm::Int32, {2047}, kSettable | kGettable | kSaved | kLoaded},  // 121
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, "Set the threshold for generating a queue fill level OFF event.", ValueForm::Int32, {2}, kSettable | kGettable | kSaved | kLoaded},  // 122
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, kPulseFormDownscale, ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 123
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, kDownscalePhase, ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 124
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, kPulseFormDelay, ValueForm::Double, {0, 0.0}, kSettable | kGettable | kSaved | kLoaded},  // 125
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, kPulseFormWidth, ValueForm::Double, {0, 4.0}, kSettable | kGettable | kSaved | kLoaded},  // 126
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, kPulseFormDownscale, ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 127
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, kDownscalePhase, ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 128
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, kPulseFormDelay, ValueForm::Double, {0, 0.0}, kSettable | kGettable | kSaved | kLoaded},  // 129
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, kPulseFormWidth, ValueForm::Double, {0, 4.0}, kSettable | kGettable | kSaved | kLoaded},  // 130
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, kPulseFormDownscale, ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 131
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, kDownscalePhase, ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 132
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, kPulseFormDelay, ValueForm::Double, {0, 0.0}, kSettable | kGettable | kSaved | kLoaded},  // 133
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, kPulseFormWidth, ValueForm::Double, {0, 4.0}, kSettable | kGettable | kSaved | kLoaded},  // 134
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, kPulseFormDownscale, ValueForm::Int32, {1}, kSettable | kGettable | kSaved | kLoaded},  // 135
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, kDownscalePhase, ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 136
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, kPulseFormDelay, ValueForm::Double, {0, 0.0}, kSettable | kGettable | kSaved | kLoaded},  // 137
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, kPulseFormWidth, ValueForm::Double, {0, 4.0}, kSettable | kGettable | kSaved | kLoaded},  // 138
    {"FG_TRIGGERCC_SELECT0", 300250, kCcSelect, ValueForm::Int32, {6}, kSettable | kGettable | kSaved | kLoaded},  // 139
    {"FG_TRIGGERCC_SELECT1", 300251, kCcSelect, ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded},  // 140
    {"FG_TRIGGERCC_SELECT2", 300252, kCcSelect, ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded},  // 141
    {"FG_TRIGGERCC_SELECT3", 300253, kCcSelect, ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded},  // 142
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384, kGpoSelect, ValueForm::Int32, {60}, kSettable | kGettable | kSaved | kLoaded},  // 143
    {"FG_TRIGGEROUT_SELECT_GPO_1", 200385, kGpoSelect, ValueForm::Int32, {61}, kSettable | kGettable | kSaved | kLoaded},  // 144
    {"FG_TRIGGEROUT_SELECT_GPO_2", 200386, kGpoSelect, ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded},  // 145
    {"FG_TRIGGEROUT_SELECT_GPO_3", 200387, kGpoSelect, ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded},  // 146
    {"FG_TRIGGEROUT_SELECT_GPO_4", 200388, kGpoSelect, ValueForm::Int32, {6}, kSettable | kGettable | kSaved | kLoaded},  // 147
    {"FG_TRIGGEROUT_SELECT_GPO_5", 200389, kGpoSelect, ValueForm::Int32, {7}, kSettable | kGettable | kSaved | kLoaded},  // 148
    {"FG_TRIGGEROUT_SELECT_GPO_6", 200390, kGpoSelect, ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded},  // 149
    {"FG_TRIGGEROUT_SELECT_GPO_7", 200391, kGpoSelect, ValueForm::Int32, {5}, kSettable | kGettable | kSaved | kLoaded},  // 150
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, kFrontGpoSelect, ValueForm::Int32, {60}, kSettable | kGettable | kSaved | kLoaded},  // 151
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, kFrontGpoSelect, ValueForm::Int32, {64}, kSettable | kGettable | kSaved | kLoaded},  // 152
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236, "Select the pulse form generator which has to be analyzed.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 153
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, "Pulse count.", ValueForm::Int32, {}, kGettable},  // 154
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, "Clear pulse counter.", ValueForm::Int32, {1}, kSettable | kGettable},  // 155
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, "Frame grabber received no frame for trigger pulse.", ValueForm::Int32, {}, kGettable},  // 156
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, "Clear Missing Camera Frame Response Register.", ValueForm::Int32, {1}, kSettable | kGettable},  // 157
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, "Select the pulse form generator for event monitoring.", ValueForm::Int32, {0}, kSettable | kGettable | kSaved | kLoaded},  // 158
}};
// clang-format on

}  // namespace detail

}  // namespace px5::dual_area
