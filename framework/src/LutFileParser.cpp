/*
 * Writes lookup tables as text sections, each holding the four key lines id, nrOfElements, format
 * and number, then one "index,value;" line per entry, and reads one or three such sections back
 * into LutTable objects. Writing builds the whole text first and hands it to a replacement file; a
 * failed commit stays in writeFailed until the next call clears it through closeFile. Reading
 * normalizes line breaks, finds a section by its marker line and checks every line, and a table is
 * assigned only when its whole section is valid.
 */
#include "LutFileParser.h"

#include <array>
#include <charconv>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "ErrorCodes.h"
#include "TextFile.h"
#include "TextNumbers.h"

namespace {

constexpr std::string_view kHeader = "# Lut data file v1.1";
constexpr std::string_view kLineBreak = "\r\n";
constexpr size_t kMaxLineLength = 254;  // 255 with the line break
constexpr std::array<std::string_view, 4> kKeys = {"id", "nrOfElements", "format", "number"};

bool usable(const LutTable& table) {
    return table.nrOfElements >= 0 && (table.nrOfElements == 0 || table.values != nullptr);
}

void appendNumber(std::string& out, int64_t value) {
    char text[24];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, static_cast<size_t>(end - text));
}

void appendTable(std::string& out, const LutTable& table) {
    // The key lines come in kKeys order; parseSection accepts them in any order but needs all four
    // before the first entry.
    const int64_t keys[] = {table.id, table.nrOfElements, table.format, table.number};
    for (size_t k = 0; k < kKeys.size(); ++k) {
        out += kKeys[k];
        out += '=';
        appendNumber(out, keys[k]);
        out += ';';
        out += kLineBreak;
    }
    // An entry line takes at most 24 characters.
    out.reserve(out.size() + static_cast<size_t>(table.nrOfElements) * 24);
    // Entries are numbered from 0, for example 0,17;\r\n and then 1,23;\r\n.
    for (int32_t i = 0; i < table.nrOfElements; ++i) {
        appendNumber(out, i);
        out += ',';
        appendNumber(out, table.values[i]);
        out += ';';
        out += kLineBreak;
    }
}

std::string_view trimTrailingBlanks(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// "left<separator>right;" with two exact decimal integers.
bool splitPair(std::string_view line, char separator, std::string_view& left, int32_t& right) {
    // The ';' must end the line once trailing blanks are gone. The split is at the first
    // separator, and only the right side is parsed here.
    if (line.empty() || line.back() != ';') return false;
    line.remove_suffix(1);
    const size_t at = line.find(separator);
    if (at == std::string_view::npos) return false;
    left = line.substr(0, at);
    return px5::text::parseExactInt32(line.substr(at + 1), right);
}

// The lines of a text, without their line breaks.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text(text) {}
    bool next(std::string_view& line) {
        // A text ending in '\n' yields no empty last line, a last line without one is still
        // returned, and an empty text yields no lines.
        if (pos >= text.size()) return false;
        const size_t lf = text.find('\n', pos);
        const size_t end = lf == std::string_view::npos ? text.size() : lf;
        line = text.substr(pos, end - pos);
        pos = end + 1;
        return true;
    }

private:
    std::string_view text;
    size_t pos = 0;
};

int parseSection(std::string_view text, LutTable& table, std::string_view marker,
                 int32_t expectedElements) {
    // Every format error returns this one code.
    constexpr int kInvalid = px5::error::kFileNotWritable;
    LineReader lines(text);
    std::string_view line;
    bool found = false;
    // Only trailing blanks are trimmed, so the marker must start its line; the first matching line
    // is taken.
    while (!found && lines.next(line))
        found = trimTrailingBlanks(line) == marker;
    if (!found) return kInvalid;

    std::array<int32_t, kKeys.size()> keys{};
    std::array<bool, kKeys.size()> seen{};
    LutTable result;
    int32_t index = 0;
    bool inValues = false;
    while (lines.next(line)) {
        // Checked before trimming and before the length limit, so a line starting with '[' always
        // ends the section.
        if (!line.empty() && line.front() == '[') break;  // the next section
        if (line.size() > kMaxLineLength) return kInvalid;
        line = trimTrailingBlanks(line);
        if (line.empty()) continue;
        std::string_view left;
        int32_t value = 0;
        // Key lines are accepted only before the first entry; after that a key line fails as a
        // malformed entry.
        if (!inValues && splitPair(line, '=', left, value)) {
            size_t k = 0;
            while (k < kKeys.size() && kKeys[k] != left)
                ++k;
            // An unknown name and a name given twice both fail.
            if (k == kKeys.size() || seen[k]) return kInvalid;
            seen[k] = true;
            keys[k] = value;
            continue;
        }
        if (!inValues) {
            for (bool s : seen) {
                if (!s) return kInvalid;
            }
            // The first line that is not a key line starts the entries. All four keys must be
            // present, nrOfElements must lie in 0..kMaxElements and must match expectedElements
            // unless that is kAnyCount; the storage is zero-filled.
            const int32_t count = keys[1];
            if (count < 0 || count > LutFileParser::kMaxElements) return kInvalid;
            if (expectedElements != LutFileParser::kAnyCount && count != expectedElements) {
                return kInvalid;
            }
            result.storage.reset(new (std::nothrow) int32_t[static_cast<size_t>(count)]());
            if (result.storage == nullptr) return px5::error::kNoMemory;
            result.nrOfElements = count;
            inValues = true;
        }
        int32_t lineIndex = 0;
        if (!splitPair(line, ',', left, value) || !px5::text::parseExactInt32(left, lineIndex) ||
            lineIndex != index || index >= result.nrOfElements) {
            return kInvalid;
        }
        result.storage[static_cast<size_t>(index++)] = value;
    }
    if (!inValues) {
        // No value lines: valid only for a complete key set declaring no entries.
        for (bool s : seen) {
            if (!s) return kInvalid;
        }
        if (keys[1] != 0) return kInvalid;
        if (expectedElements != LutFileParser::kAnyCount && expectedElements != 0) {
            return kInvalid;
        }
    } else if (index != result.nrOfElements) {
        // Fewer entries than declared fail as well.
        return kInvalid;
    }
    result.id = keys[0];
    result.format = keys[2];
    // Only the low eight bits of number are kept, so 300 becomes 44.
    result.number = static_cast<uint8_t>(keys[3] & 0xFF);
    result.values = result.storage.get();
    // table changes only here, so a failed parse leaves it as it was.
    table = std::move(result);
    return 0;
}

}  // namespace

LutFileParser::~LutFileParser() {
    // The returned flag, a pending commit failure, is dropped here.
    closeFile();
}

bool LutFileParser::checkFileExist(const char* path) {
    return px5::text::canOpenForReading(path);
}

// The file replaces the one at `path` whole, through the writer the
// configuration save uses: a reader sees the earlier file or the new one, and
// a write that fails leaves the earlier file as it was. Only a regular file is
// replaced: a FIFO or device would block or swallow the table.
int LutFileParser::writeFile(const char* path, std::string_view text) {
    // Clearing first makes the flag report only this write; a failed open returns -1 without
    // setting it.
    closeFile();
    px5::text::ReplacementFile file;
    if (!file.open(path)) return -1;
    file.write(text);
    if (!file.commit()) {
        writeFailed = true;
        return px5::error::kFileNotWritable;
    }
    return 0;
}

int LutFileParser::writeRgbLut(const char* path, const LutTable& red, const LutTable& green,
                               const LutTable& blue) {
    if (!usable(red) || !usable(green) || !usable(blue)) return px5::error::kInvalidParameter;
    std::string text;
    text += kHeader;
    const std::pair<std::string_view, const LutTable*> sections[] = {
        {"[red]", &red}, {"[green]", &green}, {"[blue]", &blue}};
    // Each section follows two CR LF, then its marker and two more CR LF, giving the header, a
    // blank line, [red], a blank line, then the keys.
    for (const auto& [marker, table] : sections) {
        text += kLineBreak;
        text += kLineBreak;
        text += marker;
        text += kLineBreak;
        text += kLineBreak;
        appendTable(text, *table);
    }
    return writeFile(path, text);
}

int LutFileParser::writeGrayLut(const char* path, const LutTable& table) {
    if (!usable(table)) return px5::error::kInvalidParameter;
    std::string text;
    text += kHeader;
    // Four line breaks end the header line and leave three blank lines before [gray].
    for (int i = 0; i < 4; ++i)
        text += kLineBreak;
    text += "[gray]";
    text += kLineBreak;
    text += kLineBreak;
    appendTable(text, table);
    return writeFile(path, text);
}

int LutFileParser::closeFile() {
    // Returns -1 once after a failed commit and clears the flag.
    return std::exchange(writeFailed, false) ? -1 : 0;
}

int LutFileParser::parseLut(std::string_view text, LutTable& table, const char* marker,
                            int32_t expectedElements) {
    // A null or empty marker is a format error, checked before the text is copied.
    if (marker == nullptr || marker[0] == '\0') return px5::error::kFileNotWritable;
    const std::string normalized = px5::text::normalizeLineBreaks(std::string(text));
    return parseSection(normalized, table, marker, expectedElements);
}

int LutFileParser::readLut(const char* path, LutTable& table, const char* marker,
                           int32_t expectedElements) {
    closeFile();
    std::string text;
    if (!px5::text::readWholeFile(path, text)) return -1;
    // Here the file is read before the marker is checked, so a read failure returns -1 even when
    // the marker is empty.
    if (marker == nullptr || marker[0] == '\0') return px5::error::kFileNotWritable;
    return parseSection(px5::text::normalizeLineBreaks(std::move(text)), table, marker,
                        expectedElements);
}

int LutFileParser::readRgbLut(const char* path, LutTable& red, LutTable& green, LutTable& blue,
                              int32_t expectedElements) {
    closeFile();
    std::string text;
    if (!px5::text::readWholeFile(path, text)) return -1;
    text = px5::text::normalizeLineBreaks(std::move(text));
    LutTable tables[3];
    const char* markers[] = {"[red]", "[green]", "[blue]"};
    // Each section is searched from the start of the text, so the three may come in any order. The
    // first failure returns its code, and red, green and blue stay as they were.
    for (int i = 0; i < 3; ++i) {
        const int result = parseSection(text, tables[i], markers[i], expectedElements);
        if (result != 0) return result;
    }
    red = std::move(tables[0]);
    green = std::move(tables[1]);
    blue = std::move(tables[2]);
    return 0;
}
