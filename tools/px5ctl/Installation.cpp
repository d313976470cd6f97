/*
 * Finds and checks the simulated board's installation and lists its plug-ins. findInstallation
 * picks the root, setting PX5SIM_ROOT itself when it finds px5ctl installed, and records what
 * named it. installationProblem turns the first missing folder or failed preload into one message
 * prefixed by that source. installedPlugins loads each plug-in file and asks its Info for a
 * version or a name.
 */
#include "Installation.h"

#include <stdlib.h>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace px5ctl {

namespace {

namespace fs = std::filesystem;

constexpr int32_t kInfoName = 0x1050;
constexpr int32_t kInfoVersion = 0x1060;

// The text an Info query answers, if it answers one.
std::optional<std::string> infoText(const px5sim::host::AppletLibrary& library, int32_t type) {
    const char* text = nullptr;
    // A nonzero answer and a null text both count as no answer.
    if (library.info(type, 0, 0, nullptr, &text) != 0 || !text) return std::nullopt;
    return std::string(text);
}

}  // namespace

FoundInstallation findInstallation() {
    const char* set = std::getenv("PX5SIM_ROOT");
    // A set, non-empty PX5SIM_ROOT takes precedence over every other place.
    if (set && *set) return {px5sim::host::Installation::fromEnvironment(), "PX5SIM_ROOT="};
#ifndef _WIN32  // an installed px5ctl is found through Linux's /proc
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path bin = self.parent_path();
        if (fs::exists(bin / "px5sim.so", error) &&
            fs::is_directory(bin.parent_path() / "Hardware Applets", error)) {
            ::setenv("PX5SIM_ROOT", bin.parent_path().c_str(), 1);
            return {px5sim::host::Installation::fromEnvironment(), "px5ctl's installation "};
        }
    }
#endif
    return {px5sim::host::Installation::fromEnvironment(), "the build tree's installation "};
}

std::optional<std::string> installationProblem(const FoundInstallation& found) {
    const px5sim::host::Installation& installation = found.installation;
    std::error_code error;
    std::string missing;
    // The checks stop at the first failure: the root folder, then the applet folder, then the
    // preload, whose exception text becomes the message.
    if (!fs::is_directory(installation.root(), error)) {
        missing = "there is no folder " + installation.root();
    } else if (!fs::is_directory(installation.appletDir(), error)) {
        missing = "there is no folder " + installation.appletDir();
    } else {
        try {
            installation.preload();
        } catch (const std::exception& e) {
            missing = e.what();
        }
    }
    if (missing.empty()) return std::nullopt;
    return found.source + installation.root() + ": " + missing +
           "; the simulated board's installation holds bin/ (its libraries) and "
           "\"Hardware Applets\" (the plug-ins)";
}

std::vector<InstalledPlugin> installedPlugins(const px5sim::host::Installation& installation,
                                              std::vector<std::string>& unloadable) {
    std::vector<fs::path> files;
    std::error_code error;
    // The plug-in suffix is taken from the file name the installation gives an applet, so it
    // follows that platform's naming.
    const fs::path suffix = fs::path(installation.applet("x")).extension();
    for (const auto& entry : fs::directory_iterator(installation.appletDir(), error)) {
        if (entry.path().extension() == suffix) files.push_back(entry.path());
    }
    // Sorting the paths gives the name order; a folder that cannot be listed yields no files.
    std::sort(files.begin(), files.end());
    std::vector<InstalledPlugin> plugins;
    for (const fs::path& file : files) {
        std::shared_ptr<px5sim::host::AppletLibrary> library;
        try {
            library = px5sim::host::AppletLibrary::load(file.string());
        } catch (const std::exception& e) {
            unloadable.push_back(e.what());
            continue;
        }
        const std::optional<std::string> version = infoText(*library, kInfoVersion);
        // A version marks an applet, and a name without a version marks the demo design; a plug-in
        // that answers neither is dropped without a reason.
        if (version)
            plugins.push_back({file.stem().string(), *version, false});
        else if (infoText(*library, kInfoName))
            plugins.push_back({file.stem().string(), "", true});
    }
    return plugins;
}

}  // namespace px5ctl
