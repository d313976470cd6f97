#include "ParameterInfoTree.h"

#include <algorithm>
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
    if (current != kNoBlock && size <= blocks[current].size - blocks[current].used) {
        Block& block = blocks[current];
        std::byte* memory = block.memory.get() + block.used;
        block.used += size;
        return std::memset(memory, 0, size);
    }
    // A larger request gets a block of its own; the shared block stays the
    // one handed out from.
    const bool ownBlock = size > kBlockSize / 2;
    const size_t blockSize = ownBlock ? size : kBlockSize;
    std::unique_ptr<std::byte, Free> memory(static_cast<std::byte*>(std::malloc(blockSize)));
    if (memory == nullptr) return nullptr;
    try {
        blocks.push_back({std::move(memory), blockSize, size});
    } catch (...) {
        return nullptr;
    }
    if (!ownBlock) current = blocks.size() - 1;
    return std::memset(blocks.back().memory.get(), 0, size);
}

bool ParameterInfoTree::Blocks::tryCopy(const Blocks& source) noexcept {
    std::vector<Block> copies;
    try {
        copies.reserve(source.blocks.size());
    } catch (...) {
        return false;
    }
    for (const Block& block : source.blocks) {
        std::unique_ptr<std::byte, Free> memory(static_cast<std::byte*>(std::malloc(block.size)));
        if (memory == nullptr) return false;
        std::memcpy(memory.get(), block.memory.get(), block.used);
        copies.push_back({std::move(memory), block.size, block.used});  // room reserved
    }
    blocks = std::move(copies);
    current = source.current;
    return true;
}

template <typename T>
T* ParameterInfoTree::Blocks::relocated(const Blocks& source, T* pointer) const noexcept {
    const auto at = reinterpret_cast<uintptr_t>(pointer);
    for (size_t i = 0; i < source.blocks.size(); ++i) {
        const auto base = reinterpret_cast<uintptr_t>(source.blocks[i].memory.get());
        if (at >= base && at - base < source.blocks[i].used) {
            return reinterpret_cast<T*>(blocks[i].memory.get() + (at - base));
        }
    }
    return pointer;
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

ParameterInfoNode* ParameterInfoTree::getNode(int32_t port, size_t index) const {
    if (port < 0 || port >= getPortCount()) return nullptr;
    const std::vector<ParameterInfoNode*>& nodes = ports[static_cast<size_t>(port)].nodes;
    return index < nodes.size() ? nodes[index] : nullptr;
}

// The records are copied as bytes; every pointer into the source port's
// memory (records, children and entry arrays, copied texts) is then moved to
// the same place in the copy.
bool ParameterInfoTree::copyPort(int32_t port, const ParameterInfoTree& source) {
    if (!acceptsAdd(port) || port >= source.getPortCount() || !portOf(port).nodes.empty()) {
        return false;
    }
    const Port& from = source.ports[static_cast<size_t>(port)];
    Port copy;
    if (!copy.memory.tryCopy(from.memory)) throw std::bad_alloc();
    copy.nodes.reserve(std::max(from.nodes.capacity(), size_t{64}));
    const auto moved = [&](auto* pointer) { return copy.memory.relocated(from.memory, pointer); };
    for (ParameterInfoNode* original : from.nodes) {
        ParameterInfoNode* node = moved(original);
        node->label = moved(node->label);
        node->name = moved(node->name);
        node->parentName = moved(node->parentName);
        node->unit = moved(node->unit);
        node->next = moved(node->next);
        node->prev = moved(node->prev);
        switch (node->kind) {
            case PX5_KIND_CATEGORY: {
                auto& area = node->u.category;
                area.children = moved(area.children);
                for (int32_t i = 0; i < area.childCount; ++i)
                    area.children[i] = moved(area.children[i]);
                break;
            }
            case PX5_KIND_ENUMERATION: {
                auto& area = node->u.enumeration;
                area.entryLabels = moved(area.entryLabels);
                area.entryValues = moved(area.entryValues);
                area.entrySymbolicNames = moved(area.entrySymbolicNames);
                for (int32_t i = 0; i < area.entryCount; ++i) {
                    if (area.entryLabels != nullptr)
                        area.entryLabels[i] = moved(area.entryLabels[i]);
                    if (area.entrySymbolicNames != nullptr) {
                        area.entrySymbolicNames[i] = moved(area.entrySymbolicNames[i]);
                    }
                }
                break;
            }
            case PX5_KIND_STRING:
                node->u.string.fileFilter = moved(node->u.string.fileFilter);
                break;
            default:
                break;
        }
        copy.nodes.push_back(node);  // room reserved
    }
    copy.root = moved(from.root);
    copy.frozen = from.frozen;
    ports[static_cast<size_t>(port)] = std::move(copy);
    changes += from.nodes.size() + 1;
    return true;
}
