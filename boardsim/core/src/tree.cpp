// grablib5's description tree of a design, in the ParameterInfoNode layout:
// one top-level category per design process (chained by next/prev in process
// order), below each one category per module, below those the parameters.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>

#include "state.h"

namespace px5sim::detail {

namespace {

using hap::Type;

// One top-level category of the tree. key is the process part of the parameter names, and order is
// the number after "_Process" in it, or LONG_MAX when there is none, so such groups sort last.
// modules keeps each module in first-seen order, with its parameters in image order.
struct Group {
    std::string key;  // "Device1_Process0"
    long order = LONG_MAX;
    std::vector<std::pair<std::string, std::vector<const hap::Param*>>> modules;
};

// Splits a design name into its process key and the rest.
std::pair<std::string, std::string> splitName(const std::string& name) {
    // Example: for "Device1_Process0_Camera_Width", first is 7, second is 16 and the segment is
    // "Process0", so the result is {"Device1_Process0", "Camera_Width"}. A name with no underscore
    // is both key and rest. If the second segment is not "Process" plus at least one digit, or the
    // name has only one underscore, the name splits at the first underscore: "Foo_Bar" gives
    // {"Foo", "Bar"}.
    size_t first = name.find('_');
    if (first == std::string::npos) return {name, name};
    size_t second = name.find('_', first + 1);
    // With no second underscore the length is npos, which runs the segment to the end of the name.
    std::string segment =
        name.substr(first + 1, second == std::string::npos ? second : second - first - 1);
    if (segment.rfind("Process", 0) == 0 && segment.size() > 7 && second != std::string::npos &&
        std::all_of(segment.begin() + 7, segment.end(),
                    [](char c) { return c >= '0' && c <= '9'; }))
        return {name.substr(0, second), name.substr(second + 1)};
    return {name.substr(0, first), name.substr(first + 1)};
}

// For "Device1_Process0", pos is 7 and strtol reads from index 15, giving 0; a key without
// "_Process" gets LONG_MAX.
long processNumber(const std::string& key) {
    size_t pos = key.rfind("_Process");
    return pos == std::string::npos ? LONG_MAX : std::strtol(key.c_str() + pos + 8, nullptr, 10);
}

// Texts live in a deque, whose emplace_back leaves earlier elements in place, so every pointer
// handed out stays valid as long as the tree lives.
char* keep(Tree& tree, std::string text) {
    return tree.texts.emplace_back(std::move(text)).data();
}

// The memset leaves every field not set here zero or null, including prev, next and parentName,
// and the child list until setChildren fills it.
ParameterInfoNode* newCategory(Tree& tree, const std::string& label, const std::string& name,
                               int32_t depth) {
    ParameterInfoNode& n = tree.nodes.emplace_back();
    std::memset(&n, 0, sizeof n);
    n.kind = PX5_KIND_CATEGORY;
    n.label = keep(tree, label);
    n.name = keep(tree, name);
    n.access = 1;
    n.exported = 1;
    n.depth = depth;
    return &n;
}

// Each child gets its position. The vector moves into tree.children, which keeps it in place, so
// the parent's children pointer stays valid; nextChildIndex is set equal to the count.
void setChildren(Tree& tree, ParameterInfoNode& parent, std::vector<ParameterInfoNode*> kids) {
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->indexInParent = static_cast<int32_t>(i);
    auto& stored = tree.children.emplace_back(std::move(kids));
    parent.u.category.childCount = static_cast<int32_t>(stored.size());
    parent.u.category.children = stored.data();
    parent.u.category.nextChildIndex = static_cast<int32_t>(stored.size());
}

// Truncates the bound's raw bits to 32. A fallback takes the same bit path, so UINT32_MAX becomes
// all ones (-1 as int32) and INT32_MIN comes back unchanged.
int32_t lowBits(const hap::Bound& b, int64_t fallback) {
    return static_cast<int32_t>(b.present ? b.value.bits : static_cast<uint64_t>(fallback));
}

int64_t wideBits(const hap::Bound& b, int64_t fallback) {
    return b.present ? static_cast<int64_t>(b.value.bits) : fallback;
}

// Access maps RO to 1, RW to 3 and anything else to 2. A parameter with enum entries becomes an
// enumeration whatever its type. The three arrays are filled before their data() pointers are
// taken, so growth during the loop leaves no stale pointer, and an empty symbol becomes null.
ParameterInfoNode* newParameter(Tree& tree, const hap::Param& p) {
    ParameterInfoNode& n = tree.nodes.emplace_back();
    std::memset(&n, 0, sizeof n);
    n.label = keep(tree, p.label.value_or(p.name));
    n.name = keep(tree, p.name);
    n.access = p.access == hap::Access::RO ? 1 : p.access == hap::Access::RW ? 3 : 2;
    n.flags = p.flags;
    n.exported = p.exported;
    n.sdkId = p.id;
    n.unit = p.unit ? keep(tree, *p.unit) : nullptr;
    bool isSigned = p.isSigned();
    if (!p.enumEntries.empty()) {
        n.kind = PX5_KIND_ENUMERATION;
        auto& e = n.u.enumeration;
        auto& labels = tree.textArrays.emplace_back();
        auto& symbols = tree.textArrays.emplace_back();
        auto& values = tree.intArrays.emplace_back();
        for (const hap::EnumEntry& entry : p.enumEntries) {
            labels.push_back(keep(tree, entry.label));
            symbols.push_back(entry.symbol.empty() ? nullptr : keep(tree, entry.symbol));
            values.push_back(entry.value);
        }
        e.entryCount = static_cast<int32_t>(p.enumEntries.size());
        e.entryLabels = labels.data();
        e.entryValues = values.data();
        e.entrySymbolicNames = symbols.data();
        return &n;
    }
    // Absent bounds fall back to the full range of the type and an increment of 1, or DBL_EPSILON
    // for doubles. Strings get no range, and an integer array's value starts at its min.
    switch (p.type) {
        case Type::U32:
        case Type::I32:
            n.kind = isSigned ? PX5_KIND_SIGNED_INTEGER : PX5_KIND_INTEGER;
            n.u.integer.min = lowBits(p.min, isSigned ? INT32_MIN : 0);
            n.u.integer.max = lowBits(p.max, isSigned ? INT32_MAX : UINT32_MAX);
            n.u.integer.inc = lowBits(p.inc, 1);
            break;
        case Type::U64:
        case Type::I64:
            n.kind = isSigned ? PX5_KIND_INTEGER64_MIRRORED : PX5_KIND_INTEGER64;
            n.u.integer64.min = wideBits(p.min, isSigned ? INT64_MIN : 0);
            n.u.integer64.max = wideBits(p.max, isSigned ? INT64_MAX : -1);
            n.u.integer64.inc = wideBits(p.inc, 1);
            break;
        case Type::F64:
            n.kind = PX5_KIND_DOUBLE;
            n.u.real.min = p.min.present ? p.min.value.real : -DBL_MAX;
            n.u.real.max = p.max.present ? p.max.value.real : DBL_MAX;
            n.u.real.inc = p.inc.present ? p.inc.value.real : DBL_EPSILON;
            break;
        case Type::Str:
            n.kind = PX5_KIND_STRING;
            break;
        case Type::U32Array:
        case Type::I32Array:
            n.kind = isSigned ? PX5_KIND_INTEGER_ARRAY_2 : PX5_KIND_INTEGER_ARRAY;
            n.u.integerArray.min = lowBits(p.min, isSigned ? INT32_MIN : 0);
            n.u.integerArray.max = lowBits(p.max, isSigned ? INT32_MAX : UINT32_MAX);
            n.u.integerArray.elementCount = p.length;
            n.u.integerArray.value = n.u.integerArray.min;
            break;
    }
    return &n;
}

}  // namespace

// Parameters are grouped by process key and then by module, both in first-seen order. The stable
// sort then orders groups by process number and keeps equal numbers, including every LONG_MAX, in
// first-seen order.
std::unique_ptr<Tree> buildTree(const hap::Image& image) {
    std::vector<Group> groups;
    for (const hap::Param& p : image.params) {
        const auto [key, rest] = splitName(p.name);
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&key = key](const Group& x) { return x.key == key; });
        if (g == groups.end()) {
            groups.push_back({key, processNumber(key), {}});
            // Taken again from end() because push_back may have reallocated the vector.
            g = groups.end() - 1;
        }
        // Without an explicit category the module is the rest of the name up to its first
        // underscore: "Camera_Width" gives "Camera".
        std::string module = p.cat.value_or(rest.substr(0, rest.find('_')));
        auto m = std::find_if(g->modules.begin(), g->modules.end(),
                              [&](const auto& x) { return x.first == module; });
        if (m == g->modules.end()) {
            g->modules.push_back({module, {}});
            m = g->modules.end() - 1;
        }
        m->second.push_back(&p);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.order < b.order; });

    auto tree = std::make_unique<Tree>();
    ParameterInfoNode* previous = nullptr;
    for (const Group& g : groups) {
        ParameterInfoNode* top = newCategory(*tree, g.key, g.key, 0);
        std::vector<ParameterInfoNode*> modules;
        for (const auto& [module, params] : g.modules) {
            // A module category is named key_module, e.g. "Device1_Process0_Camera", sits at depth
            // 1 and names its process in parentName; top-level nodes keep parentName null.
            ParameterInfoNode* cat = newCategory(*tree, module, g.key + "_" + module, 1);
            cat->parentName = keep(*tree, g.key);
            std::vector<ParameterInfoNode*> kids;
            for (const hap::Param* p : params)
                kids.push_back(newParameter(*tree, *p));
            setChildren(*tree, *cat, std::move(kids));
            modules.push_back(cat);
        }
        setChildren(*tree, *top, std::move(modules));
        // Top-level categories form a doubly linked chain in sorted order, and root is the first
        // of them; an image with no parameters yields a tree whose root is null.
        top->prev = previous;
        if (previous) previous->next = top;
        if (!tree->root) tree->root = top;
        previous = top;
    }
    return tree;
}

}  // namespace px5sim::detail
