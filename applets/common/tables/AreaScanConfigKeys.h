// The keys of a camera port's section of the area-scan applets'
// configuration files, in file order: the two-camera Bayer applet's list (91
// keys), which every area-scan family edits by name for its members: the
// image-path keys every family opens its sections with
// (ImagePathConfigKeys.h, with the sensor height), then the area trigger's.
//
// Load passes, beyond the plain rule (stored in pass 1, applied in pass 2):
// the area trigger mode and state are only applied; the trigger rate is
// applied after the pulse-form generators (its check reads the widths and
// delays the design holds, theirs the stored rate) and the state after the
// rate, the queue and the generators it runs with.
#pragma once

#include <array>

#include "ConfigurationKeys.h"
#include "ImagePathConfigKeys.h"

namespace px5::applet {

// clang-format off
// The image-path keys with the sensor height, then the area trigger's.
inline constexpr auto kAreaScanConfigRows = table::joinRows(
    table::editedRows<41>(kImagePathConfigRows,
                          table::insertBefore("FG_VANTAGEPOINT", key("FG_SENSORHEIGHT"))),
    configKeyList(std::array{
        key("FG_BAYERINIT"),
        key("FG_SCALINGFACTOR_GREEN"),
        key("FG_SCALINGFACTOR_RED"),
        key("FG_SCALINGFACTOR_BLUE"),
        key("FG_AREATRIGGERMODE").appliedOnly(),
        key("FG_TRIGGERSTATE").appliedOnly().appliedAfter("FG_TRIGGER_FRAMESPERSECOND"),
        key("FG_TRIGGER_FRAMESPERSECOND").appliedAfter("FG_TRIGGER_PULSEFORMGEN3_WIDTH"),
        key("FG_TRIGGERIN_DEBOUNCE").fromDesign(),
        key("FG_TRIGGERIN_SRC"),
        key("FG_TRIGGERIN_POLARITY"),
        key("FG_TRIGGERIN_DOWNSCALE"),
        key("FG_TRIGGERIN_DOWNSCALE_PHASE"),
        key("FG_TRIGGERIN_STATS_SOURCE"),
        key("FG_TRIGGERIN_STATS_POLARITY"),
        key("FG_TRIGGER_MULTIPLY_PULSES"),
        key("FG_TRIGGERQUEUE_MODE"),
        key("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD"),
        key("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD"),
        key("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE"),
        key("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE"),
        key("FG_TRIGGER_PULSEFORMGEN0_DELAY").fromDesign(),
        key("FG_TRIGGER_PULSEFORMGEN0_WIDTH").fromDesign(),
        key("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE"),
        key("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE"),
        key("FG_TRIGGER_PULSEFORMGEN1_DELAY").fromDesign(),
        key("FG_TRIGGER_PULSEFORMGEN1_WIDTH").fromDesign(),
        key("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE"),
        key("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE"),
        key("FG_TRIGGER_PULSEFORMGEN2_DELAY").fromDesign(),
        key("FG_TRIGGER_PULSEFORMGEN2_WIDTH").fromDesign(),
        key("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE"),
        key("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE"),
        key("FG_TRIGGER_PULSEFORMGEN3_DELAY").fromDesign(),
        key("FG_TRIGGER_PULSEFORMGEN3_WIDTH").fromDesign(),
        key("FG_TRIGGERCC_SELECT0"),
        key("FG_TRIGGERCC_SELECT1"),
        key("FG_TRIGGERCC_SELECT2"),
        key("FG_TRIGGERCC_SELECT3"),
        key("FG_TRIGGEROUT_SELECT_GPO_0"),
        key("FG_TRIGGEROUT_SELECT_GPO_1"),
        key("FG_TRIGGEROUT_SELECT_GPO_2"),
        key("FG_TRIGGEROUT_SELECT_GPO_3"),
        key("FG_TRIGGEROUT_SELECT_GPO_4"),
        key("FG_TRIGGEROUT_SELECT_GPO_5"),
        key("FG_TRIGGEROUT_SELECT_GPO_6"),
        key("FG_TRIGGEROUT_SELECT_GPO_7"),
        key("FG_TRIGGEROUT_SELECT_FRONT_GPO_0"),
        key("FG_TRIGGEROUT_SELECT_FRONT_GPO_1"),
        key("FG_TRIGGEROUT_STATS_SOURCE"),
        key("FG_TRIGGER_OUTPUT_EVENT_SELECT"),
    }));

// clang-format on

}  // namespace px5::applet
