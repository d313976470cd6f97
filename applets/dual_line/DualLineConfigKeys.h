// The keys of each port's section of the dual line-scan applets'
// configuration files, in file order: Morvek's list (121 keys) is the
// family's base; Quenlo's (121) is an edit of it by name in its table file.
//
// The image-path keys every family opens its sections with
// (ImagePathConfigKeys.h, with the gray lookup table's switch), then the
// line trigger, shaft encoder, ExSync timing, image trigger and flash, the CC
// lines, the board-wide outputs, the digital output, the signal analyzers,
// the legacy CC codes and the custom signal events. The keys are applied in
// file order (GPO 3 and 7 before the digital output that drives them, -1
// changing nothing; the line period before the exposure and delay that must
// fit it), except the legacy CC codes: they are applied before the CC lines,
// which then set each line's exact source and polarity (a code names a
// constant level whatever its polarity, so applied last it would reset a
// saved polarity). The board-wide outputs, analyzers and events stand
// in both sections and are applied by port A, then port B, so port B's
// values remain. The analyzer readings, the input levels and the debug
// switches are written for information only.
#pragma once

#include <array>

#include "tables/ConfigurationKeys.h"
#include "tables/ImagePathConfigKeys.h"

namespace px5::dual_line::detail {

using px5::applet::key;

// clang-format off
inline constexpr auto kMorvekConfigRows = px5::applet::table::joinRows(
    px5::applet::table::editedRows<41>(px5::applet::kImagePathConfigRows,
        px5::applet::table::insertBefore("FG_LUT_TYPE", key("FG_LUT_ENABLE"))),
    px5::applet::configKeyList(std::array{
        key("FG_LINETRIGGERMODE"),
        key("FG_EXSYNCON"),
        key("FG_LINETRIGGERINSRC"),
        key("FG_LINETRIGGERINPOLARITY"),
        key("FG_LINETRIGGERDEBOUNCING"),
        key("FG_LINE_DOWNSCALE"),
        key("FG_LINE_DOWNSCALEINIT"),
        key("FG_SHAFTENCODERON"),
        key("FG_SHAFTENCODERMODE"),
        key("FG_SHAFTENCODERINSRC"),
        key("FG_SHAFTENCODERLEADING"),
        key("FG_SHAFTENCODER_COMPENSATION_ENABLE"),
        key("FG_SHAFTENCODER_COMPENSATION_COUNT").fromDesign(),
        key("FG_LINEPERIODE"),
        key("FG_LINEEXPOSURE"),
        key("FG_EXSYNCPOLARITY"),
        key("FG_LINETRIGGERDELAY"),
        key("FG_IMGTRIGGERMODE"),
        key("FG_IMGTRIGGERON"),
        key("FG_FLASHON"),
        key("FG_IMGTRIGGER_ASYNC_HEIGHT"),
        key("FG_IMGTRIGGERINSRC"),
        key("FG_IMGTRIGGERINPOLARITY"),
        key("FG_IMGTRIGGERGATEDELAY"),
        key("FG_IMGTRIGGERDEBOUNCING"),
        key("FG_FLASH_POLARITY"),
        key("FG_STROBEPULSEDELAY"),
        key("FG_SETSOFTWARETRIGGER"),
        key("FG_CC1_SOURCE"),
        key("FG_CC1_POLARITY"),
        key("FG_CC2_SOURCE"),
        key("FG_CC2_POLARITY"),
        key("FG_CC3_SOURCE"),
        key("FG_CC3_POLARITY"),
        key("FG_CC4_SOURCE"),
        key("FG_CC4_POLARITY"),
        key("FG_TRIGGEROUT_GPO_0_SOURCE"),
        key("FG_TRIGGEROUT_GPO_0_POLARITY"),
        key("FG_TRIGGEROUT_GPO_1_SOURCE"),
        key("FG_TRIGGEROUT_GPO_1_POLARITY"),
        key("FG_TRIGGEROUT_GPO_2_SOURCE"),
        key("FG_TRIGGEROUT_GPO_2_POLARITY"),
        key("FG_TRIGGEROUT_GPO_3_SOURCE"),
        key("FG_TRIGGEROUT_GPO_3_POLARITY"),
        key("FG_TRIGGEROUT_GPO_4_SOURCE"),
        key("FG_TRIGGEROUT_GPO_4_POLARITY"),
        key("FG_TRIGGEROUT_GPO_5_SOURCE"),
        key("FG_TRIGGEROUT_GPO_5_POLARITY"),
        key("FG_TRIGGEROUT_GPO_6_SOURCE"),
        key("FG_TRIGGEROUT_GPO_6_POLARITY"),
        key("FG_TRIGGEROUT_GPO_7_SOURCE"),
        key("FG_TRIGGEROUT_GPO_7_POLARITY"),
        key("FG_TRIGGEROUT_FRONT_GPO_0_SOURCE"),
        key("FG_TRIGGEROUT_FRONT_GPO_0_POLARITY"),
        key("FG_TRIGGEROUT_FRONT_GPO_1_SOURCE"),
        key("FG_TRIGGEROUT_FRONT_GPO_1_POLARITY"),
        key("FG_DIGIO_OUTPUT"),
        key("FG_DIGIO_INPUT").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_0_SOURCE"),
        key("FG_SIGNAL_ANALYZER_0_POLARITY"),
        key("FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_0_PERIOD_MAX").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_0_PERIOD_MIN").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_0_PULSE_COUNT").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_1_SOURCE"),
        key("FG_SIGNAL_ANALYZER_1_POLARITY"),
        key("FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_1_PERIOD_MAX").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_1_PERIOD_MIN").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_1_PULSE_COUNT").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE").fromDesign().notLoaded(),
        key("FG_SIGNAL_ANALYZER_CLEAR"),
        key("FG_CCSEL0").appliedAfter("FG_SETSOFTWARETRIGGER"),
        key("FG_CCSEL1").appliedAfter("FG_CCSEL0"),
        key("FG_CCSEL2").appliedAfter("FG_CCSEL1"),
        key("FG_CCSEL3").appliedAfter("FG_CCSEL2"),
        key("FG_CUSTOM_SIGNAL_EVENT_0_SOURCE"),
        key("FG_CUSTOM_SIGNAL_EVENT_0_POLARITY"),
        key("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE"),
        key("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"),
    }));
// clang-format on

}  // namespace px5::dual_line::detail
