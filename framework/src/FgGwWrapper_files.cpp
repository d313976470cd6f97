// The wrapper's configuration-file save and load and its XML export.
#include <cstring>
#include <new>
#include <string>

#include "ErrorCodes.h"
#include "FgGwWrapper.h"
#include "Fg_ConfigFileParser.h"
#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"

// The handle is ignored. The header and fixed keys come first, then the parameters, and AktivePort
// is always written as 0. Only std::bad_alloc is caught; any other exception leaves the call. The
// result is recorded as the last error.
int32_t FgGwWrapper::saveConfig(Grablib5Handle* /*handle*/, const char* path) {
    int32_t result = px5::error::kOk;
    try {
        Fg_ConfigFileParser parser;
        // A save file that cannot be set gives kFileNotWritable and nothing is written.
        if (!parser.setSaveFile(path)) {
            result = px5::error::kFileNotWritable;
        } else {
            parser.writeConfigFileHeader();
            parser.writeConfigFile("Hersteller", getVendorName());
            parser.writeConfigFile("Typ", getTypeName());
            parser.writeConfigFile("Version", getVersion());
            parser.writeConfigFileIntKey("LoadAppletId", getLoadAppletId());
            parser.writeConfigFileIntKey("AktivePort", 0);
            writeParameters(parser);
            // Any line that could not be written, or written so that it reads
            // back as written, fails the save.
            if (parser.close() != 0) result = px5::error::kFileNotWritable;
        }
    } catch (const std::bad_alloc&) {
        result = px5::error::kNoMemory;
    }
    return setLastError(result);
}

// The checks run in order, and the first failure stops the rest. Hersteller must only be present,
// since its value is overwritten by Typ. Typ must equal this instance's type name. AktivePort must
// parse from the header. Only then are parameters read, so a file of another type never changes
// any of them.
int32_t FgGwWrapper::loadConfig(Grablib5Handle* /*handle*/, const char* path) {
    int32_t result = px5::error::kOk;
    try {
        Fg_ConfigFileParser parser(path, true);
        char value[Fg_ConfigFileParser::kValueSize];
        int32_t activePort = 0;
        const char* typeName = getTypeName();
        // The parser opened and read the file once; it has none when the path
        // holds no ".mcf" or names no readable regular file.
        if (!parser.isOpen()) {
            result = px5::error::kConfigFileMissing;
        } else if (parser.parseKeyFromLine("Hersteller", value) != 0 ||
                   parser.parseKeyFromLine("Typ", value) != 0 || typeName == nullptr ||
                   std::strcmp(value, typeName) != 0 ||
                   parser.parseIntKeyFromHeader("AktivePort", &activePort) != 0 ||
                   !readParameters(parser)) {
            result = px5::error::kConfigContentInvalid;
        }
    } catch (const std::bad_alloc&) {
        result = px5::error::kNoMemory;
    }
    return setLastError(result);
}

// The cache grows to the tree's port count, but port itself is not range-checked here;
// getParameterInfoXML first checks it through getRoot. A version of 0 is never treated as current,
// so it renders every time.
const std::string& FgGwWrapper::xmlOf(int32_t port) {
    const ParameterInfoTree& tree = getParameterInfoTree();
    if (renderedXml.size() < static_cast<size_t>(tree.getPortCount())) {
        renderedXml.resize(static_cast<size_t>(tree.getPortCount()));
    }
    RenderedXml& kept = renderedXml[static_cast<size_t>(port)];
    const uint64_t version = descriptionVersion();
    if (version == 0 || kept.version != version || kept.revision != tree.revision()) {
        // Records changed in place since the last render only have their
        // parts rendered again; a new structure renders the whole document.
        const bool sameStructure =
            version != 0 && kept.version != 0 && kept.revision == tree.revision();
        // If rendering throws, the version stays 0, so the next call renders the whole document
        // again instead of refreshing half-built output.
        kept.version = 0;  // nothing kept while rendering
        const char* model = getTypeName();
        const std::string_view modelName = model != nullptr ? model : "";
        if (sameStructure) {
            kept.document.refresh(tree, modelName, port);
        } else {
            kept.document.render(tree, modelName, port);
        }
        // The version and revision are stored only after rendering completes, so they always
        // describe the text held in document.
        kept.version = version;
        kept.revision = tree.revision();
    }
    return kept.document.text();
}

// With a null buffer, the call only reports the needed size, text length plus one. With a buffer,
// length must exceed the text. For example, 10 characters with *length 16 copies 11 bytes, zeroes
// the other 5 and sets *length to 11, while *length 10 gives kNoMemory and leaves *length
// unchanged.
int32_t FgGwWrapper::getParameterInfoXML(AppletBoardRecord* /*record*/, int32_t port, char* buffer,
                                         uint32_t* length) {
    if (length == nullptr) return setLastError(px5::error::kInvalidParameter);
    if (buffer != nullptr && *length == 0) return setLastError(px5::error::kNoMemory);
    const ParameterInfoTree& tree = getParameterInfoTree();
    if (tree.getRoot(port) == nullptr) return setLastError(px5::error::kInvalidPort);
    const std::string* rendered = nullptr;
    try {
        rendered = &xmlOf(port);
    } catch (const std::bad_alloc&) {
        return setLastError(px5::error::kNoMemory);
    }
    const std::string& text = *rendered;
    // Sizes of UINT32_MAX and above are rejected, so text.size() + 1 always fits in the uint32_t
    // length.
    if (text.size() >= UINT32_MAX) return setLastError(px5::error::kNoMemory);
    if (buffer != nullptr) {
        if (text.size() >= *length) return setLastError(px5::error::kNoMemory);
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        std::memset(buffer + text.size() + 1, 0, *length - text.size() - 1);
    }
    *length = static_cast<uint32_t>(text.size() + 1);
    return setLastError(px5::error::kOk);
}
