// The exports' handle checks, pass-throughs, shading answers and the
// last-error rules that the exports themselves apply.
#include <cstring>
#include <functional>

#include "InstanceFixture.h"

namespace instance_test {
namespace {

using ExportsTest = InstanceFixture;

// Every per-instance export, called on `record`, its answer as a 64-bit word
// (null pointers as 0).
struct ExportCall {
    // Used only in failure messages.
    const char* name;
    std::function<int64_t(const px5sim::host::PluginExports&, AppletBoardRecord*)> call;
    // The expected answer for a bad handle: -2001 for exports returning a code, and 0 for those
    // returning a pointer or a mask.
    int64_t noInstance;
};

int64_t pointerWord(const void* p) {
    // Reduces a pointer to 0 or 1, so a null result compares equal to a noInstance of 0.
    return p == nullptr ? 0 : 1;
}

std::vector<ExportCall> perInstanceExports() {
    // Static so the lambdas, which capture nothing, can point at a cell that outlives the call.
    static uint32_t value = 0;
    return {
        {"Fg_setParameterWithType",
         [](auto& x, auto* r) { return x.Fg_setParameterWithType(r, kWidthId, &value, 0, 1); },
         -2001},
        {"Fg_getParameterWithType",
         [](auto& x, auto* r) { return x.Fg_getParameterWithType(r, kWidthId, &value, 0, 1); },
         -2001},
        {"Fg_freeParameterStringWithType",
         [](auto& x, auto* r) { return x.Fg_freeParameterStringWithType(r, 0, nullptr, 0, 22); },
         -2001},
        {"Fg_getNrOfParameter", [](auto& x, auto* r) { return x.Fg_getNrOfParameter(r); }, -2001},
        {"Fg_getParameterName",
         [](auto& x, auto* r) { return pointerWord(x.Fg_getParameterName(r, 0)); }, 0},
        {"Fg_getParameterId", [](auto& x, auto* r) { return x.Fg_getParameterId(r, 0); }, -2001},
        {"Fg_getParameterIdByName",
         [](auto& x, auto* r) { return x.Fg_getParameterIdByName(r, "FG_WIDTH"); }, -2001},
        {"Fg_saveConfig", [](auto& x, auto* r) { return x.Fg_saveConfig(r, "x.mcf"); }, -2001},
        {"Fg_loadConfig", [](auto& x, auto* r) { return x.Fg_loadConfig(r, "x.mcf"); }, -2001},
        {"Fg_getParameterInfoXML",
         [](auto& x, auto* r) {
             char text[64];
             // The length cell holds the buffer's size, 64.
             uint32_t length = sizeof(text);
             return x.Fg_getParameterInfoXML(r, 0, text, &length);
         },
         -2001},
        {"Fg_getEventMask",
         [](auto& x, auto* r) { return static_cast<int64_t>(x.Fg_getEventMask(r, "CAM0_EVENT")); },
         0},
        {"Fg_getEventName", [](auto& x, auto* r) { return pointerWord(x.Fg_getEventName(r, 1)); },
         0},
        {"Fg_AllocShading",
         [](auto& x, auto* r) { return pointerWord(x.Fg_AllocShading(r, 1, 1)); }, 0},
        {"Fg_FreeShading", [](auto& x, auto* r) { return x.Fg_FreeShading(r, nullptr); }, -2001},
        {"Shad_SetSubValueLine",
         [](auto& x, auto* r) { return x.Shad_SetSubValueLine(r, nullptr, 1, 2, 0.5f); }, -2001},
        {"Shad_SetMultValueLine",
         [](auto& x, auto* r) { return x.Shad_SetMultValueLine(r, nullptr, 1, 2, 0.5f); }, -2001},
        {"Shad_SetFixedPatternNoiseLine",
         [](auto& x, auto* r) { return x.Shad_SetFixedPatternNoiseLine(r, nullptr, 1, 2, 3); },
         -2001},
        {"Shad_GetMaxLine", [](auto& x, auto* r) { return x.Shad_GetMaxLine(r, nullptr); }, -2001},
        {"Shad_GetAccess", [](auto& x, auto* r) { return x.Shad_GetAccess(r, nullptr); }, -2001},
        {"Shad_FreeAccess", [](auto& x, auto* r) { return x.Shad_FreeAccess(r, nullptr); }, -2001},
        {"Shad_WriteActLine", [](auto& x, auto* r) { return x.Shad_WriteActLine(r, nullptr, 1); },
         -2001},
        {"Fg_getAppletId", [](auto& x, auto* r) { return x.Fg_getAppletId(r, 0); }, -2001},
        {"Fg_AcquireEx", [](auto& x, auto* r) { return x.Fg_AcquireEx(r, 0, 1, 0, 0); }, -2001},
        {"Fg_stopAcquireEx", [](auto& x, auto* r) { return x.Fg_stopAcquireEx(r, 0, 0, 0); },
         -2001},
        {"Fg_getLastPicNumberEx", [](auto& x, auto* r) { return x.Fg_getLastPicNumberEx(r, 0, 0); },
         -2001},
        {"Fg_getLastPicNumberBlockingEx",
         [](auto& x, auto* r) { return x.Fg_getLastPicNumberBlockingEx(r, 1, 0, 1, 0); }, -2001},
        {"Fg_getStatusEx", [](auto& x, auto* r) { return x.Fg_getStatusEx(r, 0, 0, 0, 0); }, -2001},
        {"Fg_FreeGrabber", [](auto& x, auto* r) { return x.Fg_FreeGrabber(r); }, -2001},
        {"Fg_getLastErrorNumber", [](auto& x, auto* r) { return x.Fg_getLastErrorNumber(r); },
         -2001},
        {"Fg_getParameterInfo",
         [](auto& x, auto* r) { return pointerWord(x.Fg_getParameterInfo(r, 0)); }, 0},
    };
}

TEST_F(ExportsTest, EveryExportAnswersABadHandleItselfAndRecordsNothing) {
    startOk();
    // Leaves -2070 as the last error, so the final check shows the bad-handle calls did not
    // overwrite it.
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "NO_SUCH_NAME"), -2070);
    const size_t mark = journalMark();

    const auto exports = perInstanceExports();
    // Guards against an export being left out of the table.
    ASSERT_EQ(exports.size(), 30u);
    // A record whose instance word is null, the second kind of bad handle.
    AppletBoardRecord empty{nullptr};
    for (const auto& e : exports) {
        EXPECT_EQ(e.call(*px5, nullptr), e.noInstance) << e.name << " with a null record";
        EXPECT_EQ(e.call(*px5, &empty), e.noInstance) << e.name << " with a null first word";
    }
    EXPECT_TRUE(journalSince(mark).empty()) << "a bad handle reached the SDK library";
    EXPECT_EQ(lastError(), -2070);
}

struct PassThrough {
    const char* name;
    std::function<int32_t(const px5sim::host::PluginExports&, AppletBoardRecord*)> call;
};

// The six exports that forward to the SDK library and return its answer.
std::vector<PassThrough> passThroughs() {
    return {
        {"Fg_getAppletId", [](auto& x, auto* r) { return x.Fg_getAppletId(r, 0); }},
        {"Fg_AcquireEx", [](auto& x, auto* r) { return x.Fg_AcquireEx(r, 0, 1, 0, 0); }},
        {"Fg_stopAcquireEx", [](auto& x, auto* r) { return x.Fg_stopAcquireEx(r, 0, 0, 0); }},
        {"Fg_getLastPicNumberEx",
         [](auto& x, auto* r) { return x.Fg_getLastPicNumberEx(r, 0, 0); }},
        {"Fg_getLastPicNumberBlockingEx",
         [](auto& x, auto* r) { return x.Fg_getLastPicNumberBlockingEx(r, 0, 0, 1, 0); }},
        {"Fg_getStatusEx", [](auto& x, auto* r) { return x.Fg_getStatusEx(r, 0, 0, 0, 0); }},
    };
}

TEST_F(ExportsTest, PassThroughsFollowTheLastErrorRules) {
    for (const auto& p : passThroughs()) {
        SCOPED_TRACE(p.name);
        startOk();

        // A negative answer: the SDK library's own last error for the inner handle.
        px5sim::FaultRule rule;
        // The simulator makes this function answer -5 and report -4711 as its own last error; the
        // export must record -4711, not -5.
        rule.function = p.name;
        rule.result = -5;
        rule.lastError = -4711;
        sim().failCall(rule);
        EXPECT_EQ(p.call(*px5, record), -5);
        EXPECT_EQ(lastError(), -4711);

        // A success: the answer unchanged, last error 0.
        rule.result = 7;
        sim().failCall(rule);
        EXPECT_EQ(p.call(*px5, record), 7);
        EXPECT_EQ(lastError(), 0);

        // A missing function: -12 without a call.
        sim().hideSdkFunction(p.name);
        // The grabber is freed and restarted after hiding, so the new instance is started without
        // the hidden function.
        px5->Fg_FreeGrabber(record);
        startOk();
        EXPECT_EQ(p.call(*px5, record), -12);
        EXPECT_EQ(lastError(), -12);
        px5->Fg_FreeGrabber(record);
        // Restores the function for the next export in the loop.
        sim().hideSdkFunction(p.name, false);
    }
}

TEST_F(ExportsTest, NegativeAnswerWithoutLastErrorFunctionRecordsMinus12) {
    sim().hideSdkFunction("Fg_getLastErrorNumber");
    startOk();
    px5sim::FaultRule rule;
    rule.function = "Fg_getStatusEx";
    rule.result = -5;
    sim().failCall(rule);
    EXPECT_EQ(px5->Fg_getStatusEx(record, 0, 0, 0, 0), -5);
    // The answer -5 still passes through, but with no last-error function to ask, -12 is recorded.
    EXPECT_EQ(lastError(), -12);
}

TEST_F(ExportsTest, ShadingIsNotSupported) {
    startOk();
    EXPECT_EQ(px5->Fg_AllocShading(record, 1, 2), nullptr);
    // A failed allocation records -1, while the other shading calls record the -2130 they answer.
    EXPECT_EQ(lastError(), -1);
    EXPECT_EQ(px5->Shad_GetMaxLine(record, nullptr), -2130);
    EXPECT_EQ(lastError(), -2130);
    EXPECT_EQ(px5->Shad_WriteActLine(record, nullptr, 3), -2130);
}

TEST_F(ExportsTest, ParameterInfoNeedsTheSdkFunctionAndAPortInsideTheTree) {
    startOk();
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "NO_SUCH_NAME"), -2070);
    const ParameterInfoNode* root = px5->Fg_getParameterInfo(record, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->label, "Image");
    EXPECT_NE(px5->Fg_getParameterInfo(record, 1), nullptr);
    // Port 2 is outside the two ports the tree was built for.
    EXPECT_EQ(px5->Fg_getParameterInfo(record, 2), nullptr);
    EXPECT_EQ(lastError(), -2070);  // untouched
    px5->Fg_FreeGrabber(record);

    sim().hideSdkFunction("Fg_getParameterInfo");
    startOk();
    EXPECT_EQ(px5->Fg_getParameterInfo(record, 0), nullptr);
}

TEST_F(ExportsTest, XmlExportWithoutLengthCellIsRefused) {
    startOk();
    char buffer[16];
    // A null length cell is refused with -2070 whether or not a buffer is given.
    EXPECT_EQ(px5->Fg_getParameterInfoXML(record, 0, buffer, nullptr), -2070);
    EXPECT_EQ(px5->Fg_getParameterInfoXML(record, 0, nullptr, nullptr), -2070);
    EXPECT_EQ(lastError(), -2070);
}

TEST_F(ExportsTest, StringReleaseAcceptsOnlyTheAllocatedStringType) {
    startOk();
    // Sets the last error to 0 first, so the check below shows the refused release did not record
    // its -2078.
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "FG_WIDTH"), kWidthId);
    char text[8] = {};
    // Type 6 is refused; only the string type 22 that the get hands out can be released.
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, kAppletIdTextId, text, 0, 6), -2078);
    EXPECT_EQ(lastError(), 0);
}

TEST_F(ExportsTest, SixtyFourBitGetClearsTheWholeCellFirst) {
    startOk();
    uint64_t cell = ~uint64_t{0};
    EXPECT_EQ(px5->Fg_getParameterWithType(record, kWidthId, &cell, 0, PX5_TYPE_INT64), 0);
    EXPECT_EQ(cell, kDefaultWidth);

    cell = ~uint64_t{0};
    EXPECT_EQ(px5->Fg_getParameterWithType(record, kWidthId, &cell, 0, PX5_TYPE_INT), 0);
    // A 32-bit get writes only four bytes. On a little-endian host the low half becomes 640 and
    // the high half keeps its ones.
    EXPECT_EQ(cell, 0xFFFFFFFF00000000ull | kDefaultWidth);

    // A null cell is refused before the instance is asked.
    EXPECT_EQ(px5->Fg_getParameterWithType(record, kWidthId, nullptr, 0, PX5_TYPE_UINT64), -2070);
}

TEST_F(ExportsTest, NonCodeFailureInsideTheInstanceDoesNotCrossTheExport) {
    startOk();
    // 1 lies inside the width range, so the set at the end must succeed on the same instance.
    uint32_t value = 1;
    EXPECT_EQ(px5->Fg_setParameterWithType(record, kThrowsLogicErrorId, &value, 0, 1), -12);
    EXPECT_EQ(lastError(), -12);
    // The lock was released on the way out.
    EXPECT_EQ(px5->Fg_setParameterWithType(record, kWidthId, &value, 0, 1), 0);
}

}  // namespace
}  // namespace instance_test
