/*
 * Reads and writes a sectioned key=value configuration text. The file is read once, its line
 * breaks are normalized, and the text is cut into pieces no longer than kPieceSize, kept as offset
 * and length into content; the lookups treat each piece as a line. A lookup finds a section's
 * first piece by substring search and indexes that section's keys in an open-addressing table tied
 * to the cached section name, so repeated lookups in one section skip both scans. Writing goes
 * through the replacement file set by setSaveFile: each line is checked to read back as written
 * and to fit one piece, and any refused or failed write makes close report -1.
 */
#include "Fg_ConfigFileParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <utility>

#include "ErrorCodes.h"
#include "TextFile.h"
#include "TextNumbers.h"

namespace {

// Matched together with its line feed: pieces hold normalized text, so the header line written
// with CR LF is found as this after reading.
constexpr const char* kHeaderSection = "[Kamerasektion]\n";
// Written to a caller's buffer on a miss; parseNumber also treats any value holding it as missing.
constexpr std::string_view kMiss = "Error";

// Copies at most kValueSize - 1 characters and always ends with a NUL, so out must hold kValueSize
// bytes; a value of kValueSize characters keeps only its first kValueSize - 1.
void writeValue(char* out, std::string_view value) {
    const size_t n = value.size() < Fg_ConfigFileParser::kValueSize - 1
                         ? value.size()
                         : Fg_ConfigFileParser::kValueSize - 1;
    std::memcpy(out, value.data(), n);
    out[n] = '\0';
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// True when the text holds a port's section name ("[Port A]".."[Port Z]"): a
// lookup takes any line holding it for the start of that port's section.
bool holdsPortSection(std::string_view text) {
    // Each search restarts one past the last hit, so "[Port [Port A]" is still found; the letter +
    // 1 < size test keeps the read of ']' in range. "x[Port Q]" is a hit, while "[Port q]" and
    // "[Port AB]" are not.
    constexpr std::string_view kStart = "[Port ";
    for (size_t at = text.find(kStart); at != std::string_view::npos;
         at = text.find(kStart, at + 1)) {
        const size_t letter = at + kStart.size();
        if (letter + 1 < text.size() && text[letter] >= 'A' && text[letter] <= 'Z' &&
            text[letter + 1] == ']') {
            return true;
        }
    }
    return false;
}

// The characters that end a key or value when the line is read back: '=',
// ';', the apostrophe, the line breaks and NUL (kStop); and the one a port's
// section name starts with (kBracket).
constexpr unsigned char kStop = 1, kBracket = 2;
constexpr auto kByteClasses = [] {
    // Every byte not set below stays class 0.
    std::array<unsigned char, 256> table{};
    for (const unsigned char c : {'=', ';', '\'', '\r', '\n', '\0'})
        table[c] = kStop;
    table['['] = kBracket;
    return table;
}();

// True when the text holds neither a character that would end it nor a
// port's section name: one pass over the text, a search for the name only
// when it holds a '['.
bool readsBackWhole(std::string_view text) {
    unsigned char seen = 0;
    for (const char c : text)
        seen |= kByteClasses[static_cast<unsigned char>(c)];
    // Example: "a=b" fails on its '=', "[Port C]" fails through the search, and "[x]" passes
    // because the search finds no port name.
    return (seen & kStop) == 0 && ((seen & kBracket) == 0 || !holdsPortSection(text));
}

// A key's hash for the section index: the key read eight bytes at a time.
uint64_t keyHash(std::string_view key) {
    // The length is mixed in first, and a short last word is padded with zero bytes; a 10-byte key
    // takes two rounds, the second over 2 bytes. Words are read in host byte order, which suffices
    // because the hash is only compared within this process.
    uint64_t hash = 0x9E3779B97F4A7C15u ^ key.size();
    while (!key.empty()) {
        uint64_t word = 0;
        const size_t n = key.size() < sizeof word ? key.size() : sizeof word;
        std::memcpy(&word, key.data(), n);
        key.remove_prefix(n);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
        hash ^= hash >> 32;
    }
    return hash;
}

bool isKeyUsable(std::string_view key) {
    // The indexer stops at a line starting with '[' and skips lines whose key is empty, so such a
    // key could never be found again.
    if (key.empty() || key.front() == '[') return false;
    return readsBackWhole(key);
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(const char* path, bool readOnly) {
    // One open: it checks that the file exists, is a regular file and, for
    // readOnly false, may be updated, and reads it.
    if (!checkFileType(path)) return;
    std::string text;
    const auto access = readOnly ? px5::text::FileAccess::read : px5::text::FileAccess::update;
    if (!px5::text::readWholeFile(path, text, access)) return;
    takeContent(std::move(text));
}

// The moved-from parser is left unreadable, with no cached section and no pending write failure,
// so lookups on it miss instead of using moved-out pieces.
Fg_ConfigFileParser::Fg_ConfigFileParser(Fg_ConfigFileParser&& other) noexcept
    : output(std::move(other.output)),
      writeFailed(std::exchange(other.writeFailed, false)),
      readable(std::exchange(other.readable, false)),
      content(std::move(other.content)),
      pieces(std::move(other.pieces)),
      lastSection(std::move(other.lastSection)),
      lastSectionPiece(other.lastSectionPiece),
      hasLastSection(std::exchange(other.hasLastSection, false)),
      sectionKeys(std::move(other.sectionKeys)),
      sectionSlots(std::move(other.sectionSlots)) {}

Fg_ConfigFileParser::Fg_ConfigFileParser() = default;

Fg_ConfigFileParser::~Fg_ConfigFileParser() = default;

void Fg_ConfigFileParser::openText(std::string_view text) {
    takeContent(std::string(text));
}

void Fg_ConfigFileParser::takeContent(std::string text) {
    // The reader loop ends at the first empty piece, so every stored piece holds at least one
    // character; findKey and indexSectionKeys rely on this when they read line.front().
    // hasLastSection is cleared so the next lookup finds its section again in the new text.
    content = px5::text::normalizeLineBreaks(std::move(text));
    pieces.clear();
    hasLastSection = false;
    px5::text::PieceReader reader(content, kPieceSize);
    for (std::string_view p; !(p = reader.next()).empty();) {
        pieces.push_back({static_cast<size_t>(p.data() - content.data()), p.size()});
    }
    readable = true;
}

bool Fg_ConfigFileParser::checkFileType(const char* path) {
    // Any path containing ".mcf" passes, not only one ending in it; a null path fails.
    return path != nullptr && std::strstr(path, ".mcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* path) {
    return px5::text::canOpenForReading(path);
}

bool Fg_ConfigFileParser::setSaveFile(const char* path) {
    if (!checkFileType(path)) return false;
    // The earlier output is dropped and the failure flag cleared before the new file opens, so
    // close reports only on this file. If opening fails, no output is set and later writes are
    // refused.
    output.reset();
    writeFailed = false;
    auto file = std::make_unique<px5::text::ReplacementFile>();
    if (!file->open(path)) return false;
    output = std::move(file);
    return true;
}

int Fg_ConfigFileParser::close() {
    if (output != nullptr) {
        // Once a write was refused, commit is skipped. writeFailed is cleared only by setSaveFile,
        // so a later close without a new save file still returns -1.
        if (writeFailed || !output->commit()) writeFailed = true;
        output.reset();
    }
    return writeFailed ? -1 : 0;
}

int Fg_ConfigFileParser::writePiece(std::string_view piece) {
    // With no open output the write is refused, and refusing also marks the save as failed.
    if (output == nullptr || !output->isOpen()) return refuse();
    output->write(piece);
    return 0;
}

int Fg_ConfigFileParser::refuse() {
    writeFailed = true;
    return -1;
}

int Fg_ConfigFileParser::writeConfigFileHeader() {
    // Two pieces: the section line, then an empty line and the version line.
    if (writePiece("[Kamerasektion]\r\n") != 0) return -1;
    return writePiece("\r\nConfigFileVersion=2.0;\r\n");
}

bool Fg_ConfigFileParser::portSection(int32_t port, char (&name)[9]) {
    // Ports 0..25 map to the letters A..Z, so port 2 gives "[Port C]". The copy takes all nine
    // bytes, the NUL included, and index 6 holds the letter.
    if (port < 0 || port > 25) return false;
    std::memcpy(name, "[Port A]", sizeof name);
    name[6] = static_cast<char>('A' + port);
    return true;
}

int Fg_ConfigFileParser::writePortSection(int32_t port) {
    char name[9];
    if (!portSection(port, name)) return refuse();
    // Each port section follows an empty line and is written as one piece, "\r\n[Port C]\r\n" for
    // port 2.
    std::string piece = "\r\n";
    piece += name;
    piece += "\r\n";
    return writePiece(piece);
}

bool Fg_ConfigFileParser::carries(std::string_view key, std::string_view value, bool quoted) {
    if (!isKeyUsable(key)) return false;
    if (!readsBackWhole(value)) return false;
    // key, '=', the value, ';' and the quotes; the reader sees the line with
    // a single line feed: it must fit one piece.
    const size_t line = key.size() + value.size() + (quoted ? 4 : 2);
    // Example: key "Gain" and value "12", unquoted, give 4 + 2 + 2 = 8, plus the line feed 9,
    // which must not exceed kPieceSize.
    return line + 1 <= kPieceSize;
}

bool Fg_ConfigFileParser::canCarryText(std::string_view key, std::string_view text) {
    return carries(key, text, true);
}

int Fg_ConfigFileParser::writeKeyLine(const char* key, std::string_view value, bool quoted) {
    if (key == nullptr) return refuse();
    const std::string_view name(key);
    if (!carries(name, value, quoted)) return refuse();
    // A line carried fits one piece with its line break (CR LF: one more).
    char line[kPieceSize + 1];
    size_t length = 0;
    const auto add = [&](std::string_view part) {
        std::memcpy(line + length, part.data(), part.size());
        length += part.size();
    };
    // Quoted lines come out as Name='value';\r\n and unquoted ones as Gain=12;\r\n.
    add(name);
    add(quoted ? "='" : "=");
    add(value);
    add(quoted ? "';\r\n" : ";\r\n");
    return writePiece(std::string_view(line, length));
}

int Fg_ConfigFileParser::writeConfigFile(const char* key, const char* text) {
    // A null text writes an empty quoted value, Name='';.
    return writeKeyLine(key, text != nullptr ? text : "", true);
}

int Fg_ConfigFileParser::writeConfigFileValue(const char* key, const char* text) {
    return writeKeyLine(key, text != nullptr ? text : "", false);
}

int Fg_ConfigFileParser::writeConfigFileIntKey(const char* key, int32_t value) {
    char text[32];
    // 32 bytes hold any int32 in decimal, so to_chars cannot run out of room here.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return writeKeyLine(key, std::string_view(text, static_cast<size_t>(end - text)), false);
}

int Fg_ConfigFileParser::writeConfigFileInt64Key(const char* key, int64_t value) {
    char text[32];
    // 32 bytes hold any int64 in decimal, at most 20 characters.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return writeKeyLine(key, std::string_view(text, static_cast<size_t>(end - text)), false);
}

int Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* key, double value) {
    char text[px5::text::kDoubleTextSize];
    const size_t length = px5::text::formatDouble12(value, text);
    return writeKeyLine(key, std::string_view(text, length), false);
}

int Fg_ConfigFileParser::parseKeyFromLine(const char* key, char* valueOut) const {
    if (valueOut == nullptr) return px5::error::kInvalidParameter;
    if (key != nullptr && readable) {
        for (size_t index = 0; index < pieces.size(); ++index) {
            const std::string_view piece = this->piece(index);
            // Every piece is scanned, not one section, and the first whose text holds the key
            // anywhere is taken, even when the key only appears inside another key or a value.
            if (piece.find(key) == std::string_view::npos) continue;
            // Runs separated by '=' and apostrophes; the second run is the value.
            const auto isSeparator = [](char c) { return c == '=' || c == '\''; };
            // Separator runs are skipped around the first run. For the piece Name='abc';\n the
            // first run is "Name" and the value is "abc", which stops at the apostrophe.
            size_t i = 0;
            while (i < piece.size() && isSeparator(piece[i]))
                ++i;
            while (i < piece.size() && !isSeparator(piece[i]))
                ++i;
            while (i < piece.size() && isSeparator(piece[i]))
                ++i;
            size_t end = i;
            while (end < piece.size() && !isSeparator(piece[end]) && !isLineBreak(piece[end])) {
                ++end;
            }
            writeValue(valueOut, piece.substr(i, end - i));
            return 0;
        }
    }
    // A null key, an unread file or no piece holding the key all give "Error" and
    // kConfigKeyMissing.
    writeValue(valueOut, kMiss);
    return px5::error::kConfigKeyMissing;
}

// The rest of the key's line after the key, or an empty view on a miss (a
// found line holds at least its '=').
std::string_view Fg_ConfigFileParser::findKey(std::string_view section,
                                              std::string_view key) const {
    if (!readable || key.empty()) return {};
    // The section is searched and indexed only when it differs from the cached one. lastSection
    // and the index are cache state that this const lookup changes.
    if (!hasLastSection || lastSection != section) {
        size_t index = 0;
        // The first piece holding the section text anywhere is taken as the section start. When
        // none does, lastSectionPiece becomes pieces.size(), the index stays empty and every key
        // misses.
        while (index < pieces.size() && piece(index).find(section) == std::string_view::npos) {
            ++index;
        }
        lastSection.assign(section);
        lastSectionPiece = index;
        hasLastSection = true;
        indexSectionKeys();
    }
    // The index stores each line's text before its first '=', so only a key without '=' can match
    // it. The returned rest starts at that '=': key Gain on the line Gain=12;\n gives "=12;\n".
    if (key.find('=') == std::string_view::npos) {
        const SectionKey* found = sectionKey(key, keyHash(key));
        if (found == nullptr) return {};
        return piece(found->piece).substr(key.size());
    }
    // A key holding "=" itself: the lines are compared one by one.
    for (size_t index = lastSectionPiece + 1; index < pieces.size(); ++index) {
        const std::string_view line = piece(index);
        if (line.front() == '[') break;  // the next section: the key is not in this one
        // The key must be followed directly by '=': key a=b matches the line a=b=5; but not
        // a=bc=5;.
        if (line.size() > key.size() && line[key.size()] == '=' && line.starts_with(key)) {
            return line.substr(key.size());
        }
    }
    return {};
}

void Fg_ConfigFileParser::indexSectionKeys() const {
    sectionKeys.clear();
    // Only lines after the section line and before the next line starting with '[' are entered;
    // lines without '=' or with an empty key are skipped.
    for (size_t index = lastSectionPiece + 1; index < pieces.size(); ++index) {
        const std::string_view line = piece(index);
        if (line.front() == '[') break;  // the next section
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        sectionKeys.push_back({keyHash(line.substr(0, equals)), equals, index});
    }
    // At most half full; a key already entered keeps its first line.
    const size_t size = std::bit_ceil(std::max<size_t>(sectionKeys.size() * 2, 16));
    sectionSlots.assign(size, 0);
    for (size_t entry = 0; entry < sectionKeys.size(); ++entry) {
        const SectionKey& key = sectionKeys[entry];
        const std::string_view name = piece(key.piece).substr(0, key.length);
        // Slots hold entry + 1 so that 0 marks an empty slot; probing is linear and wraps around
        // through the power-of-two mask.
        size_t at = key.hash & (size - 1);
        for (; sectionSlots[at] != 0; at = (at + 1) & (size - 1)) {
            const SectionKey& other = sectionKeys[sectionSlots[at] - 1];
            if (other.hash == key.hash && other.length == key.length &&
                piece(other.piece).starts_with(name)) {
                break;
            }
        }
        // The slot is filled only when the probe ended on an empty slot, not on an earlier entry
        // with an equal key.
        if (sectionSlots[at] == 0) sectionSlots[at] = static_cast<uint32_t>(entry + 1);
    }
}

const Fg_ConfigFileParser::SectionKey* Fg_ConfigFileParser::sectionKey(std::string_view key,
                                                                       uint64_t hash) const {
    // The mask is valid because findKey indexes a section, which leaves at least 16 slots, before
    // its first hash lookup. Equal length plus starts_with means the line's key equals key
    // exactly.
    const size_t mask = sectionSlots.size() - 1;
    for (size_t at = hash & mask; sectionSlots[at] != 0; at = (at + 1) & mask) {
        const SectionKey& entry = sectionKeys[sectionSlots[at] - 1];
        if (entry.hash == hash && entry.length == key.size() &&
            piece(entry.piece).starts_with(key)) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<std::string_view> Fg_ConfigFileParser::keyValue(const char* section,
                                                              const char* key) const {
    if (section == nullptr || key == nullptr) return std::nullopt;
    const std::string_view rest = findKey(section, key);
    if (rest.empty()) return std::nullopt;
    // Leading '=', ';' and apostrophes are skipped, and the value runs to the next of them or to a
    // line break. A rest of ='abc';\n gives abc, =12;\n gives 12, and =;\n gives an empty value
    // that still counts as found.
    const auto isStop = [](char c) { return c == '=' || c == ';' || c == '\''; };
    size_t i = 0;
    while (i < rest.size() && isStop(rest[i]))
        ++i;
    size_t end = i;
    while (end < rest.size() && !isStop(rest[end]) && !isLineBreak(rest[end]))
        ++end;
    return rest.substr(i, end - i);
}

int Fg_ConfigFileParser::parseKey(const char* section, const char* key, char* valueOut) const {
    if (valueOut == nullptr) return px5::error::kInvalidParameter;
    const std::optional<std::string_view> found = keyValue(section, key);
    // A found empty value writes an empty string and returns 0; the copy is cut to kValueSize - 1
    // characters.
    writeValue(valueOut, found ? *found : kMiss);
    return found ? 0 : px5::error::kConfigKeyMissing;
}

template <typename T, typename Convert>
int Fg_ConfigFileParser::parseNumber(const char* section, const char* key, T* value,
                                     Convert convert) const {
    if (value == nullptr) return px5::error::kInvalidParameter;
    // The value as parseKey's copy of it reads: at most kValueSize - 1
    // characters, up to a NUL; a miss, or a value holding "Error", is missing.
    const std::optional<std::string_view> found = keyValue(section, key);
    // A miss here returns kFileKeyMissing, not the kConfigKeyMissing that parseKey returns.
    if (!found) return px5::error::kFileKeyMissing;
    std::string_view text = found->substr(0, kValueSize - 1);
    text = text.substr(0, std::min(text.size(), text.find('\0')));
    if (text.find(kMiss) != std::string_view::npos) return px5::error::kFileKeyMissing;
    *value = convert(text);
    return 0;
}

int Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, int32_t* value) const {
    return parseNumber(section, key, value, px5::text::leadingInt32);
}

int Fg_ConfigFileParser::parseInt64Key(const char* section, const char* key, int64_t* value) const {
    return parseNumber(section, key, value, px5::text::leadingInt64);
}

int Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double* value) const {
    return parseNumber(section, key, value, px5::text::leadingDouble);
}

int Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, int32_t* value) const {
    return parseIntKey(kHeaderSection, key, value);
}

int Fg_ConfigFileParser::parsePortKey(int32_t port, const char* key, char* valueOut) const {
    if (valueOut == nullptr) return px5::error::kInvalidParameter;
    // A null key returns kFileKeyMissing and leaves valueOut untouched, while a port outside 0..25
    // writes "Error" and returns kConfigKeyMissing.
    if (key == nullptr) return px5::error::kFileKeyMissing;
    char section[9];
    if (!portSection(port, section)) {
        writeValue(valueOut, kMiss);
        return px5::error::kConfigKeyMissing;
    }
    return parseKey(section, key, valueOut);
}

template <typename T, typename Convert>
int Fg_ConfigFileParser::parsePortNumber(int32_t port, const char* key, T* value,
                                         Convert convert) const {
    char section[9];
    // Both a null key and a port outside 0..25 return kFileKeyMissing before value is checked for
    // null.
    if (key == nullptr) return px5::error::kFileKeyMissing;
    if (!portSection(port, section)) return px5::error::kFileKeyMissing;
    return parseNumber(section, key, value, convert);
}

int Fg_ConfigFileParser::parsePortIntKey(int32_t port, const char* key, int32_t* value) const {
    return parsePortNumber(port, key, value, px5::text::leadingInt32);
}

int Fg_ConfigFileParser::parsePortInt64Key(int32_t port, const char* key, int64_t* value) const {
    return parsePortNumber(port, key, value, px5::text::leadingInt64);
}

int Fg_ConfigFileParser::parsePortDoubleKey(int32_t port, const char* key, double* value) const {
    return parsePortNumber(port, key, value, px5::text::leadingDouble);
}

int Fg_ConfigFileParser::getIntValue(const char* text, int32_t* value) {
    // Always returns 0: a null text stores 0, and a null value stores nothing.
    if (value != nullptr) *value = text != nullptr ? px5::text::leadingInt32(text) : 0;
    return 0;
}

int Fg_ConfigFileParser::getInt64Value(const char* text, int64_t* value) {
    if (value != nullptr) *value = text != nullptr ? px5::text::leadingInt64(text) : 0;
    return 0;
}

int Fg_ConfigFileParser::getDoubleValue(const char* text, double* value) {
    if (value != nullptr) *value = text != nullptr ? px5::text::leadingDouble(text) : 0.0;
    return 0;
}
