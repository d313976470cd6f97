// Reading the port sections of a camera configuration file back: every
// port's keys are read first; then, port after port, pass 1 stores and pass 2
// applies.
#include <charconv>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "Configuration.h"
#include "ConfigurationCells.h"
#include "ErrorCodes.h"
#include "engine/AppletEngine.h"
#include "handlers/TextRules.h"
#include "logging.h"
#include "rows/PerTableSet.h"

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

// A value as the warning of a refused key shows it: a number as the file
// holds it, a text in apostrophes.
void writeValue(std::ostream& out, const ConfigValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        out << *integer;
    } else if (const auto* wide = std::get_if<std::int64_t>(&value)) {
        out << *wide;
    } else if (const auto* real = std::get_if<double>(&value)) {
        char text[32];
        const auto end =
            std::to_chars(text, text + sizeof text, *real, std::chars_format::general, 12);
        out.write(text, end.ptr - text);
    } else {
        out << '\'' << std::get<std::string>(value) << '\'';
    }
}

// What a load needs of each key of a table set's list beyond the key row,
// found by name once per process: the keys applied right after it (those
// whose applyAfter names it, in list order), its cached field's accessor and
// the record of the parameter its condition reads.
struct KeyPlan {
    explicit KeyPlan(const AppletTables& tables)
        : followers(tables.configurationKeys.size()),
          cells(tables.configurationKeys.size()),
          conditions(tables.configurationKeys.size()) {
        const std::span<const ConfigKey> keys = tables.configurationKeys;
        for (std::size_t j = 0; j < keys.size(); ++j) {
            cells[j] = cellAccessor(keys[j].name);
            if (!keys[j].when.name.empty()) {
                conditions[j] = tables.standardParameter(keys[j].when.name);
            }
            if (!keys[j].applied() || keys[j].applyAfter.empty()) continue;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (keys[i].name == keys[j].applyAfter) followers[i].push_back(j);
            }
        }
    }
    std::vector<std::vector<std::size_t>> followers;
    std::vector<CellAccessor> cells;
    std::vector<const SdkParameter*> conditions;  // null: none, or no such record
};

class PortLoad {
public:
    PortLoad(AppletEngine& engine, const Fg_ConfigFileParser& parser, std::int32_t port)
        : engine(engine),
          parser(parser),
          port(port),
          keys(engine.tables().configurationKeys),
          plan(perTableSet<KeyPlan>(engine.tables())),
          rows(keys.size()),
          values(keys.size()),
          cells(keys.size()),
          before(keys.size()),
          refused(keys.size(), false) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            rows[i] = engine.handlerRow(keys[i].id);
    }

    // Reads every key of the port's section that the load uses; false, with
    // nothing stored or applied, when one is missing.
    bool read() {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!keys[i].loaded() || !inFile(i)) continue;
            values[i] = readValue(keys[i]);
            if (!values[i]) return false;
        }
        return true;
    }

    // Stores and applies what read() found.
    void run() {
        storePass();
        applyPass();
    }

private:
    // The key's value in this port's section, or nothing when it is missing.
    std::optional<ConfigValue> readValue(const ConfigKey& key) const {
        const char* name = key.name.data();
        switch (key.kind) {
            case ConfigValueKind::Double: {
                double value = 0.0;
                if (parser.parsePortDoubleKey(port, name, &value) != 0) return std::nullopt;
                return value;
            }
            case ConfigValueKind::Integer64: {
                std::int64_t value = 0;
                if (parser.parsePortInt64Key(port, name, &value) != 0) return std::nullopt;
                return value;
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

    // Key i's value as the load uses it now: a double is compared with the
    // range the parameter has at this moment.
    ConfigValue valueOf(std::size_t i) const {
        const ConfigValue& value = *values[i];
        if (const auto* real = std::get_if<double>(&value)) {
            return snappedToBound(*real, engine.parameterLimits(port, keys[i].id));
        }
        return value;
    }

    // A text the file cannot carry is refused whatever the key; a stored value
    // no setter of the load is sure to check must lie in the parameter's range.
    bool acceptedForStore(const ConfigKey& key, const ConfigValue& value) const {
        if (const auto* text = std::get_if<std::string>(&value)) {
            return px5::image_path::textValueAccepted(key.name, text->c_str());
        }
        return !key.checkedWhenStored() || withinRange(value, engine.parameterLimits(port, key.id));
    }

    void storePass() {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const ConfigKey& key = keys[i];
            if (!key.stored() || !inFile(i)) continue;
            const ConfigValue value = valueOf(i);
            const CellAccessor accessor = plan.cells[i];
            cells[i] =
                accessor != nullptr ? accessor(engine.portContext(port).values()) : CachedCell{};
            before[i] = cellValue(cells[i]);
            if (!acceptedForStore(key, value)) {
                refused[i] = true;
                warnRefused(key, value, px5::error::kValueNotAccepted);
                continue;
            }
            storeInCell(cells[i], value);
        }
    }

    // A key of a parameter the applet has no handlers for is not in its files.
    bool inFile(std::size_t i) const { return rows[i] != nullptr; }

    void applyPass() {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].applied() && keys[i].applyAfter.empty()) applyWithFollowers(i);
        }
    }

    // Key i, then the keys applied after it (and theirs), in list order.
    void applyWithFollowers(std::size_t i) {
        apply(i);
        for (const std::size_t j : plan.followers[i])
            applyWithFollowers(j);
    }

    // Key i's condition: the value its parameter has now.
    bool conditionHolds(std::size_t i) const {
        const ConfigCondition& when = keys[i].when;
        if (when.name.empty()) return true;
        const SdkParameter* record = plan.conditions[i];
        if (record == nullptr) return false;
        std::int32_t value = 0;
        try {
            engine.getHandler(port, record->id, value);
        } catch (int) {
            return false;
        }
        return value == when.value;
    }

    void apply(std::size_t i) {
        const ConfigKey& key = keys[i];
        if (!inFile(i) || !conditionHolds(i)) return;
        if (rows[i]->set == nullptr) return;
        const ConfigValue value = valueOf(i);
        try {
            if (const auto* integer = std::get_if<std::int32_t>(&value)) {
                engine.setHandler(port, key.id, *integer, true);
            } else if (const auto* real = std::get_if<double>(&value)) {
                engine.setHandler(port, key.id, *real, true);
            } else if (const auto* wide = std::get_if<std::int64_t>(&value)) {
                engine.setHandler(port, key.id, wide, PX5_TYPE_UINT64, true);
            } else {
                engine.setHandler(port, key.id, std::get<std::string>(value).c_str(),
                                  PX5_TYPE_CHAR_PTR, true);
            }
        } catch (int code) {
            // Refused: the field gets back what it held before the load.
            if (key.stored()) storeInCell(cells[i], before[i]);
            if (!refused[i]) warnRefused(key, value, code);
            refused[i] = true;
        }
    }

    // The warning that the port keeps the key's value from before the load.
    void warnRefused(const ConfigKey& key, const ConfigValue& value, std::int32_t code) const {
        orva::tools::logging::logMessage(
            engine.getLogger(), orva::tools::logging::kLevelWarning, [&](std::ostream& text) {
                text << "configuration load: port " << static_cast<char>('A' + port)
                     << " keeps its value of " << key.name << ": the file's value ";
                writeValue(text, value);
                text << " was refused (" << code << ")";
            });
    }

    AppletEngine& engine;
    const Fg_ConfigFileParser& parser;
    const std::int32_t port;
    const std::span<const ConfigKey> keys;
    const KeyPlan& plan;
    std::vector<const HandlerRow*> rows;             // by key; null: not in the applet's files
    std::vector<std::optional<ConfigValue>> values;  // read(): the file's value of each key
    std::vector<CachedCell> cells;
    std::vector<ConfigValue> before;
    std::vector<bool> refused;  // a refusal already warned of
};

}  // namespace

bool loadConfiguration(AppletEngine& engine, const Fg_ConfigFileParser& parser) {
    if (engine.tables().configurationKeys.empty()) return false;
    std::vector<PortLoad> ports;
    ports.reserve(static_cast<std::size_t>(engine.tables().portCount()));
    for (std::int32_t port = 0; port < engine.tables().portCount(); ++port) {
        ports.emplace_back(engine, parser, port);
        if (!ports.back().read()) return false;
    }
    for (PortLoad& port : ports) {
        port.run();
    }
    return true;
}

bool AppletEngine::readParameters(Fg_ConfigFileParser& parser) {
    orva::templates::platform::CriticalSectionGuard guard(parameterLock);
    const ValuesChange change(*published);
    return loadConfiguration(*this, parser);
}

}  // namespace px5::applet
