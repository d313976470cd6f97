// The start-up defaults of the dual base area applets: Tavrin's list is the
// family base (75 setters per port); Selvar's and Dravos' (72 each) are
// by-name edits of it in their table files. Every value is the parameter
// record's initial value (Selvar's gray output format and Dravos' RGB camera
// come from their records).
#pragma once

#include <array>
#include <span>

#include "tables/StartupDefaults.h"

namespace px5::dual_area {
namespace detail {

using px5::applet::DefaultRow;
using px5::applet::table::editedRows;
using px5::applet::table::insertBefore;
using px5::applet::table::moveAfter;
using px5::applet::table::removeRow;

// Camera format, then geometry (tap geometry and sensor size before the
// vantage point and the region), output format before alignment and shift,
// the simulator, the image selector and lookup tables, white balance, the
// trigger mode before the trigger state, the trigger rate before the input,
// queue and pulse-form generators that must fit its period, the outputs.
// clang-format off
inline constexpr std::array<DefaultRow, 75> kTavrinDefaults{{
    {"FG_TIMEOUT"}, {"FG_CAMERA_LINK_CAMTYPE"}, {"FG_USEDVAL"}, {"FG_DEBUGFILE"},
    {"FG_TAPGEOMETRY"}, {"FG_SENSORWIDTH"}, {"FG_SENSORHEIGHT"}, {"FG_VANTAGEPOINT"},
    {"FG_WIDTH"}, {"FG_HEIGHT"}, {"FG_XOFFSET"}, {"FG_YOFFSET"},
    {"FG_FORMAT"}, {"FG_BITALIGNMENT"}, {"FG_CUSTOM_BIT_SHIFT_RIGHT"},
    {"FG_CAMERASIMULATOR_ENABLE"}, {"FG_CAMERASIMULATOR_PATTERN"},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET"}, {"FG_CAMERASIMULATOR_ROLL"},
    {"FG_CAMERASIMULATOR_SELECT_MODE"}, {"FG_CAMERASIMULATOR_TRIGGER_MODE"},
    {"FG_IMG_SELECT_PERIOD"}, {"FG_IMG_SELECT"}, {"FG_LUT_TYPE"},
    {"FG_BAYERINIT"}, {"FG_SCALINGFACTOR_GREEN"}, {"FG_SCALINGFACTOR_RED"}, {"FG_SCALINGFACTOR_BLUE"},
    {"FG_AREATRIGGERMODE"}, {"FG_TRIGGERSTATE"}, {"FG_TRIGGER_FRAMESPERSECOND"},
    {"FG_TRIGGERIN_DEBOUNCE"}, {"FG_TRIGGERIN_SRC"}, {"FG_TRIGGERIN_POLARITY"},
    {"FG_TRIGGERIN_DOWNSCALE"}, {"FG_TRIGGERIN_DOWNSCALE_PHASE"},
    {"FG_TRIGGERIN_STATS_SOURCE"}, {"FG_TRIGGERIN_STATS_POLARITY"},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR"}, {"FG_TRIGGER_MULTIPLY_PULSES"},
    {"FG_TRIGGERQUEUE_MODE"}, {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD"},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE"},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY"}, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH"},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE"}, {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE"},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY"}, {"FG_TRIGGER_PULSEFORMGEN1_WIDTH"},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE"}, {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE"},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY"}, {"FG_TRIGGER_PULSEFORMGEN2_WIDTH"},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE"}, {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE"},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY"}, {"FG_TRIGGER_PULSEFORMGEN3_WIDTH"},
    {"FG_TRIGGERCC_SELECT0"}, {"FG_TRIGGERCC_SELECT1"}, {"FG_TRIGGERCC_SELECT2"}, {"FG_TRIGGERCC_SELECT3"},
    {"FG_TRIGGEROUT_SELECT_GPO_0"}, {"FG_TRIGGEROUT_SELECT_GPO_1"}, {"FG_TRIGGEROUT_SELECT_GPO_2"},
    {"FG_TRIGGEROUT_SELECT_GPO_3"}, {"FG_TRIGGEROUT_SELECT_GPO_4"}, {"FG_TRIGGEROUT_SELECT_GPO_5"},
    {"FG_TRIGGEROUT_SELECT_GPO_6"}, {"FG_TRIGGEROUT_SELECT_GPO_7"},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0"}, {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1"},
    {"FG_TRIGGEROUT_STATS_SOURCE"}, {"FG_TRIGGER_OUTPUT_EVENT_SELECT"},
}};
// clang-format on

}  // namespace detail

}  // namespace px5::dual_area
