// The image trigger, flash and software trigger of both ports: the six modes'
// design values, image-height window and access, the asynchronous height,
// the sources, the inverted flash polarity and a software trigger without
// preconditions.
#include "LineHandlerTest.h"

namespace line_handler_test {
namespace {

// The input-side nodes whose access every mode sets alike, checked together below.
constexpr std::array<int32_t, 4> kInputNodes{id::kImageSource, id::kImagePolarity, id::kGateDelay,
                                             id::kImageDebouncing};

using ImageTrigger = LineHandlerTest;

TEST_P(ImageTrigger, ModesWriteTheirValuesAndWindowAndSetTheAccess) {
    StartedLineApplet w(tables());
    struct Mode {
        int32_t mode;
        int32_t fvalMode, selectSource, triggerMode, maxGated;
        const char* length;  // of the trigger window (height 1024, async height 1024)
        int32_t inputAccess, heightAccess;
    };
    // Each accepted mode makes the same eight writes in this order: frame-valid mode, select
    // source, trigger mode, gated height, then the window as YOffset 0, YLength, YOffset 0 again,
    // then the image height. Modes 6 and 9 widen the window to 16777216; only mode 9 clears
    // FvalMode and selects source 1.
    const Mode kModes[] = {
        {0, 1, 0, 0, 0, "1024", 1, 1},     {2, 1, 0, 1, 0, "1024", 7, 1},
        {8, 1, 0, 1, 0, "1024", 7, 7},     {5, 1, 0, 2, 0, "1024", 7, 1},
        {6, 1, 0, 2, 1, "16777216", 7, 1}, {9, 0, 1, 0, 0, "16777216", 1, 1},
    };
    // Writes are filtered by each port's dma, so a write reaching the other port would show up
    // marked.
    for (int32_t port : {0, 1}) {
        for (const Mode& m : kModes) {
            const uint64_t before = mark();
            ASSERT_EQ(set(w, port, id::kImageTriggerMode, m.mode), 0) << m.mode;
            EXPECT_EQ(
                writesSince(before, port),
                (Texts{
                    portName(port, "Camera_FvalMode=") + std::to_string(m.fvalMode),
                    portName(port, "Trigger_CameraFVALMode_SelectSource=") +
                        std::to_string(m.selectSource),
                    portName(port, "Trigger_Trigger_ImgTriggerMode=") +
                        std::to_string(m.triggerMode),
                    portName(port, "Trigger_Trigger_MaxGatedHeight=") + std::to_string(m.maxGated),
                    portName(port, "Trigger_Trigger_YOffset=0"),
                    portName(port, "Trigger_Trigger_YLength=") + m.length,
                    portName(port, "Trigger_Trigger_YOffset=0"),
                    portName(port, "ImageHeight_ImageHeight=1024"),
                }))
                << m.mode;
            for (int32_t node : kInputNodes)
                EXPECT_EQ(access(w, port, node), m.inputAccess) << m.mode << " node " << node;
            EXPECT_EQ(access(w, port, id::kAsyncHeight), m.heightAccess) << m.mode;
        }
        // Refused modes return -6000 and write nothing, leaving the last accepted mode, 9, in
        // place.
        for (int32_t refused : {1, 3, 4, 7, 10}) {
            const uint64_t before = mark();
            EXPECT_EQ(set(w, port, id::kImageTriggerMode, refused), -6000) << refused;
            EXPECT_TRUE(writesSince(before, port).empty());
        }
        EXPECT_EQ(get(w, port, id::kImageTriggerMode), 9);
    }
    // Port 1 ends the loop in mode 9, where the async height has access 1 and the XML says RO;
    // mode 8, with access 7, turns it to RW, so the XML follows the node access.
    EXPECT_EQ(xmlAccess(w, 1, "FG_IMGTRIGGER_ASYNC_HEIGHT"), "RO");
    ASSERT_EQ(set(w, 1, id::kImageTriggerMode, 8), 0);
    EXPECT_EQ(xmlAccess(w, 1, "FG_IMGTRIGGER_ASYNC_HEIGHT"), "RW");
}

TEST_P(ImageTrigger, AsyncHeightProgramsTheWindowOnlyInTheMultiBufferMode) {
    StartedLineApplet w(tables());
    const int32_t port = 1;
    uint64_t before = mark();
    ASSERT_EQ(set(w, port, id::kAsyncHeight, 2048), 0);  // free run: kept only
    EXPECT_TRUE(writesSince(before, port).empty());
    // The mode then takes the kept height as its window length.
    ASSERT_EQ(set(w, port, id::kImageTriggerMode, 8), 0);
    EXPECT_EQ(sim().design(1).integer(portName(port, "Trigger_Trigger_YLength")), 2048);
    before = mark();
    // In mode 8 a new height rewrites the window at once in the same offset, length, offset order.
    ASSERT_EQ(set(w, port, id::kAsyncHeight, 16777216), 0);
    EXPECT_EQ(writesSince(before, port), (Texts{portName(port, "Trigger_Trigger_YOffset=0"),
                                                portName(port, "Trigger_Trigger_YLength=16777216"),
                                                portName(port, "Trigger_Trigger_YOffset=0")}));
    // Heights run from 1 to 16777216; a refused value keeps the last accepted one.
    for (int32_t refused : {0, 16777217, -1})
        EXPECT_EQ(set(w, port, id::kAsyncHeight, refused), -6000) << refused;
    EXPECT_EQ(get(w, port, id::kAsyncHeight), 16777216);
}

TEST_P(ImageTrigger, SourcesFlashAndSoftwareTrigger) {
    StartedLineApplet w(tables());
    const int32_t port = 0;
    struct Source {
        int32_t source;
        const char* kind;
        const char* select;
    };
    // Each source maps to a kind and an input select; 17 is taken while 8 and 20 are refused, so
    // the accepted sources are not one interval.
    for (const Source& s : {Source{-1, "4", "0"}, Source{17, "2", "9"}, Source{3, "2", "3"}}) {
        const uint64_t before = mark();
        ASSERT_EQ(set(w, port, id::kImageSource, s.source), 0);
        EXPECT_EQ(
            writesSince(before, port),
            (Texts{portName(port, "Trigger_Trigger_ImgTrgInSource=") + s.kind,
                   portName(port, "Trigger_InputSignal_ImgTrgInSource_Input_Select=") + s.select}));
    }
    for (int32_t refused : {-2, 8, 20})
        EXPECT_EQ(set(w, port, id::kImageSource, refused), -6000) << refused;

    // Flash polarity goes to the design inverted.
    uint64_t before = mark();
    ASSERT_EQ(set(w, port, id::kFlashPolarity, 1), 0);
    ASSERT_EQ(set(w, port, id::kFlashPolarity, 0), 0);
    EXPECT_EQ(writesSince(before, port),
              (Texts{portName(port, "Trigger_Trigger_FlashPolarity=0"),
                     portName(port, "Trigger_Trigger_FlashPolarity=1")}));
    // Reading gives back the SDK value last set, not the inverted design value.
    EXPECT_EQ(get(w, port, id::kFlashPolarity), 0);

    // The software trigger pulses in free run with an input source: no precondition.
    ASSERT_EQ(set(w, port, id::kImageTriggerMode, 0), 0);
    ASSERT_EQ(set(w, port, id::kImageSource, 0), 0);
    before = mark();
    // A repeated pulse is written each time rather than dropped as unchanged.
    ASSERT_EQ(set(w, port, id::kSendSoftwareTrigger, 1), 0);
    ASSERT_EQ(set(w, port, id::kSendSoftwareTrigger, 1), 0);
    EXPECT_EQ(writesSince(before, port),
              (Texts{portName(port, "Trigger_Trigger_SoftwareTrgPulse=1"),
                     portName(port, "Trigger_Trigger_SoftwareTrgPulse=1")}));
    for (int32_t refused : {0, 2})
        EXPECT_EQ(set(w, port, id::kSendSoftwareTrigger, refused), -6000);
    EXPECT_EQ(get(w, port, id::kSendSoftwareTrigger), 1);

    // Both delays take 0 to 65535 lines.
    for (int32_t lines : {id::kGateDelay, id::kFlashDelay}) {
        EXPECT_EQ(set(w, port, lines, 65535), 0);
        EXPECT_EQ(set(w, port, lines, 65536), -6000);
        EXPECT_EQ(set(w, port, lines, -1), -6000);
    }
    // Debouncing is a real value, set through the double overload; 0.008 and 30 pass and 0 is
    // refused.
    EXPECT_EQ(setReal(w, port, id::kImageDebouncing, 0.008), 0);
    EXPECT_EQ(setReal(w, port, id::kImageDebouncing, 30), 0);
    EXPECT_EQ(setReal(w, port, id::kImageDebouncing, 0), -6000);
    // Each of the three switches makes exactly one write, in the order set.
    EXPECT_EQ(writesOf(w, port,
                       {{id::kSetSoftwareTrigger, 1}, {id::kImageTriggerOn, 0}, {id::kFlashOn, 0}}),
              (Texts{portName(port, "Trigger_Trigger_SoftwareTrgInput=1"),
                     portName(port, "Trigger_Trigger_ImgTriggerEnable=0"),
                     portName(port, "Trigger_Trigger_FlashEnable=0")}));
}

TEST_P(ImageTrigger, BusyIsReadFromTheDesignAndCannotBeSet) {
    StartedLineApplet w(tables());
    // Busy comes from port 1's design flag on each read, so port 0 still reads 0; setting it fails
    // with -12, not the -6000 of a range refusal.
    sim().design(1).setInteger("Device1_Process1_Trigger_Trigger_ImgTrgIsBusy", 1);
    EXPECT_EQ(get(w, 1, id::kImageBusy), 1);
    EXPECT_EQ(get(w, 0, id::kImageBusy), 0);
    const int32_t one = 1;
    EXPECT_EQ(w->setParameterWithType(id::kImageBusy, &one, 1, PX5_TYPE_UINT), -12);
}

// Runs every test above once for each dual line-scan applet.
DUAL_LINE_APPLETS(ImageTrigger);

}  // namespace
}  // namespace line_handler_test
