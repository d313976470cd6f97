// The settings of the simulated board in px5ctl's environment that the board
// cannot use as given: px5ctl names each once, on standard error, with what
// the board uses instead, so that none passes silently.
#pragma once

#include <string>
#include <vector>

namespace px5ctl {

// PX5SIM_BOARDS that is no number of boards the board can have, a
// PX5SIM_LOG_LEVEL that is no level, a PX5SIM_LOG_FILE that cannot be
// opened (with the system's reason): a warning each.
std::vector<std::string> unusableSimSettings();

}  // namespace px5ctl
