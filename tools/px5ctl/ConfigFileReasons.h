// Why the applet refused a configuration file, as far as px5ctl can tell
// from the file itself: said after the applet's code, which names the kind of
// fault only. The applet takes a file in this order: its path holds ".mcf"
// and names a readable file; the header names a maker ("Hersteller"), this
// applet ("Typ") and an active port ("AktivePort"); every port's section
// holds every key the applet reads. A line that is not of the format is
// named too: the applet reads no key from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "px5ctl.h"

namespace px5ctl {

// What the running applet writes to a configuration file: the "Typ" of its
// header and, by port, the keys of the port's section in order. px5ctl
// measures a refused file by it.
struct AppletConfiguration {
    std::string type;
    std::vector<std::vector<std::string>> portKeys;
};

// The applet's own configuration, saved to a temporary file before a load of
// `path` (before, so that the applet's last error stays the load's own);
// nothing when the load cannot get past the path or the save fails.
std::optional<AppletConfiguration> configurationBeforeLoad(Session& s, const std::string& path);

// The warnings the applet logged while it loaded `path`, as px5ctl shows
// them: a value the load refused quoted as the file holds it, with the
// number the applet read from it where that differs
// (`the file's value "abc" (read as 0) was refused (-6000)`).
std::vector<std::string> withFileTexts(const std::vector<std::string>& warnings,
                                       const std::string& path);

// Why the applet refused the text value `text` of parameter `name` (-6000),
// when it is too long: every text a setter takes is saved as the line
// NAME='text'; of a configuration file, which holds at most 254 characters.
std::optional<std::string> textLengthReason(const std::string& name, const std::string& text);

// Why a save to `path` failed: a path without ".mcf", or what stands in the
// way of writing it (WriteReasons.h).
std::vector<std::string> saveReasons(const std::string& path);
// Why a load of `path` answered `code`: the path, the header, the first key
// the file lacks, the first line that does not parse.
std::vector<std::string> loadReasons(const std::string& path, int32_t code,
                                     const std::optional<AppletConfiguration>& applet);

}  // namespace px5ctl
