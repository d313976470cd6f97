/*
 * Stores each port's parameter description as plain C records, carved from a per-port arena of
 * zeroed blocks, so records, children arrays and kept texts are released together when the port is
 * cleared. The add functions check the port and the parent, fill a record, and hand it to link().
 * link() puts the record at the head of the top-level list or at the end of its category's
 * children, and appends it to the port's node list. freeze() refuses further adds until
 * clearProcess(). PortImage captures a port as bytes plus a list of pointer fixups, and copyPort()
 * rebuilds an empty port from such an image in one block.
 */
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
// Every arena request is rounded up to this, so each record and array starts aligned within a
// block obtained from malloc.
constexpr size_t kAlignment = alignof(std::max_align_t);

// Gives a record made by the add operation of a sibling kind its own kind;
// both kinds read the kind area alike.
ParameterInfoNode* withKind(ParameterInfoNode* node, int32_t kind) {
    // A failed add passes its null through unchanged.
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
    // Sizes whose rounding would overflow are refused. With an alignment of 16, a request of 20
    // becomes 32.
    if (size > SIZE_MAX - kAlignment) return nullptr;
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    void* memory = tryTake(size);
    return memory != nullptr ? std::memset(memory, 0, size) : nullptr;
}

void* ParameterInfoTree::Blocks::tryTake(size_t size) noexcept {
    // Bump allocation: requests are served from the current shared block while it has room, and
    // nothing is ever freed on its own.
    if (current != kNoBlock && size <= blocks[current].size - blocks[current].used) {
        Block& block = blocks[current];
        std::byte* memory = block.memory.get() + block.used;
        block.used += size;
        return memory;
    }
    // A larger request gets a block of its own; the shared block stays the
    // one handed out from.
    const bool ownBlock = size > kBlockSize / 2;
    // A request of more than half a block (16 KiB) gets a block of exactly its size. Any other
    // request that does not fit starts a fresh 32 KiB block, and the room left in the old one
    // stays unused.
    const size_t blockSize = ownBlock ? size : kBlockSize;
    std::unique_ptr<std::byte, Free> memory(static_cast<std::byte*>(std::malloc(blockSize)));
    if (memory == nullptr) return nullptr;
    // If recording the block throws, the unique_ptr frees the memory and the request fails with
    // null.
    try {
        blocks.push_back({std::move(memory), blockSize, size});
    } catch (...) {
        return nullptr;
    }
    // An own block is full the moment it is made, so it never becomes current.
    if (!ownBlock) current = blocks.size() - 1;
    return blocks.back().memory.get();
}

// Scans every block. Only bytes already handed out count, so an address in a block's unused tail
// is not owned.
bool ParameterInfoTree::Blocks::owns(const void* pointer) const noexcept {
    const auto at = reinterpret_cast<uintptr_t>(pointer);
    for (const Block& block : blocks) {
        const auto base = reinterpret_cast<uintptr_t>(block.memory.get());
        if (at >= base && at - base < block.used) return true;
    }
    return false;
}

template <typename T>
T* ParameterInfoTree::allocate(Port& port, size_t count) {
    // A zero count gives null without touching memory, so an enumeration of no entries has null
    // arrays.
    if (count == 0) return nullptr;
    // Checked before the multiplication, so count * sizeof(T) cannot wrap.
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    void* memory = port.memory.tryAllocate(count * sizeof(T));
    if (memory == nullptr) throw std::bad_alloc();
    return static_cast<T*>(memory);
}

char* ParameterInfoTree::tryKeepText(Port& port, const char* text) noexcept {
    if (text == nullptr) return nullptr;
    // A borrowed text is only read through the records.
    if (borrowing) return const_cast<char*>(text);
    // The copy includes the terminating zero.
    const size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(port.memory.tryAllocate(size));
    if (copy != nullptr) std::memcpy(copy, text, size);
    return copy;
}

char* ParameterInfoTree::keepText(Port& port, const char* text) {
    char* kept = tryKeepText(port, text);
    // Only a non-null text can fail, so null remains a valid result.
    if (kept == nullptr && text != nullptr) throw std::bad_alloc();
    return kept;
}

// A zero or negative count gives a tree with no ports, and every port argument is then rejected.
ParameterInfoTree::ParameterInfoTree(int32_t portCount)
    : ports(static_cast<size_t>(portCount > 0 ? portCount : 0)) {}

ParameterInfoTree::~ParameterInfoTree() {
    // Every port's memory is released, which invalidates every record pointer handed out before.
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
        // Capacity starts at 64 and doubles, so the push_back at the end stays within capacity and
        // cannot throw.
        p.nodes.reserve(p.nodes.empty() ? 64 : p.nodes.capacity() * 2);
    }
    if (parent == nullptr) {
        // New top-level records go to the head of the list, so a walk from the root meets them
        // newest first.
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
            // Example: a fifth child (count 4) moves the array into room for 8, and a ninth (count
            // 8) into room for 16; counts of 5 to 7 reuse the array. The old array stays unused in
            // the arena.
            const size_t room =
                static_cast<size_t>(count == 0 ? kFirstChildRoom : count) * (count == 0 ? 1 : 2);
            // allocate may throw here, before anything is linked, so a failure leaves the parent
            // as it was.
            auto* grown = allocate<ParameterInfoNode*>(p, room);
            if (count > 0) std::memcpy(grown, area.children, sizeof(ParameterInfoNode*) * count);
            area.children = grown;
        }
        // The index comes from the parent's own counter, not from childCount.
        node->indexInParent = area.nextChildIndex++;
        area.children[count] = node;
        area.childCount = count + 1;
    }
    p.nodes.push_back(node);
    // changes rises with every add, entry update, port clear and port copy.
    ++changes;
    return node;
}

ParameterInfoNode* ParameterInfoTree::addCategory(int32_t port, ParameterInfoNode* parent,
                                                  const char* label, const char* name) {
    if (!acceptsAdd(port)) return nullptr;
    // A child category must sit on its parent's port under a category; a null parent makes a
    // top-level category.
    if (parent != nullptr && (parent->kind != PX5_KIND_CATEGORY || parent->port != port)) {
        return nullptr;
    }
    Port& p = portOf(port);
    auto* node = allocate<ParameterInfoNode>(p, 1);
    node->kind = PX5_KIND_CATEGORY;
    node->port = port;
    node->label = keepText(p, label);
    node->name = keepText(p, name);
    if (parent != nullptr) {
        node->depth = parent->depth + 1;
        // parentName is kept through keepText like the record's own texts, not pointed at the
        // parent's label field.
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
    // Unlike a category, a parameter always needs a category parent on the same port, so no
    // parameter is ever top-level.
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
    // fill writes the kind area and may allocate. If it throws, the record stays unlinked in the
    // arena and the exception leaves the add.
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
                            // The three arrays come zeroed, so every entry starts with null texts
                            // and value 0 until setEnumEntry fills it. With a count of 0 all three
                            // stay null.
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
                            // The increment is not stored; the area's fourth field starts at min
                            // as well.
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
                            // As for integer arrays, inc is not stored and the fourth field starts
                            // at min.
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
    // Reports errors as codes instead of throwing, unlike the add functions.
    if (node == nullptr || node->kind != PX5_KIND_ENUMERATION) return px5::error::kInvalidParameter;
    auto& e = node->u.enumeration;
    if (index < 0 || index >= e.entryCount || e.entryLabels == nullptr ||
        e.entryValues == nullptr || e.entrySymbolicNames == nullptr) {
        return px5::error::kInvalidParameter;
    }
    // The texts replaced stay in the port's memory until the port is cleared.
    Port& p = portOf(node->port);
    // Only entryLabels is tested because the three arrays are always allocated together.
    if (!p.memory.owns(e.entryLabels)) {
        // The entries of a copied record are its image's: the record gets
        // its own before one changes.
        const auto count = static_cast<size_t>(e.entryCount);
        auto* labels = static_cast<char**>(p.memory.tryAllocate(count * sizeof(char*)));
        auto* values = static_cast<int32_t*>(p.memory.tryAllocate(count * sizeof(int32_t)));
        auto* symbols = static_cast<char**>(p.memory.tryAllocate(count * sizeof(char*)));
        // A failed allocation leaves the record's arrays as they were; memory already taken for
        // the other arrays stays in the arena.
        if (labels == nullptr || values == nullptr || symbols == nullptr) {
            return px5::error::kNoMemory;
        }
        e.entryLabels =
            static_cast<char**>(std::memcpy(labels, e.entryLabels, count * sizeof(char*)));
        e.entryValues =
            static_cast<int32_t*>(std::memcpy(values, e.entryValues, count * sizeof(int32_t)));
        e.entrySymbolicNames =
            static_cast<char**>(std::memcpy(symbols, e.entrySymbolicNames, count * sizeof(char*)));
    }
    ++changes;
    // The old texts are cleared before the new ones are kept. A failed label copy therefore leaves
    // the entry with no label rather than a stale one, and its value is already the new one.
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
    // Freezing an unknown port is ignored.
    if (port >= 0 && port < getPortCount()) ports[static_cast<size_t>(port)].frozen = true;
}

bool ParameterInfoTree::isFrozen(int32_t port) const {
    return port >= 0 && port < getPortCount() && ports[static_cast<size_t>(port)].frozen;
}

void ParameterInfoTree::clearProcess(int32_t port) {
    if (port < 0 || port >= getPortCount()) return;
    freeProcessNodes(port);
    // Unlike freeProcessNodes, clearing also lifts the freeze, so the port accepts adds again.
    ports[static_cast<size_t>(port)].frozen = false;
}

void ParameterInfoTree::freeProcessNodes(int32_t port) {
    if (port < 0 || port >= getPortCount()) return;
    Port& p = portOf(port);
    // Every record, children array and kept text of the port goes at once with the arena's blocks.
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
    // Indices follow the order in which records were linked, not the shape of the tree.
    return index < nodes.size() ? nodes[index] : nullptr;
}

namespace {

// The room a category's children array has for `count` children (link()).
size_t childRoom(int32_t count) {
    // Mirrors link(): counts up to 4 have room 4, larger counts the next power of two, so 5 gives
    // 8 and 9 gives 16. Image arrays get exactly this room, so adds after copyPort grow them just
    // when link() expects.
    if (count <= 0) return 0;
    if (count <= kFirstChildRoom) return kFirstChildRoom;
    return std::bit_ceil(static_cast<size_t>(count));
}

}  // namespace

size_t ParameterInfoTree::PortImage::reserve(size_t size) {
    const size_t at = bytes.size();
    // resize zero-fills the new bytes, so image padding is zero and every offset stays a multiple
    // of the alignment.
    bytes.resize(at + (size + kAlignment - 1) / kAlignment * kAlignment);
    return at;
}

// Every pointer of a record into the port's memory becomes a link within the
// image (records, children arrays, copied texts) or points into the image's
// entries; every other pointer (a borrowed text, null) is kept as it is.
ParameterInfoTree::PortImage::PortImage(const ParameterInfoTree& tree, int32_t port)
    : portNumber(port) {
    // An invalid port gives an empty image, which copyPort refuses because acceptsAdd fails for
    // that port.
    if (port < 0 || port >= tree.getPortCount()) return;
    const Port& from = tree.ports[static_cast<size_t>(port)];
    frozen = from.frozen;
    // Sorted by address once all records are placed, so placeOf can binary-search. Every pointer
    // it looks up must be one of this port's records.
    std::vector<std::pair<const ParameterInfoNode*, size_t>> places;  // by record address
    places.reserve(from.nodes.size());
    for (const ParameterInfoNode* node : from.nodes) {
        const size_t at = reserve(sizeof(ParameterInfoNode));
        // The raw copy still holds the old addresses. The links recorded below name the fields
        // that copyPort overwrites with addresses in the new block.
        std::memcpy(bytes.data() + at, node, sizeof(ParameterInfoNode));
        nodes.push_back(at);
        places.emplace_back(node, at);
    }
    std::sort(places.begin(), places.end());
    const auto placeOf = [&](const ParameterInfoNode* node) {
        return std::lower_bound(places.begin(), places.end(), std::make_pair(node, size_t{0}))
            ->second;
    };
    // The pointer at `field` of the image's bytes leads to `target`.
    const auto linkTo = [&](size_t field, size_t target) { links.emplace_back(field, target); };
    const auto keepText = [&](size_t field, const char* text) {
        // A text outside the port's memory is borrowed, so its pointer is left in the copied bytes
        // unchanged.
        if (text == nullptr || !from.memory.owns(text)) return;
        const size_t size = std::strlen(text) + 1;
        const size_t at = reserve(size);
        std::memcpy(bytes.data() + at, text, size);
        linkTo(field, at);
    };
    // Entry texts go into entries, not into bytes, because the entry arrays live there as real
    // pointers that every port copied from this image shares.
    const auto sharedText = [&](const char* text) -> char* {
        if (text == nullptr || !from.memory.owns(text)) return const_cast<char*>(text);
        const size_t size = std::strlen(text) + 1;
        auto* copy = static_cast<char*>(entries.tryAllocate(size));
        if (copy == nullptr) throw std::bad_alloc();
        return static_cast<char*>(std::memcpy(copy, text, size));
    };
    for (size_t i = 0; i < from.nodes.size(); ++i) {
        const ParameterInfoNode& node = *from.nodes[i];
        const size_t at = nodes[i];
        const auto offset = [&](const void* member) {
            return at + static_cast<size_t>(static_cast<const std::byte*>(member) -
                                            reinterpret_cast<const std::byte*>(&node));
        };
        keepText(offset(&node.label), node.label);
        keepText(offset(&node.name), node.name);
        keepText(offset(&node.parentName), node.parentName);
        keepText(offset(&node.unit), node.unit);
        if (node.next != nullptr) linkTo(offset(&node.next), placeOf(node.next));
        if (node.prev != nullptr) linkTo(offset(&node.prev), placeOf(node.prev));
        switch (node.kind) {
            case PX5_KIND_CATEGORY: {
                const auto& area = node.u.category;
                if (area.childCount <= 0 || area.children == nullptr) break;
                // The room follows childRoom, and the unused slots stay zero.
                const size_t children = reserve(childRoom(area.childCount) * sizeof(void*));
                linkTo(offset(&area.children), children);
                for (int32_t c = 0; c < area.childCount; ++c) {
                    linkTo(children + static_cast<size_t>(c) * sizeof(void*),
                           placeOf(area.children[c]));
                }
                break;
            }
            case PX5_KIND_ENUMERATION: {
                const auto& area = node.u.enumeration;
                const auto count = static_cast<size_t>(std::max(area.entryCount, 0));
                // shared starts as a plain copy, so an enumeration with a missing array keeps its
                // pointers as they were.
                ParameterInfoEnumerationArea shared = area;
                if (count > 0 && area.entryLabels != nullptr && area.entryValues != nullptr &&
                    area.entrySymbolicNames != nullptr) {
                    auto* labels = static_cast<char**>(entries.tryAllocate(count * sizeof(char*)));
                    auto* values =
                        static_cast<int32_t*>(entries.tryAllocate(count * sizeof(int32_t)));
                    auto* symbols = static_cast<char**>(entries.tryAllocate(count * sizeof(char*)));
                    if (labels == nullptr || values == nullptr || symbols == nullptr) {
                        throw std::bad_alloc();
                    }
                    for (size_t e = 0; e < count; ++e) {
                        labels[e] = sharedText(area.entryLabels[e]);
                        values[e] = area.entryValues[e];
                        symbols[e] = sharedText(area.entrySymbolicNames[e]);
                    }
                    shared.entryLabels = labels;
                    shared.entryValues = values;
                    shared.entrySymbolicNames = symbols;
                }
                // The area in the image's bytes is overwritten with the shared arrays. No links
                // are recorded for them, so copyPort keeps these pointers as they are.
                std::memcpy(bytes.data() + offset(&area), &shared, sizeof shared);
                break;
            }
            case PX5_KIND_STRING:
                keepText(offset(&node.u.string.fileFilter), node.u.string.fileFilter);
                break;
            default:
                break;
        }
    }
    // Without a root, root keeps the value copyPort reads as no top-level record (SIZE_MAX).
    if (from.root != nullptr) root = placeOf(from.root);
}

bool ParameterInfoTree::copyPort(int32_t port, const PortImage& image) {
    // Only an empty, unfrozen port with the image's own number is filled; anything else returns
    // false and changes nothing.
    if (port != image.portNumber || !acceptsAdd(port) || !portOf(port).nodes.empty()) {
        return false;
    }
    // The port is built aside and moved in at the end, so a throw leaves the existing port as it
    // was.
    Port copy;
    copy.nodes.reserve(std::max(image.nodes.size(), size_t{64}));
    std::byte* base = nullptr;
    if (!image.bytes.empty()) {
        // Every byte is set: the image's bytes are whole records, arrays
        // and texts, padded with zeros to the alignment.
        base = static_cast<std::byte*>(copy.memory.tryTake(image.bytes.size()));
        // A single contiguous block keeps every image offset valid relative to base.
        if (base == nullptr) throw std::bad_alloc();
        std::memcpy(base, image.bytes.data(), image.bytes.size());
    }
    for (const auto& [at, target] : image.links) {
        // Example: a link (64, 0) writes base + 0, the address of the first record placed, into
        // the pointer stored at base + 64.
        std::byte* const pointer = base + target;
        std::memcpy(base + at, &pointer, sizeof pointer);
    }
    for (const size_t at : image.nodes)
        copy.nodes.push_back(reinterpret_cast<ParameterInfoNode*>(base + at));  // room reserved
    if (image.root != SIZE_MAX) copy.root = reinterpret_cast<ParameterInfoNode*>(base + image.root);
    // The copy takes the image's frozen state, so an image of a frozen port yields a frozen port.
    copy.frozen = image.frozen;
    ports[static_cast<size_t>(port)] = std::move(copy);
    // One change is counted per record, plus one for the copy itself.
    changes += image.nodes.size() + 1;
    return true;
}
