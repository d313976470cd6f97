// A fixed session on a started instance, the same for every applet: each
// parameter of each port's description tree read in every form, then set to
// values chosen from what its description shows (range ends, a middle value,
// values just outside, every enumeration entry, texts, array runs and
// elements), each set followed by a read and by the calls it made on the
// board; then a save of the configuration, the file, a load of it with its
// calls and every parameter read again. Files are written in the current
// folder.
#pragma once

#include <ostream>

#include "Calls.h"
#include "px5sim/host.h"

namespace exportdump {

void runSession(px5sim::host::AppletInstance& instance, const Calls& calls, std::ostream& out);

}  // namespace exportdump
