#include "ConfigFileReasons.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <string_view>

#include "ErrorCodes.h"
#include "Fg_ConfigFileParser.h"
#include "FileText.h"
#include "px5sim/sim.h"

namespace px5ctl {

namespace {

namespace fs = std::filesystem;

constexpr size_t kValueSize = Fg_ConfigFileParser::kValueSize;

std::string portLetter(size_t port) {
    return std::string(1, static_cast<char>('A' + port));
}

std::string portSection(size_t port) {
    return "[Port " + portLetter(port) + "]";
}

// The keys of each port's section of a configuration text, in order: the
// text before a key line's "=".
std::vector<std::vector<std::string>> portKeysOf(std::string_view text) {
    std::vector<std::vector<std::string>> ports;
    bool inPort = false;
    for (std::string_view line : textLines(text)) {
        line = trimmedEnd(line);
        if (!line.empty() && line.front() == '[') {
            inPort = line.starts_with("[Port ");
            if (inPort) ports.emplace_back();
            continue;
        }
        const size_t equals = line.find('=');
        if (inPort && equals != std::string_view::npos && equals > 0)
            ports.back().emplace_back(line.substr(0, equals));
    }
    return ports;
}

// A name in the temporary folder that no other run takes.
fs::path temporaryConfigPath() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error) return {};
    std::random_device random;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return folder / ("px5ctl-" + std::to_string(random()) + "-" + std::to_string(now) + ".mcf");
}

// Whether the applet's lookups can read the line: empty, a section, or a key
// line "KEY=value;" whose key holds no blank (a lookup matches the key
// directly followed by "=").
bool readableLine(std::string_view line) {
    line = trimmedEnd(line);
    if (line.empty()) return true;
    if (line.front() == '[') return line.back() == ']';
    const size_t equals = line.find('=');
    return equals != std::string_view::npos && equals > 0 &&
           line.substr(0, equals).find_first_of(" \t'\";") == std::string_view::npos;
}

// The first fault of the header, in the order the applet checks it.
std::optional<std::string> headerReason(const Fg_ConfigFileParser& parser, const std::string& path,
                                        const std::optional<AppletConfiguration>& applet) {
    char value[kValueSize] = {};
    if (parser.parseKeyFromLine("Hersteller", value) != 0)
        return quotedPath(path) + " lacks the header key Hersteller (the maker)";
    if (parser.parseKeyFromLine("Typ", value) != 0)
        return quotedPath(path) + " lacks the header key Typ (the applet it belongs to)";
    if (applet && applet->type != value) {
        const std::string type = *value ? value : "no applet";
        return quotedPath(path) + " is a configuration file of " + type +
               " (\"Typ\" in its header), not of " + applet->type;
    }
    int32_t activePort = 0;
    if (parser.parseIntKeyFromHeader("AktivePort", &activePort) != 0)
        return quotedPath(path) + " lacks the header key AktivePort in its section [Kamerasektion]";
    return std::nullopt;
}

// The first key the applet writes for a port that the port's section lacks.
std::optional<std::string> missingKeyReason(const Fg_ConfigFileParser& parser,
                                            std::string_view text, const std::string& path,
                                            const AppletConfiguration& applet) {
    for (size_t port = 0; port < applet.portKeys.size(); ++port) {
        for (const std::string& key : applet.portKeys[port]) {
            char value[kValueSize] = {};
            if (parser.parsePortKey(static_cast<int32_t>(port), key.c_str(), value) == 0) continue;
            const std::string section = portSection(port);
            if (text.find(section) == std::string_view::npos)
                return quotedPath(path) + " has no section " + section + " (port " +
                       portLetter(port) + ")";
            return quotedPath(path) + " lacks the key " + key + " of port " + portLetter(port) +
                   " (in its section " + section + ")";
        }
    }
    return std::nullopt;
}

std::optional<std::string> unreadableLineReason(std::string_view text, const std::string& path) {
    const std::vector<std::string_view> lines = textLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        if (readableLine(lines[n])) continue;
        return "line " + std::to_string(n + 1) + " of " + quotedPath(path) +
               " does not parse: " + quotedLine(lines[n]) +
               " (a line is a section \"[...]\", a key line \"KEY=value;\" with no blank in "
               "KEY, or empty)";
    }
    return std::nullopt;
}

// Why the applet takes no configuration file by `path`, when it takes none:
// the path must contain ".mcf", anywhere.
std::optional<std::string> configPathReason(const std::string& path) {
    if (path.find(".mcf") != std::string::npos) return std::nullopt;
    return "the applet takes a configuration file only by a path that contains \".mcf\" (as "
           "\"x.mcf\" and \"x.mcf.txt\" do); " +
           quotedPath(path) + " does not";
}

}  // namespace

std::optional<AppletConfiguration> configurationBeforeLoad(Session& s, const std::string& path) {
    std::error_code error;
    if (configPathReason(path) || !fs::is_regular_file(path, error)) return std::nullopt;
    const fs::path temporary = temporaryConfigPath();
    if (temporary.empty()) return std::nullopt;
    // The save reads the design: not a call of the user's, so not in the journal.
    px5sim::Sim& sim = px5sim::Sim::get();
    const bool journaling = sim.journaling();
    sim.setJournaling(false);
    const int32_t rc = s.instance->save(temporary.string());
    sim.setJournaling(journaling);
    const FileText saved = rc == 0 ? readFileText(temporary.string(), "file") : FileText{};
    fs::remove(temporary, error);
    if (rc != 0 || !saved.unreadable.empty()) return std::nullopt;
    Fg_ConfigFileParser parser;
    parser.openText(saved.text);
    char type[kValueSize] = {};
    AppletConfiguration applet;
    if (parser.parseKeyFromLine("Typ", type) == 0) applet.type = type;
    applet.portKeys = portKeysOf(saved.text);
    return applet;
}

std::vector<std::string> saveReasons(const std::string& path) {
    if (auto reason = configPathReason(path)) return {*reason};
    return {};
}

std::vector<std::string> loadReasons(const std::string& path, int32_t code,
                                     const std::optional<AppletConfiguration>& applet) {
    std::vector<std::string> reasons;
    if (auto reason = configPathReason(path)) reasons.push_back(*reason);
    const FileText file = readFileText(path, "file");
    if (!file.unreadable.empty()) {
        reasons.push_back(file.unreadable);
        return reasons;
    }
    if (code != px5::error::kConfigContentInvalid) return reasons;
    Fg_ConfigFileParser parser;
    parser.openText(file.text);
    if (auto header = headerReason(parser, path, applet)) {
        reasons.push_back(*header);
    } else if (applet) {
        if (auto key = missingKeyReason(parser, file.text, path, *applet)) reasons.push_back(*key);
    }
    if (auto line = unreadableLineReason(file.text, path)) reasons.push_back(*line);
    return reasons;
}

}  // namespace px5ctl
