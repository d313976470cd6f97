// The dual base area applet instance: registries, design-parameter ids, raw
// accessors, trees, design metadata and identity, all from the variant's tables.
#include "DualAreaWrapper.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_set>

#include "DualAreaEvents.h"
#include "DualAreaIdentity.h"
#include "DualAreaSdkParameters.h"
#include "DualAreaWiring.h"
#include "ErrorCodes.h"
#include "Fg_ConfigFileParser.h"
#include "TextUtilities.h"
#include "boardapi/cfgrun.h"
#include "logging.h"

namespace px5::dual_area {
namespace {

using orva::tools::logging::kLevelWarning;

// "yes", "true", "on" or "1" in any letter case, the whole text.
bool isSwitchedOn(std::string_view value) {
    for (std::string_view word : {"yes", "true", "on", "1"}) {
        if (equalsIgnoringCase(value, word)) return true;
    }
    return false;
}

// At most this many design events take part (one bit each of a 64-bit mask).
constexpr int32_t kMaxDesignEvents = 64;

}  // namespace

DualAreaWrapper::DualAreaWrapper(DualAreaVariant variant)
    : AppletEngine(px5::dual_area::appletTables(variant)),
      designState{PortDesignState(variant), PortDesignState(variant)},
      variant(variant) {}

const char* DualAreaWrapper::getVendorName() const {
    return identity(variant).vendorName.data();
}

const char* DualAreaWrapper::getTypeName() const {
    return identity(variant).fixedName.data();
}

const char* DualAreaWrapper::getVersion() const {
    return identity(variant).version.data();
}

int32_t DualAreaWrapper::getLoadAppletId() const {
    return identity(variant).loadAppletId;
}

bool DualAreaWrapper::readParameters(Fg_ConfigFileParser&) {
    return false;
}

void DualAreaWrapper::writeParameters(Fg_ConfigFileParser& parser) {
    for (int32_t port = 0; port < kPortCount; ++port) {
        parser.writePortSection(port);
    }
}

void DualAreaWrapper::applyDefaultValues() {}

// ---- Registries

void DualAreaWrapper::buildParameterAndEventRegistries() {
    markAllDesignParameters();
    for (const SdkParameter& parameter : sdkParameters(variant)) {
        parameterIdByName[std::string(parameter.name)] = parameter.id;
    }
    addRegisterNames();
    addExposedDesignParameters();
    buildIndexOrder();
    buildDescriptions();
    buildEventMaps();
}

void DualAreaWrapper::markAllDesignParameters() {
    const char* setting = std::getenv("ORVA_ENABLE_DGWA");
    if (setting == nullptr || !isSwitchedOn(setting)) return;
    const ParameterInfoNode* first = getSdkParameterInfo();
    if (first == nullptr) return;
    // Depth-first over the categories; each category is opened once, so a
    // description whose links lead back to a category seen before ends there.
    std::vector<const ParameterInfoNode*> stack{first};
    std::unordered_set<const ParameterInfoNode*> seen;
    const std::string prefix = appletName + "::";
    while (!stack.empty()) {
        const ParameterInfoNode* node = stack.back();
        stack.pop_back();
        if (node->kind != PX5_KIND_CATEGORY || !seen.insert(node).second) continue;
        for (int32_t i = 0; i < node->u.category.childCount; ++i) {
            const ParameterInfoNode* child = node->u.category.children[i];
            if (child == nullptr) continue;
            if (child->kind == PX5_KIND_CATEGORY) {
                stack.push_back(child);
            } else if (isMirroredKind(child->kind) && child->name != nullptr) {
                inspectionConfig.set(prefix + child->name, "On");
            }
        }
        if (node->next != nullptr && node->next->kind == PX5_KIND_CATEGORY) {
            stack.push_back(node->next);
        }
    }
}

void DualAreaWrapper::addRegisterNames() {
    if (!directRegisterAccessEnabled) return;
    // Nameless registers and ids that would leave the register id range are
    // left out here and in the catalogue alike.
    registers = readRegisterList(cfgrunRegisterQueries(), getHapHandle());
    for (const RegisterDescription& reg : registers) {
        parameterIdByName["DRA_" + reg.name] = kRegisterIdBase + static_cast<int32_t>(reg.id);
    }
}

void DualAreaWrapper::addExposedDesignParameters() {
    const std::string prefix = appletName + "::";
    for (const std::string& key : inspectionConfig.keysOfSection(appletName)) {
        if (!isSwitchedOn(inspectionConfig.get(prefix + key))) continue;
        // Below 1 the SDK library does not know the name (0), or has no
        // lookup at all (-12).
        const int32_t id = lookupGwParameterId(key.c_str());
        if (id < 1 || id > std::numeric_limits<int32_t>::max() - kDesignIdBase) continue;
        exposedGwParameterIdByName["DGWA_" + key] = kDesignIdBase + id;
    }
}

void DualAreaWrapper::buildIndexOrder() {
    int32_t index = 0;
    for (const SdkParameter& parameter : sdkParameters(variant)) {
        parameterNameByIndex.emplace_hint(parameterNameByIndex.end(), index++,
                                          std::string(parameter.name));
    }
    for (const RegisterDescription& reg : registers) {
        parameterNameByIndex.emplace_hint(parameterNameByIndex.end(), index++, "DRA_" + reg.name);
    }
    // Ascending byte order of the names, which is the order of the keys.
    for (const auto& [name, id] : exposedGwParameterIdByName) {
        parameterNameByIndex.emplace_hint(parameterNameByIndex.end(), index++, name);
    }
}

void DualAreaWrapper::buildDescriptions() {
    for (TextByName& descriptions : parameterDescriptionByName) {
        for (const SdkParameter& parameter : sdkParameters(variant)) {
            descriptions[std::string(parameter.name)] = std::string(parameter.description);
        }
    }
}

EventMaps mapDesignEvents(EventDescriptorQuery query, uint32_t hap,
                          std::span<const SdkEvent> rows) {
    // A descriptor stays readable only until the next call: names are copied
    // at once.
    std::vector<std::string> names;
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < kMaxDesignEvents; ++i) {
        const HapEventDescriptor* descriptor = query(hap, i);
        if (descriptor == nullptr) break;
        names.emplace_back(descriptor->name != nullptr ? descriptor->name : "");
        kinds.push_back(descriptor->kind);
    }

    EventMaps maps;
    for (size_t i = 0; i < names.size(); ++i) {
        if (kinds[i] != 1 || names[i].empty()) continue;
        const uint64_t mask = uint64_t{1} << i;
        maps.maskByName[names[i]] = mask;
        maps.nameByMask[mask] = names[i];
    }
    for (const SdkEvent& row : rows) {
        const auto found = std::find(names.begin(), names.end(), row.designName);
        if (row.designName.empty() || found == names.end()) {
            maps.missing.push_back(row.designName);
            continue;
        }
        const uint64_t mask = uint64_t{1} << (found - names.begin());
        maps.maskByName[std::string(row.sdkName)] = mask;
        maps.nameByMask[mask] = std::string(row.sdkName);
    }
    return maps;
}

void DualAreaWrapper::buildEventMaps() {
    EventMaps maps = mapDesignEvents(cfgrun_event_descriptor, getHapHandle(), sdkEvents(variant));
    for (std::string_view name : maps.missing) {
        ORVA_LOG(getLogger(), kLevelWarning,
                 "cannot retrieve event id for internal event: '" << name << "'");
    }
    eventMaskByName = std::move(maps.maskByName);
    eventNameByMask = std::move(maps.nameByMask);
}

// ---- Design-parameter ids and raw accessors

void DualAreaWrapper::resolveGwParameterIds() {
    const std::span<const GwParameter> table = gwParameters(variant);
    for (size_t slot = 0; slot < table.size(); ++slot) {
        // The table's names are literals: NUL-terminated.
        const char* name = table[slot].name.data();
        gwParameterIds[slot] = lookupGwParameterId(name);
        if (gwParameterIds[slot] < 1) {
            ORVA_LOG(getLogger(), kLevelWarning,
                     "cannot retrieve GW id for GW parameter: '" << name << "'");
        }
    }
}

std::optional<px5::applet::ParameterLimits> DualAreaWrapper::parameterLimits(int32_t port,
                                                                             int32_t sdkId) const {
    using Limits = px5::applet::ParameterLimits;
    for (const CatalogueRow& base : catalogueRows()) {
        if (base.name == nullptr || base.id != sdkId || !includes(base.variants, variant)) continue;
        const CatalogueRow row = rowFor(base, variant);
        Limits limits;
        switch (row.kind) {
            case RowKind::Integer:
            case RowKind::Integer64:
            case RowKind::IntegerArray:
                limits.kind = Limits::Kind::Integer;
                limits.min = row.imin;
                limits.max = row.imax;
                break;
            case RowKind::Double:
                limits.kind = Limits::Kind::Double;
                limits.dmin = row.dmin;
                limits.dmax = row.dmax;
                break;
            case RowKind::Enumeration: {
                limits.kind = Limits::Kind::Enumeration;
                const EnumRunSpan run = runSpan(variant, port == 0 ? row.run : row.runPort1);
                limits.entries = enumEntries(variant).subspan(run.first, run.count);
                break;
            }
            default:
                break;
        }
        return limits;
    }
    return std::nullopt;
}

// ---- Trees and design metadata

void DualAreaWrapper::buildParameterTree() {
    OptionalSections sections;
    sections.registerAccess = directRegisterAccessEnabled;
    sections.registers = registers;
    if (!exposedGwParameterIdByName.empty()) {
        sections.designRoot = getSdkParameterInfo();
        sections.exposed = &exposedGwParameterIdByName;
    }
    buildParameterTrees(getParameterInfoTree(), parameterNodeIndex, variant, kPortCount, sections);
}

void DualAreaWrapper::initProcessMetadata() {
    // The trigger-rate setter belongs to the standard-parameter handlers; until
    // it exists the generator start leaves the period as the design has it.
    WrapperDesignHost host(*this, parameterNodeIndex, variant, gwParameterIds, {});
    px5::dual_area::initProcessMetadata(host, variant, designState, triggerOutputSelects);
    // The output-format handlers read each port's stage from its cached-value block.
    for (int32_t port = 0; port < kPortCount; ++port) {
        const PortDesignState& state = designState[static_cast<size_t>(port)];
        px5::applet::OutputFormatStage& stage = portContext(port).values().colour.outputFormat;
        stage.inputCount = static_cast<uint32_t>(std::clamp<int32_t>(
            state.outputFormatInputCount, 0, static_cast<int32_t>(kMaxOutputFormatInputs)));
        stage.maxBits = state.outputFormatMaxBits;
        for (uint32_t i = 0; i < stage.inputCount; ++i) {
            const OutputFormatInput& input = state.outputFormatInputs[i];
            stage.inputs[i] = {input.formatCode, static_cast<uint32_t>(input.bitsPerComponent),
                               input.hasTrash, input.trashEnableId};
        }
    }
}

}  // namespace px5::dual_area
