// The texts a setter takes (paths of LUT and debug files, the name of a
// configuration file): at most 1023 characters and on one line, so that they
// fit every buffer a getter fills (a configuration file line among them) and
// cannot break a configuration file's line structure.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "FgGwWrapperImpl.h"
#include "port/SetterConvention.h"

namespace px5::image_path {

inline constexpr std::size_t kMaxTextValueLength = 1023;

// True for a text of at most 1023 characters without CR or LF; false for a
// null pointer.
bool textValueAccepted(const char* text);

// Throws -6000 (an int) unless textValueAccepted(text).
void checkText(const char* text);

// The setter convention for a cached text: checks the text, keeps and stores
// it, runs `program` with the stored text and puts the old text back when
// anything is thrown; the throwOnError rule as for every setter.
template <typename Program>
void applyTextSetting(bool throwOnError, std::string& field, const char* text, Program&& program) {
    std::string value;
    px5::applet::applySetting(
        throwOnError,
        [&] {
            checkText(text);
            value = text;
        },
        field, value, [&] { program(value); });
}

// A text getter's answer: the text, cut to the capacity every text getter is
// given (stored texts are bounded well below it), always terminated.
inline void copyText(std::string_view text, char* out) {
    const std::size_t length = std::min(text.size(), FgGwWrapperImpl::kTextResultCapacity);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

// The getter of a parameter that answers its cached text (getCached's text
// form): handler<setFile, getCachedText<&DebugValues::file>>(kFileId).
template <auto Field>
void getCachedText(px5::applet::PortContext& port, char* out) {
    copyText(px5::applet::cachedField<Field>(port), out);
}

}  // namespace px5::image_path
