// Writing the port sections of a camera configuration file.
#include <cstring>
#include <variant>

#include "Configuration.h"
#include "ConfigurationCells.h"
#include "engine/AppletEngine.h"

namespace px5::applet {
namespace {

// Chooses the parser's writer from the value's alternative, not from key.kind. The final branch
// therefore handles the string alternative, the only one left after the other three tests. The key
// name is passed to the parser as the character data of key.name.
void writeValue(Fg_ConfigFileParser& parser, const ConfigKey& key, const ConfigValue& value) {
    const char* name = key.name.data();
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        parser.writeConfigFileIntKey(name, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        parser.wrtiteConfigFileDoubleKey(name, *real);
    } else if (const auto* wide = std::get_if<std::int64_t>(&value)) {
        parser.writeConfigFileInt64Key(name, *wide);
    } else {
        parser.writeConfigFile(name, std::get<std::string>(value).c_str());
    }
}

// The getter's answer in the key's kind; an int code thrown by the getter passes.
ConfigValue answer(AppletEngine& engine, std::int32_t port, const ConfigKey& key, char* text) {
    // Asks the getter for the type that key.kind names and wraps the answer in the matching
    // ConfigValue alternative. Any key kind not listed here is read as an unsigned 32-bit value
    // into an int32.
    switch (key.kind) {
        case ConfigValueKind::Double: {
            double value = 0.0;
            engine.getHandler(port, key.id, &value, PX5_TYPE_DOUBLE);
            return value;
        }
        case ConfigValueKind::Integer64: {
            std::int64_t value = 0;
            engine.getHandler(port, key.id, &value, PX5_TYPE_UINT64);
            return value;
        }
        case ConfigValueKind::Text:
            text[0] = '\0';
            engine.getHandler(port, key.id, text, PX5_TYPE_CHAR_PTR);
            // This terminator limits the string to kTextResultCapacity characters, even when the
            // getter filled the buffer without ending it. The caller's buffer must therefore hold
            // at least kTextResultCapacity + 1 characters.
            text[FgGwWrapperImpl::kTextResultCapacity] = '\0';
            return std::string(text);
        default: {
            std::int32_t value = 0;
            engine.getHandler(port, key.id, &value, PX5_TYPE_UINT);
            return value;
        }
    }
}

}  // namespace

// Writes one section per port, in port order. Each key is written once per port, provided its
// handler row has a getter. If that getter throws an int code, the key falls back to the port's
// cached field; keys that do not qualify for the fallback are left out of the file.
void saveConfiguration(AppletEngine& engine, Fg_ConfigFileParser& parser, char* text) {
    const auto keys = engine.tables().configurationKeys;
    for (std::int32_t port = 0; port < engine.tables().portCount(); ++port) {
        parser.writePortSection(port);
        for (const ConfigKey& key : keys) {
            const HandlerRow* row = engine.handlerRow(key.id);
            if (row == nullptr || row->get == nullptr) continue;
            try {
                writeValue(parser, key, answer(engine, port, key, text));
            } catch (int) {
                // The load needs the key: the value the port keeps for it.
                if (key.source != ConfigSource::Design || !key.loaded()) continue;
                // Only keys from the design source that a load reads get this fallback.
                const CachedCell cell = cachedCell(engine.portContext(port), key.name);
                // Without a cached field the key is left out. Writing cellValue of a monostate
                // cell would otherwise put a 0 in the file.
                if (!std::holds_alternative<std::monostate>(cell)) {
                    writeValue(parser, key, cellValue(cell));
                }
            }
        }
    }
}

// parameterLock is held for the whole save, so every key of every port is read under the one lock.
// The shared text buffer from textResultBuffer receives the text-kind answers.
void AppletEngine::writeParameters(Fg_ConfigFileParser& parser) {
    orva::templates::platform::CriticalSectionGuard guard(parameterLock);
    const ValuesChange change(*published);
    saveConfiguration(*this, parser, textResultBuffer());
}

}  // namespace px5::applet
