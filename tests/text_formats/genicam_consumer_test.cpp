// A real GenICam consumer reads the documents: every exported feature is found
// with its type, range and enumeration entries, and every category with its
// features.
#include <arv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GoldenUtil.h"
#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"
#include "SampleTrees.h"

namespace {

// The text a consumer sees for an 8-bit label: xmlEscape's output with the
// five entities resolved.
std::string consumerText(const char* label) {
    // Escapes and then resolves only the five named entities, so the result is what an XML parser
    // reports for the label. Scanning resumes after each entity, so a label holding the text &lt;
    // escapes to &amp;lt; and comes back as &lt;, not as <.
    std::string escaped = xmlEscape(label != nullptr ? label : "");
    const std::pair<std::string, std::string> entities[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    std::string out;
    for (size_t i = 0; i < escaped.size();) {
        bool replaced = false;
        for (const auto& [entity, ch] : entities) {
            if (escaped.compare(i, entity.size(), entity) == 0) {
                out += ch;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        // Any byte that starts none of the five entities is copied unchanged.
        if (!replaced) out += escaped[i++];
    }
    return out;
}

// Renders one port of a tree, writes the text to a file for xmllint and later inspection, and
// parses the same bytes. gc stays null if parsing fails, and callers must check it before calling
// node.
class Consumer {
public:
    Consumer(const ParameterInfoTree& tree, int32_t port, const std::string& file) {
        // The model name is fixed, and port selects which port's records are rendered.
        xml = ParameterInfoBuilderXML::render(tree, "Tavrin", port);
        px5::testing::writeFile(file, xml);
        gc = arv_gc_new(nullptr, xml.data(), xml.size());
    }
    ~Consumer() {
        // Releases the parsed document; the xml text stays owned by the object.
        if (gc != nullptr) g_object_unref(gc);
    }

    // Answers null for a name the document does not hold, which the tests use to prove that a
    // record was left out.
    ArvGcNode* node(const std::string& name) const { return arv_gc_get_node(gc, name.c_str()); }

    std::string xml;
    ArvGc* gc = nullptr;
};

// Checks one feature; returns false for a record that is not rendered.
bool checkFeature(const Consumer& consumer, const ParameterInfoNode& r) {
    // Records with exported 0 are not rendered; the caller then expects the name to be absent.
    if (r.exported == 0) return false;
    const std::string name = r.name;
    ArvGcNode* node = consumer.node(name);
    GError* error = nullptr;
    switch (r.kind) {
        case PX5_KIND_INTEGER:
        case PX5_KIND_SIGNED_INTEGER: {
            EXPECT_TRUE(ARV_IS_GC_INTEGER_NODE(node)) << name;
            // A wrong node type still answers true, so the record is counted and its failure is
            // reported once rather than again as missing.
            if (!ARV_IS_GC_INTEGER_NODE(node)) return true;
            auto* integer = ARV_GC_INTEGER(node);
            const bool isUnsigned = r.kind == PX5_KIND_INTEGER;
            // PX5_KIND_INTEGER keeps unsigned values in int32 fields, so the bits are read as
            // uint32: -2 becomes 4294967294. The signed kind sign-extends, so -2 stays -2.
            const auto widen = [&](int32_t v) {
                return isUnsigned ? static_cast<gint64>(static_cast<uint32_t>(v))
                                  : static_cast<gint64>(v);
            };
            EXPECT_EQ(arv_gc_integer_get_min(integer, &error), widen(r.u.integer.min)) << name;
            EXPECT_EQ(arv_gc_integer_get_max(integer, &error), widen(r.u.integer.max)) << name;
            // Only a non-zero increment is compared.
            if (r.u.integer.inc != 0) {
                EXPECT_EQ(arv_gc_integer_get_inc(integer, &error), widen(r.u.integer.inc)) << name;
            }
            // The register behind the feature holds the whole range as
            // printed: a kind-1 maximum such as 4294967294 needs an unsigned
            // register, a negative kind-11 minimum a signed one.
            ArvGcNode* reg = consumer.node(name + "_Reg");
            EXPECT_TRUE(ARV_IS_GC_INT_REG_NODE(reg)) << name;
            // The register's range must cover the feature's range, not equal it.
            if (ARV_IS_GC_INT_REG_NODE(reg)) {
                EXPECT_LE(arv_gc_integer_get_min(ARV_GC_INTEGER(reg), &error),
                          widen(r.u.integer.min))
                    << name;
                EXPECT_GE(arv_gc_integer_get_max(ARV_GC_INTEGER(reg), &error),
                          widen(r.u.integer.max))
                    << name;
            }
            break;
        }
        case PX5_KIND_DOUBLE: {
            EXPECT_TRUE(ARV_IS_GC_FLOAT_NODE(node)) << name;
            if (!ARV_IS_GC_FLOAT_NODE(node)) return true;
            auto* real = ARV_GC_FLOAT(node);
            // Twelve significant digits reach the consumer.
            EXPECT_NEAR(arv_gc_float_get_min(real, &error), r.u.real.min,
                        std::fabs(r.u.real.min) * 1e-11)
                << name;
            EXPECT_NEAR(arv_gc_float_get_max(real, &error), r.u.real.max,
                        std::fabs(r.u.real.max) * 1e-11)
                << name;
            EXPECT_TRUE(ARV_IS_GC_FLOAT_REG_NODE(consumer.node(name + "_Reg"))) << name;
            break;
        }
        case PX5_KIND_STRING:
            EXPECT_TRUE(ARV_IS_GC_STRING_REG_NODE(node)) << name;
            break;
        case PX5_KIND_ENUMERATION: {
            EXPECT_TRUE(ARV_IS_GC_ENUMERATION(node)) << name;
            if (!ARV_IS_GC_ENUMERATION(node)) return true;
            // Entries without a symbolic name are not expected in the document. For a repeated
            // value, the later entry replaces the earlier in both maps, so duplicates compare
            // equal.
            std::map<int64_t, std::string> expected;  // the last entry of a value wins
            const auto& e = r.u.enumeration;
            for (int32_t i = 0; i < e.entryCount; ++i) {
                if (e.entrySymbolicNames[i] != nullptr) {
                    expected[e.entryValues[i]] = e.entrySymbolicNames[i];
                }
            }
            std::map<int64_t, std::string> found;
            // Builds the same value-to-name map from what the consumer actually parsed.
            for (const GSList* it = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(node));
                 it != nullptr; it = it->next) {
                auto* entry = ARV_GC_ENUM_ENTRY(it->data);
                found[arv_gc_enum_entry_get_value(entry, &error)] =
                    arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(entry));
            }
            EXPECT_EQ(found, expected) << name;
            EXPECT_TRUE(ARV_IS_GC_INT_REG_NODE(consumer.node(name + "_Reg"))) << name;
            break;
        }
        default:
            return false;
    }
    // One error slot serves every getter of the case, so it is checked once after all of them,
    // then cleared.
    EXPECT_EQ(error, nullptr) << name << ": " << (error != nullptr ? error->message : "");
    if (error != nullptr) g_clear_error(&error);
    // Descriptions are compared only for non-empty labels, against the label as a parser sees it
    // after escaping.
    if (r.label != nullptr && r.label[0] != '\0' && ARV_IS_GC_FEATURE_NODE(node)) {
        const char* description = arv_gc_feature_node_get_description(ARV_GC_FEATURE_NODE(node));
        EXPECT_EQ(std::string(description != nullptr ? description : ""), consumerText(r.label))
            << name;
    }
    return true;
}

using CategoryFeatures = std::map<std::string, std::set<std::string>>;

// Recurses through categories and checks each leaf against its immediate parent. Only leaves read
// parent, and in the trees used here every leaf sits under a category. Each rendered feature is
// recorded under its parent's XML name, and the count of rendered features grows by one.
void walk(const Consumer& consumer, const ParameterInfoNode* node, const ParameterInfoNode* parent,
          CategoryFeatures& categories, int& features) {
    if (node->kind == PX5_KIND_CATEGORY) {
        for (int32_t i = 0; i < node->u.category.childCount; ++i) {
            walk(consumer, node->u.category.children[i], node, categories, features);
        }
        return;
    }
    const std::string parentLabel = parent->label;
    // Leaves of this category must not appear in the document at all, exported or not.
    if (parentLabel == "Direct Register Access") {
        EXPECT_EQ(consumer.node(node->name), nullptr) << node->name;
        return;
    }
    if (checkFeature(consumer, *node)) {
        // toXmlName of the parent's label is the node name the category has in the document.
        categories[toXmlName(parentLabel)].insert(node->name);
        ++features;
    } else {
        EXPECT_EQ(consumer.node(node->name), nullptr) << node->name << " must not be rendered";
    }
}

// Lists the feature names a category node references. A name that is not a category fails once and
// gives an empty set.
std::set<std::string> categoryFeatures(const Consumer& consumer, const std::string& name) {
    std::set<std::string> names;
    ArvGcNode* node = consumer.node(name);
    EXPECT_TRUE(ARV_IS_GC_CATEGORY(node)) << name;
    if (!ARV_IS_GC_CATEGORY(node)) return names;
    for (const GSList* it = arv_gc_category_get_features(ARV_GC_CATEGORY(node)); it != nullptr;
         it = it->next) {
        names.insert(static_cast<const char*>(it->data));
    }
    return names;
}

// The document in `file`, which `consumer` has read, is well formed (xmllint)
// and shows every exported feature of the tree under `root` under the same
// categories as the tree; answers the number of exported features.
int checkConsumerAgainstTree(const Consumer& consumer, const ParameterInfoNode* root,
                             const std::string& file) {
#ifdef PX5_XMLLINT
    // Runs only when the build defines PX5_XMLLINT; the file path is passed inside single quotes.
    EXPECT_EQ(std::system((std::string(PX5_XMLLINT) + " --noout '" + file + "'").c_str()), 0);
#endif
    CategoryFeatures categories;
    int features = 0;
    // Top-level categories are chained through next, so each chain of the port is walked.
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->next) {
        walk(consumer, top, nullptr, categories, features);
    }
    std::set<std::string> rootExpected;
    // Each category holding features must reference exactly those features and no others.
    for (const auto& [name, members] : categories) {
        rootExpected.insert(name);
        EXPECT_EQ(categoryFeatures(consumer, name), members) << name;
    }
    // Root must list exactly the categories that hold features directly, nested ones included as
    // direct members. A category with only subcategories is not expected there.
    EXPECT_EQ(categoryFeatures(consumer, "Root"), rootExpected);
    return features;
}

// The scratch directory is named after the file, so documents of different calls do not overwrite
// each other.
void checkDocument(const ParameterInfoTree& tree, int32_t port, const char* fileName,
                   int expectedFeatures) {
    px5::testing::ScratchDir dir(std::string("genicam_") + fileName);
    const std::string file = dir.file(fileName);
    Consumer consumer(tree, port, file);
    ASSERT_NE(consumer.gc, nullptr);
    EXPECT_EQ(checkConsumerAgainstTree(consumer, tree.getRoot(port), file), expectedFeatures);
}

TEST(GenICamConsumer, ReadsTheSmallTree) {
    // Two ports, each rendered as its own document with its own feature count: 10 on port 0 and 1
    // on port 1.
    ParameterInfoTree tree(2);
    px5::samples::buildSmallTree(tree);
    checkDocument(tree, 0, "small0.xml", 10);
    checkDocument(tree, 1, "small1.xml", 1);
}

// A kind-1 maximum stored as -2 is read as the 4294967294 printed and a
// kind-11 minimum of -5 as -5, each within the range of its register.
TEST(GenICamConsumer, IntegerRangesAreReadAsPrinted) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* category = tree.addCategory(0, nullptr, "Ranges");
    const ParameterInfoNode* records[] = {
        tree.addInteger(category, "", "FG_UNSIGNED", 0, -2, 1, 7, 1, 1, nullptr, 10, 0),
        tree.addSignedInteger(category, "", "FG_SIGNED", -5, 5, 1, 7, 1, 1, nullptr, 11, 0)};
    px5::testing::ScratchDir dir("genicam_ranges");
    Consumer consumer(tree, 0, dir.file("ranges.xml"));
    ASSERT_NE(consumer.gc, nullptr);
    for (const ParameterInfoNode* r : records)
        EXPECT_TRUE(checkFeature(consumer, *r)) << r->name;
    GError* error = nullptr;
    // Reading the maximum directly confirms the unsigned reading, 4294967294 and not -2.
    EXPECT_EQ(arv_gc_integer_get_max(ARV_GC_INTEGER(consumer.node("FG_UNSIGNED")), &error),
              4294967294LL);
    EXPECT_EQ(error, nullptr);
}

TEST(GenICamConsumer, ReadsACatalogueSizedTree) {
    ParameterInfoTree tree(1);
    // 150 features on one port, all expected to be rendered and found.
    px5::samples::buildLargeTree(tree, 0, 150);
    checkDocument(tree, 0, "large.xml", 150);
}

// Every 8-bit byte in every text of a record still gives a well-formed
// document that the consumer reads.
TEST(GenICamConsumer, AnyEightBitTextGivesAWellFormedDocument) {
    // Bytes 1 to 255; 0 is left out because every text is passed as a C string and would end
    // there.
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        bytes += static_cast<char>(b);
    ParameterInfoTree tree(1);
    ParameterInfoNode* category = tree.addCategory(0, nullptr, bytes.c_str());
    // The same bytes go into labels, names after a fixed prefix, units, a file filter and an
    // entry. The model name also carries them, since render takes bytes as its name.
    tree.addInteger(category, bytes.c_str(), ("FG_INT" + bytes).c_str(), 0, 1, 1, 7, 1, 1,
                    bytes.c_str(), 1, 0);
    tree.addDouble(category, bytes.c_str(), ("FG_DBL" + bytes).c_str(), 0, 1, 0, 7, 1, 1, nullptr,
                   2, 0);
    tree.addString(category, bytes.c_str(), ("FG_STR" + bytes).c_str(), bytes.c_str(), 7, 1, 1,
                   nullptr, 3, 0);
    ParameterInfoNode* e = tree.addEnumeration(category, bytes.c_str(), ("FG_ENUM" + bytes).c_str(),
                                               1, 7, 1, 1, nullptr, 4, 0);
    tree.setEnumEntry(e, 0, bytes.c_str(), 1, ("FG_ENTRY" + bytes).c_str());
    const std::string xml = ParameterInfoBuilderXML::render(tree, bytes, 0);
    px5::testing::ScratchDir dir("genicam_bytes");
    const std::string file = dir.file("bytes.xml");
    px5::testing::writeFile(file, xml);
#ifdef PX5_XMLLINT
    EXPECT_EQ(std::system((std::string(PX5_XMLLINT) + " --noout '" + file + "'").c_str()), 0);
#endif
    // Beyond the optional xmllint run, the check is only that the parser accepts the document and
    // finds Root. Individual features are not compared.
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(gc, nullptr);
    EXPECT_TRUE(ARV_IS_GC_CATEGORY(arv_gc_get_node(gc, "Root")));
    g_object_unref(gc);
}

}  // namespace
