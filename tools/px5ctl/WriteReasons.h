// Why the applet could not save a file (a configuration or LUT file), as far
// as px5ctl can tell without writing it: said after the applet's code
// (-5001), which names every cause of its kind. A save writes a new file in
// the destination's folder (a link's target's) and renames it over the
// destination, so both the file and its folder must be writable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace px5ctl {

// What stands in the way of a save to `path` (a file of `kind`, "LUT
// file"): a missing folder, a folder or other file that is no regular file
// at the path, a file or folder this process may not write (with the
// system's words), else the process's file-size limit; nothing when px5ctl
// finds none of these.
std::vector<std::string> writeReasons(const std::string& path, const std::string& kind);

// Why this process cannot open `path` to write or append to it, in the
// system's words ("No such file or directory" for a missing folder); nothing
// when it can, as far as px5ctl can tell without opening it.
std::optional<std::string> whyNotWritable(const std::string& path);

}  // namespace px5ctl
