// Every standard parameter an applet may carry, by name: its SDK id and the
// description text the applets give for it. This is the one place a standard
// parameter's id and text are written; a family's records name their
// parameters in index order and take id and text from here (`record`), and the
// handlers take their ids from here (`standardId`, StandardIds.h). A family
// whose text differs writes its own in its record list. Rows stand in name
// order (checked when the program is built).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::applet {

// A standard parameter's facts that do not depend on the applet.
struct StandardParameter {
    // The lookup key. standardIndex and the order check compare it as std::string_view, byte by
    // byte, so '_' sorts after every capital letter and digit. That is why
    // FG_CAMERASIMULATOR_WIDTH stands before FG_CAMERA_LINK_CAMTYPE ('S' before '_'), and
    // FG_CAMSTATUS_EXTENDED before FG_CAM_PORT. A new row must go where this byte order puts it,
    // not where a dictionary would.
    std::string_view name;  // NUL-terminated literal
    // The SDK id a record and a handler both take from this row. Ids are not unique across rows.
    // FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_SELECT_GPO_0 both carry 200384, and
    // FG_IMGTRIGGERINPOLARITY and FG_TRIGGERIN_POLARITY both carry 8116. So a search by id finds
    // the row that comes first in name order.
    std::int32_t id = 0;
    // record() copies this view into the family's record unchanged. A family that needs other
    // wording replaces it afterwards with an edit, as kRgbWhiteBalanceTexts at the end of this
    // file does for the three white-balance gains.
    std::string_view description;  // empty for the parameters the SDK library answers itself
};

namespace standard_texts {

// Texts that several parameters share.
inline constexpr std::string_view kDebugInterface = "Debug-Interface, Internal Use ONLY.";
// Shared by FG_TRIGGERIN_DOWNSCALE_PHASE and the four FG_TRIGGER_PULSEFORMGENn_DOWNSCALE_PHASE
// rows. Changing it changes all five texts at once. Each row holds a view of this one literal,
// which has static storage, so the views in the table never dangle.
inline constexpr std::string_view kDownscalePhase =
    "Select the pulse index for each downscale series.";
// Text of the four FG_TRIGGER_PULSEFORMGENn_DOWNSCALE rows, generators 0 to 3.
inline constexpr std::string_view kPulseFormDownscale =
    "Downscale factor of the pulse form generator input.";
// Text of the four FG_TRIGGER_PULSEFORMGENn_DELAY rows.
inline constexpr std::string_view kPulseFormDelay = "Delay between the input and the output.";
// Text of the four FG_TRIGGER_PULSEFORMGENn_WIDTH rows.
inline constexpr std::string_view kPulseFormWidth = "Signal Output Width.";
// Text of FG_TRIGGERCC_SELECT0 to FG_TRIGGERCC_SELECT3.
inline constexpr std::string_view kCcSelect = "Select the output source.";
// Text of the eight FG_TRIGGEROUT_SELECT_GPO_0 to _7 rows. The FG_TRIGGEROUT_GPO_n_SOURCE rows
// with the same ids write their own texts.
inline constexpr std::string_view kGpoSelect = "Select the output source for this GPO.";
// Text of FG_TRIGGEROUT_SELECT_FRONT_GPO_0 and _1. Their ids equal those of the
// FG_TRIGGEROUT_FRONT_GPO_n_SOURCE rows, whose texts differ.
inline constexpr std::string_view kFrontGpoSelect = "Select the output source for this Front GPO.";

}  // namespace standard_texts

// clang-format off
inline constexpr std::array<StandardParameter, 245> kStandardParameters = [] {
    using namespace standard_texts;
    // The immediately invoked lambda lets `using namespace standard_texts` reach the shared texts
    // without opening that namespace to the rest of the header. The count 245 must match the rows.
    // A list with more rows does not compile. A list with fewer leaves value-initialized rows with
    // an empty name and id 0 at the end. Those rows fail inNameOrder, since no name sorts before
    // an empty one: "FG_YOFFSET" < "" is false. So adding a row means raising both 245s.
    return std::array<StandardParameter, 245>{{
        {"FG_ALTERNATIVE_BOARD_DETECTION", 200381, "Indicates if the grabber is configured for an alternative PCIe board detection algorithm."},
        {"FG_APC_STOP_TIMEOUT", 601, ""},
        {"FG_APPLET_BUILD_TIME", 24011, "Returns the timestamp, the hardware applet file has been generated."},
        {"FG_APPLET_ID", 24010, "Returns the applet id."},
        {"FG_APPLET_REVISION", 24030, "Returns the applet revision."},
        {"FG_APPLET_VERSION", 24020, "Returns the applet version."},
        {"FG_AREATRIGGERMODE", 300200, "Trigger mode for the area trigger signal generation."},
        {"FG_BAYERINIT", 13020, "Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer pattern will stick to the mirroring."},
        {"FG_BITALIGNMENT", 4010, "Defines if the output data are right aligned or left aligned."},
        {"FG_CAMERASIMULATOR_ACTIVE", 30101, "Active parts for frequency generation."},
        {"FG_CAMERASIMULATOR_ENABLE", 30099, "Use internal frame generator or Camera input."},
        {"FG_CAMERASIMULATOR_FRAMERATE", 200352, "Camera simulator framerate."},
        {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, "Line Gap between frames of camera simulator."},
        {"FG_CAMERASIMULATOR_HEIGHT", 200322, "Image height of camera simulator."},
        {"FG_CAMERASIMULATOR_LINERATE", 200329, "Defines the line rate of the camera simulator."},
        {"FG_CAMERASIMULATOR_LINE_GAP", 30105, "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
        {"FG_CAMERASIMULATOR_PASSIVE", 30100, "Passive part for frequency generation."},
        {"FG_CAMERASIMULATOR_PATTERN", 200326, "Camera simulator pattern selector."},
        {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, "Adds the defined value as an offset to the generated patterns."},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, "Defines the pixel frequency of the camera simulator."},
        {"FG_CAMERASIMULATOR_ROLL", 200327, "Select rolling or static pattern."},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, "Select input parameter for speed control."},
        {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, "Select the trigger module to trigger the camera simulator."},
        {"FG_CAMERASIMULATOR_WIDTH", 30102, "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
        {"FG_CAMERA_LINK_CAMTYPE", 11011, "Select the Camera Link Mode."},
        {"FG_CAMERA_LINK_CORE_RESET", 11012, "Reset Camera Core."},
        {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013, "Returns the currently measured pixel clock."},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_X", 11014, "Returns the currently measured pixel clock for Camera Link chip X."},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_Y", 11015, "Returns the currently measured pixel clock for Camera Link chip Y."},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_Z", 11016, "Returns the currently measured pixel clock for Camera Link chip Z."},
        {"FG_CAMSTATUS", 2000, "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
        {"FG_CAMSTATUS_EXTENDED", 2050, "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
        {"FG_CAM_PORT", 3090, ""},
        {"FG_CC1_POLARITY", 14031, "CC 1 signal mapping polarity"},
        {"FG_CC1_SOURCE", 14041, "CC 1 signal mapping, in most cameras used for exposure control."},
        {"FG_CC2_POLARITY", 14032, "CC 2 signal mapping polarity"},
        {"FG_CC2_SOURCE", 14042, "CC 2 signal mapping"},
        {"FG_CC3_POLARITY", 14033, "CC 3 signal mapping polarity"},
        {"FG_CC3_SOURCE", 14043, "CC 3 signal mapping, in most cameras used as direction related input."},
        {"FG_CC4_POLARITY", 14034, "CC 4 signal mapping polarity"},
        {"FG_CC4_SOURCE", 14044, "CC 4 signal mapping"},
        {"FG_CCSEL0", 14001, "CC 1 signal mapping, in most cameras used for exposure control. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},
        {"FG_CCSEL1", 14002, "CC 2 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},
        {"FG_CCSEL2", 14003, "CC 3 signal mapping, in most cameras used as direction related input. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},
        {"FG_CCSEL3", 14004, "CC 4 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},
        {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},
        {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, "Select the signal polarity for the custom signal event 0"},
        {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, "Select the signal source for the custom signal event 0"},
        {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, "Select the signal polarity for the custom signal event 1"},
        {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, "Select the signal source for the custom signal event 1"},
        {"FG_DEBUGFILE", 900000, kDebugInterface},
        {"FG_DEBUGINENABLE", 900002, kDebugInterface},
        {"FG_DEBUGINSERT", 900003, kDebugInterface},
        {"FG_DEBUGOUTENABLE", 900004, kDebugInterface},
        {"FG_DEBUGOUTPIXEL", 900009, kDebugInterface},
        {"FG_DEBUGOUTXPOS", 900007, kDebugInterface},
        {"FG_DEBUGOUTYPOS", 900008, kDebugInterface},
        {"FG_DEBUGREADY", 900012, kDebugInterface},
        {"FG_DEBUGSAVECONFIG", 900013, kDebugInterface},
        {"FG_DEBUGSOURCE", 900001, kDebugInterface},
        {"FG_DEBUGSOURCENAME", 900006, kDebugInterface},
        {"FG_DEBUGWRITEFLAG", 900011, kDebugInterface},
        {"FG_DEBUGWRITEPIXEL", 900010, kDebugInterface},
        {"FG_DIGIO_INPUT", 14010, "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11."},
        {"FG_DIGIO_OUTPUT", 14020, "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask."},
        {"FG_DMASTATUS", 24092, "Returns the status of the DMA transmission."},
        {"FG_DMA_PORT", 3080, ""},
        {"FG_EXSYNCON", 8300, "Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this signal and interprets it in the expected way. The polarity of this signal is relevant for proper functionality."},
        {"FG_EXSYNCPOLARITY", 8420, "Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive."},
        {"FG_FILLLEVEL", 110086, "Fill level of the buffers."},
        {"FG_FLASHON", 8600, "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's."},
        {"FG_FLASH_POLARITY", 24060, "Defines the generated Flash signal polarity."},
        {"FG_FORMAT", 700, "Pixel format of the output image."},
        {"FG_FRONT_GPI", 200382, "Current input signal levels of all Front GPI inputs (Bitmask)."},
        {"FG_GPI", 140100, "Current input signal levels of all GPI inputs (Bitmask)."},
        {"FG_HAP_FILE", 24108, "The name of the Hardware-Applet (HAP) file on which this Kestrum is based."},
        {"FG_HEIGHT", 200, "Image height of the acquisition ROI."},
        {"FG_IMGTRIGGERDEBOUNCING", 110064, "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},
        {"FG_IMGTRIGGERGATEDELAY", 8118, "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines."},
        {"FG_IMGTRIGGERINPOLARITY", 8116, "Polarity of the image trigger input."},
        {"FG_IMGTRIGGERINSRC", 8113, "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."},
        {"FG_IMGTRIGGERMODE", 8104, "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."},
        {"FG_IMGTRIGGERON", 8106, "Enable or disable the image trigger module. The off state corresponds to FreeRun."},
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used."},
        {"FG_IMGTRIGGER_IS_BUSY", 110066, "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored."},
        {"FG_IMG_SELECT", 25111, "Defines which image in a sequence is grabbed."},
        {"FG_IMG_SELECT_PERIOD", 25110, "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
        {"FG_LINEEXPOSURE", 10030, "Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing."},
        {"FG_LINEPERIODE", 96, "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay."},
        {"FG_LINETRIGGERDEBOUNCING", 110063, "This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},
        {"FG_LINETRIGGERDELAY", 8900, "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used."},
        {"FG_LINETRIGGERINPOLARITY", 8115, "The parameter defines the polarity of the external input trigger signal encoder source A and source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger."},
        {"FG_LINETRIGGERINSRC", 8112, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},
        {"FG_LINETRIGGERMODE", 8102, "This parameter selects the operation mode for the Exsync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only."},
        {"FG_LINE_DOWNSCALE", 24040, "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode."},
        {"FG_LINE_DOWNSCALEINIT", 24050, "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated."},
        {"FG_LUT_CUSTOM_FILE", 300000, "Filename with custom lookup table values."},
        {"FG_LUT_ENABLE", 12030, "Switch the LUT and processing functionality on or off."},
        {"FG_LUT_IMPLEMENTATION_TYPE", 300006, "Type of LUT implementation."},
        {"FG_LUT_IN_BITS", 300007, "Pixel bit depth at LUT input."},
        {"FG_LUT_OUT_BITS", 300008, "Pixel bit depth at LUT output."},
        {"FG_LUT_SAVE_FILE", 110021, "Save current LUT configuration."},
        {"FG_LUT_TYPE", 110017, "Enables the LUT to be load with custom values or use the applet's processor."},
        {"FG_LUT_VALUE", 300001, "Field with LUT Values."},
        {"FG_LUT_VALUE_BLUE", 300011, "Field with blue LUT Values."},
        {"FG_LUT_VALUE_GREEN", 300010, "Field with green LUT Values."},
        {"FG_LUT_VALUE_RED", 300009, "Field with red LUT Values."},
        {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, "Frame grabber received no frame for trigger pulse."},
        {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, "Clear Missing Camera Frame Response Register."},
        {"FG_NR_OF_CAMS", 3060, ""},
        {"FG_NR_OF_DMAS", 3050, ""},
        {"FG_NR_OF_PROCESSES", 3070, ""},
        {"FG_OVERFLOW", 110087, "Signals if the image buffer is in overflow state."},
        {"FG_PIXELDEPTH", 4000, "Internal processing bit depth of the applet."},
        {"FG_PROCESSING_GAIN", 300002, "Gain correction value. Available when LUT functionality is enabled."},
        {"FG_PROCESSING_GAMMA", 300003, "Gamma correction value. Available when LUT functionality is enabled."},
        {"FG_PROCESSING_INVERT", 300005, "Invert output. Available when LUT functionality is enabled."},
        {"FG_PROCESSING_OFFSET", 300004, "Offset correction value. Available when LUT functionality is enabled."},
        {"FG_SCALINGFACTOR_BLUE", 13010, "Blue gain of the Bayer white balancing."},
        {"FG_SCALINGFACTOR_GREEN", 13030, "Green gain of the Bayer white balancing."},
        {"FG_SCALINGFACTOR_RED", 13000, "Red gain of the Bayer white balancing."},
        {"FG_SENDSOFTWARETRIGGER", 8800, "Add pulses to trigger queue."},
        {"FG_SENSORHEIGHT", 200221, "Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left"},
        {"FG_SENSORWIDTH", 200220, "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left"},
        {"FG_SETSOFTWARETRIGGER", 8801, "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode."},
        {"FG_SHAFTENCODERINSRC", 9100, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},
        {"FG_SHAFTENCODERLEADING", 9120, "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A."},
        {"FG_SHAFTENCODERMODE", 110065, "Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."},
        {"FG_SHAFTENCODERON", 9110, "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the Exsync generation, or the signals A and B (on)."},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps."},
        {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals."},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 200422, "Will return the last meassured period of the selected souce and polarity."},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 200423, "Will return the maximum meassured period of the selected souce and polarity after reset."},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 200424, "Will return the minimum meassured period of the selected souce and polarity after reset."},
        {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421, "Select the signal analyzer module 0 polarity"},
        {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 200425, "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},
        {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420, "Select the signal source analyzer module 0"},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 200432, "Will return the last meassured period of the selected souce and polarity."},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 200433, "Will return the maximum meassured period of the selected souce and polarity after reset."},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 200434, "Will return the minimum meassured period of the selected souce and polarity after reset."},
        {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431, "Select the signal analyzer module 0 polarity"},
        {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 200435, "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430, "Select the signal source analyzer module 0"},
        {"FG_SIGNAL_ANALYZER_CLEAR", 200438, "Clear all measurement results. "},
        {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439, "Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 and 1 for sinle line cameras with no extra delay."},
        {"FG_SOFTWARETRIGGER_IS_BUSY", 110075, "Check if the trigger system is still processing software trigger pulses."},
        {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, "Number of pulses in queue which have to be processed."},
        {"FG_STROBEPULSEDELAY", 8700, "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."},
        {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, "Returns the current PCIe link speed in Gibibyte (2^30 byte)."},
        {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, "Returns the current PCIe link width."},
        {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378, "Information if the extension connector is present."},
        {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, "Returns the FPGA DNA."},
        {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, "Returns the current FPGA die temperature."},
        {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, "Returns the current FPGA auxiliary Vcc."},
        {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, "Returns the current FPGA BRAM Vcc."},
        {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, "Returns the current FPGA internal Vcc."},
        {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, "Information if the PCIe link is generation 2 capable."},
        {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, "Information if the PCIe link partner is generation 2 capable."},
        {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, "Returns the PCIe trained payload size."},
        {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379, "Power over Camera Link state for port A."},
        {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380, "Power over Camera Link state for port B."},
        {"FG_TAPGEOMETRY", 300111, "Select the tap geometry according to the GenICam SFNC."},
        {"FG_TIMEOUT", 600, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
        {"FG_TRANSFER_LEN", 5210, ""},
        {"FG_TRIGGERCC_SELECT0", 300250, kCcSelect},
        {"FG_TRIGGERCC_SELECT1", 300251, kCcSelect},
        {"FG_TRIGGERCC_SELECT2", 300252, kCcSelect},
        {"FG_TRIGGERCC_SELECT3", 300253, kCcSelect},
        {"FG_TRIGGERIN_DEBOUNCE", 300204, "Set the debounce time for trigger input signals."},
        {"FG_TRIGGERIN_DOWNSCALE", 300205, "Downscale of the trigger input signals."},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, kDownscalePhase},
        {"FG_TRIGGERIN_POLARITY", 8116, "Polarity of the trigger input signal."},
        {"FG_TRIGGERIN_SRC", 8110, "Select the trigger input source for external trigger mode."},
        {"FG_TRIGGERIN_STATS_FREQUENCY", 300209, "Current Frequency of the input pulses."},
        {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, "The detected maximum input frequency."},
        {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, "The detected minimum input frequency."},
        {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, "Clear minimum and maximum frequency measurement."},
        {"FG_TRIGGERIN_STATS_POLARITY", 200399, "Polarity of the trigger input signal for statistics."},
        {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207, "Pulse count of input."},
        {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, "Clear the input signal pulse counter."},
        {"FG_TRIGGERIN_STATS_SOURCE", 200398, "Select the trigger input source for statistics."},
        {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418, "Front GPO 0 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392, "Select the signal source for front GPO 0 output"},
        {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419, "Front GPO 1 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393, "Select the signal source for front GPO 1 output"},
        {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410, "GPO 0 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384, "Select the signal source for GPO 0 output"},
        {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411, "GPO 1 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385, "Select the signal source for GPO 1 output"},
        {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412, "GPO 2 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386, "Select the signal source for GPO 2 output"},
        {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413, "GPO 3 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387, "Select the signal source for GPO 3 output"},
        {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414, "GPO 4 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388, "Select the signal source for GPO 4 output"},
        {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415, "GPO 5 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389, "Select the signal source for GPO 5 output"},
        {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416, "GPO 6 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390, "Select the signal source for GPO 6 output"},
        {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417, "GPO 7 signal polarity. Ignored if source is VCC or GND."},
        {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391, "Select the signal source for GPO 7 output"},
        {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, kFrontGpoSelect},
        {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, kFrontGpoSelect},
        {"FG_TRIGGEROUT_SELECT_GPO_0", 200384, kGpoSelect},
        {"FG_TRIGGEROUT_SELECT_GPO_1", 200385, kGpoSelect},
        {"FG_TRIGGEROUT_SELECT_GPO_2", 200386, kGpoSelect},
        {"FG_TRIGGEROUT_SELECT_GPO_3", 200387, kGpoSelect},
        {"FG_TRIGGEROUT_SELECT_GPO_4", 200388, kGpoSelect},
        {"FG_TRIGGEROUT_SELECT_GPO_5", 200389, kGpoSelect},
        {"FG_TRIGGEROUT_SELECT_GPO_6", 200390, kGpoSelect},
        {"FG_TRIGGEROUT_SELECT_GPO_7", 200391, kGpoSelect},
        {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, "Pulse count."},
        {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, "Clear pulse counter."},
        {"FG_TRIGGEROUT_STATS_SOURCE", 300236, "Select the pulse form generator which has to be analyzed."},
        {"FG_TRIGGERQUEUE_FILLLEVEL", 300215, "Filllevel of trigger queue."},
        {"FG_TRIGGERQUEUE_MODE", 300214, "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},
        {"FG_TRIGGERSTATE", 300201, "State of the trigger system."},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202, "The trigger input signal frequency exceeds the allowed output frequency."},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, "Clear the exceeded period limits register."},
        {"FG_TRIGGER_FRAMESPERSECOND", 90, "Base frequency (=frame rate) of the trigger output."},
        {"FG_TRIGGER_MULTIPLY_PULSES", 300213, "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."},
        {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, "Select the pulse form generator for event monitoring."},
        {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, kPulseFormDelay},
        {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, kPulseFormDownscale},
        {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, kDownscalePhase},
        {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, kPulseFormWidth},
        {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, kPulseFormDelay},
        {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, kPulseFormDownscale},
        {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, kDownscalePhase},
        {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, kPulseFormWidth},
        {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, kPulseFormDelay},
        {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, kPulseFormDownscale},
        {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, kDownscalePhase},
        {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, kPulseFormWidth},
        {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, kPulseFormDelay},
        {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, kPulseFormDownscale},
        {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, kDownscalePhase},
        {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, kPulseFormWidth},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, "Set the threshold for generating a queue fill level OFF event."},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, "Set the threshold for generating a queue fill level ON event."},
        {"FG_USEDVAL", 5025, "Use the Camera Link DVAL signal or ignore it."},
        {"FG_VANTAGEPOINT", 300112, "Vantage point. Use for mirroring."},
        {"FG_WIDTH", 100, "Image width of the acquisition ROI."},
        {"FG_XOFFSET", 300, "X-offset of the acquisition ROI."},
        {"FG_YOFFSET", 400, "Y-offset of the acquisition ROI."},
    }};
}();
// clang-format on

// The table is kept in name order: every name stands once, and a lookup by
// name is a binary search, which keeps the many lookups of constant
// evaluation cheap.
consteval bool inNameOrder() {
    // Checks each neighbouring pair once, rows 0 and 1 through rows 243 and 244. A table of zero
    // or one row passes without a comparison. Ordered neighbours imply the whole table is sorted,
    // so no other pair needs checking.
    for (std::size_t i = 1; i < kStandardParameters.size(); ++i) {
        // The test is strict. Two neighbours with the same name fail it just as an inverted pair
        // does, so this one check keeps names unique as well as ordered. The binary search in
        // standardIndex relies on both.
        if (!(kStandardParameters[i - 1].name < kStandardParameters[i].name)) return false;
    }
    // Reached only when every neighbouring pair was strictly ascending.
    return true;
}
// Evaluated at build time, so a misplaced or repeated row stops compilation before any record or
// handler can use the table. The message cannot say which row is at fault. To find it, look for
// the first name that does not sort after the one above it in byte order.
static_assert(inNameOrder(),
              "the standard parameters are out of name order or a name stands twice");

// The row number of `name` in the table, or the table's size where it lacks it.
consteval std::size_t standardIndex(std::string_view name) {
    // The candidate rows form the half-open range [low, high). It starts as the whole table: 0 to
    // 245.
    std::size_t low = 0;
    // Using the size, not size - 1, lets the range shrink to empty and lets low end one past the
    // last row when `name` sorts after every row.
    std::size_t high = kStandardParameters.size();
    // Each pass halves the range. With 245 rows, at most eight passes are needed, since 2^8 = 256
    // > 245, which keeps the many lookups made during constant evaluation cheap.
    while (low < high) {
        // Written as low plus half the distance so that low + high is never formed. With 245 rows
        // the first middle is 0 + 245 / 2 = 122.
        const std::size_t middle = low + (high - low) / 2;
        // The search finds the first row whose name is not less than `name` (a lower bound). It
        // does not stop early on a match, so the loop ends with low pointing at the match if one
        // exists.
        if (kStandardParameters[middle].name < name) {
            // Row `middle` and everything before it sort below `name`, so they drop out of the
            // range.
            low = middle + 1;
        } else {
            // Row `middle` may be the match itself, so it stays in the range as its new end.
            high = middle;
        }
    }
    // Low is only a position where `name` would be inserted, so it must be tested. Searching
    // "FG_WIDTH" lands on its own row and returns that row's index. Searching a name that sorts
    // after FG_YOFFSET ends with low = 245 and is caught by the bound check before indexing.
    // Searching "FG_CAM" lands on the first row after it and fails the equality. An empty name
    // lands on row 0 and also fails.
    if (low < kStandardParameters.size() && kStandardParameters[low].name == name) return low;
    // The size, 245, is the "not found" answer. recordsAgreeWithIds and standardParameter both
    // compare against it rather than against a separate flag.
    return kStandardParameters.size();
}

// The table's row for `name`; a name not in the table stops the build.
consteval const StandardParameter& standardParameter(std::string_view name) {
    // Every lookup by name that must succeed goes through here. standardId and record() both do,
    // so one check covers the handlers' ids and the families' records.
    const std::size_t index = standardIndex(name);
    // The size sentinel from standardIndex means the name is missing: a misspelling, or a
    // parameter not yet added to the table.
    if (index == kStandardParameters.size()) {
        // By the rule stated above this function, reaching this call ends the build with this
        // message, naming the failure kind but not the name.
        table::tableError("not a standard parameter");
        // Gives this path a value of the return type. It refers to a row of the static table, so
        // even here no reference to a temporary is returned.
        return kStandardParameters[0];
    }
    // A reference into the constexpr table, which has static storage. Callers such as record() may
    // read its fields after this call returns.
    return kStandardParameters[index];
}

// A family's record of the standard parameter `name`: the table's id and text
// with the family's value form, start value and flags.
consteval SdkParameter record(std::string_view name, ValueForm form = ValueForm::Unset,
                              DefaultValue initial = {}, std::uint8_t flags = 0) {
    // A name not in the table stops the build here. So a family cannot list a parameter the table
    // does not know, and the record's id is the one the handlers get from standardId.
    const StandardParameter& row = standardParameter(name);
    // Fields in SdkParameter's member order. Name, id and text come from the table row, so the
    // record's name views the table's NUL-terminated literal. Given only a name, the record has
    // ValueForm::Unset, a value-initialized DefaultValue and flags 0.
    return {row.name, row.id, row.description, form, initial, flags};
}

// The value form, start value and flags of a record that a family names only
// (recordsNamed below), as the handlers that serve it state them; its text
// stays as it is.
consteval table::TableEdit<SdkParameter> stated(std::string_view name, ValueForm form,
                                                DefaultValue initial = {}, std::uint8_t flags = 0) {
    // Building the new values through record() checks `name` against the table at build time, just
    // as a full record would. The lambda then copies only the three stated fields onto the
    // family's row named `name`, with w being this freshly built record.
    return table::patchRow<SdkParameter>(name, record(name, form, initial, flags),
                                         [](SdkParameter& row, const SdkParameter& w) {
                                             // The name, id and description of the edited row are
                                             // not touched. Whatever text the row already holds,
                                             // table or family wording, stays.
                                             row.form = w.form;
                                             // Copied as built. When the caller omits it, this
                                             // overwrites the row's start value with a
                                             // value-initialized DefaultValue.
                                             row.initial = w.initial;
                                             // Likewise replaced, not merged. With the default
                                             // argument the row's flags become 0, so a caller that
                                             // wants flags kept must pass them again.
                                             row.flags = w.flags;
                                         });
}

// The records of `names` in their order, with the table's ids and texts only
// (a family whose handlers do not state value form and flags yet).
template <std::size_t N>
consteval std::array<SdkParameter, N> recordsNamed(const std::array<std::string_view, N>& names) {
    // Value-initialized so the array is a valid constant before the loop fills it. For N = 0 it is
    // returned empty, and every slot is overwritten otherwise.
    std::array<SdkParameter, N> out{};
    // Record i is built from names[i], so the output keeps the caller's index order and not the
    // table's name order. A name listed twice yields two equal records, and any unknown name stops
    // the build inside record().
    for (std::size_t i = 0; i < N; ++i)
        out[i] = record(names[i]);
    // Each record has the table's id and text with an unset form, default start value and flags 0.
    // A family then adds its forms and flags with stated() edits.
    return out;
}

// The RGB members' texts of the white-balance gains (the table's texts are
// the Bayer member's), one edit list for every RGB member.
inline constexpr std::array<table::TableEdit<SdkParameter>, 3> kRgbWhiteBalanceTexts{
    setDescription("FG_SCALINGFACTOR_RED", "Red gain of the Rgb white balancing."),
    setDescription("FG_SCALINGFACTOR_BLUE", "Blue gain of the Rgb white balancing."),
    setDescription("FG_SCALINGFACTOR_GREEN", "Green gain of the Rgb white balancing."),
};

}  // namespace px5::applet
