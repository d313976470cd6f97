// Whole-file reading, the replacement of a whole file, and line pieces shared
// by the framework's text-file readers and writers (configuration and LUT
// files); px5ctl writes its files with the replacement too.
//
// Every file is opened without waiting and only when it is a regular file: a
// path naming a FIFO, a directory or a device is refused at once instead of
// blocking until a writer or reader turns up.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace px5::text {

// Largest file the readers take in; configuration and LUT files are far smaller.
inline constexpr size_t kMaxTextFileSize = size_t{16} << 20;

enum class FileAccess {
    read,       // an existing file, for reading
    update,     // an existing file, for reading and writing, not truncated
    createNew,  // created for writing; refused when the name is taken
};

bool canOpenForReading(const char* path);
// The whole file, read in binary through one open for `access` (read or
// update); false when it cannot be opened that way, is not a regular file, or
// cannot be read or is larger than kMaxTextFileSize.
bool readWholeFile(const char* path, std::string& text, FileAccess access = FileAccess::read);
// A file that takes the place of `path` only once it is complete: written
// under a short name of its own (".<process>-<thread>-<count>.tmp") in the
// folder of the file it replaces and moved over that file in one step by
// commit(), so that a reader of `path` sees the earlier file or the whole new
// one. Until then `path` stays as it was; a file not committed is removed.
// On POSIX, where `path` is a symbolic link (or a chain of them) the link
// stays and the file it names is replaced, or made when it does not exist yet.
// Every save of a whole file (configuration and LUT files) goes through it.
// The content is gathered in memory and written with one call at commit():
// the files are small, and a file written piece by piece costs a call per
// buffer.
class ReplacementFile {
public:
    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile() { discard(); }

    // Creates the new file in the folder of the file `path` names; false when
    // `path` names anything but a regular file this process may write or a
    // name not taken yet (a FIFO, a device, a folder, a link loop), or when
    // the new file cannot be made there (a missing or unwritable folder).
    bool open(const char* path);
    bool isOpen() const noexcept { return fd >= 0; }
    // Adds bytes to the content (nothing when not open); std::bad_alloc when
    // memory runs out.
    void write(std::string_view bytes);
    // Writes the content to the new file, closes it and moves it over `path`;
    // false, with the new file removed and `path` as it was, when any step
    // fails.
    bool commit();
    // Closes and removes the new file.
    void discard() noexcept;

private:
    int fd = -1;            // of the new file
    std::string content;    // written by commit()
    std::string target;     // the file replaced
    std::string temporary;  // the new file's name while it is written
};

// The file a ReplacementFile opened on `path` replaces: `path` itself, or on
// POSIX the file a symbolic link (or a chain of them) names; where the chain
// does not end (a loop), the link it stopped at.
std::string replacedFile(const char* path);

// Every CR LF becomes a single LF.
std::string normalizeLineBreaks(std::string text);

// Splits a text into lines, and every line (its LF included) into pieces of at
// most `pieceSize` characters. next() gives the following piece, or an empty
// view at the end of the text; a piece is never empty.
class PieceReader {
public:
    PieceReader(std::string_view text, size_t pieceSize) : text(text), pieceSize(pieceSize) {}

    std::string_view next() {
        if (pos >= text.size()) return {};
        if (pos >= lineEnd) {
            const size_t lf = text.find('\n', pos);
            lineEnd = lf == std::string_view::npos ? text.size() : lf + 1;
        }
        const size_t length = lineEnd - pos < pieceSize ? lineEnd - pos : pieceSize;
        const std::string_view piece = text.substr(pos, length);
        pos += length;
        return piece;
    }

private:
    std::string_view text;
    size_t pieceSize;
    size_t pos = 0;
    size_t lineEnd = 0;
};

}  // namespace px5::text
