// Why the applet refused a LUT file, as far as px5ctl can tell from the file
// itself: said after the applet's code (-2076 for a file that cannot be
// opened, -5001 for one whose tables do not fit). The applet reads one table
// for each of its channels ("[red]", "[green]" and "[blue]" in a colour
// applet, "[gray]" in a gray one) and takes a table whose entries lie in the
// range the port describes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "px5ctl.h"

namespace px5ctl {

// The LUT file a set of parameter `name` on port `dma` makes the applet read
// or write: the value of FG_LUT_CUSTOM_FILE, the custom file already set for
// FG_LUT_TYPE (read while the type is the custom one), the value of
// FG_LUT_SAVE_FILE (written); no path for other parameters. Asked before the
// set, so that the applet's last error stays the set's own.
struct LutFileOfSet {
    std::string path;
    bool saved = false;  // the set writes the file
};
LutFileOfSet lutFileOfSet(Session& s, const std::string& name, uint32_t dma,
                          const std::string& value);

// Why the applet answered `code` for the LUT file of a set on port `dma`.
std::vector<std::string> lutFileReasons(Session& s, uint32_t dma, const LutFileOfSet& file,
                                        int32_t code);

}  // namespace px5ctl
