// The start-up defaults of the dual line-scan applets: Morvek's list is the
// family base (94 setters per port); Quenlo's is a by-name edit of it in its
// table file. Every value is the parameter record's initial value, except
// port B's CC 1, which follows its own camera's ExSync.
#pragma once

#include <array>

#include "tables/StartupDefaults.h"

namespace px5::dual_line::detail {

using px5::applet::DefaultRow;
using px5::applet::PortDefault;

// The camera-1 ExSync signal (FG_SIGNAL_CAM1_EXSYNC).
inline constexpr std::int64_t kCamera1ExSync = 2010;

// Camera format, geometry (tap geometry and sensor width before the vantage
// point and the region), output format before alignment and shift, the
// simulator, image selector and lookup table; then the line trigger, shaft
// encoder, ExSync timing (the period before the exposure and delay that must
// fit it), image trigger and flash; the CC lines before their legacy codes,
// GPO 3 and 7 before the digital output that drives them, the analyzers
// before their clear, the custom signal events.
// clang-format off
inline constexpr std::array<DefaultRow, 94> kMorvekDefaults{{
    {"FG_TIMEOUT"}, {"FG_CAMERA_LINK_CAMTYPE"}, {"FG_USEDVAL"}, {"FG_DEBUGFILE"},
    {"FG_TAPGEOMETRY"}, {"FG_SENSORWIDTH"}, {"FG_VANTAGEPOINT"},
    {"FG_WIDTH"}, {"FG_HEIGHT"}, {"FG_XOFFSET"}, {"FG_YOFFSET"},
    {"FG_FORMAT"}, {"FG_BITALIGNMENT"}, {"FG_CUSTOM_BIT_SHIFT_RIGHT"},
    {"FG_CAMERASIMULATOR_ENABLE"}, {"FG_CAMERASIMULATOR_PATTERN"},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET"}, {"FG_CAMERASIMULATOR_ROLL"},
    {"FG_CAMERASIMULATOR_SELECT_MODE"}, {"FG_CAMERASIMULATOR_TRIGGER_MODE"},
    {"FG_IMG_SELECT_PERIOD"}, {"FG_IMG_SELECT"}, {"FG_LUT_ENABLE"}, {"FG_LUT_TYPE"},
    {"FG_LINETRIGGERMODE"}, {"FG_EXSYNCON"}, {"FG_LINETRIGGERINSRC"}, {"FG_LINETRIGGERINPOLARITY"},
    {"FG_LINETRIGGERDEBOUNCING"}, {"FG_LINE_DOWNSCALE"}, {"FG_LINE_DOWNSCALEINIT"},
    {"FG_SHAFTENCODERON"}, {"FG_SHAFTENCODERMODE"}, {"FG_SHAFTENCODERINSRC"},
    {"FG_SHAFTENCODERLEADING"}, {"FG_SHAFTENCODER_COMPENSATION_ENABLE"},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT"},
    {"FG_LINEPERIODE"}, {"FG_LINEEXPOSURE"}, {"FG_EXSYNCPOLARITY"}, {"FG_LINETRIGGERDELAY"},
    {"FG_IMGTRIGGERMODE"}, {"FG_IMGTRIGGERON"}, {"FG_FLASHON"}, {"FG_IMGTRIGGER_ASYNC_HEIGHT"},
    {"FG_IMGTRIGGERINSRC"}, {"FG_IMGTRIGGERINPOLARITY"}, {"FG_IMGTRIGGERGATEDELAY"},
    {"FG_IMGTRIGGERDEBOUNCING"}, {"FG_FLASH_POLARITY"}, {"FG_STROBEPULSEDELAY"},
    {"FG_SETSOFTWARETRIGGER"},
    {"FG_CC1_SOURCE", {}, PortDefault{1, {kCamera1ExSync}}}, {"FG_CC1_POLARITY"},
    {"FG_CC2_SOURCE"}, {"FG_CC2_POLARITY"}, {"FG_CC3_SOURCE"}, {"FG_CC3_POLARITY"},
    {"FG_CC4_SOURCE"}, {"FG_CC4_POLARITY"},
    {"FG_TRIGGEROUT_GPO_0_SOURCE"}, {"FG_TRIGGEROUT_GPO_0_POLARITY"},
    {"FG_TRIGGEROUT_GPO_1_SOURCE"}, {"FG_TRIGGEROUT_GPO_1_POLARITY"},
    {"FG_TRIGGEROUT_GPO_2_SOURCE"}, {"FG_TRIGGEROUT_GPO_2_POLARITY"},
    {"FG_TRIGGEROUT_GPO_3_SOURCE"}, {"FG_TRIGGEROUT_GPO_3_POLARITY"},
    {"FG_TRIGGEROUT_GPO_4_SOURCE"}, {"FG_TRIGGEROUT_GPO_4_POLARITY"},
    {"FG_TRIGGEROUT_GPO_5_SOURCE"}, {"FG_TRIGGEROUT_GPO_5_POLARITY"},
    {"FG_TRIGGEROUT_GPO_6_SOURCE"}, {"FG_TRIGGEROUT_GPO_6_POLARITY"},
    {"FG_TRIGGEROUT_GPO_7_SOURCE"}, {"FG_TRIGGEROUT_GPO_7_POLARITY"},
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE"}, {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY"},
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE"}, {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY"},
    {"FG_DIGIO_OUTPUT"},
    {"FG_SIGNAL_ANALYZER_0_SOURCE"}, {"FG_SIGNAL_ANALYZER_0_POLARITY"},
    {"FG_SIGNAL_ANALYZER_1_SOURCE"}, {"FG_SIGNAL_ANALYZER_1_POLARITY"},
    {"FG_SIGNAL_ANALYZER_CLEAR"},
    {"FG_CCSEL0"}, {"FG_CCSEL1"}, {"FG_CCSEL2"}, {"FG_CCSEL3"},
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE"}, {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY"},
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE"}, {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"},
}};
// clang-format on

}  // namespace px5::dual_line::detail
