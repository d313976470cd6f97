// The simulated hardware-applet runtime and register library.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "boardapi/orva_hw.h"
#include "sdk.h"

namespace px5sim::selftest {
namespace {

using Runtime = testing::SimTest;

// Only the image's own length is passed, so the appended text must be ignored. Two opens of the
// same bytes give two handles, and the second is larger than the first. Passing five bytes less
// cuts off the image's 'end', so that open fails and lastOpenError names the cause.
TEST_F(Runtime, OpensExactlyTheGivenBytes) {
    std::string text = testing::smallHap() + "garbage that is not counted";
    uint32_t size = static_cast<uint32_t>(testing::smallHap().size());
    uint32_t a = cfgrun_open_memory(text.data(), size, 1);
    ASSERT_NE(a, 0u);
    uint32_t b = cfgrun_open_memory(text.data(), size, 1);
    EXPECT_GT(b, a);                                              // never reused
    EXPECT_EQ(cfgrun_open_memory(text.data(), size - 5, 1), 0u);  // truncated: no end
    EXPECT_NE(sim().lastOpenError().find("missing 'end'"), std::string::npos);
    // Only a and b are counted as live; the failed open added no handle.
    EXPECT_EQ(sim().live().hapHandles, 2u);
    EXPECT_EQ(cfgrun_close(a), 0);
    EXPECT_EQ(cfgrun_close(b), 0);
    // failOpen makes the next open return 0 without recording an anomaly. A mode other than 1 and
    // a second close of a each add one anomaly, so two are expected, and they are cleared before
    // the test ends.
    sim().failOpen();
    EXPECT_EQ(cfgrun_open_memory(text.data(), size, 1), 0u);
    EXPECT_EQ(sim().anomalies().size(), 0u);
    EXPECT_EQ(cfgrun_open_memory(text.data(), size, 2), 0u);  // mode must be 1
    EXPECT_EQ(cfgrun_close(a), 0);                            // closed twice
    EXPECT_EQ(sim().anomalies().size(), 2u);
    sim().clearAnomalies();
}

// An unchanged embedded image is parsed once; changed bytes at the same place,
// patches and a cache switched off each make an open parse again, and a
// patched image is never handed to a later open without the patch.
TEST_F(Runtime, ReusesAnUnchangedEmbeddedImage) {
    std::string text = testing::smallHap();
    std::vector<uint32_t> handles;
    // Opens whatever text holds at the time of the call and keeps the handle so it can be closed
    // at the end. It returns a copy of the simulator's image for that handle, so later opens
    // cannot change an earlier result.
    auto open = [&] {
        handles.push_back(cfgrun_open_memory(text.data(), static_cast<uint32_t>(text.size()), 1));
        return *sim().image(handles.back());
    };
    // An earlier test may already have opened these bytes, so parse counts are measured relative
    // to parsed rather than from zero.
    const hap::Image first = open();  // parsed, or found from an earlier open of these bytes
    const uint64_t parsed = sim().imagesParsed();
    EXPECT_EQ(open(), first);
    EXPECT_EQ(sim().imagesParsed(), parsed);
    // "TestDesign" has 10 characters and is replaced by 10, so the buffer's address and size stay
    // the same. Only the contents differ, and that alone must cause a new parse (parsed + 1).
    text.replace(text.find("TestDesign"), 10, "TestDesigN");  // same place and size
    EXPECT_EQ(open().design, "TestDesigN");
    EXPECT_EQ(sim().imagesParsed(), parsed + 1);
    // While a patch is set, every open parses again: both opens show appletId 99 and the count
    // reaches parsed + 3. After clear, appletId is 7 again with no new parse, so the unpatched
    // image comes from the cache.
    patchHap().setHeader("appletid", "99");
    EXPECT_EQ(open().appletId, 99);
    EXPECT_EQ(open().appletId, 99);
    EXPECT_EQ(sim().imagesParsed(), parsed + 3);
    patchHap().clear();
    EXPECT_EQ(open().appletId, 7);
    EXPECT_EQ(sim().imagesParsed(), parsed + 3);
    // With the cache off, the same bytes are parsed once more (parsed + 4).
    sim().setImageCache(false);
    EXPECT_EQ(open().design, "TestDesigN");
    EXPECT_EQ(sim().imagesParsed(), parsed + 4);
    // The lambda collected seven handles, and each must close with 0.
    for (uint32_t hap : handles)
        EXPECT_EQ(cfgrun_close(hap), 0);
}

// The journal keeps its newest entries and counts the ones it dropped.
TEST_F(Runtime, JournalIsBoundedAndSwitchable) {
    // The requested limit of 1 is raised to kMinRecordLimit. The 40 calls journal handles 1000 to
    // 1039 and only the newest entries are kept. With a minimum of 16, for example, the front
    // would be 1024 and 24 entries would be counted as dropped.
    sim().setRecordLimit(1);
    EXPECT_EQ(sim().recordLimit(), Sim::kMinRecordLimit);
    for (int i = 0; i < 40; ++i)
        cfgrun_register_count(1000 + i);
    auto journal = sim().journal();
    ASSERT_EQ(journal.size(), Sim::kMinRecordLimit);
    EXPECT_EQ(journal.front().handle, 1000u + 40 - Sim::kMinRecordLimit);
    EXPECT_EQ(journal.back().handle, 1039u);
    // The kept entries have consecutive sequence numbers.
    EXPECT_EQ(journal.back().seq - journal.front().seq, Sim::kMinRecordLimit - 1);
    EXPECT_EQ(sim().records().journalDropped, 40 - Sim::kMinRecordLimit);
    // With journaling off, the call adds no entry, so the last handle is still 1039. reset then
    // sets every record count back to its default value.
    sim().setJournaling(false);
    cfgrun_register_count(1);
    EXPECT_EQ(sim().journal().back().handle, 1039u);
    sim().reset();
    EXPECT_EQ(sim().records(), RecordCounts{});
}

// Runs without the fixture on the Sim::get() instance. It checks that journaling and log recording
// are both off when no test has switched them on.
TEST(Records, AreOffUnlessAskedFor) {
    EXPECT_FALSE(Sim::get().journaling());
    EXPECT_FALSE(Sim::get().logRecording());
}

// Writes an image whose design is "Filed" into a scratch folder. It then points PX5SIM_HAP_DIR
// there so that cfgrun_open_file can find the file by its bare name.
TEST_F(Runtime, OpensFilesByBareName) {
    std::string dir = scratchPath("haps");
    std::filesystem::create_directories(dir);
    {
        // The stream is in its own block so it is flushed and closed before the runtime reads the
        // file.
        std::ofstream file(dir + "/Filed.hap", std::ios::binary);
        file << testing::smallHap("Filed");
    }
    setEnv("PX5SIM_HAP_DIR", dir);
    uint32_t hap = cfgrun_open_file("Filed.hap", CFGRUN_FILE_MAGIC, CFGRUN_MODE);
    ASSERT_NE(hap, 0u);
    EXPECT_EQ(sim().image(hap)->design, "Filed");
    cfgrun_close(hap);
    // A missing file returns 0 with no anomaly. A wrong magic and a wrong mode each return 0 and
    // add one anomaly, so two are expected.
    EXPECT_EQ(cfgrun_open_file("Missing.hap", CFGRUN_FILE_MAGIC, CFGRUN_MODE), 0u);
    EXPECT_TRUE(sim().anomalies().empty());
    EXPECT_EQ(cfgrun_open_file("Filed.hap", 1, CFGRUN_MODE), 0u);
    EXPECT_EQ(cfgrun_open_file((dir + "/Filed.hap").c_str(), CFGRUN_FILE_MAGIC, 1), 0u);
    EXPECT_EQ(sim().anomalies().size(), 2u);
    sim().clearAnomalies();
}

// The small image has five registers with indices 1 to 5, so indices 0 and 6 give null.
TEST_F(Runtime, RegistersAndEvents) {
    std::string text = testing::smallHap();
    uint32_t hap = cfgrun_open_memory(text.data(), static_cast<uint32_t>(text.size()), 1);
    ASSERT_EQ(cfgrun_register_count(hap), 5);
    EXPECT_EQ(cfgrun_register_name(hap, 0), nullptr);
    EXPECT_EQ(cfgrun_register_name(hap, 6), nullptr);
    // name points into a buffer owned by the handle. The next name lookup overwrites it, so this
    // pointer later reads "Reg8".
    const char* name = cfgrun_register_name(hap, 4);
    EXPECT_STREQ(name, "Reg40");
    EXPECT_STREQ(cfgrun_register_name(hap, 1), "Reg8");
    EXPECT_STREQ(name, "Reg8");  // one buffer per handle, overwritten
    // Register ids differ from list indices: Reg40 is index 4 but id 19.
    uint32_t id = cfgrun_register_id(hap, "Reg40");
    EXPECT_EQ(id, 19u);
    EXPECT_EQ(cfgrun_register_width(hap, id), 40);
    EXPECT_EQ(cfgrun_register_access(hap, id), 1);
    EXPECT_EQ(cfgrun_register_access(hap, 20), 0);
    EXPECT_EQ(cfgrun_register_id(hap, "Nothing"), 0u);
    EXPECT_EQ(cfgrun_register_width(hap, 99), 0);
    // The image has a single event descriptor, so only index 0 resolves; 1 and -1 give null.
    const HapEventDescriptor* e = cfgrun_event_descriptor(hap, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "Device1_Process0_Overflow_Overflow");
    EXPECT_EQ(e->kind, 2);
    EXPECT_EQ(cfgrun_event_descriptor(hap, 1), nullptr);
    EXPECT_EQ(cfgrun_event_descriptor(hap, -1), nullptr);
    // A handle that was never opened reports zero registers.
    EXPECT_EQ(cfgrun_register_count(hap + 100), 0);
    cfgrun_close(hap);
}

// The patch removes Reg8 and sets the width parameter's initial value to 64; the next open sees
// both changes. reset drops the patch, so reopening the same bytes shows five registers again.
TEST_F(Runtime, PatchesApplyToOpenedImagesUntilReset) {
    patchHap().remove("Reg8").setInitial("Device1_Process0_Camera_Width", "64");
    std::string text = testing::smallHap();
    uint32_t hap = cfgrun_open_memory(text.data(), static_cast<uint32_t>(text.size()), 1);
    EXPECT_EQ(cfgrun_register_count(hap), 4);
    EXPECT_EQ(sim().image(hap)->findParam("Device1_Process0_Camera_Width")->initial.bits, 64u);
    cfgrun_close(hap);
    sim().reset();
    hap = cfgrun_open_memory(text.data(), static_cast<uint32_t>(text.size()), 1);
    EXPECT_EQ(cfgrun_register_count(hap), 5);
    cfgrun_close(hap);
}

using Registers = DesignTest;

// Each write passes a low word of 0xDEADBEEF and a high word of 0xABCDEF12, and the read keeps
// only the register's width. For width 40, the low byte 0x12 of the high word sits above the full
// low word, giving 0x12DEADBEEF. For width 8, only 0xEF remains.
TEST_F(Registers, WritesAreMaskedToTheWidth) {
    struct Row {
        uint32_t id, width;
        uint64_t expected;
    };
    for (Row r : {Row{16, 8, 0xEF}, Row{17, 16, 0xBEEF}, Row{18, 32, 0xDEADBEEF},
                  Row{19, 40, 0x12DEADBEEFull}}) {
        EXPECT_EQ(orva_hw_write_register(1, r.id, 0xDEADBEEF, 0xABCDEF12), 0) << r.width;
        // All ones is set first, so a read that stored nothing would show up as a mismatch.
        uint64_t value = ~0ull;
        EXPECT_EQ(orva_hw_read_register(1, r.id, &value), 0);
        EXPECT_EQ(value, r.expected) << r.width;
    }
    // Register 20 reads a fixed value and refuses writes. An unknown id, a null output and board
    // 2, which has no design, each return their own error.
    uint64_t value = 0;
    EXPECT_EQ(orva_hw_read_register(1, 20, &value), 0);
    EXPECT_EQ(value, 0x50583501u);  // 64-bit read-only register
    EXPECT_EQ(orva_hw_write_register(1, 20, 1, 2), err::ReadOnlyRegister);
    EXPECT_EQ(orva_hw_write_register(1, 99, 1, 2), err::UnknownRegister);
    EXPECT_EQ(orva_hw_read_register(1, 16, nullptr), err::NullPointer);
    EXPECT_EQ(orva_hw_read_register(2, 16, &value), err::NoDesign);
    // The handle is closed and reopened so that the patch adding the read-write 64-bit register 21
    // takes effect. On that register both words are kept, high word above low word.
    close();
    patchHap().add("register 21 Wide 64 rw 0");
    open();
    EXPECT_EQ(orva_hw_write_register(1, 21, 0xDEADBEEF, 0xABCDEF12), 0);
    EXPECT_EQ(orva_hw_read_register(1, 21, &value), 0);
    EXPECT_EQ(value, 0xABCDEF12DEADBEEFull);
    // poke sets even the read-only register 20 directly, and peek returns that value.
    sim().registers(1).poke(20, 0x1122334455667788ull);
    EXPECT_EQ(sim().registers(1).peek(20), 0x1122334455667788ull);
    // Seven writes are expected: four from the table loop, the two refused writes on 20 and 99,
    // and the one on 21. Refused writes are journaled and poke is not. Each entry's data holds the
    // low and high words as given.
    auto writes = sim().journal({"orva_hw", "orva_hw_write_register"});
    ASSERT_EQ(writes.size(), 7u);
    EXPECT_EQ(writes[0].data, (std::vector<uint64_t>{0xDEADBEEF, 0xABCDEF12}));
}

// The rule matches reads of register 18 only, and kAlways makes every such read return -5. Reads
// of 17 and writes are not affected.
TEST_F(Registers, FaultRulesAndTheFileOutlivesTheHandle) {
    sim().failCall(
        {.function = "orva_hw_read_register", .id = 18, .times = FaultRule::kAlways, .result = -5});
    uint64_t value = 0;
    EXPECT_EQ(orva_hw_read_register(1, 18, &value), -5);
    EXPECT_EQ(orva_hw_read_register(1, 18, &value), -5);
    EXPECT_EQ(orva_hw_read_register(1, 17, &value), 0);
    EXPECT_EQ(orva_hw_write_register(1, 17, 0x1234, 0), 0);
    // After the grabber is freed and the image closed, board 1 still reads back 0x1234 from the
    // earlier write.
    close();
    EXPECT_EQ(orva_hw_read_register(1, 17, &value), 0);
    EXPECT_EQ(value, 0x1234u);
}

}  // namespace
}  // namespace px5sim::selftest
