// The commands of px5ctl's table (px5ctl.cpp): the parameter commands
// (ParameterCommands.cpp) and the others (px5ctl.cpp).
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "px5ctl.h"

namespace px5ctl {

Status cmdDescribe(Session& s, const Line& line);
Status cmdGet(Session& s, const Line& line);
Status cmdSet(Session& s, const Line& line);

// The parts of a command the commands share.

// Words after the command between `least` and `most`.
bool argumentCount(const Line& line, size_t least, size_t most);
// The usage error of a wrong number of words: a "key=value" word among them
// whose key is no option of the command is named as such (the last one, "foo=
// is not an option of get (it takes dma= type= index=)"), else `what`.
Status wrongArguments(Session& s, const Line& line, const std::string& what);
// The reason there is no instance to run a command on, if there is none.
std::optional<std::string> needInstanceError(Session& s);
// A number word checked into [min, max]; nullopt after a usage error.
std::optional<__int128> numberIn(Session& s, const Line& line, const std::string& what,
                                 const std::string& word, __int128 min, __int128 max);
template <typename T>
std::optional<T> number(Session& s, const Line& line, const std::string& what,
                        const std::string& word, __int128 min = std::numeric_limits<T>::min(),
                        __int128 max = std::numeric_limits<T>::max()) {
    const std::optional<__int128> n = numberIn(s, line, what, word, min, max);
    if (!n) return std::nullopt;
    return static_cast<T>(*n);
}

}  // namespace px5ctl
