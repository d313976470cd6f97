/*
 * Explains why a LUT file set on a port was refused. lutFileOfSet finds the file a setter names;
 * lutFileReasons, given the setter's code, reads that file and runs the framework's parser on each
 * of the port's channel sections. For the first section the parser refuses, sectionReason scans it
 * line by line to name the missing section, bad line, missing key or count at fault. rangeReason
 * names the first copied entry that the port's range excludes. A failed save goes to writeReasons
 * instead.
 */
#include "LutFileReasons.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "Descriptions.h"
#include "ErrorCodes.h"
#include "FileText.h"
#include "LutFileParser.h"
#include "WriteReasons.h"

namespace px5ctl {

namespace {

// A channel of an applet's lookup tables: its value parameter and its
// section in a LUT file.
struct LutChannel {
    const char* parameter;
    const char* section;
};
// The gray table is a channel of its own; colour channels are looked for in red, green, blue
// order.
constexpr LutChannel kGrayChannel{"FG_LUT_VALUE", "[gray]"};
constexpr LutChannel kColourChannels[] = {{"FG_LUT_VALUE_RED", "[red]"},
                                          {"FG_LUT_VALUE_GREEN", "[green]"},
                                          {"FG_LUT_VALUE_BLUE", "[blue]"}};

// The port's channels (the gray table where the port describes one) with
// the description of each table.
std::vector<std::pair<LutChannel, const ParameterInfoNode*>> portChannels(Session& s,
                                                                          uint32_t dma) {
    const ParameterInfoNode* root = s.instance->parameterInfo(static_cast<int32_t>(dma));
    std::vector<std::pair<LutChannel, const ParameterInfoNode*>> channels;
    // A port that describes the gray table uses it alone; otherwise colour channels are taken in
    // order until the first one the port lacks, so a port with only red and green yields those
    // two.
    if (const ParameterInfoNode* gray = findNodeByName(root, kGrayChannel.parameter)) {
        channels.emplace_back(kGrayChannel, gray);
        return channels;
    }
    for (const LutChannel& channel : kColourChannels) {
        const ParameterInfoNode* node = findNodeByName(root, channel.parameter);
        if (!node) break;
        channels.emplace_back(channel, node);
    }
    return channels;
}

std::optional<int64_t> integerOf(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the integer, and from_chars takes no blanks or leading '+', so " 255"
    // fails.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "left<separator>right;" with an integer right of the separator.
std::optional<std::pair<std::string_view, int64_t>> pairOf(std::string_view line, char separator) {
    // Example: "3,255;" with ',' gives ("3", 255) and "id=5;" with '=' gives ("id", 5); the left
    // side is not checked here, and a line without the final ';' fails.
    if (line.empty() || line.back() != ';') return std::nullopt;
    line.remove_suffix(1);
    const size_t at = line.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::optional<int64_t> right = integerOf(line.substr(at + 1));
    if (!right) return std::nullopt;
    return std::pair{line.substr(0, at), *right};
}

// The order matters: sectionReason reads nrOfElements as the key at position 1.
constexpr std::array<std::string_view, 4> kKeys = {"id", "nrOfElements", "format", "number"};

// A table section read line by line to say what the parser refused in it:
// the key lines, then the entry lines from index 0, up to the next section.
struct SectionScan {
    bool found = false;
    std::array<std::optional<int64_t>, kKeys.size()> keys;
    int64_t entries = 0;
    // Zero means that every line of the section parsed.
    size_t badLine = 0;  // the first line that is neither, numbered from 1
    // The line as the file holds it, before trimming.
    std::string_view badText;
};

SectionScan scanSection(std::string_view text, std::string_view section) {
    SectionScan scan;
    const std::vector<std::string_view> lines = textLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = trimmedEnd(lines[n]);
        if (!scan.found) {
            // Lines before the section's header are only compared with it, once their trailing
            // blanks are cut.
            scan.found = line == section;
            continue;
        }
        if (!line.empty() && line.front() == '[') break;
        if (line.empty()) continue;
        // Key lines count only before the first entry, and each key only once; a repeated or late
        // key falls through to the entry parse and so becomes the bad line.
        if (scan.entries == 0) {
            const auto key = pairOf(line, '=');
            const auto known =
                key ? std::find(kKeys.begin(), kKeys.end(), key->first) : kKeys.end();
            if (known != kKeys.end() && !scan.keys[static_cast<size_t>(known - kKeys.begin())]) {
                scan.keys[static_cast<size_t>(known - kKeys.begin())] = key->second;
                continue;
            }
        }
        const auto entry = pairOf(line, ',');
        // Entries must run from index 0 in order: after "0,5;" the next entry must have index 1.
        if (!entry || integerOf(entry->first) != scan.entries) {
            scan.badLine = n + 1;
            scan.badText = lines[n];
            break;
        }
        ++scan.entries;
    }
    return scan;
}

// The sections a LUT text holds, as "[red], [green]".
std::string sectionsOf(std::string_view text) {
    std::string sections;
    for (std::string_view line : textLines(text)) {
        line = trimmedEnd(line);
        if (line.empty() || line.front() != '[') continue;
        sections += (sections.empty() ? "" : ", ") + std::string(line);
    }
    return sections.empty() ? "none" : sections;
}

std::string sectionList(const std::vector<std::pair<LutChannel, const ParameterInfoNode*>>& all) {
    std::string list;
    for (const auto& [channel, node] : all)
        list += (list.empty() ? "" : ", ") + std::string(channel.section);
    return list;
}

// Why the parser refused the section of `channel`.
std::string sectionReason(Session& s, std::string_view text, const std::string& file,
                          const LutChannel& channel, const ParameterInfoNode& node,
                          const std::vector<std::pair<LutChannel, const ParameterInfoNode*>>& all) {
    const SectionScan scan = scanSection(text, channel.section);
    const std::string table = "the " + std::string(channel.section) + " table of " + file;
    // The first of these that holds is the reason: a missing section, an unparsed line, a missing
    // key, a declared count out of range or unlike the entries held; only after all of them comes
    // the general text.
    if (!scan.found)
        return file + " holds no " + channel.section + " table: the tables of " +
               s.library->name() + " are " + sectionList(all) + ", the file's " + sectionsOf(text);
    if (scan.badLine != 0)
        return "line " + std::to_string(scan.badLine) + " of " + file +
               " does not parse as entry " + std::to_string(scan.entries) + " of its " +
               channel.section + " table: " + quotedLine(scan.badText) +
               " (a table holds the lines id=, nrOfElements=, format= and number=, then "
               "\"index,value;\" from index 0 in order)";
    for (size_t k = 0; k < kKeys.size(); ++k) {
        if (!scan.keys[k]) return table + " lacks its line " + std::string(kKeys[k]) + "=";
    }
    const int64_t declared = *scan.keys[1];
    if (declared < 0 || declared > LutFileParser::kMaxElements)
        return table + " declares " + std::to_string(declared) + " entries, outside 0.." +
               std::to_string(LutFileParser::kMaxElements);
    if (declared != scan.entries) {
        // The port's table size is shown only for PX5_KIND_INTEGER_ARRAY descriptions.
        const std::string portTable =
            node.kind == PX5_KIND_INTEGER_ARRAY
                ? "; the port's table has " + std::to_string(node.u.integerArray.elementCount)
                : "";
        return table + " declares " + std::to_string(declared) +
               " entries (nrOfElements) but holds " + std::to_string(scan.entries) + portTable;
    }
    return table + " does not read as a lookup table";
}

// The first entry the applet would copy that lies outside the port's range.
std::optional<std::string> rangeReason(const std::string& file, const LutChannel& channel,
                                       const ParameterInfoNode& node, const LutTable& table) {
    if (node.kind != PX5_KIND_INTEGER_ARRAY) return std::nullopt;
    // Only the entries the applet copies are checked: nrOfElements, taken as 0 when negative,
    // capped by the port's element count.
    const auto copied = static_cast<uint64_t>(std::max(table.nrOfElements, 0));
    const int64_t largest = node.u.integerArray.max;
    for (uint64_t i = 0; i < std::min(copied, node.u.integerArray.elementCount); ++i) {
        const int32_t value = table.values[i];
        // The lower bound is 0 and the upper is the description's max; with max 255, a value of
        // 256 at index 3 gives "entry 3 ... is 256, outside the port's range 0..255".
        if (value >= 0 && value <= largest) continue;
        return "entry " + std::to_string(i) + " of the " + channel.section + " table of " + file +
               " is " + std::to_string(value) + ", outside the port's range 0.." +
               std::to_string(largest);
    }
    return std::nullopt;
}

}  // namespace

LutFileOfSet lutFileOfSet(Session& s, const std::string& name, uint32_t dma,
                          const std::string& value) {
    // The custom-file setter's value is the path to load, and the save setter's value is a path
    // marked saved; any name other than these and FG_LUT_TYPE names no file.
    if (name == "FG_LUT_CUSTOM_FILE") return {value};
    if (name == "FG_LUT_SAVE_FILE") return {value, true};
    if (name != "FG_LUT_TYPE") return {};
    const int32_t id = s.instance->idOf("FG_LUT_CUSTOM_FILE");
    // Setting the LUT type loads the file that the port's FG_LUT_CUSTOM_FILE holds now; without
    // that parameter the path is empty.
    return {id > 0 ? s.instance->getText(id, dma) : std::string()};
}

std::vector<std::string> lutFileReasons(Session& s, uint32_t dma, const LutFileOfSet& lut,
                                        int32_t code) {
    using namespace px5::error;
    const std::string& path = lut.path;
    // An empty path means the setter named no file, so there is nothing to explain.
    if (path.empty()) return {};
    if (lut.saved)
        return code == kFileNotWritable ? writeReasons(path, "LUT file")
                                        : std::vector<std::string>();
    // A load is examined only for these two codes; any other code gets no reasons.
    if (code != kConfigFileMissing && code != kFileNotWritable) return {};
    const FileText file = readFileText(path, "LUT file");
    if (!file.unreadable.empty()) return {file.unreadable};
    const std::string name = quotedPath(path);
    const auto channels = portChannels(s, dma);
    for (const auto& [channel, node] : channels) {
        LutTable table;
        // Channels are checked in portChannels' order, and the first refused section or
        // out-of-range entry is the only reason returned.
        if (LutFileParser::parseLut(file.text, table, channel.section, LutFileParser::kAnyCount) !=
            0)
            return {sectionReason(s, file.text, name, channel, *node, channels)};
        if (auto reason = rangeReason(name, channel, *node, table)) return {*reason};
    }
    // The result is empty when every channel parses and fits the port's range.
    return {};
}

}  // namespace px5ctl
