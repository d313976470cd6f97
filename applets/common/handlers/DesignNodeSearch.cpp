#include "DesignNodeSearch.h"

namespace px5::image_path {

namespace {

// Bounds the depth of categories inside categories, so that a malformed tree
// (a category that lists itself) cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// The record itself, or the first match below it.
const ParameterInfoNode* searchRecord(const ParameterInfoNode* node, int32_t id, int depth) {
    if (node->kind != PX5_KIND_CATEGORY) return node->sdkId == id ? node : nullptr;
    if (depth >= kMaxDepth) return nullptr;
    const ParameterInfoCategoryArea& area = node->u.category;
    for (int32_t i = 0; i < area.childCount && area.children != nullptr; ++i) {
        if (area.children[i] == nullptr) continue;
        if (const ParameterInfoNode* found = searchRecord(area.children[i], id, depth + 1)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

const ParameterInfoNode* findParameterInfoNode(const ParameterInfoNode* node, int32_t id) {
    for (; node != nullptr; node = node->next) {
        if (const ParameterInfoNode* found = searchRecord(node, id, 0)) return found;
    }
    return nullptr;
}

}  // namespace px5::image_path
