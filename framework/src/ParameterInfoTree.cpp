#include "ParameterInfoTree.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "ErrorCodes.h"

namespace {

// The room of a category's first children array.
constexpr int32_t kFirstChildRoom = 4;
// The size of a block of a port's memory; a larger request gets a block of
// its own.
constexpr size_t kBlockSize = size_t{32} << 10;
constexpr size_t kAlignment = alignof(std::max_align_t);

// Gives a record made by the add operation of a sibling kind its own kind;
// both kinds read the kind area alike.
ParameterInfoNode* withKind(ParameterInfoNode* node, int32_t kind) {
    if (node != nullptr) node->kind = kind;
    return node;
}

}  // namespace

// Blocks are C allocations: the records are plain C structures read by
// applications. Every byte handed out, padding included, is zero.
void ParameterInfoTree::Blocks::Free::operator()(std::byte* block) const noexcept {
    std::free(block);
}

void* ParameterInfoTree::Blocks::tryAllocate(size_t size) noexcept {
    if (size > SIZE_MAX - kAlignment) return nullptr;
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    std::byte* memory = nullptr;
    if (!blocks.empty() && size <= room - used) {
        memory = blocks.back().get() + used;
        used += size;
        return std::memset(memory, 0, size);
    }
    const bool ownBlock = size > kBlockSize / 2;
    std::unique_ptr<std::byte, Free> block(
        static_cast<std::byte*>(std::malloc(ownBlock ? size : kBlockSize)));
    if (block == nullptr) return nullptr;
    try {
        blocks.push_back(std::move(block));
    } catch (...) {
        return nullptr;
    }
    memory = blocks.back().get();
    if (ownBlock) {
        // The newest shared block stays the one handed out from.
        if (blocks.size() > 1) std::swap(blocks[blocks.size() - 1], blocks[blocks.size() - 2]);
        if (blocks.size() == 1) room = used = 0;  // no shared block yet
    } else {
        used = size;
        room = kBlockSize;
    }
    return std::memset(memory, 0, size);
}

template <typename T>
T* ParameterInfoTree::allocate(Port& port, size_t count) {
    if (count == 0) return nullptr;
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    void* memory = port.memory.tryAllocate(count * sizeof(T));
    if (memory == nullptr) throw std::bad_alloc();
    return static_cast<T*>(memory);
}

char* ParameterInfoTree::tryKeepText(Port& port, const char* text) noexcept {
    if (text == nullptr) return nullptr;
    // A borrowed text is only read through the records.
    if (borrowing) return const_cast<char*>(text);
    const size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(port.memory.tryAllocate(size));
    if (copy != nullptr) std::memcpy(copy, text, size);
    return copy;
}

char* ParameterInfoTree::keepText(Port& port, const char* text) {
    char* kept = tryKeepText(port, text);
    if (kept == nullptr && text != nullptr) throw std::bad_alloc();
    return kept;
}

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
    Port& p = portOf(port);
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
        // two is reached: a category of n children moves about log2(n) times.
        if (count == 0 ||
            (count >= kFirstChildRoom && std::has_single_bit(static_cast<unsigned>(count)))) {
            const size_t room =
                static_cast<size_t>(count == 0 ? kFirstChildRoom : count) * (count == 0 ? 1 : 2);
            auto* grown = allocate<ParameterInfoNode*>(p, room);
            if (count > 0) std::memcpy(grown, area.children, sizeof(ParameterInfoNode*) * count);
            area.children = grown;
        }
        node->indexInParent = area.nextChildIndex++;
        area.children[count] = node;
        area.childCount = count + 1;
    }
    p.nodes.push_back(node);
    ++changes;
    return node;
}

ParameterInfoNode* ParameterInfoTree::addCategory(int32_t port, ParameterInfoNode* parent,
                                                  const char* name) {
    if (!acceptsAdd(port)) return nullptr;
    if (parent != nullptr && (parent->kind != PX5_KIND_CATEGORY || parent->port != port)) {
        return nullptr;
    }
    Port& p = portOf(port);
    auto* node = allocate<ParameterInfoNode>(p, 1);
    node->kind = PX5_KIND_CATEGORY;
    node->port = port;
    node->label = keepText(p, name);
    if (parent != nullptr) {
        node->depth = parent->depth + 1;
        node->parentName = keepText(p, parent->label);
    }
    return link(node, parent, port);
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
    Port& p = portOf(port);
    auto* node = allocate<ParameterInfoNode>(p, 1);
    node->kind = kind;
    node->port = port;
    node->label = keepText(p, label);
    node->name = keepText(p, name);
    node->unit = keepText(p, unit);
    node->access = access;
    node->flags = flags;
    node->exported = exported;
    node->sdkId = sdkId;
    fill(p, *node);
    return link(node, parent, port);
}

ParameterInfoNode* ParameterInfoTree::addInteger(ParameterInfoNode* parent, const char* label,
                                                 const char* name, int32_t min, int32_t max,
                                                 int32_t inc, int32_t access, int32_t flags,
                                                 int32_t exported, const char* unit, int32_t sdkId,
                                                 int32_t port) {
    return addParameter(parent, PX5_KIND_INTEGER, label, name, access, flags, exported, unit, sdkId,
                        port, [&](Port&, ParameterInfoNode& n) {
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
                        sdkId, port, [&](Port& p, ParameterInfoNode& n) {
                            auto& e = n.u.enumeration;
                            const auto count = static_cast<size_t>(entryCount);
                            e.entryLabels = allocate<char*>(p, count);
                            e.entryValues = allocate<int32_t>(p, count);
                            e.entrySymbolicNames = allocate<char*>(p, count);
                            e.entryCount = entryCount;
                        });
}

ParameterInfoNode* ParameterInfoTree::addString(ParameterInfoNode* parent, const char* label,
                                                const char* name, const char* fileFilter,
                                                int32_t access, int32_t flags, int32_t exported,
                                                const char* unit, int32_t sdkId, int32_t port) {
    return addParameter(
        parent, PX5_KIND_STRING, label, name, access, flags, exported, unit, sdkId, port,
        [&](Port& p, ParameterInfoNode& n) { n.u.string.fileFilter = keepText(p, fileFilter); });
}

ParameterInfoNode* ParameterInfoTree::addDouble(ParameterInfoNode* parent, const char* label,
                                                const char* name, double min, double max,
                                                double inc, int32_t access, int32_t flags,
                                                int32_t exported, const char* unit, int32_t sdkId,
                                                int32_t port) {
    return addParameter(parent, PX5_KIND_DOUBLE, label, name, access, flags, exported, unit, sdkId,
                        port, [&](Port&, ParameterInfoNode& n) {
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
                        sdkId, port, [&](Port&, ParameterInfoNode& n) {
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
                        sdkId, port, [&](Port&, ParameterInfoNode& n) {
                            n.u.doubleArray = {min, max, elementCount, min};
                        });
}

ParameterInfoNode* ParameterInfoTree::addInteger64(ParameterInfoNode* parent, const char* label,
                                                   const char* name, int64_t min, int64_t max,
                                                   int64_t inc, int32_t access, int32_t flags,
                                                   int32_t exported, const char* unit,
                                                   int32_t sdkId, int32_t port) {
    return addParameter(parent, PX5_KIND_INTEGER64, label, name, access, flags, exported, unit,
                        sdkId, port, [&](Port&, ParameterInfoNode& n) {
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
    // The texts replaced stay in the port's memory until the port is cleared.
    Port& p = portOf(node->port);
    ++changes;
    e.entryLabels[index] = nullptr;
    e.entrySymbolicNames[index] = nullptr;
    e.entryValues[index] = value;
    char* labelCopy = tryKeepText(p, label);
    if (labelCopy == nullptr && label != nullptr) return px5::error::kNoMemory;
    e.entryLabels[index] = labelCopy;
    e.entrySymbolicNames[index] = tryKeepText(p, symbolicName);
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
    Port& p = portOf(port);
    p.nodes.clear();
    p.memory.clear();
    p.root = nullptr;
    ++changes;
}

size_t ParameterInfoTree::getNodeCount(int32_t port) const {
    if (port < 0 || port >= getPortCount()) return 0;
    return ports[static_cast<size_t>(port)].nodes.size();
}
