#include "HapDesign.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace px5::hapgen {
namespace {

constexpr std::uint32_t kFirstId = 100001;

// A quoted text of the image: \" \\ and \xHH for every byte outside printable ASCII.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

bool needsQuotes(const Attribute& attribute) {
    return attribute.quoted || attribute.value.empty() ||
           attribute.value.find_first_of(" \t\"#\\") != std::string::npos;
}

const char* processOf(const std::string& name) {
    static constexpr std::string_view kPrefix = "Device1_Process";
    if (name.rfind(kPrefix, 0) != 0) return nullptr;
    return name.c_str() + kPrefix.size();
}

}  // namespace

const Param* Design::findParam(const std::string& paramName) const {
    for (const Param& param : params) {
        if (param.name == paramName) return &param;
    }
    return nullptr;
}

std::map<std::string, std::uint32_t> assignIds(const Design& design) {
    std::vector<std::string> names;
    names.reserve(design.params.size());
    for (const Param& param : design.params)
        names.push_back(param.name);
    std::sort(names.begin(), names.end());  // byte order
    std::map<std::string, std::uint32_t> ids;
    std::uint32_t next = kFirstId;
    for (const std::string& name : names)
        ids.emplace(name, next++);
    return ids;
}

std::string typeText(const Param& param) {
    static constexpr const char* kNames[] = {"u32", "i32", "u64", "i64", "f64", "str"};
    std::string text = kNames[static_cast<int>(param.kind)];
    if (param.isArray()) text += "[" + std::to_string(param.arrayLength) + "]";
    return text;
}

std::string writeImage(const Design& design) {
    std::string out;
    out += "PX5HAP 1\n";
    out += "design " + design.name + "\n";
    out += "dmas " + std::to_string(design.dmas) + "\n";
    out += "cams " + std::to_string(design.cams) + "\n";
    out += "appletid " + std::to_string(design.appletId) + "\n";
    const std::map<std::string, std::uint32_t> ids = assignIds(design);
    for (const auto& [name, id] : ids) {  // ascending names, so ascending ids
        const Param& param = *design.findParam(name);
        out += "param " + std::to_string(id) + " " + name + " " + typeText(param) + " ";
        out += param.mark == Mark::R ? "ro " : "rw ";
        out += param.kind == ValueKind::Str ? quoted(param.initial) : param.initial;
        for (const Attribute& attribute : param.attributes) {
            out += " " + attribute.key + "=";
            out += needsQuotes(attribute) ? quoted(attribute.value) : attribute.value;
        }
        out += "\n";
    }
    for (std::size_t index = 0; index < design.events.size(); ++index) {
        const Event& event = design.events[index];
        out +=
            "event " + std::to_string(index) + " " + event.name + " " + std::to_string(event.kind);
        if (const char* process = processOf(event.name)) {
            out += " process=" + std::string(process, std::string_view(process).find('_'));
        }
        out += "\n";
    }
    for (const Register& reg : design.registers) {
        out += "register " + std::to_string(reg.id) + " " + reg.name + " " +
               std::to_string(reg.width) + (reg.writable ? " rw " : " ro ") + reg.initial + "\n";
    }
    out += "end\n";
    return out;
}

}  // namespace px5::hapgen
