// LUT files: every section marker on arbitrary content; a table that is
// accepted writes back and reads again unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "FuzzScratch.h"
#include "LutFileParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Each marker is parsed from the same input on its own; a parse that answers nonzero skips
    // that marker, so only accepted tables reach the round trip below.
    for (const char* marker : {"[red]", "[green]", "[blue]", "[gray]"}) {
        LutTable table;
        if (LutFileParser::parseLut(text, table, marker, LutFileParser::kAnyCount) != 0) continue;
        // An accepted table must report a non-negative count and, when it has any elements, a
        // value buffer to hold them.
        if (table.nrOfElements < 0 || (table.nrOfElements > 0 && table.values == nullptr)) {
            std::abort();
        }
        const std::string path = px5::fuzz::scratchPath("gray.lut");
        LutFileParser parser;
        // Whatever section the table came from, it is written as a gray table to the same scratch
        // path each time; a write or close that fails skips the check instead of aborting.
        if (parser.writeGrayLut(path.c_str(), table) != 0 || parser.closeFile() != 0) continue;
        LutTable again;
        // The read asks for exactly the written count; header fields must match and values compare
        // bytewise, with memcmp only when there are elements, since an empty table may hold no
        // buffer.
        if (parser.readLut(path.c_str(), again, "[gray]", table.nrOfElements) != 0 ||
            again.id != table.id || again.format != table.format || again.number != table.number ||
            again.nrOfElements != table.nrOfElements ||
            (table.nrOfElements > 0 &&
             std::memcmp(again.values, table.values,
                         sizeof(int32_t) * static_cast<size_t>(table.nrOfElements)) != 0)) {
            std::abort();
        }
        std::remove(path.c_str());
    }
    return 0;
}
