// Applying an applet's start-up defaults (tables/StartupDefaults.h) through
// the setters of its ports.
#include <string>
#include <vector>

#include "AppletEngine.h"
#include "rows/PerTableSet.h"
#include "tables/StartupDefaults.h"

namespace px5::applet {
namespace {

// One row resolved against the applet: its setter, form and the record's
// initial value.
struct ResolvedDefault {
    const DefaultRow* row;
    SetEntry set;
    ValueForm form;
    DefaultValue initial;
};

std::vector<ResolvedDefault> resolve(const AppletTables& tables, const Switchboard& switchboard) {
    std::vector<ResolvedDefault> resolved;
    resolved.reserve(tables.defaults.size());
    for (const DefaultRow& row : tables.defaults) {
        const SdkParameter* record = tables.standardParameter(row.name);
        if (record == nullptr) continue;
        const SwitchRow* entry = switchboard.find(record->id);
        if (entry == nullptr || entry->set == nullptr) continue;
        resolved.push_back({&row, entry->set, record->form, record->initial});
    }
    return resolved;
}

// The start-up defaults of a table set resolved: constant, made once per
// process.
struct ResolvedDefaults {
    explicit ResolvedDefaults(const AppletTables& tables)
        : rows(resolve(tables, AppletEngine::switchboardOf(tables))) {}
    std::vector<ResolvedDefault> rows;
};

// The setter with the port's value in the parameter's form; its int code is
// ignored.
void applyOne(PortContext& port, const ResolvedDefault& row) {
    const DefaultValue value = row.row->valueOn(port.port(), row.initial);
    try {
        switch (row.form) {
            case ValueForm::Int32: {
                const auto narrow = static_cast<std::int32_t>(value.integer);
                row.set(port, &narrow, PX5_TYPE_UINT, false);
                break;
            }
            case ValueForm::Int64: {
                const std::int64_t wide = value.integer;
                row.set(port, &wide, PX5_TYPE_UINT64, false);
                break;
            }
            case ValueForm::Double:
                row.set(port, &value.real, PX5_TYPE_DOUBLE, false);
                break;
            case ValueForm::Text: {
                const std::string text(value.text);
                row.set(port, text.c_str(), PX5_TYPE_CHAR_PTR, false);
                break;
            }
            default:
                break;  // no default form for lookup-table blocks
        }
    } catch (int) {
        // A refused or failed default leaves its parameter as it was.
    }
}

// Calls the setter of every row on every port, port A first, in list order,
// with throwOnError false; a setter's integer code is ignored and the next row
// follows. A row whose parameter the applet lacks or cannot set is skipped.
// Other failures (an allocation failure) leave as they are: start-up fails.
void applyStartupDefaults(AppletEngine& engine) {
    const std::vector<ResolvedDefault>& resolved =
        perTableSet<ResolvedDefaults>(engine.tables()).rows;
    for (std::int32_t port = 0; port < engine.tables().portCount(); ++port) {
        PortContext& context = engine.portContext(port);
        for (const ResolvedDefault& row : resolved)
            applyOne(context, row);
    }
}

}  // namespace

void AppletEngine::applyDefaultValues() {
    const ValuesChange change(*published);
    applyStartupDefaults(*this);
}

}  // namespace px5::applet
