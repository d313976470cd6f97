// Image timeout, applet identity, DMA status, system monitor, alternative board,
// fill level and overflow through their handlers.
#include <cmath>
#include <string>
#include <vector>

#include "CameraHandlerTest.h"

namespace dual_area_test {
namespace {

// Fixture for the board-status handlers; it only adds a journal query on top of CameraHandlerTest
// and is instantiated at the end by DUAL_AREA_APPLETS, which is why the tests branch on
// is(kDravos).
class BoardStatusHandlers : public CameraHandlerTest {
protected:
    // The design-parameter reads on board 1 since `seq`, as "name@dma".
    std::vector<std::string> readsSince(uint64_t seq) {
        // Only entries with seq strictly greater than `seq` count, so callers take lastSeq() just
        // before the get and see exactly the reads that get caused.
        std::vector<std::string> reads;
        px5sim::JournalFilter filter;
        filter.call = "Fg_getParameterWithType";
        for (const px5sim::JournalEntry& entry : sim().journal(filter)) {
            // Journal entries of this call with no design name are skipped, so the list holds only
            // reads of named design parameters.
            if (entry.seq > seq && !entry.name.empty())
                reads.push_back(entry.name + "@" + std::to_string(entry.dma));
        }
        return reads;
    }
};

// The refused and accepted values bracket the range: 1 and 2147483647 fail with -6000 while 2 and
// 2147483646 pass, so the accepted timeouts are exactly 2 to 2147483646. Each accepted value must
// reach the library under id 600 on DMA 1 and read back unchanged.
TEST_P(BoardStatusHandlers, TimeoutIsHandedToTheLibraryOnThePortsDma) {
    StartedWrapper w(tables());
    auto design = sim().design(1);
    for (int32_t refused : {1, 0, -1, 2147483647}) {
        EXPECT_EQ(set(w, 1, id::kTimeout, refused), -6000) << refused;
    }
    for (int32_t accepted : {2, 2147483646}) {
        EXPECT_EQ(set(w, 1, id::kTimeout, accepted), 0);
        EXPECT_EQ(design.sdkValue(600, 1), accepted);
        EXPECT_EQ(get(w, 1, id::kTimeout), accepted);
    }
    // Port 0 still reports its 1000000 and its DMA never saw port 1's last value, so each port
    // keeps its own timeout.
    EXPECT_EQ(get(w, 0, id::kTimeout), 1000000);
    EXPECT_NE(design.sdkValue(600, 0), 2147483646);

    // With id 600 failing with -31, the handler hands that code back and the cached timeout stays
    // at 1000000, so the cache changes only after the library accepted the write.
    px5sim::FaultRule refuse;
    refuse.function = "Fg_setParameterWithType";
    refuse.id = 600;
    refuse.result = -31;
    sim().failCall(refuse);
    EXPECT_EQ(set(w, 0, id::kTimeout, 50), -31);
    EXPECT_EQ(get(w, 0, id::kTimeout), 1000000);
}

TEST_P(BoardStatusHandlers, ConstantsAndIdentity) {
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        EXPECT_EQ(get(w, port, id::kAppletVersion), 2);
        EXPECT_EQ(get(w, port, id::kAppletRevision), 1);
        EXPECT_EQ(get(w, port, id::kPixelDepth), 12);
        // One byte beyond kTextResultCapacity, zeroed, so a result that fills the whole capacity
        // still ends in a terminator.
        char text[FgGwWrapperImpl::kTextResultCapacity + 1] = {};
        w->getHandler(port, id::kHapFile, text, PX5_TYPE_CHAR_PTR);
        EXPECT_EQ(std::string(text), applet() + ".hap");
        w->getHandler(port, id::kAppletId, text, PX5_TYPE_CHAR_PTR);
        EXPECT_EQ(std::string(text),
                  sim().design(1).text("Device1_Process0_AppletProperties_AppletUid"));
    }
}

// A design text longer than any text result is cut at the bound; the library's
// copy goes back to it.
TEST_P(BoardStatusHandlers, DesignTextsAreCopiedWithABound) {
    // The patch lifts the design's maxlen to bound + 100 and fills the text with bound + 50 'x's,
    // so only the wrapper's own bound can cut it to `bound` characters.
    const size_t bound = FgGwWrapperImpl::kTextResultCapacity;
    const std::string name = "Device1_Process0_AppletProperties_BuildTime";
    patchHap().setAttribute(name, "maxlen=" + std::to_string(bound + 100));
    patchHap().setInitial(name, std::string(bound + 50, 'x'));
    StartedWrapper w(tables());
    char* text = nullptr;
    ASSERT_EQ(w->getParameterWithType(24011, &text, 1, PX5_TYPE_CHAR_PTR_PTR), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), std::string(bound, 'x'));
    EXPECT_EQ(w->freeParameterStringWithType(24011, text, 1, PX5_TYPE_CHAR_PTR_PTR), 0);
    // A live-string count of 0 after the free shows the string handed out by the read was given
    // back, not left allocated.
    EXPECT_EQ(sim().live().strings, 0u);
}

// Ports 0 and 1 get different library values (3 and 7) under the same id, so a swapped DMA index
// would fail.
TEST_P(BoardStatusHandlers, DmaStatusComesFromTheLibrary) {
    StartedWrapper w(tables());
    sim().design(1).setSdkValue(24092, 0, 3);
    sim().design(1).setSdkValue(24092, 1, 7);
    EXPECT_EQ(get(w, 0, id::kDmaStatus), 3);
    EXPECT_EQ(get(w, 1, id::kDmaStatus), 7);
}

// Dravos has a single bank and reports it (30); the others report the fuller of two banks (60).
// Once the overflow flag is set the level is 100 and the journal shows the flag as the only named
// read, so the banks are not read at all on overflow.
TEST_P(BoardStatusHandlers, FillLevelIsFullAfterAnOverflowAndElseTheFullerBank) {
    const bool twoBanks = !is(kDravos);
    StartedWrapper w(tables());
    auto design = sim().design(1);
    design.setInteger("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", 30);
    if (twoBanks) design.setInteger("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", 60);
    EXPECT_EQ(get(w, 0, id::kFillLevel), twoBanks ? 60 : 30);
    EXPECT_EQ(get(w, 0, id::kOverflow), 0);
    design.setInteger("Device1_Process0_Overflow_OverflowOccurred", 1);
    const uint64_t before = lastSeq();
    EXPECT_EQ(get(w, 0, id::kFillLevel), 100);
    EXPECT_EQ(readsSince(before),
              std::vector<std::string>{"Device1_Process0_Overflow_OverflowOccurred@0"});
    EXPECT_EQ(get(w, 0, id::kOverflow), 1);
    EXPECT_EQ(get(w, 1, id::kOverflow), 0);  // port B has its own buffer
}

// Both ports read the Process0 board-status parameters, but the "@port" suffix in the expected
// reads shows each goes through its own DMA, in the order temperature, link width, DNA.
TEST_P(BoardStatusHandlers, BothPortsReadTheSameBoardStatusWithTheirOwnDma) {
    StartedWrapper w(tables());
    auto design = sim().design(1);
    design.setReal("Device1_Process0_BoardStatus_FpgaTemperature", 51.5);
    design.setInteger("Device1_Process0_BoardStatus_PcieCurrentLinkWidth", 4);
    // The DNA is wider than 32 bits and is read as PX5_TYPE_UINT64, so a 32-bit path would lose
    // its upper bits and fail the comparison.
    design.setInteger("Device1_Process0_BoardStatus_FpgaDNA", 0x123456789AB);
    for (int32_t port : {0, 1}) {
        const uint64_t before = lastSeq();
        double temperature = 0;
        w->getHandler(port, 200341, temperature);
        EXPECT_EQ(temperature, 51.5);
        EXPECT_EQ(get(w, port, 200373), 4);
        int64_t dna = 0;
        w->getHandler(port, 200349, &dna, PX5_TYPE_UINT64);
        EXPECT_EQ(dna, 0x123456789AB);
        const std::string dma = "@" + std::to_string(port);
        EXPECT_EQ(readsSince(before), (std::vector<std::string>{
                                          "Device1_Process0_BoardStatus_FpgaTemperature" + dma,
                                          "Device1_Process0_BoardStatus_PcieCurrentLinkWidth" + dma,
                                          "Device1_Process0_BoardStatus_FpgaDNA" + dma}));
    }
}

// 0 maps to 1 and 1 maps to 0; any other design value makes the handler throw, and thrown()
// returns its code, -2031.
TEST_P(BoardStatusHandlers, AlternativeBoardFlagIsInverted) {
    StartedWrapper w(tables());
    auto design = sim().design(1);
    design.setInteger("Device1_Process0_BoardStatus_AlternativeBoardDetection", 0);
    EXPECT_EQ(get(w, 1, id::kAlternativeBoard), 1);
    design.setInteger("Device1_Process0_BoardStatus_AlternativeBoardDetection", 1);
    EXPECT_EQ(get(w, 1, id::kAlternativeBoard), 0);
    design.setInteger("Device1_Process0_BoardStatus_AlternativeBoardDetection", 2);
    EXPECT_EQ(thrown([&] { get(w, 1, id::kAlternativeBoard); }), -2031);
}

DUAL_AREA_APPLETS(BoardStatusHandlers);

}  // namespace
}  // namespace dual_area_test
