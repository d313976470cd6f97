/*
 * Reads a file the applet refused and cuts it into what a reason needs. readFileText checks what
 * the path names before reading it and puts any failure into `unreadable`; textLines and
 * trimmedEnd split and tidy its lines; quotedLine and quotedPath shape them for messages.
 */
#include "FileText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "TextFile.h"

namespace px5ctl {

namespace fs = std::filesystem;

FileText readFileText(const std::string& path, const std::string& kind) {
    FileText file;
    std::error_code error;
    // The error_code form does not throw; a missing path and a failed status query both fail
    // exists.
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        file.unreadable = "there is no " + kind + " " + quotedPath(path);
    } else if (fs::is_directory(status)) {
        file.unreadable = quotedPath(path) + " is a folder, not a " + kind;
    } else if (!fs::is_regular_file(status)) {
        file.unreadable = quotedPath(path) + " is not a regular file";
    } else {
        // errno is cleared so that a system message is added only when the read itself set one.
        errno = 0;
        if (!px5::text::readWholeFile(path.c_str(), file.text)) {
            file.unreadable = quotedPath(path) + " cannot be read";
            if (errno != 0) file.unreadable += std::string(": ") + std::strerror(errno);
        }
    }
    return file;
}

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Example: "a\r\n\nb" gives "a", "" and "b"; a final line break adds no empty line, and an
    // empty text gives no lines.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimmedEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string quotedLine(std::string_view line) {
    constexpr size_t kShown = 60;
    std::string quoted = "\"";
    // The count is in bytes, so at most 60 bytes of the line are shown; a control byte such as a
    // tab shows as \x09.
    for (size_t i = 0; i < line.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + (line.size() > kShown ? "...\"" : "\"");
}

std::string quotedPath(const std::string& path) {
    // The path goes in unescaped.
    return "\"" + path + "\"";
}

}  // namespace px5ctl
