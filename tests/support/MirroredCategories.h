// The categories a port's "Direct GW Access" section mirrors from the design's
// description tree, read through the plug-in's Fg_getParameterInfo: each
// carries the design category's SDK name beside its label. The simulated
// board's description names a process's category after the process
// ("Device1_Process0") and a module's category after its process and module
// ("Device1_Process0_Camera"), both labelled with their last part.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardapi/types.h"

namespace px5::testing {

// Checks the names of the categories below `category` (a mirrored one, or the
// section itself when `parent` is null); the number of categories checked.
inline int checkMirroredCategoryNames(const ParameterInfoNode& category,
                                      const ParameterInfoNode* parent = nullptr) {
    int checked = 0;
    for (int32_t i = 0; i < category.u.category.childCount; ++i) {
        const ParameterInfoNode* child = category.u.category.children[i];
        if (child == nullptr || child->kind != PX5_KIND_CATEGORY) continue;
        const std::string label = child->label != nullptr ? child->label : "";
        const std::string expected = parent == nullptr ? label : category.label + ("_" + label);
        EXPECT_STREQ(child->name, expected.c_str()) << "category " << label;
        checked += 1 + checkMirroredCategoryNames(*child, &category);
    }
    return checked;
}

// The same for the port whose first top-level category is `first`: the
// number of mirrored categories, 0 when the port has no such section.
inline int checkMirroredCategoryNamesOfPort(const ParameterInfoNode* first) {
    for (const ParameterInfoNode* top = first; top != nullptr; top = top->next) {
        if (top->label != nullptr && std::strcmp(top->label, "Direct GW Access") == 0) {
            EXPECT_EQ(top->name, nullptr);
            return checkMirroredCategoryNames(*top);
        }
    }
    return 0;
}

}  // namespace px5::testing
