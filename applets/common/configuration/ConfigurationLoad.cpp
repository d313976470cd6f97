// Reading the port sections of a camera configuration file back: pass 1
// stores, pass 2 applies.
#include <charconv>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Configuration.h"
#include "ConfigurationCells.h"
#include "engine/AppletEngine.h"

namespace px5::applet {
namespace {

// A double the save wrote for a range's bound reads back as the bound's
// 12-digit text, which may lie just outside the range (the smallest trigger
// rate does): such a value is taken as the bound itself.
double snappedToBound(double value, const std::optional<ParameterLimits>& limits) {
    if (!limits || limits->kind != ParameterLimits::Kind::Double) return value;
    auto asWritten = [](double bound) {
        char text[32];
        const auto end =
            std::to_chars(text, text + sizeof text - 1, bound, std::chars_format::general, 12);
        *end.ptr = '\0';
        double read = 0.0;
        Fg_ConfigFileParser::getDoubleValue(text, &read);
        return read;
    };
    if (value < limits->dmin && value == asWritten(limits->dmin)) return limits->dmin;
    if (value > limits->dmax && value == asWritten(limits->dmax)) return limits->dmax;
    return value;
}

bool withinRange(const ConfigValue& value, const std::optional<ParameterLimits>& limits) {
    if (!limits) return true;
    if (const auto* real = std::get_if<double>(&value)) {
        if (limits->kind != ParameterLimits::Kind::Double) return true;
        return *real >= limits->dmin && *real <= limits->dmax;
    }
    const auto* integer = std::get_if<std::int32_t>(&value);
    if (integer == nullptr) return true;
    switch (limits->kind) {
        case ParameterLimits::Kind::Enumeration:
            for (const EnumEntry& entry : limits->entries) {
                if (entry.value == *integer) return true;
            }
            return false;
        case ParameterLimits::Kind::Integer: {
            // The row's 32-bit words, compared as signed numbers when they
            // form a signed range and as unsigned ones otherwise.
            const auto min = static_cast<std::int32_t>(limits->min);
            const auto max = static_cast<std::int32_t>(limits->max);
            if (min <= max) return *integer >= min && *integer <= max;
            const auto word = static_cast<std::uint32_t>(*integer);
            return word >= static_cast<std::uint32_t>(min) &&
                   word <= static_cast<std::uint32_t>(max);
        }
        default:
            return true;
    }
}

class PortLoad {
public:
    PortLoad(AppletEngine& engine, const Fg_ConfigFileParser& parser, std::int32_t port)
        : engine(engine),
          parser(parser),
          port(port),
          keys(engine.tables().configurationKeys),
          cells(keys.size()),
          before(keys.size()) {}

    bool run() { return storePass() && applyPass(); }

private:
    // The key's value in this port's section, or nothing when it is missing.
    std::optional<ConfigValue> read(const ConfigKey& key) const {
        const char* name = key.name.data();
        switch (key.kind) {
            case ConfigValueKind::Double: {
                double value = 0.0;
                if (parser.parsePortDoubleKey(port, name, &value) != 0) return std::nullopt;
                return snappedToBound(value, engine.parameterLimits(port, key.id));
            }
            case ConfigValueKind::Text: {
                char value[Fg_ConfigFileParser::kValueSize] = {};
                if (parser.parsePortKey(port, name, value) != 0) return std::nullopt;
                return std::string(value);
            }
            default: {
                std::int32_t value = 0;
                if (parser.parsePortIntKey(port, name, &value) != 0) return std::nullopt;
                return value;
            }
        }
    }

    bool storePass() {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const ConfigKey& key = keys[i];
            if (!key.stored() || !inFile(key)) continue;
            const std::optional<ConfigValue> value = read(key);
            if (!value) return false;
            cells[i] = cachedCell(engine.portContext(port), key.name);
            before[i] = cellValue(cells[i]);
            if (key.checkedWhenStored() &&
                !withinRange(*value, engine.parameterLimits(port, key.id))) {
                continue;
            }
            storeInCell(cells[i], *value);
        }
        return true;
    }

    // A key of a parameter the applet has no handlers for is not in its files.
    bool inFile(const ConfigKey& key) const { return engine.handlerRow(key.id) != nullptr; }

    bool applyPass() {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].applied() && keys[i].applyAfter.empty() && !applyWithFollowers(i)) {
                return false;
            }
        }
        return true;
    }

    // Key i, then the keys applied after it (and theirs), in list order.
    bool applyWithFollowers(std::size_t i) {
        if (!apply(i)) return false;
        for (std::size_t j = 0; j < keys.size(); ++j) {
            if (keys[j].applied() && keys[j].applyAfter == keys[i].name && !applyWithFollowers(j)) {
                return false;
            }
        }
        return true;
    }

    bool conditionHolds(const ConfigCondition& when) const {
        if (when.name.empty()) return true;
        const SdkParameter* record = engine.tables().standardParameter(when.name);
        if (record == nullptr) return false;
        std::int32_t value = 0;
        try {
            engine.getHandler(port, record->id, value);
        } catch (int) {
            return false;
        }
        return value == when.value;
    }

    bool apply(std::size_t i) {
        const ConfigKey& key = keys[i];
        if (!inFile(key) || !conditionHolds(key.when)) return true;
        const std::optional<ConfigValue> value = read(key);
        if (!value) return false;
        const HandlerRow* row = engine.handlerRow(key.id);
        if (row->set == nullptr) return true;
        try {
            if (const auto* integer = std::get_if<std::int32_t>(&*value)) {
                engine.setHandler(port, key.id, *integer, true);
            } else if (const auto* real = std::get_if<double>(&*value)) {
                engine.setHandler(port, key.id, *real, true);
            } else {
                engine.setHandler(port, key.id, std::get<std::string>(*value).c_str(),
                                  PX5_TYPE_CHAR_PTR, true);
            }
        } catch (int) {
            // Refused: the field gets back what it held before the load.
            if (key.stored()) storeInCell(cells[i], before[i]);
        }
        return true;
    }

    AppletEngine& engine;
    const Fg_ConfigFileParser& parser;
    const std::int32_t port;
    const std::span<const ConfigKey> keys;
    std::vector<CachedCell> cells;
    std::vector<ConfigValue> before;
};

}  // namespace

bool loadConfiguration(AppletEngine& engine, const Fg_ConfigFileParser& parser) {
    if (engine.tables().configurationKeys.empty()) return false;
    for (std::int32_t port = 0; port < engine.tables().portCount(); ++port) {
        if (!PortLoad(engine, parser, port).run()) return false;
    }
    return true;
}

}  // namespace px5::applet
