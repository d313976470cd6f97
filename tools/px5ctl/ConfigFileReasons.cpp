#include "ConfigFileReasons.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <random>
#include <string_view>

#include "ErrorCodes.h"
#include "Fg_ConfigFileParser.h"
#include "FileText.h"
#include "TextFile.h"
#include "WriteReasons.h"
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

// The first line of a configuration text that holds `key` anywhere, as the
// applet's header lookups find it (a line longer than the reader takes at
// once is read as several), without its line break, and its line number.
struct HeaderLine {
    size_t number = 0;
    std::string_view text;
};
std::optional<HeaderLine> firstLineHolding(const std::string& content, std::string_view key) {
    px5::text::PieceReader reader(content, Fg_ConfigFileParser::kPieceSize);
    for (std::string_view read; !(read = reader.next()).empty();) {
        if (read.find(key) == std::string_view::npos) continue;
        const auto before = static_cast<size_t>(read.data() - content.data());
        const size_t number =
            1 + static_cast<size_t>(std::count(content.begin(), content.begin() + before, '\n'));
        if (read.back() == '\n') read.remove_suffix(1);
        return HeaderLine{number, read};
    }
    return std::nullopt;
}

// Why the applet read another type than its own from the header: the
// applet named, where the line names one as the applet writes it
// ("Typ='Selvar';"); else the line itself and that form, which is all the
// applet reads (so a file is never said to be of the applet it expects).
std::string typeReason(const std::string& text, const std::string& path, const std::string& own,
                       const std::string& read) {
    const std::string content = px5::text::normalizeLineBreaks(text);
    const std::optional<HeaderLine> line = firstLineHolding(content, "Typ");
    const bool plainName = !read.empty() && read.find_first_of(" \t\"';") == std::string::npos;
    if (plainName && line && trimmedEnd(line->text) == "Typ='" + read + "';")
        return quotedPath(path) + " is a configuration file of " + read +
               " (\"Typ\" in its header), not of " + own;
    const std::string where =
        line ? " in line " + std::to_string(line->number) + " as " + quotedLine(line->text) : "";
    return quotedPath(path) + " gives its applet" + where + "; " + own +
           " reads only the line \"Typ='" + own + "';\" (the first line that holds \"Typ\")";
}

// The first fault of the header, in the order the applet checks it.
std::optional<std::string> headerReason(const Fg_ConfigFileParser& parser, const std::string& text,
                                        const std::string& path,
                                        const std::optional<AppletConfiguration>& applet) {
    char value[kValueSize] = {};
    if (parser.parseKeyFromLine("Hersteller", value) != 0)
        return quotedPath(path) + " lacks the header key Hersteller (the maker)";
    if (parser.parseKeyFromLine("Typ", value) != 0)
        return quotedPath(path) + " lacks the header key Typ (the applet it belongs to)";
    if (applet && applet->type != value) return typeReason(text, path, applet->type, value);
    int32_t activePort = 0;
    if (parser.parseIntKeyFromHeader("AktivePort", &activePort) == 0) return std::nullopt;
    // The applet finds the header's section by a line that ends in its name.
    const std::vector<std::string_view> lines = textLines(text);
    if (std::none_of(lines.begin(), lines.end(),
                     [](std::string_view line) { return line.ends_with("[Kamerasektion]"); }))
        return quotedPath(path) + " has no header section: no line ends in \"[Kamerasektion]\"";
    return quotedPath(path) + " lacks the header key AktivePort in its section [Kamerasektion]";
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

// Whether the file's text of a key reads as the number `read` (as the
// applet's warning prints it: integers whole, doubles to 12 digits).
bool readsAs(std::string_view text, const std::string& read) {
    if (const std::optional<__int128> number = parseInteger(read))
        return parseInteger(text) == number;
    const std::optional<double> value = parseReal(text);
    if (!value) return false;
    char printed[32];
    const auto end =
        std::to_chars(printed, printed + sizeof printed, *value, std::chars_format::general, 12);
    return std::string_view(printed, static_cast<size_t>(end.ptr - printed)) == read;
}

// A load's warning that a port keeps a key's value, "configuration load:
// port A keeps its value of FG_WIDTH: the file's value 0 was refused
// (-6000)", with the key's text as the file holds it in place of the number
// the applet read from it, and that number where it differs:
// `the file's value "abc" (read as 0)`. Other lines as they are.
std::string withFileText(const std::string& warning, const Fg_ConfigFileParser& file) {
    static constexpr std::string_view kPort = "configuration load: port ";
    static constexpr std::string_view kKeeps = " keeps its value of ";
    static constexpr std::string_view kValue = ": the file's value ";
    static constexpr std::string_view kRefused = " was refused (";
    // "port A": one letter after kPort.
    if (!warning.starts_with(kPort) || warning.find(kKeeps) != kPort.size() + 1) return warning;
    const size_t key = kPort.size() + 1 + kKeeps.size();
    const size_t value = warning.find(kValue, key);
    const size_t refused = warning.rfind(kRefused);
    if (value == std::string::npos || refused == std::string::npos || refused < value)
        return warning;
    const size_t valueStart = value + kValue.size();
    const std::string read = warning.substr(valueStart, refused - valueStart);
    if (read.starts_with('\'')) return warning;  // a text: the file's own already
    const int32_t port = warning[kPort.size()] - 'A';
    char text[kValueSize] = {};
    if (file.parsePortKey(port, warning.substr(key, value - key).c_str(), text) != 0)
        return warning;
    const std::string shown =
        "\"" + toUtf8(text) + "\"" + (readsAs(text, read) ? "" : " (read as " + read + ")");
    return warning.substr(0, valueStart) + shown + warning.substr(refused);
}

}  // namespace

std::vector<std::string> withFileTexts(const std::vector<std::string>& warnings,
                                       const std::string& path) {
    if (warnings.empty()) return warnings;
    const FileText file = readFileText(path, "file");
    if (!file.unreadable.empty()) return warnings;
    Fg_ConfigFileParser parser;
    parser.openText(file.text);
    std::vector<std::string> shown;
    for (const std::string& warning : warnings)
        shown.push_back(withFileText(warning, parser));
    return shown;
}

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

std::optional<std::string> textLengthReason(const std::string& name, const std::string& text) {
    const auto carried = [&](size_t length) {
        return Fg_ConfigFileParser::canCarryText(name, std::string(length, 'x'));
    };
    if (carried(text.size())) return std::nullopt;
    size_t longest = std::min(text.size(), Fg_ConfigFileParser::kPieceSize);
    while (longest > 0 && !carried(longest))
        --longest;
    if (longest == 0) return std::nullopt;
    return "the value is " + std::to_string(text.size()) + " characters long; " + name +
           " takes at most " + std::to_string(longest) + ", so that its line \"" + name +
           "='...';\" fits the " + std::to_string(Fg_ConfigFileParser::kPieceSize - 1) +
           " characters a line of a configuration file holds";
}

std::vector<std::string> saveReasons(const std::string& path) {
    if (auto reason = configPathReason(path)) return {*reason};
    return writeReasons(path, "configuration file");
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
    if (auto header = headerReason(parser, file.text, path, applet)) {
        reasons.push_back(*header);
    } else if (applet) {
        if (auto key = missingKeyReason(parser, file.text, path, *applet)) reasons.push_back(*key);
    }
    if (auto line = unreadableLineReason(file.text, path)) reasons.push_back(*line);
    return reasons;
}

}  // namespace px5ctl
