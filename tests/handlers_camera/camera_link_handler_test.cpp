// Camera format, data-valid signal, receiver reset, pixel clock and camera
// status through their handlers.
#include <string>
#include <vector>

#include "CameraHandlerTest.h"

namespace dual_area_test {
namespace {

class CameraLinkHandlers : public CameraHandlerTest {};

TEST_P(CameraLinkHandlers, CameraFormatsWriteTheirCameraMode) {
    const bool dravos = is(kDravos);
    struct Case {
        int32_t code;
        int32_t mode;  // -1: refused
    };
    // Base formats with their modes; a medium code the shared table knows but
    // these applets do not accept; Dravos takes only its RGB camera.
    const Case cases[] = {{8, 0},   {10, 1},  {12, 2},  {14, 3},   {16, 4},   {108, 5},
                          {110, 6}, {112, 7}, {120, 8}, {208, -1}, {500, -1}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        StartedWrapper w(tables());
        for (int32_t port : {0, 1}) {
            const uint64_t before = lastSeq();
            const bool accepted = dravos ? c.code == 500 : c.mode >= 0;
            EXPECT_EQ(set(w, port, id::kCameraType, c.code), accepted ? 0 : -6000);
            const std::vector<std::string> written =
                writeTexts(before, static_cast<uint32_t>(port));
            if (accepted && !dravos) {
                EXPECT_EQ(written,
                          std::vector<std::string>{"Camera_BaseMode=" + std::to_string(c.mode)});
                EXPECT_EQ(writeNames(before)[0],
                          "Device1_Process" + std::to_string(port) + "_Camera_BaseMode");
            } else {
                EXPECT_TRUE(written.empty());  // refused, or a design without a mode switch
            }
            EXPECT_EQ(get(w, port, id::kCameraType), accepted ? c.code : (dravos ? 500 : 108));
        }
    }
    StartedWrapper w(tables());
    EXPECT_EQ(set(w, 0, id::kCameraType, 500), dravos ? 0 : -6000);
}

TEST_P(CameraLinkHandlers, CoreResetIsWrittenOnEverySet) {
    StartedWrapper w(tables());
    for (int32_t refused : {2, -1})
        EXPECT_EQ(set(w, 1, id::kCoreReset, refused), -6000);
    const uint64_t before = lastSeq();
    EXPECT_EQ(set(w, 1, id::kCoreReset, 1), 0);
    EXPECT_EQ(set(w, 1, id::kCoreReset, 1), 0);
    EXPECT_EQ(writeTexts(before, 1), (std::vector<std::string>{"Camera_CameraLinkCoreReset=1",
                                                               "Camera_CameraLinkCoreReset=1"}));
    EXPECT_EQ(get(w, 1, id::kCoreReset), 1);
    EXPECT_EQ(get(w, 0, id::kCoreReset), 0);
}

TEST_P(CameraLinkHandlers, PixelClockIsReadFromThePortsReceiver) {
    StartedWrapper w(tables());
    sim().design(1).setInteger("Device1_Process0_Camera_PixelClock", 85);
    sim().design(1).setInteger("Device1_Process1_Camera_PixelClock", 40);
    EXPECT_EQ(get(w, 0, id::kPixelClock), 85);
    EXPECT_EQ(get(w, 1, id::kPixelClock), 40);
}

// The extended status: the SDK library's word, bits 6-7 the fill-level code,
// bit 5 the overflow; the status is its bit 0.
TEST_P(CameraLinkHandlers, CameraStatusCombinesTheLibraryWordAndTheBuffer) {
    const bool twoBanks = !is(kDravos);
    struct Case {
        uint32_t library, bankA, bankB, overflow;
        int32_t extended;
    };
    const Case cases[] = {
        {0x00, 0, 0, 0, 0x00},
        {0x01, 24, 0, 0, 0x01},
        {0x00, 25, 0, 0, 0x40},
        {0x00, 49, 50, 0, twoBanks ? 0x80 : 0x40},
        {0x00, 75, 0, 0, 0xC0},
        {0xE0, 10, 0, 0, 0x00},  // the library's bits 5-7 never pass
        {0x00, 10, 0, 1, 0xE0},  // an overflow: fill level 100, code 3, bit 5
        {0x11E, 0, 0, 0, 0x11E & ~0xE0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.library << " " << std::dec << c.bankA
                                        << "/" << c.bankB << " overflow " << c.overflow);
        StartedWrapper w(tables());
        auto design = sim().design(1);
        design.setSdkValue(2050, 1, c.library);
        design.setInteger("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", c.bankA);
        if (twoBanks)
            design.setInteger("Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", c.bankB);
        design.setInteger("Device1_Process1_Overflow_OverflowOccurred", c.overflow);
        EXPECT_EQ(get(w, 1, id::kCamStatusExtended), c.extended);
        EXPECT_EQ(get(w, 1, id::kCamStatus), c.extended & 1);
    }
}

DUAL_AREA_APPLETS(CameraLinkHandlers);

}  // namespace
}  // namespace dual_area_test
