#include "TextRules.h"

#include <cstring>

#include "ErrorCodes.h"
#include "Fg_ConfigFileParser.h"

namespace px5::image_path {

bool textValueAccepted(std::string_view name, const char* text) {
    if (text == nullptr) return false;
    // No line holds more than a piece: a longer text is refused unread.
    const std::size_t length = strnlen(text, Fg_ConfigFileParser::kPieceSize);
    return Fg_ConfigFileParser::canCarryText(name, std::string_view(text, length)) &&
           text[length] == '\0';
}

void checkText(std::string_view name, const char* text) {
    if (!textValueAccepted(name, text)) throw px5::error::kValueNotAccepted;
}

}  // namespace px5::image_path
