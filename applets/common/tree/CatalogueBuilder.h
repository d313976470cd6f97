// Turns an applet's catalogue rows (AppletTables::catalogue) into one port's
// description tree and reads back what a row says about a parameter.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "DirectAccessSections.h"
#include "FgGwWrapper.h"
#include "rows/IdTable.h"
#include "tables/AppletTables.h"

class ParameterInfoTree;

namespace px5::applet {

struct CatalogueCounts {
    std::int32_t categories;
    std::int32_t descriptors;
};
CatalogueCounts catalogueCounts(const AppletTables& tables);

// The entries of an enumeration row on `port` (port 0 its run, every other
// port its second run), as records of tables.enumEntries.
EnumSlice enumerationSlice(const AppletTables& tables, const CatalogueRow& row, std::int32_t port);

// The descriptor rows of an applet's catalogue by SDK id (every setter's
// validation looks its row up), made once per process for each table set.
class CatalogueIndex {
public:
    explicit CatalogueIndex(const AppletTables& tables);
    // The descriptor row of SDK id `id` (the first one), or null.
    const CatalogueRow* row(std::int32_t id) const {
        const CatalogueRow* const* found = rows.find(id);
        return found != nullptr ? *found : nullptr;
    }

private:
    IdTable<const CatalogueRow*> rows;
};
const CatalogueIndex& catalogueIndex(const AppletTables& tables);

// Fills `port` of `tree` with the applet's catalogue and enters every
// descriptor in `index` under the port and its SDK id. Enumeration entries
// come from `entries`, records as the applet's entry table numbers them;
// records past its end leave the entries they would fill unset.
void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    const AppletTables& tables, std::int32_t port,
                    std::span<const EnumEntry> entries);
// The same with the applet's own entry table.
void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    const AppletTables& tables, std::int32_t port);

// The two optional sections of every port.
struct OptionalSections {
    // Only when direct register access is on: "Direct Register Access" with
    // these registers (readRegisterList()), possibly none.
    bool registerAccess = false;
    std::span<const RegisterDescription> registers;
    // "Direct GW Access" when `exposed` is not empty, mirrored from the SDK
    // library's description of the design (null when it gives none).
    const ParameterInfoNode* designRoot = nullptr;
    const ExposedGwParameters* exposed = nullptr;
};

// Port 0, then port 1 and so on up to `portCount`: the applet's catalogue,
// then the register section, then the design-parameter section.
void buildParameterTrees(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                         const AppletTables& tables, std::int32_t portCount,
                         const OptionalSections& sections);

}  // namespace px5::applet
