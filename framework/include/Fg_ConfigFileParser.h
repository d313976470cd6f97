// Camera configuration files (".mcf"): creates one and writes its header, port
// sections and key lines, or looks single values up in one.
//
// Format: every line ends with CR LF on every platform; readers accept CR LF
// and a lone LF. Numbers always use a decimal point, whatever the host's
// locale. A line is read in pieces of at most 255 characters (the line break
// counts as one), each piece matched as a line of its own; every lookup starts
// again at the beginning of the file and takes the first match.
//
//   [Kamerasektion]
//
//   ConfigFileVersion=2.0;
//   Hersteller='Orvane GmbH';
//   ...
//
//   [Port A]
//   FG_WIDTH=1024;
//
// A save writes a new file beside the destination and moves it over the
// destination only when every line was written: a save that fails leaves the
// earlier file as it was, and a load never reads a file half written.
//
// A parser lives for one save or one load.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace px5::text {
class ReplacementFile;
}

class Fg_ConfigFileParser {
public:
    // Every value buffer handed to a lookup holds at least this many bytes.
    static constexpr size_t kValueSize = 256;
    // Longest piece of a line, line break included.
    static constexpr size_t kPieceSize = 255;

    // Without a file; used for setSaveFile.
    Fg_ConfigFileParser();
    // Reads the file, opened once, when checkFileType holds for the path and
    // it names a regular file that can be read (readOnly false: read and
    // updated); otherwise the parser has no file. Never waits on a FIFO.
    Fg_ConfigFileParser(const char* path, bool readOnly);
    ~Fg_ConfigFileParser();
    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser(Fg_ConfigFileParser&& other) noexcept;
    Fg_ConfigFileParser& operator=(Fg_ConfigFileParser&&) = delete;

    // Takes a text as the file's content (the lookups then read it).
    void openText(std::string_view text);
    // True when a file (or text) is there to read.
    bool isOpen() const { return readable; }

    // True when the path is given and contains ".mcf" (case-sensitive).
    static bool checkFileType(const char* path);
    // True when the path names a regular file that can be opened for reading.
    static bool checkFileExist(const char* path);

    // Starts a save to `path`: creates the new file beside it; false when
    // checkFileType fails, the path names anything but a regular file (a FIFO,
    // directory or device is refused without waiting), an existing file may
    // not be written or the new file cannot be created.
    bool setSaveFile(const char* path);

    // Whether `key='text';` is a line the writers take: a key that is not
    // empty and holds no '=', ';', apostrophe or line break and does not start
    // with '['; a text without an apostrophe, ';', '=' or line break; neither
    // holding a port's section name ("[Port B]", which a lookup would take for
    // the start of that section); the line no longer than one piece with its
    // line break. A text that passes reads back exactly as it was written.
    static bool canCarryText(std::string_view key, std::string_view text);

    // Writers. Each writes one or more whole lines (kept in memory until
    // close() writes the file); 0, or -1 when no file was set or the line
    // could not be read back as written (canCarryText; the unquoted forms
    // follow the same rule). A refused line is not written. Every failure is
    // remembered and reported by close(), as is a file that cannot be written.
    int writeConfigFileHeader();
    int writePortSection(int32_t port);                      // port 0..25: "[Port A]".."[Port Z]"
    int writeConfigFile(const char* key, const char* text);  // key='text'; (null text: empty)
    int writeConfigFileValue(const char* key, const char* text);  // key=text;
    int writeConfigFileIntKey(const char* key, int32_t value);
    int wrtiteConfigFileDoubleKey(const char* key, double value);
    int writeConfigFileInt64Key(const char* key, int64_t value);

    // Ends the save: when every write since setSaveFile succeeded and the new
    // file was written out and closed cleanly, moves it over the destination
    // and answers 0; otherwise removes it, leaves the destination as it was
    // and answers -1. A parser destroyed before close() saves nothing.
    int close();
    bool hasWriteError() const { return writeFailed; }

    // Lookups. valueOut holds kValueSize bytes; on a miss it receives
    // "Error". Results: 0 found; -8000 key or section missing (text lookups);
    // -1 key missing (numeric lookups, output unchanged) and for a null key
    // of a port lookup; -2070 for a null output.
    //
    // The first piece containing the key anywhere, in any section; its value
    // is the second run of characters between '=' and apostrophes.
    int parseKeyFromLine(const char* key, char* valueOut) const;
    // The first piece after the first piece containing `section` that starts
    // with the key directly followed by '='; the search ends at the next
    // section line. The value follows the '=' (leading '=', ';' and
    // apostrophes skipped) up to the next '=', ';', apostrophe or line break.
    int parseKey(const char* section, const char* key, char* valueOut) const;
    int parseIntKey(const char* section, const char* key, int32_t* value) const;
    int parseInt64Key(const char* section, const char* key, int64_t* value) const;
    int parseDoubleKey(const char* section, const char* key, double* value) const;
    // In the header section: "[Kamerasektion]" directly followed by the line break.
    int parseIntKeyFromHeader(const char* key, int32_t* value) const;
    // In the section of the port ("[Port A]" for port 0).
    int parsePortKey(int32_t port, const char* key, char* valueOut) const;
    int parsePortIntKey(int32_t port, const char* key, int32_t* value) const;
    int parsePortInt64Key(int32_t port, const char* key, int64_t* value) const;
    int parsePortDoubleKey(int32_t port, const char* key, double* value) const;

    // The leading decimal integer or number of the text (0 when it has none;
    // integers clamped to their type's range); always 0.
    static int getIntValue(const char* text, int32_t* value);
    static int getInt64Value(const char* text, int64_t* value);
    static int getDoubleValue(const char* text, double* value);

private:
    int writePiece(std::string_view piece);
    int refuse();
    int writeKeyLine(const char* key, std::string_view value, bool quoted);
    static bool carries(std::string_view key, std::string_view value, bool quoted);
    std::string_view findKey(std::string_view section, std::string_view key) const;
    // The value parseKey copies out (before its cut to kValueSize - 1
    // characters); nothing for a null section or key or a missing key.
    std::optional<std::string_view> keyValue(const char* section, const char* key) const;
    template <typename T, typename Convert>
    int parseNumber(const char* section, const char* key, T* value, Convert convert) const;
    // parseNumber in the section of the port.
    template <typename T, typename Convert>
    int parsePortNumber(int32_t port, const char* key, T* value, Convert convert) const;
    static bool portSection(int32_t port, char (&name)[9]);

    std::unique_ptr<px5::text::ReplacementFile> output;  // the new file of a save
    bool writeFailed = false;
    bool readable = false;
    void takeContent(std::string text);
    std::string_view piece(size_t index) const {
        return std::string_view(content).substr(pieces[index].offset, pieces[index].length);
    }

    struct Piece {
        size_t offset;
        size_t length;
    };
    std::string content;        // the file read, line breaks as single LF
    std::vector<Piece> pieces;  // the pieces of its lines, in order
    // The section looked up last and the index of the first piece holding it
    // (pieces.size() when none does): the lookups of one port follow each other.
    mutable std::string lastSection;
    mutable size_t lastSectionPiece = 0;
    mutable bool hasLastSection = false;
    // The keys of that section's lines (the text before a line's first "="),
    // of two lines of one key the first, in a hash table made in one pass
    // over the section: every lookup of a load then takes about one probe
    // rather than a walk through the section.
    struct SectionKey {
        uint64_t hash;  // of the key
        size_t length;  // of the key
        size_t piece;   // its line
    };
    mutable std::vector<SectionKey> sectionKeys;
    mutable std::vector<uint32_t> sectionSlots;  // index + 1 into sectionKeys; 0 empty
    void indexSectionKeys() const;
    const SectionKey* sectionKey(std::string_view key, uint64_t hash) const;
};
