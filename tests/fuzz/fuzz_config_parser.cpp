// Configuration files: every lookup on arbitrary content, and the writer's
// promise that a line it accepts reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Fg_ConfigFileParser.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Fg_ConfigFileParser parser;
    parser.openText(text);

    char value[Fg_ConfigFileParser::kValueSize];
    int32_t i = 0;
    int64_t l = 0;
    double d = 0;
    parser.parseKeyFromLine("Hersteller", value);
    parser.parseKeyFromLine("Typ", value);
    parser.parseIntKeyFromHeader("AktivePort", &i);
    // Keys taken from the input itself: the text before its first '=' lines.
    std::string key = "FG_WIDTH";
    if (const size_t eq = text.find('='); eq != std::string_view::npos) {
        const size_t start = text.rfind('\n', eq);
        key.assign(text.substr(start == std::string_view::npos ? 0 : start + 1,
                               eq - (start == std::string_view::npos ? 0 : start + 1)));
    }
    for (int32_t port = -1; port < 3; ++port) {
        for (const char* k : {key.c_str(), "FG_WIDTH", "FG_EXPOSURE", ""}) {
            if (parser.parsePortKey(port, k, value) == 0 && std::strlen(value) >= sizeof value) {
                std::abort();
            }
            parser.parsePortIntKey(port, k, &i);
            parser.parsePortInt64Key(port, k, &l);
            parser.parsePortDoubleKey(port, k, &d);
        }
    }
    Fg_ConfigFileParser::getIntValue(key.c_str(), &i);
    Fg_ConfigFileParser::getDoubleValue(key.c_str(), &d);

    // Round trip: the first line of the input as a string value.
    const std::string line(text.substr(0, std::min(text.find('\n'), size_t{300})));
    const std::string path = px5::fuzz::scratchPath("cfg.mcf");
    bool accepted = false;
    {
        Fg_ConfigFileParser writer;
        if (!writer.setSaveFile(path.c_str())) return 0;
        writer.writePortSection(0);
        accepted = writer.writeConfigFile("FG_TEXT", line.c_str()) == 0;
        writer.wrtiteConfigFileDoubleKey("FG_DOUBLE", d);
        writer.writeConfigFileInt64Key("FG_INT64", l);
        if (writer.close() != 0) {
            // Only the refused line may fail the save, which then writes nothing.
            if (accepted) std::abort();
            Fg_ConfigFileParser none(path.c_str(), true);
            if (none.isOpen()) std::abort();
            return 0;
        }
    }
    Fg_ConfigFileParser reader(path.c_str(), true);
    if (accepted && line.find('\0') == std::string::npos) {
        if (reader.parsePortKey(0, "FG_TEXT", value) != 0 || line != value) std::abort();
    }
    int64_t l2 = 0;
    double d2 = 0;
    if (reader.parsePortInt64Key(0, "FG_INT64", &l2) != 0 || l2 != l) std::abort();
    if (reader.parsePortDoubleKey(0, "FG_DOUBLE", &d2) != 0) std::abort();
    std::remove(path.c_str());
    return 0;
}
