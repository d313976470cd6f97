// The commands that name one parameter: describe, get and set.
#include <cctype>
#include <cstring>
#include <ostream>

#include "Commands.h"
#include "ConfigFileReasons.h"
#include "Descriptions.h"
#include "ErrorCodes.h"
#include "LutFileReasons.h"
#include "Ports.h"
#include "Report.h"
#include "ValueChecks.h"

namespace px5ctl {

namespace {

bool looksNumeric(const std::string& word) {
    return !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-');
}

// A parameter name's id: the applet's registry of names, else its
// descriptions, the port of `dma` first (the design parameters exposed as
// DGWA_ entries are reached by id and named only there). The registry's
// error code when neither knows the name.
std::optional<int32_t> idOfName(Session& s, const std::string& name, uint32_t dma, int32_t& code) {
    code = s.instance->idOf(name);
    if (code >= 0) return code;
    if (const ParameterInfoNode* node = describedOnAnyPort(s, name, static_cast<int32_t>(dma)))
        return node->sdkId;
    return std::nullopt;
}

// The name the applet's registry lists for parameter `id`, if it lists it.
std::optional<std::string> listedName(Session& s, int32_t id) {
    const int32_t count = s.instance->parameterCount();
    for (int32_t index = 0; index < count; ++index) {
        if (s.instance->parameterId(index) == id) return s.instance->parameterName(index);
    }
    return std::nullopt;
}

// A parameter as a command names it: id, DMA index, the name it goes by,
// the value type it is read and written in, the applet's description of it
// on that port (null when it gives none) with the categories that hold it,
// and for an array the entry index= names.
struct Target {
    int32_t id = 0;
    uint32_t dma = 0;
    std::string name;
    const ValueType* type = nullptr;
    bool typeNamed = false;  // by type=, not the description
    const ParameterInfoNode* node = nullptr;
    std::string category;
    std::optional<uint32_t> index;
};

// The entry of an array parameter that index= names; an array needs one
// and only an array takes one. nullopt after a usage error.
std::optional<std::optional<uint32_t>> entryIndex(Session& s, const Line& line, const Target& t) {
    const std::optional<uint32_t> entries = arrayEntries(t.node);
    const std::optional<std::string> index = line.option("index");
    if (index && !entries) {
        usage(s, line,
              "index= names an entry of an array, and port " + std::to_string(t.dma) +
                  " does not describe " + t.name + " as one");
        return std::nullopt;
    }
    if (!entries) return std::optional<uint32_t>();
    const __int128 last = static_cast<__int128>(*entries) - 1;
    if (!index) {
        usage(s, line,
              t.name + " is an array of " + std::to_string(*entries) +
                  " entries: name one with index=N (0.." + toText(last) + ")");
        return std::nullopt;
    }
    auto entry = number<uint32_t>(s, line, "index", *index, 0, last);
    if (!entry) return std::nullopt;
    return entry;
}

// Resolves name or id, dma= and, for a `typed` command, type= (else the type
// of the description, else 32-bit unsigned), refusing a type that does not
// fit the parameter, and index=. nullopt after an error was reported in `status`.
std::optional<Target> target(Session& s, const Line& line, Status& status, bool typed) {
    Target t;
    auto dma = namedPort(s, line, nullptr, status);
    if (!dma) return std::nullopt;
    t.dma = *dma;
    if (auto missing = needInstanceError(s)) {
        status = fail(s, line, *missing);
        return std::nullopt;
    }
    status = kUsage;
    const std::string& word = line.words[1];
    if (looksNumeric(word)) {
        auto id = number<int32_t>(s, line, "parameter id", word);
        if (!id) return std::nullopt;
        t.id = *id;
    } else {
        int32_t code = 0;
        auto id = idOfName(s, word, t.dma, code);
        if (!id) {
            status = failCode(s, line, code, " for unknown parameter '" + word + "'");
            return std::nullopt;
        }
        t.id = *id;
    }
    const Located found = locateNode(s.instance->parameterInfo(static_cast<int32_t>(t.dma)), t.id);
    t.node = found.node;
    t.category = found.category;
    t.name = t.node && t.node->name ? t.node->name : word;
    t.type = &valueTypeOf(t.node);
    if (!typed) return t;
    if (auto type = line.option("type")) {
        t.typeNamed = true;
        t.type = valueTypeNamed(*type);
        if (!t.type) {
            usage(s, line, "type '" + *type + "' is none of " + kValueTypeNames);
            return std::nullopt;
        }
        if (auto misfit = typeMisfit(t.node, *t.type)) {
            usage(s, line, *misfit);
            return std::nullopt;
        }
    }
    const auto index = entryIndex(s, line, t);
    if (!index) return std::nullopt;
    t.index = *index;
    return t;
}

JsonObject targetJson(const Target& t) {
    JsonObject json;
    json.text("name", t.name).number("id", t.id).number("dma", t.dma);
    if (t.index) json.number("index", *t.index);
    return json;
}

// A parameter's value as get prints it, and the applet's result.
struct Reading {
    int32_t rc = 0;
    std::string text;
    std::string json;
    std::optional<std::string> entry;  // an enumeration's entry holding the value
};

Reading readValue(Session& s, const Target& t) {
    Reading r;
    if (t.index) {
        ParameterArrayElement element{0, *t.index};
        r.rc = s.instance->get(t.id, &element, t.dma, PX5_TYPE_ARRAY_ELEMENT);
        r.json = r.text = std::to_string(element.value);
        return r;
    }
    switch (t.type->code) {
        case PX5_TYPE_CHAR_PTR:
            r.text = toUtf8(s.instance->getText(t.id, t.dma, &r.rc));
            r.json = jsonString(r.text);
            break;
        case PX5_TYPE_DOUBLE: {
            const double value = s.instance->getDouble(t.id, t.dma, &r.rc);
            r.text = numberText(value);
            r.json = jsonNumber(value);
            break;
        }
        case PX5_TYPE_UINT64:
            r.json = r.text = std::to_string(
                static_cast<uint64_t>(s.instance->getInt(t.id, t.dma, t.type->code, &r.rc)));
            break;
        default: {
            const int64_t value = s.instance->getInt(t.id, t.dma, t.type->code, &r.rc);
            // An enumeration's entries are 32-bit, whichever type read them.
            const int64_t entryValue =
                t.type->code == PX5_TYPE_INT64 ? value : static_cast<int32_t>(value);
            r.entry = entryName(t.node, entryValue);
            // Read in its own type, an enumeration value prints as the number
            // its entry lists (-1, not 4294967295); a type= prints in that type.
            r.json = r.text = std::to_string(r.entry && !t.typeNamed ? entryValue : value);
        }
    }
    return r;
}

// Writes the value `word` after checking it; the applet's result, or nullopt
// after a value error was reported.
std::optional<int32_t> writeValue(Session& s, const Line& line, const Target& t,
                                  const std::string& word) {
    const auto refuse = [&](const std::string& why) {
        valueError(s, line, why);
        return std::optional<int32_t>();
    };
    if (t.index) {
        const Checked value = checkIntegerValue(t.node, *valueTypeNamed("u32"), word);
        if (!value.value) return refuse(value.error);
        const ParameterArrayElement element{static_cast<uint32_t>(*value.value), *t.index};
        return s.instance->set(t.id, &element, t.dma, PX5_TYPE_ARRAY_ELEMENT);
    }
    switch (t.type->code) {
        case PX5_TYPE_CHAR_PTR:
            return s.instance->setText(t.id, word, t.dma);
        case PX5_TYPE_DOUBLE: {
            const CheckedReal value = checkRealValue(t.node, word);
            if (!value.value) return refuse(value.error);
            return s.instance->setDouble(t.id, *value.value, t.dma);
        }
        default: {
            const Checked value = checkIntegerValue(t.node, *t.type, word);
            if (!value.value) return refuse(value.error);
            return s.instance->setInt(t.id, static_cast<int64_t>(*value.value), t.dma,
                                      t.type->code);
        }
    }
}

}  // namespace

Status cmdDescribe(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return wrongArguments(s, line, "takes one parameter name");
    Status status = kOk;
    auto t = target(s, line, status, false);
    if (!t) return status;
    // An id the port does not describe: the applet's description query
    // answers "-" for any name, so px5ctl asks the registry and every port.
    if (!t->node) {
        const std::optional<std::string> listed = listedName(s, t->id);
        if (!listed && !describedOnAnyPort(s, t->id, static_cast<int32_t>(t->dma)))
            return failCode(s, line, px5::error::kInvalidParameter,
                            " for unknown parameter id " + line.words[1]);
        if (listed && looksNumeric(line.words[1])) t->name = *listed;
    }
    char buffer[4096] = {};
    std::strncpy(buffer, t->name.c_str(), sizeof buffer - 1);
    constexpr int32_t kDescriptionQuery = 24114;
    int32_t rc = s.instance->get(kDescriptionQuery, buffer, t->dma, PX5_TYPE_CHAR_PTR);
    if (rc != 0) return failCode(s, line, rc);
    if (s.json) {
        JsonObject json = targetJson(*t);
        json.text("description", buffer);
        if (t->node) json.raw("parameter", descriptorJson(*t->node, t->category));
        answer(s, json.str());
        return kOk;
    }
    out(s) << "  \"" << toUtf8(buffer) << "\"\n";
    if (t->node) out(s) << "  " << descriptorLine(*t->node) << "\n";
    return kOk;
}

Status cmdGet(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1))
        return wrongArguments(s, line, "takes one parameter name or id");
    Status status = kOk;
    auto t = target(s, line, status, true);
    if (!t) return status;
    const Reading r = readValue(s, *t);
    if (r.rc != 0) return failCode(s, line, r.rc);
    if (s.json) {
        JsonObject answerJson = targetJson(*t);
        answerJson.raw("value", r.json);
        if (r.entry) answerJson.text("entry", *r.entry);
        answer(s, answerJson.str());
    } else {
        out(s) << "  value " << (r.entry ? toUtf8(*r.entry) + " (" + r.text + ")" : r.text) << "\n";
    }
    return kOk;
}

Status cmdSet(Session& s, const Line& line) {
    if (!argumentCount(line, 2, 2)) return wrongArguments(s, line, "takes a parameter and a value");
    Status status = kOk;
    auto t = target(s, line, status, true);
    if (!t) return status;
    const std::string& word = line.words[2];
    const LutFileOfSet lutFile = lutFileOfSet(s, t->name, t->dma, word);
    const std::optional<int32_t> rc = writeValue(s, line, *t, word);
    if (!rc) return kUsage;
    if (*rc != 0) {
        std::vector<std::string> reasons = lutFileReasons(s, t->dma, lutFile, *rc);
        if (*rc == px5::error::kValueNotAccepted && t->type->code == PX5_TYPE_CHAR_PTR) {
            if (auto tooLong = textLengthReason(t->name, word)) reasons.push_back(*tooLong);
        }
        return explain(s, line, failCode(s, line, *rc), reasons);
    }
    if (s.json) answer(s, targetJson(*t).number("result", 0).str());
    return kOk;
}

}  // namespace px5ctl
