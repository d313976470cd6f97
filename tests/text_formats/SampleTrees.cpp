/*
 * Fills ParameterInfoTree objects with the shared sample descriptions. Every add call takes a
 * parent node returned by an earlier addCategory, so a category must exist before its features.
 * Each enumeration is created with the same count of entries that setEnumEntry then fills by slot
 * index. buildSmallTree builds one hand-picked tree over ports 0 and 1, and buildLargeTree
 * generates a regular single-port tree that grows with the descriptor count.
 */
#include "SampleTrees.h"

#include <string>

#include "ParameterInfoTree.h"

namespace px5::samples {

void buildSmallTree(ParameterInfoTree& tree) {
    // Every node up to the last category passes p as port 0; only the final category and its
    // parameter use port 1.
    constexpr int32_t p = 0;
    // Top-level categories are listed newest first.
    ParameterInfoNode* camera = tree.addCategory(p, nullptr, "Camera Link");
    // The label holds <, >, &, and both kinds of quote, so every writer of the tree must escape
    // them.
    tree.addInteger(camera, "Width <px> & \"all\" 'of' it", "FG_WIDTH", 0, 4096, 4, 7, 1, 1,
                    "pixel", 100, p);
    tree.addSignedInteger(camera, "Offset", "FG_OFFSET", -5, 100, 0, 1, 1, 1, nullptr, 101, p);
    tree.addInteger(camera, "", "FG_BIG", 0, -2, 1, 2, 1, 1, nullptr, 0, p);
    tree.addDouble(camera, "Exposure in \xB5s", "FG_EXPOSURE", 0.5, 85.0, 1.0 / 4503599627370496.0,
                   7, 2, 1, "\xB5s", 200, p);
    tree.addDouble(camera, "Tiny", "FG_TINY", 0.000001, 1234567890123.0, 0.0, 0, 2, 1, nullptr, 201,
                   p);
    ParameterInfoNode* stats1 = tree.addCategory(p, camera, "Statistics");
    tree.addInteger(stats1, "Frames", "FG_FRAMES", 0, 2147483647, 1, 1, 1, 1, nullptr, 102, p);

    ParameterInfoNode* trigger = tree.addCategory(p, nullptr, "Trigger");
    ParameterInfoNode* mode =
        tree.addEnumeration(trigger, "Trigger mode", "FG_TRIGGERMODE", 5, 7, 1, 1, nullptr, 300, p);
    // Slots 0 to 4 get the values 0, 2, 1, 5 and 2. Their order differs from value order, value 2
    // appears twice, and slot 3 passes a null symbolic name.
    tree.setEnumEntry(mode, 0, "Free run", 0, "FG_FREE_RUN");
    tree.setEnumEntry(mode, 1, "Two", 2, "FG_TWO_FIRST");
    tree.setEnumEntry(mode, 2, "One", 1, "FG_ONE");
    tree.setEnumEntry(mode, 3, "No symbol", 5, nullptr);
    tree.setEnumEntry(mode, 4, "Two again", 2, "FG_TWO");
    tree.addString(trigger, "Configuration file", "FG_CONFIG_FILE", "*.mcf", 7, 1, 1, nullptr, 301,
                   p);
    tree.addInteger(trigger, "Hidden", "FG_HIDDEN", 0, 1, 1, 7, 1, 0, nullptr, 302, p);
    tree.addIntegerArray(trigger, "Lookup table", "FG_LUT_VALUES", 4096, 0, 4095, 1, 7, 1, 1,
                         nullptr, 303, p);
    tree.addInteger64(trigger, "Wide", "FG_WIDE", 0, 1, 1, 7, 1, 1, nullptr, 304, p);
    // A second category named Statistics, under Trigger instead of Camera Link, so the category
    // name alone does not identify a node.
    ParameterInfoNode* stats2 = tree.addCategory(p, trigger, "Statistics");
    tree.addDouble(stats2, "Rate", "FG_RATE", -1.5, 1e15, 0.0, 3, 2, 1, "Hz", 305, p);
    ParameterInfoNode* plain =
        tree.addEnumeration(trigger, "Plain", "FG_PLAIN", 2, 3, 1, 1, nullptr, 306, p);
    tree.setEnumEntry(plain, 0, "A", 0, nullptr);
    tree.setEnumEntry(plain, 1, "B", 1, nullptr);

    // This category's only child is the empty Nothing Here category, so neither level holds a
    // feature.
    ParameterInfoNode* empty = tree.addCategory(p, nullptr, "Only Sub-Categories");
    tree.addCategory(p, empty, "Nothing Here");

    ParameterInfoNode* dra = tree.addCategory(p, nullptr, "Direct Register Access");
    tree.addInteger(dra, "Register", "DRA_CONTROL", 0, -1, 1, 7, 1, 1, nullptr, 1000004, p);

    ParameterInfoNode* other = tree.addCategory(1, nullptr, "Port B only");
    tree.addInteger(other, "Height", "FG_HEIGHT", 1, 8192, 1, 7, 1, 1, nullptr, 110, 1);
}

void buildLargeTree(ParameterInfoTree& tree, int32_t port, int descriptors) {
    // There are ten slots. For c = 0, 3, 6 and 9 the slot is a Details sub-category of Category c;
    // for the other values it is the top category itself.
    ParameterInfoNode* categories[10];
    for (int c = 0; c < 10; ++c) {
        ParameterInfoNode* top =
            tree.addCategory(port, nullptr, ("Category " + std::to_string(c)).c_str());
        categories[c] = c % 3 == 0 ? tree.addCategory(port, top, "Details") : top;
    }
    // Parameters go round-robin over the slots and cycle through four kinds by i % 4. For example,
    // i = 6 goes to Category 6's Details as enumeration FG_PARAMETER_6, with id 1006 and entries
    // FG_PARAMETER_6_VALUE_0 to _3 of values 0 to 3.
    for (int i = 0; i < descriptors; ++i) {
        ParameterInfoNode* parent = categories[i % 10];
        const std::string name = "FG_PARAMETER_" + std::to_string(i);
        const std::string label = "Parameter " + std::to_string(i);
        const int32_t id = 1000 + i;
        switch (i % 4) {
            case 0:
                tree.addInteger(parent, label.c_str(), name.c_str(), 0, 65535, 1, 7, 1, 1, "pixel",
                                id, port);
                break;
            case 1:
                tree.addDouble(parent, label.c_str(), name.c_str(), 0.0, 1e6, 0.0, 7, 2, 1, "Hz",
                               id, port);
                break;
            case 2: {
                ParameterInfoNode* e = tree.addEnumeration(parent, label.c_str(), name.c_str(), 4,
                                                           7, 1, 1, nullptr, id, port);
                for (int k = 0; k < 4; ++k) {
                    const std::string symbol = name + "_VALUE_" + std::to_string(k);
                    tree.setEnumEntry(e, k, ("Value " + std::to_string(k)).c_str(), k,
                                      symbol.c_str());
                }
                break;
            }
            default:
                tree.addString(parent, label.c_str(), name.c_str(), "*.lut", 7, 1, 1, nullptr, id,
                               port);
                break;
        }
    }
}

}  // namespace px5::samples
