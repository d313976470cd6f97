// The registries and identity of an applet instance, all from its tables:
// standard names, ids and index order, the DRA_ register entries while direct
// register access is on, the DGWA_ design-parameter entries chosen in
// inspect.conf or by ORVA_ENABLE_DGWA, the descriptions of every port, the
// event masks, and the resolution of the design-parameter ids.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AppletEngine.h"
#include "boardapi/cfgrun.h"
#include "logging.h"
#include "rows/PerTableSet.h"

namespace px5::applet {
namespace {

using orva::tools::logging::kLevelWarning;

// At most this many design events take part (one bit each of a 64-bit mask).
constexpr std::int32_t kMaxDesignEvents = 64;

// The standard parameters' names (the table's literals) and ids.
std::vector<std::pair<std::string_view, std::int32_t>> standardIds(const AppletTables& tables) {
    std::vector<std::pair<std::string_view, std::int32_t>> ids;
    ids.reserve(tables.standardParameters.size());
    for (const SdkParameter& parameter : tables.standardParameters) {
        ids.emplace_back(parameter.name, parameter.id);
    }
    return ids;
}

// Those ids by name, made once per process for each table set.
struct StandardIdsByName {
    explicit StandardIdsByName(const AppletTables& tables) : ids(standardIds(tables)) {}
    FgGwWrapperImpl::IdsByName ids;
};

}  // namespace

// ---- Identity

const char* AppletEngine::getVendorName() const {
    return appletTables.identity.vendorName.data();
}

const char* AppletEngine::getTypeName() const {
    return appletTables.identity.fixedName.data();
}

const char* AppletEngine::getVersion() const {
    return appletTables.identity.version.data();
}

std::int32_t AppletEngine::getLoadAppletId() const {
    return appletTables.identity.loadAppletId;
}

// ---- Registries

void AppletEngine::buildParameterAndEventRegistries() {
    markAllDesignParameters();
    if (directRegisterAccessEnabled) {
        // The register names join the standard ones; the instance keeps them.
        std::vector<std::pair<std::string_view, std::int32_t>> ids = standardIds(appletTables);
        addRegisterNames(ids);
        parameterIdByName = IdsByName(std::move(ids));
    } else {
        parameterIdByName = perTableSet<StandardIdsByName>(appletTables).ids;
    }
    addExposedDesignParameters();
    buildIndexOrder();
    buildEventMaps();
}

void AppletEngine::markAllDesignParameters() {
    if (!isSwitchedOn(std::getenv("ORVA_ENABLE_DGWA"))) return;
    const std::string prefix = appletName + "::";
    forEachDesignRecord(getSdkParameterInfo(), [&](const ParameterInfoNode& record) {
        if (isMirroredKind(record.kind) && record.name != nullptr) {
            inspectionConfig.set(prefix + record.name, "On");
        }
    });
}

void AppletEngine::addRegisterNames(std::vector<std::pair<std::string_view, std::int32_t>>& ids) {
    // Nameless registers and ids that would leave the register id range are
    // left out here and in the catalogue alike.
    registers = readRegisterList(cfgrunRegisterQueries(), getHapHandle());
    for (const RegisterDescription& reg : registers) {
        ids.emplace_back(keptNames.emplace_back("DRA_" + reg.name),
                         kRegisterIdBase + static_cast<std::int32_t>(reg.id));
    }
}

void AppletEngine::addExposedDesignParameters() {
    const std::string prefix = appletName + "::";
    for (const std::string& key : inspectionConfig.keysOfSection(appletName)) {
        if (!isSwitchedOn(inspectionConfig.get(prefix + key).c_str())) continue;
        // Below 1 the SDK library does not know the name (0), or has no
        // lookup at all (-12).
        const std::int32_t id = lookupGwParameterId(key.c_str());
        if (id < 1 || id > std::numeric_limits<std::int32_t>::max() - kDesignIdBase) continue;
        exposedGwParameterIdByName["DGWA_" + key] = kDesignIdBase + id;
    }
}

void AppletEngine::buildIndexOrder() {
    parameterNameByIndex.reserve(appletTables.standardParameters.size() + registers.size() +
                                 exposedGwParameterIdByName.size());
    for (const SdkParameter& parameter : appletTables.standardParameters) {
        parameterNameByIndex.push_back(parameter.name);
    }
    // The register names addRegisterNames kept, in the same order.
    for (const std::string& name : keptNames) {
        parameterNameByIndex.push_back(name);
    }
    // Ascending byte order of the names, which is the order of the keys.
    for (const auto& [name, id] : exposedGwParameterIdByName) {
        parameterNameByIndex.push_back(name);
    }
}

// Every port answers from the one constant table: nothing is copied.
std::optional<std::string_view> AppletEngine::parameterDescription(std::int32_t,
                                                                   std::string_view name) const {
    for (const SdkParameter& parameter : appletTables.standardParameters) {
        if (parameter.name == name) return parameter.description;
    }
    return std::nullopt;
}

EventMaps mapDesignEvents(EventDescriptorQuery query, std::uint32_t hap,
                          std::span<const SdkEvent> rows) {
    // A descriptor stays readable only until the next call: names are copied
    // at once.
    std::vector<std::string> names;
    std::vector<std::int32_t> kinds;
    for (std::int32_t i = 0; i < kMaxDesignEvents; ++i) {
        const HapEventDescriptor* descriptor = query(hap, i);
        if (descriptor == nullptr) break;
        names.emplace_back(descriptor->name != nullptr ? descriptor->name : "");
        kinds.push_back(descriptor->kind);
    }

    EventMaps maps;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (kinds[i] != 1 || names[i].empty()) continue;
        const std::uint64_t mask = std::uint64_t{1} << i;
        maps.maskByName[names[i]] = mask;
        maps.nameByMask[mask] = names[i];
    }
    for (const SdkEvent& row : rows) {
        const auto found = std::find(names.begin(), names.end(), row.designName);
        if (row.designName.empty() || found == names.end()) {
            maps.missing.push_back(row.designName);
            continue;
        }
        const std::uint64_t mask = std::uint64_t{1} << (found - names.begin());
        maps.maskByName[std::string(row.sdkName)] = mask;
        maps.nameByMask[mask] = std::string(row.sdkName);
    }
    return maps;
}

void AppletEngine::buildEventMaps() {
    EventMaps maps = mapDesignEvents(cfgrun_event_descriptor, getHapHandle(), appletTables.events);
    for (std::string_view name : maps.missing) {
        ORVA_LOG(getLogger(), kLevelWarning,
                 "cannot retrieve event id for internal event: '" << name << "'");
    }
    eventMaskByName = std::move(maps.maskByName);
    eventNameByMask = std::move(maps.nameByMask);
}

// ---- Design-parameter ids

void AppletEngine::resolveGwParameterIds() {
    holdSdkSet();
    const std::span<const GwParameter> table = appletTables.designParameters;
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        // The table's names are literals: NUL-terminated.
        const char* name = table[slot].name.data();
        gwParameterIds[slot] = lookupGwParameterId(name);
        if (gwParameterIds[slot] < 1) {
            ORVA_LOG(getLogger(), kLevelWarning,
                     "cannot retrieve GW id for GW parameter: '" << name << "'");
        }
    }
}

}  // namespace px5::applet
