// "Direct Register Access" and "Direct GW Access" sections of a port's tree.
#include "DirectAccessSections.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "ParameterInfoTree.h"

namespace px5::applet {
namespace {

constexpr int32_t kExported = 1;
constexpr int32_t kFlags = 1;
constexpr int32_t kWritable = 7;
constexpr int32_t kReadOnly = 1;

}  // namespace

bool isMirroredKind(int32_t kind) {
    switch (kind) {
        case PX5_KIND_INTEGER:
        case PX5_KIND_ENUMERATION:
        case PX5_KIND_STRING:
        case PX5_KIND_DOUBLE:
        case PX5_KIND_INTEGER64:
        case PX5_KIND_SIGNED_INTEGER:
        case PX5_KIND_INTEGER64_MIRRORED:
            return true;
        default:
            return false;
    }
}

namespace {

// The children of a category record, empty for anything else or a record
// whose child array is missing.
std::span<ParameterInfoNode* const> childrenOf(const ParameterInfoNode* node) {
    if (node == nullptr || node->kind != PX5_KIND_CATEGORY) return {};
    const ParameterInfoCategoryArea& area = node->u.category;
    if (area.children == nullptr || area.childCount <= 0) return {};
    return {area.children, static_cast<size_t>(area.childCount)};
}

const char* textOrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

// Copies the design record `source` under `parent` as `name` with SDK id `sdkId`.
ParameterInfoNode* copyDescriptor(ParameterInfoTree& tree, ParameterInfoNode* parent,
                                  const ParameterInfoNode& source, const char* name, int32_t sdkId,
                                  int32_t port) {
    const char* label = textOrEmpty(source.label);
    const auto& integer = source.u.integer;
    const auto& integer64 = source.u.integer64;
    switch (source.kind) {
        case PX5_KIND_INTEGER:
            return tree.addInteger(parent, label, name, integer.min, integer.max, integer.inc,
                                   source.access, source.flags, source.exported, source.unit, sdkId,
                                   port);
        case PX5_KIND_SIGNED_INTEGER:
            return tree.addSignedInteger(parent, label, name, integer.min, integer.max, integer.inc,
                                         source.access, source.flags, source.exported, source.unit,
                                         sdkId, port);
        case PX5_KIND_INTEGER64:
            return tree.addInteger64(parent, label, name, integer64.min, integer64.max,
                                     integer64.inc, source.access, source.flags, source.exported,
                                     source.unit, sdkId, port);
        case PX5_KIND_INTEGER64_MIRRORED:
            return tree.addInteger64Kind12(parent, label, name, integer64.min, integer64.max,
                                           integer64.inc, source.access, source.flags,
                                           source.exported, source.unit, sdkId, port);
        case PX5_KIND_STRING:
            return tree.addString(parent, label, name, source.u.string.fileFilter, source.access,
                                  source.flags, source.exported, source.unit, sdkId, port);
        case PX5_KIND_DOUBLE:
            return tree.addDouble(parent, label, name, source.u.real.min, source.u.real.max,
                                  source.u.real.inc, source.access, source.flags, source.exported,
                                  source.unit, sdkId, port);
        case PX5_KIND_ENUMERATION: {
            const auto& entries = source.u.enumeration;
            const int32_t count = std::max(entries.entryCount, 0);
            ParameterInfoNode* node =
                tree.addEnumeration(parent, label, name, count, source.access, source.flags,
                                    source.exported, source.unit, sdkId, port);
            if (node == nullptr) return nullptr;
            for (int32_t i = 0; i < count; ++i) {
                const char* entryLabel =
                    entries.entryLabels != nullptr ? entries.entryLabels[i] : nullptr;
                const int32_t value = entries.entryValues != nullptr ? entries.entryValues[i] : 0;
                const char* symbol =
                    entries.entrySymbolicNames != nullptr ? entries.entrySymbolicNames[i] : nullptr;
                tree.setEnumEntry(node, i, textOrEmpty(entryLabel), value, symbol);
            }
            return node;
        }
        default:
            return nullptr;
    }
}

// Breadth-first walk of a design description tree: a first-in first-out
// queue starts with the root (the first top-level node); each category taken
// from it has its children scanned in order (categories are queued with it as
// their parent, other records are visited), then the first category further
// along its sibling chain is queued with its own parent: records on the chain
// do not hide the categories after them. Each category is queued once and each
// node of a sibling chain passed once, so records that link back to a node
// already seen cannot loop the walk.
class DesignTreeWalk {
public:
    // visit(record, category) for every non-category child; true stops the walk.
    template <class Visit>
    void run(const ParameterInfoNode* root, Visit&& visit) {
        parentOf.clear();
        passed.clear();
        std::deque<const ParameterInfoNode*> queue;
        const auto enqueue = [&](const ParameterInfoNode* node, const ParameterInfoNode* parent) {
            if (parentOf.emplace(node, parent).second) queue.push_back(node);
        };
        if (root != nullptr) enqueue(root, nullptr);
        while (!queue.empty()) {
            const ParameterInfoNode* scanned = queue.front();
            queue.pop_front();
            for (const ParameterInfoNode* child : childrenOf(scanned)) {
                if (child == nullptr) continue;
                if (child->kind == PX5_KIND_CATEGORY) {
                    enqueue(child, scanned);
                } else if (visit(child, scanned)) {
                    return;
                }
            }
            for (const ParameterInfoNode* sibling = scanned->next;
                 sibling != nullptr && passed.insert(sibling).second; sibling = sibling->next) {
                if (sibling->kind == PX5_KIND_CATEGORY) {
                    enqueue(sibling, parentOf.at(scanned));
                    break;
                }
            }
        }
    }

    // The categories from the outermost down to `category`, which the last
    // run reached.
    void chainTo(const ParameterInfoNode* category,
                 std::vector<const ParameterInfoNode*>& chain) const {
        chain.clear();
        for (const ParameterInfoNode* c = category; c != nullptr; c = parentOf.at(c)) {
            chain.push_back(c);
        }
        std::reverse(chain.begin(), chain.end());
    }

private:
    // Every node queued, with the category it was found under. A parent is
    // always queued before its children, so the chains end.
    std::unordered_map<const ParameterInfoNode*, const ParameterInfoNode*> parentOf;
    // The nodes of sibling chains passed so far.
    std::unordered_set<const ParameterInfoNode*> passed;
};

}  // namespace

std::vector<RegisterDescription> readRegisterList(const RegisterQueries& queries, uint32_t hap) {
    std::vector<RegisterDescription> registers;
    const int32_t count = queries.count(hap);
    for (int32_t number = 1; number <= count; ++number) {
        const char* name = queries.name(hap, number);
        if (name == nullptr || *name == '\0') continue;
        RegisterDescription description{name, 0, 0, false};  // copied before the next query
        description.id = queries.id(hap, description.name.c_str());
        if (description.id > kMaxRegisterId) continue;
        description.width = queries.width(hap, description.id);
        description.writable = queries.access(hap, description.id) != 0;
        registers.push_back(std::move(description));
    }
    return registers;
}

uint64_t registerMaximum(int32_t width) {
    if (width <= 0) return 0;
    if (width >= 64) return std::numeric_limits<uint64_t>::max();
    return (uint64_t{1} << width) - 1;
}

void buildRegisterSection(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                          int32_t port, std::span<const RegisterDescription> registers) {
    ParameterInfoNode* category = tree.addCategory(port, nullptr, "Direct Register Access");
    if (category == nullptr) return;
    NodesById& portIndex = index[port];
    for (const RegisterDescription& reg : registers) {
        if (reg.id > kMaxRegisterId) continue;
        const std::string label = reg.name + " (" + std::to_string(reg.width) + ")";
        const std::string name = "DRA_" + reg.name;
        const int32_t sdkId = kRegisterSdkIdBase + static_cast<int32_t>(reg.id);
        const int32_t access = reg.writable ? kWritable : kReadOnly;
        const uint64_t max = registerMaximum(reg.width);
        ParameterInfoNode* node =
            reg.width <= 32 ? tree.addInteger(category, label.c_str(), name.c_str(), 0,
                                              static_cast<int32_t>(static_cast<uint32_t>(max)), 1,
                                              access, kFlags, kExported, nullptr, sdkId, port)
                            : tree.addInteger64(category, label.c_str(), name.c_str(), 0,
                                                static_cast<int64_t>(max), 1, access, kFlags,
                                                kExported, nullptr, sdkId, port);
        if (node != nullptr) portIndex[sdkId] = node;
    }
}

void forEachDesignRecord(const ParameterInfoNode* root,
                         const std::function<void(const ParameterInfoNode&)>& visit) {
    DesignTreeWalk walk;
    walk.run(root, [&](const ParameterInfoNode* record, const ParameterInfoNode*) {
        visit(*record);
        return false;
    });
}

const ParameterInfoNode* findDesignNode(const ParameterInfoNode* root, int32_t gwId,
                                        std::vector<const ParameterInfoNode*>* chain) {
    DesignTreeWalk walk;
    const ParameterInfoNode* found = nullptr;
    walk.run(root, [&](const ParameterInfoNode* record, const ParameterInfoNode* category) {
        if (record->sdkId != gwId) return false;
        found = record;
        if (chain != nullptr) walk.chainTo(category, *chain);
        return true;
    });
    return found;
}

void buildDesignParameterSection(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                                 int32_t port, const ParameterInfoNode* designRoot,
                                 const ExposedGwParameters& exposed) {
    if (exposed.empty()) return;
    ParameterInfoNode* section = tree.addCategory(port, nullptr, "Direct GW Access");
    if (section == nullptr || designRoot == nullptr) return;

    // One walk finds, for every id, its first record in breadth-first order:
    // the record a search for that id alone would stop at.
    struct Match {
        const ParameterInfoNode* record;
        const ParameterInfoNode* category;
    };
    std::unordered_map<int32_t, Match> firstMatch;
    DesignTreeWalk walk;
    walk.run(designRoot, [&](const ParameterInfoNode* record, const ParameterInfoNode* category) {
        firstMatch.try_emplace(record->sdkId, Match{record, category});
        return false;
    });

    std::unordered_map<const ParameterInfoNode*, ParameterInfoNode*> mirrorOf;
    std::vector<const ParameterInfoNode*> chain;
    NodesById& portIndex = index[port];
    for (const auto& [exposedName, sdkId] : exposed) {
        const auto found = firstMatch.find(sdkId - kDesignSdkIdBase);
        if (found == firstMatch.end() || !isMirroredKind(found->second.record->kind)) continue;
        const ParameterInfoNode& match = *found->second.record;
        walk.chainTo(found->second.category, chain);
        ParameterInfoNode* parent = section;
        for (const ParameterInfoNode* source : chain) {
            auto [it, isNew] = mirrorOf.try_emplace(source, nullptr);
            if (isNew) {
                it->second =
                    tree.addCategory(port, parent, textOrEmpty(source->label), source->name);
            }
            parent = it->second;
            if (parent == nullptr) break;
        }
        if (parent == nullptr) continue;
        const std::string name = std::string("DGWA_") + textOrEmpty(match.name);
        ParameterInfoNode* node = copyDescriptor(tree, parent, match, name.c_str(), sdkId, port);
        if (node != nullptr) portIndex[sdkId] = node;
    }
}

}  // namespace px5::applet
