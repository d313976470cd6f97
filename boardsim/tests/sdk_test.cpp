// The simulated SDK library's inner role: init, typed access rules, arrays,
// texts, SDK-level values, faults, hidden entries, description tree.
#include <cstring>
#include <fstream>
#include <sstream>

#include "sdk.h"

namespace px5sim::selftest {
namespace {

using Init = DesignTest;

TEST_F(Init, ChecksHapBoardAndName) {
    // Board 1 is taken by the fixture's handle.
    EXPECT_EQ(sdk.Fg_InitHandle("TestDesign.hap", 1, hap), nullptr);
    // Every failed init returns null and leaves its code for Fg_getLastErrorNumber(nullptr). Board
    // 2 is free, but a name other than the image's design gives HapNameMismatch.
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), err::BoardInUse);
    EXPECT_EQ(sdk.Fg_InitHandle("Other.hap", 2, hap), nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), err::HapNameMismatch);
    // An unknown image handle gives BadHap. Board 0 and boardCount() + 1 both give NoSuchBoard, so
    // valid boards run from 1 to boardCount().
    EXPECT_EQ(sdk.Fg_InitHandle("TestDesign.hap", 2, hap + 1000), nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), err::BadHap);
    EXPECT_EQ(sdk.Fg_InitHandle("TestDesign.hap", 0, hap), nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), err::NoSuchBoard);
    EXPECT_EQ(sdk.Fg_InitHandle("TestDesign.hap", sim().boardCount() + 1, hap), nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), err::NoSuchBoard);

    // failInit fails only the next init, with -2101. The identical call that follows succeeds on
    // board 2.
    sim().failInit(-2101);
    EXPECT_EQ(sdk.Fg_InitHandleSlaveAware("TestDesign.hap", 2, hap, 0x80000001u), nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), -2101);
    Grablib5Handle* second = sdk.Fg_InitHandleSlaveAware("TestDesign.hap", 2, hap, 0x80000001u);
    ASSERT_NE(second, nullptr);
    // The journal is filtered to Fg_InitHandleSlaveAware, so the Fg_InitHandle calls above are not
    // included. The flags 0x80000001 are journaled in decimal as 2147483649.
    auto inits = sim().journal({"grablib5", "Fg_InitHandleSlaveAware"});
    ASSERT_EQ(inits.size(), 3u);  // the fixture's, the injected failure, this one
    EXPECT_EQ(inits[2].value, "flags=2147483649");
    EXPECT_EQ(inits[2].board, 2u);
    // This handle is freed here because the fixture's TearDown frees only h.
    EXPECT_EQ(sdk.Fg_FreeGrabber(second), 0);
}

TEST_F(Init, StaleHandlesAreAnomalies) {
    // This address was never returned by an init. Both it and a null handle give StaleHandle and
    // each counts as an anomaly, so two are expected and then cleared.
    auto* bogus = reinterpret_cast<Grablib5Handle*>(uintptr_t{0x5EED9999});
    uint32_t value = 0;
    EXPECT_EQ(sdk.Fg_getParameterWithType(bogus, id("Device1_Process0_Camera_Width"), &value, 0, 1),
              err::StaleHandle);
    EXPECT_EQ(sdk.Fg_FreeGrabber(nullptr), err::StaleHandle);
    EXPECT_EQ(sim().anomalies().size(), 2u);
    sim().clearAnomalies();
}

TEST_F(Init, LookupAnswersIdsAndZero) {
    // Ids come from the image; an unknown name and a null name both give 0. answerLookup replaces
    // the answer for one name, even with a negative id. The applet id is 7, as in the unpatched
    // image.
    EXPECT_EQ(id("Device1_Process0_Camera_Width"), 100001);
    EXPECT_EQ(id("Device1_Process0_Nothing"), 0);
    EXPECT_EQ(sdk.Fg_getParameterIdByName(h, nullptr), 0);
    sim().answerLookup("Device1_Process0_Camera_Width", -12);
    EXPECT_EQ(id("Device1_Process0_Camera_Width"), -12);
    EXPECT_EQ(sdk.Fg_getAppletId(h, 0), 7);
}

// One typed access: parameter, set or get, type, and the expected result.
struct Access {
    // Parameter name passed to id(); a name that is not in the design resolves to 0.
    const char* name;
    // true calls Fg_setParameterWithType, false calls Fg_getParameterWithType.
    bool set;
    int32_t type;
    // Expected return code; a nonzero code must also be left as the handle's last error.
    int32_t expected;
};

// Runs the same DesignTest body once for each Access row of the table below.
class TypedAccess : public DesignTest, public ::testing::WithParamInterface<Access> {};

TEST_P(TypedAccess, FollowsTheTypeAndAccessRules) {
    const Access& a = GetParam();
    // A zeroed, 8-aligned buffer large enough for any scalar, a pointer or a short text. Because
    // it is zero, an INT set writes 0, which the width parameter rejects as below its minimum of
    // 16.
    alignas(8) unsigned char buffer[256] = {};
    uint32_t elements[4] = {1, 2, 3, 4};
    // The run covers elements 0 to 3 with integer type. The element means value 7 at index 3,
    // following the field order {value, index} used in ArrayRunsAndElements.
    ParameterArrayAccess run{PX5_TYPE_INT, 0, 4, elements};
    ParameterArrayElement element{7, 3};
    void* value = buffer;
    if (a.type == PX5_TYPE_ARRAY_RUN) value = &run;
    if (a.type == PX5_TYPE_ARRAY_ELEMENT) value = &element;
    // A text set needs a terminated string. "abc" fits within the 8-character limit of the
    // writable text.
    if (a.set && a.type == PX5_TYPE_CHAR_PTR) std::strcpy(reinterpret_cast<char*>(buffer), "abc");
    int32_t pid = id(a.name);
    int32_t rc = a.set ? sdk.Fg_setParameterWithType(h, pid, value, 0, a.type)
                       : sdk.Fg_getParameterWithType(h, pid, value, 0, a.type);
    EXPECT_EQ(rc, a.expected);
    if (rc != 0) {
        EXPECT_EQ(sdk.Fg_getLastErrorNumber(h), rc);
    }
    // A successful pointer-to-pointer get stores a library-owned string in the buffer. It must be
    // given back, or closing the handle reports an anomaly (see
    // TextNotGivenBackIsAnAnomalyAtFree).
    if (!a.set && a.type == PX5_TYPE_CHAR_PTR_PTR && rc == 0) {
        char* text = *reinterpret_cast<char**>(buffer);
        EXPECT_EQ(sdk.Fg_freeParameterStringWithType(h, pid, text, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    }
}

// The eight parameters of the small image that the typed-access rows and the value tests use.
constexpr const char* kU32 = "Device1_Process0_Camera_Width";
constexpr const char* kI32 = "Device1_Process0_Camera_Offset";
constexpr const char* kU64 = "Device1_Process0_Status_Dna";
constexpr const char* kF64 = "Device1_Process0_Status_Temperature";
constexpr const char* kStrRo = "Device1_Process0_Debug_Name0";
constexpr const char* kStrRw = "Device1_Process0_Debug_File";
constexpr const char* kArray = "Device1_Process0_Lut_Content";
constexpr const char* kWo = "Device1_Process0_Trigger_Pulse";

// The unsigned parameter reads as any integer or text type but not as double. For writes, the type
// is checked before the range. Read-only parameters refuse sets with NoAccess, and the write-only
// trigger refuses gets. An unknown name (id 0) gives UnknownId.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedAccess,
    ::testing::Values(
        Access{kU32, false, PX5_TYPE_INT, 0}, Access{kU32, false, PX5_TYPE_UINT, 0},
        Access{kU32, false, PX5_TYPE_UINT64, 0}, Access{kU32, false, PX5_TYPE_CHAR_PTR, 0},
        Access{kU32, false, PX5_TYPE_CHAR_PTR_PTR, 0},
        Access{kU32, false, PX5_TYPE_DOUBLE, err::BadType},
        Access{kU32, true, PX5_TYPE_UINT64, err::BadType},
        Access{kU32, true, PX5_TYPE_CHAR_PTR, err::BadType},
        Access{kU32, true, PX5_TYPE_INT, err::OutOfRange},  // 0 is below min 16
        Access{kI32, true, PX5_TYPE_UINT, 0}, Access{kU64, false, PX5_TYPE_INT64, 0},
        Access{kU64, false, PX5_TYPE_INT, err::BadType},
        Access{kU64, true, PX5_TYPE_UINT64, err::NoAccess}, Access{kF64, false, PX5_TYPE_DOUBLE, 0},
        Access{kF64, false, PX5_TYPE_CHAR_PTR, 0},
        Access{kF64, true, PX5_TYPE_DOUBLE, err::NoAccess},
        Access{kStrRo, false, PX5_TYPE_CHAR_PTR, 0},
        Access{kStrRo, false, PX5_TYPE_INT, err::BadType},
        Access{kStrRo, true, PX5_TYPE_CHAR_PTR, err::NoAccess},
        Access{kStrRw, true, PX5_TYPE_CHAR_PTR, 0}, Access{kArray, true, PX5_TYPE_ARRAY_RUN, 0},
        Access{kArray, true, PX5_TYPE_ARRAY_ELEMENT, 0},
        Access{kArray, false, PX5_TYPE_ARRAY_RUN, 0},
        Access{kArray, false, PX5_TYPE_INT, err::BadType}, Access{kWo, true, PX5_TYPE_INT, 0},
        Access{kWo, false, PX5_TYPE_INT, err::NoAccess},
        Access{"Nothing", false, PX5_TYPE_INT, err::UnknownId}),
    [](const ::testing::TestParamInfo<Access>& info) {
        // The name is built from the row index, the part after the last underscore, set or get,
        // and the type code. Row 0, for example, becomes "0_Width_get_" followed by the number.
        // "Nothing" has no underscore: rfind returns npos, npos + 1 wraps to 0, and the whole name
        // is kept.
        std::string name = info.param.name;
        return std::to_string(info.index) + "_" + name.substr(name.rfind('_') + 1) +
               (info.param.set ? "_set_" : "_get_") + std::to_string(info.param.type);
    });

using Values = DesignTest;

// Checks run in a fixed order. DMA 1 gives BadDma before the null value or the double type is
// looked at, and a null value comes before the type. An unknown id is reported ahead of all three.
TEST_F(Values, ChecksComeInOrder) {
    uint32_t v = 100;
    int32_t width = id(kU32);
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, width, &v, 1, PX5_TYPE_DOUBLE), err::BadDma);
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, width, nullptr, 0, PX5_TYPE_DOUBLE), err::NullValue);
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, width, &v, 0, PX5_TYPE_DOUBLE), err::BadType);
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, 4711, nullptr, 5, 99), err::UnknownId);
}

// The signed offset -4 is sign-extended into INT64, while the unsigned width 1024 is zero-extended
// into UINT64. Text reads format the values as "-4" and "48.5".
TEST_F(Values, IntegersAreExtendedAndFormatted) {
    int64_t wide = -1;
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, id(kI32), &wide, 0, PX5_TYPE_INT64), 0);
    EXPECT_EQ(wide, -4);
    uint64_t unsignedWide = ~0ull;
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, id(kU32), &unsignedWide, 0, PX5_TYPE_UINT64), 0);
    EXPECT_EQ(unsignedWide, 1024u);
    char text[128];
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, id(kI32), text, 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(text, "-4");
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, id(kF64), text, 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(text, "48.5");
    // 8192 is the maximum and is accepted. 8193 is refused, and the stored value stays 8192.
    uint32_t width = 8192;
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kU32), &width, 0, PX5_TYPE_INT), 0);
    width = 8193;
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kU32), &width, 0, PX5_TYPE_UINT), err::OutOfRange);
    EXPECT_EQ(sim().design(1).integer(kU32), 8192);
    // The journal shows a written word as its type code says: 1 signed, 2 unsigned.
    const int32_t offset = -4;
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kI32), &offset, 0, PX5_TYPE_INT), 0);
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kI32), &offset, 0, PX5_TYPE_UINT), 0);
    const auto writes = designWrites();
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[writes.size() - 2].value, "-4");
    EXPECT_EQ(writes.back().value, "4294967292");
}

TEST_F(Values, TextsRespectMaxLenAndAreTracked) {
    // The writable text holds at most 8 characters: 8 are accepted, 9 give OutOfRange, and the
    // stored text is unchanged.
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kStrRw), "12345678", 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kStrRw), "123456789", 0, PX5_TYPE_CHAR_PTR),
              err::OutOfRange);
    EXPECT_EQ(sim().design(1).text(kStrRw), "12345678");
    char* text = nullptr;
    // A pointer-to-pointer get hands out a copy that is counted as a live string. Freeing it takes
    // that exact pointer with type CHAR_PTR_PTR. An equal copy elsewhere, or the wrong type, gives
    // NotOurString and leaves the string live.
    ASSERT_EQ(sdk.Fg_getParameterWithType(h, id(kStrRo), &text, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    EXPECT_STREQ(text, "CameraSimulator");
    EXPECT_EQ(sim().live().strings, 1u);
    char other[] = "CameraSimulator";
    EXPECT_EQ(sdk.Fg_freeParameterStringWithType(h, 0, other, 0, PX5_TYPE_CHAR_PTR_PTR),
              err::NotOurString);
    EXPECT_EQ(sdk.Fg_freeParameterStringWithType(h, 0, text, 0, PX5_TYPE_CHAR_PTR),
              err::NotOurString);
    EXPECT_EQ(sdk.Fg_freeParameterStringWithType(h, 0, text, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    EXPECT_EQ(sim().live().strings, 0u);
}

TEST_F(Values, TextNotGivenBackIsAnAnomalyAtFree) {
    char* text = nullptr;
    ASSERT_EQ(sdk.Fg_getParameterWithType(h, id(kStrRo), &text, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    // Closing with the string still out produces one anomaly whose text names the string.
    close();
    ASSERT_EQ(sim().anomalies().size(), 1u);
    EXPECT_NE(sim().anomalies()[0].find("CameraSimulator"), std::string::npos);
    sim().clearAnomalies();
}

TEST_F(Values, ArrayRunsAndElements) {
    int32_t lut = id(kArray);
    uint32_t values[2] = {10, 11};
    // Start 2, count 2 writes the last two elements of the initial {1, 2, 3, 4}.
    ParameterArrayAccess run{PX5_TYPE_INT, 2, 2, values};
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, lut, &run, 0, PX5_TYPE_ARRAY_RUN), 0);
    EXPECT_EQ(sim().design(1).array(kArray), (std::vector<uint32_t>{1, 2, 10, 11}));
    // start + count may not exceed the 4 elements.
    run.start = 3;  // 3 + 2 > 4
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, lut, &run, 0, PX5_TYPE_ARRAY_RUN),
              err::IndexOutOfBounds);
    // The run's element type must be an integer type; double is refused.
    run = {PX5_TYPE_DOUBLE, 0, 1, values};
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, lut, &run, 0, PX5_TYPE_ARRAY_RUN), err::BadType);
    // A zero-length run may start at the end and carry null data.
    run = {PX5_TYPE_INT, 4, 0, nullptr};  // empty run at the end
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, lut, &run, 0, PX5_TYPE_ARRAY_RUN), 0);
    // Each element is checked against the maximum of 4095. 4095 itself is accepted for the
    // single-element write at index 0, and index 4 is out of bounds.
    values[0] = 4096;  // above max 4095
    run = {PX5_TYPE_INT, 0, 1, values};
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, lut, &run, 0, PX5_TYPE_ARRAY_RUN), err::OutOfRange);
    ParameterArrayElement element{4095, 0};
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, lut, &element, 0, PX5_TYPE_ARRAY_ELEMENT), 0);
    element.index = 4;
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, lut, &element, 0, PX5_TYPE_ARRAY_ELEMENT),
              err::IndexOutOfBounds);
    // The array is now {4095, 2, 10, 11}. Element 3 reads as 11, and a run from 1 with count 3
    // gives {2, 10, 11}.
    element = {0, 3};
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, lut, &element, 0, PX5_TYPE_ARRAY_ELEMENT), 0);
    EXPECT_EQ(element.value, 11u);
    uint32_t out[3] = {};
    run = {PX5_TYPE_UINT, 1, 3, out};
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, lut, &run, 0, PX5_TYPE_ARRAY_RUN), 0);
    EXPECT_EQ(out[0], 2u);
    EXPECT_EQ(out[2], 11u);
    auto writes = designWrites();
    ASSERT_GE(writes.size(), 1u);
    // The first journaled design write is the first run, recorded as "[start+count]" with the
    // written values as data.
    EXPECT_EQ(writes[0].value, "[2+2]");
    EXPECT_EQ(writes[0].data, (std::vector<uint64_t>{10, 11}));
}

// These ids are handled by the SDK level rather than by design parameters. Each row gives the
// value read on DMA 0 after 77 was put in the output.
TEST_F(Values, SdkLevelValuesPerDma) {
    struct Row {
        int32_t id;
        uint32_t expected;
    };
    for (Row r : {Row{600, 1000000}, Row{601, 1000}, Row{2050, 1}, Row{3050, 1}, Row{3060, 1},
                  Row{3080, 0}, Row{3090, 0}, Row{5210, 0}, Row{24092, 0}}) {
        uint32_t v = 77;
        EXPECT_EQ(sdk.Fg_getParameterWithType(h, r.id, &v, 0, PX5_TYPE_INT), 0) << r.id;
        EXPECT_EQ(v, r.expected) << r.id;
    }
    uint32_t v = 5;
    // DMA 1 and the unknown id 3070 are refused. 600 can be set, 601 cannot, and a double read is
    // refused.
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, 3050, &v, 1, PX5_TYPE_INT), err::BadDma);
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, 3070, &v, 0, PX5_TYPE_INT), err::UnknownId);
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, 600, &v, 0, PX5_TYPE_INT), 0);
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, 601, &v, 0, PX5_TYPE_INT), err::NoAccess);
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, 3050, &v, 0, PX5_TYPE_DOUBLE), err::BadType);
    char* text = nullptr;
    // After 5 was written to 600, a text read of 600 gives "5"; the copy is given back at once.
    ASSERT_EQ(sdk.Fg_getParameterWithType(h, 600, &text, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    EXPECT_STREQ(text, "5");
    EXPECT_EQ(sdk.Fg_freeParameterStringWithType(h, 600, text, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    // setSdkValue presets an SDK-level value without any access check. None of these writes shows
    // up among the design writes.
    sim().design(1).setSdkValue(2050, 0, 0);
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, 2050, &v, 0, PX5_TYPE_INT), 0);
    EXPECT_EQ(v, 0u);
    EXPECT_TRUE(designWrites().empty());  // SDK-level writes are not design writes
}

TEST_F(Values, PresetsBypassAccess) {
    // setReal presets a value on a read-only parameter. Setting a name the design does not have
    // throws out_of_range.
    sim().design(1).setReal(kF64, 61.25);
    double t = 0;
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, id(kF64), &t, 0, PX5_TYPE_DOUBLE), 0);
    EXPECT_EQ(t, 61.25);
    EXPECT_THROW(sim().design(1).setInteger("Nothing", 1), std::out_of_range);
}

TEST_F(Values, FaultRulesAnswerAndReportTheirCode) {
    int32_t width = id(kU32);
    // The rule lets the first matching set through, fails the next one with result -77 and last
    // error -78, and is spent after that one use.
    sim().failCall({.function = "Fg_setParameterWithType",
                    .name = kU32,
                    .skip = 1,
                    .times = 1,
                    .result = -77,
                    .lastError = -78});
    uint32_t v = 100;
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, width, &v, 0, PX5_TYPE_INT), 0);  // skipped
    v = 200;
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, width, &v, 0, PX5_TYPE_INT), -77);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(h), -78);
    // The failed set applied nothing, yet it is journaled, marked "(injected)" and carrying result
    // -77.
    EXPECT_EQ(sim().design(1).integer(kU32), 100);  // nothing applied
    v = 300;
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, width, &v, 0, PX5_TYPE_INT), 0);  // used up
    EXPECT_EQ(designWriteTexts(),
              (std::vector<std::string>{"Device1_Process0_Camera_Width=100",
                                        "Device1_Process0_Camera_Width=200 (injected)",
                                        "Device1_Process0_Camera_Width=300"}));
    EXPECT_EQ(designWrites()[1].result, -77);
}

// With the journal off the board builds no journal text, but answers alike:
// values, texts of design and SDK-level parameters, arrays, fault rules and
// anomalies that name the call.
TEST_F(Values, JournalOffAnswersAlike) {
    // The journal size is noted here. After journaling is turned back on, the journal must not
    // have grown, while every answer below matches what the journal-on tests expect.
    sim().setJournaling(false);
    const size_t journaled = sim().journal().size();
    uint32_t v = 640;
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kU32), &v, 0, PX5_TYPE_INT), 0);
    EXPECT_EQ(sim().design(1).integer(kU32), 640);
    char text[64];
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, id(kU32), text, 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(text, "640");
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, 600, text, 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(text, "1000000");
    uint32_t values[2] = {7, 8};
    ParameterArrayAccess run{PX5_TYPE_INT, 0, 2, values};
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kArray), &run, 0, PX5_TYPE_ARRAY_RUN), 0);
    EXPECT_EQ(sim().design(1).array(kArray), (std::vector<uint32_t>{7, 8, 3, 4}));
    // This rule sets no skip and no times, and it fails the very next matching set with -77, which
    // is also reported as the last error.
    sim().failCall({.function = "Fg_setParameterWithType", .name = kU32, .result = -77});
    EXPECT_EQ(sdk.Fg_setParameterWithType(h, id(kU32), &v, 0, PX5_TYPE_INT), -77);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(h), -77);
    auto* bogus = reinterpret_cast<Grablib5Handle*>(uintptr_t{0x5EED9999});
    EXPECT_EQ(sdk.Fg_getParameterWithType(bogus, id(kU32), &v, 0, PX5_TYPE_INT), err::StaleHandle);
    ASSERT_EQ(sim().anomalies().size(), 1u);
    // With the journal off, the anomaly text still starts with the name of the call.
    EXPECT_EQ(sim().anomalies()[0].rfind("Fg_getParameterWithType with a stale", 0), 0u)
        << sim().anomalies()[0];
    sim().clearAnomalies();
    sim().setJournaling(true);
    EXPECT_EQ(sim().journal().size(), journaled);
}

TEST_F(Values, AcquisitionCounters) {
    // Stopping before a start and starting on DMA 1 are both refused. Starting twice gives
    // AcquisitionState.
    EXPECT_EQ(sdk.Fg_stopAcquireEx(h, 0, 0, 0), err::AcquisitionState);
    EXPECT_EQ(sdk.Fg_AcquireEx(h, 1, 10, 0, 0), err::BadDma);
    EXPECT_EQ(sdk.Fg_AcquireEx(h, 0, 10, 0, 0), 0);
    EXPECT_EQ(sdk.Fg_AcquireEx(h, 0, 10, 0, 0), err::AcquisitionState);
    EXPECT_EQ(sdk.Fg_getStatusEx(h, 1, 0, 0, 0), 1);
    // A blocking wait for picture 5 returns 5, and the non-blocking read then also gives 5.
    // Waiting for an earlier picture returns the current number, and picture 11 is not reached
    // after the start with 10.
    EXPECT_EQ(sdk.Fg_getLastPicNumberBlockingEx(h, 5, 0, 1000, 0), 5);
    EXPECT_EQ(sdk.Fg_getLastPicNumberEx(h, 0, 0), 5);
    EXPECT_EQ(sdk.Fg_getLastPicNumberBlockingEx(h, 3, 0, 1000, 0), 5);
    EXPECT_EQ(sdk.Fg_getLastPicNumberBlockingEx(h, 11, 0, 1000, 0), err::PictureNotReached);
    uint32_t status = 0;
    // Id 24092 reads 1 while acquiring; it read 0 in the SDK-level table, where no acquisition was
    // running.
    EXPECT_EQ(sdk.Fg_getParameterWithType(h, 24092, &status, 0, PX5_TYPE_INT), 0);
    EXPECT_EQ(status, 1u);
    EXPECT_EQ(sdk.Fg_stopAcquireEx(h, 0, 0, 0), 0);
    // After the stop, status 0 reports 5. The unknown status id 9 gives UnknownId and also leaves
    // it as the handle's last error.
    EXPECT_EQ(sdk.Fg_getStatusEx(h, 0, 0, 0, 0), 5);
    EXPECT_EQ(sdk.Fg_getStatusEx(h, 9, 0, 0, 0), err::UnknownId);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(h), err::UnknownId);
}

TEST_F(Values, SaveConfigWritesReadableScalars) {
    std::string path = scratchPath("inner.cfg");
    EXPECT_EQ(sdk.Fg_saveConfig(h, path.c_str()), 0);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The file has a design line and one name=value line per readable scalar, with texts in
    // quotes. Write-only parameters are left out.
    EXPECT_NE(text.str().find("design=TestDesign\n"), std::string::npos);
    EXPECT_NE(text.str().find("Device1_Process0_Camera_Width=1024\n"), std::string::npos);
    EXPECT_NE(text.str().find("Device1_Process0_Debug_Name0=\"CameraSimulator\"\n"),
              std::string::npos);
    EXPECT_EQ(text.str().find("Trigger_Pulse"), std::string::npos);  // written-only
    // A folder that does not exist gives FileNotWritable.
    EXPECT_EQ(sdk.Fg_saveConfig(h, "/nonexistent/folder/x.cfg"), err::FileNotWritable);
}

TEST_F(Values, DescriptionTreeLayout) {
    // The handle is closed and reopened with a patched image that adds these parameters. There is
    // a width in process 1, an enumeration, and a signed parameter filed under category Tuning,
    // and the header declares two DMAs.
    close();
    patchHap()
        .add("param 100020 Device1_Process1_Camera_Width u32 rw 64")
        .add(
            "param 100021 Device1_Process0_Camera_Mode u32 rw 1 enum=\"Off:0|On:1:FG_ON\" "
            "label=\"Mode\" flags=2")
        .add("param 100022 Device1_Process0_Camera_Slope i32 rw 0 min=-3 max=3 cat=Tuning")
        .setHeader("dmas", "2");
    open();
    // DMA indices 0 and 1 both return the same tree, and 2 returns null. The top nodes are one
    // category per process, linked through prev and next.
    EXPECT_EQ(sdk.Fg_getParameterInfo(h, 2), nullptr);
    const ParameterInfoNode* top = sdk.Fg_getParameterInfo(h, 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(sdk.Fg_getParameterInfo(h, 1), top);
    EXPECT_EQ(top->kind, PX5_KIND_CATEGORY);
    EXPECT_STREQ(top->name, "Device1_Process0");
    EXPECT_EQ(top->prev, nullptr);
    ASSERT_NE(top->next, nullptr);
    EXPECT_STREQ(top->next->name, "Device1_Process1");
    EXPECT_EQ(top->next->prev, top);
    EXPECT_EQ(top->next->next, nullptr);
    // Modules of process 0 in order of first appearance; "Tuning" from cat=.
    std::vector<std::string> modules;
    for (int i = 0; i < top->u.category.childCount; ++i) {
        const ParameterInfoNode* m = top->u.category.children[i];
        EXPECT_EQ(m->indexInParent, i);
        EXPECT_EQ(m->depth, 1);
        EXPECT_STREQ(m->parentName, "Device1_Process0");
        modules.push_back(m->label);
    }
    EXPECT_EQ(modules,
              (std::vector<std::string>{"Camera", "Status", "Debug", "Lut", "Trigger", "Tuning"}));
    // Camera holds Width, the signed Offset and the added Mode. Width reports its id, access 3 and
    // its range of 16 to 8192 with step 1.
    const ParameterInfoNode* camera = top->u.category.children[0];
    EXPECT_STREQ(camera->name, "Device1_Process0_Camera");
    ASSERT_EQ(camera->u.category.childCount, 3);
    const ParameterInfoNode* width = camera->u.category.children[0];
    EXPECT_EQ(width->kind, PX5_KIND_INTEGER);
    EXPECT_STREQ(width->name, kU32);
    EXPECT_EQ(width->sdkId, 100001);
    EXPECT_EQ(width->access, 3);
    EXPECT_EQ(width->exported, 1);
    EXPECT_EQ(width->u.integer.min, 16);
    EXPECT_EQ(width->u.integer.max, 8192);
    EXPECT_EQ(width->u.integer.inc, 1);
    EXPECT_EQ(camera->u.category.children[1]->kind, PX5_KIND_SIGNED_INTEGER);
    // Each enum entry is label:value with an optional symbolic name. "Off" has no symbolic name,
    // so that slot is null.
    const ParameterInfoNode* mode = camera->u.category.children[2];
    EXPECT_EQ(mode->kind, PX5_KIND_ENUMERATION);
    EXPECT_STREQ(mode->label, "Mode");
    EXPECT_EQ(mode->flags, 2);
    ASSERT_EQ(mode->u.enumeration.entryCount, 2);
    EXPECT_STREQ(mode->u.enumeration.entryLabels[1], "On");
    EXPECT_EQ(mode->u.enumeration.entryValues[1], 1);
    EXPECT_EQ(mode->u.enumeration.entrySymbolicNames[0], nullptr);
    EXPECT_STREQ(mode->u.enumeration.entrySymbolicNames[1], "FG_ON");
    // Status holds the 64-bit Dna with access 1 and the double Temperature in Celsius. Lut holds
    // the 4-element array with a maximum of 4095, followed by an entry of the second array kind.
    const ParameterInfoNode* status = top->u.category.children[1];
    EXPECT_EQ(status->u.category.children[0]->kind, PX5_KIND_INTEGER64);
    EXPECT_EQ(status->u.category.children[0]->access, 1);
    const ParameterInfoNode* temperature = status->u.category.children[1];
    EXPECT_EQ(temperature->kind, PX5_KIND_DOUBLE);
    EXPECT_STREQ(temperature->unit, "Celsius");
    const ParameterInfoNode* lut = top->u.category.children[3];
    EXPECT_EQ(lut->u.category.children[0]->kind, PX5_KIND_INTEGER_ARRAY);
    EXPECT_EQ(lut->u.category.children[0]->u.integerArray.elementCount, 4u);
    EXPECT_EQ(lut->u.category.children[0]->u.integerArray.max, 4095);
    EXPECT_EQ(lut->u.category.children[1]->kind, PX5_KIND_INTEGER_ARRAY_2);
    // Trigger's parameter has access 2, and Debug's first parameter is a string.
    EXPECT_EQ(top->u.category.children[4]->u.category.children[0]->access, 2);
    EXPECT_EQ(top->u.category.children[2]->u.category.children[0]->kind, PX5_KIND_STRING);
}

TEST_F(Values, HiddenEntriesAreNotFoundByDlsym) {
    // Hiding makes the symbol lookup return null for that one name, and other exports still
    // resolve. Unhiding restores it, and the restored status call answers 0 since no acquisition
    // runs.
    ASSERT_NE(sdk.fn<Fg_getStatusEx_t>("Fg_getStatusEx"), nullptr);
    sim().hideSdkFunction("Fg_getStatusEx");
    EXPECT_EQ(sdk.fn<Fg_getStatusEx_t>("Fg_getStatusEx"), nullptr);
    EXPECT_NE(sdk.fn<Fg_AcquireEx_t>("Fg_AcquireEx"), nullptr);
    sim().hideSdkFunction("Fg_getStatusEx", false);
    auto status = sdk.fn<Fg_getStatusEx_t>("Fg_getStatusEx");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status(h, 1, 0, 0, 0), 0);
    // reset unhides every entry and records the still-live fixture handle as an anomaly, which is
    // cleared. Hiding a name the table does not have throws invalid_argument.
    sim().hideSdkFunction("Fg_InitHandleSlaveAware");
    sim().reset();  // unhides everything (and notes the live handle)
    sim().clearAnomalies();
    EXPECT_NE(sdk.fn<Fg_InitHandleSlaveAware_t>("Fg_InitHandleSlaveAware"), nullptr);
    EXPECT_THROW(sim().hideSdkFunction("Fg_NoSuchThing"), std::invalid_argument);
    // Every export of the table resolves while nothing is hidden.
    for (const std::string& name : Sim::sdkEntryNames())
        EXPECT_NE(native::librarySymbol(sdk.lib, name.c_str()), nullptr) << name;
}

TEST_F(Values, UnsimulatedEntriesAnswerAndComplain) {
    // An export without a simulation still resolves, returns NotSimulated and records one anomaly.
    auto stub = sdk.fn<Grablib5Unused_t>("Fg_AllocShading");
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub(), err::NotSimulated);
    ASSERT_EQ(sim().anomalies().size(), 1u);
    sim().clearAnomalies();
}

}  // namespace
}  // namespace px5sim::selftest
