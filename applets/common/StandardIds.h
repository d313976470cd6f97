// The SDK ids of the standard parameters the engine's handlers serve, by
// name: the one list handler files take their ids from
// (`standardId("FG_USEDVAL")`, checked when the program is built). Every
// applet's records are checked against it when its table set is built
// (recordsAgreeWithIds), so a record and a handler cannot disagree.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "TableEdits.h"
#include "TableRows.h"

namespace px5::applet {

// One name-to-id pair; the list is searched by exact name comparison.
struct StandardId {
    std::string_view name;
    std::int32_t id;
};

// clang-format off
inline constexpr std::array<StandardId, 113> kStandardIds{{
    {"FG_TRIGGER_FRAMESPERSECOND", 90},
    {"FG_WIDTH", 100},
    {"FG_HEIGHT", 200},
    {"FG_XOFFSET", 300},
    {"FG_YOFFSET", 400},
    {"FG_TIMEOUT", 600},
    {"FG_FORMAT", 700},
    {"FG_CAMSTATUS", 2000},
    {"FG_CAMSTATUS_EXTENDED", 2050},
    {"FG_PIXELDEPTH", 4000},
    {"FG_BITALIGNMENT", 4010},
    {"FG_USEDVAL", 5025},
    {"FG_TRIGGERIN_SRC", 8110},
    {"FG_TRIGGERIN_POLARITY", 8116},
    {"FG_SENDSOFTWARETRIGGER", 8800},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802},
    {"FG_CAMERA_LINK_CAMTYPE", 11011},
    {"FG_CAMERA_LINK_CORE_RESET", 11012},
    {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013},
    {"FG_SCALINGFACTOR_RED", 13000},
    {"FG_SCALINGFACTOR_BLUE", 13010},
    {"FG_BAYERINIT", 13020},
    {"FG_SCALINGFACTOR_GREEN", 13030},
    {"FG_APPLET_ID", 24010},
    {"FG_APPLET_BUILD_TIME", 24011},
    {"FG_APPLET_VERSION", 24020},
    {"FG_APPLET_REVISION", 24030},
    {"FG_DMASTATUS", 24092},
    {"FG_HAP_FILE", 24108},
    {"FG_IMG_SELECT_PERIOD", 25110},
    {"FG_IMG_SELECT", 25111},
    {"FG_CAMERASIMULATOR_ENABLE", 30099},
    {"FG_CAMERASIMULATOR_PASSIVE", 30100},
    {"FG_CAMERASIMULATOR_ACTIVE", 30101},
    {"FG_CAMERASIMULATOR_WIDTH", 30102},
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106},
    {"FG_LUT_TYPE", 110017},
    {"FG_LUT_SAVE_FILE", 110021},
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075},
    {"FG_FILLLEVEL", 110086},
    {"FG_OVERFLOW", 110087},
    {"FG_GPI", 140100},
    {"FG_SENSORWIDTH", 200220},
    {"FG_SENSORHEIGHT", 200221},
    {"FG_CAMERASIMULATOR_HEIGHT", 200322},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325},
    {"FG_CAMERASIMULATOR_PATTERN", 200326},
    {"FG_CAMERASIMULATOR_ROLL", 200327},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328},
    {"FG_CAMERASIMULATOR_LINERATE", 200329},
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356},
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381},
    {"FG_FRONT_GPI", 200382},
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396},
    {"FG_TRIGGERIN_STATS_SOURCE", 200398},
    {"FG_TRIGGERIN_STATS_POLARITY", 200399},
    {"FG_LUT_CUSTOM_FILE", 300000},
    {"FG_LUT_VALUE", 300001},
    {"FG_PROCESSING_GAIN", 300002},
    {"FG_PROCESSING_GAMMA", 300003},
    {"FG_PROCESSING_OFFSET", 300004},
    {"FG_PROCESSING_INVERT", 300005},
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006},
    {"FG_LUT_IN_BITS", 300007},
    {"FG_LUT_OUT_BITS", 300008},
    {"FG_LUT_VALUE_RED", 300009},
    {"FG_LUT_VALUE_GREEN", 300010},
    {"FG_LUT_VALUE_BLUE", 300011},
    {"FG_TAPGEOMETRY", 300111},
    {"FG_VANTAGEPOINT", 300112},
    {"FG_AREATRIGGERMODE", 300200},
    {"FG_TRIGGERSTATE", 300201},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203},
    {"FG_TRIGGERIN_DEBOUNCE", 300204},
    {"FG_TRIGGERIN_DOWNSCALE", 300205},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208},
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213},
    {"FG_TRIGGERQUEUE_MODE", 300214},
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216},
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249},
    {"FG_TRIGGERCC_SELECT0", 300250},
    {"FG_DEBUGFILE", 900000},
    {"FG_DEBUGSOURCE", 900001},
    {"FG_DEBUGINENABLE", 900002},
    {"FG_DEBUGINSERT", 900003},
    {"FG_DEBUGOUTENABLE", 900004},
    {"FG_DEBUGSOURCENAME", 900006},
    {"FG_DEBUGOUTXPOS", 900007},
    {"FG_DEBUGOUTYPOS", 900008},
    {"FG_DEBUGOUTPIXEL", 900009},
    {"FG_DEBUGWRITEPIXEL", 900010},
    {"FG_DEBUGWRITEFLAG", 900011},
    {"FG_DEBUGREADY", 900012},
    {"FG_DEBUGSAVECONFIG", 900013},
}};
// clang-format on

// The id of the standard parameter `name`; a name not in the list stops the build.
consteval std::int32_t standardId(std::string_view name) {
    // Linear search during compilation over all 113 rows; the first row with the name decides, so
    // standardId("FG_USEDVAL") yields 5025.
    for (const StandardId& row : kStandardIds) {
        if (row.name == name) return row.id;
    }
    // Reached only when no row matched; the header states that a name not in the list stops the
    // build, so no caller ever gets a value from this path.
    table::tableError("not a standard parameter of the handlers");
    // Keeps a return on every path of the function, although the call before it means this line's
    // value is not used.
    return 0;
}

// Every record whose name is in the list carries the list's id.
template <typename Records>
consteval bool recordsAgreeWithIds(const Records& records) {
    // Compares every record against every row, so the cost is the record count times 113; this is
    // paid once, when the table set is built.
    for (const SdkParameter& record : records) {
        for (const StandardId& row : kStandardIds) {
            // Only a name match with a differing id fails: {"FG_WIDTH", 100} passes, {"FG_WIDTH",
            // 101} returns false, and a name absent from the list passes whatever its id.
            if (row.name == record.name && row.id != record.id) return false;
        }
    }
    // An empty record set, or one whose names are all outside the list, also agrees.
    return true;
}

}  // namespace px5::applet
