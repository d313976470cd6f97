// Turns the catalogue table into one port's description tree.
#include <algorithm>
#include <cstring>
#include <vector>

#include "DualAreaCatalogue.h"
#include "ParameterInfoTree.h"

namespace px5::dual_area {
namespace {

// Enumeration labels are copied through a buffer of this size (at most 255
// characters are kept).
constexpr size_t kLabelBufferSize = 256;

// Keeps the low 32 bits of a bound, so a 32-bit row may hold its value signed or unsigned. For
// example, 0xFFFFFFFE (4294967294) becomes -2, and -1 stays -1.
int32_t word(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Calls `visit(row)` for every row the variant has, in table
// order, skipping a missing category together with everything inside it.
template <class Visit>
void forEachPresentRow(DualAreaVariant variant, Visit&& visit) {
    int32_t skipDepth = 0;  // > 0 while inside a category the variant lacks
    for (const CatalogueRow& row : catalogueRows()) {
        // Example: a lacking category holding one sub-category counts 1, then 2 at the
        // sub-category, 1 at its end and 0 at the outer end. That outer end row is skipped too, so
        // the next visited row is the one after the whole subtree.
        if (skipDepth > 0) {
            if (row.kind == RowKind::Category) ++skipDepth;
            if (row.kind == RowKind::End) --skipDepth;
            continue;
        }
        // A lacking descriptor is skipped alone. An end row is visited only when it has the
        // variant, so it must carry at least its category's variants, or that category would stay
        // open for the rows after it.
        if (!includes(row.variants, variant)) {
            if (row.kind == RowKind::Category) skipDepth = 1;
            continue;
        }
        visit(row);
    }
}

void setEntries(ParameterInfoTree& tree, ParameterInfoNode* node, EnumRunSpan span,
                std::span<const EnumEntry> entries) {
    char label[kLabelBufferSize];
    for (size_t i = 0; i < span.count; ++i) {
        const size_t record = span.first + i;
        // A record past the end of `entries` stops the loop and leaves this entry and every later
        // entry of the node unset, rather than reading beyond the table.
        if (record >= entries.size()) return;
        const EnumEntry& entry = entries[record];
        // The label is copied into a NUL-terminated buffer because the entry's text is given with
        // a size; a 300-character label keeps its first 255.
        const size_t length = std::min(entry.label.size(), kLabelBufferSize - 1);
        std::memcpy(label, entry.label.data(), length);
        label[length] = '\0';
        // The table's symbolic names are NUL-terminated literals.
        tree.setEnumEntry(node, static_cast<int32_t>(i), label, entry.value,
                          entry.symbol.empty() ? nullptr : entry.symbol.data());
    }
}

// `entryCount`: the number of entries of an enumeration.
ParameterInfoNode* addDescriptor(ParameterInfoTree& tree, ParameterInfoNode* parent,
                                 const CatalogueRow& row, int32_t entryCount, int32_t port) {
    constexpr int32_t kExported = 1;
    switch (row.kind) {
        case RowKind::Integer:
            // The 32-bit kinds (this one and integer arrays) pass their bounds through word();
            // Integer64 rows pass their 64-bit bounds unchanged.
            return tree.addInteger(parent, row.label, row.name, word(row.imin), word(row.imax),
                                   word(row.istep), row.access, row.flags, kExported, row.unit,
                                   row.id, port);
        case RowKind::Enumeration:
            return tree.addEnumeration(parent, row.label, row.name, entryCount, row.access,
                                       row.flags, kExported, row.unit, row.id, port);
        case RowKind::String:
            return tree.addString(parent, row.label, row.name, row.fileFilter, row.access,
                                  row.flags, kExported, row.unit, row.id, port);
        case RowKind::Double:
            return tree.addDouble(parent, row.label, row.name, row.dmin, row.dmax, row.dstep,
                                  row.access, row.flags, kExported, row.unit, row.id, port);
        case RowKind::IntegerArray:
            return tree.addIntegerArray(parent, row.label, row.name, row.elementCount,
                                        word(row.imin), word(row.imax), word(row.istep), row.access,
                                        row.flags, kExported, row.unit, row.id, port);
        case RowKind::Integer64:
            return tree.addInteger64(parent, row.label, row.name, row.imin, row.imax, row.istep,
                                     row.access, row.flags, kExported, row.unit, row.id, port);
        // buildCatalogue handles category and end rows before it calls here, so they reach this
        // null result only if some other caller passes them.
        case RowKind::Category:
        case RowKind::End:
            break;
    }
    return nullptr;
}

}  // namespace

// Locates the run inside the variant's entry table by pointer difference, which requires enumRun()
// to return a part of enumEntries(variant). An empty run gives {0, 0}, and its enumeration is
// created with no entries.
EnumRunSpan runSpan(DualAreaVariant variant, EnumRun run) {
    const std::span<const EnumEntry> records = enumRun(variant, run);
    if (records.empty()) return {0, 0};
    return {static_cast<size_t>(records.data() - enumEntries(variant).data()), records.size()};
}

// Deltas are matched by SDK id and variant and applied in table order, so a later delta on the
// same field wins. Double rows take the value in dmin/dmax/dstep; every other kind takes it in
// imin/imax/istep, truncated toward zero (65534.0 gives 65534, 2.5 gives 2).
CatalogueRow rowFor(const CatalogueRow& row, DualAreaVariant variant) {
    CatalogueRow result = row;
    if (row.kind == RowKind::Category || row.kind == RowKind::End) return result;
    const bool isDouble = row.kind == RowKind::Double;
    const auto assign = [isDouble](double& real, int64_t& integer, double value) {
        if (isDouble) {
            real = value;
        } else {
            integer = static_cast<int64_t>(value);
        }
    };
    for (const RangeDelta& delta : rangeDeltas()) {
        if (delta.id != row.id || !includes(delta.variants, variant)) continue;
        switch (delta.field) {
            case RangeField::Min:
                assign(result.dmin, result.imin, delta.value);
                break;
            case RangeField::Max:
                assign(result.dmax, result.imax, delta.value);
                break;
            case RangeField::Step:
                assign(result.dstep, result.istep, delta.value);
                break;
            case RangeField::ElementCount:
                result.elementCount = static_cast<uint32_t>(delta.value);
                break;
        }
    }
    return result;
}

// Uses the same skip rule as buildCatalogue, so it counts the rows the build visits. A category
// that addCategory fails to make is still counted, and so is everything below it.
CatalogueCounts catalogueCounts(DualAreaVariant variant) {
    CatalogueCounts counts{0, 0};
    forEachPresentRow(variant, [&](const CatalogueRow& row) {
        if (row.kind == RowKind::Category) {
            ++counts.categories;
        } else if (row.kind != RowKind::End) {
            ++counts.descriptors;
        }
    });
    return counts;
}

void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    DualAreaVariant variant, int32_t port, std::span<const EnumEntry> entries) {
    // Holds one entry per open category, null for a category that was not made, so each end row
    // pops exactly the entry its category pushed.
    std::vector<ParameterInfoNode*> open;  // the open categories, innermost last
    std::map<int32_t, ParameterInfoNode*>& portIndex = index[port];
    forEachPresentRow(variant, [&](const CatalogueRow& tableRow) {
        // The parent is null at top level. A category there is made as a root of the port, while a
        // descriptor with no open category is dropped at the check below.
        ParameterInfoNode* parent = open.empty() ? nullptr : open.back();
        if (tableRow.kind == RowKind::Category) {
            // Below a category that could not be made nothing is made either.
            const bool parentMissing = !open.empty() && parent == nullptr;
            open.push_back(parentMissing ? nullptr
                                         : tree.addCategory(port, parent, tableRow.label));
            return;
        }
        if (tableRow.kind == RowKind::End) {
            // An end row with no open category is ignored rather than popped from an empty stack.
            if (!open.empty()) open.pop_back();
            return;
        }
        if (parent == nullptr) return;  // the category could not be made
        const CatalogueRow row = rowFor(tableRow, variant);
        // Port 0 takes the row's first run; any other port takes its port-1 run.
        const EnumRunSpan span = row.kind == RowKind::Enumeration
                                     ? runSpan(variant, port == 0 ? row.run : row.runPort1)
                                     : EnumRunSpan{0, 0};
        ParameterInfoNode* node =
            addDescriptor(tree, parent, row, static_cast<int32_t>(span.count), port);
        if (node == nullptr) return;
        // A later descriptor with the same id on this port replaces the earlier one in the index.
        portIndex[row.id] = node;
        // Entries are set only after the node exists and is indexed, using the same span whose
        // count sized the enumeration.
        if (row.kind == RowKind::Enumeration) setEntries(tree, node, span, entries);
    });
}

void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    DualAreaVariant variant, int32_t port) {
    // Uses the variant's own entry table, so each run span indexes the table it was computed from.
    buildCatalogue(tree, index, variant, port, enumEntries(variant));
}

}  // namespace px5::dual_area
