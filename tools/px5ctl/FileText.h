// The text of a file the applet refused, as px5ctl reads it to say why:
// the whole text or why it cannot be read, its lines, a line quoted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace px5ctl {

// The file's text, read as the applet reads it (a regular file, at most the
// size the framework's readers take), or why it cannot be: `unreadable` says
// so with `kind` ("there is no LUT file \"nope.lut\"").
struct FileText {
    std::string text;
    std::string unreadable;  // empty when the text was read
};
FileText readFileText(const std::string& path, const std::string& kind);

// The lines of a text without their line breaks (CR LF or LF).
std::vector<std::string_view> textLines(std::string_view text);
// The text without the blanks, tabs and CRs that end it.
std::string_view trimmedEnd(std::string_view text);

// A line as a reason shows it: in double quotes, control characters as
// \xNN, cut after 60 characters.
std::string quotedLine(std::string_view line);
// "\"path\"".
std::string quotedPath(const std::string& path);

}  // namespace px5ctl
