// Whether a text has a given shape, for texts whose exact value the tests do
// not know (versions, build stamps, GUIDs), checked without regular
// expressions (whose templates cost a test file seconds of compile time).
#pragma once

#include <cstddef>
#include <string_view>

namespace px5::testing {

// In `shape`, '#' stands for one or more decimal digits (it takes every digit
// that follows, so a digit placeholder must not follow it), '9' for exactly
// one decimal digit, 'x' for one lowercase hexadecimal digit; any other
// character stands for itself (a shape cannot hold those three as they are).
// The whole text must match.
inline bool hasShape(std::string_view text, std::string_view shape) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    for (const char want : shape) {
        if (want == '#') {
            const std::size_t start = at;
            while (at < text.size() && digit(text[at]))
                ++at;
            if (at == start) return false;
            continue;
        }
        if (at == text.size()) return false;
        const char c = text[at++];
        const bool ok = want == '9'   ? digit(c)
                        : want == 'x' ? digit(c) || (c >= 'a' && c <= 'f')
                                      : c == want;
        if (!ok) return false;
    }
    return at == text.size();
}

inline constexpr std::string_view kGuidShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

}  // namespace px5::testing
