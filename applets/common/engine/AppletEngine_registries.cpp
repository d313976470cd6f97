// The registries and identity of an applet instance, all from its tables:
// standard names, ids and index order, the DRA_ register entries while direct
// register access is on, the DGWA_ design-parameter entries chosen in
// inspect.conf or by ORVA_ENABLE_DGWA, the descriptions of every port, the
// event masks, and the resolution of the design-parameter ids.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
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

namespace {

// The names and kinds of a design's events, by index.
struct DesignEventList {
    std::vector<std::string> names;
    std::vector<std::int32_t> kinds;
};

EventMaps mapEvents(const DesignEventList& events, std::span<const SdkEvent> rows) {
    const std::vector<std::string>& names = events.names;
    EventMaps maps;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (events.kinds[i] != 1 || names[i].empty()) continue;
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

// What a design's events gave: the list read, the registry and the rows
// missing from it. Never changed once made.
struct KnownDesignEvents {
    DesignEventList list;
    FgGwWrapperImpl::EventRegistry registry;
    std::vector<std::string_view> missing;
};

// The events of the design a table set's instances met last, for each table
// set: an instance whose design reports the same events shares what they
// gave instead of making it again.
class DesignEventCache {
public:
    explicit DesignEventCache(const AppletTables&) {}

    std::shared_ptr<const KnownDesignEvents> last() const {
        const std::lock_guard guard(mutex);
        return known;
    }
    void keep(std::shared_ptr<const KnownDesignEvents> events) const {
        const std::lock_guard guard(mutex);
        known = std::move(events);
    }

private:
    mutable std::mutex mutex;
    mutable std::shared_ptr<const KnownDesignEvents> known;
};

// Asks for every descriptor once, in index order, as mapDesignEvents does;
// `known` when the design reports the same names and kinds, else what the
// reported ones give.
std::shared_ptr<const KnownDesignEvents> readDesignEvents(
    EventDescriptorQuery query, std::uint32_t hap, std::span<const SdkEvent> rows,
    std::shared_ptr<const KnownDesignEvents> known) {
    // A descriptor stays readable only until the next call: names are
    // compared or copied at once.
    DesignEventList read;
    bool same = known != nullptr;
    const auto keepKnown = [&](std::size_t count) {
        read.names.assign(known->list.names.begin(),
                          known->list.names.begin() + static_cast<std::ptrdiff_t>(count));
        read.kinds.assign(known->list.kinds.begin(),
                          known->list.kinds.begin() + static_cast<std::ptrdiff_t>(count));
    };
    std::size_t count = 0;
    for (; count < static_cast<std::size_t>(kMaxDesignEvents); ++count) {
        const HapEventDescriptor* descriptor = query(hap, static_cast<std::int32_t>(count));
        if (descriptor == nullptr) break;
        const char* name = descriptor->name != nullptr ? descriptor->name : "";
        if (same) {
            if (count < known->list.names.size() && known->list.names[count] == name &&
                known->list.kinds[count] == descriptor->kind) {
                continue;
            }
            same = false;
            keepKnown(count);
        }
        read.names.emplace_back(name);
        read.kinds.push_back(descriptor->kind);
    }
    if (same && count == known->list.names.size()) return known;
    if (same) keepKnown(count);
    EventMaps maps = mapEvents(read, rows);
    return std::make_shared<const KnownDesignEvents>(
        KnownDesignEvents{std::move(read),
                          {std::move(maps.maskByName), std::move(maps.nameByMask)},
                          std::move(maps.missing)});
}

}  // namespace

EventMaps mapDesignEvents(EventDescriptorQuery query, std::uint32_t hap,
                          std::span<const SdkEvent> rows) {
    const std::shared_ptr<const KnownDesignEvents> events =
        readDesignEvents(query, hap, rows, nullptr);
    return {events->registry.maskByName, events->registry.nameByMask, events->missing};
}

void AppletEngine::buildEventMaps() {
    const DesignEventCache& cache = perTableSet<DesignEventCache>(appletTables);
    const std::shared_ptr<const KnownDesignEvents> last = cache.last();
    const std::shared_ptr<const KnownDesignEvents> events =
        readDesignEvents(cfgrun_event_descriptor, getHapHandle(), appletTables.events, last);
    if (events != last) cache.keep(events);
    for (std::string_view name : events->missing) {
        ORVA_LOG(getLogger(), kLevelWarning,
                 "cannot retrieve event id for internal event: '" << name << "'");
    }
    eventRegistry = std::shared_ptr<const EventRegistry>(events, &events->registry);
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
