// Error codes by name: the framework's own table, and the codes the simulated
// board's libraries pass on.
#pragma once

#include <cstdint>
#include <string>

namespace px5ctl {

// "-2076 FileNotOpened (the configuration file is missing ...)".
std::string describeCode(int32_t code);

}  // namespace px5ctl
