// Start-up of the three applets on the simulated board: the design metadata
// read, the generator writes of each port, both ports' catalogues, the
// configuration file roads without handlers, and tear-down.
#include <fstream>
#include <sstream>

#include "DualAreaAppletTest.h"

namespace dual_area_test {
namespace {

using namespace px5::dual_area;

constexpr int32_t kPixelFrequencyId = 30106;

// Searches depth-first and returns the first descriptor whose sdkId equals `id`, or nullptr when
// there is none or `node` is null. It walks the top-level list through `next`, where a descriptor
// is compared directly. It looks inside a category child by child and recurses only into child
// categories, so a child's own `next` is never followed.
const ParameterInfoNode* findNode(const ParameterInfoNode* node, int32_t id) {
    for (; node != nullptr; node = node->next) {
        if (node->kind != PX5_KIND_CATEGORY) {
            if (node->sdkId == id) return node;
            continue;
        }
        for (int32_t i = 0; i < node->u.category.childCount; ++i) {
            const ParameterInfoNode* child = node->u.category.children[i];
            if (child->kind == PX5_KIND_CATEGORY) {
                if (const ParameterInfoNode* found = findNode(child, id)) return found;
            } else if (child->sdkId == id) {
                return child;
            }
        }
    }
    return nullptr;
}

// Recursive tally over `node` and everything below it. `node` must not be null. Each non-category
// adds one descriptor, and each category adds one to `categories` before visiting its children.
// Sibling `next` links are left to the caller.
void count(const ParameterInfoNode* node, int& categories, int& descriptors) {
    if (node->kind != PX5_KIND_CATEGORY) {
        ++descriptors;
        return;
    }
    ++categories;
    for (int32_t i = 0; i < node->u.category.childCount; ++i) {
        count(node->u.category.children[i], categories, descriptors);
    }
}

class Startup : public DualAreaAppletTest {};

// Each port gets three writes on its camera's trigger, with Cam0's before Cam1's: Clear_Mode set
// to 1, then the clear-queue pulse, then Clear_Mode back to 0. The whole write list is compared,
// so an extra, missing or reordered write fails.
TEST_P(Startup, GeneratorWritesOfEachPortInOrder) {
    start(1);
    std::vector<std::string> expected;
    for (const char* cam : {"Cam0", "Cam1"}) {
        const std::string trigger = std::string("Device1_Process2_Trigger_Trigger") + cam + "_";
        expected.push_back(trigger + "PulseFormGenerators_Clear_Mode=1");
        expected.push_back(trigger + "Generators_ClearQueuePulse_Mode=1");
        expected.push_back(trigger + "PulseFormGenerators_Clear_Mode=0");
    }
    EXPECT_EQ(designWriteTexts(), expected);
}

// Only reads whose names hold `_Debug_` or `_OutputFormat_FG_FORMAT_` are kept. Each must succeed
// and go to DMA 1 when its name holds Process1, and to DMA 0 otherwise.
TEST_P(Startup, ReadsTheDesignMetadataOfBothPorts) {
    start();
    px5sim::JournalFilter filter;
    filter.call = "Fg_getParameterWithType";
    std::vector<std::string> read;
    for (const auto& entry : sim().journal(filter)) {
        if (entry.name.find("_Debug_") != std::string::npos ||
            entry.name.find("_OutputFormat_FG_FORMAT_") != std::string::npos) {
            EXPECT_EQ(entry.result, 0) << entry.name;
            EXPECT_EQ(entry.dma, entry.name.find("Process1") != std::string::npos ? 1u : 0u);
            read.push_back(entry.name);
        }
    }
    std::vector<std::string> expected;
    for (const std::string process : {"Device1_Process0_", "Device1_Process1_"}) {
        for (const char* name : {"Debug_Entries", "Debug_Name0", "Debug_Type0", "Debug_Path0"}) {
            expected.push_back(process + name);
        }
        // Without the output-format reads, each port expects only its four debug reads. With them
        // it expects ten more: NoOfInputs, MaxBits, then an Input/InputFlag pair for inputs 0 to
        // 3.
        if (!tables().metadata.readsOutputFormat) continue;
        expected.push_back(process + "OutputFormat_FG_FORMAT_NoOfInputs");
        expected.push_back(process + "OutputFormat_FG_FORMAT_MaxBits");
        for (int input = 0; input < 4; ++input) {
            expected.push_back(process + "OutputFormat_FG_FORMAT_Input" + std::to_string(input));
            expected.push_back(process + "OutputFormat_FG_FORMAT_InputFlag" +
                               std::to_string(input));
        }
    }
    // Each read also fetches the text first by its length; compare the order
    // of first reads.
    read.erase(std::unique(read.begin(), read.end()), read.end());
    // The whole sequence is compared, so Process0's reads must all come before Process1's.
    EXPECT_EQ(read, expected);
}

// The maximum is compared with exact double equality on both ports, so the value must match to the
// last bit.
TEST_P(Startup, PixelFrequencyMaximumIsTheDesigns) {
    auto& a = start();
    // The largest doubles below 500 and below 125 (RGB), written apart from the tables.
    const std::map<const px5::applet::AppletTables*, double> maxima = {
        {&kTavrin, 499.99999999999994},
        {&kSelvar, 499.99999999999994},
        {&kDravos, 124.99999999999999}};
    // `at` throws for a table missing from the map, so each instantiated applet needs an entry
    // here.
    const double expected = maxima.at(&tables());
    for (int32_t port : {0, 1}) {
        const ParameterInfoNode* node = findNode(a.parameterInfo(port), kPixelFrequencyId);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->u.real.max, expected) << port;
    }
}

// Each pair is {categories, descriptors}, summed over the whole top-level list of a port. Both
// ports must give the same pair.
TEST_P(Startup, BothPortsCarryTheCatalogue) {
    auto& a = start();
    const std::map<const px5::applet::AppletTables*, std::pair<int, int>> sizes = {
        {&kTavrin, {31, 152}}, {&kSelvar, {29, 147}}, {&kDravos, {30, 149}}};
    for (int32_t port : {0, 1}) {
        int categories = 0;
        int descriptors = 0;
        for (const ParameterInfoNode* top = a.parameterInfo(port); top != nullptr;
             top = top->next) {
            count(top, categories, descriptors);
        }
        EXPECT_EQ(std::make_pair(categories, descriptors), sizes.at(&tables())) << port;
        // The head of the top-level list is the category created last, so "Miscellaneous" has to
        // be created after all the others.
        EXPECT_STREQ(a.parameterInfo(port)->label, "Miscellaneous");
    }
    // Port 2 lies outside the two ports. It has no tree, and its XML request reports -2075 through
    // `rc`.
    EXPECT_EQ(a.parameterInfo(2), nullptr);
    int32_t rc = 0;
    a.xml(2, &rc);
    EXPECT_EQ(rc, -2075);
}

TEST_P(Startup, ConfigurationFileHeadsItsPortSectionsAndLoadsBack) {
    auto& a = start();
    const std::string file = scratchPath(applet() + ".mcf");
    ASSERT_EQ(a.save(file), 0);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string saved = text.str();
    EXPECT_NE(saved.find("[Port A]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[Port B]"), std::string::npos) << saved;
    // The identity texts head the file.
    for (const std::string& key :
         std::vector<std::string>{"Hersteller='Orvane GmbH';", "Typ='" + applet() + "';",
                                  "Version='0.3';", "LoadAppletId=0;"}) {
        EXPECT_NE(saved.find(key), std::string::npos) << key << " in\n" << saved;
    }
    // `find` returns npos on a miss, and npos compares larger than any position. For that reason
    // the EXPECT_NE checks above are what catch a missing header.
    EXPECT_LT(saved.find("Typ="), saved.find("[Port A]"));
    EXPECT_LT(saved.find("[Port A]"), saved.find("[Port B]"));
    EXPECT_EQ(a.load(file), 0);
}

TEST_P(Startup, StandardParametersWaitForTheirHandlers) {
    auto& a = start();
    uint32_t value = 0;
    // FG_WIDTH is served by its handler; an id without one answers -2070.
    EXPECT_EQ(a.get(100, &value, 0, PX5_TYPE_INT), 0);
    EXPECT_EQ(value, 1024u);
    EXPECT_EQ(a.setInt(5024, 512, 1), -2070);
    EXPECT_EQ(a.get(3070, &value, 5, PX5_TYPE_INT), 0);  // FG_NR_OF_PROCESSES, any DMA index
    EXPECT_EQ(value, 2u);
    // The SDK library answers its own ids on the inner handle.
    for (int32_t id : {3050, 3080, 3090, 5210}) {
        for (uint32_t dma : {0u, 1u}) {
            // The all-ones preset makes sure the value was really written by the get, unless the
            // simulated answer is itself all ones.
            value = 0xFFFFFFFFu;
            EXPECT_EQ(a.get(id, &value, dma, PX5_TYPE_INT), 0) << id;
            EXPECT_EQ(value, static_cast<uint32_t>(sim().design(1).sdkValue(id, dma))) << id;
        }
    }
    // Teardown through `free` must succeed after all the reads above.
    EXPECT_EQ(a.free(), 0);
}

DUAL_AREA_APPLETS(Startup);

}  // namespace
}  // namespace dual_area_test
