// The configuration load road through the plug-in's exports: arbitrary file
// content given to Fg_loadConfig, on a wrapper whose two ports read a 32-bit, a
// 64-bit, a double and a text key. A load answers 0, -5000 or -2076 and records
// it as the last error; a load that succeeds is saved, that file loads again
// to the same values, and saving those writes the same text again.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "BareWrapper.h"
#include "ErrorCodes.h"
#include "Fg_ConfigFileParser.h"
#include "FuzzScratch.h"
#include "boardapi/plugin.h"

namespace {

class FuzzWrapper : public px5::testing::BareWrapper {
public:
    struct Port {
        int32_t width = 0;
        int64_t offset = 0;
        double exposure = 0;
        std::string file;
    };

    FuzzWrapper() : BareWrapper(2, "Tavrin") {}

    bool readParameters(Fg_ConfigFileParser& parser) override {
        for (int32_t p = 0; p < 2; ++p) {
            char text[Fg_ConfigFileParser::kValueSize];
            if (parser.parsePortIntKey(p, "FG_WIDTH", &ports[p].width) != 0 ||
                parser.parsePortInt64Key(p, "FG_OFFSET", &ports[p].offset) != 0 ||
                parser.parsePortDoubleKey(p, "FG_EXPOSURE", &ports[p].exposure) != 0 ||
                parser.parsePortKey(p, "FG_FILE", text) != 0) {
                return false;
            }
            ports[p].file = text;
        }
        return true;
    }
    void writeParameters(Fg_ConfigFileParser& parser) override {
        for (int32_t p = 0; p < 2; ++p) {
            parser.writePortSection(p);
            parser.writeConfigFileIntKey("FG_WIDTH", ports[p].width);
            parser.writeConfigFileInt64Key("FG_OFFSET", ports[p].offset);
            parser.wrtiteConfigFileDoubleKey("FG_EXPOSURE", ports[p].exposure);
            parser.writeConfigFile("FG_FILE", ports[p].file.c_str());
        }
    }

    Port ports[2];
};

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool sameDouble(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int32_t BOARDAPI_CALL Fg_loadConfig(AppletBoardRecord* record, const char* path);
extern "C" int32_t BOARDAPI_CALL Fg_saveConfig(AppletBoardRecord* record, const char* path);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = px5::fuzz::scratchPath("load.mcf");
    if (!px5::fuzz::writeScratch(input, data, size)) return 0;
    FuzzWrapper loaded;
    AppletBoardRecord record{&loaded};
    const int32_t result = Fg_loadConfig(&record, input.c_str());
    if (result != px5::error::kOk && result != px5::error::kConfigContentInvalid &&
        result != px5::error::kConfigFileMissing) {
        std::abort();
    }
    if (loaded.getLastError() != result) std::abort();
    std::remove(input.c_str());
    if (result != px5::error::kOk) return 0;

    // A text that cannot be written so that it reads back (too long a line)
    // fails the save; everything else must survive the round.
    const std::string first = px5::fuzz::scratchPath("first.mcf");
    const std::string second = px5::fuzz::scratchPath("second.mcf");
    if (Fg_saveConfig(&record, first.c_str()) == px5::error::kOk) {
        FuzzWrapper again;
        AppletBoardRecord againRecord{&again};
        if (Fg_loadConfig(&againRecord, first.c_str()) != px5::error::kOk) std::abort();
        for (int p = 0; p < 2; ++p) {
            const auto& a = loaded.ports[p];
            const auto& b = again.ports[p];
            // Doubles are written with 12 significant digits.
            const double tolerance = std::fabs(a.exposure) * 1e-11;
            if (a.width != b.width || a.offset != b.offset || a.file != b.file ||
                !(sameDouble(a.exposure, b.exposure) ||
                  std::fabs(a.exposure - b.exposure) <= tolerance)) {
                std::abort();
            }
        }
        if (Fg_saveConfig(&againRecord, second.c_str()) != px5::error::kOk ||
            contentOf(first) != contentOf(second)) {
            std::abort();
        }
    }
    std::remove(first.c_str());
    std::remove(second.c_str());
    return 0;
}
