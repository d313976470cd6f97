/*
 * Checks ParameterInfoTree, which keeps one tree of parameter records per port. Top-level
 * categories are chained newest first through next and prev, while children keep insertion order
 * with indexInParent and depth. Texts are copied unless a BorrowedTexts scope is active. The tests
 * also cover adds refused without side effects, freezing and clearing a port, the kind-specific
 * areas and their zeroed bytes, and enumeration entries. A port can be copied from a PortImage
 * into another tree, and the copy is independent of the source and of other copies.
 */
#include "ParameterInfoTree.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "ErrorCodes.h"

namespace {

// Answers whether every byte in the half-open range from to to is zero.
bool bytesZero(const void* base, size_t from, size_t to) {
    const auto* bytes = static_cast<const unsigned char*>(base);
    for (size_t i = from; i < to; ++i) {
        if (bytes[i] != 0) return false;
    }
    return true;
}

TEST(ParameterInfoTree, TopLevelCategoriesAreListedNewestFirst) {
    ParameterInfoTree tree(2);
    // An empty port and ports outside 0 to 1 all answer null.
    EXPECT_EQ(tree.getRoot(0), nullptr);
    EXPECT_EQ(tree.getRoot(-1), nullptr);
    EXPECT_EQ(tree.getRoot(2), nullptr);

    // Each new top-level category is put in front, so C is the root, followed by B and A.
    ParameterInfoNode* a = tree.addCategory(0, nullptr, "A");
    ParameterInfoNode* b = tree.addCategory(0, nullptr, "B");
    ParameterInfoNode* c = tree.addCategory(0, nullptr, "C");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(tree.getRoot(0), c);
    EXPECT_EQ(c->next, b);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(a->prev, b);
    EXPECT_EQ(b->prev, c);
    EXPECT_EQ(c->prev, nullptr);
    EXPECT_STREQ(c->label, "C");
    // A top-level category has no name and no parent name, and its depth is 0.
    EXPECT_EQ(c->name, nullptr);
    EXPECT_EQ(c->depth, 0);
    EXPECT_EQ(c->parentName, nullptr);
    EXPECT_EQ(tree.getRoot(1), nullptr);  // ports are separate
}

TEST(ParameterInfoTree, ChildrenKeepInsertionOrderAndDepth) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* trigger = tree.addCategory(0, nullptr, "Trigger");
    ParameterInfoNode* x = tree.addInteger(trigger, "X", "FG_X", 0, 10, 1, 7, 1, 1, "pixel", 1, 0);
    // A subcategory joins its parent's children at the next index, here 1, between the two leaves.
    ParameterInfoNode* sub = tree.addCategory(0, trigger, "Inputs");
    ParameterInfoNode* y =
        tree.addDouble(trigger, "Y", "FG_Y", 0.0, 1.0, 0.5, 3, 2, 1, nullptr, 2, 0);
    ParameterInfoNode* deeper = tree.addCategory(0, sub, "Deeper");
    ASSERT_NE(y, nullptr);
    ASSERT_NE(deeper, nullptr);

    ASSERT_EQ(trigger->u.category.childCount, 3);
    EXPECT_EQ(trigger->u.category.children[0], x);
    EXPECT_EQ(trigger->u.category.children[1], sub);
    EXPECT_EQ(trigger->u.category.children[2], y);
    EXPECT_EQ(x->indexInParent, 0);
    EXPECT_EQ(sub->indexInParent, 1);
    EXPECT_EQ(y->indexInParent, 2);
    // Depth counts category levels below the top: Inputs is 1 and Deeper is 2.
    EXPECT_EQ(sub->depth, 1);
    EXPECT_STREQ(sub->parentName, "Trigger");
    EXPECT_EQ(deeper->depth, 2);
    EXPECT_STREQ(deeper->parentName, "Inputs");
    EXPECT_STREQ(x->unit, "pixel");
    EXPECT_EQ(y->unit, nullptr);
    EXPECT_EQ(x->port, 0);
    EXPECT_EQ(x->next, nullptr);
    // Five records: three categories and two leaves, all counted for port 0.
    EXPECT_EQ(tree.getNodeCount(0), 5u);
}

TEST(ParameterInfoTree, TextsAreCopies) {
    ParameterInfoTree tree(1);
    char label[] = "Width";
    char name[] = "FG_WIDTH";
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "ROI");
    // An empty unit is kept as an empty text, not turned into null.
    ParameterInfoNode* node = tree.addInteger(cat, label, name, 0, 1, 1, 7, 1, 1, "", 100, 0);
    label[0] = 'X';
    name[0] = 'X';
    EXPECT_STREQ(node->label, "Width");
    EXPECT_STREQ(node->name, "FG_WIDTH");
    EXPECT_STREQ(node->unit, "");
}

// While texts are borrowed the records point at the caller's texts (a
// category's parent name at its parent's label); afterwards they are copied
// again. Many records of a port share its memory and stay where they are.
TEST(ParameterInfoTree, BorrowedTextsAreKeptAsGiven) {
    ParameterInfoTree tree(1);
    static const char kLabel[] = "Width";
    static const char kSymbol[] = "FG_ON";
    ParameterInfoNode* top = nullptr;
    ParameterInfoNode* node = nullptr;
    ParameterInfoNode* sub = nullptr;
    ParameterInfoNode* mode = nullptr;
    {
        // While borrowed exists, added texts are kept as the caller's pointers; when it goes out
        // of scope, copying resumes.
        const ParameterInfoTree::BorrowedTexts borrowed(tree);
        top = tree.addCategory(0, nullptr, "ROI");
        sub = tree.addCategory(0, top, "Inner");
        node = tree.addInteger(sub, kLabel, "FG_WIDTH", 0, 1, 1, 7, 1, 1, "px", 100, 0);
        mode = tree.addEnumeration(sub, "Mode", "FG_MODE", 1, 7, 1, 1, nullptr, 5, 0);
        ASSERT_EQ(tree.setEnumEntry(mode, 0, kLabel, 1, kSymbol), 0);
    }
    EXPECT_EQ(node->label, kLabel);
    // A subcategory's parent name is the very pointer of its parent's label.
    EXPECT_EQ(sub->parentName, top->label);
    EXPECT_EQ(mode->u.enumeration.entryLabels[0], kLabel);
    EXPECT_EQ(mode->u.enumeration.entrySymbolicNames[0], kSymbol);
    ParameterInfoNode* copied = tree.addInteger(sub, kLabel, "FG_H", 0, 1, 1, 7, 1, 1, "", 200, 0);
    EXPECT_NE(copied->label, kLabel);
    EXPECT_STREQ(copied->label, "Width");

    std::vector<ParameterInfoNode*> many;
    // The three children added earlier take indexes 0 to 2, so the 2000 new ones take 3 to 2002.
    // The first record's label is checked again after all the growth.
    for (int i = 0; i < 2000; ++i) {
        many.push_back(tree.addInteger(sub, "L", "FG_L", i, i, 1, 7, 1, 1, "u", i, 0));
    }
    ASSERT_EQ(sub->u.category.childCount, 2003);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(sub->u.category.children[i + 3], many[i]);
        EXPECT_EQ(many[i]->u.integer.min, i);
        EXPECT_EQ(many[i]->indexInParent, i + 3);
    }
    EXPECT_STREQ(node->label, "Width");
}

TEST(ParameterInfoTree, RefusedAddsLeaveTheTreeUnchanged) {
    ParameterInfoTree tree(2);
    ParameterInfoNode* cat0 = tree.addCategory(0, nullptr, "Cat");
    ParameterInfoNode* leaf = tree.addInteger(cat0, "L", "FG_L", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
    const size_t before = tree.getNodeCount(0);

    // A null parent, a leaf parent, port -1 and port 2 of a two-port tree are each refused.
    EXPECT_EQ(tree.addInteger(nullptr, "L", "FG_L", 0, 1, 1, 7, 1, 1, nullptr, 1, 0), nullptr);
    EXPECT_EQ(tree.addInteger(leaf, "L", "FG_L", 0, 1, 1, 7, 1, 1, nullptr, 1, 0), nullptr);
    EXPECT_EQ(tree.addCategory(0, leaf, "Sub"), nullptr);
    EXPECT_EQ(tree.addCategory(-1, nullptr, "Bad"), nullptr);
    EXPECT_EQ(tree.addCategory(2, nullptr, "Bad"), nullptr);
    // A parent of another port would leave a pointer between the two ports' records.
    EXPECT_EQ(tree.addInteger(cat0, "L", "FG_L", 0, 1, 1, 7, 1, 1, nullptr, 1, 1), nullptr);
    EXPECT_EQ(tree.addCategory(1, cat0, "Sub"), nullptr);
    // A negative entry count is refused.
    EXPECT_EQ(tree.addEnumeration(cat0, "E", "FG_E", -1, 7, 1, 1, nullptr, 1, 0), nullptr);
    // No refused add leaves a record behind, in either port.
    EXPECT_EQ(tree.getNodeCount(0), before);
    EXPECT_EQ(tree.getNodeCount(1), 0u);
    EXPECT_EQ(cat0->u.category.childCount, 1);
}

TEST(ParameterInfoTree, FrozenPortRefusesUntilCleared) {
    ParameterInfoTree tree(2);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    tree.freeze(0);
    // A port outside the tree is ignored rather than reported.
    tree.freeze(5);  // ignored
    EXPECT_TRUE(tree.isFrozen(0));
    EXPECT_EQ(tree.addCategory(0, nullptr, "More"), nullptr);
    EXPECT_EQ(tree.addInteger(cat, "L", "FG_L", 0, 1, 1, 7, 1, 1, nullptr, 1, 0), nullptr);
    // Freezing is per port: port 1 still accepts adds.
    EXPECT_NE(tree.addCategory(1, nullptr, "Other"), nullptr);

    // clearProcess both empties the port and lifts the freeze, so adds work again.
    tree.clearProcess(0);
    EXPECT_FALSE(tree.isFrozen(0));
    EXPECT_EQ(tree.getRoot(0), nullptr);
    EXPECT_EQ(tree.getNodeCount(0), 0u);
    EXPECT_NE(tree.addCategory(0, nullptr, "Again"), nullptr);
    EXPECT_NE(tree.getRoot(1), nullptr);

    tree.freeze(1);
    tree.freeProcessNodes(1);  // frees, forgets the root, keeps the freeze
    EXPECT_EQ(tree.getRoot(1), nullptr);
    EXPECT_TRUE(tree.isFrozen(1));
}

TEST(ParameterInfoTree, KindAreasAreStoredAsGiven) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    ParameterInfoNode* arr =
        tree.addIntegerArray(cat, "Lut", "FG_LUT", 4096, 0, 4095, 1, 7, 1, 1, nullptr, 9, 0);
    EXPECT_EQ(arr->kind, PX5_KIND_INTEGER_ARRAY);
    EXPECT_EQ(arr->u.integerArray.elementCount, 4096u);
    EXPECT_EQ(arr->u.integerArray.min, 0);
    EXPECT_EQ(arr->u.integerArray.max, 4095);
    EXPECT_EQ(arr->u.integerArray.value, 0);
    ParameterInfoNode* arr13 =
        tree.addIntegerArrayKind13(cat, "L", "FG_L", 3, -2, 5, 1, 7, 1, 1, nullptr, 9, 0);
    EXPECT_EQ(arr13->kind, PX5_KIND_INTEGER_ARRAY_2);
    EXPECT_EQ(arr13->u.integerArray.value, -2);
    ParameterInfoNode* darr =
        tree.addDoubleArray(cat, "D", "FG_D", 8, 0.25, 2.0, 0.0, 7, 1, 1, nullptr, 9, 0);
    EXPECT_EQ(darr->u.doubleArray.elementCount, 8u);
    EXPECT_EQ(darr->u.doubleArray.value, 0.25);
    ParameterInfoNode* i64 =
        tree.addInteger64(cat, "W", "FG_W", INT64_MIN, INT64_MAX, 2, 1, 1, 1, nullptr, 9, 0);
    EXPECT_EQ(i64->u.integer64.min, INT64_MIN);
    EXPECT_EQ(i64->u.integer64.inc, 2);
    EXPECT_EQ(tree.addInteger64Kind12(cat, "W", "W", 0, 1, 1, 1, 1, 1, nullptr, 9, 0)->kind,
              PX5_KIND_INTEGER64_MIRRORED);
    EXPECT_EQ(tree.addSignedInteger(cat, "S", "S", -5, 5, 1, 1, 1, 1, nullptr, 9, 0)->u.integer.min,
              -5);
    ParameterInfoNode* str =
        tree.addString(cat, "File", "FG_FILE", "*.lut", 7, 1, 1, nullptr, 9, 0);
    EXPECT_STREQ(str->u.string.fileFilter, "*.lut");
    EXPECT_EQ(str->u.string.zero, 0);
    // A null file filter stays null rather than becoming an empty text.
    EXPECT_EQ(tree.addString(cat, "F", "F", nullptr, 7, 1, 1, nullptr, 9, 0)->u.string.fileFilter,
              nullptr);
}

// Applications read the records byte by byte: nothing of a record may be left
// uninitialised, neither the parts of the kind area that a kind does not use
// nor the fields a category does not set.
TEST(ParameterInfoTree, UnusedBytesOfRecordsAreZero) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    EXPECT_EQ(cat->access, 0);
    EXPECT_EQ(cat->flags, 0);
    EXPECT_EQ(cat->exported, 0);
    EXPECT_EQ(cat->sdkId, 0);
    EXPECT_EQ(cat->unit, nullptr);
    EXPECT_EQ(cat->indexInParent, 0);
    // Passing -1 for every number fills the used integer fields with set bits, so a zero tail
    // shows that the rest of the area was cleared.
    ParameterInfoNode* integer =
        tree.addInteger(cat, "I", "FG_I", -1, -1, -1, -1, -1, -1, nullptr, -1, 0);
    const size_t areaStart = offsetof(ParameterInfoNode, u);
    EXPECT_TRUE(bytesZero(integer, areaStart + sizeof(ParameterInfoIntegerArea),
                          offsetof(ParameterInfoNode, next)));
    // This leaf, though under a top-level category, has depth 0.
    EXPECT_EQ(integer->depth, 0);
    ParameterInfoNode* str = tree.addString(cat, "S", "FG_S", nullptr, 1, 1, 1, nullptr, 1, 0);
    // A string record with a null filter leaves its whole kind area zero, up to next.
    EXPECT_TRUE(bytesZero(str, areaStart, offsetof(ParameterInfoNode, next)));
}

TEST(ParameterInfoTree, EnumerationEntries) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    ParameterInfoNode* e = tree.addEnumeration(cat, "Mode", "FG_MODE", 2, 7, 1, 1, nullptr, 5, 0);
    // The entries exist from the start, with null texts and value 0, until setEnumEntry fills
    // them.
    ASSERT_EQ(e->u.enumeration.entryCount, 2);
    EXPECT_EQ(e->u.enumeration.entryLabels[1], nullptr);
    EXPECT_EQ(e->u.enumeration.entryValues[1], 0);
    EXPECT_EQ(e->u.enumeration.entrySymbolicNames[1], nullptr);

    EXPECT_EQ(tree.setEnumEntry(e, 0, "Apply", 1, "FG_APPLY"), 0);
    // A null symbolic name is stored as null.
    EXPECT_EQ(tree.setEnumEntry(e, 1, "Free", 4, nullptr), 0);
    EXPECT_STREQ(e->u.enumeration.entryLabels[0], "Apply");
    EXPECT_EQ(e->u.enumeration.entryValues[0], 1);
    EXPECT_STREQ(e->u.enumeration.entrySymbolicNames[0], "FG_APPLY");
    EXPECT_EQ(e->u.enumeration.entrySymbolicNames[1], nullptr);

    EXPECT_EQ(tree.setEnumEntry(e, 0, "Other", 9, "FG_OTHER"), 0);  // replaces both texts
    EXPECT_STREQ(e->u.enumeration.entryLabels[0], "Other");
    EXPECT_STREQ(e->u.enumeration.entrySymbolicNames[0], "FG_OTHER");
    // Setting an entry again with a null symbolic name clears the previous one.
    EXPECT_EQ(tree.setEnumEntry(e, 0, "Plain", 9, nullptr), 0);
    EXPECT_EQ(e->u.enumeration.entrySymbolicNames[0], nullptr);

    // Out of range or not an enumeration: refused, nothing written.
    EXPECT_EQ(tree.setEnumEntry(e, 2, "X", 7, "FG_X"), px5::error::kInvalidParameter);
    EXPECT_EQ(tree.setEnumEntry(e, -1, "X", 7, "FG_X"), px5::error::kInvalidParameter);
    EXPECT_EQ(tree.setEnumEntry(cat, 0, "X", 7, "FG_X"), px5::error::kInvalidParameter);
    EXPECT_EQ(tree.setEnumEntry(nullptr, 0, "X", 7, "FG_X"), px5::error::kInvalidParameter);
    // The category still has only the enumeration as child, and entry 0 keeps value 9, so nothing
    // was written.
    EXPECT_EQ(cat->u.category.childCount, 1);
    EXPECT_EQ(e->u.enumeration.entryValues[0], 9);

    ParameterInfoNode* empty =
        tree.addEnumeration(cat, "None", "FG_NONE", 0, 7, 1, 1, nullptr, 6, 0);
    // With zero entries every index is refused.
    EXPECT_EQ(tree.setEnumEntry(empty, 0, "X", 1, nullptr), px5::error::kInvalidParameter);
}

}  // namespace

// A port copied from an image has records of its own, field for field those
// of the source: texts the source copied are copied again, borrowed ones stay
// shared; the copy changes and grows without touching the source, the image
// or other copies.
TEST(ParameterInfoTree, CopiedPortIsIndependentAndEqual) {
    // Static storage keeps the borrowed text alive as long as every tree that points at it.
    static const char kBorrowed[] = "Borrowed";
    ParameterInfoTree source(2);
    ParameterInfoNode* top = nullptr;
    ParameterInfoNode* mode = nullptr;
    // Other is added first, so the borrowed category added next becomes port 1's root.
    source.addCategory(1, nullptr, "Other");
    {
        const ParameterInfoTree::BorrowedTexts borrowed(source);
        top = source.addCategory(1, nullptr, kBorrowed);
    }
    ParameterInfoNode* inner = source.addCategory(1, top, "Inner");
    // Six integers here and 400 doubles later give inner 406 children.
    for (int i = 0; i < 6; ++i)  // children arrays that grew
        source.addInteger(inner, "I", "FG_I", i, 10, 1, 7, 1, 1, "px", 100 + i, 1);
    mode = source.addEnumeration(top, "Mode", "FG_MODE", 3, 7, 1, 1, nullptr, 5, 1);
    source.setEnumEntry(mode, 0, "A", 1, "FG_A");
    // Set outside any BorrowedTexts scope, this entry's label is copied even though it is the same
    // text.
    source.setEnumEntry(mode, 2, kBorrowed, 3, nullptr);
    {
        const ParameterInfoTree::BorrowedTexts borrowed(source);
        source.setEnumEntry(mode, 1, kBorrowed, 2, kBorrowed);
    }
    source.addString(top, "File", "FG_FILE", "*.lut", 7, 1, 1, nullptr, 9, 1);
    for (int i = 0; i < 400; ++i)  // more than one block of memory
        source.addDouble(inner, "D", "FG_D", 0.0, i, 1.0, 7, 1, 1, nullptr, 200 + i, 1);

    // An image of port 1 only, taken after all records were added.
    const ParameterInfoTree::PortImage image(source, 1);
    ParameterInfoTree copy(2);
    // Port 2 does not exist in a two-port tree, and an image of port 1 cannot go to port 0.
    EXPECT_FALSE(copy.copyPort(2, ParameterInfoTree::PortImage(source, 2)));
    EXPECT_FALSE(copy.copyPort(0, image));  // another port number
    // A successful copy changes the revision.
    const uint64_t revision = copy.revision();
    ASSERT_TRUE(copy.copyPort(1, image));
    EXPECT_NE(copy.revision(), revision);
    EXPECT_EQ(copy.getRoot(0), nullptr);
    ASSERT_EQ(copy.getNodeCount(1), source.getNodeCount(1));
    // Copying is refused once the port holds records.
    EXPECT_FALSE(copy.copyPort(1, image));  // no longer empty
    ParameterInfoTree other(2);
    ASSERT_TRUE(other.copyPort(1, image));

    // Every pointer of the copy leads into the copy or to a borrowed text.
    const auto owned = [&](const void* p) {
        for (size_t i = 0; i < source.getNodeCount(1); ++i) {
            if (p == source.getNode(1, i)) return false;
        }
        return true;
    };
    for (size_t i = 0; i < source.getNodeCount(1); ++i) {
        const ParameterInfoNode* a = source.getNode(1, i);
        const ParameterInfoNode* b = copy.getNode(1, i);
        ASSERT_NE(a, b);
        EXPECT_EQ(a->kind, b->kind);
        EXPECT_EQ(a->sdkId, b->sdkId);
        EXPECT_EQ(a->depth, b->depth);
        EXPECT_EQ(a->indexInParent, b->indexInParent);
        EXPECT_STREQ(a->label, b->label);
        EXPECT_STREQ(a->name, b->name);
        EXPECT_STREQ(a->parentName, b->parentName);
        EXPECT_EQ(a->unit == nullptr, b->unit == nullptr);
        if (a->unit != nullptr) {
            EXPECT_STREQ(a->unit, b->unit);
        }
        // A label pointer is shared exactly when the source label was borrowed.
        EXPECT_EQ(a->label == b->label, a->label == kBorrowed);
        EXPECT_TRUE(owned(b->next) && owned(b->prev));
        if (a->kind == PX5_KIND_CATEGORY) {
            ASSERT_EQ(a->u.category.childCount, b->u.category.childCount);
            if (a->u.category.childCount > 0) {
                EXPECT_NE(a->u.category.children, b->u.category.children);
            }
            for (int c = 0; c < a->u.category.childCount; ++c) {
                EXPECT_EQ(b->u.category.children[c]->sdkId, a->u.category.children[c]->sdkId);
                EXPECT_TRUE(owned(b->u.category.children[c]));
            }
        }
        if (a->kind == PX5_KIND_DOUBLE) {
            EXPECT_EQ(a->u.real.max, b->u.real.max);
        }
    }
    ParameterInfoNode* copiedTop = copy.getRoot(1);
    EXPECT_EQ(copiedTop->label, kBorrowed);
    ASSERT_NE(copiedTop->next, nullptr);
    EXPECT_STREQ(copiedTop->next->label, "Other");
    EXPECT_EQ(copiedTop->next->prev, copiedTop);

    // Records are indexed in the order they were added to port 1: Other is 0, the top category 1,
    // inner 2, integers 3 to 8, the enumeration 9, the string 10, and doubles from 11 on.
    ParameterInfoNode* copiedMode = copy.getNode(1, 9);
    ASSERT_EQ(copiedMode->kind, PX5_KIND_ENUMERATION);
    const auto& e = copiedMode->u.enumeration;
    EXPECT_STREQ(e.entryLabels[0], "A");
    EXPECT_NE(e.entryLabels[0], mode->u.enumeration.entryLabels[0]);
    EXPECT_EQ(e.entryLabels[1], kBorrowed);
    EXPECT_EQ(e.entrySymbolicNames[1], kBorrowed);
    // Entry 2 was copied in the source, so the copy copies it again: equal text, other pointer.
    EXPECT_NE(e.entryLabels[2], kBorrowed);
    EXPECT_STREQ(e.entryLabels[2], kBorrowed);
    EXPECT_EQ(e.entrySymbolicNames[2], nullptr);
    EXPECT_EQ(e.entryValues[2], 3);
    EXPECT_STREQ(copy.getNode(1, 10)->u.string.fileFilter, "*.lut");

    // Changed and grown, the copy leaves the source and the other copy as they were.
    const auto& otherEntries = other.getNode(1, 9)->u.enumeration;
    // Both copies point at the image's entry arrays until one is changed.
    EXPECT_EQ(otherEntries.entryLabels, e.entryLabels);  // the image's until set
    ASSERT_EQ(copy.setEnumEntry(copiedMode, 0, "Z", 9, "FG_Z"), 0);
    // Setting an entry gives the copy arrays of its own, so the other copy's pointer now differs
    // while keeping its entries.
    EXPECT_NE(otherEntries.entryLabels, e.entryLabels);
    EXPECT_STREQ(e.entryLabels[0], "Z");
    EXPECT_EQ(e.entryValues[0], 9);
    EXPECT_EQ(e.entryLabels[1], kBorrowed);
    EXPECT_EQ(e.entryValues[2], 3);
    EXPECT_STREQ(otherEntries.entryLabels[0], "A");
    EXPECT_EQ(otherEntries.entryValues[0], 1);
    EXPECT_STREQ(otherEntries.entrySymbolicNames[0], "FG_A");
    copy.getNode(1, 3)->u.integer.max = 99;
    ParameterInfoNode* copiedInner = copy.getNode(1, 2);
    ParameterInfoNode* added =
        copy.addInteger(copiedInner, "New", "FG_NEW", 0, 1, 1, 7, 1, 1, nullptr, 999, 1);
    ASSERT_NE(added, nullptr);
    // Inner already has 406 children, at indexes 0 to 405, so the new one is 406.
    EXPECT_EQ(added->indexInParent, 406);
    EXPECT_EQ(copiedInner->u.category.children[406], added);
    EXPECT_STREQ(mode->u.enumeration.entryLabels[0], "A");
    EXPECT_EQ(source.getNode(1, 3)->u.integer.max, 10);
    EXPECT_EQ(inner->u.category.childCount, 406);
    // Only the copy grew, by the one added record.
    EXPECT_EQ(source.getNodeCount(1), copy.getNodeCount(1) - 1);
    EXPECT_EQ(other.getNode(1, 3)->u.integer.max, 10);
    EXPECT_EQ(other.getNode(1, 2)->u.category.childCount, 406);
    // An index equal to the count is past the end and answers null.
    EXPECT_EQ(copy.getNode(1, copy.getNodeCount(1)), nullptr);
}
