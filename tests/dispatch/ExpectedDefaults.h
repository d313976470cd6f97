// The start-up defaults each dual and single area-scan applet's list must
// hold, in order, with their values: each family base's list as the applets'
// documentation gives it (Tavrin's, Morvek's) and the members' differences.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "SingleAreaAppletTables.h"
#include "tables/AppletTables.h"

namespace dispatch_test {

using Value = std::variant<std::int64_t, double, std::string_view>;

// One expected start-up entry: a parameter name, its value and, where the two ports differ, a
// separate value for port B.
struct Default {
    std::string_view name;
    // Holds an integer, a double or a string; FG_DEBUGFILE is the only string-typed row in either
    // base list.
    Value value;
    // Empty in every row except Morvek's FG_CC1_SOURCE, whose port B value is 2010 against port
    // A's 2000.
    std::optional<Value> portB{};  // port B's own value

    // Port 1 reads portB when it is set, and every other port reads value. So FG_CC1_SOURCE gives
    // 2000 on port 0 and 2010 on port 1, and a row without portB gives value on both ports.
    const Value& on(std::int32_t port) const { return port == 1 && portB ? *portB : value; }
};

// Tavrin's defaults in order, the same on both ports.
// clang-format off
inline const std::vector<Default> kTavrinDefaults = {
    {"FG_TIMEOUT", std::int64_t{1000000}}, {"FG_CAMERA_LINK_CAMTYPE", std::int64_t{108}},
    {"FG_USEDVAL", std::int64_t{1}}, {"FG_DEBUGFILE", std::string_view{}},
    {"FG_TAPGEOMETRY", std::int64_t{0x01100110}}, {"FG_SENSORWIDTH", std::int64_t{1024}},
    {"FG_SENSORHEIGHT", std::int64_t{1024}}, {"FG_VANTAGEPOINT", std::int64_t{0}},
    {"FG_WIDTH", std::int64_t{1024}}, {"FG_HEIGHT", std::int64_t{1024}},
    {"FG_XOFFSET", std::int64_t{0}}, {"FG_YOFFSET", std::int64_t{0}},
    {"FG_FORMAT", std::int64_t{2}}, {"FG_BITALIGNMENT", std::int64_t{1}},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", std::int64_t{0}}, {"FG_CAMERASIMULATOR_ENABLE", std::int64_t{0}},
    {"FG_CAMERASIMULATOR_PATTERN", std::int64_t{3}}, {"FG_CAMERASIMULATOR_PATTERN_OFFSET", std::int64_t{0}},
    {"FG_CAMERASIMULATOR_ROLL", std::int64_t{1}}, {"FG_CAMERASIMULATOR_SELECT_MODE", std::int64_t{2}},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", std::int64_t{0}}, {"FG_IMG_SELECT_PERIOD", std::int64_t{1}},
    {"FG_IMG_SELECT", std::int64_t{0}}, {"FG_LUT_TYPE", std::int64_t{3}},
    {"FG_BAYERINIT", std::int64_t{2}}, {"FG_SCALINGFACTOR_GREEN", 1.0},
    {"FG_SCALINGFACTOR_RED", 1.0}, {"FG_SCALINGFACTOR_BLUE", 1.0},
    {"FG_AREATRIGGERMODE", std::int64_t{1}}, {"FG_TRIGGERSTATE", std::int64_t{2}},
    {"FG_TRIGGER_FRAMESPERSECOND", 8.0}, {"FG_TRIGGERIN_DEBOUNCE", 1.0},
    {"FG_TRIGGERIN_SRC", std::int64_t{0}}, {"FG_TRIGGERIN_POLARITY", std::int64_t{0}},
    {"FG_TRIGGERIN_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGERIN_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGERIN_STATS_SOURCE", std::int64_t{0}}, {"FG_TRIGGERIN_STATS_POLARITY", std::int64_t{0}},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", std::int64_t{1}}, {"FG_TRIGGER_MULTIPLY_PULSES", std::int64_t{1}},
    {"FG_TRIGGERQUEUE_MODE", std::int64_t{0}}, {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", std::int64_t{2047}},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", std::int64_t{2}},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 0.0}, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 4.0},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 0.0}, {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 4.0},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 0.0}, {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 4.0},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", std::int64_t{1}}, {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", std::int64_t{0}},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 0.0}, {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 4.0},
    {"FG_TRIGGERCC_SELECT0", std::int64_t{6}}, {"FG_TRIGGERCC_SELECT1", std::int64_t{5}},
    {"FG_TRIGGERCC_SELECT2", std::int64_t{5}}, {"FG_TRIGGERCC_SELECT3", std::int64_t{5}},
    {"FG_TRIGGEROUT_SELECT_GPO_0", std::int64_t{60}}, {"FG_TRIGGEROUT_SELECT_GPO_1", std::int64_t{61}},
    {"FG_TRIGGEROUT_SELECT_GPO_2", std::int64_t{5}}, {"FG_TRIGGEROUT_SELECT_GPO_3", std::int64_t{5}},
    {"FG_TRIGGEROUT_SELECT_GPO_4", std::int64_t{6}}, {"FG_TRIGGEROUT_SELECT_GPO_5", std::int64_t{7}},
    {"FG_TRIGGEROUT_SELECT_GPO_6", std::int64_t{5}}, {"FG_TRIGGEROUT_SELECT_GPO_7", std::int64_t{5}},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", std::int64_t{60}}, {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", std::int64_t{64}},
    {"FG_TRIGGEROUT_STATS_SOURCE", std::int64_t{0}}, {"FG_TRIGGER_OUTPUT_EVENT_SELECT", std::int64_t{0}},
};
// clang-format on

// Morvek's defaults in order; port B's CC 1 follows camera 1's ExSync.
// clang-format off
inline const std::vector<Default> kMorvekDefaults = {
    {"FG_TIMEOUT", std::int64_t{1000000}}, {"FG_CAMERA_LINK_CAMTYPE", std::int64_t{108}},
    {"FG_USEDVAL", std::int64_t{1}}, {"FG_DEBUGFILE", std::string_view{}},
    {"FG_TAPGEOMETRY", std::int64_t{17825792}}, {"FG_SENSORWIDTH", std::int64_t{1024}},
    {"FG_VANTAGEPOINT", std::int64_t{0}}, {"FG_WIDTH", std::int64_t{1024}},
    {"FG_HEIGHT", std::int64_t{1024}}, {"FG_XOFFSET", std::int64_t{0}},
    {"FG_YOFFSET", std::int64_t{0}}, {"FG_FORMAT", std::int64_t{3}},
    {"FG_BITALIGNMENT", std::int64_t{1}}, {"FG_CUSTOM_BIT_SHIFT_RIGHT", std::int64_t{0}},
    {"FG_CAMERASIMULATOR_ENABLE", std::int64_t{0}}, {"FG_CAMERASIMULATOR_PATTERN", std::int64_t{3}},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", std::int64_t{0}}, {"FG_CAMERASIMULATOR_ROLL", std::int64_t{1}},
    {"FG_CAMERASIMULATOR_SELECT_MODE", std::int64_t{1}}, {"FG_CAMERASIMULATOR_TRIGGER_MODE", std::int64_t{0}},
    {"FG_IMG_SELECT_PERIOD", std::int64_t{1}}, {"FG_IMG_SELECT", std::int64_t{0}},
    {"FG_LUT_ENABLE", std::int64_t{0}}, {"FG_LUT_TYPE", std::int64_t{3}},
    {"FG_LINETRIGGERMODE", std::int64_t{1}}, {"FG_EXSYNCON", std::int64_t{1}},
    {"FG_LINETRIGGERINSRC", std::int64_t{1}}, {"FG_LINETRIGGERINPOLARITY", std::int64_t{0}},
    {"FG_LINETRIGGERDEBOUNCING", 0.112}, {"FG_LINE_DOWNSCALE", std::int64_t{1}},
    {"FG_LINE_DOWNSCALEINIT", std::int64_t{1}}, {"FG_SHAFTENCODERON", std::int64_t{0}},
    {"FG_SHAFTENCODERMODE", std::int64_t{1}}, {"FG_SHAFTENCODERINSRC", std::int64_t{2}},
    {"FG_SHAFTENCODERLEADING", std::int64_t{0}}, {"FG_SHAFTENCODER_COMPENSATION_ENABLE", std::int64_t{1}},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", std::int64_t{0}}, {"FG_LINEPERIODE", 200.0},
    {"FG_LINEEXPOSURE", 19.0}, {"FG_EXSYNCPOLARITY", std::int64_t{1}},
    {"FG_LINETRIGGERDELAY", 0.0}, {"FG_IMGTRIGGERMODE", std::int64_t{0}},
    {"FG_IMGTRIGGERON", std::int64_t{1}}, {"FG_FLASHON", std::int64_t{1}},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", std::int64_t{1024}}, {"FG_IMGTRIGGERINSRC", std::int64_t{0}},
    {"FG_IMGTRIGGERINPOLARITY", std::int64_t{0}}, {"FG_IMGTRIGGERGATEDELAY", std::int64_t{0}},
    {"FG_IMGTRIGGERDEBOUNCING", 0.112}, {"FG_FLASH_POLARITY", std::int64_t{1}},
    {"FG_STROBEPULSEDELAY", std::int64_t{0}}, {"FG_SETSOFTWARETRIGGER", std::int64_t{0}},
    {"FG_CC1_SOURCE", std::int64_t{2000}, std::int64_t{2010}}, {"FG_CC1_POLARITY", std::int64_t{1}},
    {"FG_CC2_SOURCE", std::int64_t{5}}, {"FG_CC2_POLARITY", std::int64_t{1}},
    {"FG_CC3_SOURCE", std::int64_t{5}}, {"FG_CC3_POLARITY", std::int64_t{1}},
    {"FG_CC4_SOURCE", std::int64_t{5}}, {"FG_CC4_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", std::int64_t{2002}}, {"FG_TRIGGEROUT_GPO_0_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_GPO_1_SOURCE", std::int64_t{2001}}, {"FG_TRIGGEROUT_GPO_1_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_GPO_2_SOURCE", std::int64_t{2000}}, {"FG_TRIGGEROUT_GPO_2_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_GPO_3_SOURCE", std::int64_t{5}}, {"FG_TRIGGEROUT_GPO_3_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_GPO_4_SOURCE", std::int64_t{2012}}, {"FG_TRIGGEROUT_GPO_4_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_GPO_5_SOURCE", std::int64_t{2011}}, {"FG_TRIGGEROUT_GPO_5_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_GPO_6_SOURCE", std::int64_t{2010}}, {"FG_TRIGGEROUT_GPO_6_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_GPO_7_SOURCE", std::int64_t{5}}, {"FG_TRIGGEROUT_GPO_7_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", std::int64_t{2002}}, {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", std::int64_t{1}},
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", std::int64_t{2001}}, {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", std::int64_t{1}},
    {"FG_DIGIO_OUTPUT", std::int64_t{3}}, {"FG_SIGNAL_ANALYZER_0_SOURCE", std::int64_t{2000}},
    {"FG_SIGNAL_ANALYZER_0_POLARITY", std::int64_t{1}}, {"FG_SIGNAL_ANALYZER_1_SOURCE", std::int64_t{2100}},
    {"FG_SIGNAL_ANALYZER_1_POLARITY", std::int64_t{1}}, {"FG_SIGNAL_ANALYZER_CLEAR", std::int64_t{1}},
    {"FG_CCSEL0", std::int64_t{0}}, {"FG_CCSEL1", std::int64_t{5}},
    {"FG_CCSEL2", std::int64_t{5}}, {"FG_CCSEL3", std::int64_t{5}},
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", std::int64_t{2000}}, {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", std::int64_t{1}},
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", std::int64_t{2002}}, {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", std::int64_t{1}},
};
// clang-format on

// A single area-scan member's list: Tavrin's on the member's one camera
// (format and tap geometry), with the one camera's output selects, the
// sensor height only in the medium members, the Bayer order in Krestal and
// Ganvey, the format 3 and no white balance in the gray members, and the
// gains red, blue, green in the other RGB members.
inline std::vector<Default> singleAreaDefaults(const px5::applet::AppletTables* applet) {
    using namespace px5::single_area;
    // One single area-scan applet's differences from Tavrin's list: the camera-type and
    // tap-geometry values that replace Tavrin's, and three flags that decide which rows are kept,
    // dropped or rewritten.
    struct Camera {
        const px5::applet::AppletTables* applet;
        std::int64_t format, tapGeometry;
        bool medium, bayer, gray;
    };
    // Keyed by the applet's address. For example, Krestal has no sensor height but a Bayer order,
    // and Jermot has a sensor height, format 3 and no white-balance gains.
    const Camera cameras[] = {
        {&kKrestal, 308, 0x1800000, false, true, false},
        {&kGanvey, 208, 0x1100110, true, true, false},
        {&kVosket, 216, 0x1100110, true, false, false},
        {&kJermot, 208, 0x1100110, true, false, true},
        {&kNuvart, 320, 0x1100000, false, false, false},
        {&kWendor, 308, 0x1800000, false, false, true},
    };
    // The applet must be one of the six entries here; expectedDefaults calls this only for members
    // of kSingleAreaApplets.
    const Camera& camera = *std::find_if(std::begin(cameras), std::end(cameras),
                                         [&](const Camera& c) { return c.applet == applet; });
    // Built by walking Tavrin's rows in order, so every kept or rewritten row stays where Tavrin
    // has it.
    std::vector<Default> list;
    for (const Default& row : kTavrinDefaults) {
        const std::string_view name = row.name;
        // Only the medium members (Ganvey, Vosket, Jermot) keep FG_SENSORHEIGHT.
        if (name == "FG_SENSORHEIGHT" && !camera.medium) continue;
        // Only Krestal and Ganvey keep FG_BAYERINIT.
        if (name == "FG_BAYERINIT" && !camera.bayer) continue;
        // Krestal and Ganvey skip this branch and keep Tavrin's gains as they stand (green, red,
        // blue). Only the gray members and the RGB members without a Bayer order come here.
        if (name.starts_with("FG_SCALINGFACTOR_") && (camera.gray || !camera.bayer)) {
            // BLUE is the last of Tavrin's three gains, so pushing all three there puts Vosket's
            // and Nuvart's gains at that spot in the order red, blue, green, each 1.0. Gray
            // members never push them.
            if (name == "FG_SCALINGFACTOR_BLUE" && !camera.gray) {
                for (const char* gain :
                     {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"})
                    list.push_back({gain, 1.0});
            }
            // Drops Tavrin's GREEN and RED rows, and its BLUE row too once the replacements are
            // pushed.
            continue;
        }
        // Every member replaces the camera type and tap geometry with its own; for example, Nuvart
        // gets 320 and 0x1100000.
        if (name == "FG_CAMERA_LINK_CAMTYPE") {
            list.push_back({name, camera.format});
        } else if (name == "FG_TAPGEOMETRY") {
            list.push_back({name, camera.tapGeometry});
        } else if (name == "FG_FORMAT" && camera.gray) {
            list.push_back({name, std::int64_t{3}});
        } else if (name == "FG_TRIGGEROUT_SELECT_GPO_4" || name == "FG_TRIGGEROUT_SELECT_GPO_5") {
            list.push_back({name, std::int64_t{5}});
        } else if (name == "FG_TRIGGEROUT_SELECT_FRONT_GPO_1") {
            list.push_back({name, std::int64_t{61}});
        } else {
            // Any other row is copied whole.
            list.push_back(row);
        }
    }
    return list;
}

// The applet's expected list: its family base's with its differences.
inline std::vector<Default> expectedDefaults(const px5::applet::AppletTables* applet) {
    // Single area-scan applets take their own path and skip the dual-applet rules below.
    const auto& singleArea = px5::single_area::kSingleAreaApplets;
    if (std::find(singleArea.begin(), singleArea.end(), applet) != singleArea.end())
        return singleAreaDefaults(applet);
    using px5::dual_area::kDravos;
    using px5::dual_area::kSelvar;
    using px5::dual_line::kQuenlo;
    // Morvek and Quenlo build on Morvek's list, and every other dual applet builds on Tavrin's. An
    // applet that matches none of the branches below, Morvek for one, gets its base list
    // unchanged.
    const bool lineScan = applet == &px5::dual_line::kMorvek || applet == &kQuenlo;
    std::vector<Default> list;
    for (const Default& row : lineScan ? kMorvekDefaults : kTavrinDefaults) {
        const std::string_view name = row.name;
        // Selvar, on Tavrin's base, loses the Bayer order and the three gains and gets format 3.
        // It also gets FG_LUT_ENABLE 0 just before FG_LUT_TYPE, a row Tavrin's list lacks.
        if (applet == &kSelvar) {
            if (name == "FG_BAYERINIT" || name.starts_with("FG_SCALINGFACTOR_")) continue;
            if (name == "FG_FORMAT") {
                list.push_back({name, std::int64_t{3}});
                // Skips the copy at the bottom, which would otherwise add Tavrin's format 2 as
                // well.
                continue;
            }
            // There is no continue here, so the LUT_TYPE row itself falls through to the copy at
            // the bottom and lands after the inserted enable.
            if (name == "FG_LUT_TYPE") list.push_back({"FG_LUT_ENABLE", std::int64_t{0}});
        }
        // Dravos runs on Tavrin's base and Quenlo on Morvek's, so each removed name only matters
        // where its base has it. Dravos loses the Bayer order and the gains, Quenlo loses the LUT
        // enable, and both lose bit alignment and the custom shift.
        if (applet == &kDravos || applet == &kQuenlo) {
            if (name == "FG_BITALIGNMENT" || name == "FG_CUSTOM_BIT_SHIFT_RIGHT" ||
                name == "FG_BAYERINIT" || name.starts_with("FG_SCALINGFACTOR_") ||
                name == "FG_LUT_ENABLE") {
                continue;
            }
            if (name == "FG_CAMERA_LINK_CAMTYPE") {
                // Both take camera type 500 in place of the base's 108.
                list.push_back({name, std::int64_t{500}});
                continue;
            }
            // Quenlo's format is 2 against Morvek's 3; Dravos keeps Tavrin's 2 through the copy at
            // the bottom.
            if (name == "FG_FORMAT" && applet == &kQuenlo) {
                list.push_back({name, std::int64_t{2}});
                continue;
            }
            // The white-balance gains: after the LUT type (Dravos), before it (Quenlo).
            if (name == "FG_LUT_TYPE") {
                // Dravos pushes FG_LUT_TYPE here and then skips the bottom copy, which would
                // otherwise add it a second time. Quenlo pushes the gains first and lets the
                // bottom copy add FG_LUT_TYPE after them.
                if (applet == &kDravos) list.push_back(row);
                // Pushed in the order red, blue, green at 1.0. For Dravos these replace the
                // removed Tavrin gains; for Quenlo they are new, since Morvek's base has none.
                for (const char* gain :
                     {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"})
                    list.push_back({gain, 1.0});
                if (applet == &kDravos) continue;
            }
        }
        // Rows copied here keep their portB, so Quenlo inherits FG_CC1_SOURCE's port B value of
        // 2010.
        list.push_back(row);
    }
    return list;
}

}  // namespace dispatch_test
