// Text helpers of the standard library's global locale (the classic "C" locale
// in this system): whitespace trimming, upper-casing, comparison ignoring case.
#pragma once

#include <string>
#include <string_view>

// Removes, in place, the leading and trailing whitespace; inner whitespace stays.
void trimWhitespace(std::string& text);
// `text` without its leading and trailing whitespace.
std::string trimmedCopy(std::string_view text);
// `text` with every character mapped to upper case.
std::string upperCaseCopy(std::string_view text);
// True when both have the same length and are equal after upper-casing.
bool equalsIgnoringCase(std::string_view text, std::string_view literal);
