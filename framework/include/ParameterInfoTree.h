// The per-port parameter-description trees of one applet instance.
//
// Every record is a `ParameterInfoNode` (boardapi/types.h) that the
// application reads directly: records are fully zeroed when made, never move
// once made, and every text in them is a private copy owned by the tree, or,
// while texts are borrowed (BorrowedTexts), the caller's own text, which
// stays unchanged for the tree's life (the literals of constant tables). The
// enumeration entries of a port copied from an image (copyPort) are the
// image's, unchanged, until an entry is set.
// Records, their arrays and copied texts live in a few large blocks per port
// until the port is cleared or the tree destroyed.
//
// The tree has no lock of its own: it is filled on the start-up thread before
// the instance is handed out; afterwards only range and access fields of
// existing records are changed in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "boardapi/types.h"

class ParameterInfoTree {
public:
    explicit ParameterInfoTree(int32_t portCount);
    ~ParameterInfoTree();
    ParameterInfoTree(const ParameterInfoTree&) = delete;
    ParameterInfoTree& operator=(const ParameterInfoTree&) = delete;

    int32_t getPortCount() const { return static_cast<int32_t>(ports.size()); }

    // Add operations. Each returns the new record, or null when the port lies
    // outside the tree or is frozen, when a parameter is given no parent, or
    // when the parent is not a category of the same port (the tree is then
    // unchanged). Texts are copied; a null text stays null. Exhausted memory
    // raises std::bad_alloc and leaves the tree unchanged.
    // A category has a label and, where it mirrors one that has it, an SDK name
    // (none by default).
    ParameterInfoNode* addCategory(int32_t port, ParameterInfoNode* parent, const char* label,
                                   const char* name = nullptr);
    ParameterInfoNode* addInteger(ParameterInfoNode* parent, const char* label, const char* name,
                                  int32_t min, int32_t max, int32_t inc, int32_t access,
                                  int32_t flags, int32_t exported, const char* unit, int32_t sdkId,
                                  int32_t port);
    // The entries start without labels, values or symbolic names; a negative
    // entry count is refused (null).
    ParameterInfoNode* addEnumeration(ParameterInfoNode* parent, const char* label,
                                      const char* name, int32_t entryCount, int32_t access,
                                      int32_t flags, int32_t exported, const char* unit,
                                      int32_t sdkId, int32_t port);
    ParameterInfoNode* addString(ParameterInfoNode* parent, const char* label, const char* name,
                                 const char* fileFilter, int32_t access, int32_t flags,
                                 int32_t exported, const char* unit, int32_t sdkId, int32_t port);
    ParameterInfoNode* addDouble(ParameterInfoNode* parent, const char* label, const char* name,
                                 double min, double max, double inc, int32_t access, int32_t flags,
                                 int32_t exported, const char* unit, int32_t sdkId, int32_t port);
    // The step of an array element is not stored; the record's value is set
    // to the minimum.
    ParameterInfoNode* addIntegerArray(ParameterInfoNode* parent, const char* label,
                                       const char* name, uint32_t elementCount, int32_t min,
                                       int32_t max, int32_t inc, int32_t access, int32_t flags,
                                       int32_t exported, const char* unit, int32_t sdkId,
                                       int32_t port);
    ParameterInfoNode* addDoubleArray(ParameterInfoNode* parent, const char* label,
                                      const char* name, uint32_t elementCount, double min,
                                      double max, double inc, int32_t access, int32_t flags,
                                      int32_t exported, const char* unit, int32_t sdkId,
                                      int32_t port);
    ParameterInfoNode* addInteger64(ParameterInfoNode* parent, const char* label, const char* name,
                                    int64_t min, int64_t max, int64_t inc, int32_t access,
                                    int32_t flags, int32_t exported, const char* unit,
                                    int32_t sdkId, int32_t port);
    ParameterInfoNode* addSignedInteger(ParameterInfoNode* parent, const char* label,
                                        const char* name, int32_t min, int32_t max, int32_t inc,
                                        int32_t access, int32_t flags, int32_t exported,
                                        const char* unit, int32_t sdkId, int32_t port);
    ParameterInfoNode* addInteger64Kind12(ParameterInfoNode* parent, const char* label,
                                          const char* name, int64_t min, int64_t max, int64_t inc,
                                          int32_t access, int32_t flags, int32_t exported,
                                          const char* unit, int32_t sdkId, int32_t port);
    ParameterInfoNode* addIntegerArrayKind13(ParameterInfoNode* parent, const char* label,
                                             const char* name, uint32_t elementCount, int32_t min,
                                             int32_t max, int32_t inc, int32_t access,
                                             int32_t flags, int32_t exported, const char* unit,
                                             int32_t sdkId, int32_t port);

    // While an object of this type lives, the texts handed to the add
    // operations and to setEnumEntry are kept as they are instead of copied:
    // the caller promises that they outlive the tree unchanged. With
    // `borrow` false the texts are copied again for the object's life.
    class BorrowedTexts {
    public:
        explicit BorrowedTexts(ParameterInfoTree& tree, bool borrow = true)
            : tree(tree), before(tree.borrowing) {
            tree.borrowing = borrow;
        }
        ~BorrowedTexts() { tree.borrowing = before; }
        BorrowedTexts(const BorrowedTexts&) = delete;
        BorrowedTexts& operator=(const BorrowedTexts&) = delete;

    private:
        ParameterInfoTree& tree;
        bool before;
    };

    // Replaces entry `index` of an enumeration record with copies of the texts
    // (a null symbolic name leaves the entry without one) and the value.
    // 0; -2070 (nothing written) for a null or non-enumeration record or an
    // index outside 0 .. entryCount - 1; -500 when the label cannot be copied
    // (the entry is then left without label and symbolic name).
    int32_t setEnumEntry(ParameterInfoNode* node, int32_t index, const char* label, int32_t value,
                         const char* symbolicName);

    // The head of the port's top-level list: the newest top-level category.
    // Null for a port outside the tree or without top-level records.
    ParameterInfoNode* getRoot(int32_t port) const;

    // Every later add for the port returns null, until the port is cleared.
    // A port outside the tree is ignored.
    void freeze(int32_t port);
    bool isFrozen(int32_t port) const;

    // Frees every record of the port, forgets its root and lifts its freeze.
    void clearProcess(int32_t port);
    // Frees every record of the port and forgets its root (which pointed into
    // the freed records); the freeze stays as it was.
    void freeProcessNodes(int32_t port);

    // Number of records ever made for the port (0 outside the tree).
    size_t getNodeCount(int32_t port) const;
    // The port's record made `index`-th (from 0), or null when there is none.
    ParameterInfoNode* getNode(int32_t port, size_t index) const;

    class PortImage;
    // Makes the empty port `port` a copy of the port `image` was taken from:
    // the same records in the same order, with the same fields, entries and
    // texts, in this tree's own memory; later adds go on as they would have
    // in the original. The enumeration entries stay the image's until an
    // entry of the copy is set (the image must outlive the tree). False,
    // with nothing changed, when the port lies outside the tree or is not
    // the image's port number, is frozen or already has records. Exhausted
    // memory raises std::bad_alloc and leaves the tree unchanged.
    bool copyPort(int32_t port, const PortImage& image);

    // Counts the changes of the tree's structure (records and entries made,
    // ports cleared); fields that owners change in place are not counted.
    uint64_t revision() const { return changes; }

private:
    // Zeroed memory handed out in order from large blocks, all freed together.
    class Blocks {
    public:
        // `size` zeroed bytes, aligned for any record; null when memory is out.
        void* tryAllocate(size_t size) noexcept;
        // The same, `size` a multiple of the alignment, left as it is: the
        // caller sets every byte.
        void* tryTake(size_t size) noexcept;
        void clear() noexcept {
            blocks.clear();
            current = kNoBlock;
        }
        // Whether `pointer` points into memory handed out from these blocks.
        bool owns(const void* pointer) const noexcept;

    private:
        struct Free {
            void operator()(std::byte* block) const noexcept;
        };
        struct Block {
            std::unique_ptr<std::byte, Free> memory;
            size_t size = 0;  // allocated
            size_t used = 0;  // handed out, from the start
        };
        static constexpr size_t kNoBlock = SIZE_MAX;
        std::vector<Block> blocks;
        size_t current = kNoBlock;  // the block small requests are handed out from
    };

    struct Port {
        ParameterInfoNode* root = nullptr;
        std::vector<ParameterInfoNode*> nodes;  // the records, in creation order
        Blocks memory;                          // the records, their arrays and texts
        bool frozen = false;
    };

    // `count` zeroed elements from the port's blocks (null for 0);
    // std::bad_alloc when memory is out.
    template <typename T>
    T* allocate(Port& port, size_t count);
    // The text as the record keeps it: the text itself while borrowing, else
    // a copy (null for null; null too when memory is out).
    char* tryKeepText(Port& port, const char* text) noexcept;
    // The same, std::bad_alloc when memory is out.
    char* keepText(Port& port, const char* text);
    Port& portOf(int32_t port) { return ports[static_cast<size_t>(port)]; }

    bool acceptsAdd(int32_t port) const;
    template <typename Fill>
    ParameterInfoNode* addParameter(ParameterInfoNode* parent, int32_t kind, const char* label,
                                    const char* name, int32_t access, int32_t flags,
                                    int32_t exported, const char* unit, int32_t sdkId, int32_t port,
                                    Fill&& fill);
    ParameterInfoNode* link(ParameterInfoNode* node, ParameterInfoNode* parent, int32_t port);

    std::vector<Port> ports;
    bool borrowing = false;
    uint64_t changes = 0;
};

// One port's records as they stood when the image was taken, kept to start
// ports of other trees from (copyPort): taken once, copied often. A copy
// gets its own records, children arrays and texts in one piece of memory;
// the enumeration entries (labels, values, symbolic names) are the image's,
// which nothing changes, until an entry of the copy is set.
class ParameterInfoTree::PortImage {
public:
    // The records of `port` of `tree` (none for a port outside it). Borrowed
    // texts stay borrowed: they must outlive the image and its copies.
    PortImage(const ParameterInfoTree& tree, int32_t port);

    int32_t port() const { return portNumber; }

private:
    friend class ParameterInfoTree;
    // Room for `size` bytes at the end of `bytes`, aligned for any record.
    size_t reserve(size_t size);

    int32_t portNumber;
    bool frozen = false;
    std::vector<std::byte> bytes;                  // a copy's memory: records, children, texts
    std::vector<size_t> nodes;                     // where each record lies, in creation order
    size_t root = SIZE_MAX;                        // where the root lies (SIZE_MAX: none)
    std::vector<std::pair<size_t, size_t>> links;  // {where a pointer lies, where it points}
    Blocks entries;                                // the enumeration entries and their copied texts
};
