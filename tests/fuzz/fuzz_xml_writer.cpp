// The GenICam XML writer over arbitrary texts and numbers: model name, category
// labels, parameter names and labels, enumeration entry names, integer and
// double ranges all come from the input. The document must be well-formed XML
// (libxml2 reads it without error), and every double range must read back
// from its Min and Max elements as the value rounded to 12 significant digits.
#include <fuzzer/FuzzedDataProvider.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"

namespace {

// The min and max handed to a successful addDouble, to be found again in one Float element of the
// rendered document.
struct DoubleRange {
    double min;
    double max;
};

// True when `read` is `written` rounded to 12 significant digits.
bool closeTo(double written, double read) {
    char text[40];
    // "%.12g" rounds as the writer does: 0.1234567890123 prints as 0.123456789012, and the parsed
    // result must equal the value read exactly. Two NaNs count as equal.
    std::snprintf(text, sizeof text, "%.12g", written);
    const double rounded = std::strtod(text, nullptr);
    return rounded == read || (std::isnan(rounded) && std::isnan(read));
}

// Returns the first element child with that name, skipping text and comment nodes; null when there
// is none.
const xmlNode* child(const xmlNode* parent, const char* name) {
    for (const xmlNode* n = parent->children; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE &&
            std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0) {
            return n;
        }
    }
    return nullptr;
}

double numberIn(const xmlNode* element) {
    // The element's whole text content is parsed as a double; strtod stops at the first character
    // that is not part of a number, and no content gives 0.
    xmlChar* text = xmlNodeGetContent(element);
    const double value = text != nullptr ? std::strtod(reinterpret_cast<char*>(text), nullptr) : 0;
    xmlFree(text);
    return value;
}

// Each Float element's Min and Max belong to one of the ranges written (the
// document orders features by category, not by insertion); every range is
// found once.
void checkDoubles(const xmlNode* root, std::vector<DoubleRange> ranges) {
    // Only the root's direct children are looked at, so a Float element nested deeper is not
    // counted.
    for (const xmlNode* n = root->children; n != nullptr; n = n->next) {
        if (n->type != XML_ELEMENT_NODE ||
            std::strcmp(reinterpret_cast<const char*>(n->name), "Float") != 0) {
            continue;
        }
        const xmlNode* min = child(n, "Min");
        const xmlNode* max = child(n, "Max");
        if (min == nullptr || max == nullptr) std::abort();
        const double readMin = numberIn(min);
        const double readMax = numberIn(max);
        // Each Float consumes one matching range, so two identical ranges need two Float elements;
        // `ranges` is a copy, so erasing leaves the caller's vector intact.
        auto match = std::find_if(ranges.begin(), ranges.end(), [&](const DoubleRange& r) {
            return closeTo(r.min, readMin) && closeTo(r.max, readMax);
        });
        if (match == ranges.end()) std::abort();
        ranges.erase(match);
    }
    // A range left over is a double that never appeared in the document.
    if (!ranges.empty()) std::abort();
}

// Swallows libxml2's error messages; a parse failure is still seen through the null document.
void silence(void*, const char*, ...) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Set once before the first input, for every later xmlReadMemory call.
    xmlSetGenericErrorFunc(nullptr, silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    ParameterInfoTree tree(1);
    const std::string model = input.ConsumeRandomLengthString(64);
    std::vector<DoubleRange> doubles;
    std::vector<ParameterInfoNode*> categories;
    int32_t sdkId = 1;
    // `sdkId` starts at 1 and grows only when a feature is added, so at most 63 features are
    // built; categories do not count toward this bound.
    while (input.remaining_bytes() > 0 && sdkId < 64) {
        const std::string label = input.ConsumeRandomLengthString(48);
        const std::string name = input.ConsumeRandomLengthString(48);
        const int32_t access = input.ConsumeIntegralInRange<int32_t>(0, 7);
        // One value in seven adds a category and starts the next round; the rest go on to add a
        // feature.
        switch (input.ConsumeIntegralInRange<int>(0, 6)) {
            case 0: {
                ParameterInfoNode* parent = categories.empty() || input.ConsumeBool()
                                                ? nullptr
                                                : categories[input.ConsumeIntegralInRange<size_t>(
                                                      0, categories.size() - 1)];
                if (ParameterInfoNode* c = tree.addCategory(0, parent, label.c_str())) {
                    categories.push_back(c);
                }
                continue;
            }
            default:
                break;
        }
        // A feature needs a parent category, so the first one gets an unlabelled top-level
        // category.
        if (categories.empty()) categories.push_back(tree.addCategory(0, nullptr, ""));
        ParameterInfoNode* parent =
            categories[input.ConsumeIntegralInRange<size_t>(0, categories.size() - 1)];
        // Doubles under a category labelled "Direct Register Access" are left out of the expected
        // ranges below.
        const bool directAccess =
            parent->label != nullptr && std::strcmp(parent->label, "Direct Register Access") == 0;
        // Half the features get id 0; `sdkId` advances either way, so the loop bound counts
        // features, not nonzero ids.
        const int32_t id = input.ConsumeBool() ? 0 : sdkId;
        ++sdkId;
        switch (input.ConsumeIntegralInRange<int>(0, 4)) {
            case 0:
                tree.addInteger(parent, label.c_str(), name.c_str(),
                                input.ConsumeIntegral<int32_t>(), input.ConsumeIntegral<int32_t>(),
                                input.ConsumeIntegral<int32_t>(), access, 1, 1, nullptr, id, 0);
                break;
            case 1:
                tree.addSignedInteger(
                    parent, label.c_str(), name.c_str(), input.ConsumeIntegral<int32_t>(),
                    input.ConsumeIntegral<int32_t>(), input.ConsumeIntegral<int32_t>(), access, 1,
                    1, nullptr, id, 0);
                break;
            case 2: {
                const double min = input.ConsumeFloatingPoint<double>();
                const double max = input.ConsumeFloatingPoint<double>();
                // Ranges that addDouble refuses (null node) are not recorded, so checkDoubles
                // expects only features the tree took.
                if (tree.addDouble(parent, label.c_str(), name.c_str(), min, max, 0x1p-52, access,
                                   1, 1, nullptr, id, 0) != nullptr &&
                    !directAccess) {
                    doubles.push_back({min, max});
                }
                break;
            }
            case 3:
                tree.addString(parent, label.c_str(), name.c_str(), nullptr, access, 1, 1, nullptr,
                               id, 0);
                break;
            case 4: {
                // Up to four entries; each entry consumes its own string, value and coin, and the
                // coin passes a null symbol half the time.
                const int32_t entries = input.ConsumeIntegralInRange<int32_t>(0, 4);
                ParameterInfoNode* e = tree.addEnumeration(parent, label.c_str(), name.c_str(),
                                                           entries, access, 1, 1, nullptr, id, 0);
                for (int32_t i = 0; e != nullptr && i < entries; ++i) {
                    const std::string symbol = input.ConsumeRandomLengthString(24);
                    tree.setEnumEntry(e, i, nullptr, input.ConsumeIntegral<int32_t>(),
                                      input.ConsumeBool() ? symbol.c_str() : nullptr);
                }
                break;
            }
        }
    }
    // With no root for index 0, there is nothing to render or check.
    if (tree.getRoot(0) == nullptr) return 0;
    const std::string xml = ParameterInfoBuilderXML::render(tree, model, 0);
    // XML_PARSE_NONET keeps the parser off the network; XML_PARSE_NOBLANKS drops whitespace-only
    // text nodes.
    xmlDocPtr document = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "port0.xml",
                                       nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    if (document == nullptr) std::abort();  // not well-formed
    const xmlNode* root = xmlDocGetRootElement(document);
    // Besides being well-formed, the document's root element must be RegisterDescription.
    if (root == nullptr ||
        std::strcmp(reinterpret_cast<const char*>(root->name), "RegisterDescription") != 0) {
        std::abort();
    }
    checkDoubles(root, doubles);
    xmlFreeDoc(document);
    return 0;
}
