// The texts a setter takes (paths of LUT and debug files, the name of a
// configuration file): at most 1023 characters and on one line, so that they
// fit every buffer a getter fills (a configuration file line among them) and
// cannot break a configuration file's line structure.
#pragma once

#include <cstddef>

namespace px5::image_path {

inline constexpr std::size_t kMaxTextValueLength = 1023;

// True for a text of at most 1023 characters without CR or LF; false for a
// null pointer.
bool textValueAccepted(const char* text);

// Throws -6000 (an int) unless textValueAccepted(text).
void checkText(const char* text);

}  // namespace px5::image_path
