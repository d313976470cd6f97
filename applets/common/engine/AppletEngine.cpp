// The shared applet engine: port contexts, handler registry, key slots, the
// start-up steps and the handler routes of the switchboards.
#include "AppletEngine.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "ErrorCodes.h"
#include "design/DesignMetadata.h"
#include "design/KeySlots.h"
#include "rows/IdTable.h"
#include "rows/PerTableSet.h"
#include "tree/CatalogueBuilder.h"

namespace px5::applet {
namespace {

// The design-metadata step's view of an instance: texts through its SDK
// binding, what it learns into the ports' cached-value blocks.
class EngineMetadataHost : public DesignMetadataHost {
public:
    // The host holds the engine by reference, so it must not outlive it; initProcessMetadata keeps
    // it on the stack for the one metadata step.
    explicit EngineMetadataHost(AppletEngine& engine) : engine(engine) {}

    std::int32_t lookupGwParameterId(const char* name) override {
        return engine.lookupGwParameterId(name);
    }
    std::int32_t readDesignText(std::int32_t id, std::uint32_t dma,
                                std::span<char> buffer) override {
        return readWrapperDesignText(engine, id, dma, buffer);
    }
    std::int32_t portCount() override { return engine.tables().portCount(); }
    // Goes through portContext, so a port outside 0 to portCount()-1 throws kInvalidParameter
    // instead of indexing past the ports.
    PortValues& portValues(std::int32_t port) override { return engine.portContext(port).values(); }
    ParameterInfoNode* findNode(std::int32_t port, std::int32_t sdkId) override {
        return engine.findNode(port, sdkId);
    }
    // Runs each feature's startDesign hook on this one port, in the tables' feature order;
    // features without the hook are skipped.
    void startPortDesign(std::int32_t port) override {
        for (const Feature* feature : engine.tables().features) {
            if (feature->startDesign != nullptr) feature->startDesign(engine.portContext(port));
        }
    }

private:
    AppletEngine& engine;
};

}  // namespace

// The handler rows of the features that serve the table set's parameters, by
// id, the switchboard over them, the port of each DMA index and where the
// cached getters' answers lie: constant, made once per process.
struct AppletEngine::HandlerTable {
    explicit HandlerTable(const AppletTables& tables) : portByDma(portsByDma(tables)) {
        // The count includes rows filtered out below, so it is an upper bound that lets the vector
        // be sized once.
        std::size_t count = 0;
        for (const Feature* feature : tables.features)
            count += feature->handlers.size();
        handlers.reserve(count);
        for (const Feature* feature : tables.features) {
            for (const HandlerRow& row : feature->handlers) {
                // A feature may serve parameters this applet does not have.
                if (tables.standardParameter(row.id) != nullptr) handlers.push_back(row);
            }
        }
        // Sorting by id puts equal ids next to each other, which is what lets the adjacent_find
        // check below catch duplicates; that check runs only in builds without NDEBUG.
        std::sort(handlers.begin(), handlers.end(),
                  [](const HandlerRow& a, const HandlerRow& b) { return a.id < b.id; });
        // One handler row per id across all features.
        assert(std::adjacent_find(handlers.begin(), handlers.end(),
                                  [](const HandlerRow& a, const HandlerRow& b) {
                                      return a.id == b.id;
                                  }) == handlers.end());
        // Filled only after sorting ends, since the stored pointers point into `handlers` and
        // would go stale if it were reordered or grew afterwards.
        byId = IdTable<const HandlerRow*>(handlers.size());
        for (const HandlerRow& row : handlers)
            byId.insert(row.id, &row);
        // The lookup lambda captures `this`, so the switchboard answers through this table's byId
        // and is tied to this object's address.
        switchboard.emplace(tables.standardParameters,
                            [this](std::int32_t id) { return find(id); });
        // The published-values layout is sized by the switchboard's rows and by the number of DMA
        // indices.
        published.emplace(switchboard->rows(), portByDma.size());
    }

    // Example: routes {dma 0 to port 0, dma 2 to port 1} give {0, -1, 1}; routes with a negative
    // DMA index are skipped, and a later route for the same index overwrites an earlier one.
    static std::vector<std::int32_t> portsByDma(const AppletTables& tables) {
        std::vector<std::int32_t> ports;
        for (const DmaRoute& route : tables.layout.dmaMap) {
            if (route.dma < 0) continue;
            const auto dma = static_cast<std::size_t>(route.dma);
            if (dma >= ports.size()) ports.resize(dma + 1, -1);
            ports[dma] = route.port;
        }
        return ports;
    }

    const HandlerRow* find(std::int32_t id) const {
        // An id without a registered row gives null, which setHandler and getHandler turn into
        // kInvalidParameter.
        const HandlerRow* const* row = byId.find(id);
        return row != nullptr ? *row : nullptr;
    }

    std::vector<HandlerRow> handlers;  // by id, ascending
    IdTable<const HandlerRow*> byId;   // the rows of `handlers` by id
    std::optional<Switchboard> switchboard;
    std::vector<std::int32_t> portByDma;  // DMA index -> port, -1 none
    std::optional<PublishedValues::Layout> published;
};

AppletEngine::AppletEngine(const AppletTables& tables)
    : PortHost(tables),
      handlerTable(perTableSet<HandlerTable>(tables)),
      switchRows(&*handlerTable.switchboard),
      portByDma(handlerTable.portByDma),
      catalogue(catalogueIndex(tables)) {
    // Unlike portsByDma, every route is recorded here, including those with a negative DMA index.
    for (const DmaRoute& route : tables.layout.dmaMap)
        processOfDma[route.dma] = route.port;
    ports.reserve(tables.layout.ports.size());
    for (std::int32_t port = 0; port < tables.portCount(); ++port) {
        // Ports are made before resolveKeySlots and the initPort hooks below, because both walk
        // the `ports` vector.
        ports.push_back(std::make_unique<PortContext>(*this, port));
    }
    // Each instance gets its own published values, built from the layout shared by every instance
    // of the table set.
    published.emplace(*handlerTable.published);
    resolveKeySlots();
    // Hooks run feature by feature, each over all ports, and only after key slots are resolved.
    for (const Feature* feature : tables.features) {
        if (feature->initPort == nullptr) continue;
        for (auto& port : ports)
            feature->initPort(*port);
    }
}

AppletEngine::~AppletEngine() = default;

const Switchboard& AppletEngine::switchboardOf(const AppletTables& tables) {
    return *perTableSet<HandlerTable>(tables).switchboard;
}

PortContext& AppletEngine::portContext(std::int32_t port) {
    // Valid ports are 0 to ports.size()-1; anything else, negative included, throws the int code
    // kInvalidParameter.
    if (port < 0 || static_cast<std::size_t>(port) >= ports.size()) {
        throw px5::error::kInvalidParameter;
    }
    return *ports[static_cast<std::size_t>(port)];
}

const HandlerRow* AppletEngine::handlerRow(std::int32_t id) const {
    return handlerTable.find(id);
}

const SdkParameter* AppletEngine::standardRecord(std::int32_t id) const {
    const SwitchRow* row = switchRows->find(id);
    if (row == nullptr) return nullptr;
    // The description query's own row, added after the records, has none.
    const std::size_t index = rowIndex(*row);
    const std::span<const SdkParameter> records = appletTables.standardParameters;
    return index < records.size() ? &records[index] : nullptr;
}

void AppletEngine::resolveKeySlots() {
    // Both number the keys in feature order: a key's position is its slot's
    // place in each port's list.
    const KeyPositions& positions = keyPositions(appletTables);
    // Each port gets the slots of its own key place, paired with the positions that every port
    // shares.
    for (auto& port : ports)
        port->resolveKeys(keySlots(appletTables, port->keyPlace()), positions);
}

std::optional<ParameterLimits> AppletEngine::parameterLimits(std::int32_t port,
                                                             std::int32_t sdkId) const {
    const CatalogueRow* row = catalogue.row(sdkId);
    // An id without a catalogue row gives nullopt; any other id gives limits, default-constructed
    // for kinds not listed below.
    if (row == nullptr) return std::nullopt;
    ParameterLimits limits;
    switch (row->kind) {
        // All five integer kinds, arrays included, report the row's imin and imax as integer
        // limits.
        case RowKind::Integer:
        case RowKind::Integer64:
        case RowKind::IntegerArray:
        case RowKind::SignedInteger:
        case RowKind::SignedInteger64:
            limits.kind = ParameterLimits::Kind::Integer;
            limits.min = row->imin;
            limits.max = row->imax;
            break;
        case RowKind::Double:
            limits.kind = ParameterLimits::Kind::Double;
            limits.dmin = row->dmin;
            limits.dmax = row->dmax;
            break;
        case RowKind::Enumeration: {
            limits.kind = ParameterLimits::Kind::Enumeration;
            // Enumeration entries can differ by port, so the slice of the shared enumEntries is
            // chosen for this port.
            const EnumSlice slice = enumerationSlice(appletTables, *row, port);
            limits.entries = appletTables.enumEntries.subspan(slice.first, slice.count);
            break;
        }
        default:
            break;
    }
    return limits;
}

void AppletEngine::runStartUpSteps(std::uint32_t flags) {
    // Order matters: the ids and the tree need the registries, and metadata and defaults run last.
    // Example: flags 1 or 3 skip the defaults, while flags 2 still applies them.
    buildParameterAndEventRegistries();
    resolveGwParameterIds();
    buildParameterTree();
    initProcessMetadata();
    if ((flags & 1u) == 0) {
        applyDefaultValues();
    }
}

void AppletEngine::initProcessMetadata() {
    // Held for the whole step, because the metadata step writes into the ports' cached-value
    // blocks.
    const ValuesChange change(*published);
    EngineMetadataHost host(*this);
    runDesignMetadataStep(host, appletTables.metadata);
}

void AppletEngine::buildParameterTree() {
    OptionalSections sections;
    sections.registerAccess = directRegisterAccessEnabled;
    sections.registers = registers;
    // The design root and exposed names are passed only when at least one DGWA_ name was exposed;
    // otherwise those sections stay as default-constructed.
    if (!exposedGwParameterIdByName.empty()) {
        sections.designRoot = getSdkParameterInfo();
        sections.exposed = &exposedGwParameterIdByName;
    }
    buildParameterTrees(getParameterInfoTree(), parameterNodeIndex, appletTables,
                        appletTables.portCount(), sections);
    // Nodes are indexed only after every port's tree is built.
    indexNodes();
}

// ---- Handler entry points

void AppletEngine::setHandler(std::int32_t port, std::int32_t id, const void* value,
                              std::int32_t type, bool throwOnError) {
    const HandlerRow* row = handlerRow(id);
    // A missing row or setter throws before any ValuesChange is made.
    if (row == nullptr || row->set == nullptr) throw px5::error::kInvalidParameter;
    const ValuesChange change(*published);
    row->set(portContext(port), value, type, throwOnError);
}

void AppletEngine::getHandler(std::int32_t port, std::int32_t id, void* value, std::int32_t type) {
    const HandlerRow* row = handlerRow(id);
    if (row == nullptr || row->get == nullptr) throw px5::error::kInvalidParameter;
    // A cached getter runs without a ValuesChange. Its answer is not written into the published
    // values here; only dispatchGetParameter does that.
    if (row->cachedBytes != 0) {
        row->get(portContext(port), value, type);
        return;
    }
    // A getter that is not a cached one may change what the port keeps.
    const ValuesChange change(*published);
    row->get(portContext(port), value, type);
}

}  // namespace px5::applet
