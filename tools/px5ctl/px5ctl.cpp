#include "px5ctl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "px5sim/sim.h"

namespace px5ctl {

using px5sim::Sim;

namespace {

std::ostream& out(Session& s) {
    return *s.out;
}

bool needInstance(Session& s) {
    if (s.instance && s.instance->started()) return true;
    out(s) << "  no running instance\n";
    return false;
}

uint32_t dmaOf(const Line& line) {
    auto dma = line.option("dma");
    return dma ? static_cast<uint32_t>(std::strtoul(dma->c_str(), nullptr, 0)) : 0;
}

// A parameter by SDK name, or a number taken as the id.
std::optional<int32_t> resolveId(Session& s, const std::string& word) {
    char* end = nullptr;
    long number = std::strtol(word.c_str(), &end, 0);
    if (end && *end == '\0' && !word.empty()) return static_cast<int32_t>(number);
    int32_t id = s.instance->idOf(word);
    if (id >= 0) return id;
    out(s) << "  unknown parameter '" << word << "' (" << id << ")\n";
    return std::nullopt;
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

// The value type: type= (u32 i32 u64 i64 f64 text), else from the applet's
// description of the parameter, else 32-bit.
int32_t typeOf(Session& s, const Line& line, int32_t id) {
    static const std::pair<const char*, int32_t> kTypes[] = {
        {"u32", PX5_TYPE_UINT},  {"i32", PX5_TYPE_INT},    {"u64", PX5_TYPE_UINT64},
        {"i64", PX5_TYPE_INT64}, {"f64", PX5_TYPE_DOUBLE}, {"text", PX5_TYPE_CHAR_PTR}};
    if (auto type = line.option("type")) {
        for (auto [name, code] : kTypes) {
            if (*type == name) return code;
        }
        return static_cast<int32_t>(std::strtol(type->c_str(), nullptr, 0));
    }
    auto port = static_cast<int32_t>(dmaOf(line));
    if (const ParameterInfoNode* node = findNode(s.instance->parameterInfo(port), id)) {
        switch (node->kind) {
            case PX5_KIND_SIGNED_INTEGER:
                return PX5_TYPE_INT;
            case PX5_KIND_STRING:
                return PX5_TYPE_CHAR_PTR;
            case PX5_KIND_DOUBLE:
                return PX5_TYPE_DOUBLE;
            case PX5_KIND_INTEGER64:
                return PX5_TYPE_UINT64;
            case PX5_KIND_INTEGER64_MIRRORED:
                return PX5_TYPE_INT64;
            default:
                return PX5_TYPE_UINT;
        }
    }
    return PX5_TYPE_UINT;
}

int cmdInfo(Session& s, const Line&) {
    out(s) << "  applet " << s.library->name() << " (" << s.library->path() << ")\n";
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
        out(s) << "  " << q.label << ": ";
        if (q.answer == Text) out(s) << (text ? text : "(null)");
        if (q.answer == Value) out(s) << value;
        if (q.answer == Result) out(s) << rc;
        out(s) << "\n";
    }
    if (!needInstance(s)) return 1;
    out(s) << "  board " << s.board << ", parameters " << s.instance->parameterCount()
           << ", applet id " << s.instance->appletId() << ", last error " << s.instance->lastError()
           << "\n";
    return 0;
}

int cmdList(Session& s, const Line& line) {
    if (!needInstance(s)) return 1;
    int32_t count = s.instance->parameterCount();
    int32_t first = line.words.size() > 1 ? std::atoi(line.words[1].c_str()) : 0;
    int32_t end = line.words.size() > 2 ? first + std::atoi(line.words[2].c_str()) : count;
    for (int32_t i = std::max(first, 0); i < std::min(end, count); ++i)
        out(s) << "  " << i << " " << s.instance->parameterName(i) << " "
               << s.instance->parameterId(i) << "\n";
    return 0;
}

// One descriptor: name, id, kind with its range or entries, access.
void printDescriptor(Session& s, const ParameterInfoNode& n, const std::string& indent) {
    std::ostringstream range;
    range.precision(15);
    switch (n.kind) {
        case PX5_KIND_INTEGER:
            range << "uint " << static_cast<uint32_t>(n.u.integer.min) << ".."
                  << static_cast<uint32_t>(n.u.integer.max) << " step "
                  << static_cast<uint32_t>(n.u.integer.inc);
            break;
        case PX5_KIND_SIGNED_INTEGER:
            range << "int " << n.u.integer.min << ".." << n.u.integer.max << " step "
                  << n.u.integer.inc;
            break;
        case PX5_KIND_DOUBLE:
            range << "double " << n.u.real.min << ".." << n.u.real.max << " step " << n.u.real.inc;
            break;
        case PX5_KIND_INTEGER64:
        case PX5_KIND_INTEGER64_MIRRORED:
            range << "int64 " << n.u.integer64.min << ".." << n.u.integer64.max << " step "
                  << n.u.integer64.inc;
            break;
        case PX5_KIND_STRING:
            range << "text";
            if (n.u.string.fileFilter && *n.u.string.fileFilter)
                range << " files " << n.u.string.fileFilter;
            break;
        case PX5_KIND_ENUMERATION:
            range << "enum";
            for (int32_t i = 0; i < n.u.enumeration.entryCount; ++i) {
                const char* symbol = n.u.enumeration.entrySymbolicNames[i];
                range << (i == 0 ? " " : "|") << (symbol ? symbol : n.u.enumeration.entryLabels[i])
                      << "=" << n.u.enumeration.entryValues[i];
            }
            break;
        case PX5_KIND_INTEGER_ARRAY:
        case PX5_KIND_INTEGER_ARRAY_2:
            range << "array[" << n.u.integerArray.elementCount << "] " << n.u.integerArray.min
                  << ".." << n.u.integerArray.max;
            break;
        default:
            range << "kind " << n.kind;
    }
    out(s) << indent << n.name << " (" << n.sdkId << ") " << range.str()
           << ((n.access & 2) ? " rw" : " ro") << (n.unit && *n.unit ? " " : "")
           << (n.unit ? n.unit : "") << "\n";
}

// A category and what it holds; `shown` once a category of the filter is reached.
void printCategory(Session& s, const ParameterInfoNode& category, const std::string& indent,
                   const std::string& filter, bool shown) {
    shown = shown || filter.empty() || filter == category.label;
    if (shown) out(s) << indent << "[" << category.label << "]\n";
    for (int32_t i = 0; i < category.u.category.childCount; ++i) {
        const ParameterInfoNode* child = category.u.category.children[i];
        if (child->kind == PX5_KIND_CATEGORY)
            printCategory(s, *child, indent + "  ", filter, shown);
        else if (shown)
            printDescriptor(s, *child, indent + "  ");
    }
}

int cmdParams(Session& s, const Line& line) {
    if (!needInstance(s)) return 1;
    int32_t port = line.words.size() > 1 ? std::atoi(line.words[1].c_str()) : 0;
    const ParameterInfoNode* top = s.instance->parameterInfo(port);
    if (!top) {
        out(s) << "  no description of port " << port << "\n";
        return 0;
    }
    std::string filter = line.option("cat").value_or("");
    for (; top; top = top->next) {
        if (top->kind == PX5_KIND_CATEGORY)
            printCategory(s, *top, "  ", filter, false);
        else if (filter.empty())
            printDescriptor(s, *top, "  ");
    }
    return 0;
}

int cmdDescribe(Session& s, const Line& line) {
    if (!needInstance(s) || line.words.size() != 2) return 1;
    char buffer[4096] = {};
    std::strncpy(buffer, line.words[1].c_str(), sizeof buffer - 1);
    constexpr int32_t kDescriptionQuery = 24114;
    int32_t rc = s.instance->get(kDescriptionQuery, buffer, dmaOf(line), PX5_TYPE_CHAR_PTR);
    out(s) << "  result " << rc;
    if (rc == 0) out(s) << "  \"" << buffer << "\"";
    out(s) << "\n";
    return 0;
}

int cmdGet(Session& s, const Line& line) {
    if (!needInstance(s) || line.words.size() != 2) return 1;
    auto id = resolveId(s, line.words[1]);
    if (!id) return 1;
    uint32_t dma = dmaOf(line);
    int32_t type = typeOf(s, line, *id);
    int32_t rc = 0;
    std::string text;
    switch (type) {
        case PX5_TYPE_CHAR_PTR:
            text = s.instance->getText(*id, dma, &rc);
            break;
        case PX5_TYPE_DOUBLE: {
            std::ostringstream v;
            v.precision(17);
            v << s.instance->getDouble(*id, dma, &rc);
            text = v.str();
            break;
        }
        default:
            text = std::to_string(s.instance->getInt(*id, dma, type, &rc));
            break;
    }
    out(s) << "  result " << rc;
    if (rc == 0) out(s) << "  value " << text;
    out(s) << "\n";
    return 0;
}

int cmdSet(Session& s, const Line& line) {
    if (!needInstance(s) || line.words.size() != 3) return 1;
    auto id = resolveId(s, line.words[1]);
    if (!id) return 1;
    uint32_t dma = dmaOf(line);
    int32_t type = typeOf(s, line, *id);
    const std::string& value = line.words[2];
    int32_t rc;
    switch (type) {
        case PX5_TYPE_CHAR_PTR:
            rc = s.instance->setText(*id, value, dma);
            break;
        case PX5_TYPE_DOUBLE:
            rc = s.instance->setDouble(*id, std::strtod(value.c_str(), nullptr), dma);
            break;
        default:
            rc = s.instance->setInt(*id, std::strtoll(value.c_str(), nullptr, 0), dma, type);
    }
    out(s) << "  result " << rc << "\n";
    return 0;
}

int cmdXml(Session& s, const Line& line) {
    if (!needInstance(s)) return 1;
    int32_t port = line.words.size() > 1 ? std::atoi(line.words[1].c_str()) : 0;
    int32_t rc = 0;
    std::string xml = s.instance->xml(port, &rc);
    if (line.words.size() > 2) {
        std::ofstream file(line.words[2], std::ios::binary);
        file << xml;
        out(s) << "  result " << rc << ", " << xml.size() << " bytes "
               << (file ? "written to " : "NOT written to ") << line.words[2] << "\n";
        return file ? 0 : 1;
    }
    out(s) << "  result " << rc << "\n" << xml << (xml.empty() || xml.back() == '\n' ? "" : "\n");
    return 0;
}

int cmdSave(Session& s, const Line& line) {
    if (!needInstance(s) || line.words.size() != 2) return 1;
    out(s) << "  result " << s.instance->save(line.words[1]) << "\n";
    return 0;
}

int cmdLoad(Session& s, const Line& line) {
    if (!needInstance(s) || line.words.size() != 2) return 1;
    out(s) << "  result " << s.instance->load(line.words[1]) << "\n";
    return 0;
}

int cmdEvent(Session& s, const Line& line) {
    if (!needInstance(s) || line.words.size() != 2) return 1;
    const std::string& word = line.words[1];
    char* end = nullptr;
    unsigned long long mask = std::strtoull(word.c_str(), &end, 0);
    if (end && *end == '\0') {
        std::string name = s.instance->eventName(mask);
        out(s) << "  name " << (name.empty() ? "(none)" : name) << "\n";
    } else {
        out(s) << "  mask 0x" << std::hex << s.instance->eventMask(word) << std::dec << "\n";
    }
    return 0;
}

int cmdFree(Session& s, const Line&) {
    if (!needInstance(s)) return 1;
    out(s) << "  result " << s.instance->free() << "\n";
    return 0;
}

int cmdStart(Session& s, const Line& line) {
    if (s.instance && s.instance->started()) s.instance->free();
    auto flags = line.option("flags");
    s.instance = std::make_unique<px5sim::host::AppletInstance>(
        s.library, s.board,
        flags ? static_cast<uint32_t>(std::strtoul(flags->c_str(), nullptr, 0)) : 0);
    out(s) << "  result " << s.instance->startError() << "\n";
    return 0;
}

int cmdJournal(Session& s, const Line&) {
    for (const auto& e : Sim::get().journal())
        out(s) << "  " << e.text() << "\n";
    return 0;
}

int cmdHelp(Session& s, const Line&) {
    for (const Command& c : commands())
        out(s) << "  " << c.name << " " << c.arguments << "\n      " << c.help << "\n";
    return 0;
}

}  // namespace

std::optional<std::string> Line::option(const std::string& key) const {
    for (const auto& [k, v] : options) {
        if (k == key) return v;
    }
    return std::nullopt;
}

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"info", "", "the applet's file, parameter count, applet id and last error", cmdInfo},
        {"list", "[first] [count]", "the parameters by index: index, name, id", cmdList},
        {"params", "[port] [cat=Label]",
         "the port's parameter descriptions by category: name, id, range or entries, access",
         cmdParams},
        {"describe", "<name> [dma=N]", "a standard parameter's description text", cmdDescribe},
        {"get", "<name|id> [dma=N] [type=u32|i32|u64|i64|f64|text]", "reads a parameter", cmdGet},
        {"set", "<name|id> <value> [dma=N] [type=...]", "writes a parameter", cmdSet},
        {"xml", "[port] [file]", "the port's parameter description as XML (into a file)", cmdXml},
        {"save", "<file>", "saves the configuration", cmdSave},
        {"load", "<file>", "loads a configuration", cmdLoad},
        {"event", "<name|mask>", "an event's mask, or the name of a mask", cmdEvent},
        {"start", "[flags=N]", "starts the instance again (frees a running one)", cmdStart},
        {"free", "", "frees the instance", cmdFree},
        {"journal", "", "every call into the simulated board so far", cmdJournal},
        {"help", "", "this list", cmdHelp},
    };
    return table;
}

Line parseLine(const std::string& text) {
    Line line;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        size_t eq = word.find('=');
        if (!line.words.empty() && eq != std::string::npos && eq > 0 &&
            word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == eq) {
            line.options.emplace_back(word.substr(0, eq), word.substr(eq + 1));
        } else {
            line.words.push_back(word);
        }
    }
    return line;
}

int runLine(Session& s, const std::string& text) {
    Line line = parseLine(text.substr(0, text.find('#')));
    if (line.words.empty()) return 0;
    out(s) << "> " << text << "\n";
    size_t journalBefore = Sim::get().journal().size();
    size_t logBefore = Sim::get().log().lines().size();
    int rc = 1;
    bool known = false;
    for (const Command& c : commands()) {
        if (line.words[0] == c.name) {
            known = true;
            rc = c.run(s, line);
            if (rc != 0) out(s) << "  usage: " << c.name << " " << c.arguments << "\n";
        }
    }
    if (!known) out(s) << "  unknown command '" << line.words[0] << "' (try help)\n";
    auto journal = Sim::get().journal();
    for (size_t i = journalBefore; i < journal.size(); ++i) {
        const auto& e = journal[i];
        if (e.call == "Fg_setParameterWithType" && e.id > 100000)
            out(s) << "  write " << e.name << " = " << e.value << " -> " << e.result << "\n";
    }
    auto lines = Sim::get().log().lines();
    for (size_t i = logBefore; i < lines.size(); ++i)
        out(s) << "  log " << lines[i].level << " " << lines[i].name << ": " << lines[i].text
               << "\n";
    for (const std::string& a : Sim::get().anomalies())
        out(s) << "  anomaly: " << a << "\n";
    Sim::get().clearAnomalies();
    return rc;
}

}  // namespace px5ctl
