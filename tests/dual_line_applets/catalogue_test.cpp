// Each port's catalogue compared node by node with the published rows
// (morvek_catalogue.txt, quenlo_catalogue.txt): labels byte for byte, kinds,
// ranges, steps, units, access, flags and enumeration entries in their order.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "DualLineAppletTest.h"

namespace dual_line_test {
namespace {

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        out.push_back(field);
    if (!line.empty() && line.back() == separator) out.emplace_back();
    return out;
}

std::vector<std::vector<std::string>> expectedRows(const std::string& applet) {
    std::ifstream in(std::string(PX5_DUAL_LINE_TEST_DATA) + "/" +
                     (applet == "Morvek" ? "morvek" : "quenlo") + "_catalogue.txt");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') rows.push_back(split(line, '\t'));
    }
    return rows;
}

std::string text(const char* s) {
    return s == nullptr ? "(null)" : s;
}

// The node's columns in the file's form.
std::vector<std::string> describe(const ParameterInfoNode* node, int depth) {
    if (node->kind == PX5_KIND_CATEGORY) return {"C", std::to_string(depth), text(node->label)};
    std::vector<std::string> cols{"P",
                                  std::to_string(depth),
                                  std::to_string(node->kind),
                                  text(node->label),
                                  text(node->name),
                                  std::to_string(node->sdkId)};
    std::string min, max, step, extra;
    auto real = [](double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        return std::string(buffer);
    };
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
            min = real(node->u.real.min);
            max = real(node->u.real.max);
            step = real(node->u.real.inc);
            break;
        case PX5_KIND_INTEGER_ARRAY:
            min = std::to_string(node->u.integerArray.min);
            max = std::to_string(node->u.integerArray.max);
            extra = std::to_string(node->u.integerArray.elementCount);
            break;
        case PX5_KIND_STRING:
            extra = text(node->u.string.fileFilter);
            break;
        case PX5_KIND_ENUMERATION:
            for (int32_t i = 0; i < node->u.enumeration.entryCount; ++i) {
                if (i > 0) extra += ";";
                extra += text(node->u.enumeration.entryLabels[i]) + "=" +
                         std::to_string(node->u.enumeration.entryValues[i]) + "=" +
                         text(node->u.enumeration.entrySymbolicNames[i]);
            }
            break;
        default:
            break;
    }
    cols.insert(cols.end(), {min, max, step, text(node->unit), std::to_string(node->access),
                             std::to_string(node->flags), extra});
    return cols;
}

// Doubles of the file are decimal texts; compare them as the doubles they name.
std::vector<std::string> normalised(std::vector<std::string> cols) {
    if (cols.size() > 8 && cols[2] == std::to_string(PX5_KIND_DOUBLE)) {
        for (std::size_t i : {6U, 7U, 8U}) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17g", std::strtod(cols[i].c_str(), nullptr));
            cols[i] = buffer;
        }
    }
    return cols;
}

void walk(const ParameterInfoNode* node, int depth, std::vector<std::vector<std::string>>& out,
          int& exportedFaults) {
    out.push_back(describe(node, depth));
    if (node->kind != PX5_KIND_CATEGORY) {
        if (node->exported != 1) ++exportedFaults;
        return;
    }
    for (int32_t i = 0; i < node->u.category.childCount; ++i)
        walk(node->u.category.children[i], depth + 1, out, exportedFaults);
}

class Catalogue : public DualLineAppletTest {};

TEST_P(Catalogue, EveryPortPublishesTheRowsInOrder) {
    auto& a = start();
    std::vector<std::vector<std::string>> expected;
    for (auto& row : expectedRows(applet())) {
        // The metadata step after the catalogue lowers the simulator's
        // pixel-frequency maximum to its 375 MHz clock.
        if (row.size() > 7 && row[4] == "FG_CAMERASIMULATOR_PIXEL_FREQUENCY") {
            EXPECT_EQ(row[7], "4000");
            row[7] = "375";
        }
        expected.push_back(normalised(row));
    }
    ASSERT_FALSE(expected.empty());
    for (int32_t port : {0, 1}) {
        // The top level is linked newest first: "Legacy Parameter" leads.
        std::vector<const ParameterInfoNode*> top;
        for (const ParameterInfoNode* n = a.parameterInfo(port); n != nullptr; n = n->next)
            top.insert(top.begin(), n);
        ASSERT_FALSE(top.empty());
        EXPECT_EQ(text(top.back()->label), "Legacy Parameter");
        std::vector<std::vector<std::string>> actual;
        int exportedFaults = 0;
        for (const ParameterInfoNode* n : top)
            walk(n, 0, actual, exportedFaults);
        EXPECT_EQ(exportedFaults, 0);
        int categories = 0;
        int parameters = 0;
        for (const auto& row : actual)
            (row[0] == "C" ? categories : parameters) += 1;
        EXPECT_EQ(categories, is(kMorvek) ? 30 : 31) << "port " << port;
        EXPECT_EQ(parameters, is(kMorvek) ? 164 : 166) << "port " << port;
        ASSERT_EQ(actual.size(), expected.size()) << "port " << port;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "port " << port << ", node " << i;
    }
}

TEST_P(Catalogue, PortsHaveTheirOwnNodes) {
    auto& a = start();
    EXPECT_NE(a.parameterInfo(0), a.parameterInfo(1));
    EXPECT_EQ(a.parameterInfo(2), nullptr);
}

DUAL_LINE_APPLETS(Catalogue);

}  // namespace
}  // namespace dual_line_test
