#include "ParameterInfoTree.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "ErrorCodes.h"

namespace {

// The room of a category's first children array.
constexpr int32_t kFirstChildRoom = 4;

// Texts and records are C allocations: the records are plain C structures read
// by applications, and calloc gives every byte of a record, padding included,
// the value zero.
char* tryCopyText(const char* text) noexcept {
    if (text == nullptr) return nullptr;
    const size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr) std::memcpy(copy, text, size);
    return copy;
}

char* copyText(const char* text) {
    char* copy = tryCopyText(text);
    if (copy == nullptr && text != nullptr) throw std::bad_alloc();
    return copy;
}

template <typename T>
T* allocZeroed(size_t count) {
    if (count == 0) return nullptr;
    auto* block = static_cast<T*>(std::calloc(count, sizeof(T)));
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void freeNode(ParameterInfoNode* node) noexcept {
    if (node == nullptr) return;
    std::free(node->label);
    std::free(node->name);
    std::free(node->unit);
    std::free(node->parentName);
    switch (node->kind) {
        case PX5_KIND_CATEGORY:
            std::free(node->u.category.children);
            break;
        case PX5_KIND_ENUMERATION: {
            auto& e = node->u.enumeration;
            for (int32_t i = 0; i < e.entryCount; ++i) {
                if (e.entryLabels != nullptr) std::free(e.entryLabels[i]);
                if (e.entrySymbolicNames != nullptr) std::free(e.entrySymbolicNames[i]);
            }
            std::free(e.entryLabels);
            std::free(e.entryValues);
            std::free(e.entrySymbolicNames);
            break;
        }
        case PX5_KIND_STRING:
            std::free(node->u.string.fileFilter);
            break;
        default:
            break;
    }
    std::free(node);
}

struct NodeDeleter {
    void operator()(ParameterInfoNode* node) const noexcept { freeNode(node); }
};
using NodeHolder = std::unique_ptr<ParameterInfoNode, NodeDeleter>;

// Gives a record made by the add operation of a sibling kind its own kind;
// both kinds read the kind area alike.
ParameterInfoNode* withKind(ParameterInfoNode* node, int32_t kind) {
    if (node != nullptr) node->kind = kind;
    return node;
}

NodeHolder makeNode(int32_t kind, int32_t port) {
    NodeHolder node(allocZeroed<ParameterInfoNode>(1));
    node->kind = kind;
    node->port = port;
    return node;
}

}  // namespace

ParameterInfoTree::ParameterInfoTree(int32_t portCount)
    : ports(static_cast<size_t>(portCount > 0 ? portCount : 0)) {}

ParameterInfoTree::~ParameterInfoTree() {
    for (int32_t port = 0; port < getPortCount(); ++port)
        freeProcessNodes(port);
}

bool ParameterInfoTree::acceptsAdd(int32_t port) const {
    return port >= 0 && port < getPortCount() && !ports[static_cast<size_t>(port)].frozen;
}

// Enters a complete record into the port: its node list, and either the head
// of the top-level list or the end of the parent's children. Nothing is
// changed when an allocation fails.
ParameterInfoNode* ParameterInfoTree::link(ParameterInfoNode* node, ParameterInfoNode* parent,
                                           int32_t port) {
    Port& p = ports[static_cast<size_t>(port)];
    // Room for the record first, so that the push below cannot fail after the
    // record is linked; grown geometrically, not by one per record.
    if (p.nodes.size() == p.nodes.capacity()) {
        p.nodes.reserve(p.nodes.empty() ? 64 : p.nodes.capacity() * 2);
    }
    if (parent == nullptr) {
        node->next = p.root;
        if (p.root != nullptr) p.root->prev = node;
        p.root = node;
    } else {
        auto& area = parent->u.category;
        const int32_t count = area.childCount;
        // The children array holds room for 4, then doubles when a power of
        // two is reached: a category of n children costs about log2(n)
        // allocations instead of n.
        if (count == 0 ||
            (count >= kFirstChildRoom && std::has_single_bit(static_cast<unsigned>(count)))) {
            const size_t room =
                static_cast<size_t>(count == 0 ? kFirstChildRoom : count) * (count == 0 ? 1 : 2);
            auto* grown = static_cast<ParameterInfoNode**>(
                std::realloc(area.children, sizeof(ParameterInfoNode*) * room));
            if (grown == nullptr) throw std::bad_alloc();
            area.children = grown;
        }
        node->indexInParent = area.nextChildIndex++;
        area.children[count] = node;
        area.childCount = count + 1;
    }
    p.nodes.push_back(node);
    return node;
}

ParameterInfoNode* ParameterInfoTree::addCategory(int32_t port, ParameterInfoNode* parent,
                                                  const char* name) {
    if (!acceptsAdd(port)) return nullptr;
    if (parent != nullptr && (parent->kind != PX5_KIND_CATEGORY || parent->port != port)) {
        return nullptr;
    }
    NodeHolder node = makeNode(PX5_KIND_CATEGORY, port);
    node->label = copyText(name);
    if (parent != nullptr) {
        node->depth = parent->depth + 1;
        node->parentName = copyText(parent->label);
    }
    link(node.get(), parent, port);
    return node.release();
}

template <typename Fill>
ParameterInfoNode* ParameterInfoTree::addParameter(ParameterInfoNode* parent, int32_t kind,
                                                   const char* label, const char* name,
                                                   int32_t access, int32_t flags, int32_t exported,
                                                   const char* unit, int32_t sdkId, int32_t port,
                                                   Fill&& fill) {
    if (!acceptsAdd(port) || parent == nullptr || parent->kind != PX5_KIND_CATEGORY ||
        parent->port != port) {
        return nullptr;
    }
    NodeHolder node = makeNode(kind, port);
    node->label = copyText(label);
    node->name = copyText(name);
    node->unit = copyText(unit);
    node->access = access;
    node->flags = flags;
    node->exported = exported;
    node->sdkId = sdkId;
    fill(*node);
    link(node.get(), parent, port);
    return node.release();
}

ParameterInfoNode* ParameterInfoTree::addInteger(ParameterInfoNode* parent, const char* label,
                                                 const char* name, int32_t min, int32_t max,
                                                 int32_t inc, int32_t access, int32_t flags,
                                                 int32_t exported, const char* unit, int32_t sdkId,
                                                 int32_t port) {
    return addParameter(parent, PX5_KIND_INTEGER, label, name, access, flags, exported, unit, sdkId,
                        port, [&](ParameterInfoNode& n) {
                            n.u.integer = {min, max, inc};
                        });
}

ParameterInfoNode* ParameterInfoTree::addSignedInteger(ParameterInfoNode* parent, const char* label,
                                                       const char* name, int32_t min, int32_t max,
                                                       int32_t inc, int32_t access, int32_t flags,
                                                       int32_t exported, const char* unit,
                                                       int32_t sdkId, int32_t port) {
    // The same record as kind 1; only the kind tells how its range is read.
    return withKind(
        addInteger(parent, label, name, min, max, inc, access, flags, exported, unit, sdkId, port),
        PX5_KIND_SIGNED_INTEGER);
}

ParameterInfoNode* ParameterInfoTree::addEnumeration(ParameterInfoNode* parent, const char* label,
                                                     const char* name, int32_t entryCount,
                                                     int32_t access, int32_t flags,
                                                     int32_t exported, const char* unit,
                                                     int32_t sdkId, int32_t port) {
    if (entryCount < 0) return nullptr;
    return addParameter(parent, PX5_KIND_ENUMERATION, label, name, access, flags, exported, unit,
                        sdkId, port, [&](ParameterInfoNode& n) {
                            auto& e = n.u.enumeration;
                            const auto count = static_cast<size_t>(entryCount);
                            e.entryLabels = allocZeroed<char*>(count);
                            e.entryValues = allocZeroed<int32_t>(count);
                            e.entrySymbolicNames = allocZeroed<char*>(count);
                            e.entryCount = entryCount;
                        });
}

ParameterInfoNode* ParameterInfoTree::addString(ParameterInfoNode* parent, const char* label,
                                                const char* name, const char* fileFilter,
                                                int32_t access, int32_t flags, int32_t exported,
                                                const char* unit, int32_t sdkId, int32_t port) {
    return addParameter(
        parent, PX5_KIND_STRING, label, name, access, flags, exported, unit, sdkId, port,
        [&](ParameterInfoNode& n) { n.u.string.fileFilter = copyText(fileFilter); });
}

ParameterInfoNode* ParameterInfoTree::addDouble(ParameterInfoNode* parent, const char* label,
                                                const char* name, double min, double max,
                                                double inc, int32_t access, int32_t flags,
                                                int32_t exported, const char* unit, int32_t sdkId,
                                                int32_t port) {
    return addParameter(parent, PX5_KIND_DOUBLE, label, name, access, flags, exported, unit, sdkId,
                        port, [&](ParameterInfoNode& n) {
                            n.u.real = {min, max, inc};
                        });
}

ParameterInfoNode* ParameterInfoTree::addIntegerArray(ParameterInfoNode* parent, const char* label,
                                                      const char* name, uint32_t elementCount,
                                                      int32_t min, int32_t max, int32_t /*inc*/,
                                                      int32_t access, int32_t flags,
                                                      int32_t exported, const char* unit,
                                                      int32_t sdkId, int32_t port) {
    return addParameter(parent, PX5_KIND_INTEGER_ARRAY, label, name, access, flags, exported, unit,
                        sdkId, port, [&](ParameterInfoNode& n) {
                            n.u.integerArray = {min, max, elementCount, min};
                        });
}

ParameterInfoNode* ParameterInfoTree::addIntegerArrayKind13(
    ParameterInfoNode* parent, const char* label, const char* name, uint32_t elementCount,
    int32_t min, int32_t max, int32_t inc, int32_t access, int32_t flags, int32_t exported,
    const char* unit, int32_t sdkId, int32_t port) {
    return withKind(addIntegerArray(parent, label, name, elementCount, min, max, inc, access, flags,
                                    exported, unit, sdkId, port),
                    PX5_KIND_INTEGER_ARRAY_2);
}

ParameterInfoNode* ParameterInfoTree::addDoubleArray(ParameterInfoNode* parent, const char* label,
                                                     const char* name, uint32_t elementCount,
                                                     double min, double max, double /*inc*/,
                                                     int32_t access, int32_t flags,
                                                     int32_t exported, const char* unit,
                                                     int32_t sdkId, int32_t port) {
    return addParameter(parent, PX5_KIND_DOUBLE_ARRAY, label, name, access, flags, exported, unit,
                        sdkId, port, [&](ParameterInfoNode& n) {
                            n.u.doubleArray = {min, max, elementCount, min};
                        });
}

ParameterInfoNode* ParameterInfoTree::addInteger64(ParameterInfoNode* parent, const char* label,
                                                   const char* name, int64_t min, int64_t max,
                                                   int64_t inc, int32_t access, int32_t flags,
                                                   int32_t exported, const char* unit,
                                                   int32_t sdkId, int32_t port) {
    return addParameter(parent, PX5_KIND_INTEGER64, label, name, access, flags, exported, unit,
                        sdkId, port, [&](ParameterInfoNode& n) {
                            n.u.integer64 = {min, max, inc};
                        });
}

ParameterInfoNode* ParameterInfoTree::addInteger64Kind12(ParameterInfoNode* parent,
                                                         const char* label, const char* name,
                                                         int64_t min, int64_t max, int64_t inc,
                                                         int32_t access, int32_t flags,
                                                         int32_t exported, const char* unit,
                                                         int32_t sdkId, int32_t port) {
    return withKind(addInteger64(parent, label, name, min, max, inc, access, flags, exported, unit,
                                 sdkId, port),
                    PX5_KIND_INTEGER64_MIRRORED);
}

int32_t ParameterInfoTree::setEnumEntry(ParameterInfoNode* node, int32_t index, const char* label,
                                        int32_t value, const char* symbolicName) {
    if (node == nullptr || node->kind != PX5_KIND_ENUMERATION) return px5::error::kInvalidParameter;
    auto& e = node->u.enumeration;
    if (index < 0 || index >= e.entryCount || e.entryLabels == nullptr ||
        e.entryValues == nullptr || e.entrySymbolicNames == nullptr) {
        return px5::error::kInvalidParameter;
    }
    std::free(e.entryLabels[index]);
    std::free(e.entrySymbolicNames[index]);
    e.entryLabels[index] = nullptr;
    e.entrySymbolicNames[index] = nullptr;
    e.entryValues[index] = value;
    char* labelCopy = tryCopyText(label);
    if (labelCopy == nullptr && label != nullptr) return px5::error::kNoMemory;
    e.entryLabels[index] = labelCopy;
    e.entrySymbolicNames[index] = tryCopyText(symbolicName);
    return px5::error::kOk;
}

ParameterInfoNode* ParameterInfoTree::getRoot(int32_t port) const {
    if (port < 0 || port >= getPortCount()) return nullptr;
    return ports[static_cast<size_t>(port)].root;
}

void ParameterInfoTree::freeze(int32_t port) {
    if (port >= 0 && port < getPortCount()) ports[static_cast<size_t>(port)].frozen = true;
}

bool ParameterInfoTree::isFrozen(int32_t port) const {
    return port >= 0 && port < getPortCount() && ports[static_cast<size_t>(port)].frozen;
}

void ParameterInfoTree::clearProcess(int32_t port) {
    if (port < 0 || port >= getPortCount()) return;
    freeProcessNodes(port);
    ports[static_cast<size_t>(port)].frozen = false;
}

void ParameterInfoTree::freeProcessNodes(int32_t port) {
    if (port < 0 || port >= getPortCount()) return;
    Port& p = ports[static_cast<size_t>(port)];
    for (ParameterInfoNode* node : p.nodes)
        freeNode(node);
    p.nodes.clear();
    p.root = nullptr;
}

size_t ParameterInfoTree::getNodeCount(int32_t port) const {
    if (port < 0 || port >= getPortCount()) return 0;
    return ports[static_cast<size_t>(port)].nodes.size();
}
