// The simulated board's installation px5ctl runs on (bin/ with the board's
// libraries, "Hardware Applets" with the plug-ins) and the applets in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "px5sim/host.h"

namespace px5ctl {

struct FoundInstallation {
    px5sim::host::Installation installation;
    std::string source;  // what named it: PX5SIM_ROOT, px5ctl's own prefix or the build tree
};

// PX5SIM_ROOT when set; else, for an installed px5ctl, the folder above its
// own bin/ when that holds the board's libraries and "Hardware Applets";
// else the build tree's.
FoundInstallation findInstallation();

// What is missing for the installation to be used, if anything; loads the
// board's libraries when they are there.
std::optional<std::string> installationProblem(const FoundInstallation& found);

// A plug-in of the installation that answers for itself: an applet (its
// Info answers a version) or the simulated board's demo design (a name
// only). Plug-ins that answer neither, the tests' own, are left out.
struct InstalledPlugin {
    std::string name;
    std::string version;  // empty for the demo design
    bool demo = false;
};
// The installation's plug-ins in name order; `unloadable` receives the
// reason of each that does not load.
std::vector<InstalledPlugin> installedPlugins(const px5sim::host::Installation& installation,
                                              std::vector<std::string>& unloadable);

}  // namespace px5ctl
