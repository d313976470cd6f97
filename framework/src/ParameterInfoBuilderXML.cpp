/*
 * Renders one port of a parameter tree as a GenApi register description. Each exported integer,
 * double, string or enumeration becomes a register element plus a typed element, followed by the
 * category listing and the port element. DocumentWriter walks the records depth-first and feeds a
 * CategoryCollector, which is written only after every parameter. KeptParameterInfoXML keeps the
 * text together with each record's byte range and a raw copy of the record. Its refresh() can then
 * re-render and splice in just the parameters whose access or kind area changed, and it falls back
 * to a full render() for any other change.
 */
#include "ParameterInfoBuilderXML.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

#include "ParameterInfoBuilderXMLPrivate.h"
#include "ParameterInfoTree.h"
#include "TextNumbers.h"

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; the five bytes it
// leaves unassigned keep their C1 code point.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes a code point of at most 0xFFFF as two or three UTF-8 bytes. Its only caller passes
// values of 0x80 and above, so the one-byte form is never needed.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The bytes that escaping changes: the five special characters, control
// characters and the bytes above 0x7F.
constexpr auto kNeedsWork = [] {
    // Built at compile time, so needsWork costs one table lookup per byte.
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = byte >= 0x80 || byte < 0x20 || byte == '"' || byte == '&' || byte == '\'' ||
                      byte == '<' || byte == '>';
    }
    return table;
}();

bool needsWork(unsigned char byte) {
    return kNeedsWork[byte];
}

// Treats its input as single-byte 8-bit text, not UTF-8: each byte of 0x80 and above becomes its
// own UTF-8 sequence. A multi-byte UTF-8 input is therefore re-encoded byte by byte.
void appendEscaped(std::string& out, std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Copy the run of bytes that stay as they are in one piece.
        size_t run = i;
        while (run < text.size() && !needsWork(static_cast<unsigned char>(text[run])))
            ++run;
        out.append(text.data() + i, run - i);
        // Stops once the last run reached the end. Otherwise text[run] is a byte that needs work,
        // and the switch consumes it.
        if (run == text.size()) break;
        const char ch = text[run];
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                // Bytes 0x80 to 0x9F go through the table, while from 0xA0 up the byte is its own
                // code point: 0xE9 yields C3 A9. Control bytes other than tab, newline and
                // carriage return append nothing, so they vanish from the output.
                if (byte >= 0x80) {
                    appendUtf8(out, byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
                } else if (ch == '\t' || ch == '\n' || ch == '\r') {
                    out += ch;
                }
                break;
        }
        i = run + 1;
    }
}

// Null texts read as empty, so any record text may be null wherever it is rendered.
std::string_view textOf(const char* text) {
    return text != nullptr ? text : std::string_view();
}

template <typename T>
void appendNumber(std::string& out, T value) {
    // 24 bytes hold any 64-bit integer with its sign (at most 20 characters), so to_chars cannot
    // run out of room here.
    char text[24];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, static_cast<size_t>(end - text));
}

// Doubles with 12 significant digits and a three-digit exponent.
void appendNumber(std::string& out, double value) {
    char text[px5::text::kDoubleTextSize];
    out.append(text, px5::text::formatDouble12(value, text));
}

bool isXmlNameLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isXmlNameDigitOrUnderscore(char c) {
    return (c >= '0' && c <= '9') || c == '_';
}

// Appends toXmlName(text), or with `twice` toXmlName(toXmlName(text)), without
// making the intermediate text: the second pass drops only a first character
// that is not a letter.
void appendXmlName(std::string& out, std::string_view text, bool twice) {
    // Letters are kept anywhere in the input; digits and underscores only when they are not its
    // first byte; everything else is dropped. Example with `twice`: " _x" first gives "_x",
    // because the underscore sits at input position 1, and the second pass then removes the
    // leading underscore, leaving "x".
    const size_t start = out.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isXmlNameLetter(c) || (i > 0 && isXmlNameDigitOrUnderscore(c))) out += c;
    }
    if (twice && out.size() > start && !isXmlNameLetter(out[start])) out.erase(start, 1);
}

// The categories of the document: the root's own features and its child
// categories, each with its features, in the order of their first feature.
// Categories whose labels give the same XML name are one category.
class CategoryCollector {
public:
    // A null parent or a parent with an empty label makes a root feature. Names are held as views,
    // so the records' texts must outlive write().
    void add(const ParameterInfoNode* category, std::string_view featureName) {
        const std::string_view label = category != nullptr ? textOf(category->label) : "";
        if (label.empty()) {
            rootFeatures.push_back(featureName);
            return;
        }
        children[indexOf(category, label)].features.push_back(featureName);
    }

    // The root category lists each child category's name as a plain pFeature, then the root's own
    // features; each child category follows with its own features. Feature names pass through
    // appendXmlName twice here, while category names passed once in indexOf.
    void write(std::string& out) const {
        out += "<Category Name='Root' NameSpace='Standard' >\n";
        for (const Category& child : children)
            appendFeature(out, child.name, false);
        for (const std::string_view feature : rootFeatures)
            appendFeature(out, feature, true);
        out += "</Category>\n";
        for (const Category& child : children) {
            out += "<Category Name='";
            out += child.name;
            out += "'  >\n";
            for (const std::string_view feature : child.features)
                appendFeature(out, feature, true);
            out += "</Category>\n";
        }
    }

private:
    struct Category {
        std::string name;
        std::vector<std::string_view> features;
    };

    // The category of a record's parent: the one met last, one met before
    // under the same record, or the one of the same XML name.
    size_t indexOf(const ParameterInfoNode* category, std::string_view label) {
        // During the walk the records of one category arrive together, so the last lookup is tried
        // before scanning every category seen so far.
        if (!seen.empty() && seen.back().first == category) return seen.back().second;
        for (const auto& [node, index] : seen) {
            if (node == category) return index;
        }
        std::string name;
        appendXmlName(name, label, false);
        size_t index = 0;
        // Two category records whose labels reduce to the same XML name end up in one Category;
        // seen still maps each of the two records to it.
        while (index < children.size() && children[index].name != name)
            ++index;
        if (index == children.size()) children.push_back({std::move(name), {}});
        seen.emplace_back(category, index);
        return index;
    }

    static void appendFeature(std::string& out, std::string_view name, bool feature) {
        out += "<pFeature>";
        if (feature) {
            appendXmlName(out, name, true);
        } else {
            out += name;
        }
        out += "</pFeature>\n";
    }

    std::vector<std::string_view> rootFeatures;
    std::vector<Category> children;
    std::vector<std::pair<const ParameterInfoNode*, size_t>> seen;
};

class DocumentWriter {
public:
    using Part = KeptParameterInfoXML::Part;

    // With `parts`, every record the walk meets is listed there, in order.
    explicit DocumentWriter(std::string& out, std::vector<Part>* parts = nullptr)
        : out(out), parts(parts) {}

    // Categories are never rendered themselves but are always descended, with null children
    // skipped. Only a parameter accepted by rendered() moves its part's end past its text, so
    // every left-out record keeps begin equal to end.
    void walk(const ParameterInfoNode* node, const ParameterInfoNode* parent) {
        if (parts != nullptr) {
            Part& part = parts->emplace_back();
            part.node = node;
            part.begin = part.end = out.size();
            // seen holds the record's raw bytes as they were when rendered; refresh() compares
            // them bytewise with the live record.
            std::memcpy(&part.seen, node, sizeof part.seen);
        }
        if (node->kind == PX5_KIND_CATEGORY) {
            const auto& area = node->u.category;
            for (int32_t i = 0; i < area.childCount; ++i) {
                if (area.children[i] != nullptr) walk(area.children[i], node);
            }
        } else if (rendered(*node, parent)) {
            feature(*node);
            // The category listing needs the name of every rendered parameter, recorded in walk
            // order.
            collected.add(parent, textOf(node->name));
            if (parts != nullptr) parts->back().end = out.size();
        }
    }

    // A parameter's part of the document, its trailing line break included.
    void feature(const ParameterInfoNode& r) {
        switch (r.kind) {
            case PX5_KIND_INTEGER:
            case PX5_KIND_SIGNED_INTEGER:
                integer(r);
                break;
            case PX5_KIND_DOUBLE:
                real(r);
                break;
            case PX5_KIND_STRING:
                string(r);
                break;
            default:
                enumeration(r);
                break;
        }
        // These two line-end bytes belong to the parameter's own byte range, which refresh()
        // replaces as a whole.
        out += "\n\r";
    }

    const CategoryCollector& categories() const { return collected; }

private:
    // Left out are parameters with exported equal to 0, parameters directly under a category
    // labelled "Direct Register Access", and every kind not listed below, such as the array and
    // 64-bit kinds.
    static bool rendered(const ParameterInfoNode& r, const ParameterInfoNode* parent) {
        const std::string_view parentLabel = parent != nullptr ? textOf(parent->label) : "";
        if (r.exported == 0 || parentLabel == "Direct Register Access") return false;
        switch (r.kind) {
            case PX5_KIND_INTEGER:
            case PX5_KIND_SIGNED_INTEGER:
            case PX5_KIND_DOUBLE:
            case PX5_KIND_STRING:
            case PX5_KIND_ENUMERATION:
                return true;
            default:
                return false;
        }
    }

    // escapedText is appended unchanged, so callers pass text that is already escaped or fixed.
    void element(std::string_view tag, std::string_view escapedText) {
        out += '<';
        out += tag;
        out += '>';
        out += escapedText;
        out += "</";
        out += tag;
        out += ">\n";
    }

    template <typename T>
    void numberElement(std::string_view tag, T value) {
        out += '<';
        out += tag;
        out += '>';
        appendNumber(out, value);
        out += "</";
        out += tag;
        out += ">\n";
    }

    void name(const ParameterInfoNode& r) { appendEscaped(out, textOf(r.name)); }

    // `<Tag Name="N_Reg">` or, with apostrophes, `<Tag Name='N'>`.
    void open(std::string_view tag, const ParameterInfoNode& r, bool apostrophes, bool reg) {
        const char quote = apostrophes ? '\'' : '"';
        out += '<';
        out += tag;
        out += " Name=";
        out += quote;
        // The name is escaped. The register element gets the suffix _Reg, so pValue(), which
        // appends the same suffix, names that register.
        name(r);
        if (reg) out += "_Reg";
        out += quote;
        out += ">\n";
    }

    void description(const ParameterInfoNode& r) {
        if (r.label == nullptr || r.label[0] == '\0') return;
        out += "<Description>";
        appendEscaped(out, r.label);
        out += "</Description>\n";
    }

    void pValue(const ParameterInfoNode& r) {
        out += "<pValue>";
        name(r);
        out += "_Reg</pValue>\n";
    }

    // Address is written only for a nonzero sdkId. The low two bits of access select the mode: 1
    // RO, 2 WO, 3 RW, and 0 an empty AccessMode. Every register refers to DevicePort, the Port
    // element renderDocument writes last.
    void registerLines(const ParameterInfoNode& r, int32_t length) {
        if (r.sdkId != 0) numberElement("Address", r.sdkId);
        numberElement("Length", length);
        static constexpr std::string_view kModes[4] = {"", "RO", "WO", "RW"};
        element("AccessMode", kModes[r.access & 3]);
        element("pPort", "DevicePort");
    }

    void integer(const ParameterInfoNode& r) {
        open("IntReg", r, false, true);
        registerLines(r, 4);
        // Kind 1 prints its range as unsigned 32-bit numbers, which only an
        // unsigned register holds; kind 11 is signed.
        element("Sign", r.kind == PX5_KIND_INTEGER ? "Unsigned" : "Signed");
        element("Endianess", "LittleEndian");
        out += "</IntReg>\n";
        open("Integer", r, true, false);
        description(r);
        pValue(r);
        const auto& v = r.u.integer;
        // For kind 1 the stored int32 range is cast to uint32_t, so a min of -1 is written as
        // 4294967295. An increment of 0 writes no Inc element for either kind.
        if (r.kind == PX5_KIND_INTEGER) {
            numberElement("Min", static_cast<uint32_t>(v.min));
            numberElement("Max", static_cast<uint32_t>(v.max));
            if (v.inc != 0) numberElement("Inc", static_cast<uint32_t>(v.inc));
        } else {
            numberElement("Min", v.min);
            numberElement("Max", v.max);
            if (v.inc != 0) numberElement("Inc", v.inc);
        }
        out += "</Integer>";
    }

    void real(const ParameterInfoNode& r) {
        open("FloatReg", r, false, true);
        registerLines(r, 8);
        element("Endianess", "LittleEndian");
        out += "</FloatReg>\n";
        // Unlike Integer and Enumeration, the Float element quotes its name with double quotes.
        // Its limits are written through the double overload of appendNumber.
        open("Float", r, false, false);
        description(r);
        pValue(r);
        numberElement("Min", r.u.real.min);
        numberElement("Max", r.u.real.max);
        out += "</Float>";
    }

    void string(const ParameterInfoNode& r) {
        // A string gets no separate value element. The register carries the record's name without
        // _Reg, holds the description and declares 4096 bytes.
        open("StringReg", r, false, false);
        description(r);
        registerLines(r, 4096);
        out += "</StringReg>";
    }

    void enumeration(const ParameterInfoNode& r) {
        open("Enumeration", r, true, false);
        description(r);
        // One entry per value, the last entry carrying it winning, in
        // ascending order of the value.
        const auto& e = r.u.enumeration;
        // entries is a member reused across enumerations so its buffer is kept; it starts empty
        // for each one.
        entries.clear();
        for (int32_t i = 0; i < e.entryCount; ++i) {
            // If either the symbolic-name array or the value array is missing, no entries are
            // written. Entries with a null symbolic name are skipped.
            if (e.entrySymbolicNames == nullptr || e.entryValues == nullptr) break;
            if (e.entrySymbolicNames[i] != nullptr) {
                entries.emplace_back(e.entryValues[i], e.entrySymbolicNames[i]);
            }
        }
        // Example: values 2 "A", 1 "B", 2 "C" sort stably to (1,B), (2,A), (2,C). (2,A) is skipped
        // because the next entry has the same value, so B and C are written.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i + 1 < entries.size() && entries[i + 1].first == entries[i].first) continue;
            out += "<EnumEntry Name=\"";
            appendEscaped(out, entries[i].second);
            out += "\">\n";
            numberElement("Value", entries[i].first);
            out += "</EnumEntry>\n";
        }
        pValue(r);
        out += "</Enumeration>\n\n";
        // The enumeration's value register follows the Enumeration element as an unsigned 4-byte
        // integer.
        open("IntReg", r, false, true);
        registerLines(r, 4);
        element("Sign", "Unsigned");
        element("Endianess", "LittleEndian");
        out += "</IntReg>";
    }

    std::string& out;
    std::vector<Part>* parts;
    CategoryCollector collected;
    std::vector<std::pair<int32_t, const char*>> entries;
};

void renderDocument(std::string& out, const ParameterInfoTree& tree, std::string_view modelName,
                    int32_t port, std::vector<KeptParameterInfoXML::Part>* parts) {
    // out is cleared first, so a reused string is overwritten rather than appended to.
    out.clear();
    out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n";
    out += "<RegisterDescription\nModelName=\"";
    appendEscaped(out, modelName);
    out +=
        "\"\n"
        "VendorName=\"Orvane\"\n"
        "StandardNameSpace=\"None\"\n"
        "SchemaMajorVersion=\"1\"\n"
        "SchemaMinorVersion=\"0\"\n"
        "SchemaSubMinorVersion=\"1\"\n"
        "MajorVersion=\"1\"\n"
        "MinorVersion=\"0\"\n"
        "SubMinorVersion=\"0\"\n"
        "ProductGuid=\"0\"\n"
        "VersionGuid=\"0\"\n"
        "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
        "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 "
        "GenApiSchema_Version_1_0.xsd\">\n";
    DocumentWriter writer(out, parts);
    // Only the port's top-level records start walks. link() puts each new top-level record at the
    // head of this list, so they are written newest first.
    for (const ParameterInfoNode* top = tree.getRoot(port); top != nullptr; top = top->next) {
        writer.walk(top, nullptr);
    }
    // The categories come after every parameter because the collector knows them only once the
    // walk is done.
    writer.categories().write(out);
    out += "<Port Name=\"DevicePort\"></Port>\n";
    out += "</RegisterDescription>\n";
}

// Whether a parameter differs from its earlier bytes only in what its own
// part of the document shows (none for one left out) and nothing else
// depends on: its access and its kind's area (ranges; an enumeration's entry
// arrays).
bool changedOnlyInItsPart(const KeptParameterInfoXML::Part& part) {
    // A change to a category can alter the category listing or its membership, so it always forces
    // a full render.
    if (part.seen.kind == PX5_KIND_CATEGORY) return false;
    ParameterInfoNode expected;
    std::memcpy(&expected, &part.seen, sizeof expected);
    // Access and the kind area are taken from the live record. If all its other bytes still equal
    // seen, only this record's own text can differ.
    std::memcpy(&expected.access, &part.node->access, sizeof expected.access);
    std::memcpy(&expected.u, &part.node->u, sizeof expected.u);
    return std::memcmp(&expected, part.node, sizeof expected) == 0;
}

}  // namespace

std::string xmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

std::string toXmlName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendXmlName(out, text, false);
    return out;
}

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoTree* tree,
                                                 const FgGwWrapper* wrapper, int32_t port)
    : d(std::make_unique<Private>(Private{tree, wrapper, port})) {}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() = default;

std::string ParameterInfoBuilderXML::render(const ParameterInfoTree& tree,
                                            std::string_view modelName, int32_t port) {
    std::string out;
    // Reserving 64 KiB up front spares the first appends from reallocating.
    out.reserve(size_t{64} << 10);
    renderDocument(out, tree, modelName, port, nullptr);
    return out;
}

void KeptParameterInfoXML::render(const ParameterInfoTree& tree, std::string_view modelName,
                                  int32_t port) {
    // The walk rebuilds parts, one entry per record it reaches.
    parts.clear();
    renderDocument(document, tree, modelName, port, &parts);
}

void KeptParameterInfoXML::refresh(const ParameterInfoTree& tree, std::string_view modelName,
                                   int32_t port) {
    // A record counts as changed when any byte differs from the copy taken when its text was made.
    const auto changed = [](const Part& part) {
        return std::memcmp(&part.seen, part.node, sizeof part.seen) != 0;
    };
    bool textChanged = false;
    for (Part& part : parts) {
        // This first pass only decides. One change beyond access and the kind area renders the
        // whole document again, discarding any seen updates already made to parts in this pass.
        if (!changed(part)) continue;
        if (!changedOnlyInItsPart(part)) {
            render(tree, modelName, port);
            return;
        }
        // Rendered parts keep their old seen, so the second pass still finds them changed and
        // re-renders them.
        if (part.begin != part.end) {
            textChanged = true;
        } else {  // left out of the document: nothing to render
            std::memcpy(&part.seen, part.node, sizeof part.seen);
        }
    }
    if (!textChanged) return;
    // The new text: the kept text between the changed parts, each changed
    // part rendered again; the parts after one move with its new length.
    scratch.clear();
    scratch.reserve(document.size() + (size_t{1} << 10));
    DocumentWriter writer(scratch);
    size_t copied = 0;     // of the kept text
    size_t shiftedBy = 0;  // added to every later offset (wrapping when the text shrank)
    for (Part& part : parts) {
        if (!changed(part)) {
            part.begin += shiftedBy;
            part.end += shiftedBy;
            continue;
        }
        std::memcpy(&part.seen, part.node, sizeof part.seen);
        // Changed parts are not shifted, so part.begin is still an offset into the old document,
        // and the kept text from the last copied end up to it is appended unchanged.
        scratch.append(document, copied, part.begin - copied);
        copied = part.end;
        part.begin = scratch.size();
        // feature() writes only this record's text. The writer's collector stays unused because
        // category membership cannot have changed.
        writer.feature(*part.node);
        part.end = scratch.size();
        // New end minus old end is the total shift so far. Example: a part at 100..140 re-rendered
        // as 100..150 moves every later unchanged part by 10.
        shiftedBy = part.end - copied;
    }
    scratch.append(document, copied, std::string::npos);
    // The swap keeps the old buffer as scratch for the next refresh.
    document.swap(scratch);
}
