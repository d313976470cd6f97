// The commands that name one parameter: describe, get and set.
#include <cctype>
#include <cstring>
#include <ostream>

#include "Commands.h"
#include "Descriptions.h"
#include "LutFileReasons.h"
#include "Report.h"
#include "ValueChecks.h"

namespace px5ctl {

namespace {

// The ports whose descriptions a name is looked up in.
constexpr int32_t kMostPorts = 8;

// The dma= option (0 when absent); nullopt after a usage error.
std::optional<uint32_t> dmaOf(Session& s, const Line& line) {
    auto dma = line.option("dma");
    if (!dma) return 0u;
    return number<uint32_t>(s, line, "dma", *dma);
}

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
    const auto described = [&](int32_t port) {
        return findNodeByName(s.instance->parameterInfo(port), name);
    };
    const ParameterInfoNode* node = described(static_cast<int32_t>(dma));
    for (int32_t port = 0; !node && port < kMostPorts; ++port) {
        if (!s.instance->parameterInfo(port)) break;
        node = described(port);
    }
    if (node) return node->sdkId;
    return std::nullopt;
}

// A parameter as a command names it: id, DMA index, the name it goes by,
// the value type it is read and written in, and the applet's description of
// it on that port (null when it gives none).
struct Target {
    int32_t id = 0;
    uint32_t dma = 0;
    std::string name;
    const ValueType* type = nullptr;
    const ParameterInfoNode* node = nullptr;
};

// Resolves name or id, dma= and, for a `typed` command, type= (else the type
// of the description, else 32-bit unsigned), refusing a type that does not
// fit the parameter. nullopt after an error was reported in `status`.
std::optional<Target> target(Session& s, const Line& line, Status& status, bool typed) {
    if (auto missing = needInstanceError(s)) {
        status = fail(s, line, *missing);
        return std::nullopt;
    }
    Target t;
    status = kUsage;
    auto dma = dmaOf(s, line);
    if (!dma) return std::nullopt;
    t.dma = *dma;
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
    t.node = findNode(s.instance->parameterInfo(static_cast<int32_t>(t.dma)), t.id);
    t.name = t.node && t.node->name ? t.node->name : word;
    t.type = &valueTypeOf(t.node);
    if (!typed) return t;
    if (auto type = line.option("type")) {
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
    return t;
}

JsonObject targetJson(const Target& t) {
    JsonObject json;
    json.text("name", t.name).number("id", t.id).number("dma", t.dma);
    return json;
}

}  // namespace

Status cmdDescribe(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return usage(s, line, "takes one parameter name");
    Status status = kOk;
    auto t = target(s, line, status, false);
    if (!t) return status;
    char buffer[4096] = {};
    std::strncpy(buffer, t->name.c_str(), sizeof buffer - 1);
    constexpr int32_t kDescriptionQuery = 24114;
    int32_t rc = s.instance->get(kDescriptionQuery, buffer, t->dma, PX5_TYPE_CHAR_PTR);
    if (rc != 0) return failCode(s, line, rc);
    if (s.json) {
        JsonObject json = targetJson(*t);
        json.text("description", buffer);
        if (t->node) json.raw("parameter", descriptorJson(*t->node, ""));
        answer(s, json.str());
        return kOk;
    }
    out(s) << "  \"" << toUtf8(buffer) << "\"\n";
    if (t->node) out(s) << "  " << descriptorLine(*t->node) << "\n";
    return kOk;
}

Status cmdGet(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return usage(s, line, "takes one parameter name or id");
    Status status = kOk;
    auto t = target(s, line, status, true);
    if (!t) return status;
    int32_t rc = 0;
    std::string text;
    std::string json;
    std::optional<std::string> entry;
    switch (t->type->code) {
        case PX5_TYPE_CHAR_PTR:
            text = toUtf8(s.instance->getText(t->id, t->dma, &rc));
            json = jsonString(text);
            break;
        case PX5_TYPE_DOUBLE: {
            const double value = s.instance->getDouble(t->id, t->dma, &rc);
            text = numberText(value);
            json = jsonNumber(value);
            break;
        }
        case PX5_TYPE_UINT64:
            json = text = std::to_string(
                static_cast<uint64_t>(s.instance->getInt(t->id, t->dma, t->type->code, &rc)));
            break;
        default: {
            const int64_t value = s.instance->getInt(t->id, t->dma, t->type->code, &rc);
            json = text = std::to_string(value);
            // An enumeration's entries are 32-bit, whichever type read them.
            entry = entryName(
                t->node, t->type->code == PX5_TYPE_INT64 ? value : static_cast<int32_t>(value));
        }
    }
    if (rc != 0) return failCode(s, line, rc);
    if (s.json) {
        JsonObject answerJson = targetJson(*t);
        answerJson.raw("value", json);
        if (entry) answerJson.text("entry", *entry);
        answer(s, answerJson.str());
    } else {
        out(s) << "  value " << (entry ? toUtf8(*entry) + " (" + text + ")" : text) << "\n";
    }
    return kOk;
}

Status cmdSet(Session& s, const Line& line) {
    if (!argumentCount(line, 2, 2)) return usage(s, line, "takes a parameter and a value");
    Status status = kOk;
    auto t = target(s, line, status, true);
    if (!t) return status;
    const std::string& word = line.words[2];
    const std::string lutFile = lutFileOfSet(s, t->name, t->dma, word);
    int32_t rc = 0;
    switch (t->type->code) {
        case PX5_TYPE_CHAR_PTR:
            rc = s.instance->setText(t->id, word, t->dma);
            break;
        case PX5_TYPE_DOUBLE: {
            const CheckedReal value = checkRealValue(t->node, word);
            if (!value.value) return usage(s, line, value.error);
            rc = s.instance->setDouble(t->id, *value.value, t->dma);
            break;
        }
        default: {
            const Checked value = checkIntegerValue(t->node, *t->type, word);
            if (!value.value) return usage(s, line, value.error);
            rc = s.instance->setInt(t->id, static_cast<int64_t>(*value.value), t->dma,
                                    t->type->code);
        }
    }
    if (rc != 0)
        return explain(s, line, failCode(s, line, rc), lutFileReasons(s, t->dma, lutFile, rc));
    if (s.json) answer(s, targetJson(*t).number("result", 0).str());
    return kOk;
}

}  // namespace px5ctl
