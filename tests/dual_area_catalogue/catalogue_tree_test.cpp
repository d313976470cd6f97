// Compares the built description trees of Tavrin, Selvar and Dravos, both
// ports, with the descriptor rows of catalogue_rows.txt (the reference
// applet's port A) and the per-applet and per-port differences applied below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AppletParam.h"
#include "DualAreaAppletTables.h"
#include "DualAreaCatalogue.h"
#include "ParameterInfoTree.h"

namespace {

using namespace px5::dual_area;
using Cells = std::vector<std::string>;

// Columns of a descriptor row.
enum Column { kLabel, kName, kId, kKind, kMin, kMax, kStep, kUnit, kAccess, kFlags, kExtra };

// One enumeration entry: its label, its integer value and its symbolic name. It comes from a list
// row or from an inline entry text.
struct ExpectedEntry {
    std::string label;
    int32_t value;
    std::string symbol;
};

// `children` is keyed by the category path, with names joined by "/", for example "Outer/Inner".
// `lists` is keyed by "@name", the same text an enumeration row's extra cell begins with.
struct ExpectedCatalogue {
    std::map<std::string, std::vector<Cells>> children;  // category path -> child rows
    std::vector<std::string> topLevel;                   // in creation order
    std::map<std::string, std::vector<ExpectedEntry>> lists;
};

// Only spaces are stripped. A text made only of spaces gives "".
std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Removes one pair of outer quotes. A lone `"` or an unquoted text comes back unchanged.
std::string unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// Skips the leading bar and keeps the trimmed text between each pair of bars. Text after the last
// bar is dropped, so "| a | b |" gives {"a", "b"} and a row without a closing bar loses its last
// cell.
Cells splitRow(const std::string& line) {
    Cells cells;
    size_t start = 1;
    for (size_t bar = line.find('|', start); bar != std::string::npos;
         bar = line.find('|', start)) {
        cells.push_back(trim(line.substr(start, bar - start)));
        start = bar + 1;
    }
    return cells;
}

// ASCII letters, digits and underscore only, the characters a symbolic entry name may hold.
bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The decimal number at `at` (digits, after a minus when `signedNumber`),
// moving `at` past it; nothing when there is none.
std::optional<int> numberAt(const std::string& text, size_t& at, bool signedNumber = true) {
    // `digits` marks the first digit, so a lone "-" counts as no number and leaves `at` unmoved.
    // `stoi` throws on a value outside int.
    size_t end = at + (signedNumber && at < text.size() && text[at] == '-' ? 1 : 0);
    const size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == digits) return std::nullopt;
    const int value = std::stoi(text.substr(at, end - at));
    at = end;
    return value;
}

// The texts between double quotes, in order.
std::vector<std::string> quotedTexts(const std::string& text) {
    std::vector<std::string> texts;
    // Quotes are taken in pairs. A trailing unpaired quote is ignored.
    for (size_t open = text.find('"'); open != std::string::npos;) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        texts.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return texts;
}

// "Green Followed By Red" 3 GreenFollowedByRed; ... (records a-b)
std::vector<ExpectedEntry> parseInlineEntries(const std::string& text) {
    std::vector<ExpectedEntry> entries;
    // Trace for `"On" 1 FG_ON; "Off" 0 FG_OFF`. The quotes are at 0 and 3, so a space and the
    // number 1 follow. The symbol runs from after the next space to the first non-word character,
    // giving {"On", 1, "FG_ON"}. The search then resumes past the symbol and finds "Off" the same
    // way. A trailing "(records 151-154)" holds no quote and adds nothing.
    for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        size_t at = close + 1;
        std::optional<int> value;
        // A number is read only when one space follows the closing quote. `++at` steps over that
        // space first.
        if (at < text.size() && text[at] == ' ') value = numberAt(text, ++at);
        size_t symbolEnd = at + 1;
        while (symbolEnd < text.size() && isWordCharacter(text[symbolEnd]))
            ++symbolEnd;
        if (!value || at >= text.size() || text[at] != ' ' || symbolEnd == at + 1) {
            ++open;  // not an entry: look on from the next character
            continue;
        }
        entries.push_back({text.substr(open + 1, close - open - 1), *value,
                           text.substr(at + 1, symbolEnd - at - 1)});
        open = symbolEnd;
    }
    return entries;
}

// The first and last record of "(record N)" or "(records N-M)" in `text`.
std::optional<std::pair<int, int>> recordRange(const std::string& text) {
    // "(record" is 7 characters, followed by an optional "s" and one required space. Then comes an
    // unsigned first number, an optional "-last" and a closing ")". "(records 97-146)" gives {97,
    // 146}, and "(record 5)" gives {5, 5}. A malformed occurrence is skipped and the next one is
    // tried.
    for (size_t start = text.find("(record"); start != std::string::npos;
         start = text.find("(record", start + 1)) {
        size_t at = start + 7;
        if (at < text.size() && text[at] == 's') ++at;
        if (at >= text.size() || text[at++] != ' ') continue;
        const std::optional<int> first = numberAt(text, at, false);
        std::optional<int> last = first;
        if (first && at < text.size() && text[at] == '-') last = numberAt(text, ++at, false);
        if (first && last && at < text.size() && text[at] == ')') {
            return std::make_pair(*first, *last);
        }
    }
    return std::nullopt;
}

// Reads three kinds of line: category headings, list headings and table rows. Every other line is
// ignored. If the file will not open, a failure is recorded and whatever was read, possibly
// nothing, is returned.
ExpectedCatalogue loadExpected() {
    ExpectedCatalogue expected;
    std::ifstream file(PX5_CATALOGUE_ROWS);
    EXPECT_TRUE(file.good()) << PX5_CATALOGUE_ROWS;
    // These point into map values. std::map keeps references valid across later inserts, so they
    // survive new headings.
    std::vector<Cells>* rows = nullptr;
    std::vector<ExpectedEntry>* list = nullptr;
    std::string line;
    while (std::getline(file, line)) {
        // Category "<name>" (<where, naming the parents in quotes>):
        const size_t nameEnd = line.find('"', 10);
        if (line.starts_with("Category \"") && nameEnd != std::string::npos &&
            line.compare(nameEnd, 3, "\" (") == 0 && line.ends_with("):")) {
            std::string path;
            // The text between `" (` and the final `):` holds the parent names in quotes.
            // `Category "Inner" (in "Outer"):` thus gives the path "Outer/Inner".
            for (const std::string& parent :
                 quotedTexts(line.substr(nameEnd + 3, line.size() - nameEnd - 5))) {
                path += parent + "/";
            }
            path += line.substr(10, nameEnd - 10);
            // A category heading redirects rows to that category and ends any open list.
            rows = &expected.children[path];
            list = nullptr;
        } else if (line.starts_with("List @") && line.ends_with(":")) {
            // List @<name>:
            list = &expected.lists[line.substr(5, line.size() - 6)];
            rows = nullptr;
        } else if (line.starts_with("|")) {
            // In a list, the first three cells are label, value and symbol, and `stoi` throws on a
            // non-numeric value. Rows before the first heading are dropped.
            Cells cells = splitRow(line);
            if (list != nullptr) {
                list->push_back({unquote(cells[0]), std::stoi(cells[1]), cells[2]});
            } else if (rows != nullptr) {
                rows->push_back(std::move(cells));
            }
        }
    }
    // Top-level categories in creation order.
    expected.topLevel = {"Camera Link",  "Tap Geometry",   "ROI",           "Trigger",
                         "Overflow",     "Image Selector", "White Balance", "Bayer Filter",
                         "Lookup Table", "Processing",     "Output Format", "Camera Simulator",
                         "Miscellaneous"};
    return expected;
}

// --- Edits of the expected rows ---------------------------------------------

std::pair<std::vector<Cells>*, size_t> findRow(ExpectedCatalogue& expected,
                                               const std::string& name) {
    // Returns the first row with that name cell, searching the categories in the map's path order.
    // On a miss it records a failure and hands back a static row, so the caller still has
    // something to act on.
    for (auto& [path, rows] : expected.children) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i][kName] == name) return {&rows, i};
        }
    }
    ADD_FAILURE() << "no row " << name;
    // Eleven cells, one per Column from kLabel to kExtra.
    static std::vector<Cells> none{Cells(11)};
    return {&none, 0};
}

void setCell(ExpectedCatalogue& expected, const std::string& name, Column column,
             const std::string& value) {
    auto [rows, i] = findRow(expected, name);
    (*rows)[i][column] = value;
}

void removeRow(ExpectedCatalogue& expected, const std::string& name) {
    auto [rows, i] = findRow(expected, name);
    rows->erase(rows->begin() + static_cast<std::ptrdiff_t>(i));
}

// `at` throws for an unknown path. `position` counts rows after the edits already made. Selvar
// therefore inserts at 1 before its three removals and at 3 after them.
void insertRow(ExpectedCatalogue& expected, const std::string& path, size_t position,
               const std::string& line) {
    auto& rows = expected.children.at(path);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(position), splitRow(line));
}

// Erases the exact key only. Any "path/..." sub-category rows stay in the map, but no top-level
// walk reaches them.
void removeTopLevel(ExpectedCatalogue& expected, const std::string& path) {
    std::erase(expected.topLevel, path);
    expected.children.erase(path);
}

// The differences of the gray and RGB applets and of port B.
ExpectedCatalogue expectedFor(const px5::applet::AppletTables* applet, int32_t port) {
    // Edits are applied in order: first those shared by Selvar and Dravos, then each applet's own,
    // then port B's. A later edit must name rows as the earlier ones left them.
    ExpectedCatalogue expected = loadExpected();
    if (applet != &kTavrin) {
        setCell(expected, "FG_SENSORHEIGHT", kMin, "1");
        setCell(expected, "FG_HEIGHT", kMin, "1");
        setCell(expected, "FG_YOFFSET", kMax, "65534");
        setCell(expected, "FG_CAMERASIMULATOR_ACTIVE", kMin, "1");
        setCell(expected, "FG_CAMERASIMULATOR_PASSIVE", kMin, "1");
        setCell(expected, "FG_DEBUGOUTYPOS", kMin, "1");
        removeTopLevel(expected, "Bayer Filter");
    }
    if (applet == &kSelvar) {
        removeTopLevel(expected, "White Balance");
        insertRow(
            expected, "Lookup Table", 1,
            R"r(| "Enabled" | FG_LUT_ENABLE | 12030 | Enumeration |  |  |  |  | 7 | 1 | "On" 1 FG_ON; "Off" 0 FG_OFF |)r");
        removeRow(expected, "FG_LUT_VALUE_RED");
        removeRow(expected, "FG_LUT_VALUE_GREEN");
        removeRow(expected, "FG_LUT_VALUE_BLUE");
        insertRow(
            expected, "Lookup Table", 3,
            R"r(| "LUT Values" | FG_LUT_VALUE | 300001 | Integer array | 0 | 65535 | 1 |  | 7 | 1 | 4096 elements |)r");
        setCell(
            expected, "FG_FORMAT", kExtra,
            R"r("Gray 8bit" 3 FG_GRAY; "Gray 10bit" 21 FG_GRAY10; "Gray 12bit" 22 FG_GRAY12; "Gray 16bit" 1 FG_GRAY16)r");
    }
    if (applet == &kDravos) {
        setCell(expected, "FG_CAMERA_LINK_CAMTYPE", kExtra,
                R"r("1x24bit RGB (Parallel 8bit)" 500 FG_CL_RGB)r");
        setCell(expected, "FG_WIDTH", kStep, "1");
        setCell(expected, "FG_XOFFSET", kStep, "1");
        auto& whiteBalance = expected.children.at("White Balance");
        // Moves the first White Balance row to the end.
        std::rotate(whiteBalance.begin(), whiteBalance.begin() + 1, whiteBalance.end());
        for (const char* name : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"}) {
            setCell(expected, name, kExtra, "256 elements");
            setCell(expected, name, kMax, "255");
        }
        setCell(expected, "FG_PROCESSING_GAIN", kMax, "256");
        setCell(expected, "FG_FORMAT", kExtra, R"r("Color 24bit" 2 FG_COL24)r");
        removeRow(expected, "FG_BITALIGNMENT");
        removeRow(expected, "FG_CUSTOM_BIT_SHIFT_RIGHT");
    }
    // Port B's area-trigger entries gain Synchronized. Its reference to records 97-146 becomes
    // 155-204, a run of the same 50 records.
    if (port == 1) {
        setCell(
            expected, "FG_AREATRIGGERMODE", kExtra,
            R"r("Generator" 1 ATM_GENERATOR; "External" 2 ATM_EXTERNAL; "Software" 4 ATM_SOFTWARE; "Synchronized" 3 ATM_SYNCHRONIZED (records 151-154))r");
        for (auto& [path, rows] : expected.children) {
            for (Cells& row : rows) {
                const size_t at = row[kExtra].find("(records 97-146)");
                // 16 is the length of "(records 97-146)".
                if (at != std::string::npos) row[kExtra].replace(at, 16, "(records 155-204)");
            }
        }
    }
    return expected;
}

// The run a descriptor of `port` takes its entries from.
px5::applet::EnumSlice runSpanOf(const px5::applet::AppletTables* applet, int32_t sdkId,
                                 int32_t port) {
    // Returns an empty slice for an id with no row or a row that is not an enumeration. Otherwise
    // it returns the run the tables give for `port`.
    const px5::applet::AppletTables& tables = *applet;
    const CatalogueRow* row = px5::applet::catalogueIndex(tables).row(sdkId);
    if (row == nullptr || row->kind != RowKind::Enumeration) return {};
    return px5::applet::enumerationSlice(tables, *row, port);
}

// --- Comparison --------------------------------------------------------------

constexpr double kEpsilon = 2.220446049250313e-16;

// "2^-52" stands for kEpsilon, and "0x" cells are read as unsigned hexadecimal. Anything else goes
// to `strtod`, which gives 0 for an empty or unparsable cell.
double parseNumber(const std::string& cell) {
    const std::string text = cell.substr(0, cell.find(" ("));  // "4294967294 (0xFFFFFFFE)"
    if (text == "2^-52") return kEpsilon;
    if (text.starts_with("0x")) return static_cast<double>(std::stoull(text, nullptr, 16));
    return std::strtod(text.c_str(), nullptr);
}

// Hexadecimal cells are read unsigned and then cast, so large values keep their bits. `stoll`
// throws on an empty cell.
int64_t parseInteger(const std::string& cell) {
    const std::string text = cell.substr(0, cell.find(" ("));
    return text.starts_with("0x") ? static_cast<int64_t>(std::stoull(text, nullptr, 16))
                                  : std::stoll(text);
}

// `at` throws for a kind text outside the table. Sub-category rows never reach here.
int32_t kindCode(const std::string& kind) {
    static const std::map<std::string, int32_t> codes = {{"Integer", PX5_KIND_INTEGER},
                                                         {"Enumeration", PX5_KIND_ENUMERATION},
                                                         {"String", PX5_KIND_STRING},
                                                         {"Double", PX5_KIND_DOUBLE},
                                                         {"Integer array", PX5_KIND_INTEGER_ARRAY},
                                                         {"64-bit integer", PX5_KIND_INTEGER64}};
    return codes.at(kind);
}

// Only the first micro sign is replaced. The two bytes C2 B5 become B5.
std::string expectedUnit(const std::string& cell) {
    std::string unit = unquote(cell);
    const size_t micro = unit.find("\xC2\xB5");  // the micro sign is one byte in the tree
    if (micro != std::string::npos) unit.replace(micro, 2, "\xB5");
    return unit;
}

struct Counts {
    int32_t categories = 0;
    int32_t descriptors = 0;
};

// Walks one port's built tree against the expected catalogue. `counts` accumulates over every
// category checked, so one checker serves all top-level categories of a port.
class TreeChecker {
public:
    TreeChecker(const ExpectedCatalogue& expected, const px5::applet::AppletTables* applet,
                int32_t port, const FgGwWrapper::ParameterNodeIndex& index)
        : expected(expected), applet(applet), port(port), index(index) {}

    // A failed ASSERT returns from this call only, and the caller goes on with the next sibling.
    // Children are matched to rows by position. A row labelled "sub-category " followed by a
    // quoted name, where 13 is that prefix's length, recurses with the path extended and the depth
    // raised by one.
    void checkCategory(const ParameterInfoNode* category, const std::string& path, int depth) {
        SCOPED_TRACE(path);
        ++counts.categories;
        ASSERT_EQ(category->kind, PX5_KIND_CATEGORY);
        EXPECT_EQ(category->port, port);
        EXPECT_EQ(category->depth, depth);
        EXPECT_EQ(category->name, nullptr);
        const auto found = expected.children.find(path);
        ASSERT_NE(found, expected.children.end());
        const std::vector<Cells>& rows = found->second;
        ASSERT_EQ(category->u.category.childCount, static_cast<int32_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const ParameterInfoNode* child = category->u.category.children[i];
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->indexInParent, static_cast<int32_t>(i));
            const Cells& row = rows[i];
            if (row[kLabel].starts_with("sub-category ")) {
                const std::string name = unquote(row[kLabel].substr(13));
                ASSERT_STREQ(child->label, name.c_str());
                ASSERT_NE(child->parentName, nullptr);
                EXPECT_STREQ(child->parentName, category->label);
                checkCategory(child, path + "/" + name, depth + 1);
            } else {
                checkDescriptor(child, row);
            }
        }
    }

    Counts counts;

private:
    // Each descriptor must be exported, have no parent name and no `next`, since only top-level
    // categories are chained, and carry a unit. The port's index must map its sdkId to this very
    // node.
    void checkDescriptor(const ParameterInfoNode* node, const Cells& row) {
        SCOPED_TRACE(row[kName]);
        ++counts.descriptors;
        EXPECT_EQ(node->kind, kindCode(row[kKind]));
        EXPECT_STREQ(node->label, unquote(row[kLabel]).c_str());
        EXPECT_STREQ(node->name, row[kName].c_str());
        EXPECT_EQ(node->sdkId, std::stoi(row[kId]));
        EXPECT_EQ(node->access, std::stoi(row[kAccess]));
        EXPECT_EQ(node->flags, std::stoi(row[kFlags]));
        EXPECT_EQ(node->exported, 1);
        EXPECT_EQ(node->port, port);
        EXPECT_EQ(node->parentName, nullptr);
        EXPECT_EQ(node->next, nullptr);
        ASSERT_NE(node->unit, nullptr);
        EXPECT_STREQ(node->unit, expectedUnit(row[kUnit]).c_str());
        const auto portIndex = index.find(port);
        ASSERT_NE(portIndex, index.end());
        const auto entered = portIndex->second.find(node->sdkId);
        ASSERT_NE(entered, portIndex->second.end());
        EXPECT_EQ(entered->second, node);

        switch (node->kind) {
            case PX5_KIND_INTEGER:
                // Compared as 32-bit unsigned, so a cell of 4294967294 agrees with a node holding
                // -2.
                EXPECT_EQ(static_cast<uint32_t>(node->u.integer.min),
                          static_cast<uint32_t>(parseInteger(row[kMin])));
                EXPECT_EQ(static_cast<uint32_t>(node->u.integer.max),
                          static_cast<uint32_t>(parseInteger(row[kMax])));
                EXPECT_EQ(node->u.integer.inc, parseInteger(row[kStep]));
                break;
            case PX5_KIND_INTEGER64:
                EXPECT_EQ(node->u.integer64.min, parseInteger(row[kMin]));
                EXPECT_EQ(node->u.integer64.max, parseInteger(row[kMax]));
                EXPECT_EQ(node->u.integer64.inc, parseInteger(row[kStep]));
                break;
            case PX5_KIND_DOUBLE:
                EXPECT_EQ(node->u.real.min, parseNumber(row[kMin]));
                EXPECT_EQ(node->u.real.max, parseNumber(row[kMax]));
                EXPECT_EQ(node->u.real.inc, parseNumber(row[kStep]));
                break;
            case PX5_KIND_INTEGER_ARRAY:
                EXPECT_EQ(node->u.integerArray.min, parseInteger(row[kMin]));
                EXPECT_EQ(node->u.integerArray.max, parseInteger(row[kMax]));
                // An array starts at its minimum. `stoul` stops at the space in "4096 elements".
                EXPECT_EQ(node->u.integerArray.value, node->u.integerArray.min);
                EXPECT_EQ(node->u.integerArray.elementCount,
                          static_cast<uint64_t>(std::stoul(row[kExtra])));
                break;
            case PX5_KIND_STRING: {
                // Drops the cell's first 12 characters and unquotes the rest to get the filter.
                const std::string filter =
                    row[kExtra] == "file filter empty" ? "" : unquote(row[kExtra].substr(12));
                ASSERT_NE(node->u.string.fileFilter, nullptr);
                EXPECT_STREQ(node->u.string.fileFilter, filter.c_str());
                break;
            }
            case PX5_KIND_ENUMERATION:
                checkEntries(node, row);
                break;
            default:
                ADD_FAILURE() << "unexpected kind " << node->kind;
        }
    }

    void checkEntries(const ParameterInfoNode* node, const Cells& row) {
        const std::string& extra = row[kExtra];
        // A list reference is cut at the first space, so "@name (records …)" still finds "@name".
        // Inline entries are parsed instead. Both are compared entry by entry.
        const std::vector<ExpectedEntry> entries =
            extra.starts_with("@") ? expected.lists.at(extra.substr(0, extra.find(' ')))
                                   : parseInlineEntries(extra);
        const auto& area = node->u.enumeration;
        ASSERT_EQ(area.entryCount, static_cast<int32_t>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_STREQ(area.entryLabels[i], entries[i].label.c_str()) << i;
            EXPECT_EQ(area.entryValues[i], entries[i].value) << i;
            EXPECT_STREQ(area.entrySymbolicNames[i], entries[i].symbol.c_str()) << i;
        }
        // The reference applet's record numbers of the run.
        const auto records = recordRange(extra);
        // Record numbers are checked only for Tavrin, where a range of 97-146 means the slice
        // starts at 97 and holds 50 records.
        if (applet == &kTavrin && records) {
            const px5::applet::EnumSlice span = runSpanOf(applet, node->sdkId, port);
            EXPECT_EQ(span.first, records->first);
            EXPECT_EQ(span.count, records->second - records->first + 1);
        }
    }

    const ExpectedCatalogue& expected;
    const px5::applet::AppletTables* applet;
    const int32_t port;
    const FgGwWrapper::ParameterNodeIndex& index;
};

// Expected totals for one applet. Both ports must reach the same totals.
struct Case {
    const px5::applet::AppletTables* applet;
    int32_t categories;
    int32_t descriptors;
};

class CatalogueTree : public ::testing::TestWithParam<Case> {};

TEST_P(CatalogueTree, EveryRowOfBothPortsMatchesTheBuiltTree) {
    const Case& c = GetParam();
    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    // Both ports are built into one tree and one index before any check, so building port B must
    // leave port A intact.
    for (int32_t port = 0; port < 2; ++port) {
        buildCatalogue(tree, index, *c.applet, port);
    }
    EXPECT_EQ(catalogueCounts(*c.applet).categories, c.categories);
    EXPECT_EQ(catalogueCounts(*c.applet).descriptors, c.descriptors);
    for (int32_t port = 0; port < 2; ++port) {
        SCOPED_TRACE("port " + std::to_string(port));
        const ExpectedCatalogue expected = expectedFor(c.applet, port);
        TreeChecker checker(expected, c.applet, port, index);

        // The top-level list runs from the newest category to the oldest.
        std::vector<const ParameterInfoNode*> topLevel;
        // `getRoot` starts at the newest category. Reversed, the list is in creation order.
        for (const ParameterInfoNode* n = tree.getRoot(port); n != nullptr; n = n->next) {
            topLevel.push_back(n);
        }
        std::reverse(topLevel.begin(), topLevel.end());
        ASSERT_EQ(topLevel.size(), expected.topLevel.size());
        // The oldest category's `prev` must point at the second oldest. With a single category it
        // is null.
        EXPECT_EQ(topLevel.front()->prev, topLevel.size() > 1 ? topLevel[1] : nullptr);
        for (size_t i = 0; i < topLevel.size(); ++i) {
            EXPECT_STREQ(topLevel[i]->label, expected.topLevel[i].c_str());
            checker.checkCategory(topLevel[i], expected.topLevel[i], 0);
        }
        EXPECT_EQ(checker.counts.categories, c.categories);
        EXPECT_EQ(checker.counts.descriptors, c.descriptors);
        // Only descriptors are indexed. The tree's node count covers categories and descriptors
        // alike.
        EXPECT_EQ(index.at(port).size(), static_cast<size_t>(c.descriptors));
        EXPECT_EQ(tree.getNodeCount(port), static_cast<size_t>(c.categories + c.descriptors));
    }
}

INSTANTIATE_TEST_SUITE_P(DualArea, CatalogueTree,
                         ::testing::Values(Case{&kTavrin, 31, 152}, Case{&kSelvar, 29, 147},
                                           Case{&kDravos, 30, 149}),
                         [](const auto& info) {
                             return px5::testing::appletName(*info.param.applet);
                         });

// Port A offers three entries and none has the value 3. Port B adds Synchronized, value 3, as its
// fourth.
TEST(CatalogueTree, PortBAloneOffersSynchronized) {
    ParameterInfoTree tree(2);
    FgGwWrapper::ParameterNodeIndex index;
    for (int32_t port = 0; port < 2; ++port) {
        buildCatalogue(tree, index, kTavrin, port);
    }
    const auto& a = index.at(0).at(300200)->u.enumeration;
    const auto& b = index.at(1).at(300200)->u.enumeration;
    ASSERT_EQ(a.entryCount, 3);
    ASSERT_EQ(b.entryCount, 4);
    EXPECT_STREQ(b.entryLabels[3], "Synchronized");
    EXPECT_EQ(b.entryValues[3], 3);
    EXPECT_STREQ(b.entrySymbolicNames[3], "ATM_SYNCHRONIZED");
    for (int32_t i = 0; i < a.entryCount; ++i)
        EXPECT_NE(a.entryValues[i], 3);
}

// Only the first four entry records are passed. A descriptor using records 0-1 still gets its
// labels, while one using records 81-92 keeps its 12 entries with null labels.
TEST(CatalogueTree, ShortEntryTableLeavesUnreachableEntriesEmpty) {
    ParameterInfoTree tree(1);
    FgGwWrapper::ParameterNodeIndex index;
    buildCatalogue(tree, index, kTavrin, 0, kTavrin.enumEntries.first(4));
    const auto& dval = index.at(0).at(5025)->u.enumeration;  // records 0-1
    EXPECT_STREQ(dval.entryLabels[1], "No");
    const auto& sources = index.at(0).at(8110)->u.enumeration;  // records 81-92
    ASSERT_EQ(sources.entryCount, 12);
    EXPECT_EQ(sources.entryLabels[0], nullptr);
}

// The tree has only port 0, so building port 1 adds no node to it and leaves port 1's index empty.
TEST(CatalogueTree, PortOutsideTheTreeAddsNothing) {
    ParameterInfoTree tree(1);
    FgGwWrapper::ParameterNodeIndex index;
    buildCatalogue(tree, index, kTavrin, 1);
    EXPECT_EQ(tree.getNodeCount(0), 0u);
    EXPECT_TRUE(index[1].empty());
}

}  // namespace
