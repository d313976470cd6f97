/*
 * Trims, upper-cases and compares text through the ctype<char> facet of a default-constructed
 * std::locale, which is a copy of the current global locale. Which characters count as space or
 * have an upper case therefore follows whatever global locale is set when each call runs. Both
 * trimming functions share trimmedView, which only narrows a view into the caller's text.
 */
#include "TextUtilities.h"

#include <locale>

namespace {

// `text` without its leading and trailing characters of the space class.
std::string_view trimmedView(std::string_view text) {
    const std::locale locale;
    const auto& ctype = std::use_facet<std::ctype<char>>(locale);
    std::size_t end = text.size();
    while (end > 0 && ctype.is(std::ctype_base::space, text[end - 1]))
        --end;
    std::size_t begin = 0;
    while (begin < end && ctype.is(std::ctype_base::space, text[begin]))
        ++begin;
    return text.substr(begin, end - begin);
}

}  // namespace

void trimWhitespace(std::string& text) {
    const std::string_view kept = trimmedView(text);
    // kept points into text, so its offset is the count of leading spaces; the tail is erased
    // first so that offset stays valid.
    const std::size_t begin = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(begin + kept.size());
    text.erase(0, begin);
}

std::string trimmedCopy(std::string_view text) {
    return std::string(trimmedView(text));
}

std::string upperCaseCopy(std::string_view text) {
    const std::locale locale;
    std::string result(text);
    std::use_facet<std::ctype<char>>(locale).toupper(result.data(), result.data() + result.size());
    return result;
}

bool equalsIgnoringCase(std::string_view text, std::string_view literal) {
    if (text.size() != literal.size()) return false;
    const std::locale locale;
    const auto& ctype = std::use_facet<std::ctype<char>>(locale);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ctype.toupper(text[i]) != ctype.toupper(literal[i])) return false;
    }
    return true;
}
