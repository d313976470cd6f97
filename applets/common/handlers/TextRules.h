// The texts a setter takes (paths of LUT and debug files, the name of a
// configuration file): exactly those that a camera configuration file carries
// as the parameter's line, `NAME='text';` (Fg_ConfigFileParser::canCarryText:
// no apostrophe, ';', '=', CR or LF, no port section name, the line at most
// 254 characters long). So every text a setter takes is saved and loads back
// as it was, and fits every buffer a getter fills. A configuration load
// refuses a file's text by the same rule.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "FgGwWrapperImpl.h"
#include "parameters/StandardIds.h"
#include "port/SetterConvention.h"

namespace px5::image_path {

// True when `text` is a value of the parameter `name` that a configuration
// file carries; false for a null pointer.
bool textValueAccepted(std::string_view name, const char* text);

// Throws -6000 (an int) unless textValueAccepted(name, text).
void checkText(std::string_view name, const char* text);

// The setter convention for the cached text of the parameter with SDK id
// `Id`: checks the text, keeps and stores it, runs `program` with the stored
// text and puts the old text back when anything is thrown; the throwOnError
// rule as for every setter.
//     applyTextSetting<kFileId>(throwOnError, debug(port).file, path, program);
template <std::int32_t Id, typename Program>
void applyTextSetting(bool throwOnError, std::string& field, const char* text, Program&& program) {
    static constexpr std::string_view kName = px5::applet::standardName(Id);
    std::string value;
    px5::applet::applySetting(
        throwOnError,
        [&] {
            checkText(kName, text);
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
