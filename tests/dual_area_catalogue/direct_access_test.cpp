// The "Direct Register Access" and "Direct GW Access" sections.
#include "DualAreaAppletTables.h"
#include "tree/DirectAccessSections.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DualAreaCatalogue.h"
#include "ParameterInfoTree.h"

namespace {

using namespace px5::applet;
using namespace px5::dual_area;

// Expects 2^width - 1 for widths 1 to 63, for example 33 giving 8589934591. Widths of zero or
// below give 0, and widths of 64 or more give UINT64_MAX, where a plain 64-bit shift by 64 would
// be undefined.
TEST(RegisterSection, MaximumIsAllWidthBitsWithoutOverflow) {
    EXPECT_EQ(registerMaximum(-3), 0u);
    EXPECT_EQ(registerMaximum(0), 0u);
    EXPECT_EQ(registerMaximum(1), 1u);
    EXPECT_EQ(registerMaximum(31), 0x7FFFFFFFu);
    EXPECT_EQ(registerMaximum(32), 0xFFFFFFFFu);
    EXPECT_EQ(registerMaximum(33), 8589934591u);
    EXPECT_EQ(registerMaximum(63), 0x7FFFFFFFFFFFFFFFu);
    EXPECT_EQ(registerMaximum(64), UINT64_MAX);
    EXPECT_EQ(registerMaximum(200), UINT64_MAX);
}

// Each description is {name, id, width, writable}. Index keys are 1000000 plus the id, labels read
// "name (width)", and SDK names read "DRA_name".
TEST(RegisterSection, DescribesEachRegisterByWidthAndAccess) {
    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    // A category already on port 1 lets the test show that the register section becomes the port's
    // root, placed in front of the existing categories.
    tree.addCategory(1, nullptr, "Miscellaneous");
    const std::vector<RegisterDescription> registers = {
        {"Control", 7, 32, true}, {"Wide", 8, 33, false}, {"Counter", 9, 64, true},
        {"Huge", 10, 96, true},   {"Bit", 11, 1, false},
    };
    // Children keep the order of the input list, so "Control" is child 0.
    buildRegisterSection(tree, index, 1, registers);

    const ParameterInfoNode* section = tree.getRoot(1);
    ASSERT_NE(section, nullptr);
    EXPECT_STREQ(section->label, "Direct Register Access");
    ASSERT_EQ(section->u.category.childCount, 5);
    const ParameterInfoNode* control = index.at(1).at(1000007);
    EXPECT_EQ(section->u.category.children[0], control);
    EXPECT_STREQ(control->label, "Control (32)");
    EXPECT_STREQ(control->name, "DRA_Control");
    EXPECT_EQ(control->kind, PX5_KIND_INTEGER);
    EXPECT_EQ(control->u.integer.min, 0);
    // Widths up to 32 give the 32-bit integer kind, whose max field is signed, so an all-ones
    // 32-bit maximum is compared through uint32_t.
    EXPECT_EQ(static_cast<uint32_t>(control->u.integer.max), 4294967295u);
    EXPECT_EQ(control->u.integer.inc, 1);
    // A writable register gets access 7 and a read-only one gets access 1, as "Wide" shows below.
    // For Control, this 7 only happens to equal its id.
    EXPECT_EQ(control->access, 7);
    EXPECT_EQ(control->flags, 1);
    EXPECT_EQ(control->exported, 1);
    EXPECT_EQ(control->unit, nullptr);

    const ParameterInfoNode* wide = index.at(1).at(1000008);
    // A width just over 32 already switches the node to the 64-bit kind.
    EXPECT_EQ(wide->kind, PX5_KIND_INTEGER64);
    EXPECT_EQ(wide->u.integer64.max, 8589934591);
    EXPECT_EQ(wide->access, 1);
    EXPECT_EQ(static_cast<uint64_t>(index.at(1).at(1000009)->u.integer64.max), UINT64_MAX);
    const ParameterInfoNode* huge = index.at(1).at(1000010);
    EXPECT_STREQ(huge->label, "Huge (96)");
    // Widths of 64 and 96 both cap at UINT64_MAX, held in a signed 64-bit field, so both are
    // compared through uint64_t.
    EXPECT_EQ(static_cast<uint64_t>(huge->u.integer64.max), UINT64_MAX);
    EXPECT_EQ(index.at(1).at(1000011)->u.integer.max, 1);
    // Only the port named in the build call gets index entries.
    EXPECT_EQ(index.count(0), 0u);
}

TEST(RegisterSection, EmptyListGivesEmptyCategory) {
    ParameterInfoTree tree(1);
    FgGwWrapper::ParameterNodeIndex index;
    // An empty list still creates the named category on the port, with no children.
    buildRegisterSection(tree, index, 0, {});
    ASSERT_NE(tree.getRoot(0), nullptr);
    EXPECT_EQ(tree.getRoot(0)->u.category.childCount, 0);
}

// A runtime with four registers: one without a name, one whose id does not fit.
struct FakeRuntime {
    // Reports four registers. readRegisterList asks for numbers 1 to 4, so entry 0 of the names
    // table is never returned.
    static int32_t count(uint32_t) { return 4; }
    static const char* name(uint32_t, int32_t number) {
        // Number 2 yields nullptr, which makes it the nameless register the list must skip.
        static const char* const names[] = {"", "Alpha", nullptr, "Beta", "Gamma"};
        return number >= 1 && number <= 4 ? names[number] : nullptr;
    }
    // Unknown names, "Gamma" here, get 999999, the highest id the list still accepts. "Beta" gets
    // 1000000, which is rejected.
    static uint32_t id(uint32_t, const char* name) {
        const std::string text = name;
        if (text == "Alpha") return 12;
        if (text == "Beta") return 1000000;  // above the register id range
        return 999999;
    }
    // Width and access depend only on the id: Alpha reads as 16-bit and writable (access 1), every
    // other register as 48-bit and read-only (access 0).
    static int32_t width(uint32_t, uint32_t id) { return id == 12 ? 16 : 48; }
    static int32_t access(uint32_t, uint32_t id) { return id == 12 ? 1 : 0; }
};

TEST(RegisterSection, ListSkipsNamelessAndOutOfRangeRegisters) {
    const RegisterQueries queries{FakeRuntime::count, FakeRuntime::name, FakeRuntime::id,
                                  FakeRuntime::width, FakeRuntime::access};
    // The 5 is the handle passed unchanged to every query, and the fakes ignore it. Only Alpha and
    // Gamma survive: number 2 has no name and Beta's id is out of range.
    const std::vector<RegisterDescription> registers = readRegisterList(queries, 5);
    ASSERT_EQ(registers.size(), 2u);
    EXPECT_EQ(registers[0].name, "Alpha");
    EXPECT_EQ(registers[0].id, 12u);
    EXPECT_EQ(registers[0].width, 16);
    EXPECT_TRUE(registers[0].writable);
    EXPECT_EQ(registers[1].name, "Gamma");
    EXPECT_EQ(registers[1].id, 999999u);
    EXPECT_FALSE(registers[1].writable);
}

// A design description: "Camera" > "Sub" holding two integers, an integer
// array and an enumeration; "Trigger" holding a double and a string. The
// camera's categories have SDK names, "Trigger" has none.
class DesignTree : public ::testing::Test {
protected:
    // Top-level categories are prepended, so the root is "Camera" and its next is "Trigger".
    // Integer arguments run label, name, min, max, inc, access, flags, exported, unit, id, port.
    // The ids are Top 5, Width 11, Wide 12, Table 13, Mode 14, Rate 21 and File 22.
    DesignTree() : design(1) {
        trigger = design.addCategory(0, nullptr, "Trigger");
        camera = design.addCategory(0, nullptr, "Camera", "Device_Camera");
        design.addInteger(camera, "Top", "Camera_Top", 0, 9, 1, 3, 1, 1, "pixel", 5, 0);
        sub = design.addCategory(0, camera, "Sub", "Device_Camera_Sub");
        design.addInteger(sub, "Width", "Camera_Sub_Width", 8, 4096, 8, 7, 2, 1, "pixel", 11, 0);
        design.addInteger64(sub, "Wide", "Camera_Sub_Wide", -1, 1LL << 40, 2, 3, 1, 0, nullptr, 12,
                            0);
        design.addIntegerArray(sub, "Table", "Camera_Sub_Table", 16, 0, 255, 1, 7, 1, 1, "", 13, 0);
        ParameterInfoNode* mode =
            design.addEnumeration(sub, "Mode", "Camera_Sub_Mode", 2, 7, 1, 1, "", 14, 0);
        design.setEnumEntry(mode, 0, "Off", 0, "MODE_OFF");
        design.setEnumEntry(mode, 1, "On", 1, nullptr);
        design.addDouble(trigger, "Rate", "Trigger_Rate", 0.5, 1e6, 0.25, 7, 1, 1, "Hz", 21, 0);
        design.addString(trigger, "File", "Trigger_File", "*.txt", 7, 1, 1, "", 22, 0);
        // A record with the same id further down the breadth-first order.
        ParameterInfoNode* deeper = design.addCategory(0, sub, "Deeper");
        // Shadow reuses id 21 three levels deep, so any search for 21 must return the shallower
        // "Trigger_Rate".
        design.addInteger(deeper, "Shadow", "Shadow", 0, 1, 1, 1, 1, 1, "", 21, 0);
    }

    // Maps "DGWA_<id>" to the design id offset by kDesignSdkIdBase. The section's index keys below
    // show up as 2000000 plus the design id, for example 2000011 for Width.
    ExposedGwParameters exposing(std::initializer_list<int32_t> ids) {
        ExposedGwParameters exposed;
        for (int32_t id : ids)
            exposed["DGWA_" + std::to_string(id)] = kDesignSdkIdBase + id;
        return exposed;
    }

    ParameterInfoTree design;
    ParameterInfoNode* trigger;
    ParameterInfoNode* camera;
    ParameterInfoNode* sub;
};

TEST_F(DesignTree, BreadthFirstSearchFindsTheShallowestRecordAndItsChain) {
    std::vector<const ParameterInfoNode*> chain;
    // The chain receives the categories from the top down to the record, without the record
    // itself. Rate's chain is just Trigger, and Width's is Camera then Sub.
    const ParameterInfoNode* rate = findDesignNode(design.getRoot(0), 21, &chain);
    ASSERT_NE(rate, nullptr);
    EXPECT_STREQ(rate->name, "Trigger_Rate");
    EXPECT_EQ(chain, (std::vector<const ParameterInfoNode*>{trigger}));
    const ParameterInfoNode* width = findDesignNode(design.getRoot(0), 11, &chain);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(chain, (std::vector<const ParameterInfoNode*>{camera, sub}));
    // An id that is absent and a null root both give nullptr.
    EXPECT_EQ(findDesignNode(design.getRoot(0), 99), nullptr);
    EXPECT_EQ(findDesignNode(nullptr, 11), nullptr);
}

TEST_F(DesignTree, SearchEndsOnLinksBackToSeenCategories) {
    // The oldest top-level category points back to the newest, and a child
    // slot of "Sub" points back to "Camera".
    trigger->next = camera;
    ParameterInfoNode* const savedChild = sub->u.category.children[3];
    sub->u.category.children[3] = camera;
    EXPECT_EQ(findDesignNode(design.getRoot(0), 99), nullptr);
    const ParameterInfoNode* rate = findDesignNode(design.getRoot(0), 21);
    ASSERT_NE(rate, nullptr);
    EXPECT_STREQ(rate->name, "Trigger_Rate");
    sub->u.category.children[3] = savedChild;
    trigger->next = nullptr;
}

TEST_F(DesignTree, RecordsOnTheTopLevelChainDoNotHideLaterCategories) {
    // "Camera" -> a record outside every category -> "Trigger".
    ParameterInfoNode loose = *camera->u.category.children[0];
    loose.sdkId = 77;
    loose.next = trigger;
    camera->next = &loose;
    std::vector<const ParameterInfoNode*> chain;
    const ParameterInfoNode* rate = findDesignNode(design.getRoot(0), 21, &chain);
    ASSERT_NE(rate, nullptr);
    EXPECT_STREQ(rate->name, "Trigger_Rate");
    EXPECT_EQ(chain, (std::vector<const ParameterInfoNode*>{trigger}));
    // A record sitting directly on the top-level chain never matches, even by its own id.
    EXPECT_EQ(findDesignNode(design.getRoot(0), 77), nullptr);  // top-level records are not held
    std::vector<std::string> visited;
    forEachDesignRecord(design.getRoot(0), [&](const ParameterInfoNode& record) {
        visited.emplace_back(record.name);
    });
    // The loose copy is not visited, since "Camera_Top" appears only once. Shadow, deep under Sub,
    // comes after Trigger's records.
    EXPECT_EQ(visited, (std::vector<std::string>{
                           "Camera_Top", "Camera_Sub_Width", "Camera_Sub_Wide", "Camera_Sub_Table",
                           "Camera_Sub_Mode", "Trigger_Rate", "Trigger_File", "Shadow"}));
    // A chain of records that loops on itself ends the walk (before "Trigger").
    loose.next = &loose;
    EXPECT_EQ(findDesignNode(design.getRoot(0), 22), nullptr);
    EXPECT_NE(findDesignNode(design.getRoot(0), 14), nullptr);
    camera->next = trigger;
}

// Exposed names are handled in string order. DGWA_11 creates the mirrored Camera and Sub, DGWA_21
// adds Trigger, and DGWA_5 then joins Camera after Sub. DGWA_13 (the integer array) and DGWA_99
// (not in the design) add nothing, which leaves five index entries.
TEST_F(DesignTree, MirrorsExposedRecordsUnderSharedCategoriesInNameOrder) {
    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    // Names sort as DGWA_11, DGWA_12, DGWA_13, DGWA_14, DGWA_21, DGWA_5, DGWA_99.
    buildDesignParameterSection(tree, index, 1, design.getRoot(0),
                                exposing({5, 11, 12, 13, 14, 21, 99}));
    const ParameterInfoNode* section = tree.getRoot(1);
    ASSERT_NE(section, nullptr);
    EXPECT_STREQ(section->label, "Direct GW Access");
    ASSERT_EQ(section->u.category.childCount, 2);
    const ParameterInfoNode* camera = section->u.category.children[0];
    const ParameterInfoNode* trig = section->u.category.children[1];
    EXPECT_STREQ(camera->label, "Camera");
    EXPECT_STREQ(trig->label, "Trigger");
    ASSERT_EQ(camera->u.category.childCount, 2);  // "Sub", then Camera_Top (DGWA_5)
    const ParameterInfoNode* mirroredSub = camera->u.category.children[0];
    EXPECT_STREQ(mirroredSub->label, "Sub");
    EXPECT_EQ(mirroredSub->depth, 2);
    // Each mirrored category has the design category's SDK name, in a copy of
    // its own; none where the design category has none.
    EXPECT_STREQ(camera->name, "Device_Camera");
    // The name is its own copy, so the mirror does not share storage with the design tree.
    EXPECT_NE(camera->name, this->camera->name);
    EXPECT_STREQ(mirroredSub->name, "Device_Camera_Sub");
    EXPECT_EQ(trig->name, nullptr);
    EXPECT_EQ(section->name, nullptr);
    // Mirrored records get "DGWA_" plus the design record's name but keep its label.
    EXPECT_STREQ(camera->u.category.children[1]->name, "DGWA_Camera_Top");
    ASSERT_EQ(mirroredSub->u.category.childCount, 3);  // the integer array is left out

    const ParameterInfoNode* width = mirroredSub->u.category.children[0];
    EXPECT_EQ(index.at(1).at(2000011), width);
    EXPECT_EQ(width->kind, PX5_KIND_INTEGER);
    EXPECT_STREQ(width->label, "Width");
    EXPECT_STREQ(width->name, "DGWA_Camera_Sub_Width");
    EXPECT_EQ(width->u.integer.min, 8);
    EXPECT_EQ(width->u.integer.max, 4096);
    EXPECT_EQ(width->u.integer.inc, 8);
    EXPECT_EQ(width->access, 7);
    EXPECT_EQ(width->flags, 2);
    EXPECT_STREQ(width->unit, "pixel");
    // Every mirrored record carries the port the section was built for, here 1.
    EXPECT_EQ(width->port, 1);

    const ParameterInfoNode* wide = index.at(1).at(2000012);
    EXPECT_EQ(wide->kind, PX5_KIND_INTEGER64);
    EXPECT_EQ(wide->u.integer64.max, 1LL << 40);
    EXPECT_EQ(wide->exported, 0);
    EXPECT_EQ(wide->unit, nullptr);
    EXPECT_EQ(index.at(1).count(2000013), 0u);

    const ParameterInfoNode* mode = index.at(1).at(2000014);
    ASSERT_EQ(mode->u.enumeration.entryCount, 2);
    EXPECT_STREQ(mode->u.enumeration.entryLabels[0], "Off");
    EXPECT_STREQ(mode->u.enumeration.entrySymbolicNames[0], "MODE_OFF");
    EXPECT_EQ(mode->u.enumeration.entryValues[1], 1);
    // Enumeration entries are copied one by one, including a null symbolic name.
    EXPECT_EQ(mode->u.enumeration.entrySymbolicNames[1], nullptr);

    const ParameterInfoNode* rate = index.at(1).at(2000021);
    EXPECT_EQ(rate->kind, PX5_KIND_DOUBLE);
    EXPECT_STREQ(rate->name, "DGWA_Trigger_Rate");  // not the deeper "Shadow"
    EXPECT_EQ(rate->u.real.inc, 0.25);
    EXPECT_EQ(index.at(1).count(2000099), 0u);
    EXPECT_EQ(index.at(1).size(), 5u);
}

TEST_F(DesignTree, NoExposedParameterMeansNoSection) {
    ParameterInfoTree tree(1);
    FgGwWrapper::ParameterNodeIndex index;
    // With nothing exposed, no category is created at all, unlike the register section with an
    // empty list.
    buildDesignParameterSection(tree, index, 0, design.getRoot(0), {});
    EXPECT_EQ(tree.getRoot(0), nullptr);
}

TEST_F(DesignTree, WithoutDesignTreeTheSectionStaysEmpty) {
    ParameterInfoTree tree(1);
    FgGwWrapper::ParameterNodeIndex index;
    // A missing design tree still gives an empty section as long as something is exposed.
    buildDesignParameterSection(tree, index, 0, nullptr, exposing({11}));
    ASSERT_NE(tree.getRoot(0), nullptr);
    EXPECT_EQ(tree.getRoot(0)->u.category.childCount, 0);
    EXPECT_TRUE(index[0].empty());
}

// Each section is prepended, so building in the order catalogue, registers, design parameters
// leaves the roots reading Direct GW Access, Direct Register Access, Miscellaneous. The index
// count is 152 catalogue entries plus one register node and one design node.
TEST_F(DesignTree, EachPortGetsCatalogueThenRegistersThenDesignParameters) {
    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    const std::vector<RegisterDescription> registers = {{"Control", 7, 32, true}};
    const ExposedGwParameters exposed = exposing({11});
    OptionalSections sections;
    sections.registerAccess = true;
    sections.registers = registers;
    sections.designRoot = design.getRoot(0);
    sections.exposed = &exposed;
    buildParameterTrees(tree, index, kTavrin, 2, sections);
    for (int32_t port = 0; port < 2; ++port) {
        const ParameterInfoNode* root = tree.getRoot(port);
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(root->label, "Direct GW Access");
        EXPECT_STREQ(root->next->label, "Direct Register Access");
        EXPECT_STREQ(root->next->next->label, "Miscellaneous");
        EXPECT_EQ(index.at(port).size(), 152u + 2u);
        // The design node on each port carries that port's number.
        EXPECT_EQ(index.at(port).at(2000011)->port, port);
    }

    ParameterInfoTree plain(2);
    FgGwWrapper::ParameterNodeIndex plainIndex;
    const ExposedGwParameters none;
    sections = OptionalSections{};
    // With registerAccess off, the list is ignored and the catalogue stays the root. With it on
    // and an empty list, an empty register section still becomes the root, here for Dravos on one
    // port.
    sections.registers = registers;  // not used while register access is off
    sections.exposed = &none;
    buildParameterTrees(plain, plainIndex, kTavrin, 2, sections);
    EXPECT_STREQ(plain.getRoot(1)->label, "Miscellaneous");
    sections.registerAccess = true;
    sections.registers = {};
    buildParameterTrees(plain, plainIndex, kDravos, 1, sections);
    EXPECT_STREQ(plain.getRoot(0)->label, "Direct Register Access");
}

}  // namespace
