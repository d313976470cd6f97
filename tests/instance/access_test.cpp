// Typed set and get routing, register access, string hand-out and release,
// and the name, id, index and event lookups.
#include <cstring>

#include "FgGwWrapper.h"
#include "InstanceFixture.h"

namespace instance_test {
namespace {

using AccessTest = InstanceFixture;

// The three places an SDK id can be routed: refused at the switchboard, forwarded as a design
// parameter, or sent to a register.
enum class Route { Switchboard, Design, Register };

struct RoutingCase {
    int32_t id;
    bool directRegisterAccess;
    Route route;
    // The id the forwarded call must carry; 0 when the case is refused.
    int32_t routedId;  // design-parameter or register id
};

class RoutingTest : public InstanceFixture, public ::testing::WithParamInterface<RoutingCase> {
protected:
    // The environment variable is set before startOk so that the instance sees it when it starts;
    // the mark is taken after start so that start-up calls stay out of the journal checks.
    void SetUp() override {
        InstanceFixture::SetUp();
        if (GetParam().directRegisterAccess) {
            setEnv("ORVA_ENABLE_DRA", "On");
        }
        startOk();
        mark = journalMark();
    }

    // A refused id returns -2070 and leaves no journal entry. A design route makes exactly one
    // design call with the routed id, port 1 and the integer type. A register route returns 0 and
    // makes exactly one register call.
    void expectRoute(const char* designCall, const char* registerCall, int32_t result) {
        const RoutingCase& c = GetParam();
        const auto design = journalSince(mark, designCall);
        const auto reg = journalSince(mark, registerCall);
        switch (c.route) {
            case Route::Switchboard:
                EXPECT_EQ(result, -2070);
                EXPECT_TRUE(design.empty());
                EXPECT_TRUE(reg.empty());
                break;
            case Route::Design:
                ASSERT_EQ(design.size(), 1u);
                EXPECT_EQ(design[0].id, c.routedId);
                // Both tests pass 1 as the port argument, so the forwarded call must keep it.
                EXPECT_EQ(design[0].dma, 1u);
                EXPECT_EQ(design[0].type, PX5_TYPE_INT);
                EXPECT_TRUE(reg.empty());
                break;
            case Route::Register:
                EXPECT_EQ(result, 0);
                ASSERT_EQ(reg.size(), 1u);
                EXPECT_EQ(reg[0].id, c.routedId);
                EXPECT_TRUE(design.empty());
                break;
        }
        // Whatever the route, the last error must equal the value returned.
        EXPECT_EQ(lastError(), result);
    }

    size_t mark = 0;
};

TEST_P(RoutingTest, SetIsRoutedByIdAlone) {
    const uint32_t value = 33;
    const int32_t result =
        px5->Fg_setParameterWithType(record, GetParam().id, &value, 1, PX5_TYPE_INT);
    expectRoute("Fg_setParameterWithType", "orva_hw_write_register", result);
}

TEST_P(RoutingTest, GetIsRoutedByIdAlone) {
    uint32_t value = 0;
    const int32_t result =
        px5->Fg_getParameterWithType(record, GetParam().id, &value, 1, PX5_TYPE_INT);
    expectRoute("Fg_getParameterWithType", "orva_hw_read_register", result);
}

// A null value pointer is refused with -2070 before any routing, and nothing reaches the journal,
// even for ids that would route elsewhere.
TEST_P(RoutingTest, NullValueIsRefusedBeforeAnyRoute) {
    EXPECT_EQ(px5->Fg_setParameterWithType(record, GetParam().id, nullptr, 0, 1), -2070);
    EXPECT_EQ(px5->Fg_getParameterWithType(record, GetParam().id, nullptr, 0, 1), -2070);
    EXPECT_EQ(lastError(), -2070);
    EXPECT_TRUE(journalSince(mark).empty());
}

// With direct register access off, every id from 1000000 to 2000000 is refused. With it on,
// 1000001 goes to register 1 and 2000000 to register 1000000, so the register id is the SDK id
// minus 1000000. 2000001 goes to design parameter 1 either way, and 1000000 is always refused.
INSTANTIATE_TEST_SUITE_P(Boundaries, RoutingTest,
                         ::testing::Values(RoutingCase{1000000, false, Route::Switchboard, 0},
                                           RoutingCase{1000001, false, Route::Switchboard, 0},
                                           RoutingCase{2000000, false, Route::Switchboard, 0},
                                           RoutingCase{2000001, false, Route::Design, 1},
                                           RoutingCase{1000000, true, Route::Switchboard, 0},
                                           RoutingCase{1000001, true, Route::Register, 1},
                                           RoutingCase{2000000, true, Route::Register, 1000000},
                                           RoutingCase{2000001, true, Route::Design, 1}),
                         [](const auto& info) {
                             // Names each instance by its id and switch, for example "2000001_On".
                             return std::to_string(info.param.id) +
                                    (info.param.directRegisterAccess ? "_On" : "_Off");
                         });

struct RegisterCase {
    int32_t registerId;
    int width;
};

class RegisterTest : public InstanceFixture, public ::testing::WithParamInterface<RegisterCase> {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        // "yes" enables register access here, as "On" and "1" do in the other tests.
        setEnv("ORVA_ENABLE_DRA", "yes");
        startOk();
        mark = journalMark();
    }
    // Register ids sit above 1000000 in the SDK range, so register 3 is 1000003.
    int32_t sdkId() const { return 1000000 + GetParam().registerId; }

    size_t mark = 0;
};

// The low word 0x55667788 is always sent, and the high word 0x11223344 only when the register is
// wider than 32 bits. The register keeps the value masked to its width; for example, width 16
// stores 0x7788.
TEST_P(RegisterTest, SixtyFourBitWriteSendsTheHighWordOnlyToWideRegisters) {
    const uint64_t value = 0x1122334455667788ull;
    EXPECT_EQ(px5->Fg_setParameterWithType(record, sdkId(), &value, 0, PX5_TYPE_INT64), 0);
    const auto writes = journalSince(mark, "orva_hw_write_register");
    ASSERT_EQ(writes.size(), 1u);
    const uint64_t high = GetParam().width > 32 ? 0x11223344u : 0u;
    EXPECT_EQ(writes[0].data, (std::vector<uint64_t>{0x55667788u, high}));
    const uint64_t mask =
        GetParam().width == 64 ? ~uint64_t{0} : (uint64_t{1} << GetParam().width) - 1;
    EXPECT_EQ(sim().registers(kBoard).peek(GetParam().registerId), value & mask);
}

TEST_P(RegisterTest, ThirtyTwoBitWriteReadsFourBytesAndSendsNoHighWord) {
    // A heap allocation of exactly four bytes lets the sanitizer catch any read past them.
    const auto value = std::make_unique<uint32_t>(0xCAFEF00Du);  // exactly four bytes
    EXPECT_EQ(px5->Fg_setParameterWithType(record, sdkId(), value.get(), 0, PX5_TYPE_UINT), 0);
    const auto writes = journalSince(mark, "orva_hw_write_register");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].data, (std::vector<uint64_t>{0xCAFEF00Du, 0u}));
}

TEST_P(RegisterTest, ReadFillsAsManyBytesAsTheValueTypeHolds) {
    const uint64_t mask =
        GetParam().width == 64 ? ~uint64_t{0} : (uint64_t{1} << GetParam().width) - 1;
    // For width 40 the stored value is 0xD4E5F60718.
    const uint64_t stored = 0xA1B2C3D4E5F60718ull & mask;
    sim().registers(kBoard).poke(GetParam().registerId, stored);

    uint64_t cell = ~uint64_t{0};
    EXPECT_EQ(px5->Fg_getParameterWithType(record, sdkId(), &cell, 0, PX5_TYPE_INT64), 0);
    EXPECT_EQ(cell, stored);

    cell = ~uint64_t{0};
    EXPECT_EQ(px5->Fg_getParameterWithType(record, sdkId(), &cell, 0, PX5_TYPE_INT), 0);
    // INT fills only the low four bytes, so the preset high half survives; for width 40 the cell
    // reads 0xFFFFFFFFE5F60718.
    EXPECT_EQ(cell, 0xFFFFFFFF00000000ull | (stored & 0xFFFFFFFFu));
}

TEST_P(RegisterTest, SixtyFourBitReadIntoAnUnclearedCellWritesTheLowWordOfANarrowRegister) {
    // The operation itself: the export would clear a 64-bit cell first.
    FgGwWrapper& wrapper = *static_cast<FgGwWrapper*>(record->instance);
    const uint64_t mask =
        GetParam().width == 64 ? ~uint64_t{0} : (uint64_t{1} << GetParam().width) - 1;
    const uint64_t stored = 0xA1B2C3D4E5F60718ull & mask;
    sim().registers(kBoard).poke(GetParam().registerId, stored);

    uint64_t cell = ~uint64_t{0};
    EXPECT_EQ(wrapper.getParameterWithType(sdkId(), &cell, 0, PX5_TYPE_INT64), 0);
    // Registers of 32 bits or fewer fill only the low word; for width 16 the cell becomes
    // 0xFFFFFFFF00000718.
    EXPECT_EQ(cell, GetParam().width > 32 ? stored : 0xFFFFFFFF00000000ull | stored);
}

// Registers 1 to 4 have widths 16, 32, 40 and 64; each instance is named by its width.
INSTANTIATE_TEST_SUITE_P(Widths, RegisterTest,
                         ::testing::Values(RegisterCase{1, 16}, RegisterCase{2, 32},
                                           RegisterCase{3, 40}, RegisterCase{4, 64}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_F(AccessTest, RegisterAccessRefusesNonIntegerTypesAndPassesFailuresOn) {
    setEnv("ORVA_ENABLE_DRA", "1");
    startOk();
    const size_t mark = journalMark();
    double real = 1.5;
    // 1000004 is register 4; a double is refused on both set and get, before any register call.
    EXPECT_EQ(px5->Fg_setParameterWithType(record, 1000004, &real, 0, PX5_TYPE_DOUBLE), -2070);
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 1000004, &real, 0, PX5_TYPE_DOUBLE), -2070);
    EXPECT_TRUE(journalSince(mark).empty());

    px5sim::FaultRule rule;
    rule.function = "orva_hw_read_register";
    rule.result = -77;
    // From this point the simulated register read returns -77.
    sim().failCall(rule);
    uint64_t cell = 42;
    // The export returns the read's code unchanged and also makes it the last error.
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 1000004, &cell, 0, PX5_TYPE_INT64), -77);
    EXPECT_EQ(cell, 0u);  // cleared by the export, not written by the failed read
    EXPECT_EQ(lastError(), -77);
}

TEST_F(AccessTest, DesignParameterGetKeepsDmaAndType) {
    startOk();
    const size_t mark = journalMark();
    uint32_t value = 0;
    const int32_t result = px5->Fg_getParameterWithType(record, 2000002, &value, 1, PX5_TYPE_UINT);
    const auto gets = journalSince(mark, "Fg_getParameterWithType");
    ASSERT_EQ(gets.size(), 1u);
    // 2000002 is forwarded as kDesignWidthPort1, and the port and value type are passed on
    // unchanged.
    EXPECT_EQ(gets[0].id, kDesignWidthPort1);
    EXPECT_EQ(gets[0].dma, 1u);
    EXPECT_EQ(gets[0].type, PX5_TYPE_UINT);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(value, kDefaultWidth);
}

TEST_F(AccessTest, SetterOutcomesBecomeResultAndLastError) {
    startOk();
    uint32_t value = 0;
    // A width of 0 on port 0 is refused with -6000, and that code becomes the last error.
    EXPECT_EQ(px5->Fg_setParameterWithType(record, kWidthId, &value, 0, 1), -6000);
    EXPECT_EQ(lastError(), -6000);
    value = 800;
    EXPECT_EQ(px5->Fg_setParameterWithType(record, kWidthId, &value, 1, 1), 0);
    EXPECT_EQ(lastError(), 0);
    // A width set on port 1 lands in the design's Process1 width parameter.
    EXPECT_EQ(sim().design(kBoard).integer("Device1_Process1_Width"), 800);
    EXPECT_EQ(px5->Fg_setParameterWithType(record, kPixelDepthId, &value, 0, 1), -12);
    // Port 2 and id -5 are both refused with -2070.
    EXPECT_EQ(px5->Fg_setParameterWithType(record, kWidthId, &value, 2, 1), -2070);
    EXPECT_EQ(px5->Fg_setParameterWithType(record, -5, &value, 0, 1), -2070);

    // A design write that fails passes its code on; the cached value stays.
    px5sim::FaultRule rule;
    rule.function = "Fg_setParameterWithType";
    rule.result = -4242;
    sim().failCall(rule);
    value = 900;
    // The failing design write returns its own code, and the following get still answers 800, the
    // last value accepted.
    EXPECT_EQ(px5->Fg_setParameterWithType(record, kWidthId, &value, 1, 1), -4242);
    uint32_t width = 0;
    EXPECT_EQ(px5->Fg_getParameterWithType(record, kWidthId, &width, 1, 1), 0);
    EXPECT_EQ(width, 800u);
}

TEST_F(AccessTest, UnknownIdsAreLoggedWithTheirPortAndUnknownDmaIndexesAreNot) {
    // Level 0 is set before start so the wrapper logs everything from its first call on.
    sim().log().setLevel(std::string("orva.wrapper.") + kAppletName, 0);
    startOk();
    uint32_t value = 1;
    EXPECT_EQ(px5->Fg_setParameterWithType(record, 1000001, &value, 1, 1), -2070);
    EXPECT_EQ(px5->Fg_getParameterWithType(record, -5, &value, 0, 1), -2070);
    EXPECT_EQ(px5->Fg_setParameterWithType(record, kWidthId, &value, 2, 1), -2070);
    EXPECT_EQ(px5->Fg_getParameterWithType(record, kWidthId, &value, 7, 1), -2070);
    // Of the four refusals, only the two unknown ids are logged, each with the port it was called
    // with; the bad ports on a known id leave no line.
    const auto lines = logLines(4);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("thread-id=")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("|trying to set unknown SDK parameter '1000001' on process 1!"))
        << lines[0];
    EXPECT_TRUE(lines[1].ends_with("|trying to get unknown SDK parameter '-5' on process 0!"))
        << lines[1];
}

TEST_F(AccessTest, ProcessCountAnswersIntegerTypesOnly) {
    startOk();
    uint64_t cell = ~uint64_t{0};
    // Process count 3070 answers 2 and accepts port 9. INT writes only the low four bytes, so the
    // preset high half 0xFFFFFFFF stays.
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 3070, &cell, 9, PX5_TYPE_INT), 0);
    EXPECT_EQ(cell, 0xFFFFFFFF00000002ull);
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 3070, &cell, 0, PX5_TYPE_UINT64), 0);
    EXPECT_EQ(cell, 2u);
    for (int32_t type : {int32_t{PX5_TYPE_DOUBLE}, int32_t{PX5_TYPE_CHAR_PTR},
                         int32_t{PX5_TYPE_CHAR_PTR_PTR}, int32_t{0x1000}}) {
        char buffer[16] = {};
        // Every non-integer type, as well as the unknown 0x1000, gets -2078 and sets it as the
        // last error.
        EXPECT_EQ(px5->Fg_getParameterWithType(record, 3070, buffer, 0, type), -2078) << type;
        EXPECT_EQ(lastError(), -2078);
    }
}

TEST_F(AccessTest, DescriptionQueryAnswersTextTypesOnly) {
    startOk();
    // The buffer carries the parameter name in and the description out.
    char buffer[128] = "FG_WIDTH";
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 24114, buffer, 1, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(buffer, kWidthDescription);

    std::strcpy(buffer, "fg_width");
    // The lookup is case-sensitive: "fg_width" still succeeds but answers "-".
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 24114, buffer, 0, PX5_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(buffer, "-");

    std::strcpy(buffer, "FG_WIDTH");
    // With CHAR_PTR_PTR the export writes a pointer into the buffer's first bytes, and memcpy
    // reads it out without any alignment assumption.
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 24114, buffer, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    char* owned = nullptr;
    std::memcpy(&owned, buffer, sizeof(owned));
    ASSERT_NE(owned, nullptr);
    EXPECT_STREQ(owned, kWidthDescription);
    // The pointer handed out must be released through the export, which returns 0.
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, 24114, owned, 0, 22), 0);

    std::strcpy(buffer, "FG_WIDTH");
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 24114, buffer, 0, PX5_TYPE_INT), -2078);
    // On the description query, INT gets -2078 while port 2 gets -2070.
    EXPECT_EQ(px5->Fg_getParameterWithType(record, 24114, buffer, 2, PX5_TYPE_CHAR_PTR), -2070);
}

TEST_F(AccessTest, HandedOutStringIsReleasedOnceByAddress) {
    startOk();
    char* text = nullptr;
    // Type 22 hands out a pointer the instance allocates, whereas type 6 copies the text into the
    // caller's buffer.
    EXPECT_EQ(px5->Fg_getParameterWithType(record, kAppletIdTextId, &text, 0, 22), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, kAppletIdText);

    char buffer[64] = {};
    EXPECT_EQ(px5->Fg_getParameterWithType(record, kAppletIdTextId, buffer, 0, 6), 0);
    EXPECT_STREQ(buffer, kAppletIdText);

    // The failing lookup sets the last error to -2070, so the next step can show whether the
    // release touches it.
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "NOPE"), -2070);
    // Any id of the instance's own range and any port: only the address counts.
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, kWidthId, text, 1, 22), 0);
    EXPECT_EQ(lastError(), -2070);  // a successful release leaves it
    // A successful lookup resets the last error to 0, so the second release's -2070 is its own.
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "FG_WIDTH"), kWidthId);
    // The address was already released, so releasing it again is refused.
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, kAppletIdTextId, text, 0, 22), -2070);
    EXPECT_EQ(lastError(), -2070);
}

TEST_F(AccessTest, StringsNotGivenBackAreFreedWithTheInstance) {
    startOk();
    for (int i = 0; i < 3; ++i) {
        char* text = nullptr;
        // The port alternates 0, 1, 0; none of the three strings is given back.
        EXPECT_EQ(px5->Fg_getParameterWithType(record, kAppletIdTextId, &text, i % 2, 22), 0);
    }
    // The leak checker of the sanitizer build sees what the destructor misses.
    EXPECT_EQ(px5->Fg_FreeGrabber(record), 0);
}

TEST_F(AccessTest, SdkLevelStringsGoBackToTheSdkLibrary) {
    startOk();
    char* text = nullptr;
    // 3050 is answered by the SDK library, and the simulator counts one live string.
    ASSERT_EQ(px5->Fg_getParameterWithType(record, 3050, &text, 0, 22), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(sim().live().strings, 1u);

    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "NOPE"), -2070);
    // Port 2 is refused before anything reaches the library; the call is not journaled.
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, 3050, text, 2, 22), -2070);
    EXPECT_TRUE(calls("Fg_freeParameterStringWithType").empty());
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "NOPE"), -2070);
    // Port 0 forwards the release once, and the library's live count drops to 0.
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, 3050, text, 0, 22), 0);
    EXPECT_EQ(calls("Fg_freeParameterStringWithType").size(), 1u);
    EXPECT_EQ(lastError(), -2070);  // a successful forwarding leaves it
    EXPECT_EQ(sim().live().strings, 0u);

    // FG_NR_OF_PROCESSES is the applet's own value: never forwarded.
    char foreign[4] = {};
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, 3070, foreign, 0, 22), -2070);
    EXPECT_EQ(calls("Fg_freeParameterStringWithType").size(), 1u);

    // A text the library never handed out: its refusal is the last error.
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "FG_WIDTH"), kWidthId);
    // A pointer the library never handed out is forwarded under 3050, and the library's -9109
    // becomes both the result and the last error.
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, 3050, foreign, 0, 22), -9109);
    EXPECT_EQ(lastError(), -9109);
}

TEST_F(AccessTest, OwnTextGivenBackUnderAnSdkLibraryIdIsFreedByTheInstance) {
    startOk();
    // The SDK library must never be asked to free memory it did not allocate.
    for (const int32_t id : {3050, 2000003}) {
        SCOPED_TRACE(id);
        char* text = nullptr;
        ASSERT_EQ(px5->Fg_getParameterWithType(record, kAppletIdTextId, &text, 0, 22), 0);
        // The instance recognises its own address and frees it itself, so no release reaches the
        // library.
        EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, id, text, 0, 22), 0);
        EXPECT_TRUE(calls("Fg_freeParameterStringWithType").empty());
        // The text was freed by the previous call, so its own id now finds nothing to release.
        EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, kAppletIdTextId, text, 0, 22), -2070);
    }
}

TEST_F(AccessTest, DesignParameterStringReleaseGoesToTheSdkLibrary) {
    startOk();
    char* text = nullptr;
    // A design string comes from the SDK library, so its release must be forwarded there.
    ASSERT_EQ(px5->Fg_getParameterWithType(record, 2000003, &text, 0, 22), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "sim-camera");
    EXPECT_EQ(px5->Fg_freeParameterStringWithType(record, 2000003, text, 0, 22), 0);
    EXPECT_EQ(lastError(), 0);
}

TEST_F(AccessTest, NameIdIndexAndEventLookups) {
    startOk();
    // The instance lists four parameters, indexed 0 to 3.
    EXPECT_EQ(px5->Fg_getNrOfParameter(record), 4);
    // Both an empty name and a null name are refused.
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, ""), -2070);
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, nullptr), -2070);
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "FG_WIDTH"), kWidthId);
    EXPECT_EQ(lastError(), 0);
    // The index-3 name can be looked up by index but not by name.
    EXPECT_EQ(px5->Fg_getParameterIdByName(record, "DGWA_Device1_Process0_Width"), -2070);

    EXPECT_STREQ(px5->Fg_getParameterName(record, 1), "FG_PIXELDEPTH");
    // Index 4 lies past the last parameter, so it gives null and sets -2070.
    EXPECT_EQ(px5->Fg_getParameterName(record, 4), nullptr);
    EXPECT_EQ(lastError(), -2070);
    EXPECT_EQ(px5->Fg_getParameterId(record, 2), kAppletIdTextId);
    EXPECT_STREQ(px5->Fg_getParameterName(record, 3), "DGWA_Device1_Process0_Width");
    // Index 3 has a name but no id.
    EXPECT_EQ(px5->Fg_getParameterId(record, 3), -2070);

    EXPECT_EQ(px5->Fg_getEventMask(record, "CAM1_EVENT"), 2u);
    EXPECT_EQ(lastError(), 0);
    // Event names are case-sensitive; an unknown name gives mask 0 and -2070.
    EXPECT_EQ(px5->Fg_getEventMask(record, "cam1_event"), 0u);
    EXPECT_EQ(lastError(), -2070);
    EXPECT_EQ(px5->Fg_getEventMask(record, nullptr), 0u);
    EXPECT_STREQ(px5->Fg_getEventName(record, 1), "CAM0_EVENT");
    // Index 1 holds "CAM0_EVENT", while indexes 0 and 3 give null.
    EXPECT_EQ(px5->Fg_getEventName(record, 0), nullptr);
    EXPECT_EQ(px5->Fg_getEventName(record, 3), nullptr);
    EXPECT_EQ(lastError(), -2070);
}

}  // namespace
}  // namespace instance_test
