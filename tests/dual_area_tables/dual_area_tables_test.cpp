/*
 * Checks the static tables of the three dual-area applet variants kTavrin, kSelvar and kDravos:
 * design-parameter slots, SDK parameter records and descriptions, events, enumeration entries,
 * their runs and symbols, identity data and catalogue rows. The helpers at the top are thin views
 * over AppletTables fields, so each test reads every variant the same way. Tests either compare
 * counts and sampled rows at fixed indexes, or check invariants across variants with kTavrin as
 * the base. All data is const and no test depends on another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "DualAreaAppletTables.h"
#include "DualAreaTables.h"
#include "tables/AppletTables.h"

namespace {

using namespace px5::dual_area;
using px5::applet::AppletTables;
using px5::applet::CatalogueRow;
using px5::applet::RowKind;
using T = const AppletTables*;

// Copies identity.fixedName into a std::string so it can be joined with + into SCOPED_TRACE and
// failure messages.
std::string nameOf(T applet) {
    return std::string(applet->identity.fixedName);
}
// Returns the design table as a span, so indexing and size checks act directly on the applet's
// array.
std::span<const GwParameter> design(T applet) {
    return applet->designParameters;
}
// The tests treat the table's size as the result for a name that is absent: Selvar has 285 slots,
// and the lookup of a Tavrin-only name returns 285.
std::size_t slotOf(T applet, std::string_view name) {
    return applet->designSlot(name);
}
std::span<const SdkParameter> records(T applet) {
    return applet->standardParameters;
}
// Yields nullptr for a name the variant lacks; the matching is case-sensitive, so "fg_width" is
// not found.
const SdkParameter* record(T applet, std::string_view name) {
    return applet->standardParameter(name);
}
// Separates an unknown name (nullopt) from a known name whose description is empty (""); the
// description tests rely on both outcomes.
std::optional<std::string_view> descriptionOf(T applet, std::string_view name) {
    const SdkParameter* found = record(applet, name);
    if (found == nullptr) return std::nullopt;
    return found->description;
}
std::span<const EnumEntry> entries(T applet) {
    return applet->enumEntries;
}
// enumRuns is indexed by the EnumRun enumerator's numeric value and gives a first/count slice. The
// result is a view into enumEntries, so tests can compare its data pointer with offsets into the
// whole table.
std::span<const EnumEntry> runOf(T applet, EnumRun run) {
    const px5::applet::EnumSlice slice = applet->enumRuns[static_cast<std::size_t>(run)];
    return applet->enumEntries.subspan(slice.first, slice.count);
}
// What Info answers for a symbolic name: a binary search over the applet's symbols.
std::optional<std::int32_t> symbolValue(T applet, std::string_view symbol) {
    // Copies only the span handle, not the symbols themselves.
    const auto symbols = applet->symbols;
    // lower_bound gives a correct answer only if symbols is sorted by ascending string_view order.
    // The comparator takes the element first and the searched name second, which is the order
    // lower_bound expects.
    const auto found = std::lower_bound(
        symbols.begin(), symbols.end(), symbol,
        [](const px5::applet::SymbolValue& s, std::string_view x) { return s.symbol < x; });
    // lower_bound returns the first position not less than the name, so an exact comparison is
    // still needed. For "FG_APPLY " it lands on a neighbour whose symbol differs, and the helper
    // reports nullopt.
    if (found == symbols.end() || found->symbol != symbol) return std::nullopt;
    return found->value;
}

// ---- Design-parameter id table

TEST(DualAreaGwParameters, CountsAndAccessorsPerVariant) {
    // Expected slot, writable and readable counts for one variant. Writers and readers overlap
    // because ReadWrite slots count in both.
    struct Expect {
        T variant;
        std::size_t slots, writers, readers;
    };
    // Tavrin: 229 Write + 23 ReadWrite = 252 writers, and 45 Read + 23 ReadWrite = 68 readers, so
    // 252 + 68 exceeds the 297 slots by exactly the 23 shared ones.
    for (const Expect& e : {Expect{&kTavrin, 297, 252, 68}, Expect{&kSelvar, 285, 240, 68},
                            Expect{&kDravos, 261, 218, 66}}) {
        SCOPED_TRACE(nameOf(e.variant));
        const auto table = design(e.variant);
        EXPECT_EQ(table.size(), e.slots);
        // count_if returns a signed difference, so the expected count is cast to a signed type to
        // keep EXPECT_EQ free of sign-comparison mismatches.
        EXPECT_EQ(std::count_if(table.begin(), table.end(),
                                [](const GwParameter& p) { return isWritable(p.access); }),
                  static_cast<long>(e.writers));
        EXPECT_EQ(std::count_if(table.begin(), table.end(),
                                [](const GwParameter& p) { return isReadable(p.access); }),
                  static_cast<long>(e.readers));
    }
}

TEST(DualAreaGwParameters, TavrinAccessAndTypeCounts) {
    const auto table = design(&kTavrin);
    auto count = [&](auto pred) { return std::count_if(table.begin(), table.end(), pred); };
    // These three access counts add up to 229 + 45 + 23 = 297, the full Tavrin table, so the three
    // access kinds cover every slot.
    EXPECT_EQ(count([](const GwParameter& p) { return p.access == GwAccess::Write; }), 229);
    EXPECT_EQ(count([](const GwParameter& p) { return p.access == GwAccess::Read; }), 45);
    EXPECT_EQ(count([](const GwParameter& p) { return p.access == GwAccess::ReadWrite; }), 23);
    // The seven type counts also add up to 297 (4 + 265 + 1 + 11 + 2 + 8 + 6), so each slot has
    // one of these types.
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Int32; }), 4);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Uint32; }), 265);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Int64; }), 1);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Double; }), 11);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Text; }), 2);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Run; }), 8);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::RunOrElement; }), 6);
}

TEST(DualAreaGwParameters, SlotsNamedByTheTable) {
    struct Row {
        T variant;
        std::size_t slot;
        std::string_view name;
        GwAccess access;
        GwType type;
    };
    const Row rows[] = {
        {&kTavrin, 0, "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", GwAccess::Read,
         GwType::Uint32},
        {&kTavrin, 12, "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", GwAccess::Write,
         GwType::Run},
        {&kTavrin, 39, "Device1_Process0_LookupTable_R_LUTcontent", GwAccess::Write,
         GwType::RunOrElement},
        {&kTavrin, 43, "Device1_Process0_Bayer_Bayer_BayerInit", GwAccess::Write, GwType::Int32},
        {&kTavrin, 52, "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
         GwAccess::Read, GwType::Uint32},
        {&kTavrin, 97, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select",
         GwAccess::Write, GwType::Uint32},
        {&kTavrin, 105, "Device1_Process0_AppletProperties_AppletUid", GwAccess::Read,
         GwType::Text},
        {&kTavrin, 120, "Device1_Process0_BoardStatus_FpgaDNA", GwAccess::Read, GwType::Int64},
        {&kTavrin, 168, "Device1_Process1_Bayer_White_BlueCoefficient", GwAccess::Write,
         GwType::Double},
        {&kTavrin, 174, "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
         GwAccess::ReadWrite, GwType::Uint32},
        {&kTavrin, 296, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
         GwAccess::Write, GwType::Uint32},
        {&kSelvar, 39, "Device1_Process0_LookupTable_LookupTable_LUTcontent", GwAccess::Write,
         GwType::RunOrElement},
        {&kSelvar, 87, "Device1_Process1_LookupTable_LookupTable_LUTcontent", GwAccess::Write,
         GwType::RunOrElement},
        {&kSelvar, 154, "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number",
         GwAccess::Write, GwType::Uint32},
        {&kSelvar, 155, "Device1_Process0_LookupTable_EnableLUT_Value", GwAccess::Write,
         GwType::Uint32},
        {&kSelvar, 156, "Device1_Process1_LookupTable_EnableLUT_Value", GwAccess::Write,
         GwType::Uint32},
        {&kSelvar, 284, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
         GwAccess::Write, GwType::Uint32},
        {&kDravos, 0, "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", GwAccess::Read,
         GwType::Uint32},
        {&kDravos, 1, "Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", GwAccess::Read,
         GwType::Uint32},
        {&kDravos, 37, "Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", GwAccess::Read,
         GwType::Uint32},
        {&kDravos, 38, "Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", GwAccess::Read,
         GwType::Uint32},
        {&kDravos, 126, "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number",
         GwAccess::Write, GwType::Uint32},
        {&kDravos, 127, "Device1_Process0_WhiteBalance_White_RedCoefficient", GwAccess::Write,
         GwType::Double},
        {&kDravos, 132, "Device1_Process1_WhiteBalance_White_GreenCoefficient", GwAccess::Write,
         GwType::Double},
        {&kDravos, 260, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
         GwAccess::Write, GwType::Uint32},
    };
    // Checks each sampled row in both directions: the slot gives the name, access and type, and
    // the name gives back the same slot through slotOf.
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.variant) + " slot " + std::to_string(row.slot));
        const GwParameter& p = design(row.variant)[row.slot];
        EXPECT_EQ(p.name, row.name);
        EXPECT_EQ(p.access, row.access);
        EXPECT_EQ(p.type, row.type);
        EXPECT_EQ(slotOf(row.variant, row.name), row.slot);
    }
    // A name not in the sample list, checked only by its slot.
    EXPECT_EQ(slotOf(&kTavrin, "Device1_Process0_CameraSimulator_Frame_Divisor"), 149U);
    // BayerInit exists in Tavrin but not in Selvar, so the lookup returns Selvar's table size,
    // 285.
    EXPECT_EQ(slotOf(&kSelvar, "Device1_Process0_Bayer_Bayer_BayerInit"), 285U);  // absent
}

// Every name a variant shares with Tavrin keeps Tavrin's relative order, access and type.
TEST(DualAreaGwParameters, VariantsKeepSharedRowsInTavrinsOrder) {
    const auto base = design(&kTavrin);
    for (T v : {&kSelvar, &kDravos}) {
        SCOPED_TRACE(nameOf(v));
        // lastBaseSlot starts at 0, so the first shared name is exempt from the ordering check
        // below.
        std::size_t lastBaseSlot = 0;
        std::size_t shared = 0;
        for (const GwParameter& p : design(v)) {
            // The Tavrin slot of this variant's name; equal to base.size() when Tavrin lacks the
            // name.
            const std::size_t baseSlot = slotOf(&kTavrin, p.name);
            if (baseSlot == base.size()) continue;
            ++shared;
            // Strictly increasing Tavrin slots mean shared rows appear in the same relative order
            // and none repeats.
            EXPECT_TRUE(shared == 1 || baseSlot > lastBaseSlot) << p.name;
            lastBaseSlot = baseSlot;
            EXPECT_EQ(p.access, base[baseSlot].access) << p.name;
            EXPECT_EQ(p.type, base[baseSlot].type) << p.name;
        }
        // Selvar shares 281 of its 285 names with Tavrin and has 4 of its own; Dravos shares 251
        // of 261 and has 10 of its own.
        EXPECT_EQ(shared, v == &kSelvar ? 281U : 251U);
    }
}

// Port B's camera path (slots 52 to 95) is port A's (0 to 43) with Process1.
TEST(DualAreaGwParameters, TavrinPortBlocksAreTwins) {
    const auto table = design(&kTavrin);
    // Only the first 44 slots (0 to 43) form port A's block; each is compared with the slot 52
    // places later.
    for (std::size_t slot = 0; slot < 44; ++slot) {
        std::string twin(table[slot].name);
        // Swaps the first occurrence of the 8-character "Process0". Slot 0's name becomes the
        // Process1 name that the slot table above lists at slot 52.
        twin.replace(twin.find("Process0"), 8, "Process1");
        EXPECT_EQ(table[slot + 52].name, twin);
        EXPECT_EQ(table[slot + 52].access, table[slot].access);
        EXPECT_EQ(table[slot + 52].type, table[slot].type);
    }
}

// ---- SDK parameter registry and descriptions

TEST(DualAreaSdkParameters, CountsAndIndexOrder) {
    // Record counts differ per variant because each variant drops or adds parameters for the
    // features it has.
    EXPECT_EQ(records(&kTavrin).size(), 159U);
    EXPECT_EQ(records(&kSelvar).size(), 154U);
    EXPECT_EQ(records(&kDravos).size(), 156U);

    struct Row {
        T variant;
        std::size_t index;
        std::string_view name;
        std::int32_t id;
    };
    const Row rows[] = {
        {&kTavrin, 0, "FG_TIMEOUT", 600},
        {&kTavrin, 19, "FG_ALTERNATIVE_BOARD_DETECTION", 200381},
        {&kTavrin, 20, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379},
        {&kTavrin, 51, "FG_WIDTH", 100},
        {&kTavrin, 158, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
        {&kSelvar, 77, "FG_IMG_SELECT", 25111},
        {&kSelvar, 78, "FG_LUT_ENABLE", 12030},
        {&kSelvar, 82, "FG_LUT_OUT_BITS", 300008},
        {&kSelvar, 83, "FG_LUT_VALUE", 300001},
        {&kSelvar, 89, "FG_PROCESSING_INVERT", 300005},
        {&kSelvar, 90, "FG_AREATRIGGERMODE", 300200},
        {&kSelvar, 153, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
        {&kDravos, 57, "FG_FORMAT", 700},
        {&kDravos, 58, "FG_PIXELDEPTH", 4000},
        {&kDravos, 59, "FG_CAMERASIMULATOR_ENABLE", 30099},
        {&kDravos, 88, "FG_PROCESSING_INVERT", 300005},
        {&kDravos, 89, "FG_SCALINGFACTOR_RED", 13000},
        {&kDravos, 90, "FG_SCALINGFACTOR_BLUE", 13010},
        {&kDravos, 91, "FG_SCALINGFACTOR_GREEN", 13030},
        {&kDravos, 92, "FG_AREATRIGGERMODE", 300200},
        {&kDravos, 155, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    };
    // Checks both name and numeric id at fixed positions, which pins the registry's index order as
    // well as its contents.
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.variant) + " index " + std::to_string(row.index));
        EXPECT_EQ(records(row.variant)[row.index].name, row.name);
        EXPECT_EQ(records(row.variant)[row.index].id, row.id);
    }
    // Name lookup matches exactly: correct case finds the record, lowercase does not, and names of
    // features a variant lacks give nullptr.
    EXPECT_EQ(record(&kTavrin, "FG_WIDTH")->id, 100);
    EXPECT_EQ(record(&kTavrin, "fg_width"), nullptr);
    EXPECT_EQ(record(&kSelvar, "FG_BAYERINIT"), nullptr);
    EXPECT_EQ(record(&kDravos, "FG_BITALIGNMENT"), nullptr);
}

TEST(DualAreaSdkParameters, DescriptionsByName) {
    EXPECT_EQ(descriptionOf(&kTavrin, "FG_WIDTH"), "Image width of the acquisition ROI.");
    EXPECT_EQ(descriptionOf(&kTavrin, "FG_HAP_FILE"),
              "The name of the Hardware-Applet (HAP) file on which this Kestrum is based.");
    // A known parameter with an empty description gives "", unlike the unknown name on the next
    // line, which gives nullopt.
    EXPECT_EQ(descriptionOf(&kTavrin, "FG_DMA_PORT"), "");
    EXPECT_EQ(descriptionOf(&kTavrin, "DRA_BoardId"), std::nullopt);
    // The same SDK name carries a different description on Dravos than on Tavrin; the consistency
    // test below exempts these scaling-factor names.
    EXPECT_EQ(descriptionOf(&kTavrin, "FG_SCALINGFACTOR_RED"),
              "Red gain of the Bayer white balancing.");
    EXPECT_EQ(descriptionOf(&kDravos, "FG_SCALINGFACTOR_RED"),
              "Red gain of the Rgb white balancing.");
    EXPECT_EQ(descriptionOf(&kDravos, "FG_SCALINGFACTOR_GREEN"),
              "Green gain of the Rgb white balancing.");
    EXPECT_EQ(descriptionOf(&kSelvar, "FG_LUT_ENABLE"),
              "Switch the LUT and processing functionality on or off.");
    EXPECT_EQ(descriptionOf(&kSelvar, "FG_LUT_VALUE"), "Field with LUT Values.");
    EXPECT_EQ(descriptionOf(&kSelvar, "FG_BAYERINIT"), std::nullopt);
    EXPECT_EQ(descriptionOf(&kTavrin, "FG_DEBUGREADY"), "Debug-Interface, Internal Use ONLY.");

    // The seven empty descriptions are exactly the SDK-level parameters.
    for (T v : kDualAreaApplets) {
        // Collects the names with empty descriptions in this variant; the set must equal the same
        // seven names on every variant.
        std::set<std::string_view> empty;
        for (const SdkParameter& p : records(v)) {
            if (p.description.empty()) empty.insert(p.name);
        }
        EXPECT_EQ(empty, (std::set<std::string_view>{
                             "FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",
                             "FG_NR_OF_CAMS", "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"}))
            << nameOf(v);
    }
}

// A name shared with Tavrin keeps Tavrin's id; names and ids are unique per variant.
TEST(DualAreaSdkParameters, VariantsAreConsistent) {
    for (T v : kDualAreaApplets) {
        SCOPED_TRACE(nameOf(v));
        // Sets used only to detect repeats: insert(...).second is false when a name or id was
        // already seen.
        std::set<std::string_view> names;
        std::set<std::int32_t> ids;
        for (const SdkParameter& p : records(v)) {
            EXPECT_TRUE(names.insert(p.name).second) << p.name;
            EXPECT_TRUE(ids.insert(p.id).second) << p.id;
            // Ids must lie strictly between 0 and 1000000.
            EXPECT_GT(p.id, 0);
            EXPECT_LT(p.id, 1000000);
            // Only names that also exist in Tavrin are compared against Tavrin's record.
            if (const SdkParameter* base = record(&kTavrin, p.name)) {
                EXPECT_EQ(p.id, base->id) << p.name;
                // Dravos scaling-factor descriptions deliberately differ, as the Rgb and Bayer
                // texts above show, so their descriptions are skipped; their ids are still
                // compared.
                if (v != &kDravos || p.name.find("SCALINGFACTOR") == std::string_view::npos) {
                    EXPECT_EQ(p.description, base->description) << p.name;
                }
            }
        }
    }
}

// ---- Events

TEST(DualAreaEvents, SixtyFourRowsInTwoHalves) {
    // The event table is read from Tavrin, but the checks further down require every variant to
    // point at this same array.
    const auto rows = (&kTavrin)->events;
    ASSERT_EQ(rows.size(), 64U);
    EXPECT_EQ(rows[0].sdkName, "FG_OVERFLOW_CAM0");
    EXPECT_EQ(rows[0].designName, "Device1_Process0_Overflow_Overflow");
    EXPECT_EQ(rows[32].sdkName, "FG_OVERFLOW_CAM1");
    EXPECT_EQ(rows[32].designName, "Device1_Process1_Overflow_Overflow");
    EXPECT_EQ(rows[34].sdkName, "FG_END_OF_FRAME_CAM_PORT_1");
    EXPECT_EQ(rows[63].designName,
              "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent");
    // Rows 3 to 26 (24 rows) repeat at rows 35 to 58 with identical SDK and design names.
    for (std::size_t row = 3; row <= 26; ++row) {
        EXPECT_EQ(rows[row + 32].sdkName, rows[row].sdkName);
        EXPECT_EQ(rows[row + 32].designName, rows[row].designName);
    }
    std::set<std::string_view> sdkNames;
    for (const SdkEvent& e : rows)
        sdkNames.insert(e.sdkName);
    EXPECT_EQ(sdkNames.size(), 40U);  // 24 trigger-input names appear twice

    // 64 rows minus the 24 repeats leave 40 distinct names. The design-event list also has 40
    // entries, and its indexes 0, 32 and 39 match the design names of rows 0, 32 and 63.
    const auto design = std::span<const std::string_view>(detail::kDualDesignEvents);
    ASSERT_EQ(design.size(), 40U);
    EXPECT_EQ(design[0], "Device1_Process0_Overflow_Overflow");
    EXPECT_EQ(design[32], "Device1_Process1_Overflow_Overflow");
    EXPECT_EQ(design[39], rows[63].designName);
    for (T v : kDualAreaApplets)
        EXPECT_EQ((v)->events.data(), rows.data());
}

// ---- Enumeration entries

TEST(DualAreaEnumEntries, CountsAndRecords) {
    // Entry counts exceed symbol counts (205 against 148 on Tavrin) because the same symbol
    // appears in several runs, for example VCC at records 97 and 155.
    EXPECT_EQ(entries(&kTavrin).size(), 205U);
    EXPECT_EQ(entries(&kSelvar).size(), 201U);
    EXPECT_EQ(entries(&kDravos).size(), 187U);
    EXPECT_EQ((&kTavrin)->symbols.size(), 148U);
    EXPECT_EQ((&kSelvar)->symbols.size(), 144U);
    EXPECT_EQ((&kDravos)->symbols.size(), 130U);

    struct Row {
        T variant;
        std::size_t record;
        std::string_view label;
        std::int32_t value;
        std::string_view symbol;
    };
    // Sampled records per variant. The hexadecimal geometry value is compared as written, bit for
    // bit.
    const Row rows[] = {
        {&kTavrin, 0, "Yes", 1, "FG_YES"},
        {&kTavrin, 4, "Apply", 1, "FG_APPLY"},
        {&kTavrin, 31, "1X-1Y", 0x01100110, "FG_GEOMETRY_1X_1Y"},
        {&kTavrin, 50, "4X-1Y", 68157712, "FG_GEOMETRY_4X_1Y"},
        {&kTavrin, 55, "Color 24bit", 2, "FG_COL24"},
        {&kTavrin, 74, "Blue Followed By Green", 1, "BlueFollowedByGreen"},
        {&kTavrin, 85, "GPI Trigger Source 4 (not available on Brevlane)", 4, "TRGINSRC_GPI_4"},
        {&kTavrin, 97, "Vcc", 5, "VCC"},
        {&kTavrin, 146, "Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
        {&kTavrin, 154, "Synchronized", 3, "ATM_SYNCHRONIZED"},
        {&kTavrin, 155, "Vcc", 5, "VCC"},
        {&kTavrin, 204, "Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
        {&kSelvar, 55, "Gray 8bit", 3, "FG_GRAY"},
        {&kSelvar, 58, "Gray 16bit", 1, "FG_GRAY16"},
        {&kSelvar, 71, "Generator", 1, "ATM_GENERATOR"},
        {&kSelvar, 93, "Vcc", 5, "VCC"},
        {&kSelvar, 150, "Synchronized", 3, "ATM_SYNCHRONIZED"},
        {&kSelvar, 151, "Vcc", 5, "VCC"},
        {&kDravos, 4, "1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
        {&kDravos, 5, "Initialize", 0, "FG_INITIALIZE"},
        {&kDravos, 14, "Apply", 1, "FG_APPLY"},
        {&kDravos, 15, "EndOfLine", 0, "FG_ENDOFLINE"},
        {&kDravos, 17, "1X-1Y", 0x01100110, "FG_GEOMETRY_1X_1Y"},
        {&kDravos, 41, "Color 24bit", 2, "FG_COL24"},
        {&kDravos, 42, "Camera", 0, "FG_CAMPORT"},
        {&kDravos, 44, "Horizontal", 1, "FG_HORIZONTAL"},
        {&kDravos, 47, "Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
        {&kDravos, 57, "Generator", 1, "ATM_GENERATOR"},
        {&kDravos, 186, "Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
    };
    // Checks label, value and symbol of each record, so a shift in the table's order fails here.
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.variant) + " record " + std::to_string(row.record));
        const EnumEntry& e = entries(row.variant)[row.record];
        EXPECT_EQ(e.label, row.label);
        EXPECT_EQ(e.value, row.value);
        EXPECT_EQ(e.symbol, row.symbol);
    }
}

TEST(DualAreaEnumEntries, ValueBySymbolicName) {
    // Looks values up by symbol only. Misspelt, lowercase, padded or empty names and symbols of
    // features the variant lacks all give nullopt.
    EXPECT_EQ(symbolValue(&kTavrin, "FG_APPLY"), 1);
    EXPECT_EQ(symbolValue(&kTavrin, "ATM_SYNCHRONIZED"), 3);
    EXPECT_EQ(symbolValue(&kTavrin, "TRGINSRC_FRONT_GPI_0"), 16);
    EXPECT_EQ(symbolValue(&kTavrin, "fg_apply"), std::nullopt);
    EXPECT_EQ(symbolValue(&kTavrin, "FG_APPLY "), std::nullopt);
    EXPECT_EQ(symbolValue(&kTavrin, ""), std::nullopt);
    EXPECT_EQ(symbolValue(&kSelvar, "FG_GRAY16"), 1);
    EXPECT_EQ(symbolValue(&kSelvar, "FG_COL24"), std::nullopt);
    EXPECT_EQ(symbolValue(&kDravos, "FG_CL_RGB"), 500);
    EXPECT_EQ(symbolValue(&kDravos, "FG_CL_DUALTAP_8_BIT"), std::nullopt);
    EXPECT_EQ(symbolValue(&kTavrin, "CAM_B_NOT_PULSEGEN0"), 64);
    // Every record is found under its symbol with its value.
    for (T v : kDualAreaApplets) {
        // This passes only if every repeated symbol carries the same value in each record where it
        // appears, since the symbol table holds one value per symbol.
        for (const EnumEntry& e : entries(v))
            EXPECT_EQ(symbolValue(v, e.symbol), e.value);
    }
}

TEST(DualAreaEnumEntries, RunsPointIntoTheTable) {
    const auto table = entries(&kTavrin);
    const auto signals0 = runOf(&kTavrin, EnumRun::SignalSourceProcess0);
    const auto signals1 = runOf(&kTavrin, EnumRun::SignalSourceProcess1);
    // Run offsets are fixed: Process0 signal sources start at record 97 and Process1 at record
    // 155. With 50 entries, the Process1 run ends at 205, the end of Tavrin's table.
    EXPECT_EQ(signals0.data(), table.data() + 97);
    EXPECT_EQ(signals1.data(), table.data() + 155);
    EXPECT_EQ(signals1.size(), 50U);
    EXPECT_EQ(runOf(&kTavrin, EnumRun::AreaTriggerModeProcess1).size(), 4U);
    EXPECT_EQ(runOf(&kTavrin, EnumRun::AreaTriggerModeProcess0).size(), 3U);
    // A feature a variant lacks has an empty run instead of a missing slot, so every EnumRun index
    // stays valid on every variant.
    EXPECT_TRUE(runOf(&kSelvar, EnumRun::BayerPattern).empty());
    EXPECT_TRUE(runOf(&kDravos, EnumRun::BitAlignment).empty());
    EXPECT_EQ(runOf(&kDravos, EnumRun::OutputFormat).size(), 1U);
    EXPECT_EQ(runOf(&kSelvar, EnumRun::OutputFormat)[0].symbol, "FG_GRAY");
    // Every run of every variant lies inside the table, and together they cover it.
    for (T v : kDualAreaApplets) {
        std::size_t covered = 0;
        // Walks every run index from 0 to kEnumRunCount - 1.
        for (std::size_t r = 0; r < kEnumRunCount; ++r) {
            const auto run = runOf(v, static_cast<EnumRun>(r));
            // Empty runs are skipped because their data pointer is not checked against the table
            // bounds.
            if (run.empty()) continue;
            EXPECT_GE(run.data(), entries(v).data());
            EXPECT_LE(run.data() + run.size(), entries(v).data() + entries(v).size());
            covered += run.size();
        }
        // The run sizes must add up exactly to the table's size, so no entry is left outside every
        // run.
        EXPECT_EQ(covered, entries(v).size()) << nameOf(v);
    }
}

// ---- Identity and Info data

TEST(DualAreaIdentity, TextsAndConstants) {
    for (T v : kDualAreaApplets) {
        SCOPED_TRACE(nameOf(v));
        // Identity fields that are equal on all three variants are checked in this loop; the
        // constants after it are specific to one variant.
        const auto& id = v->identity;
        // The HAP file name is the fixed name followed by ".hap".
        EXPECT_EQ(id.hapFileName, nameOf(v) + ".hap");
        EXPECT_EQ(id.vendorName, "Orvane GmbH");
        EXPECT_EQ(id.version, "0.3");
        EXPECT_EQ(id.loadAppletId, 0);
        EXPECT_EQ(id.processCount, 2);
        EXPECT_EQ(id.category, "Kestrum:Area");
        // Each GUID has 36 characters in the 8-4-4-4-12 layout: hyphens at indexes 8, 13, 18 and
        // 23 and lowercase hex digits elsewhere.
        for (std::string_view guid : {id.guid1, id.guid2}) {
            ASSERT_EQ(guid.size(), 36U);
            for (std::size_t i = 0; i < guid.size(); ++i) {
                if (i == 8 || i == 13 || i == 18 || i == 23) {
                    EXPECT_EQ(guid[i], '-');
                } else {
                    EXPECT_TRUE(std::strchr("0123456789abcdef", guid[i]) != nullptr) << guid;
                }
            }
        }
        // Texts handed out as C strings end in NUL.
        EXPECT_EQ(id.description.data()[id.description.size()], '\0');

        // The icon span's length must equal iconSize, and the icon must begin with the standard
        // 8-byte PNG file signature.
        const auto icon = v->icon;
        EXPECT_EQ(icon.size(), id.iconSize);
        const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), icon.begin()));

        // The stamp is infoVersion followed by 16 more characters, with a '.' right after the
        // version and another '.' 7 from the end. For a 3-character version, the stamp has 19
        // characters with dots at indexes 3 and 12. It must also be NUL-terminated.
        const std::string_view stamp = v->infoStamp;
        ASSERT_EQ(stamp.size(), id.infoVersion.size() + 16);
        EXPECT_EQ(stamp.substr(0, id.infoVersion.size() + 1), std::string(id.infoVersion) + ".");
        EXPECT_EQ(stamp[stamp.size() - 7], '.');
        EXPECT_EQ(stamp.data()[stamp.size()], '\0');
    }
    // Constants specific to one variant, each checked exactly.
    EXPECT_EQ((&kTavrin)->identity.iconSize, 3205U);
    EXPECT_EQ((&kSelvar)->identity.perPortValue, 9);
    EXPECT_EQ((&kDravos)->identity.type0x350Answer, 1);
    EXPECT_EQ((&kDravos)->identity.tags,
              "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl");
}

// A parameter's start value is its record's; start values of enumerations are
// values of the run its catalogue row shows on port 0.
TEST(DualAreaSdkParameters, StartValuesFromTheRecords) {
    struct Row {
        T variant;
        std::string_view name;
        std::int64_t start;
    };
    const Row rows[] = {
        {&kTavrin, "FG_FORMAT", 2},
        {&kTavrin, "FG_TAPGEOMETRY", 0x01100110},
        {&kSelvar, "FG_FORMAT", 3},
        {&kSelvar, "FG_CAMERA_LINK_CAMTYPE", 108},
        {&kDravos, "FG_FORMAT", 2},
        {&kDravos, "FG_CAMERA_LINK_CAMTYPE", 500},
        {&kTavrin, "FG_TRIGGEROUT_SELECT_GPO_1", 61},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.variant) + " " + std::string(row.name));
        // The ASSERT ends the test before a missing record would be dereferenced on the next line.
        ASSERT_NE(record(row.variant, row.name), nullptr);
        EXPECT_EQ(record(row.variant, row.name)->initial.integer, row.start);
    }
    // For every settable enumeration row in each catalogue, the record's start value must be one
    // of the values in the run that the row names.
    for (T v : kDualAreaApplets) {
        for (const CatalogueRow& row : v->catalogue) {
            if (row.kind != RowKind::Enumeration) continue;
            const SdkParameter* p = record(v, row.name);
            ASSERT_NE(p, nullptr) << row.name;
            // Parameters without the kSettable flag are skipped, so their start values are not
            // checked against a run.
            if ((p->flags & px5::applet::kSettable) == 0) continue;
            // row.run is converted to EnumRun and used as a run index.
            const auto run = runOf(v, static_cast<EnumRun>(row.run));
            EXPECT_TRUE(
                std::any_of(run.begin(), run.end(),
                            [&](const EnumEntry& e) { return e.value == p->initial.integer; }))
                << nameOf(v) << " " << row.name;
        }
    }
    // The lookup tables: 4096 entries, 256 on the RGB applet, one table on the gray one.
    for (const auto& [v, entries, tables] :
         {std::tuple{&kTavrin, 4096U, 3}, std::tuple{&kSelvar, 4096U, 1},
          std::tuple{&kDravos, 256U, 3}}) {
        // Inside this loop, entries is the expected element count from the tuple, not the helper
        // function of the same name.
        int lutRows = 0;
        for (const CatalogueRow& row : v->catalogue) {
            // Only IntegerArray rows count as lookup tables; each must have the expected element
            // count, and their number must equal the expected table count.
            if (row.kind != RowKind::IntegerArray) continue;
            ++lutRows;
            EXPECT_EQ(row.elementCount, entries) << nameOf(v) << " " << row.name;
        }
        EXPECT_EQ(lutRows, tables) << nameOf(v);
    }
}

}  // namespace
