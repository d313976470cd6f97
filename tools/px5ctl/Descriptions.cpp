/*
 * Turns the applet's parameter descriptions into px5ctl's forms. describe flattens one node into a
 * Descriptor of texts, which descriptorLine and descriptorJson each render, while the range, entry
 * and access helpers answer the checks a setter needs. findIn walks a port's tree depth first and
 * carries the category path, so locateNode and findNodeByName differ only in what they match.
 * Numbers pass through numberText, so a double reads back as the same value, and jsonOfNumberText
 * turns the non-finite ones into JSON strings.
 */
#include "Descriptions.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "ScriptLine.h"

namespace px5ctl {

namespace {

// One description flattened to texts: numeric kinds fill min, max and step; arrays fill elements,
// min and max but no step; text fills files only when a filter is given; enumerations fill
// entries. The renderers choose their form by which fields are empty.
struct Descriptor {
    std::string kind;            // uint int int64 uint64 double text enum array
    std::string min, max, step;  // numbers as text ("" when none)
    std::string files;           // text kinds: the file filter
    std::vector<std::pair<std::string, int32_t>> entries;  // enumerations
    std::string elements;                                  // arrays
};

// A double argument picks this overload over the template, so real ranges keep their shortest
// round-trip form, while integer types go through std::to_string.
std::string numberTextOf(double value) {
    return numberText(value);
}

template <typename T>
std::string numberTextOf(T value) {
    return std::to_string(value);
}

// A number text of numberText as JSON: "nan" and the infinities as strings.
std::string jsonOfNumberText(const std::string& text) {
    // Only numberText's non-finite forms start with 'n' or 'i' or equal "-inf", so "-inf" becomes
    // a JSON string while "-3" or "0.5" stay bare numbers.
    const bool notFinite = !text.empty() && (text[0] == 'n' || text[0] == 'i' || text == "-inf");
    return notFinite ? jsonString(text) : text;
}

// The name an enumeration entry is known by: its symbol, else its label.
std::string entryNameAt(const ParameterInfoEnumerationArea& e, int32_t i) {
    // Either array may be absent; with neither a symbol nor a label, the name is empty.
    const char* symbol = e.entrySymbolicNames ? e.entrySymbolicNames[i] : nullptr;
    const char* label = e.entryLabels ? e.entryLabels[i] : nullptr;
    return symbol ? symbol : (label ? label : "");
}

Descriptor describe(const ParameterInfoNode& n) {
    Descriptor d;
    // range takes each bound in the type its case casts it to, so the unsigned kinds print as
    // unsigned: a field holding -1 reads as 4294967295 for PX5_KIND_INTEGER.
    const auto range = [&](const char* kind, auto min, auto max, auto step) {
        d.kind = kind;
        d.min = numberTextOf(min);
        d.max = numberTextOf(max);
        d.step = numberTextOf(step);
    };
    switch (n.kind) {
        case PX5_KIND_INTEGER:
            range("uint", static_cast<uint32_t>(n.u.integer.min),
                  static_cast<uint32_t>(n.u.integer.max), static_cast<uint32_t>(n.u.integer.inc));
            break;
        case PX5_KIND_SIGNED_INTEGER:
            range("int", n.u.integer.min, n.u.integer.max, n.u.integer.inc);
            break;
        case PX5_KIND_DOUBLE:
            range("double", n.u.real.min, n.u.real.max, n.u.real.inc);
            break;
        case PX5_KIND_INTEGER64:
            range("uint64", static_cast<uint64_t>(n.u.integer64.min),
                  static_cast<uint64_t>(n.u.integer64.max),
                  static_cast<uint64_t>(n.u.integer64.inc));
            break;
        case PX5_KIND_INTEGER64_MIRRORED:
            range("int64", n.u.integer64.min, n.u.integer64.max, n.u.integer64.inc);
            break;
        case PX5_KIND_STRING:
            d.kind = "text";
            if (n.u.string.fileFilter) d.files = n.u.string.fileFilter;
            break;
        case PX5_KIND_ENUMERATION:
            d.kind = "enum";
            for (int32_t i = 0; i < n.u.enumeration.entryCount; ++i)
                d.entries.emplace_back(entryNameAt(n.u.enumeration, i),
                                       n.u.enumeration.entryValues[i]);
            break;
        case PX5_KIND_INTEGER_ARRAY:
        case PX5_KIND_INTEGER_ARRAY_2:
            d.kind = "array";
            d.elements = std::to_string(n.u.integerArray.elementCount);
            d.min = std::to_string(n.u.integerArray.min);
            d.max = std::to_string(n.u.integerArray.max);
            break;
        default:
            // An unknown kind keeps its number in the kind text and leaves every other field
            // empty, so both outputs show only the kind.
            d.kind = "kind " + std::to_string(n.kind);
    }
    return d;
}

// The first description in a port's tree (categories searched depth first)
// that `matches`, with the path of the categories that hold it; `path` is
// the path of the categories that hold `node`.
Located findIn(const ParameterInfoNode* node,
               const std::function<bool(const ParameterInfoNode&)>& matches,
               const std::string& path) {
    // Siblings are followed through next; a non-category node is matched with the path of its
    // holders, so a top-level parameter has the path "".
    for (; node; node = node->next) {
        if (node->kind != PX5_KIND_CATEGORY) {
            if (matches(*node)) return {node, path};
            continue;
        }
        const std::string label = node->label ? node->label : "";
        // Example: children of a category "Queue" inside "Trigger" get the path "Trigger/Queue";
        // an unlabelled category adds an empty segment.
        const std::string inner = path.empty() ? label : path + "/" + label;
        for (int32_t i = 0; i < node->u.category.childCount; ++i) {
            const ParameterInfoNode* child = node->u.category.children[i];
            // Direct children are matched here; a category child is searched in turn, starting at
            // that child, and the first hit ends the whole search.
            if (child->kind != PX5_KIND_CATEGORY && matches(*child)) return {child, inner};
            if (child->kind == PX5_KIND_CATEGORY) {
                Located found = findIn(child, matches, inner);
                if (found.node) return found;
            }
        }
    }
    // No match gives a null node and an empty path.
    return {};
}

}  // namespace

std::string numberText(double value) {
    // NaN and the infinities are named here, before the choice of notation.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const double magnitude = std::fabs(value);
    // Zero and magnitudes from 1e-4 up to but excluding 1e15 use fixed notation, others
    // scientific; to_chars without a precision writes the shortest text that reads back exactly,
    // e.g. 0.001 gives "0.001" and 1e15 gives "1e+15".
    const bool fixed = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15);
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value,
                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    return std::string(text, written.ptr);
}

std::string jsonNumber(double value) {
    return jsonOfNumberText(numberText(value));
}

Located locateNode(const ParameterInfoNode* node, int32_t id) {
    // Matches by sdkId; if an id repeats, the first description in depth-first order wins.
    return findIn(
        node, [id](const ParameterInfoNode& n) { return n.sdkId == id; }, "");
}

const ParameterInfoNode* findNodeByName(const ParameterInfoNode* node, const std::string& name) {
    // A description without a name never matches, and the comparison is exact and case-sensitive.
    return findIn(
               node, [&](const ParameterInfoNode& n) { return n.name && name == n.name; }, "")
        .node;
}

std::optional<IntegerRange> describedRange(const ParameterInfoNode* n) {
    if (!n) return std::nullopt;
    // The bounds are widened into __int128 so that both a uint64 maximum and an int64 minimum fit;
    // unsigned kinds are converted as in describe.
    IntegerRange r{};
    switch (n->kind) {
        case PX5_KIND_INTEGER:
            r = {static_cast<uint32_t>(n->u.integer.min), static_cast<uint32_t>(n->u.integer.max),
                 static_cast<uint32_t>(n->u.integer.inc)};
            break;
        case PX5_KIND_SIGNED_INTEGER:
            r = {n->u.integer.min, n->u.integer.max, n->u.integer.inc};
            break;
        case PX5_KIND_INTEGER64:
            r = {static_cast<uint64_t>(n->u.integer64.min),
                 static_cast<uint64_t>(n->u.integer64.max),
                 static_cast<uint64_t>(n->u.integer64.inc)};
            break;
        case PX5_KIND_INTEGER64_MIRRORED:
            r = {n->u.integer64.min, n->u.integer64.max, n->u.integer64.inc};
            break;
        case PX5_KIND_INTEGER_ARRAY:
        case PX5_KIND_INTEGER_ARRAY_2:
            // Array entries have no step of their own; 1 lets every number between the bounds
            // through.
            r = {n->u.integerArray.min, n->u.integerArray.max, 1};
            break;
        default:
            return std::nullopt;
    }
    // An inverted range, such as an unsigned minimum read as 4294967295 above a maximum of 10,
    // counts as no checkable range.
    if (r.min > r.max) return std::nullopt;
    return r;
}

std::optional<uint32_t> arrayEntries(const ParameterInfoNode* n) {
    if (!n || (n->kind != PX5_KIND_INTEGER_ARRAY && n->kind != PX5_KIND_INTEGER_ARRAY_2))
        return std::nullopt;
    return static_cast<uint32_t>(n->u.integerArray.elementCount);
}

bool writable(const ParameterInfoNode* n) {
    // The access bit of value 2 marks write access; descriptorLine and descriptorJson test the
    // same bit for rw and ro.
    return n && (n->access & 2) != 0;
}

std::optional<int32_t> enumerationValue(const ParameterInfoNode* n, const std::string& word) {
    if (!n || n->kind != PX5_KIND_ENUMERATION) return std::nullopt;
    const ParameterInfoEnumerationArea& e = n->u.enumeration;
    for (int32_t i = 0; i < e.entryCount; ++i) {
        const char* symbol = e.entrySymbolicNames ? e.entrySymbolicNames[i] : nullptr;
        const char* label = e.entryLabels ? e.entryLabels[i] : nullptr;
        // Each entry's symbol and label are both accepted; the first entry in table order that
        // names `word` gives its value.
        if ((symbol && word == symbol) || (label && word == label)) return e.entryValues[i];
    }
    return std::nullopt;
}

std::optional<std::string> entryName(const ParameterInfoNode* n, int64_t value) {
    if (!n || n->kind != PX5_KIND_ENUMERATION) return std::nullopt;
    const ParameterInfoEnumerationArea& e = n->u.enumeration;
    for (int32_t i = 0; i < e.entryCount; ++i) {
        // The 64-bit value is compared with each 32-bit entry, so a value outside int32 finds
        // none; the first matching entry names it.
        if (e.entryValues[i] == value) return entryNameAt(e, i);
    }
    return std::nullopt;
}

std::optional<int32_t> entryNumbered(const ParameterInfoNode* n, __int128 number,
                                     bool unsignedForm) {
    if (!n || n->kind != PX5_KIND_ENUMERATION) return std::nullopt;
    const ParameterInfoEnumerationArea& e = n->u.enumeration;
    for (int32_t i = 0; i < e.entryCount; ++i) {
        const int32_t value = e.entryValues[i];
        // The signed reading is always tried; with unsignedForm, the entry's bits read as uint32
        // are tried too, so an entry of -1 then matches both -1 and 4294967295.
        if (number == value || (unsignedForm && number == static_cast<uint32_t>(value)))
            return value;
    }
    return std::nullopt;
}

std::string entryList(const ParameterInfoNode& n) {
    std::string list;
    for (const auto& [name, value] : describe(n).entries)
        list += (list.empty() ? "" : "|") + toUtf8(name) + "=" + std::to_string(value);
    return list;
}

// One description in a form both outputs share.

std::string descriptorLine(const ParameterInfoNode& n) {
    Descriptor d = describe(n);
    std::string range = d.kind;
    // The branch is picked by which Descriptor fields are filled: arrays first, then numeric kinds
    // (the only ones with a step), then a text filter, then enumeration entries; a plain text or
    // unknown kind shows its kind alone.
    if (d.kind == "array") {
        range = "array[" + d.elements + "] " + d.min + ".." + d.max;
    } else if (!d.step.empty()) {
        range += " " + d.min + ".." + d.max + " step " + d.step;
    } else if (!d.files.empty()) {
        range += " files " + d.files;
    } else if (!d.entries.empty()) {
        range += " " + entryList(n);
    }
    // The unit follows after a blank only when it is present and non-empty.
    return toUtf8(n.name ? n.name : "") + " (" + std::to_string(n.sdkId) + ") " + toUtf8(range) +
           ((n.access & 2) ? " rw" : " ro") + (n.unit && *n.unit ? " " : "") +
           toUtf8(n.unit ? n.unit : "");
}

std::string descriptorJson(const ParameterInfoNode& n, const std::string& category) {
    Descriptor d = describe(n);
    std::string json = "{\"name\":" + jsonString(n.name ? n.name : "") +
                       ",\"id\":" + std::to_string(n.sdkId) +
                       ",\"category\":" + jsonString(category) + ",\"type\":" + jsonString(d.kind) +
                       ",\"access\":" + jsonString((n.access & 2) ? "rw" : "ro");
    // min and max come together for numeric kinds and arrays; non-finite doubles become JSON
    // strings through jsonOfNumberText.
    if (!d.min.empty())
        json += ",\"min\":" + jsonOfNumberText(d.min) + ",\"max\":" + jsonOfNumberText(d.max);
    if (!d.step.empty()) json += ",\"step\":" + jsonOfNumberText(d.step);
    // elements is already a decimal count, so it is written bare.
    if (!d.elements.empty()) json += ",\"elements\":" + d.elements;
    if (!d.files.empty()) json += ",\"files\":" + jsonString(d.files);
    if (!d.entries.empty()) {
        json += ",\"entries\":[";
        for (size_t i = 0; i < d.entries.size(); ++i)
            json += std::string(i ? "," : "") + "{\"name\":" + jsonString(d.entries[i].first) +
                    ",\"value\":" + std::to_string(d.entries[i].second) + "}";
        json += "]";
    }
    if (n.unit && *n.unit) json += ",\"unit\":" + jsonString(n.unit);
    return json + "}";
}

}  // namespace px5ctl
