// The applet's ports as px5ctl names them: how many it has, the port a
// command names (a port number or dma=N), checked against that count before
// the applet is asked, and the description of a name on any port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "px5ctl.h"

struct ParameterInfoNode;

namespace px5ctl {

// The Info query that answers the applet's number of camera processes: its ports.
inline constexpr int32_t kInfoProcesses = 0x1200;

// The applet's number of ports, as its Info export answers it; nullopt when it does not.
std::optional<int32_t> portCount(const Session& s);

// The port a command names: its argument `word` (when the command takes the
// port as an argument and it is given) or its dma= option, port 0 when it
// names none. A number that is not a port number is a usage error, so are an
// argument and a dma= that name different ports; a port beyond the applet's
// ports fails ("Krestal has one port (0)"). nullopt with `status` set after
// the error was reported.
std::optional<uint32_t> namedPort(Session& s, const Line& line, const std::string* word,
                                  Status& status);

// The description named `name`: on port `first`, else on any port of the
// applet (design parameters exposed as DGWA_ entries are described on the
// port that holds them); null when no port describes it.
const ParameterInfoNode* describedOnAnyPort(Session& s, const std::string& name, int32_t first);
// The same for the parameter with SDK id `id`.
const ParameterInfoNode* describedOnAnyPort(Session& s, int32_t id, int32_t first);

}  // namespace px5ctl
