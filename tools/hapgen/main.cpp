// hapgen: writes the HAP text image of every applet of a family source.
//
//   hapgen <family.hapsrc> <include-root> <output-dir> <Applet>...
//
// The applets named must be exactly the family's. Each image goes to
// <output-dir>/<Applet>.hap; a file whose content is unchanged is not rewritten.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "HapSource.h"

namespace {

void writeIfChanged(const std::filesystem::path& path, const std::string& content) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), {}) == content) return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) throw px5::hapgen::HapError(path.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: hapgen <family.hapsrc> <include-root> <output-dir> <Applet>...\n";
        return 2;
    }
    try {
        const std::vector<px5::hapgen::FamilyApplet> family =
            px5::hapgen::readFamily(argv[1], argv[2]);
        std::set<std::string> wanted(argv + 4, argv + argc);
        std::set<std::string> present;
        for (const auto& applet : family)
            present.insert(applet.design.name);
        if (wanted != present) {
            std::cerr << "hapgen: " << argv[1] << " defines other applets than the ones named\n";
            return 1;
        }
        std::filesystem::create_directories(argv[3]);
        for (const auto& applet : family) {
            px5::hapgen::validate(applet);
            writeIfChanged(std::filesystem::path(argv[3]) / (applet.design.name + ".hap"),
                           px5::hapgen::writeImage(applet.design));
        }
    } catch (const std::exception& e) {
        std::cerr << "hapgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
