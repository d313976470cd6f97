#include "TextRules.h"

#include <cstring>

#include "ErrorCodes.h"

namespace px5::image_path {

bool textValueAccepted(const char* text) {
    if (text == nullptr) return false;
    const std::size_t length = strnlen(text, kMaxTextValueLength + 1);
    if (length > kMaxTextValueLength) return false;
    return std::memchr(text, '\r', length) == nullptr && std::memchr(text, '\n', length) == nullptr;
}

void checkText(const char* text) {
    if (!textValueAccepted(text)) throw px5::error::kValueNotAccepted;
}

}  // namespace px5::image_path
