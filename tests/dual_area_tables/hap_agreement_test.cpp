// The family's HAP images agree with the applets' tables: every design parameter of
// a variant's id table is in its image with a fitting type and access (and nothing
// else of the table's kind is), every design event of the SDK event table is listed
// in table order, and the output formats are the variant's FG_FORMAT entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "AppletParam.h"
#include "DualAreaAppletTables.h"
#include "DualAreaTables.h"
#include "HapSource.h"
#include "px5hap/Dravos.h"
#include "px5hap/Selvar.h"
#include "px5hap/Tavrin.h"

#if defined(PX5_HAPGEN_CORE_WRITER)
#include "px5sim/hap.h"
#endif

namespace {

using namespace px5::dual_area;
using px5::hapgen::FamilyApplet;
using px5::hapgen::Mark;
using px5::hapgen::Param;
using px5::hapgen::ValueKind;

// Parses the family source on the first call only and keeps the applets in a function-local static
// for every later test. A parse error therefore throws from whichever test calls this first.
const std::vector<FamilyApplet>& family() {
    static const std::vector<FamilyApplet> applets =
        px5::hapgen::readFamily(PX5_HAP_SOURCE_DIR "/dual_area.hapsrc", PX5_HAP_SOURCE_DIR);
    return applets;
}

using px5::applet::AppletTables;

// Finds the applet by comparing each design name with the table set's fixed name, and the first
// match wins. When no applet has that name, it throws and the calling test fails.
const FamilyApplet& appletOf(const AppletTables* tables) {
    for (const FamilyApplet& applet : family()) {
        if (applet.design.name == tables->identity.fixedName) return applet;
    }
    throw std::runtime_error("applet missing from the family source");
}

// Picks the image compiled into the binary by comparing addresses with the known table sets. Any
// table set other than kSelvar or kDravos gets Tavrin's image.
std::span<const std::byte> embeddedImage(const AppletTables* tables) {
    if (tables == &kSelvar) return px5::hap::Selvar::image();
    if (tables == &kDravos) return px5::hap::Dravos::image();
    return px5::hap::Tavrin::image();
}

// Read maps to R and Write maps to W. ReadWrite, and any value outside the three cases, falls
// through to RW.
Mark markOf(GwAccess access) {
    switch (access) {
        case GwAccess::Read:
            return Mark::R;
        case GwAccess::Write:
            return Mark::W;
        case GwAccess::ReadWrite:
            break;
    }
    return Mark::RW;
}

// Decides whether a source parameter can hold a gateway type. Uint32 and Int32 each accept either
// 32-bit kind, and Int64 accepts either 64-bit kind. Both run types need a 32-bit array: a u32[16]
// parameter fits Run but not Uint32.
bool typeFits(GwType type, const Param& param) {
    const bool int32 = param.kind == ValueKind::U32 || param.kind == ValueKind::I32;
    switch (type) {
        case GwType::Uint32:
        case GwType::Int32:
            return int32 && !param.isArray();
        case GwType::Int64:
            return (param.kind == ValueKind::U64 || param.kind == ValueKind::I64) &&
                   !param.isArray();
        case GwType::Double:
            return param.kind == ValueKind::F64 && !param.isArray();
        case GwType::Text:
            return param.kind == ValueKind::Str && !param.isArray();
        case GwType::Run:
        case GwType::RunOrElement:
            return int32 && param.isArray();
    }
    // Reached only for a type value outside the enum.
    return false;
}

// Parameters that the image carries beyond the id table: the per-camera metadata and
// the debug module, which the applet looks up by name when it needs them.
bool isMetadataOrDebug(const std::string& name) {
    // Names listed without their process prefix, so one list covers both processes.
    static constexpr std::string_view kExtra[] = {
        "Debug_Entries",
        "Debug_Name0",
        "Debug_Type0",
        "Debug_Path0",
        "OutputFormat_FG_FORMAT_NoOfInputs",
        "OutputFormat_FG_FORMAT_MaxBits",
        "CameraSimulator_OperationMode",
        "CameraSimulator_DebugFile",
        "CameraSimulator_Insert",
        "CameraSimulator_Inject_WritePixel",
        "CameraSimulator_Inject_WriteFlag",
        "CameraSimulator_Inject_ReadyForInjection",
    };
    // A view into name, used only while name is alive.
    std::string_view rest = name;
    if (!rest.starts_with("Device1_Process0_") && !rest.starts_with("Device1_Process1_")) {
        return false;
    }
    // Both accepted prefixes are 17 characters long, so this keeps the part after the prefix. For
    // example, "Device1_Process1_Debug_Name0" becomes "Debug_Name0".
    rest.remove_prefix(17);
    // The output-format inputs and their flags, numbered 0 to 9.
    for (std::string_view input :
         {"OutputFormat_FG_FORMAT_Input", "OutputFormat_FG_FORMAT_InputFlag"}) {
        // Exactly one trailing digit is accepted. "..._Input3" matches the first stem, and
        // "..._Input10" is one character too long. "..._InputFlag3" matches only the second stem,
        // because its length rules out the first.
        if (rest.size() == input.size() + 1 && rest.starts_with(input) && rest.back() >= '0' &&
            rest.back() <= '9') {
            return true;
        }
    }
    // Every other extra must equal a listed name exactly.
    return std::find(std::begin(kExtra), std::end(kExtra), rest) != std::end(kExtra);
}

class HapAgreement : public ::testing::TestWithParam<const AppletTables*> {};

// Checks in both directions. Each id-table row must find a source parameter with the same mark and
// a fitting type. The source's parameters, minus metadata and debug, must form exactly the set of
// row names, so an image-only parameter also fails.
TEST_P(HapAgreement, IdTableAndImageAgree) {
    const FamilyApplet& applet = appletOf(GetParam());
    std::set<std::string> tableNames;
    for (const GwParameter& row : GetParam()->designParameters) {
        tableNames.emplace(row.name);
        const Param* param = applet.design.findParam(std::string(row.name));
        // Asserting stops the test here, because the next lines dereference param.
        ASSERT_NE(param, nullptr) << row.name;
        EXPECT_EQ(param->mark, markOf(row.access)) << row.name;
        EXPECT_TRUE(typeFits(row.type, *param)) << row.name << " " << typeText(*param);
    }
    std::set<std::string> imageNames;
    for (const Param& param : applet.design.params) {
        if (!isMetadataOrDebug(param.name)) imageNames.insert(param.name);
    }
    EXPECT_EQ(imageNames, tableNames);
}

TEST_P(HapAgreement, EventsAndOutputFormats) {
    const FamilyApplet& applet = appletOf(GetParam());
    // The source's design events must be kDualDesignEvents, in that order.
    const auto events = std::span<const std::string_view>(detail::kDualDesignEvents);
    ASSERT_EQ(applet.design.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(applet.design.events[i].name, events[i]) << "event " << i;
    }
    // Every SDK event row finds its design event within the 64 masks.
    for (const SdkEvent& row : GetParam()->events) {
        // Takes the distance from the start to the first event named by the row; it must be below
        // 64.
        EXPECT_LT(std::find(events.begin(), events.end(), row.designName) - events.begin(), 64);
    }

    std::vector<std::string> formats;
    const px5::applet::AppletTables& tables = *GetParam();
    // enumRuns, indexed by EnumRun, gives a first/count slice into the shared enumEntries. The
    // OutputFormat slice's symbols, in table order, must equal the source's format list.
    const px5::applet::EnumSlice run =
        tables.enumRuns[static_cast<std::size_t>(EnumRun::OutputFormat)];
    for (const EnumEntry& entry : tables.enumEntries.subspan(run.first, run.count)) {
        formats.emplace_back(entry.symbol);
    }
    EXPECT_EQ(applet.outputFormats.formats, formats);
}

TEST_P(HapAgreement, LookupTablesFitTheApplet) {
    const FamilyApplet& applet = appletOf(GetParam());
    // The one attribute each lookup table must carry: max is 4095 for Tavrin, 65535 for Selvar and
    // 255 for any other variant.
    const std::string expectedMax = GetParam() == &kTavrin   ? "4095"
                                    : GetParam() == &kSelvar ? "65535"
                                                             : "255";
    // The catalogue's lookup-table rows: their entry count, one row per table.
    std::uint32_t lutEntries = 0;
    int lutRows = 0;
    for (const px5::applet::CatalogueRow& row : GetParam()->catalogue) {
        if (row.kind != px5::applet::RowKind::IntegerArray) continue;
        // Keeps the element count of the last IntegerArray row, so every lookup-table parameter is
        // compared with that one count.
        lutEntries = row.elementCount;
        ++lutRows;
    }
    int tables = 0;
    for (const GwParameter& row : GetParam()->designParameters) {
        // RunOrElement rows are the lookup-table parameters counted against the catalogue.
        if (row.type != GwType::RunOrElement) continue;
        ++tables;
        const Param& param = *applet.design.findParam(std::string(row.name));
        EXPECT_EQ(param.arrayLength, lutEntries);
        ASSERT_EQ(param.attributes.size(), 1U);
        EXPECT_EQ(param.attributes[0].key, "max");
        EXPECT_EQ(param.attributes[0].value, expectedMax);
    }
    // Two id-table parameters per catalogue lookup-table row; for example, three IntegerArray rows
    // need six RunOrElement rows.
    EXPECT_EQ(tables, 2 * lutRows);
}

TEST_P(HapAgreement, EmbeddedImageIsTheBuiltImage) {
    const FamilyApplet& applet = appletOf(GetParam());
    // validate throws HapError on a bad design before the image is rebuilt.
    px5::hapgen::validate(applet);
    const std::string expected = px5::hapgen::writeImage(applet.design);
    const std::span<const std::byte> image = embeddedImage(GetParam());
    ASSERT_EQ(image.size(), expected.size());
    // The image regenerated from the source must match the embedded bytes exactly. An edited
    // source whose embedded image was not rebuilt fails here.
    EXPECT_EQ(std::memcmp(image.data(), expected.data(), image.size()), 0);
    EXPECT_EQ(applet.design.name, GetParam()->identity.fixedName);
    // rfind starting at 20 only finds a "design <name>" line that begins at offset 20 or earlier.
    // Requiring 9 puts it right after the 9-byte "PX5HAP 1\n" header.
    EXPECT_EQ(expected.rfind("design " + applet.design.name + "\n", 20), 9U);
}

#if defined(PX5_HAPGEN_CORE_WRITER)
// The simulated board reads the embedded image as the applet hands it over: ids from
// 100001 in byte order of the names, access and types of the id table, the events at
// the indices whose masks the event table expects, and registers for DRA_ entries.
TEST_P(HapAgreement, SimulatedBoardReadsTheImage) {
    namespace core = px5sim::hap;
    const std::span<const std::byte> bytes = embeddedImage(GetParam());
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const core::Image image = core::parse(text);
    // Writing the parsed image must reproduce the text exactly, so the simulator's parser and
    // writer round-trip it.
    EXPECT_EQ(core::write(image), text);
    EXPECT_EQ(image.design, GetParam()->identity.fixedName);
    EXPECT_EQ(image.dmas, 2U);
    EXPECT_EQ(image.cams, 2U);

    for (std::size_t i = 0; i < image.params.size(); ++i) {
        // Ids must run consecutively from 100001 by position. Together with strictly increasing
        // names, this means ids follow the names' sort order and no name repeats.
        EXPECT_EQ(image.params[i].id, static_cast<std::int32_t>(100001 + i));
        if (i > 0) {
            EXPECT_LT(image.params[i - 1].name, image.params[i].name);
        }
    }
    for (const GwParameter& row : GetParam()->designParameters) {
        const core::Param* param = image.findParam(row.name);
        ASSERT_NE(param, nullptr) << row.name;
        // The board has only RO and RW, so W and RW rows both must map to RW.
        EXPECT_EQ(param->access, row.access == GwAccess::Read ? core::Access::RO : core::Access::RW)
            << row.name;
        const bool int32 = param->type == core::Type::U32 || param->type == core::Type::I32;
        switch (row.type) {
            case GwType::Uint32:
            case GwType::Int32:
                EXPECT_TRUE(int32) << row.name;
                break;
            case GwType::Int64:
                // An Int64 row must be U64 in the board's image.
                EXPECT_EQ(param->type, core::Type::U64) << row.name;
                break;
            case GwType::Double:
                EXPECT_EQ(param->type, core::Type::F64) << row.name;
                break;
            case GwType::Text:
                EXPECT_EQ(param->type, core::Type::Str) << row.name;
                break;
            case GwType::Run:
            case GwType::RunOrElement:
                EXPECT_TRUE(param->isArray()) << row.name;
                break;
        }
    }
    const auto events = std::span<const std::string_view>(detail::kDualDesignEvents);
    ASSERT_EQ(image.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Each event sits at the index equal to its table position, and every event has kind 2.
        EXPECT_EQ(image.events[i].index, i);
        EXPECT_EQ(image.events[i].name, events[i]);
        EXPECT_EQ(image.events[i].kind, 2);
    }
    std::set<std::uint32_t> widths;
    std::set<bool> access;
    for (const core::Register& reg : image.registers) {
        widths.insert(reg.width);
        access.insert(reg.writable);
        EXPECT_LE(reg.id, 999999U);  // every register gets its DRA_ entry
    }
    // The register widths must be exactly these five values. Two distinct access values mean both
    // writable and read-only registers are present.
    EXPECT_EQ(widths, (std::set<std::uint32_t>{8, 16, 32, 40, 64}));
    EXPECT_EQ(access.size(), 2U);
}
#endif

// Instantiates every HapAgreement test once for each table set in kDualAreaApplets.
PX5_APPLET_TESTS(DualArea, HapAgreement, kDualAreaApplets);

}  // namespace
