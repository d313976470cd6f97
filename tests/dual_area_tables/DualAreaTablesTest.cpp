/*
 * Checks the compile-time tables of the three dual-area variants: design parameters by slot, SDK
 * parameters with ids and descriptions, events, enumeration entries and their runs, identity texts
 * and per-port defaults. Tavrin serves as the base, and the other variants must agree with it on
 * every row they share. The lookups report a miss in different ways: gwSlot returns the table
 * size, findSdkParameter returns nullptr, and enumValue and sdkParameterDescription return
 * nullopt. Several lookups are constexpr and are also checked with static_assert.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "DualAreaTables.h"

namespace {

using namespace px5::dual_area;
using V = DualAreaVariant;

// Copies the applet name into a std::string so it can be joined with other text for SCOPED_TRACE.
std::string nameOf(V v) {
    return std::string(appletName(v));
}

// ---- Design-parameter id table

TEST(DualAreaGwParameters, CountsAndAccessorsPerVariant) {
    struct Expect {
        V variant;
        std::size_t slots, writers, readers;
    };
    // ReadWrite rows count as both writers and readers. For Tavrin that gives 229 + 23 = 252
    // writers and 45 + 23 = 68 readers out of 229 + 45 + 23 = 297 slots.
    for (const Expect& e : {Expect{V::Tavrin, 297, 252, 68}, Expect{V::Selvar, 285, 240, 68},
                            Expect{V::Dravos, 261, 218, 66}}) {
        SCOPED_TRACE(nameOf(e.variant));
        const auto table = gwParameters(e.variant);
        EXPECT_EQ(table.size(), e.slots);
        EXPECT_EQ(std::count_if(table.begin(), table.end(),
                                [](const GwParameter& p) { return isWritable(p.access); }),
                  static_cast<long>(e.writers));
        EXPECT_EQ(std::count_if(table.begin(), table.end(),
                                [](const GwParameter& p) { return isReadable(p.access); }),
                  static_cast<long>(e.readers));
    }
}

TEST(DualAreaGwParameters, TavrinAccessAndTypeCounts) {
    const auto table = gwParameters(V::Tavrin);
    auto count = [&](auto pred) { return std::count_if(table.begin(), table.end(), pred); };
    EXPECT_EQ(count([](const GwParameter& p) { return p.access == GwAccess::Write; }), 229);
    EXPECT_EQ(count([](const GwParameter& p) { return p.access == GwAccess::Read; }), 45);
    EXPECT_EQ(count([](const GwParameter& p) { return p.access == GwAccess::ReadWrite; }), 23);
    // The seven type counts add up to the full table: 4 + 265 + 1 + 11 + 2 + 8 + 6 = 297.
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Uint; }), 4);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Int; }), 265);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Int64; }), 1);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Double; }), 11);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Text; }), 2);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::Run; }), 8);
    EXPECT_EQ(count([](const GwParameter& p) { return p.type == GwType::RunOrElement; }), 6);
}

TEST(DualAreaGwParameters, SlotsNamedByTheTable) {
    struct Row {
        V variant;
        std::size_t slot;
        std::string_view name;
        GwAccess access;
        GwType type;
    };
    const Row rows[] = {
        {V::Tavrin, 0, "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
         GwAccess::Read, GwType::Int},
        {V::Tavrin, 12, "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", GwAccess::Write,
         GwType::Run},
        {V::Tavrin, 39, "Device1_Process0_LookupTable_R_LUTcontent", GwAccess::Write,
         GwType::RunOrElement},
        {V::Tavrin, 43, "Device1_Process0_Bayer_Bayer_BayerInit", GwAccess::Write, GwType::Uint},
        {V::Tavrin, 52, "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
         GwAccess::Read, GwType::Int},
        {V::Tavrin, 97, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select",
         GwAccess::Write, GwType::Int},
        {V::Tavrin, 105, "Device1_Process0_AppletProperties_AppletUid", GwAccess::Read,
         GwType::Text},
        {V::Tavrin, 120, "Device1_Process0_BoardStatus_FpgaDNA", GwAccess::Read, GwType::Int64},
        {V::Tavrin, 168, "Device1_Process1_Bayer_White_BlueCoefficient", GwAccess::Write,
         GwType::Double},
        {V::Tavrin, 174, "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
         GwAccess::ReadWrite, GwType::Int},
        {V::Tavrin, 296, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
         GwAccess::Write, GwType::Int},
        {V::Selvar, 39, "Device1_Process0_LookupTable_LookupTable_LUTcontent", GwAccess::Write,
         GwType::RunOrElement},
        {V::Selvar, 87, "Device1_Process1_LookupTable_LookupTable_LUTcontent", GwAccess::Write,
         GwType::RunOrElement},
        {V::Selvar, 154, "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number",
         GwAccess::Write, GwType::Int},
        {V::Selvar, 155, "Device1_Process0_LookupTable_EnableLUT_Value", GwAccess::Write,
         GwType::Int},
        {V::Selvar, 156, "Device1_Process1_LookupTable_EnableLUT_Value", GwAccess::Write,
         GwType::Int},
        {V::Selvar, 284, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
         GwAccess::Write, GwType::Int},
        {V::Dravos, 0, "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", GwAccess::Read,
         GwType::Int},
        {V::Dravos, 1, "Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", GwAccess::Read,
         GwType::Int},
        {V::Dravos, 37, "Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", GwAccess::Read,
         GwType::Int},
        {V::Dravos, 38, "Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", GwAccess::Read,
         GwType::Int},
        {V::Dravos, 126, "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number",
         GwAccess::Write, GwType::Int},
        {V::Dravos, 127, "Device1_Process0_WhiteBalance_White_RedCoefficient", GwAccess::Write,
         GwType::Double},
        {V::Dravos, 132, "Device1_Process1_WhiteBalance_White_GreenCoefficient", GwAccess::Write,
         GwType::Double},
        {V::Dravos, 260, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
         GwAccess::Write, GwType::Int},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.variant) + " slot " + std::to_string(row.slot));
        const GwParameter& p = gwParameters(row.variant)[row.slot];
        EXPECT_EQ(p.name, row.name);
        EXPECT_EQ(p.access, row.access);
        EXPECT_EQ(p.type, row.type);
        // gwSlot must give back the slot of the name stored there, so looking up by slot and
        // looking up by name agree.
        EXPECT_EQ(gwSlot(row.variant, row.name), row.slot);
    }
    static_assert(gwSlot(V::Tavrin, "Device1_Process0_CameraSimulator_Frame_Divisor") == 149);
    // Selvar has 285 slots, so a result of 285 means the name is absent from that variant.
    static_assert(gwSlot(V::Selvar, "Device1_Process0_Bayer_Bayer_BayerInit") == 285);  // absent
}

// Every name a variant shares with Tavrin keeps Tavrin's relative order, access and type.
TEST(DualAreaGwParameters, VariantsKeepSharedRowsInTavrinsOrder) {
    const auto base = gwParameters(V::Tavrin);
    for (V v : {V::Selvar, V::Dravos}) {
        SCOPED_TRACE(nameOf(v));
        std::size_t lastBaseSlot = 0;
        std::size_t shared = 0;
        for (const GwParameter& p : gwParameters(v)) {
            const std::size_t baseSlot = gwSlot(V::Tavrin, p.name);
            // Rows absent from Tavrin are skipped. Shared rows must have strictly rising Tavrin
            // slots, and the first one has no earlier slot to compare against.
            if (baseSlot == base.size()) continue;
            ++shared;
            EXPECT_TRUE(shared == 1 || baseSlot > lastBaseSlot) << p.name;
            lastBaseSlot = baseSlot;
            EXPECT_EQ(p.access, base[baseSlot].access) << p.name;
            EXPECT_EQ(p.type, base[baseSlot].type) << p.name;
        }
        // Selvar shares 281 of its 285 rows and Dravos 251 of its 261, leaving 4 and 10 rows of
        // their own.
        EXPECT_EQ(shared, v == V::Selvar ? 281U : 251U);
    }
}

// Port B's camera path (slots 52 to 95) is port A's (0 to 43) with Process1.
TEST(DualAreaGwParameters, TavrinPortBlocksAreTwins) {
    const auto table = gwParameters(V::Tavrin);
    for (std::size_t slot = 0; slot < 44; ++slot) {
        std::string twin(table[slot].name);
        // Only the first "Process0" is replaced. Each of the 44 port A names must contain it,
        // since a find returning npos would make replace throw std::out_of_range.
        twin.replace(twin.find("Process0"), 8, "Process1");
        EXPECT_EQ(table[slot + 52].name, twin);
        EXPECT_EQ(table[slot + 52].access, table[slot].access);
        EXPECT_EQ(table[slot + 52].type, table[slot].type);
    }
}

// ---- SDK parameter registry and descriptions

TEST(DualAreaSdkParameters, CountsAndIndexOrder) {
    EXPECT_EQ(sdkParameters(V::Tavrin).size(), 159U);
    EXPECT_EQ(sdkParameters(V::Selvar).size(), 154U);
    EXPECT_EQ(sdkParameters(V::Dravos).size(), 156U);

    struct Row {
        V variant;
        std::size_t index;
        std::string_view name;
        std::int32_t id;
    };
    const Row rows[] = {
        {V::Tavrin, 0, "FG_TIMEOUT", 600},
        {V::Tavrin, 19, "FG_ALTERNATIVE_BOARD_DETECTION", 200381},
        {V::Tavrin, 20, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379},
        {V::Tavrin, 51, "FG_WIDTH", 100},
        {V::Tavrin, 158, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
        {V::Selvar, 77, "FG_IMG_SELECT", 25111},
        {V::Selvar, 78, "FG_LUT_ENABLE", 12030},
        {V::Selvar, 82, "FG_LUT_OUT_BITS", 300008},
        {V::Selvar, 83, "FG_LUT_VALUE", 300001},
        {V::Selvar, 89, "FG_PROCESSING_INVERT", 300005},
        {V::Selvar, 90, "FG_AREATRIGGERMODE", 300200},
        {V::Selvar, 153, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
        {V::Dravos, 57, "FG_FORMAT", 700},
        {V::Dravos, 58, "FG_PIXELDEPTH", 4000},
        {V::Dravos, 59, "FG_CAMERASIMULATOR_ENABLE", 30099},
        {V::Dravos, 88, "FG_PROCESSING_INVERT", 300005},
        {V::Dravos, 89, "FG_SCALINGFACTOR_RED", 13000},
        {V::Dravos, 90, "FG_SCALINGFACTOR_BLUE", 13010},
        {V::Dravos, 91, "FG_SCALINGFACTOR_GREEN", 13030},
        {V::Dravos, 92, "FG_AREATRIGGERMODE", 300200},
        {V::Dravos, 155, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.variant) + " index " + std::to_string(row.index));
        EXPECT_EQ(sdkParameters(row.variant)[row.index].name, row.name);
        EXPECT_EQ(sdkParameters(row.variant)[row.index].id, row.id);
    }
    static_assert(sdkId(V::Tavrin, "FG_WIDTH") == 100);
    // The lookup is exact and case-sensitive, and it does not cross variants.
    EXPECT_EQ(findSdkParameter(V::Tavrin, "fg_width"), nullptr);
    EXPECT_EQ(findSdkParameter(V::Selvar, "FG_BAYERINIT"), nullptr);
    EXPECT_EQ(findSdkParameter(V::Dravos, "FG_BITALIGNMENT"), nullptr);
}

TEST(DualAreaSdkParameters, DescriptionsByName) {
    EXPECT_EQ(sdkParameterDescription(V::Tavrin, "FG_WIDTH"),
              "Image width of the acquisition ROI.");
    EXPECT_EQ(sdkParameterDescription(V::Tavrin, "FG_HAP_FILE"),
              "The name of the Hardware-Applet (HAP) file on which this Kestrum is based.");
    // An empty description and nullopt mean different things: FG_DMA_PORT is known but has no
    // text, while a name missing from the registry gives nullopt.
    EXPECT_EQ(sdkParameterDescription(V::Tavrin, "FG_DMA_PORT"), "");
    EXPECT_EQ(sdkParameterDescription(V::Tavrin, "DRA_BoardId"), std::nullopt);
    EXPECT_EQ(sdkParameterDescription(V::Tavrin, "FG_SCALINGFACTOR_RED"),
              "Red gain of the Bayer white balancing.");
    EXPECT_EQ(sdkParameterDescription(V::Dravos, "FG_SCALINGFACTOR_RED"),
              "Red gain of the Rgb white balancing.");
    EXPECT_EQ(sdkParameterDescription(V::Dravos, "FG_SCALINGFACTOR_GREEN"),
              "Green gain of the Rgb white balancing.");
    EXPECT_EQ(sdkParameterDescription(V::Selvar, "FG_LUT_ENABLE"),
              "Switch the LUT and processing functionality on or off.");
    EXPECT_EQ(sdkParameterDescription(V::Selvar, "FG_LUT_VALUE"), "Field with LUT Values.");
    EXPECT_EQ(sdkParameterDescription(V::Selvar, "FG_BAYERINIT"), std::nullopt);
    EXPECT_EQ(sdkParameterDescription(V::Tavrin, "FG_DEBUGREADY"),
              "Debug-Interface, Internal Use ONLY.");

    // The seven empty descriptions are exactly the SDK-level parameters.
    for (V v : kAllVariants) {
        std::set<std::string_view> empty;
        for (const SdkParameter& p : sdkParameters(v)) {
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
    for (V v : kAllVariants) {
        SCOPED_TRACE(nameOf(v));
        std::set<std::string_view> names;
        std::set<std::int32_t> ids;
        for (const SdkParameter& p : sdkParameters(v)) {
            EXPECT_TRUE(names.insert(p.name).second) << p.name;
            EXPECT_TRUE(ids.insert(p.id).second) << p.id;
            EXPECT_GT(p.id, 0);
            EXPECT_LT(p.id, 1000000);
            if (const SdkParameter* base = findSdkParameter(V::Tavrin, p.name)) {
                EXPECT_EQ(p.id, base->id) << p.name;
                // A shared name keeps Tavrin's description everywhere except the Dravos scaling
                // factors, whose texts differ as shown above.
                if (v != V::Dravos || p.name.find("SCALINGFACTOR") == std::string_view::npos) {
                    EXPECT_EQ(p.description, base->description) << p.name;
                }
            }
        }
    }
}

// ---- Events

TEST(DualAreaEvents, SixtyFourRowsInTwoHalves) {
    const auto rows = sdkEvents(V::Tavrin);
    ASSERT_EQ(rows.size(), 64U);
    EXPECT_EQ(rows[0].sdkName, "FG_OVERFLOW_CAM0");
    EXPECT_EQ(rows[0].designName, "Device1_Process0_Overflow_Overflow");
    EXPECT_EQ(rows[32].sdkName, "FG_OVERFLOW_CAM1");
    EXPECT_EQ(rows[32].designName, "Device1_Process1_Overflow_Overflow");
    EXPECT_EQ(rows[34].sdkName, "FG_END_OF_FRAME_CAM_PORT_1");
    EXPECT_EQ(rows[63].designName,
              "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent");
    // Rows 3 to 26, 24 in all, repeat 32 rows later, which leaves 64 - 24 = 40 distinct SDK names.
    for (std::size_t row = 3; row <= 26; ++row) {
        EXPECT_EQ(rows[row + 32].sdkName, rows[row].sdkName);
        EXPECT_EQ(rows[row + 32].designName, rows[row].designName);
    }
    std::set<std::string_view> sdkNames;
    for (const SdkEvent& e : rows)
        sdkNames.insert(e.sdkName);
    EXPECT_EQ(sdkNames.size(), 40U);  // 24 trigger-input names appear twice

    const auto design = designEvents(V::Tavrin);
    // The 40 design names match rows 0 to 31 followed by the eight second-half rows that are not
    // repeats (32 to 34 and 59 to 63), as design[32] and design[39] check.
    ASSERT_EQ(design.size(), 40U);
    EXPECT_EQ(design[0], "Device1_Process0_Overflow_Overflow");
    EXPECT_EQ(design[32], "Device1_Process1_Overflow_Overflow");
    EXPECT_EQ(design[39], rows[63].designName);
    for (V v : kAllVariants)
        EXPECT_EQ(sdkEvents(v).data(), rows.data());
}

// ---- Enumeration entries

TEST(DualAreaEnumEntries, CountsAndRecords) {
    EXPECT_EQ(enumEntries(V::Tavrin).size(), 205U);
    EXPECT_EQ(enumEntries(V::Selvar).size(), 201U);
    EXPECT_EQ(enumEntries(V::Dravos).size(), 187U);
    // The symbol counts are lower than the record counts. The rows below show symbols such as VCC
    // and NOT_PULSEGEN3 in more than one record.
    EXPECT_EQ(enumSymbolCount(V::Tavrin), 148U);
    EXPECT_EQ(enumSymbolCount(V::Selvar), 144U);
    EXPECT_EQ(enumSymbolCount(V::Dravos), 130U);

    struct Row {
        V variant;
        std::size_t record;
        std::string_view label;
        std::int32_t value;
        std::string_view symbol;
    };
    const Row rows[] = {
        {V::Tavrin, 0, "Yes", 1, "FG_YES"},
        {V::Tavrin, 4, "Apply", 1, "FG_APPLY"},
        {V::Tavrin, 31, "1X-1Y", 0x01100110, "FG_GEOMETRY_1X_1Y"},
        {V::Tavrin, 50, "4X-1Y", 68157712, "FG_GEOMETRY_4X_1Y"},
        {V::Tavrin, 55, "Color 24bit", 2, "FG_COL24"},
        {V::Tavrin, 74, "Blue Followed By Green", 1, "BlueFollowedByGreen"},
        {V::Tavrin, 85, "GPI Trigger Source 4 (not available on Brevlane)", 4, "TRGINSRC_GPI_4"},
        {V::Tavrin, 97, "Vcc", 5, "VCC"},
        {V::Tavrin, 146, "Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
        {V::Tavrin, 154, "Synchronized", 3, "ATM_SYNCHRONIZED"},
        {V::Tavrin, 155, "Vcc", 5, "VCC"},
        {V::Tavrin, 204, "Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
        {V::Selvar, 55, "Gray 8bit", 3, "FG_GRAY"},
        {V::Selvar, 58, "Gray 16bit", 1, "FG_GRAY16"},
        {V::Selvar, 71, "Generator", 1, "ATM_GENERATOR"},
        {V::Selvar, 93, "Vcc", 5, "VCC"},
        {V::Selvar, 150, "Synchronized", 3, "ATM_SYNCHRONIZED"},
        {V::Selvar, 151, "Vcc", 5, "VCC"},
        {V::Dravos, 4, "1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
        {V::Dravos, 5, "Initialize", 0, "FG_INITIALIZE"},
        {V::Dravos, 14, "Apply", 1, "FG_APPLY"},
        {V::Dravos, 15, "EndOfLine", 0, "FG_ENDOFLINE"},
        {V::Dravos, 17, "1X-1Y", 0x01100110, "FG_GEOMETRY_1X_1Y"},
        {V::Dravos, 41, "Color 24bit", 2, "FG_COL24"},
        {V::Dravos, 42, "Camera", 0, "FG_CAMPORT"},
        {V::Dravos, 44, "Horizontal", 1, "FG_HORIZONTAL"},
        {V::Dravos, 47, "Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
        {V::Dravos, 57, "Generator", 1, "ATM_GENERATOR"},
        {V::Dravos, 186, "Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.variant) + " record " + std::to_string(row.record));
        const EnumEntry& e = enumEntries(row.variant)[row.record];
        EXPECT_EQ(e.label, row.label);
        EXPECT_EQ(e.value, row.value);
        EXPECT_EQ(e.symbol, row.symbol);
    }
}

TEST(DualAreaEnumEntries, ValueBySymbolicName) {
    EXPECT_EQ(enumValue(V::Tavrin, "FG_APPLY"), 1);
    EXPECT_EQ(enumValue(V::Tavrin, "ATM_SYNCHRONIZED"), 3);
    EXPECT_EQ(enumValue(V::Tavrin, "TRGINSRC_FRONT_GPI_0"), 16);
    // Matching is exact: a change of case, a trailing space or an empty name gives nullopt.
    // FG_COL24 is absent from Selvar's table.
    EXPECT_EQ(enumValue(V::Tavrin, "fg_apply"), std::nullopt);
    EXPECT_EQ(enumValue(V::Tavrin, "FG_APPLY "), std::nullopt);
    EXPECT_EQ(enumValue(V::Tavrin, ""), std::nullopt);
    EXPECT_EQ(enumValue(V::Selvar, "FG_GRAY16"), 1);
    EXPECT_EQ(enumValue(V::Selvar, "FG_COL24"), std::nullopt);
    EXPECT_EQ(enumValue(V::Dravos, "FG_CL_RGB"), 500);
    EXPECT_EQ(enumValue(V::Dravos, "FG_CL_DUALTAP_8_BIT"), std::nullopt);
    static_assert(enumValue(V::Tavrin, "CAM_B_NOT_PULSEGEN0") == 64);
    // Every record is found under its symbol with its value.
    for (V v : kAllVariants) {
        // Because repeated symbols are also checked, records that share a symbol must share its
        // value too, for example VCC 5 at records 97 and 155.
        for (const EnumEntry& e : enumEntries(v))
            EXPECT_EQ(enumValue(v, e.symbol), e.value);
    }
}

TEST(DualAreaEnumEntries, RunsPointIntoTheTable) {
    const auto table = enumEntries(V::Tavrin);
    const auto signals0 = enumRun(V::Tavrin, EnumRun::SignalSourceProcess0);
    const auto signals1 = enumRun(V::Tavrin, EnumRun::SignalSourceProcess1);
    // Runs are spans into the variant's own table. Tavrin's second signal-source run covers
    // records 155 to 204, the last 50 of 205.
    EXPECT_EQ(signals0.data(), table.data() + 97);
    EXPECT_EQ(signals1.data(), table.data() + 155);
    EXPECT_EQ(signals1.size(), 50U);
    EXPECT_EQ(enumRun(V::Tavrin, EnumRun::AreaTriggerModeProcess1).size(), 4U);
    EXPECT_EQ(enumRun(V::Tavrin, EnumRun::AreaTriggerModeProcess0).size(), 3U);
    EXPECT_TRUE(enumRun(V::Selvar, EnumRun::BayerPattern).empty());
    EXPECT_TRUE(enumRun(V::Dravos, EnumRun::BitAlignment).empty());
    EXPECT_EQ(enumRun(V::Dravos, EnumRun::OutputFormat).size(), 1U);
    EXPECT_EQ(enumRun(V::Selvar, EnumRun::OutputFormat)[0].symbol, "FG_GRAY");
    // Every run of every variant lies inside the table, and together they cover it.
    for (V v : kAllVariants) {
        std::size_t covered = 0;
        for (std::size_t r = 0; r < kEnumRunCount; ++r) {
            const auto run = enumRun(v, static_cast<EnumRun>(r));
            // A variant without a feature gets an empty run, which is skipped. The run sizes must
            // add up to the table size.
            if (run.empty()) continue;
            EXPECT_GE(run.data(), enumEntries(v).data());
            EXPECT_LE(run.data() + run.size(), enumEntries(v).data() + enumEntries(v).size());
            covered += run.size();
        }
        EXPECT_EQ(covered, enumEntries(v).size()) << nameOf(v);
    }
}

// ---- Identity and Info data

TEST(DualAreaIdentity, TextsAndConstants) {
    for (V v : kAllVariants) {
        SCOPED_TRACE(nameOf(v));
        const DualAreaIdentity& id = identity(v);
        EXPECT_EQ(id.fixedName, appletName(v));
        EXPECT_EQ(id.hapFileName, nameOf(v) + ".hap");
        EXPECT_EQ(id.vendorName, "Orvane GmbH");
        EXPECT_EQ(id.version, "0.3");
        EXPECT_EQ(id.loadAppletId, 0);
        EXPECT_EQ(id.processCount, 2);
        EXPECT_EQ(id.category, "Kestrum:Area");
        // Each GUID has the 8-4-4-4-12 layout: dashes at 8, 13, 18 and 23, lowercase hex digits
        // everywhere else.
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

        const auto icon = appletIcon(v);
        EXPECT_EQ(icon.size(), id.iconSize);
        const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // The icon must start with the 8-byte PNG signature.
        EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), icon.begin()));

        const std::string_view stamp = infoVersionWithBuildStamp(v);
        // The stamp is infoVersion, a '.', and 15 more characters with a second '.' seven from the
        // end. For a 3-character version that means 19 characters with dots at 3 and 12.
        ASSERT_EQ(stamp.size(), id.infoVersion.size() + 16);
        EXPECT_EQ(stamp.substr(0, id.infoVersion.size() + 1), std::string(id.infoVersion) + ".");
        EXPECT_EQ(stamp[stamp.size() - 7], '.');
        EXPECT_EQ(stamp.data()[stamp.size()], '\0');
    }
    EXPECT_EQ(identity(V::Tavrin).iconSize, 3205U);
    EXPECT_EQ(identity(V::Selvar).perPortValue, 9);
    EXPECT_EQ(identity(V::Dravos).type0x350Answer, 1);
    EXPECT_EQ(identity(V::Dravos).tags,
              "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl");
}

TEST(DualAreaIdentity, PortDefaultsPerVariant) {
    EXPECT_EQ(portDefaults(V::Tavrin).format, 2);
    EXPECT_EQ(portDefaults(V::Tavrin).tapGeometry, 0x01100110);
    EXPECT_EQ(portDefaults(V::Selvar).format, 3);
    EXPECT_TRUE(portDefaults(V::Selvar).hasLutEnable);
    EXPECT_FALSE(portDefaults(V::Selvar).hasScalingFactors);
    EXPECT_EQ(portDefaults(V::Dravos).cameraLinkCamType, 500);
    EXPECT_EQ(portDefaults(V::Dravos).lutEntries, 256);
    EXPECT_FALSE(portDefaults(V::Dravos).hasBitAlignment);
    // Defaults given as enumeration entries are values of the variant's table.
    for (V v : kAllVariants) {
        const PortDefaults& d = portDefaults(v);
        auto inRun = [&](EnumRun run, std::int32_t value) {
            const auto entries = enumRun(v, run);
            return std::any_of(entries.begin(), entries.end(),
                               [&](const EnumEntry& e) { return e.value == value; });
        };
        // Each default given as an enumeration value must appear in the matching run of its own
        // variant. Tavrin's format 2 is FG_COL24, Selvar's 3 is FG_GRAY, and Dravos's 500 is
        // FG_CL_RGB.
        EXPECT_TRUE(inRun(EnumRun::CameraLinkFormat, d.cameraLinkCamType)) << nameOf(v);
        EXPECT_TRUE(inRun(EnumRun::OutputFormat, d.format)) << nameOf(v);
        EXPECT_TRUE(inRun(EnumRun::TapGeometry, d.tapGeometry)) << nameOf(v);
        EXPECT_TRUE(inRun(EnumRun::AreaTriggerModeProcess0, d.areaTriggerMode)) << nameOf(v);
        // Every trigger-output select default is checked against the Process0 signal-source run.
        for (std::int32_t select : d.triggerOutSelect) {
            EXPECT_TRUE(inRun(EnumRun::SignalSourceProcess0, select)) << nameOf(v);
        }
    }
}

}  // namespace
