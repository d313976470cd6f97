#include "Descriptions.h"

#include <sstream>

#include "ScriptLine.h"

namespace px5ctl {

namespace {

struct Descriptor {
    std::string kind;            // uint int int64 uint64 double text enum array
    std::string min, max, step;  // numbers as text ("" when none)
    std::string files;           // text kinds: the file filter
    std::vector<std::pair<std::string, int32_t>> entries;  // enumerations
    std::string elements;                                  // arrays
};

template <typename T>
std::string numberTextOf(T value) {
    std::ostringstream text;
    text.precision(15);
    text << value;
    return text.str();
}

Descriptor describe(const ParameterInfoNode& n) {
    Descriptor d;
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
            for (int32_t i = 0; i < n.u.enumeration.entryCount; ++i) {
                const char* symbol = n.u.enumeration.entrySymbolicNames
                                         ? n.u.enumeration.entrySymbolicNames[i]
                                         : nullptr;
                const char* label = n.u.enumeration.entryLabels[i];
                d.entries.emplace_back(symbol ? symbol : (label ? label : ""),
                                       n.u.enumeration.entryValues[i]);
            }
            break;
        case PX5_KIND_INTEGER_ARRAY:
        case PX5_KIND_INTEGER_ARRAY_2:
            d.kind = "array";
            d.elements = std::to_string(n.u.integerArray.elementCount);
            d.min = std::to_string(n.u.integerArray.min);
            d.max = std::to_string(n.u.integerArray.max);
            break;
        default:
            d.kind = "kind " + std::to_string(n.kind);
    }
    return d;
}

}  // namespace

std::string numberText(double value) {
    return numberTextOf(value);
}

const ParameterInfoNode* findNode(const ParameterInfoNode* node, int32_t id) {
    for (; node; node = node->next) {
        if (node->kind != PX5_KIND_CATEGORY) {
            if (node->sdkId == id) return node;
            continue;
        }
        for (int32_t i = 0; i < node->u.category.childCount; ++i) {
            const ParameterInfoNode* child = node->u.category.children[i];
            if (child->kind != PX5_KIND_CATEGORY && child->sdkId == id) return child;
            if (child->kind == PX5_KIND_CATEGORY) {
                if (const ParameterInfoNode* found = findNode(child, id)) return found;
            }
        }
    }
    return nullptr;
}

std::optional<std::pair<__int128, __int128>> describedRange(const ParameterInfoNode* n) {
    if (!n) return std::nullopt;
    __int128 min = 0;
    __int128 max = 0;
    switch (n->kind) {
        case PX5_KIND_INTEGER:
            min = static_cast<uint32_t>(n->u.integer.min);
            max = static_cast<uint32_t>(n->u.integer.max);
            break;
        case PX5_KIND_SIGNED_INTEGER:
            min = n->u.integer.min;
            max = n->u.integer.max;
            break;
        case PX5_KIND_INTEGER64:
            min = static_cast<uint64_t>(n->u.integer64.min);
            max = static_cast<uint64_t>(n->u.integer64.max);
            break;
        case PX5_KIND_INTEGER64_MIRRORED:
            min = n->u.integer64.min;
            max = n->u.integer64.max;
            break;
        default:
            return std::nullopt;
    }
    if (min > max) return std::nullopt;
    return std::make_pair(min, max);
}

std::optional<int32_t> enumerationValue(const ParameterInfoNode* n, const std::string& word) {
    if (!n || n->kind != PX5_KIND_ENUMERATION) return std::nullopt;
    const ParameterInfoEnumerationArea& e = n->u.enumeration;
    for (int32_t i = 0; i < e.entryCount; ++i) {
        const char* symbol = e.entrySymbolicNames ? e.entrySymbolicNames[i] : nullptr;
        const char* label = e.entryLabels ? e.entryLabels[i] : nullptr;
        if ((symbol && word == symbol) || (label && word == label)) return e.entryValues[i];
    }
    return std::nullopt;
}

// One description in a form both outputs share.

std::string descriptorLine(const ParameterInfoNode& n) {
    Descriptor d = describe(n);
    std::string range = d.kind;
    if (d.kind == "array") {
        range = "array[" + d.elements + "] " + d.min + ".." + d.max;
    } else if (!d.step.empty()) {
        range += " " + d.min + ".." + d.max + " step " + d.step;
    } else if (!d.files.empty()) {
        range += " files " + d.files;
    }
    for (size_t i = 0; i < d.entries.size(); ++i)
        range +=
            (i == 0 ? " " : "|") + d.entries[i].first + "=" + std::to_string(d.entries[i].second);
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
    if (!d.min.empty()) json += ",\"min\":" + d.min + ",\"max\":" + d.max;
    if (!d.step.empty()) json += ",\"step\":" + d.step;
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
