// Whole-file reading and line pieces shared by the framework's text-file
// readers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace px5::text {

// Largest file the readers take in; configuration and LUT files are far smaller.
inline constexpr size_t kMaxTextFileSize = size_t{16} << 20;

bool canOpenForReading(const char* path);
bool canOpenForUpdate(const char* path);
// The whole file, read in binary; false when it cannot be opened or read or is
// larger than kMaxTextFileSize.
bool readWholeFile(const char* path, std::string& text);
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
