// The register section read from the simulated HAP runtime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DualAreaAppletTables.h"
#include "DualAreaCatalogue.h"
#include "ParameterInfoTree.h"
#include "boardapi/cfgrun.h"
#include "px5sim/testing.h"

namespace {

using namespace px5::applet;
using namespace px5::dual_area;

// The fixture only brings up the simulated board, and the test opens its own image.
class RegisterRuntime : public px5sim::testing::SimTest {};

TEST_F(RegisterRuntime, DescribesTheImagesRegisters) {
    // The whole register list is read before the image is closed, and the tree is then built from
    // that list alone.
    const std::string image = px5sim::testing::smallHap();
    const uint32_t hap =
        cfgrun_open_memory(image.data(), static_cast<uint32_t>(image.size()), CFGRUN_MODE);
    ASSERT_NE(hap, 0u);
    const std::vector<RegisterDescription> registers =
        readRegisterList(cfgrunRegisterQueries(), hap);
    cfgrun_close(hap);

    ASSERT_EQ(registers.size(), 5u);
    EXPECT_EQ(registers[0].name, "Reg8");
    EXPECT_EQ(registers[0].id, 16u);
    EXPECT_EQ(registers[3].width, 40);
    EXPECT_TRUE(registers[0].writable);
    EXPECT_FALSE(registers[4].writable);

    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    OptionalSections sections;
    sections.registerAccess = true;
    sections.registers = registers;
    // Register ids map to index keys of 1000000 plus the id, so Reg8 with id 16 becomes 1000016.
    // The 8-, 32-, 40- and 64-bit registers show the 32-bit kind up to width 32 and the 64-bit
    // kind above it.
    buildParameterTrees(tree, index, kTavrin, 2, sections);
    for (int32_t port = 0; port < 2; ++port) {
        EXPECT_STREQ(tree.getRoot(port)->label, "Direct Register Access");
        const ParameterInfoNode* reg8 = index.at(port).at(1000016);
        EXPECT_STREQ(reg8->label, "Reg8 (8)");
        EXPECT_STREQ(reg8->name, "DRA_Reg8");
        EXPECT_EQ(reg8->u.integer.max, 255);
        EXPECT_EQ(static_cast<uint32_t>(index.at(port).at(1000018)->u.integer.max), 0xFFFFFFFFu);
        const ParameterInfoNode* reg40 = index.at(port).at(1000019);
        EXPECT_EQ(reg40->kind, PX5_KIND_INTEGER64);
        EXPECT_EQ(reg40->u.integer64.max, (int64_t{1} << 40) - 1);
        const ParameterInfoNode* reg64 = index.at(port).at(1000020);
        EXPECT_EQ(static_cast<uint64_t>(reg64->u.integer64.max), UINT64_MAX);
        EXPECT_EQ(reg64->access, 1);
    }
}

}  // namespace
