#include "px5ctl.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "Descriptions.h"
#include "ErrorNames.h"
#include "px5sim/sim.h"

namespace px5ctl {

using px5sim::Sim;

namespace {

std::ostream& out(Session& s) {
    return *s.out;
}

// An error of the current command on standard error; the command's status.
Status fail(Session& s, const Line& line, const std::string& what, Status status = kFailed) {
    *s.err << "px5ctl: " << line.words[0] << ": " << toUtf8(what) << "\n";
    return status;
}

Status failCode(Session& s, const Line& line, int32_t code, const std::string& hint = "") {
    return fail(s, line, "error " + describeCode(code) + hint);
}

Status usage(Session& s, const Line& line, const std::string& what) {
    const Command* c = findCommand(line.words[0]);
    *s.err << "px5ctl: " << line.words[0] << ": " << toUtf8(what) << "\nusage: " << c->name
           << (*c->arguments ? " " : "") << c->arguments << "\n";
    return kUsage;
}

// Words after the command between `least` and `most`.
bool argumentCount(const Line& line, size_t least, size_t most) {
    return line.words.size() >= least + 1 && line.words.size() <= most + 1;
}

std::optional<std::string> needInstanceError(Session& s) {
    if (s.instance && s.instance->started()) return std::nullopt;
    return std::string("no running instance (start it again with 'start')");
}

// A number word checked into [min, max]; a usage error otherwise.
template <typename T>
std::optional<T> number(Session& s, const Line& line, const std::string& what,
                        const std::string& word, __int128 min = std::numeric_limits<T>::min(),
                        __int128 max = std::numeric_limits<T>::max()) {
    Checked checked = checkInteger(word, min, max);
    if (!checked.value) {
        usage(s, line, what + ": " + checked.error);
        return std::nullopt;
    }
    return static_cast<T>(*checked.value);
}

// The dma= option (0 when absent); nullopt after a usage error.
std::optional<uint32_t> dmaOf(Session& s, const Line& line) {
    auto dma = line.option("dma");
    if (!dma) return 0u;
    return number<uint32_t>(s, line, "dma", *dma);
}

bool looksNumeric(const std::string& word) {
    return !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-');
}

// A parameter by SDK name, or a number taken as the id; `status` tells a
// malformed id (usage) from a name the applet does not know (failed).
std::optional<int32_t> resolveId(Session& s, const Line& line, const std::string& word,
                                 Status& status) {
    status = kUsage;
    if (looksNumeric(word)) return number<int32_t>(s, line, "parameter id", word);
    int32_t id = s.instance->idOf(word);
    if (id >= 0) return id;
    status = failCode(s, line, id, " for unknown parameter '" + word + "'");
    return std::nullopt;
}

// The value types by name, with the range each can carry.
struct TypeName {
    const char* name;
    int32_t code;
    __int128 min;
    __int128 max;
};
constexpr TypeName kTypes[] = {
    {"u32", PX5_TYPE_UINT, 0, std::numeric_limits<uint32_t>::max()},
    {"i32", PX5_TYPE_INT, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {"u64", PX5_TYPE_UINT64, 0, std::numeric_limits<uint64_t>::max()},
    {"i64", PX5_TYPE_INT64, std::numeric_limits<int64_t>::min(),
     std::numeric_limits<int64_t>::max()},
    {"f64", PX5_TYPE_DOUBLE, 0, 0},
    {"text", PX5_TYPE_CHAR_PTR, 0, 0},
};

const TypeName* typeByCode(int32_t code) {
    for (const TypeName& t : kTypes) {
        if (t.code == code) return &t;
    }
    return nullptr;
}

// A parameter as px5ctl reads and writes it: id, value type, and the
// description the applet gives of it (null when it gives none).
struct Target {
    int32_t id = 0;
    uint32_t dma = 0;
    const TypeName* type = nullptr;
    const ParameterInfoNode* node = nullptr;
};

const TypeName* typeOfNode(const ParameterInfoNode* node) {
    if (!node) return typeByCode(PX5_TYPE_UINT);
    switch (node->kind) {
        case PX5_KIND_SIGNED_INTEGER:
            return typeByCode(PX5_TYPE_INT);
        case PX5_KIND_STRING:
            return typeByCode(PX5_TYPE_CHAR_PTR);
        case PX5_KIND_DOUBLE:
            return typeByCode(PX5_TYPE_DOUBLE);
        case PX5_KIND_INTEGER64:
            return typeByCode(PX5_TYPE_UINT64);
        case PX5_KIND_INTEGER64_MIRRORED:
            return typeByCode(PX5_TYPE_INT64);
        default:
            return typeByCode(PX5_TYPE_UINT);
    }
}

// Resolves name/id, dma= and type= (else the type of the applet's description,
// else 32-bit unsigned). nullopt after an error was reported in `status`.
std::optional<Target> target(Session& s, const Line& line, Status& status) {
    Target t;
    status = kUsage;
    auto dma = dmaOf(s, line);
    if (!dma) return std::nullopt;
    t.dma = *dma;
    auto id = resolveId(s, line, line.words[1], status);
    if (!id) return std::nullopt;
    t.id = *id;
    t.node = findNode(s.instance->parameterInfo(static_cast<int32_t>(t.dma)), t.id);
    t.type = typeOfNode(t.node);
    if (auto type = line.option("type")) {
        t.type = nullptr;
        for (const TypeName& candidate : kTypes) {
            if (*type == candidate.name) t.type = &candidate;
        }
        if (!t.type) {
            usage(s, line, "type '" + *type + "' is none of u32 i32 u64 i64 f64 text");
            return std::nullopt;
        }
    }
    return t;
}

// Walks a port's tree: categories whose label is `filter` (all when empty)
// and what they hold, by text line or as JSON objects.
struct ParamsWalk {
    Session& s;
    std::string filter;
    std::vector<std::string> json;
    bool matched = false;

    void category(const ParameterInfoNode& c, const std::string& indent, const std::string& path,
                  bool shown) {
        const std::string label = c.label ? c.label : "";
        shown = shown || filter.empty() || filter == label;
        matched = matched || shown;
        if (shown && !s.json) out(s) << indent << "[" << toUtf8(label) << "]\n";
        const std::string inner = path.empty() ? label : path + "/" + label;
        for (int32_t i = 0; i < c.u.category.childCount; ++i) {
            const ParameterInfoNode* child = c.u.category.children[i];
            if (child->kind == PX5_KIND_CATEGORY)
                category(*child, indent + "  ", inner, shown);
            else if (shown)
                descriptor(*child, indent + "  ", inner);
        }
    }
    void descriptor(const ParameterInfoNode& n, const std::string& indent,
                    const std::string& path) {
        if (s.json)
            json.push_back(descriptorJson(n, path));
        else
            out(s) << indent << descriptorLine(n) << "\n";
    }
};

std::string jsonArray(const std::vector<std::string>& items) {
    std::string json = "[";
    for (size_t i = 0; i < items.size(); ++i)
        json += (i ? "," : "") + items[i];
    return json + "]";
}

Status cmdInfo(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 0)) return usage(s, line, "takes no arguments");
    struct Field {
        std::string key;
        std::string value;
        bool text;
    };
    std::vector<Field> fields;
    fields.push_back({"applet", s.library->name(), true});
    fields.push_back({"file", s.library->path(), true});
    // What the applet says about itself without an instance.
    enum Answer { Text, Value, Result };
    static const struct {
        int32_t type;
        const char* label;
        Answer answer;
    } kInfo[] = {{0x1050, "name", Text},        {0x1060, "version", Text},
                 {0x1070, "build", Text},       {0x1010, "category", Text},
                 {0x1020, "tags", Text},        {0x1000, "description", Text},
                 {0x1200, "processes", Result}, {0x412, "HAP image bytes", Value}};
    for (const auto& q : kInfo) {
        int32_t value = 0;
        const char* text = nullptr;
        int32_t rc = s.library->info(q.type, 0, 0, &value, &text);
        if (q.answer == Result ? rc < 0 : rc != 0) continue;
        if (q.answer == Text) fields.push_back({q.label, text ? text : "", true});
        if (q.answer == Value) fields.push_back({q.label, std::to_string(value), false});
        if (q.answer == Result) fields.push_back({q.label, std::to_string(rc), false});
    }
    auto missing = needInstanceError(s);
    if (!missing) {
        fields.push_back({"board", std::to_string(s.board), false});
        fields.push_back({"parameters", std::to_string(s.instance->parameterCount()), false});
        fields.push_back({"applet id", std::to_string(s.instance->appletId()), false});
        fields.push_back({"last error", std::to_string(s.instance->lastError()), false});
    }
    if (s.json) {
        std::string json = "{";
        for (const Field& f : fields) {
            std::string key = f.key;
            std::replace(key.begin(), key.end(), ' ', '_');
            json += (json.size() > 1 ? "," : "") + jsonString(key) + ":" +
                    (f.text ? jsonString(f.value) : f.value);
        }
        out(s) << json << "}\n";
    } else {
        for (const Field& f : fields)
            out(s) << "  " << f.key << ": " << toUtf8(f.value) << "\n";
    }
    if (missing) return fail(s, line, *missing);
    return kOk;
}

Status cmdList(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 2)) return usage(s, line, "takes at most two numbers");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const int64_t count = s.instance->parameterCount();
    int64_t first = 0;
    int64_t end = count;
    if (line.words.size() > 1) {
        auto n = number<int32_t>(s, line, "first", line.words[1], 0);
        if (!n) return kUsage;
        first = *n;
    }
    if (line.words.size() > 2) {
        auto n = number<int32_t>(s, line, "count", line.words[2], 0);
        if (!n) return kUsage;
        end = first + *n;
    }
    std::vector<std::string> json;
    for (int64_t i = first; i < std::min(end, count); ++i) {
        const auto index = static_cast<int32_t>(i);
        const std::string name = s.instance->parameterName(index);
        const int32_t id = s.instance->parameterId(index);
        if (s.json)
            json.push_back("{\"index\":" + std::to_string(i) + ",\"name\":" + jsonString(name) +
                           ",\"id\":" + std::to_string(id) + "}");
        else
            out(s) << "  " << i << " " << toUtf8(name) << " " << id << "\n";
    }
    if (s.json) out(s) << jsonArray(json) << "\n";
    return kOk;
}

// The port a command names as its first argument (0 when it names none);
// nothing, with the usage error reported, when the number is not a port.
std::optional<int32_t> portArgument(Session& s, const Line& line) {
    if (line.words.size() < 2) return 0;
    return number<int32_t>(s, line, "port", line.words[1], 0);
}

Status cmdParams(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 1)) return usage(s, line, "takes one port number");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const std::optional<int32_t> port = portArgument(s, line);
    if (!port) return kUsage;
    const ParameterInfoNode* top = s.instance->parameterInfo(*port);
    if (!top) return fail(s, line, "no description of port " + std::to_string(*port));
    ParamsWalk walk{s, line.option("cat").value_or(""), {}, false};
    for (; top; top = top->next) {
        if (top->kind == PX5_KIND_CATEGORY)
            walk.category(*top, "  ", "", false);
        else if (walk.filter.empty())
            walk.descriptor(*top, "  ", "");
    }
    if (s.json) out(s) << jsonArray(walk.json) << "\n";
    if (!walk.filter.empty() && !walk.matched)
        return fail(s, line, "no category '" + walk.filter + "' on port " + std::to_string(*port));
    return kOk;
}

Status cmdDescribe(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return usage(s, line, "takes one parameter name");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    auto dma = dmaOf(s, line);
    if (!dma) return kUsage;
    char buffer[4096] = {};
    std::strncpy(buffer, line.words[1].c_str(), sizeof buffer - 1);
    constexpr int32_t kDescriptionQuery = 24114;
    int32_t rc = s.instance->get(kDescriptionQuery, buffer, *dma, PX5_TYPE_CHAR_PTR);
    if (rc != 0) return failCode(s, line, rc);
    out(s) << "  \"" << toUtf8(buffer) << "\"\n";
    return kOk;
}

Status cmdGet(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return usage(s, line, "takes one parameter name or id");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    Status status = kOk;
    auto t = target(s, line, status);
    if (!t) return status;
    int32_t rc = 0;
    std::string text;
    std::string json;
    switch (t->type->code) {
        case PX5_TYPE_CHAR_PTR:
            text = toUtf8(s.instance->getText(t->id, t->dma, &rc));
            json = jsonString(text);
            break;
        case PX5_TYPE_DOUBLE: {
            std::ostringstream v;
            v.precision(17);
            v << s.instance->getDouble(t->id, t->dma, &rc);
            json = text = v.str();
            break;
        }
        case PX5_TYPE_UINT64:
            json = text = std::to_string(
                static_cast<uint64_t>(s.instance->getInt(t->id, t->dma, t->type->code, &rc)));
            break;
        default:
            json = text = std::to_string(s.instance->getInt(t->id, t->dma, t->type->code, &rc));
            break;
    }
    if (rc != 0) return failCode(s, line, rc);
    if (s.json)
        out(s) << "{\"name\":" << jsonString(line.words[1]) << ",\"id\":" << t->id
               << ",\"dma\":" << t->dma << ",\"value\":" << json << "}\n";
    else
        out(s) << "  value " << text << "\n";
    return kOk;
}

Status cmdSet(Session& s, const Line& line) {
    if (!argumentCount(line, 2, 2)) return usage(s, line, "takes a parameter and a value");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    Status status = kOk;
    auto t = target(s, line, status);
    if (!t) return status;
    const std::string& word = line.words[2];
    int32_t rc = 0;
    switch (t->type->code) {
        case PX5_TYPE_CHAR_PTR:
            rc = s.instance->setText(t->id, word, t->dma);
            break;
        case PX5_TYPE_DOUBLE: {
            auto value = parseReal(word);
            if (!value) return usage(s, line, "'" + word + "' is not a number");
            if (t->node && t->node->kind == PX5_KIND_DOUBLE &&
                (*value < t->node->u.real.min || *value > t->node->u.real.max))
                return usage(s, line,
                             "'" + word + "' is out of range " + numberText(t->node->u.real.min) +
                                 ".." + numberText(t->node->u.real.max));
            rc = s.instance->setDouble(t->id, *value, t->dma);
            break;
        }
        default: {
            __int128 min = t->type->min;
            __int128 max = t->type->max;
            if (auto range = describedRange(t->node)) {
                min = std::max(min, range->first);
                max = std::min(max, range->second);
            }
            std::optional<__int128> value = enumerationValue(t->node, word);
            if (!value) {
                Checked checked = checkInteger(word, min, max);
                if (!checked.value) return usage(s, line, checked.error);
                value = checked.value;
            }
            rc = s.instance->setInt(t->id, static_cast<int64_t>(*value), t->dma, t->type->code);
        }
    }
    if (rc != 0) return failCode(s, line, rc);
    if (s.json) out(s) << "{\"name\":" << jsonString(line.words[1]) << ",\"result\":0}\n";
    return kOk;
}

Status cmdXml(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 2)) return usage(s, line, "takes a port and a file");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const std::optional<int32_t> port = portArgument(s, line);
    if (!port) return kUsage;
    int32_t rc = 0;
    std::string xml = s.instance->xml(*port, &rc);
    // A failed export leaves no file behind, not even an empty one.
    if (rc != 0) return failCode(s, line, rc);
    if (line.words.size() > 2) {
        const std::string& path = line.words[2];
        std::ofstream file(path, std::ios::binary);
        file << xml;
        file.close();
        if (!file) return fail(s, line, "cannot write " + path + ": " + std::strerror(errno));
        out(s) << "  " << xml.size() << " bytes written to " << toUtf8(path) << "\n";
        return kOk;
    }
    xml = toUtf8(xml);
    out(s) << xml << (xml.empty() || xml.back() == '\n' ? "" : "\n");
    return kOk;
}

bool endsWithMcf(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".mcf") == 0;
}

Status cmdSave(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return usage(s, line, "takes one file name");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const std::string& path = line.words[1];
    int32_t rc = s.instance->save(path);
    if (rc != 0)
        return failCode(s, line, rc,
                        endsWithMcf(path) ? "" : "; a configuration file's name ends in \".mcf\"");
    out(s) << "  saved " << toUtf8(path) << "\n";
    return kOk;
}

Status cmdLoad(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return usage(s, line, "takes one file name");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    int32_t rc = s.instance->load(line.words[1]);
    if (rc != 0) return failCode(s, line, rc);
    out(s) << "  loaded " << toUtf8(line.words[1]) << "\n";
    return kOk;
}

Status cmdEvent(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return usage(s, line, "takes one event name or mask");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const std::string& word = line.words[1];
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
        auto mask = number<uint64_t>(s, line, "mask", word);
        if (!mask) return kUsage;
        std::string name = s.instance->eventName(*mask);
        if (name.empty()) return failCode(s, line, s.instance->lastError(), " for mask " + word);
        out(s) << "  name " << toUtf8(name) << "\n";
        return kOk;
    }
    uint64_t mask = s.instance->eventMask(word);
    if (mask == 0) return failCode(s, line, s.instance->lastError(), " for event '" + word + "'");
    out(s) << "  mask 0x" << std::hex << mask << std::dec << "\n";
    return kOk;
}

Status cmdFree(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 0)) return usage(s, line, "takes no arguments");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    int32_t rc = s.instance->free();
    return rc == 0 ? kOk : failCode(s, line, rc);
}

Status cmdStart(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 0)) return usage(s, line, "takes only flags=N");
    uint32_t flags = 0;
    if (auto text = line.option("flags")) {
        auto n = number<uint32_t>(s, line, "flags", *text);
        if (!n) return kUsage;
        flags = *n;
    }
    if (s.instance && s.instance->started()) s.instance->free();
    s.instance = std::make_unique<px5sim::host::AppletInstance>(s.library, s.board, flags);
    if (!s.instance->started()) return failCode(s, line, s.instance->startError());
    return kOk;
}

Status cmdJournal(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 0)) return usage(s, line, "takes no arguments");
    if (!s.verbose) return fail(s, line, "the board records its journal only with -v");
    for (const auto& e : Sim::get().journal())
        out(s) << "  " << toUtf8(e.text()) << "\n";
    return kOk;
}

Status cmdHelp(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 1)) return usage(s, line, "takes one command name");
    const Command* only = nullptr;
    if (line.words.size() > 1) {
        only = findCommand(line.words[1]);
        if (!only) return usage(s, line, "no command '" + line.words[1] + "'");
    }
    printHelp(out(s), only);
    return kOk;
}

// What -v shows after each command: the design writes and the log lines.
// The newest sequence numbers of the journal and the log record (0 when empty).
// The records are bounded and drop their oldest entries, so a command's effects
// are found by sequence number, not by position.
struct RecordMarks {
    uint64_t journal = 0;
    uint64_t log = 0;
};

RecordMarks recordMarks() {
    RecordMarks marks;
    const auto journal = Sim::get().journal();
    if (!journal.empty()) marks.journal = journal.back().seq;
    const auto lines = Sim::get().log().lines();
    if (!lines.empty()) marks.log = lines.back().seq;
    return marks;
}

void showEffects(Session& s, const RecordMarks& before) {
    for (const auto& e : Sim::get().journal()) {
        if (e.seq <= before.journal) continue;
        if (e.call == "Fg_setParameterWithType" && e.id > 100000)
            out(s) << "  write " << e.name << " = " << e.value << " -> " << e.result << "\n";
    }
    for (const auto& line : Sim::get().log().lines()) {
        if (line.seq <= before.log) continue;
        out(s) << "  log " << line.level << " " << line.name << ": " << toUtf8(line.text) << "\n";
    }
}

}  // namespace

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"info", "",
         "the applet's file and identity; with an instance its parameter count, "
         "applet id and last error",
         cmdInfo},
        {"list", "[first] [count]", "the parameters by index: index, name, id", cmdList},
        {"params", "[port] [cat=Label]",
         "the port's parameter descriptions by category: name, id, range or entries, access, "
         "unit; cat= keeps one category (quote a label with blanks: \"cat=Direct Register "
         "Access\")",
         cmdParams},
        {"describe", "<name> [dma=N]", "a standard parameter's description text", cmdDescribe},
        {"get", "<name|id> [dma=N] [type=u32|i32|u64|i64|f64|text]",
         "reads a parameter; the type comes from the applet's description unless type= is given",
         cmdGet},
        {"set", "<name|id> <value> [dma=N] [type=...]",
         "writes a parameter; the value (decimal, 0x hexadecimal, '-' where the type allows, or an "
         "enumeration entry's name) is checked against the type and the described range first",
         cmdSet},
        {"xml", "[port] [file]",
         "the port's parameter description as GenICam XML, on standard output or into a file",
         cmdXml},
        {"save", "<file.mcf>",
         "saves the configuration; the applet writes only names that end in \".mcf\"", cmdSave},
        {"load", "<file.mcf>", "loads a configuration file", cmdLoad},
        {"event", "<name|mask>", "an event's mask, or the name of a mask", cmdEvent},
        {"start", "[flags=N]", "starts the instance again (frees a running one)", cmdStart},
        {"free", "", "frees the instance", cmdFree},
        {"journal", "", "every call into the simulated board so far (needs -v)", cmdJournal},
        {"help", "[command]", "the commands, or one command", cmdHelp},
    };
    return table;
}

const Command* findCommand(const std::string& name) {
    for (const Command& c : commands()) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

void printHelp(std::ostream& out, const Command* only) {
    for (const Command& c : commands()) {
        if (only && only != &c) continue;
        out << "  " << c.name << (*c.arguments ? " " : "") << c.arguments << "\n      " << c.help
            << "\n";
    }
}

Status runWords(Session& s, std::vector<std::string> words) {
    Line line = toLine(std::move(words));
    if (line.words.empty()) return kOk;
    if (s.echo) {
        out(s) << ">";
        for (const std::string& w : line.words)
            out(s) << " " << toUtf8(w);
        for (const auto& [k, v] : line.options)
            out(s) << " " << k << "=" << toUtf8(v);
        out(s) << "\n";
    }
    const RecordMarks before = s.verbose ? recordMarks() : RecordMarks{};
    const Command* command = findCommand(line.words[0]);
    Status status = kUsage;
    if (command)
        status = command->run(s, line);
    else
        *s.err << "px5ctl: unknown command '" << toUtf8(line.words[0])
               << "' (px5ctl --help lists them)\n";
    if (s.verbose) showEffects(s, before);
    for (const std::string& a : Sim::get().anomalies()) {
        *s.err << "px5ctl: anomaly: " << a << "\n";
        status = std::max(status, kFailed);
    }
    Sim::get().clearAnomalies();
    return status;
}

Status runLine(Session& s, const std::string& text) {
    Words words = splitWords(text);
    if (!words.error.empty()) {
        *s.err << "px5ctl: " << words.error << " in: " << toUtf8(text) << "\n";
        return kUsage;
    }
    return runWords(s, std::move(words.words));
}

}  // namespace px5ctl
