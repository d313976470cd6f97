// Turns an applet's catalogue into one port's description tree.
#include "CatalogueBuilder.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "ParameterInfoTree.h"
#include "rows/PerTableSet.h"

namespace px5::applet {
namespace {

// Enumeration labels are copied through a buffer of this size (at most 255
// characters are kept).
constexpr std::size_t kLabelBufferSize = 256;

std::int32_t word(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// `borrowLabels`: the entries are the table's own, whose labels are
// NUL-terminated constant texts shorter than the buffer (buildEnumTable
// checks it), kept by the tree as they are; else each label is copied.
void setEntries(ParameterInfoTree& tree, ParameterInfoNode* node, EnumSlice slice,
                std::span<const EnumEntry> entries, bool borrowLabels) {
    char label[kLabelBufferSize];
    const ParameterInfoTree::BorrowedTexts texts(tree, borrowLabels);
    for (std::size_t i = 0; i < slice.count; ++i) {
        const std::size_t record = slice.first + i;
        if (record >= entries.size()) return;
        const EnumEntry& entry = entries[record];
        const char* text = entry.label.data();
        if (!borrowLabels) {
            const std::size_t length = std::min(entry.label.size(), kLabelBufferSize - 1);
            std::memcpy(label, entry.label.data(), length);
            label[length] = '\0';
            text = label;
        }
        // The table's symbolic names are NUL-terminated literals.
        tree.setEnumEntry(node, static_cast<std::int32_t>(i), text, entry.value,
                          entry.symbol.empty() ? nullptr : entry.symbol.data());
    }
}

// `entryCount`: the number of entries of an enumeration.
ParameterInfoNode* addDescriptor(ParameterInfoTree& tree, ParameterInfoNode* parent,
                                 const CatalogueRow& row, std::int32_t entryCount,
                                 std::int32_t port) {
    constexpr std::int32_t kExported = 1;
    switch (row.kind) {
        case RowKind::Integer:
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
        case RowKind::SignedInteger:
            return tree.addSignedInteger(parent, row.label, row.name, word(row.imin),
                                         word(row.imax), word(row.istep), row.access, row.flags,
                                         kExported, row.unit, row.id, port);
        case RowKind::SignedInteger64:
            return tree.addInteger64Kind12(parent, row.label, row.name, row.imin, row.imax,
                                           row.istep, row.access, row.flags, kExported, row.unit,
                                           row.id, port);
        case RowKind::Category:
        case RowKind::End:
            break;
    }
    return nullptr;
}

}  // namespace

EnumSlice enumerationSlice(const AppletTables& tables, const CatalogueRow& row, std::int32_t port) {
    const std::size_t run = port == 0 ? row.run : row.runPort1;
    return run < tables.enumRuns.size() ? tables.enumRuns[run] : EnumSlice{};
}

CatalogueIndex::CatalogueIndex(const AppletTables& tables) : rows(tables.catalogue.size()) {
    // Of two rows of one id the first in the catalogue stays.
    for (const CatalogueRow& row : tables.catalogue) {
        if (row.name != nullptr) rows.insert(row.id, &row);
    }
}

const CatalogueIndex& catalogueIndex(const AppletTables& tables) {
    return perTableSet<CatalogueIndex>(tables);
}

CatalogueCounts catalogueCounts(const AppletTables& tables) {
    CatalogueCounts counts{0, 0};
    for (const CatalogueRow& row : tables.catalogue) {
        if (row.kind == RowKind::Category) {
            ++counts.categories;
        } else if (row.kind != RowKind::End) {
            ++counts.descriptors;
        }
    }
    return counts;
}

namespace {

// The catalogue's texts are constant data of the table set: the tree keeps
// them as they are instead of copying them for every instance.
void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    const AppletTables& tables, std::int32_t port,
                    std::span<const EnumEntry> entries, bool tableEntries) {
    const ParameterInfoTree::BorrowedTexts borrowed(tree);
    std::vector<ParameterInfoNode*> open;  // the open categories, innermost last
    NodesById& portIndex = index[port];
    for (const CatalogueRow& row : tables.catalogue) {
        ParameterInfoNode* parent = open.empty() ? nullptr : open.back();
        if (row.kind == RowKind::Category) {
            // Below a category that could not be made nothing is made either.
            const bool parentMissing = !open.empty() && parent == nullptr;
            open.push_back(parentMissing ? nullptr : tree.addCategory(port, parent, row.label));
            continue;
        }
        if (row.kind == RowKind::End) {
            if (!open.empty()) open.pop_back();
            continue;
        }
        if (parent == nullptr) continue;  // the category could not be made
        const EnumSlice slice =
            row.kind == RowKind::Enumeration ? enumerationSlice(tables, row, port) : EnumSlice{};
        ParameterInfoNode* node =
            addDescriptor(tree, parent, row, static_cast<std::int32_t>(slice.count), port);
        if (node == nullptr) continue;
        portIndex[row.id] = node;
        if (row.kind == RowKind::Enumeration) setEntries(tree, node, slice, entries, tableEntries);
    }
}

}  // namespace

void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    const AppletTables& tables, std::int32_t port,
                    std::span<const EnumEntry> entries) {
    buildCatalogue(tree, index, tables, port, entries, false);
}

void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    const AppletTables& tables, std::int32_t port) {
    buildCatalogue(tree, index, tables, port, tables.enumEntries, true);
}

namespace {

// Every port's catalogue as buildCatalogue makes it from the applet's own
// entry table, made once per process for each table set: an instance's
// trees start as copies of it. Its texts are the tables' own constants.
struct CataloguePrototype {
    explicit CataloguePrototype(const AppletTables& tables) {
        ParameterInfoTree tree(tables.portCount());
        FgGwWrapper::ParameterNodeIndex nodes;
        for (std::int32_t port = 0; port < tables.portCount(); ++port) {
            buildCatalogue(tree, nodes, tables, port);
            images.emplace_back(tree, port);
            // Each indexed record by its place in the port's records.
            std::map<const ParameterInfoNode*, std::size_t> places;
            for (std::size_t i = 0; i < tree.getNodeCount(port); ++i)
                places[tree.getNode(port, i)] = i;
            std::vector<std::pair<std::int32_t, std::size_t>>& entries = index.emplace_back();
            for (const auto& [id, node] : nodes[port])
                entries.emplace_back(id, places.at(node));
        }
    }

    std::vector<ParameterInfoTree::PortImage> images;  // by port
    // By port: the SDK ids the port's index holds, ascending, with the
    // place of each one's record.
    std::vector<std::vector<std::pair<std::int32_t, std::size_t>>> index;
};

// `port` of `tree` as a copy of the prototype's, its records entered in
// `index` as buildCatalogue enters them; false, with nothing changed, where
// the port cannot be copied (a port the prototype lacks, or one not empty).
bool copyCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                   const CataloguePrototype& prototype, std::int32_t port) {
    if (static_cast<std::size_t>(port) >= prototype.index.size() ||
        !tree.copyPort(port, prototype.images[static_cast<std::size_t>(port)])) {
        return false;
    }
    NodesById& portIndex = index[port];
    const auto& entries = prototype.index[static_cast<std::size_t>(port)];
    portIndex.reserve(portIndex.size() + entries.size());
    for (const auto& [id, place] : entries)
        portIndex[id] = tree.getNode(port, place);
    return true;
}

}  // namespace

void buildParameterTrees(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                         const AppletTables& tables, std::int32_t portCount,
                         const OptionalSections& sections) {
    const CataloguePrototype& prototype = perTableSet<CataloguePrototype>(tables);
    for (std::int32_t port = 0; port < portCount; ++port) {
        if (!copyCatalogue(tree, index, prototype, port)) buildCatalogue(tree, index, tables, port);
        if (sections.registerAccess) buildRegisterSection(tree, index, port, sections.registers);
        if (sections.exposed != nullptr) {
            buildDesignParameterSection(tree, index, port, sections.designRoot, *sections.exposed);
        }
    }
}

}  // namespace px5::applet
