// A port's catalogue in the form of the catalogue data files the applet
// tests compare it with: one tab-separated row per node in creation order,
// "C depth label" for a category, "P depth kind label name id min max step
// unit access flags extra" for a parameter, where extra is the entries
// (label=value=symbol;...), the element count or the file filter; '#'
// starts a comment line. Texts are the 8-bit texts the applet publishes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boardapi/types.h"

namespace px5::testing {

inline std::vector<std::string> splitFields(const std::string& line, char separator = '\t') {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        out.push_back(field);
    if (!line.empty() && line.back() == separator) out.emplace_back();
    return out;
}

// The rows of a tab-separated data file, comment lines left out.
inline std::vector<std::vector<std::string>> dataFileRows(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') rows.push_back(splitFields(line));
    }
    return rows;
}

// The rows of `path` whose first field names `applet`, without that field
// (a data file that lists every member's rows); every row when `applet` is
// empty.
inline std::vector<std::vector<std::string>> dataFileRows(const std::string& path,
                                                          const std::string& applet) {
    auto rows = dataFileRows(path);
    if (applet.empty()) return rows;
    std::vector<std::vector<std::string>> mine;
    for (auto& fields : rows) {
        if (fields.front() != applet) continue;
        fields.erase(fields.begin());
        mine.push_back(std::move(fields));
    }
    return mine;
}

inline std::string nodeText(const char* s) {
    return s == nullptr ? "(null)" : s;
}

inline std::string doubleText(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// The node's columns in the file's form.
inline std::vector<std::string> catalogueColumns(const ParameterInfoNode* node, int depth) {
    if (node->kind == PX5_KIND_CATEGORY) return {"C", std::to_string(depth), nodeText(node->label)};
    std::vector<std::string> cols{"P",
                                  std::to_string(depth),
                                  std::to_string(node->kind),
                                  nodeText(node->label),
                                  nodeText(node->name),
                                  std::to_string(node->sdkId)};
    std::string min, max, step, extra;
    switch (node->kind) {
        case PX5_KIND_INTEGER:
            min = std::to_string(static_cast<uint32_t>(node->u.integer.min));
            max = std::to_string(static_cast<uint32_t>(node->u.integer.max));
            step = std::to_string(static_cast<uint32_t>(node->u.integer.inc));
            break;
        case PX5_KIND_SIGNED_INTEGER:
            min = std::to_string(node->u.integer.min);
            max = std::to_string(node->u.integer.max);
            step = std::to_string(node->u.integer.inc);
            break;
        case PX5_KIND_INTEGER64:
        case PX5_KIND_INTEGER64_MIRRORED:
            min = std::to_string(node->u.integer64.min);
            max = std::to_string(node->u.integer64.max);
            step = std::to_string(node->u.integer64.inc);
            break;
        case PX5_KIND_DOUBLE:
            min = doubleText(node->u.real.min);
            max = doubleText(node->u.real.max);
            step = doubleText(node->u.real.inc);
            break;
        case PX5_KIND_INTEGER_ARRAY:
            min = std::to_string(node->u.integerArray.min);
            max = std::to_string(node->u.integerArray.max);
            extra = std::to_string(node->u.integerArray.elementCount);
            break;
        case PX5_KIND_STRING:
            extra = nodeText(node->u.string.fileFilter);
            break;
        case PX5_KIND_ENUMERATION:
            for (int32_t i = 0; i < node->u.enumeration.entryCount; ++i) {
                if (i > 0) extra += ";";
                extra += nodeText(node->u.enumeration.entryLabels[i]) + "=" +
                         std::to_string(node->u.enumeration.entryValues[i]) + "=" +
                         nodeText(node->u.enumeration.entrySymbolicNames[i]);
            }
            break;
        default:
            break;
    }
    cols.insert(cols.end(), {min, max, step, nodeText(node->unit), std::to_string(node->access),
                             std::to_string(node->flags), extra});
    return cols;
}

// Doubles of the file are decimal texts; compare them as the doubles they name.
inline std::vector<std::string> normalisedRow(std::vector<std::string> cols) {
    if (cols.size() > 8 && cols[2] == std::to_string(PX5_KIND_DOUBLE)) {
        for (std::size_t i : {6U, 7U, 8U})
            cols[i] = doubleText(std::strtod(cols[i].c_str(), nullptr));
    }
    return cols;
}

// The port's nodes from `first` (the port's first top-level node; the top
// level is linked newest first) in creation order, each with its depth.
struct CatalogueNode {
    const ParameterInfoNode* node;
    int depth;
};
inline void collectNodes(const ParameterInfoNode* node, int depth,
                         std::vector<CatalogueNode>& out) {
    out.push_back({node, depth});
    if (node->kind != PX5_KIND_CATEGORY) return;
    for (int32_t i = 0; i < node->u.category.childCount; ++i)
        collectNodes(node->u.category.children[i], depth + 1, out);
}
inline std::vector<CatalogueNode> nodesInCreationOrder(const ParameterInfoNode* first) {
    std::vector<const ParameterInfoNode*> top;
    for (const ParameterInfoNode* n = first; n != nullptr; n = n->next)
        top.insert(top.begin(), n);
    std::vector<CatalogueNode> out;
    for (const ParameterInfoNode* n : top)
        collectNodes(n, 0, out);
    return out;
}

}  // namespace px5::testing
