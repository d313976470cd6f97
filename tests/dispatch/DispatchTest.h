// Fixture of the dispatch tests: one applet table set per test instance,
// started through its plug-in on the simulated board, and what each applet's
// ports know by id: each family base's writable and read-only ids with their
// value forms (Tavrin's, Morvek's), and the ids the other members have in
// their place.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "AppletParam.h"
#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "px5sim/testing.h"
#include "tables/AppletTables.h"

namespace dispatch_test {

using px5::applet::AppletTables;

// How a parameter's value is held: 32-bit integer, 64-bit integer, double,
// text, lookup-table block.
enum class Form : char { I32 = 'i', I64 = 'l', F64 = 'd', Text = 't', Lut = 'b' };

// One row of a writable id list, as writableIds hands it to the tests: the SDK id and the form its
// value is set and read in. When a member lacks a base row, the row is matched by id alone, so its
// form does not matter there.
struct WritableId {
    std::int32_t id;
    Form form;
};

// One read-only id kept beside its standard parameter's name. The name lets a message say which id
// answered, instead of giving a bare number.
struct ReadOnlyId {
    std::int32_t id;
    std::string_view name;
};

// clang-format off
inline constexpr WritableId kTavrinWritable[] = {
    {90, Form::F64}, {100, Form::I32}, {200, Form::I32}, {300, Form::I32}, {400, Form::I32},
    {600, Form::I32}, {700, Form::I32}, {4010, Form::I32}, {5025, Form::I32}, {8110, Form::I32},
    {8116, Form::I32}, {8800, Form::I32}, {11011, Form::I32}, {11012, Form::I32},
    {13000, Form::F64}, {13010, Form::F64}, {13020, Form::I32}, {13030, Form::F64},
    {25110, Form::I32}, {25111, Form::I32}, {30099, Form::I32}, {30102, Form::I32},
    {30105, Form::I32}, {30106, Form::F64}, {110017, Form::I32}, {110021, Form::Text},
    {200220, Form::I32}, {200221, Form::I32}, {200322, Form::I32}, {200325, Form::I32},
    {200326, Form::I32}, {200327, Form::I32}, {200328, Form::I32}, {200329, Form::F64},
    {200352, Form::F64}, {200355, Form::I32}, {200356, Form::I32},
    {200384, Form::I32}, {200385, Form::I32}, {200386, Form::I32}, {200387, Form::I32},
    {200388, Form::I32}, {200389, Form::I32}, {200390, Form::I32}, {200391, Form::I32},
    {200392, Form::I32}, {200393, Form::I32}, {200396, Form::I32}, {200398, Form::I32},
    {200399, Form::I32}, {300000, Form::Text}, {300002, Form::F64}, {300003, Form::F64},
    {300004, Form::F64}, {300005, Form::I32}, {300009, Form::Lut}, {300010, Form::Lut},
    {300011, Form::Lut}, {300111, Form::I32}, {300112, Form::I32}, {300200, Form::I32},
    {300201, Form::I32}, {300203, Form::I32}, {300204, Form::F64}, {300205, Form::I32},
    {300206, Form::I32}, {300208, Form::I32}, {300212, Form::I32}, {300213, Form::I32},
    {300214, Form::I32},
    {300216, Form::I32}, {300217, Form::I32}, {300218, Form::F64}, {300219, Form::F64},
    {300220, Form::I32}, {300221, Form::I32}, {300222, Form::F64}, {300223, Form::F64},
    {300224, Form::I32}, {300225, Form::I32}, {300226, Form::F64}, {300227, Form::F64},
    {300228, Form::I32}, {300229, Form::I32}, {300230, Form::F64}, {300231, Form::F64},
    {300236, Form::I32}, {300238, Form::I32}, {300240, Form::I32}, {300241, Form::I32},
    {300242, Form::I32}, {300249, Form::I32}, {300250, Form::I32}, {300251, Form::I32},
    {300252, Form::I32}, {300253, Form::I32}, {900000, Form::Text}, {900001, Form::I32},
    {900002, Form::I32}, {900003, Form::I32}, {900004, Form::I32}, {900010, Form::I64},
    {900011, Form::I32}, {900013, Form::Text},
};

// Tavrin's read-only ids. portIdsOf also gives this list, unchanged, to the other area members
// (Selvar, Dravos): a row's lacks and adds are applied only to the writable base, never to this
// list.
inline constexpr ReadOnlyId kTavrinReadOnly[] = {
    {601, "FG_APC_STOP_TIMEOUT"}, {2000, "FG_CAMSTATUS"}, {2050, "FG_CAMSTATUS_EXTENDED"},
    {3050, "FG_NR_OF_DMAS"}, {3060, "FG_NR_OF_CAMS"}, {3070, "FG_NR_OF_PROCESSES"},
    {3080, "FG_DMA_PORT"}, {3090, "FG_CAM_PORT"}, {4000, "FG_PIXELDEPTH"},
    {5210, "FG_TRANSFER_LEN"}, {8802, "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL"},
    {11013, "FG_CAMERA_LINK_PIXEL_CLOCK"}, {24010, "FG_APPLET_ID"},
    {24011, "FG_APPLET_BUILD_TIME"}, {24020, "FG_APPLET_VERSION"}, {24030, "FG_APPLET_REVISION"},
    {24092, "FG_DMASTATUS"}, {24108, "FG_HAP_FILE"}, {24114, "FG_PARAM_DESCR"},
    {30100, "FG_CAMERASIMULATOR_PASSIVE"}, {30101, "FG_CAMERASIMULATOR_ACTIVE"},
    {110075, "FG_SOFTWARETRIGGER_IS_BUSY"}, {110086, "FG_FILLLEVEL"}, {110087, "FG_OVERFLOW"},
    {140100, "FG_GPI"}, {200341, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE"},
    {200342, "FG_SYSTEMMONITOR_FPGA_VCC_INT"}, {200343, "FG_SYSTEMMONITOR_FPGA_VCC_AUX"},
    {200349, "FG_SYSTEMMONITOR_FPGA_DNA"}, {200372, "FG_SYSTEMMONITOR_FPGA_VCC_BRAM"},
    {200373, "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH"}, {200374, "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED"},
    {200375, "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE"},
    {200376, "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE"},
    {200377, "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE"},
    {200378, "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT"},
    {200379, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A"}, {200380, "FG_SYSTEMMONITOR_POCL_STATE_PORT_B"},
    {200381, "FG_ALTERNATIVE_BOARD_DETECTION"}, {200382, "FG_FRONT_GPI"},
    {300006, "FG_LUT_IMPLEMENTATION_TYPE"}, {300007, "FG_LUT_IN_BITS"}, {300008, "FG_LUT_OUT_BITS"},
    {300202, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS"}, {300207, "FG_TRIGGERIN_STATS_PULSECOUNT"},
    {300209, "FG_TRIGGERIN_STATS_FREQUENCY"}, {300210, "FG_TRIGGERIN_STATS_MINFREQUENCY"},
    {300211, "FG_TRIGGERIN_STATS_MAXFREQUENCY"}, {300215, "FG_TRIGGERQUEUE_FILLLEVEL"},
    {300237, "FG_TRIGGEROUT_STATS_PULSECOUNT"}, {300248, "FG_MISSING_CAMERA_FRAME_RESPONSE"},
    {900006, "FG_DEBUGSOURCENAME"}, {900007, "FG_DEBUGOUTXPOS"}, {900008, "FG_DEBUGOUTYPOS"},
    {900009, "FG_DEBUGOUTPIXEL"}, {900012, "FG_DEBUGREADY"},
};
// clang-format on

// clang-format off
inline constexpr WritableId kMorvekWritable[] = {
    // Line trigger and ExSync, shaft encoder, image trigger, flash and software trigger.
    {8102, Form::I32}, {96, Form::F64}, {10030, Form::F64}, {8900, Form::F64}, {8112, Form::I32},
    {8115, Form::I32}, {110063, Form::F64}, {24040, Form::I32}, {24050, Form::I32},
    {8300, Form::I32}, {8420, Form::I32},
    {9110, Form::I32}, {110065, Form::I32}, {9100, Form::I32}, {9120, Form::I32},
    {200370, Form::I32}, {200371, Form::I32},
    {8104, Form::I32}, {8106, Form::I32}, {8113, Form::I32}, {8116, Form::I32},
    {110064, Form::F64}, {110067, Form::I32}, {8118, Form::I32}, {8600, Form::I32},
    {24060, Form::I32}, {8700, Form::I32}, {8800, Form::I32}, {8801, Form::I32},
    // CC lines, legacy codes, outputs, custom signal events, analyzers, digital output.
    {14041, Form::I32}, {14042, Form::I32}, {14043, Form::I32}, {14044, Form::I32},
    {14031, Form::I32}, {14032, Form::I32}, {14033, Form::I32}, {14034, Form::I32},
    {14001, Form::I32}, {14002, Form::I32}, {14003, Form::I32}, {14004, Form::I32},
    {200384, Form::I32}, {200385, Form::I32}, {200386, Form::I32}, {200387, Form::I32},
    {200388, Form::I32}, {200389, Form::I32}, {200390, Form::I32}, {200391, Form::I32},
    {200392, Form::I32}, {200393, Form::I32},
    {200410, Form::I32}, {200411, Form::I32}, {200412, Form::I32}, {200413, Form::I32},
    {200414, Form::I32}, {200415, Form::I32}, {200416, Form::I32}, {200417, Form::I32},
    {200418, Form::I32}, {200419, Form::I32},
    {200440, Form::I32}, {200441, Form::I32}, {200442, Form::I32}, {200443, Form::I32},
    {200420, Form::I32}, {200421, Form::I32}, {200430, Form::I32}, {200431, Form::I32},
    {200438, Form::I32}, {14020, Form::I32},
    // Tap geometry, camera format, sensor and region, output format.
    {300111, Form::I32}, {11011, Form::I32}, {200220, Form::I32}, {300112, Form::I32},
    {100, Form::I32}, {200, Form::I32}, {300, Form::I32}, {400, Form::I32},
    {700, Form::I32}, {4010, Form::I32}, {200396, Form::I32},
    // Gray lookup table and processing, camera simulator.
    {12030, Form::I32}, {110017, Form::I32}, {300001, Form::Lut}, {300000, Form::Text},
    {110021, Form::Text}, {300004, Form::F64}, {300002, Form::F64}, {300003, Form::F64},
    {300005, Form::I32},
    {30099, Form::I32}, {30102, Form::I32}, {30105, Form::I32}, {200322, Form::I32},
    {200325, Form::I32}, {200326, Form::I32}, {200356, Form::I32}, {200327, Form::I32},
    {200328, Form::I32}, {30106, Form::F64}, {200329, Form::F64}, {200352, Form::F64},
    {200355, Form::I32},
    // Timeout, Camera Link, image selector, debug.
    {600, Form::I32}, {5025, Form::I32}, {11012, Form::I32}, {25110, Form::I32},
    {25111, Form::I32}, {900000, Form::Text}, {900001, Form::I32}, {900002, Form::I32},
    {900003, Form::I32}, {900004, Form::I32}, {900010, Form::I64}, {900011, Form::I32},
    {900013, Form::Text},
};

// Morvek's read-only ids. Quenlo's row uses this list as it stands, for the same reason: lacks and
// adds change only the writable list.
inline constexpr ReadOnlyId kMorvekReadOnly[] = {
    {601, "FG_APC_STOP_TIMEOUT"}, {2000, "FG_CAMSTATUS"}, {2050, "FG_CAMSTATUS_EXTENDED"},
    {3050, "FG_NR_OF_DMAS"}, {3060, "FG_NR_OF_CAMS"}, {3070, "FG_NR_OF_PROCESSES"},
    {3080, "FG_DMA_PORT"}, {3090, "FG_CAM_PORT"}, {4000, "FG_PIXELDEPTH"},
    {5210, "FG_TRANSFER_LEN"}, {11013, "FG_CAMERA_LINK_PIXEL_CLOCK"}, {14010, "FG_DIGIO_INPUT"},
    {24010, "FG_APPLET_ID"}, {24011, "FG_APPLET_BUILD_TIME"}, {24020, "FG_APPLET_VERSION"},
    {24030, "FG_APPLET_REVISION"}, {24092, "FG_DMASTATUS"}, {24108, "FG_HAP_FILE"},
    {24114, "FG_PARAM_DESCR"}, {30100, "FG_CAMERASIMULATOR_PASSIVE"},
    {30101, "FG_CAMERASIMULATOR_ACTIVE"}, {110066, "FG_IMGTRIGGER_IS_BUSY"},
    {110086, "FG_FILLLEVEL"}, {110087, "FG_OVERFLOW"},
    {200341, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE"}, {200342, "FG_SYSTEMMONITOR_FPGA_VCC_INT"},
    {200343, "FG_SYSTEMMONITOR_FPGA_VCC_AUX"}, {200349, "FG_SYSTEMMONITOR_FPGA_DNA"},
    {200372, "FG_SYSTEMMONITOR_FPGA_VCC_BRAM"}, {200373, "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH"},
    {200374, "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED"},
    {200375, "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE"},
    {200376, "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE"},
    {200377, "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE"},
    {200378, "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT"},
    {200379, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A"}, {200380, "FG_SYSTEMMONITOR_POCL_STATE_PORT_B"},
    {200381, "FG_ALTERNATIVE_BOARD_DETECTION"},
    {200422, "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT"}, {200423, "FG_SIGNAL_ANALYZER_0_PERIOD_MAX"},
    {200424, "FG_SIGNAL_ANALYZER_0_PERIOD_MIN"}, {200425, "FG_SIGNAL_ANALYZER_0_PULSE_COUNT"},
    {200432, "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT"}, {200433, "FG_SIGNAL_ANALYZER_1_PERIOD_MAX"},
    {200434, "FG_SIGNAL_ANALYZER_1_PERIOD_MIN"}, {200435, "FG_SIGNAL_ANALYZER_1_PULSE_COUNT"},
    {200439, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"},
    {300006, "FG_LUT_IMPLEMENTATION_TYPE"}, {300007, "FG_LUT_IN_BITS"}, {300008, "FG_LUT_OUT_BITS"},
    {900006, "FG_DEBUGSOURCENAME"}, {900007, "FG_DEBUGOUTXPOS"}, {900008, "FG_DEBUGOUTYPOS"},
    {900009, "FG_DEBUGOUTPIXEL"}, {900012, "FG_DEBUGREADY"},
};
// clang-format on

// What an applet's ports know: its family base's ids with the applet's
// differences, and the counts of writable and read-only ids per port.
struct PortIds {
    // The table set this row belongs to. portIdsOf compares it by pointer, so only the listed
    // table objects themselves match.
    const AppletTables* applet;
    // The family base's writable list. writableIds keeps its order, drops the ids named in lacks
    // and then appends adds.
    std::span<const WritableId> base;
    // Used as it stands for every member of the family.
    std::span<const ReadOnlyId> readOnly;
    // Checked against the base with std::find on id only. An id that is not in the base has no
    // effect.
    std::vector<std::int32_t> lacks;  // unknown there
    // Appended after the filtered base rows, so these rows always come last in the applet's list.
    std::vector<WritableId> adds;     // writable there only
    // The expected number of writable ids per port, stored rather than counted. It equals the base
    // count less the lacks plus the adds: Selvar 104 − 7 + 2 = 99, Dravos 104 − 3 = 101, Quenlo
    // 117 − 4 + 6 = 119.
    std::size_t writable;
};

// Finds the row for an applet by a linear search over a function-local static table. The table is
// built once, on the first call, and lives for the rest of the program, so the returned reference
// stays valid across tests.
inline const PortIds& portIdsOf(const AppletTables* applet) {
    static const PortIds sets[] = {
        {&px5::dual_area::kTavrin, kTavrinWritable, kTavrinReadOnly, {}, {}, 104},
        // The gray lookup table and its switch in place of the colour tables.
        {&px5::dual_area::kSelvar,
         kTavrinWritable,
         kTavrinReadOnly,
         {13000, 13010, 13020, 13030, 300009, 300010, 300011},
         {{12030, Form::I32}, {300001, Form::Lut}},
         99},
        {&px5::dual_area::kDravos,
         kTavrinWritable,
         kTavrinReadOnly,
         {4010, 13020, 200396},
         {},
         101},
        {&px5::dual_line::kMorvek, kMorvekWritable, kMorvekReadOnly, {}, {}, 117},
        // White balance and the colour tables in place of the gray table, its
        // switch, the bit alignment and shift.
        {&px5::dual_line::kQuenlo,
         kMorvekWritable,
         kMorvekReadOnly,
         {4010, 200396, 12030, 300001},
         {{13000, Form::F64},
          {13010, Form::F64},
          {13030, Form::F64},
          {300009, Form::Lut},
          {300010, Form::Lut},
          {300011, Form::Lut}},
         119},
    };
    // A pointer comparison. A copy of a table set, even one equal to a listed set, finds no row.
    for (const PortIds& set : sets) {
        if (set.applet == applet) return set;
    }
    // An applet with no row fails the current test but does not end it.
    ADD_FAILURE() << "no id lists for " << applet->identity.fixedName;
    // Returns Tavrin's row so that the caller still gets a valid reference. Any checks that follow
    // then run against Tavrin's lists.
    return sets[0];
}

// The writable ids of an applet (its base's list with the applet's differences).
inline std::vector<WritableId> writableIds(const AppletTables* applet) {
    // Builds the applet's writable list. For example, Selvar gets Tavrin's rows without 13000,
    // 13010, 13020, 13030, 300009, 300010 and 300011, followed by {12030, I32} and {300001, Lut}.
    const PortIds& set = portIdsOf(applet);
    std::vector<WritableId> ids;
    for (const WritableId& row : set.base) {
        // A linear search of lacks for each base row. The lacks lists hold at most seven ids.
        if (std::find(set.lacks.begin(), set.lacks.end(), row.id) == set.lacks.end())
            ids.push_back(row);
    }
    // The adds go after every kept base row, whatever their ids. The result is therefore not
    // sorted by id.
    ids.insert(ids.end(), set.adds.begin(), set.adds.end());
    return ids;
}

// The fixture for the dispatch tests. Each test instance is parameterised by a pointer to one
// applet's table set, and SimTest supplies sim() and startApplet.
class DispatchTest : public px5sim::testing::SimTest,
                     public ::testing::WithParamInterface<const AppletTables*> {
protected:
    // The test parameter dereferenced. It points at a static table set, so the reference outlives
    // the test.
    const AppletTables& tables() const { return *GetParam(); }
    // The applet's fixed name as a std::string. This is the name start gives to startApplet and
    // puts in its failure message.
    std::string applet() const { return std::string(GetParam()->identity.fixedName); }
    // The SDK id of the applet's standard parameter `name`.
    std::int32_t id(std::string_view name) const {
        // A name the applet lacks records a failure and yields id 0. The test then goes on with 0
        // instead of dereferencing null.
        const px5::applet::SdkParameter* record = tables().standardParameter(name);
        EXPECT_NE(record, nullptr) << name;
        return record != nullptr ? record->id : 0;
    }
    // Starts the applet on board 1 with no flags unless told otherwise. The check is EXPECT, not
    // ASSERT, so a failed start is reported with its start error and the instance is still
    // returned to the caller.
    px5sim::host::AppletInstance& start(uint32_t flags = 0, uint32_t board = 1) {
        auto& instance = startApplet(applet(), board, flags);
        EXPECT_TRUE(instance.started()) << applet() << " start error " << instance.startError();
        return instance;
    }
    // A settable double the getter answers from the cache: the area trigger's
    // rate or the line period.
    const px5::applet::SdkParameter& cachedDouble() const {
        // The area applets have FG_TRIGGER_FRAMESPERSECOND. When it is absent the method falls
        // back to FG_LINEPERIODE, so it needs one of the two to exist.
        const px5::applet::SdkParameter* rate =
            tables().standardParameter("FG_TRIGGER_FRAMESPERSECOND");
        return rate != nullptr ? *rate : *tables().standardParameter("FG_LINEPERIODE");
    }
    // The applet's first lookup table.
    const px5::applet::SdkParameter& lookupTable() const {
        // Walks the standard parameters in table order and takes the first one whose form is
        // Array.
        for (const px5::applet::SdkParameter& record : tables().standardParameters) {
            if (record.form == px5::applet::ValueForm::Array) return record;
        }
        // With no array parameter the test fails. The front record is then returned only so the
        // caller still has a reference.
        ADD_FAILURE() << "no lookup table";
        return tables().standardParameters.front();
    }
    // The texts after "thread-id=...|" of the level-4 lines logged since `from`.
    std::vector<std::string> warningsSince(std::size_t from) {
        // Works with warningCount: take the count before an action, then pass it as `from`, so
        // that only the level-4 lines logged after that point are returned.
        const auto lines = sim().log().lines(4);
        std::vector<std::string> texts;
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& text = lines[i].text;
            // rfind with start position 0 can only match at the beginning, so this checks that
            // every line begins with "thread-id=".
            EXPECT_EQ(text.rfind("thread-id=", 0), 0u) << text;
            // Keeps the text after the first '|'. If a line has no '|', find returns npos, and
            // npos + 1 wraps to 0, so the whole line is kept.
            texts.push_back(text.substr(text.find('|') + 1));
        }
        return texts;
    }
    // The number of level-4 lines logged so far. This is the `from` value that warningsSince
    // expects.
    std::size_t warningCount() { return sim().log().lines(4).size(); }
};

// Every dual applet: the area family and the line family.
#define DISPATCH_APPLETS(suite)                                            \
    PX5_APPLET_TESTS(DualArea, suite, ::px5::dual_area::kDualAreaApplets); \
    PX5_APPLET_TESTS_OF(DualLine, suite, &::px5::dual_line::kMorvek, &::px5::dual_line::kQuenlo)

}  // namespace dispatch_test
